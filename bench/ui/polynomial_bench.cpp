// Opening the Polynomial Equations window, and the polynomial through ten
// points: its arithmetic alone and the window's whole recalculation.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/math/PolynomialEquations.h"
#include "tools/math/PolynomialEquationsCalc.h"

#include <string>

namespace velmora {
namespace {

using bench::OpenWindow;
BENCHMARK_CAPTURE(OpenWindow, PolynomialEquations, "MathPolynomialEquations")->Unit(benchmark::kMillisecond);

// Ten points spread either side of 0, as a survey of a curve gives them.
QString PointX(int r) { return QString::number(-4.5 + r * 1.1, 'f', 2); }
QString PointY(int r) { return QString::number(3 + (r % 3) * 1.7 - r * 0.4, 'f', 2); }

void SolveTenPoints(benchmark::State& state) {
    std::vector<MathTextRow> rows;
    for (int r = 0; r < PolynomialRowCount; ++r) rows.push_back({PointX(r).toStdString(), PointY(r).toStdString()});
    for (auto _ : state) benchmark::DoNotOptimize(CalculatePolynomial(rows));
}
BENCHMARK(SolveTenPoints)->Unit(benchmark::kMicrosecond);

void RecalculateTenPoints(benchmark::State& state) {
    auto* w = bench::OpenForBench<PolynomialEquations>("MathPolynomialEquations");
    Grid& grid = *w->dxGrid1();
    for (int r = 0; r < grid.RowCount(); ++r) {
        grid.SetCellValue(r, 0, PointX(r));
        grid.SetCellValue(r, 1, PointY(r));
    }
    bench::Recalculate(state, *w);
    delete w;
}
BENCHMARK(RecalculateTenPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
