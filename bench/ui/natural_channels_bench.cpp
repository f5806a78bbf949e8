// The natural channel window: opening it, and a depth search on a section of
// 100 points with the results written.
#include "BenchSupport.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "tools/channels/NaturalChannels.h"

#include <QRadioButton>

#include <cmath>

namespace velmora {
namespace {

// Times the Natural Channels window opening, and a depth search over a 100-point section. The
// section is written into the grid, three entries are typed and option 0 is clicked.
// bench::Recalculate then times the passes, and the print button's state and the last result's
// pass count are recorded.
void OpenNaturalChannels(benchmark::State& state) { bench::OpenWindow(state, "HydraulicsNaturalChannels"); }
BENCHMARK(OpenNaturalChannels)->Unit(benchmark::kMillisecond);

void NaturalDepthSearch100Points(benchmark::State& state) {
    auto* w = bench::OpenForBench<NaturalChannels>("HydraulicsNaturalChannels");
    QCoreApplication::processEvents();
    Grid* grid = w->dxGrid1();
    for (int r = 0; r < 100; ++r) {
        const double x = r;
        // The elevation forms a V, lowest near x = 49.5, plus a small ripple of 0.01 × (r mod 7).
        // For example, r = 0 gives 9.9, r = 49 gives 0.1, and r = 50 gives 0.1 + 0.01 = 0.11.
        const double e = std::abs(x - 49.5) / 5 + 0.01 * (r % 7);
        grid->SetRowValues(r, {QString::fromStdString(ShortestText(x)), QString::fromStdString(ShortestText(e)),
                               "0.03"});
    }
    bench::SetEntries(*w, {"", "500", "0.001"});
    w->Option1(0)->click();
    bench::Recalculate(state, *w);
    state.counters["ok"] = w->btnPrint()->isEnabled();
    state.counters["passes"] = w->LastResult().passes;
    delete w;
}
BENCHMARK(NaturalDepthSearch100Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
