// Opening the Curb Radius Grades and Vertical Sight Distance windows, and
// their recalculations.
#include "BenchSupport.h"
#include "tools/vertical/CurbRadiusGrades.h"
#include "tools/vertical/VerticalSightDistance.h"

namespace velmora {
namespace {

using bench::OpenWindow;
// Times the Curb Radius Grades and Vertical Sight Distance windows opening, then one recalculation
// of each, both in microseconds.
BENCHMARK_CAPTURE(OpenWindow, CurbRadiusGrades, "StreetsCurbRadiusGrades")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, VerticalSightDistance, "StreetsVerticalSightDistance")->Unit(benchmark::kMillisecond);

void RecalculateCurbReturn(benchmark::State& state) {
    auto* w = bench::OpenForBench<CurbRadiusGrades>("StreetsCurbRadiusGrades");
    bench::SetEntries(*w, {"1000", "100", "2", "40", "100.65", "-3"});
    bench::Recalculate(state, *w);
    delete w;
}
BENCHMARK(RecalculateCurbReturn)->Unit(benchmark::kMicrosecond);

void LockAndTabulateSightDistances(benchmark::State& state) {
    auto* w = bench::OpenForBench<VerticalSightDistance>("StreetsVerticalSightDistance");
    bench::SetEntries(*w, {"2", "-3"});
    // Each pass locks the grades again and then drains the event queue, so work the lock posts is
    // timed with it.
    for (auto _ : state) {
        w->LockGrades();
        QCoreApplication::processEvents();
    }
    delete w;
}
BENCHMARK(LockAndTabulateSightDistances)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
