// Opening the Offsets window, and a units switch of Offsets with a hundred
// spiral rows: every Northing and Easting converted, the baseline locked again
// and every row's foot searched anew.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/cogo/Offsets.h"

namespace velmora {
namespace {

void OpenOffsets(benchmark::State& state) { bench::OpenWindow(state, "CogoOffsets"); }
BENCHMARK(OpenOffsets)->Unit(benchmark::kMillisecond);

void SwitchUnitsOfSpiralOffsets(benchmark::State& state) {
    auto* w = bench::OpenForBench<Offsets>("CogoOffsets");
    w->BaselineTypeClicked(1);
    bench::SetEntries(*w, {"5000", "5000", "1000", "0", "300", "1000"});
    w->LockClicked();
    Grid* grid = w->dxGrid1();
    // Points on both sides of the spiral, along its whole length.
    for (int r = 0; r < grid->RowCount(); ++r) {
        grid->SetCellValue(r, 0, QString::number(5000 + 2.9 * r));
        grid->SetCellValue(r, 1, QString::number(r % 2 ? 5040 : 4960));
    }
    w->convertGrid("recalculate");
    bench::SwitchUnitsEveryPass(state, *w);
    int located = 0;
    for (int r = 0; r < grid->RowCount(); ++r) located += grid->CellValue(r, 4).isEmpty() ? 0 : 1;
    state.counters["rows"] = grid->RowCount();
    state.counters["located"] = located;
    delete w;
}
BENCHMARK(SwitchUnitsOfSpiralOffsets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
