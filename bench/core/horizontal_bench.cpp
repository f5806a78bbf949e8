// Staking tables and spiral elements: a window recalculates on every entry
// left, so the largest table it may show must still come back at once.
#include "tools/horizontal/CurveCalculationsCalc.h"
#include "tools/horizontal/CurveStakingCalc.h"
#include "tools/horizontal/SpiralElementsCalc.h"
#include "tools/horizontal/SpiralStakingCalc.h"

#include <benchmark/benchmark.h>

using namespace velmora;

static void BM_CurveStakingRows(benchmark::State& state) {
    CurveStakingInput in;
    in.radius = "885.56";
    in.delta = "10.0000";
    in.beginningStation = "1080";
    in.interval = std::to_string(154.5594 / static_cast<double>(state.range(0)));
    in.offset = "2";
    in.occupiedStation = "1130";
    for (auto _ : state) benchmark::DoNotOptimize(CalculateCurveStaking(in));
}
// 10000 rows is the most this curve takes at the smallest interval (0.01);
// the table at the row limit is BM_CapCurveStakingTable (table_caps_bench.cpp).
BENCHMARK(BM_CurveStakingRows)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_SpiralStakingRows(benchmark::State& state) {
    SpiralStakingInput in;
    in.spiralLength = "200";
    in.radius = "500";
    in.beginningStation = "1000";
    in.interval = "1";
    in.offset = "5";
    in.occupiedStation = "1100";
    for (auto _ : state) benchmark::DoNotOptimize(CalculateSpiralStaking(in, false));
}
BENCHMARK(BM_SpiralStakingRows)->Unit(benchmark::kMicrosecond);

static void BM_SpiralElementsUnequal(benchmark::State& state) {
    SpiralElementsInput in;
    in.mode = SpiralMode::TwoUnequalSpirals;
    in.radius = "1000";
    in.firstLength = "150";
    in.secondLength = "200";
    in.totalDelta = "30";
    for (auto _ : state) benchmark::DoNotOptimize(CalculateSpiralElements(in));
}
BENCHMARK(BM_SpiralElementsUnequal);

static void BM_CurveCalculation(benchmark::State& state) {
    CurveTicks ticks{};
    ticks[CurveRadius] = ticks[CurveExternal] = true;
    CurveEntryTexts entries{};
    entries[CurveRadius] = "100";
    entries[CurveExternal] = "15.4700538";
    for (auto _ : state) benchmark::DoNotOptimize(CalculateCurve(ticks, entries, 1));
}
BENCHMARK(BM_CurveCalculation);
