// Speed of the text routines every grid cell and editor goes through.
#include "frame/core/NumberText.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace velmora;

static void BM_FormatPatternLength(benchmark::State& state) {
    double v = 1234.56789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatPattern(v, "###0.000"));
        v += 0.001;
    }
}
BENCHMARK(BM_FormatPatternLength);

static void BM_FormatPatternStation(benchmark::State& state) {
    double v = 12345.678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatPattern(v, "0+00.00"));
        v += 0.5;
    }
}
BENCHMARK(BM_FormatPatternStation);

static void BM_FormatPatternGrouped(benchmark::State& state) {
    double v = 1234567.25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatPattern(v, "#,###,##0.0"));
        v += 1.0;
    }
}
BENCHMARK(BM_FormatPatternGrouped);

static void BM_FormatPatternText(benchmark::State& state) {
    const std::string text = "1,234.5";
    for (auto _ : state) benchmark::DoNotOptimize(FormatPattern(text, "#.0"));
}
BENCHMARK(BM_FormatPatternText);

static void BM_ParseNumberStation(benchmark::State& state) {
    const std::string text = "12+34.50";
    for (auto _ : state) benchmark::DoNotOptimize(ParseNumber(text));
}
BENCHMARK(BM_ParseNumberStation);

static void BM_ParseNumberPlain(benchmark::State& state) {
    const std::string text = "-328.08399";
    for (auto _ : state) benchmark::DoNotOptimize(ParseNumber(text));
}
BENCHMARK(BM_ParseNumberPlain);

// Patterns changing from cell to cell (a grid row of mixed columns).
static void BM_FormatPatternMixedColumns(benchmark::State& state) {
    const char* patterns[] = {"0+00.00", "###0.00", "#0.000", "#.0"};
    double v = 1234.5;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatPattern(v, patterns[i++ & 3]));
        v += 0.25;
    }
}
BENCHMARK(BM_FormatPatternMixedColumns);
