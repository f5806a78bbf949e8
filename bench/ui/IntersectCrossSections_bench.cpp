// Opening the Intersect Cross-Sections window, and recalculating it with a
// full ground grid against a long template and with a ground that the
// template crosses ten times.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/earthwork/IntersectCrossSections.h"

#include <QCoreApplication>

#include <cmath>

namespace velmora {
namespace {

using bench::OpenWindow;
BENCHMARK_CAPTURE(OpenWindow, IntersectCrossSections, "EarthworkIntersectCrossSections")->Unit(benchmark::kMillisecond);

void FillPoints(Grid& grid, const std::vector<QStringList>& points) {
    for (int r = 0; r < static_cast<int>(points.size()); ++r) grid.SetRowValues(r, points[static_cast<size_t>(r)]);
}

void RecalculateSection(benchmark::State& state, const std::vector<QStringList>& ground,
                        const std::vector<QStringList>& design, const QString& controlElevation) {
    auto* w = bench::OpenForBench<IntersectCrossSections>("EarthworkIntersectCrossSections");
    QCoreApplication::processEvents();
    FillPoints(*w->dxGridXSec(1), ground);
    FillPoints(*w->dxGridXSec(0), design);
    bench::SetEntries(*w, {"2", "2", "2", "2", controlElevation});
    w->RunCalculation();
    if (w->StatusText() != "Data Entry OK") state.SkipWithError(w->StatusText().toStdString().c_str());
    bench::Recalculate(state, *w);
    state.counters["crossings"] = w->dxGridIntersectionResult()->RowCount();
    delete w;
}

// 100 ground points on a gentle cross slope; 14 template points with a crown.
void RecalculateFullGround(benchmark::State& state) {
    std::vector<QStringList> ground;
    for (int i = 0; i < 100; ++i) {
        const double x = -495 + 10.0 * i;
        ground.push_back({QString::number(x), QString::number(100 + 0.05 * x + (i % 3) * 0.1)});
    }
    std::vector<QStringList> design;
    for (int i = 0; i < 14; ++i) {
        const double x = -65 + 10.0 * i;
        design.push_back({QString::number(x), QString::number(-0.02 * std::abs(x))});
    }
    RecalculateSection(state, ground, design, "101");
}
BENCHMARK(RecalculateFullGround)->Unit(benchmark::kMicrosecond);

// Ground zigzagging across a flat template: ten crossings, the most kept.
void RecalculateTenCrossings(benchmark::State& state) {
    std::vector<QStringList> ground;
    for (int i = 0; i <= 12; ++i) ground.push_back({QString::number(-60 + 10 * i), i % 2 == 0 ? "99" : "101"});
    RecalculateSection(state, ground, {{"-40", "0"}, {"40", "0"}}, "100");
}
BENCHMARK(RecalculateTenCrossings)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
