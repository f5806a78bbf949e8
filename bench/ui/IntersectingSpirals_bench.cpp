// Opening the Spiral Intersection window, and its recalculation: a search
// that finds its point and one that walks all its points in vain.
#include "BenchSupport.h"
#include "tools/cogo/IntersectingSpirals.h"

namespace velmora {
namespace {

void OpenIntersectingSpirals(benchmark::State& state) { bench::OpenWindow(state, "CogoIntersectingSpirals"); }
BENCHMARK(OpenIntersectingSpirals)->Unit(benchmark::kMillisecond);

void RecalculateSpiralSearch(benchmark::State& state) {
    auto* w = bench::OpenForBench<IntersectingSpirals>("CogoIntersectingSpirals");
    const QString east = state.range(0) == 0 ? "2000" : "1800";
    const QString distance = state.range(0) == 0 ? "250" : "205";
    bench::SetEntries(*w, {"1000", "2000", "0", "500", "200", "10", state.range(0) == 0 ? "900" : "1100", east, distance});
    bench::Recalculate(state, *w);
    delete w;
}
// 0 found on the 8th point, 1 unsuccessful after 99 points.
BENCHMARK(RecalculateSpiralSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
