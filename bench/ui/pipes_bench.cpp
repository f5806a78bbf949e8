// The pipe windows: opening each, the series window with 100 pipes, the
// parallel window with ten pipes and with a 50-pass failure, and the pumped
// window's 100-pass failure.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/pipes/ParallelPipes.h"
#include "tools/pipes/PumpedSystems.h"
#include "tools/pipes/SeriesPipe.h"

namespace velmora {
namespace {

void OpenSeriesPipes(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsSeriesPipes"); }
BENCHMARK(OpenSeriesPipes)->Unit(benchmark::kMillisecond);
void OpenParallelPipes(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsParallelPipes"); }
BENCHMARK(OpenParallelPipes)->Unit(benchmark::kMillisecond);
void OpenPumpedSystems(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsPumpedSystems"); }
BENCHMARK(OpenPumpedSystems)->Unit(benchmark::kMillisecond);

void SeriesWithOneHundredPipes(benchmark::State& state) {
    auto* w = bench::OpenForBench<SeriesPipe>("HydraulicsSeriesPipes");
    bench::SetEntries(*w, {"448.8"});
    for (int r = 0; r < 100; ++r)
        w->dxGrid1()->SetRowValues(r, {QString::number(4 + r % 9), "100", "0.013", "0.5"});
    bench::Recalculate(state, *w);
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(SeriesWithOneHundredPipes)->Unit(benchmark::kMillisecond);

// Ten pipes; a negative total flow meets no tolerance and runs all 50 passes.
void ParallelWithTenPipes(benchmark::State& state) {
    auto* w = bench::OpenForBench<ParallelPipes>("HydraulicsParallelPipes");
    bench::SetEntries(*w, {state.range(0) ? "1000" : "-1000"});
    for (int r = 0; r < 10; ++r)
        w->dxGrid1()->SetRowValues(r, {QString::number(2 + 10 * r), QString::number(100 + 1000 * r), "0.013",
                                       QString::number(0.1 * r)});
    bench::Recalculate(state, *w);
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(ParallelWithTenPipes)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void PumpedHundredPassFailure(benchmark::State& state) {
    auto* w = bench::OpenForBench<PumpedSystems>("HydraulicsPumpedSystems");
    bench::SetEntries(*w, {"12", "1000", "0.013", "150", "-0.01", "0.5", "100"});
    bench::Recalculate(state, *w);
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(PumpedHundredPassFailure)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
