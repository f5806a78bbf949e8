// Opening the Asymmetric Vertical Curves and Intersect Tangents windows, and
// recalculating the asymmetric curve with tables of growing length.
#include "BenchSupport.h"
#include "tools/vertical/AsymmetricVerticalCurves.h"
#include "tools/vertical/IntersectTangents.h"

namespace velmora {
namespace {

using bench::OpenWindow;
BENCHMARK_CAPTURE(OpenWindow, AsymmetricVerticalCurves, "StreetsAsymmetricVerticalCurves")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, IntersectTangents, "StreetsIntersectTangents")->Unit(benchmark::kMillisecond);

void RecalculateAsymmetricWithTable(benchmark::State& state) {
    auto* w = bench::OpenForBench<AsymmetricVerticalCurves>("StreetsAsymmetricVerticalCurves");
    bench::SetEntries(*w, {"1000", "100", "800", "2", "1300", "-2", QString::number(state.range(0) / 1000.0)});
    bench::Recalculate(state, *w);
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
// Interval in thousandths: 50 (11 rows), 1 (501 rows), 0.01 (50,001 rows).
BENCHMARK(RecalculateAsymmetricWithTable)->Arg(50000)->Arg(1000)->Arg(10)->Unit(benchmark::kMillisecond);

// A 2000 ft curve at every hundredth of a foot: the table stops at the cap of 100,000 rows.
void RecalculateAsymmetricCappedTable(benchmark::State& state) {
    auto* w = bench::OpenForBench<AsymmetricVerticalCurves>("StreetsAsymmetricVerticalCurves");
    bench::SetEntries(*w, {"1000", "100", "0", "2", "2000", "-2", "0.01"});
    bench::Recalculate(state, *w);
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
BENCHMARK(RecalculateAsymmetricCappedTable)->Unit(benchmark::kMillisecond);

void RecalculateIntersectTangents(benchmark::State& state) {
    auto* w = bench::OpenForBench<IntersectTangents>("StreetsIntersectTangents");
    bench::SetEntries(*w, {"1000", "100", "2", "-1.5", "1500", "101.25"});
    bench::Recalculate(state, *w);
    delete w;
}
BENCHMARK(RecalculateIntersectTangents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
