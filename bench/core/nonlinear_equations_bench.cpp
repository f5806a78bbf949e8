// Speed of the non-linear equations' solve where the iteration gives no root
// and the search spends its whole budget: eight unknowns, each x^2 = -4 in
// its own equation, have no real root. The budget is meant to end such a
// system within 50 ms. Beside it, systems the search solves.
#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace velmora;

namespace {

EquationTexts EightWithoutRoot() {
    EquationTexts texts;
    texts.n = 8;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) texts.coefficients.push_back(i == j ? "1+2" : "0");
        texts.rightSides.push_back("-4");
    }
    return texts;
}

}  // namespace

static void BM_NonlinearEightUnknownsWithoutRoot(benchmark::State& state) {
    const EquationTexts texts = EightWithoutRoot();
    for (auto _ : state) benchmark::DoNotOptimize(SolveNonlinearEquations(texts));
}
BENCHMARK(BM_NonlinearEightUnknownsWithoutRoot)->Unit(benchmark::kMillisecond);

static void BM_NonlinearOneUnknownWithoutRoot(benchmark::State& state) {
    const EquationTexts texts{1, {"1+2"}, {"-4"}};
    for (auto _ : state) benchmark::DoNotOptimize(SolveNonlinearEquations(texts));
}
BENCHMARK(BM_NonlinearOneUnknownWithoutRoot)->Unit(benchmark::kMillisecond);

// The iteration runs out of passes; the search finds the root at once.
static void BM_NonlinearSearchAfterUnsettled(benchmark::State& state) {
    const EquationTexts texts{2, {"5853+1.852", "0.5173+1.5", "-4200+2", "0.02676+2.5"}, {"22759.4", "46265.7"}};
    for (auto _ : state) benchmark::DoNotOptimize(SolveNonlinearEquations(texts));
}
BENCHMARK(BM_NonlinearSearchAfterUnsettled)->Unit(benchmark::kMicrosecond);

static void BM_NonlinearFourUnknownsBySearch(benchmark::State& state) {
    const EquationTexts texts{4,
                              {"2.49+2.5", "0.75", "0", "0", "0", "3.1+3", "-12.5", "0", "1", "0", "0.9+0.5", "0.35+-1",
                               "0", "0.044+2", "0", "1.2+1.852"},
                              {"14.5565", "21.714", "3.24637", "17.6847"}};
    for (auto _ : state) benchmark::DoNotOptimize(SolveNonlinearEquations(texts));
}
BENCHMARK(BM_NonlinearFourUnknownsBySearch)->Unit(benchmark::kMicrosecond);
