// Speed of Area by Coordinates on a large figure: the rows read as typed, the
// crossing test and the exact area of a star of survey coordinates.
#include "tools/cogo/AreaByCoordinatesCalc.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace velmora;

namespace {

// A star with its points at 500 and its notches at `notch` around (5000000,
// 2000000), to the thousandth: simple. With notches at 400 its sides lie
// close together, each beside a few hundred others; with notches at 499 the
// figure is a round parcel of short sides.
std::vector<std::pair<std::string, std::string>> SurveyStar(int corners, double notch) {
    std::vector<std::pair<std::string, std::string>> rows;
    char north[32], east[32];
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * 3.14159265358979 * i / corners, r = i % 2 ? notch : 500;
        std::snprintf(north, sizeof north, "%.3f", 5000000 + r * std::cos(a));
        std::snprintf(east, sizeof east, "%.3f", 2000000 + r * std::sin(a));
        rows.emplace_back(north, east);
    }
    return rows;
}

}  // namespace

static void BM_AreaByCoordinatesStar(benchmark::State& state) {
    const auto rows = SurveyStar(static_cast<int>(state.range(0)), static_cast<double>(state.range(1)));
    if (CalculateCoordinateArea(rows, 1).outcome != CoordinateAreaOutcome::Measured) {
        state.SkipWithError("the star is not measured");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(CalculateCoordinateArea(rows, 1));
}
BENCHMARK(BM_AreaByCoordinatesStar)
    ->Args({1000, 400})
    ->Args({10000, 400})
    ->Args({1000, 499})
    ->Args({10000, 499})
    ->Unit(benchmark::kMillisecond);
