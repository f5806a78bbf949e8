// The reservoir routing window: opening it, and routing 1000 intervals (and
// the 100,000 the table takes at most) through 100-row hydrograph and storage
// tables, the routed table written.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/channels/ReservoirRouting.h"

#include <cmath>

namespace velmora {
namespace {

void OpenReservoirRouting(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsReservoirRouting"); }
BENCHMARK(OpenReservoirRouting)->Unit(benchmark::kMillisecond);

// Intervals as the benchmark's argument: 1000, and the most the table takes.
void RouteIntervals(benchmark::State& state) {
    auto* w = bench::OpenForBench<ReservoirRouting>("HydraulicsReservoirRouting");
    Grid* inflow = w->RoutingGrid(0);
    Grid* storage = w->RoutingGrid(1);
    for (int r = 0; r < 100; ++r) {
        // A hydrograph rising to 500 cfs at 300 minutes and falling back over the next 690.
        const double t = 10.0 * r;
        const double q = t <= 300 ? 500 * t / 300 : 500 * (990 - t) / 690;
        inflow->SetRowValues(r, {QString::number(t), QString::number(q)});
        const double stage = 0.1 * r;
        storage->SetRowValues(r, {QString::number(stage), QString::number(40000 * stage * stage + 100000 * stage),
                                  QString::number(30 * std::pow(stage, 1.5))});
    }
    w->edtNumIntervals()->SetEditValue(QString::number(state.range(0)));
    w->dxSpinEdit1(0)->SetEditValue("1");
    bench::Recalculate(state, *w);
    state.counters["rows"] = w->RoutingGrid(2)->RowCount();
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(RouteIntervals)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
