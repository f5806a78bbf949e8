// The equivalent-length, equivalent-diameter and pressure-surge windows:
// opening each, a units switch of 100 filled equivalent-length rows, one
// in-grid row solve, and a surge and a diameters recalculation.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "frame/ui/grid/GridRowSolver.h"
#include "tools/pipes/EquivalentDiameters.h"
#include "tools/pipes/EquivalentLength.h"
#include "tools/pipes/PressureSurge.h"

namespace velmora {
namespace {

// Times the equivalent-length, equivalent-diameter and pressure-surge windows. Each window is
// timed opening, and then in its own work: a units switch of every filled equivalent-length row, a
// repeated in-grid row solve, and one recalculation each of surge and diameters. The ok and rows
// counters are read from the window after the passes.
void OpenEquivalentLengths(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsEquivalentLengths"); }
BENCHMARK(OpenEquivalentLengths)->Unit(benchmark::kMillisecond);
void OpenEquivalentDiameters(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsEquivalentDiameters"); }
BENCHMARK(OpenEquivalentDiameters)->Unit(benchmark::kMillisecond);
void OpenPressureSurge(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsPressureSurge"); }
BENCHMARK(OpenPressureSurge)->Unit(benchmark::kMillisecond);

// Each pass switches the system, so every pass converts all 100 rows.
void EquivalentLengthUnitsSwitchOfAHundredRows(benchmark::State& state) {
    auto* w = bench::OpenForBench<EquivalentLength>("HydraulicsEquivalentLengths");
    // Every row present at load is filled. The first entry cycles 4 to 23 (4 + r mod 20), and the
    // last grows 10, 11, 12 and so on.
    for (int r = 0; r < EquivalentLength::RowCountAtLoad; ++r)
        w->dxGrid1()->SetRowValues(r, {QString::number(4 + r % 20), "0.013", "0.5", QString::number(10 + r)});
    bench::SwitchUnitsEveryPass(state, *w);
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
BENCHMARK(EquivalentLengthUnitsSwitchOfAHundredRows)->Unit(benchmark::kMillisecond);

void EquivalentLengthInGridSolve(benchmark::State& state) {
    auto* w = bench::OpenForBench<EquivalentLength>("HydraulicsEquivalentLengths");
    w->dxGrid1()->SetRowValues(0, {"12", "0.013", "0.5", "100"});
    // Only row 0 is filled and focused. Each pass calls the row solver with 3 and then drains the
    // events it posts.
    w->dxGrid1()->SetFocusedRow(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(w->RowSolver().SolveGridRow(3));
        QCoreApplication::processEvents();
    }
    // ok is 1 if the print button stayed enabled after the repeated solves.
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(EquivalentLengthInGridSolve)->Unit(benchmark::kMillisecond);

void PressureSurgeRecalculation(benchmark::State& state) {
    auto* w = bench::OpenForBench<PressureSurge>("HydraulicsPressureSurge");
    // These five entries are typed once, before bench::Recalculate runs the timed passes.
    bench::SetEntries(*w, {"12", "0.25", "30000", "0.3", "1"});
    bench::Recalculate(state, *w);
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(PressureSurgeRecalculation)->Unit(benchmark::kMillisecond);

void EquivalentDiametersRecalculation(benchmark::State& state) {
    auto* w = bench::OpenForBench<EquivalentDiameters>("HydraulicsEquivalentDiameters");
    bench::SetEntries(*w, {"12"});
    bench::Recalculate(state, *w);
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(EquivalentDiametersRecalculation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
