// The sewer-pipe, orifice and weir windows: opening each, a units switch of
// 100 filled rows in each, and one weir row solved in the grid.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "frame/ui/grid/GridRowSolver.h"
#include "tools/channels/Orifices.h"
#include "tools/channels/SewerPipe.h"
#include "tools/channels/Weirs.h"

namespace velmora {
namespace {

// Each of these benchmarks times opening one window by its key.
void OpenSewerPipes(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsSewerPipes"); }
BENCHMARK(OpenSewerPipes)->Unit(benchmark::kMillisecond);
void OpenOrifices(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsOrifices"); }
BENCHMARK(OpenOrifices)->Unit(benchmark::kMillisecond);
void OpenWeirs(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsWeirs"); }
BENCHMARK(OpenWeirs)->Unit(benchmark::kMillisecond);

// Each pass switches the system, so every pass converts all 100 rows.
template <class Window>
void UnitsSwitchOfAHundredRows(benchmark::State& state, const QString& key, const QStringList& row) {
    auto* w = bench::OpenForBench<Window>(key);
    // Every row the window has at load gets the same values, so each switch converts the same
    // number of filled rows.
    for (int r = 0; r < Window::RowCountAtLoad; ++r) w->dxGrid1()->SetRowValues(r, row);
    bench::SwitchUnitsEveryPass(state, *w);
    // The counter reports the grid's row count after all the switches.
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
void SewerPipeUnitsSwitchOfAHundredRows(benchmark::State& state) {
    // The sewer row has five cells, the orifice row six and the weir row four, one for each column
    // the window fills.
    UnitsSwitchOfAHundredRows<SewerPipe>(state, "HydraulicsSewerPipes", {"3.56", "12.00", "0.013", "1.00", "4.54"});
}
BENCHMARK(SewerPipeUnitsSwitchOfAHundredRows)->Unit(benchmark::kMillisecond);
void OrificesUnitsSwitchOfAHundredRows(benchmark::State& state) {
    UnitsSwitchOfAHundredRows<Orifices>(state, "HydraulicsOrifices", {"10.77", "1.00", "0.600", "10.00", "2.000", "5.00"});
}
BENCHMARK(OrificesUnitsSwitchOfAHundredRows)->Unit(benchmark::kMillisecond);
void WeirsUnitsSwitchOfAHundredRows(benchmark::State& state) {
    UnitsSwitchOfAHundredRows<Weirs>(state, "HydraulicsWeirs", {"33.30", "10.00", "3.33", "1.00"});
}
BENCHMARK(WeirsUnitsSwitchOfAHundredRows)->Unit(benchmark::kMillisecond);

void WeirInGridSolve(benchmark::State& state) {
    auto* w = bench::OpenForBench<Weirs>("HydraulicsWeirs");
    // Only row 0 is filled, and it is focused before the solve loop.
    w->dxGrid1()->SetRowValues(0, {"33.3", "10", "3.33", "5"});
    w->dxGrid1()->SetFocusedRow(0);
    for (auto _ : state) {
        // Each pass solves column 3 of the focused row.
        benchmark::DoNotOptimize(w->RowSolver().SolveGridRow(3));
        // Events queued by each solve are handled inside the pass, so they count toward its time.
        QCoreApplication::processEvents();
    }
    // The counter records whether the print button is enabled once the solves are done.
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(WeirInGridSolve)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
