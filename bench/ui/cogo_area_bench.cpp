// Opening the three area windows, and their recalculation on a full figure:
// 103 corners, a 100-row bearing traverse, and 100,001 spiral points (the
// caption's extreme: a span of 1000 at the interval 0.01).
#include "BenchSupport.h"
#include "tools/cogo/AreaByBearings.h"
#include "tools/cogo/AreaByCoordinates.h"
#include "tools/cogo/AreaBySpirals.h"

#include <cmath>

namespace velmora {
namespace {

using bench::OpenWindow;
// Times the three area windows: opening each, then a recalculation with a full figure. The figures
// come from a circle of grid corners, a hundred typed azimuth rows, or six spiral entries, and
// each benchmark records the figure's size or result.
BENCHMARK_CAPTURE(OpenWindow, AreaByCoordinates, "CogoAreaByCoordinates")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, AreaByBearings, "CogoAreaByBearings")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, AreaBySpirals, "CogoAreaBySpirals")->Unit(benchmark::kMillisecond);

void CoordinateAreaOf103Corners(benchmark::State& state) {
    auto* w = bench::OpenForBench<AreaByCoordinates>("CogoAreaByCoordinates");
    Grid* grid = w->dxGrid1();
    for (int r = 0; r < grid->RowCount(); ++r) {
        // Corner r sits at angle 2πr/n on a circle of radius 1000 about the origin, where n is the
        // grid's row count, so the figure fills every row. For example, r = 0 gives "1000.000" and
        // "0.000".
        const double a = 2 * 3.14159265358979 * r / grid->RowCount();
        grid->SetRowValues(r, {QString::number(1000 * std::cos(a), 'f', 3), QString::number(1000 * std::sin(a), 'f', 3)});
    }
    bench::Recalculate(state, *w);
    state.counters["corners"] = grid->RowCount();
    delete w;
}
BENCHMARK(CoordinateAreaOf103Corners)->Unit(benchmark::kMillisecond);

void BearingAreaOf100Rows(benchmark::State& state) {
    auto* w = bench::OpenForBench<AreaByBearings>("CogoAreaByBearings");
    Grid* grid = w->dxGrid1();
    grid->ClearRows();
    for (int i = 0; i < 100; ++i)
        grid->SetRowValues(grid->AppendRow(), {"Azimuth", QString::number(1 + (i * 37) % 358), "100", "", ""});
    // The calculation runs once untimed before bench::Recalculate takes over.
    w->RunCalculation();
    bench::Recalculate(state, *w);
    state.counters["rows"] = grid->RowCount();
    delete w;
}
BENCHMARK(BearingAreaOf100Rows)->Unit(benchmark::kMillisecond);

void SpiralAreaOf100001Points(benchmark::State& state) {
    auto* w = bench::OpenForBench<AreaBySpirals>("CogoAreaBySpirals");
    bench::SetEntries(*w, {"1000", "1000", "0", "1000", "0.01", "-10"});
    bench::Recalculate(state, *w);
    // The label records the first text edit's text and spin edit 4's value as they stand after the
    // passes.
    state.SetLabel(w->dxTextEdit1(0)->text().toStdString() + " " + w->dxSpinEdit1(4)->EditValue().toStdString());
    delete w;
}
BENCHMARK(SpiralAreaOf100001Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
