// Speed of one spiral-intersection run: a search that settles in a few
// points, and the longest one, which walks all its points and finds nothing.
#include "tools/cogo/IntersectingSpiralsCalc.h"

#include <benchmark/benchmark.h>

using namespace velmora;

static void BM_SpiralIntersection(benchmark::State& state) {
    SpiralIntersectionInput in;
    // 0 found in Distance mode, 1 found in Azimuth mode, 2 no point within the passes.
    switch (state.range(0)) {
        case 0: in.entries = {"1000", "2000", "0", "500", "200", "10", "900", "2000", "250"}; break;
        case 1:
            in.entries = {"1000", "2000", "0", "500", "200", "0", "1100", "1900", "90"};
            in.mode = SpiralSearchMode::Azimuth;
            break;
        default: in.entries = {"1000", "2000", "0", "500", "200", "0", "1100", "1800", "205"}; break;
    }
    for (auto _ : state) benchmark::DoNotOptimize(CalculateSpiralIntersection(in));
}
BENCHMARK(BM_SpiralIntersection)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
