// Speed of the text routines every grid cell and editor goes through, and
// of the texts of a few single results.
#include "frame/core/NumberText.h"
#include "tools/math/Conversions2Calc.h"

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

// The general text of a computed result (the equation windows): its fifteen
// digits, a tie going up, on both roads (the quick reading, the slow one for
// values beyond it).
static void BM_GeneralText(benchmark::State& state) {
    const double values[] = {2.0 / 3.0, 1000000000032.125, 1.5e20, 1.2345e-7};
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(GeneralText(values[i++ & 3]));
}
BENCHMARK(BM_GeneralText);

// The converter's result for one key typed: the exact conversion of the
// typed decimal written to fifteen digits (a factor unit, a temperature over 9).
static void BM_ConversionResultText(benchmark::State& state) {
    const std::string deg = "\xC2\xB0";
    int i = 0;
    for (auto _ : state) {
        if (i++ & 1)
            benchmark::DoNotOptimize(ConversionResultText("Area", "ac", "sq mi", "643.5"));
        else
            benchmark::DoNotOptimize(ConversionResultText("Temperature", deg + "F", deg + "C", "17156.40"));
    }
}
BENCHMARK(BM_ConversionResultText);
