// Opening the spiral windows, and recalculating Spiral Staking with a long
// table.
#include "BenchSupport.h"
#include "tools/horizontal/SpiralCalculation.h"
#include "tools/horizontal/SpiralStaking.h"

namespace velmora {
namespace {

void OpenSpiralWindow(benchmark::State& state) {
    bench::OpenWindow(state, state.range(0) == 0 ? "StreetsSpiralCalculation" : "StreetsSpiralStaking");
}
// 0 Spiral Calculation, 1 Spiral Staking.
BENCHMARK(OpenSpiralWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void RecalculateSpiralUnequal(benchmark::State& state) {
    auto* w = bench::OpenForBench<SpiralCalculation>("StreetsSpiralCalculation");
    w->optModeClick(3);
    bench::SetEntries(*w, {"1000", "150", "200", "30"});
    bench::Recalculate(state, *w);
    delete w;
}
BENCHMARK(RecalculateSpiralUnequal)->Unit(benchmark::kMillisecond);

void RestakeSpiral(benchmark::State& state) {
    auto* w = bench::OpenForBench<SpiralStaking>("StreetsSpiralStaking");
    // A spiral of the given length staked at every foot.
    bench::SetFields(*w, {0, 1, 2, 3, 4, 7}, {QString::number(state.range(0)), "100000", "1000", "1", "0", "1000"});
    bench::Recalculate(state, *w);
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
// 100000: the table stops at the cap of 100,000 rows.
BENCHMARK(RestakeSpiral)->Arg(200)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
