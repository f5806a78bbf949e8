// The hydraulic force windows: opening each, the thrust window with ten legs,
// and the buoyant window with 100 boxes and 100 cylinders, recalculated and
// switched between the systems.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/pipes/BuoyantForces.h"
#include "tools/pipes/ThrustForces.h"

namespace velmora {
namespace {

void OpenThrustForces(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsThrustForces"); }
BENCHMARK(OpenThrustForces)->Unit(benchmark::kMillisecond);
void OpenBuoyantForces(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsBuoyantForces"); }
BENCHMARK(OpenBuoyantForces)->Unit(benchmark::kMillisecond);

void ThrustWithTenLegs(benchmark::State& state) {
    auto* w = bench::OpenForBench<ThrustForces>("HydraulicsThrustForces");
    bench::SetEntries(*w, {"100"});
    for (int r = 0; r < 10; ++r)
        w->dxGrid1()->SetRowValues(r, {QString::number(4 + r), QString::number(r * 35) + ".1530",
                                       QString::number(r * 9 - 45)});
    bench::Recalculate(state, *w);
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(ThrustWithTenLegs)->Unit(benchmark::kMillisecond);

BuoyantForces* BuoyantWithTwoHundredShapes() {
    auto* w = bench::OpenForBench<BuoyantForces>("HydraulicsBuoyantForces");
    for (int r = 0; r < 100; ++r) {
        w->dxGrid1()->SetRowValues(r, {QString::number(2 + r % 7), "10", "8", "150", QString::number(r * 10)});
        w->dxGridCylinders()->SetRowValues(r, {QString::number(1 + r % 3), "12", "100", "500"});
    }
    return w;
}

void BuoyantRecalculated(benchmark::State& state) {
    BuoyantForces* w = BuoyantWithTwoHundredShapes();
    bench::Recalculate(state, *w);
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(BuoyantRecalculated)->Unit(benchmark::kMillisecond);

// Each pass is one real change of system: both tables converted and the shapes calculated twice.
void BuoyantSwitchedBetweenSystems(benchmark::State& state) {
    BuoyantForces* w = BuoyantWithTwoHundredShapes();
    w->RunCalculation();
    bench::SwitchUnitsEveryPass(state, *w);
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(BuoyantSwitchedBetweenSystems)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
