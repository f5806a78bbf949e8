// Speed of exact arithmetic on typed decimals where a window calls it most: a
// difference of two survey coordinates (an inverse, an offset row) and an area
// of many typed corners.
#include "frame/core/TypedDecimal.h"
#include "tools/cogo/PolygonAreaCalc.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace velmora;

static void BM_DecimalDifference(benchmark::State& state) {
    double n = 5000000.135;
    for (auto _ : state) {
        n = n > 5000100 ? 5000000.135 : n + 0.731;
        benchmark::DoNotOptimize(DecimalDifference(n, 4999876.402));
    }
}
BENCHMARK(BM_DecimalDifference);

static void BM_ShoelaceSumSurveyCorners(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<AreaCorner> corners;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.14159265358979 * i / n;
        corners.push_back({std::round((5000000 + 100 * std::cos(a)) * 1000) / 1000,
                           std::round((2000000 + 100 * std::sin(a)) * 1000) / 1000});
    }
    for (auto _ : state) benchmark::DoNotOptimize(ShoelaceSum(corners));
}
BENCHMARK(BM_ShoelaceSumSurveyCorners)->Arg(4)->Arg(100)->Arg(1000);
