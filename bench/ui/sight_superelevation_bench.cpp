// Opening the Horizontal Sight Distance window (100 rows made at load), a
// full units switch of its grid, and the Superelevations table.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/horizontal/HorizontalSightDistance.h"
#include "tools/horizontal/Superelevations.h"

namespace velmora {
namespace {

void OpenHorizontalSightDistance(benchmark::State& state) { bench::OpenWindow(state, "StreetsHorizontalSightDistance"); }
BENCHMARK(OpenHorizontalSightDistance)->Unit(benchmark::kMillisecond);

// Each row of the grid, as many as it holds, gets column 0 of 100 + r and column 1 cycling through
// 10..59, and CellEdited runs for that row after both cells are set.
void SwitchAFullSightGrid(benchmark::State& state) {
    auto* w = bench::OpenForBench<HorizontalSightDistance>("StreetsHorizontalSightDistance");
    // Events queued while the window opened are handled before the grid is filled.
    QCoreApplication::processEvents();
    Grid* grid = w->dxGrid1();
    for (int r = 0; r < grid->RowCount(); ++r) {
        grid->SetCellValue(r, 0, QString::number(100 + r));
        grid->SetCellValue(r, 1, QString::number(10 + r % 50));
        w->CellEdited(r, 1);
    }
    // Every pass switches the units of the filled grid.
    bench::SwitchUnitsEveryPass(state, *w);
    delete w;
}
BENCHMARK(SwitchAFullSightGrid)->Unit(benchmark::kMillisecond);

void CalculateSuperelevationTable(benchmark::State& state) {
    auto* w = bench::OpenForBench<Superelevations>("StreetsSuperelevations");
    QCoreApplication::processEvents();
    // The spin edit is set to 50 before timing starts.
    w->dxSpinEdit1(0)->SetEditValue("50");
    bench::Recalculate(state, *w);
    // The counter records how many rows the recalculated table holds.
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
BENCHMARK(CalculateSuperelevationTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
