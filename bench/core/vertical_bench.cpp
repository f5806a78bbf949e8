// Timings of the vertical-alignment and superelevation tables.
#include "tools/horizontal/SuperelevationsCalc.h"
#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"
#include "tools/vertical/CurbRadiusGradesCalc.h"

#include <benchmark/benchmark.h>

namespace {

// An asymmetric curve from station 800 to 1300 with its PI at 1000, so its two sides are 200 and
// 300 long, grades +2 to -2.
velmora::AsymmetricCurveInput Curve(double interval) {
    velmora::AsymmetricCurveInput in;
    in.piStation = 1000;
    in.piElevation = 100;
    in.beginStation = 800;
    in.beginGrade = 2;
    in.endStation = 1300;
    in.endGrade = -2;
    in.interval = interval;
    // Three custom stations, all inside the 800 to 1300 span.
    in.customStations = {810, 955, 1210};
    return in;
}

void BM_AsymmetricCurveTypicalTable(benchmark::State& state) {
    // Built once outside the loop, so each pass times only the calculation of a short table at an
    // interval of 50.
    const auto in = Curve(50);
    for (auto _ : state) benchmark::DoNotOptimize(velmora::CalculateAsymmetricVerticalCurve(in));
}
BENCHMARK(BM_AsymmetricCurveTypicalTable);

// The table at the row limit is BM_CapAsymmetricCurveTable (table_caps_bench.cpp).

void BM_CurbReturnEndPair(benchmark::State& state) {
    // A curb return 40 long from station 1000, elevation 100 and grade +2, ending at 100.65 on
    // grade -3.
    velmora::CurbRadiusGradesInput in;
    in.beginStation = 1000;
    in.beginElevation = 100;
    in.beginGrade = 2;
    in.length = 40;
    in.endElevation = 100.65;
    in.endGrade = -3;
    for (auto _ : state) benchmark::DoNotOptimize(velmora::CalculateCurbRadiusGrades(in));
}
BENCHMARK(BM_CurbReturnEndPair);

void BM_SuperelevationTable(benchmark::State& state) {
    const velmora::SuperelevationInput in{50.0, 0.0, 1};
    for (auto _ : state) benchmark::DoNotOptimize(velmora::CalculateSuperelevations(in));
}
BENCHMARK(BM_SuperelevationTable);

}  // namespace
