// Speed of exact arithmetic on typed decimals where a window calls it most: a
// difference of two survey coordinates (an inverse, an offset row), an area of
// many typed corners, and each operation on its own on survey-size figures
// (coordinates to the thousandth, millions of feet or metres).
#include "frame/core/TypedDecimal.h"
#include "tools/cogo/PolygonAreaCalc.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

using namespace velmora;

namespace {

// Survey coordinates to the thousandth, eastings and northings mixed, so no
// two operations in a row see the same figures.
std::vector<double> SurveyFigures() {
    std::vector<double> v;
    for (int i = 0; i < 256; ++i) {
        const double a = 0.0245 * i;
        v.push_back(std::round(((i % 2 ? 5000000 : 2000000) + 1000 * std::sin(a)) * 1000) / 1000);
    }
    return v;
}

std::vector<Decimal> SurveyDecimals() {
    std::vector<Decimal> d;
    for (double x : SurveyFigures()) d.push_back(Decimal::Of(x));
    return d;
}

}  // namespace

static void BM_DecimalDifference(benchmark::State& state) {
    double n = 5000000.135;
    for (auto _ : state) {
        n = n > 5000100 ? 5000000.135 : n + 0.731;
        benchmark::DoNotOptimize(DecimalDifference(n, 4999876.402));
    }
}
BENCHMARK(BM_DecimalDifference);

static void BM_DecimalOf(benchmark::State& state) {
    const std::vector<double> v = SurveyFigures();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Decimal::Of(v[i++ & 255]));
}
BENCHMARK(BM_DecimalOf);

static void BM_DecimalToDouble(benchmark::State& state) {
    const std::vector<Decimal> d = SurveyDecimals();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(d[i++ & 255].ToDouble());
}
BENCHMARK(BM_DecimalToDouble);

// A product's mantissa of about twenty digits: beyond a double's exact integers.
static void BM_DecimalToDoubleOfProduct(benchmark::State& state) {
    const std::vector<Decimal> d = SurveyDecimals();
    std::vector<Decimal> products;
    for (std::size_t k = 0; k < d.size(); ++k) products.push_back(d[k] * d[(k + 1) & 255]);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(products[i++ & 255].ToDouble());
}
BENCHMARK(BM_DecimalToDoubleOfProduct);

static void BM_DecimalAdd(benchmark::State& state) {
    const std::vector<Decimal> d = SurveyDecimals();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d[i & 255] + d[(i + 7) & 255]);
        ++i;
    }
}
BENCHMARK(BM_DecimalAdd);

static void BM_DecimalSubtract(benchmark::State& state) {
    const std::vector<Decimal> d = SurveyDecimals();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d[i & 255] - d[(i + 7) & 255]);
        ++i;
    }
}
BENCHMARK(BM_DecimalSubtract);

static void BM_DecimalMultiply(benchmark::State& state) {
    const std::vector<Decimal> d = SurveyDecimals();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d[i & 255] * d[(i + 7) & 255]);
        ++i;
    }
}
BENCHMARK(BM_DecimalMultiply);

static void BM_DecimalCompare(benchmark::State& state) {
    const std::vector<Decimal> d = SurveyDecimals();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d[i & 255] < d[(i + 7) & 255]);
        ++i;
    }
}
BENCHMARK(BM_DecimalCompare);

// The same operations on doubles, for scale.
static void BM_DoubleSubtract(benchmark::State& state) {
    const std::vector<double> v = SurveyFigures();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v[i & 255] - v[(i + 7) & 255]);
        ++i;
    }
}
BENCHMARK(BM_DoubleSubtract);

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
