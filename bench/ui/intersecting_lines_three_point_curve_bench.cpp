// Opening the Intersecting Lines and Three Point Curve windows, recalculating
// them, and their calculations alone.
#include "BenchSupport.h"
#include "tools/cogo/IntersectingLines.h"
#include "tools/cogo/IntersectingLinesCalc.h"
#include "tools/cogo/ThreePointCurve.h"
#include "tools/cogo/ThreePointCurveCalc.h"

namespace velmora {
namespace {

// The worked examples of the three modes, in d.mmss.
const QStringList kModeEntries[] = {
    {"0", "0", "0", "100", "45", "315"},
    {"0", "0", "0", "100", "45", "80"},
    {"0", "0", "0", "100", "60", "60"},
};

// Times the Intersecting Lines and Three Point Curve windows three ways: opening, recalculating
// through the window, and calling the calculation functions directly with the same entries. Each
// window benchmark skips with an error when the status differs from the window's OK text.
// Intersecting Lines runs once for each of its three modes, which selects both the option button
// and the row of kModeEntries.
void OpenIntersectingLines(benchmark::State& state) { bench::OpenWindow(state, "CogoIntersectingLines"); }
BENCHMARK(OpenIntersectingLines)->Unit(benchmark::kMillisecond);

void OpenThreePointCurve(benchmark::State& state) { bench::OpenWindow(state, "Cogo3PointCurve"); }
BENCHMARK(OpenThreePointCurve)->Unit(benchmark::kMillisecond);

// Arg: the mode (0 "B/B", 1 "B/D", 2 "D/D").
void RecalculateIntersectingLines(benchmark::State& state) {
    auto* w = bench::OpenForBench<IntersectingLines>("CogoIntersectingLines");
    // DenseRange(0, 2) keeps mode within kModeEntries' three rows.
    const int mode = static_cast<int>(state.range(0));
    // The mode is chosen before the entries are typed.
    w->Option1Click(mode);
    bench::SetEntries(*w, kModeEntries[mode]);
    bench::Recalculate(state, *w);
    if (w->StatusText() != IntersectOkText) state.SkipWithError("not solved");
    delete w;
}
BENCHMARK(RecalculateIntersectingLines)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void RecalculateThreePointCurve(benchmark::State& state) {
    auto* w = bench::OpenForBench<ThreePointCurve>("Cogo3PointCurve");
    bench::SetEntries(*w, {"1000", "1000", "1100", "1200", "1000", "1400"});
    bench::Recalculate(state, *w);
    if (w->StatusText() != ThreePointOkText) state.SkipWithError("not solved");
    delete w;
}
BENCHMARK(RecalculateThreePointCurve)->Unit(benchmark::kMicrosecond);

void IntersectingLinesCalculation(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    IntersectingLinesInput in;
    in.mode = static_cast<IntersectMode>(mode);
    // Each of the six QString entries is copied into the input as a std::string. No window is
    // opened, so only the calculation is timed.
    for (int i = 0; i < 6; ++i) in.entries[static_cast<size_t>(i)] = kModeEntries[mode][i].toStdString();
    // DoNotOptimize keeps each result in use, so the call is not optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(CalculateIntersectingLines(in));
}
BENCHMARK(IntersectingLinesCalculation)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void ThreePointCurveCalculation(benchmark::State& state) {
    // These are the same six entries as RecalculateThreePointCurve, so the two timings differ only
    // in what the window adds.
    const ThreePointCurveInput in{{"1000", "1000", "1100", "1200", "1000", "1400"}};
    for (auto _ : state) benchmark::DoNotOptimize(CalculateThreePointCurve(in));
}
BENCHMARK(ThreePointCurveCalculation)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
