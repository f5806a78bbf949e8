// The channel windows: opening each, the man-made depth search, the longest
// backwater profile (101 stations) and the culvert table.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/channels/BackwaterFlow.h"
#include "tools/channels/Culverts.h"
#include "tools/channels/ManMadeChannels.h"

namespace velmora {
namespace {

// Times the three channel windows: opening each through bench::OpenWindow, then one calculation
// per window. Each calculation benchmark opens its window with bench::OpenForBench, types entries
// with bench::SetEntries, runs the timed passes, records a counter and deletes the window. The
// man-made window's passes call Solve(0) directly; the backwater and culvert windows go through
// bench::Recalculate.
void OpenManMadeChannels(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsManMadeChannels"); }
BENCHMARK(OpenManMadeChannels)->Unit(benchmark::kMillisecond);
void OpenBackwaterFlow(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsBackwaterFlow"); }
BENCHMARK(OpenBackwaterFlow)->Unit(benchmark::kMillisecond);
void OpenCulverts(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsCulverts"); }
BENCHMARK(OpenCulverts)->Unit(benchmark::kMillisecond);

// The 50-pass search and its settling on the exact depth, with the results written.
void ManMadeDepthSearch(benchmark::State& state) {
    auto* w = bench::OpenForBench<ManMadeChannels>("HydraulicsManMadeChannels");
    bench::SetEntries(*w, {"", "131.327", "10", "2", "0.001", "0.013"});
    for (auto _ : state) {
        // Each pass solves and then drains the event queue, so work the solve posts is timed
        // inside the same pass.
        w->Solve(0);
        QCoreApplication::processEvents();
    }
    // ok is 1 if the print button was left enabled after the last pass, else 0.
    state.counters["ok"] = w->btnPrint()->isEnabled();
    delete w;
}
BENCHMARK(ManMadeDepthSearch)->Unit(benchmark::kMillisecond);

void BackwaterLongestProfile(benchmark::State& state) {
    auto* w = bench::OpenForBench<BackwaterFlow>("HydraulicsBackwaterFlow");
    bench::SetEntries(*w, {"100", "10", "2", "0.001", "0.013", "105", "100", "10"});
    bench::Recalculate(state, *w);
    // rows is the profile grid's length after the passes, which the file's caption puts at 101
    // stations.
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
BENCHMARK(BackwaterLongestProfile)->Unit(benchmark::kMillisecond);

void CulvertTable(benchmark::State& state) {
    auto* w = bench::OpenForBench<Culverts>("HydraulicsCulverts");
    bench::SetEntries(*w, {"36", "100", "0.013", "1.5", "0.6", "99", "100", "0", "1"});
    bench::Recalculate(state, *w);
    // rows is the culvert table's length after the last pass.
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
BENCHMARK(CulvertTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
