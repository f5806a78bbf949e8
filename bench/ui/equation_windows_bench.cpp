// Opening the two equation windows, and a recalculation of an 8 x 8 system in
// each: the non-linear one has no real root, so it runs all 100 passes.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/math/LinearSimultaneousEquations.h"
#include "tools/math/NonlinearSimultaneousEquations.h"

namespace velmora {
namespace {

using bench::OpenWindow;
BENCHMARK_CAPTURE(OpenWindow, LinearSimultaneousEquations, "MathLinearSimultaneousEquations")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, NonlinearSimultaneousEquations, "MathNonlinearSimultaneousEquations")
    ->Unit(benchmark::kMillisecond);

// A window with a New Problem of 8 unknowns whose cells hold diagonal and
// off-diagonal terms and the right sides.
template <class Window>
Window* OpenEightByEight(const char* key, const QString& diagonal, const QString& other, const QString& rightSide) {
    auto* w = bench::OpenForBench<Window>(key);
    bench::SetEntries(*w, {"8"});
    w->NewProblem();
    Grid& grid = *w->dxGrid1();
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) grid.SetCellValue(i, j, i == j ? diagonal : other);
        grid.SetCellValue(i, EquationGrid::RightSideColumn(8), rightSide);
    }
    return w;
}

void RecalculateLinear8(benchmark::State& state) {
    auto* w = OpenEightByEight<LinearSimultaneousEquations>("MathLinearSimultaneousEquations", "9.5", "-1.25", "3");
    bench::Recalculate(state, *w);
    if (w->StatusText() != "Data entry okay") state.SkipWithError("the system was not solved");
    delete w;
}
BENCHMARK(RecalculateLinear8)->Unit(benchmark::kMicrosecond);

void RecalculateNonlinear8AllPasses(benchmark::State& state) {
    // x^2 plus small linear terms equal to -4 has no real root.
    auto* w = OpenEightByEight<NonlinearSimultaneousEquations>("MathNonlinearSimultaneousEquations", "1+2", "0.01", "-4");
    bench::Recalculate(state, *w);
    if (w->StatusText() != "Solution not determined in 100 iterations") state.SkipWithError("not all 100 passes");
    delete w;
}
BENCHMARK(RecalculateNonlinear8AllPasses)->Unit(benchmark::kMicrosecond);

void RecalculateNonlinear8LargeRoots(benchmark::State& state) {
    // Roots near 10000: settled by the iteration, then refined by Newton steps.
    auto* w = OpenEightByEight<NonlinearSimultaneousEquations>("MathNonlinearSimultaneousEquations", "1+1.5", "0.01",
                                                               "1000000");
    bench::Recalculate(state, *w);
    if (w->StatusText() != "Data entry okay") state.SkipWithError("the system was not solved");
    delete w;
}
BENCHMARK(RecalculateNonlinear8LargeRoots)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
