// Opening the Vertical Curves window and recalculating it with its table.
#include "BenchSupport.h"
#include "tools/vertical/VerticalCurves.h"

namespace velmora {
namespace {

void OpenVerticalCurves(benchmark::State& state) { bench::OpenWindow(state, "StreetsVerticalCurves"); }
BENCHMARK(OpenVerticalCurves)->Unit(benchmark::kMillisecond);

void RecalculateWithTable(benchmark::State& state) {
    auto* w = bench::OpenForBench<VerticalCurves>("StreetsVerticalCurves");
    bench::SetEntries(*w, {"1000", "100", "2", "-2", "400", QString::number(state.range(0) / 1000.0)});
    bench::Recalculate(state, *w);
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
// Interval in thousandths: 50 (9 rows), 1 (401 rows), 0.01 (40,001 rows).
BENCHMARK(RecalculateWithTable)->Arg(50000)->Arg(1000)->Arg(10)->Unit(benchmark::kMillisecond);

// A 1000 ft curve at every hundredth of a foot: a table at the cap of 100,000 rows.
void RecalculateCappedTable(benchmark::State& state) {
    auto* w = bench::OpenForBench<VerticalCurves>("StreetsVerticalCurves");
    bench::SetEntries(*w, {"10000", "100", "2", "-2", "1000", "0.01"});
    bench::Recalculate(state, *w);
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
BENCHMARK(RecalculateCappedTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
