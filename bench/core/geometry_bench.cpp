// Speed of the geometry helpers and the solver in the loops that call them
// most: spiral searches and staking tables, polygon checks, equation windows.
#include "frame/core/LinearSolver.h"
#include "frame/core/PlaneGeometry.h"
#include "frame/core/SurveyGeometry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace velmora;

static void BM_SpiralPointOffset(benchmark::State& state) {
    const double a = SpiralRateFromRadius(500, 200);
    double l = 0;
    for (auto _ : state) {
        l = l >= 200 ? 0 : l + 0.37;
        benchmark::DoNotOptimize(SpiralPointOffset(1000, 2000, 0.3, a, l, 5));
    }
}
BENCHMARK(BM_SpiralPointOffset);

static void BM_InverseCourse(benchmark::State& state) {
    double dE = -50;
    for (auto _ : state) {
        dE = dE > 50 ? -50 : dE + 0.5;
        benchmark::DoNotOptimize(InverseCourse(31.5, dE));
    }
}
BENCHMARK(BM_InverseCourse);

// The crossing search Area by Coordinates runs on every figure: corners on a
// circle, a figure that does not cross, so every pair of boxes that meet is searched.
static void BM_IsSimpleFigure(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<PlanePoint> corners;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * Pi * i / n;
        corners.push_back({100 * std::cos(a), 100 * std::sin(a)});
    }
    for (auto _ : state) benchmark::DoNotOptimize(IsSimpleFigure(corners));
}
BENCHMARK(BM_IsSimpleFigure)->Arg(10)->Arg(100)->Arg(1000);

static void BM_SolveLinearSystem(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> A0(n * n), B0(n);
    for (int i = 0; i < n; ++i) {
        B0[i] = i + 1;
        for (int j = 0; j < n; ++j) A0[j * n + i] = i == j ? n + 1.0 : 1.0 / (i + j + 1);
    }
    for (auto _ : state) {
        std::vector<double> A = A0, B = B0;
        benchmark::DoNotOptimize(SolveLinearSystem(A, B, n));
    }
}
BENCHMARK(BM_SolveLinearSystem)->Arg(2)->Arg(8)->Arg(10);
