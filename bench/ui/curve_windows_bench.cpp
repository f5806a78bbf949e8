// Opening the circular-curve windows and restaking a long curve.
#include "BenchSupport.h"
#include "tools/horizontal/CurveCalculations.h"
#include "tools/horizontal/CurveStaking.h"

namespace velmora {
namespace {

void OpenCurveWindow(benchmark::State& state, const char* key) { bench::OpenWindow(state, key); }
BENCHMARK_CAPTURE(OpenCurveWindow, CurveCalculations, "StreetsCurveCalculations")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCurveWindow, CurveStaking, "StreetsCurveStaking")->Unit(benchmark::kMillisecond);

void RestakeCurve(benchmark::State& state) {
    auto* w = bench::OpenForBench<CurveStaking>("StreetsCurveStaking");
    const QString interval = QString::number(state.range(0) / 1000.0);
    bench::SetFields(*w, {0, 1, 2, 3, 4, 7}, {"5000", "90.0000", "1000", interval, "2", "1000"});
    bench::Recalculate(state, *w);
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
// A 7854 ft curve: interval 50 (159 rows), 1 (7,856 rows), 0.1 (78,541 rows),
// 0.05 (stops at the cap of 100,000 rows).
BENCHMARK(RestakeCurve)->Arg(50000)->Arg(1000)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
