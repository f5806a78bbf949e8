// Opening the Weighted Average, Linear Regression and Interpolation windows,
// and a recalculation of each with all 101 grid rows filled.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/math/Interpolation.h"
#include "tools/math/LinearRegression.h"
#include "tools/math/WeightedAverage.h"

#include <QRadioButton>

namespace velmora {
namespace {

using bench::OpenWindow;
BENCHMARK_CAPTURE(OpenWindow, WeightedAverage, "MathWeightedAverage")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, LinearRegression, "MathLinearRegression")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, Interpolation, "MathInterpolation")->Unit(benchmark::kMillisecond);

// Every row of the grid holds a pair.
void FillGrid(Grid& grid) {
    for (int r = 0; r < grid.RowCount(); ++r) {
        grid.SetCellValue(r, 0, QString::number(1 + r * 0.37, 'f', 2));
        grid.SetCellValue(r, 1, QString::number(10 + (r % 7) * 1.5 - r * 0.2, 'f', 2));
    }
}

// The window's calculation over a grid filled to its last row.
template <class Window>
void RecalculateFilledGrid(benchmark::State& state, const char* key) {
    auto* w = bench::OpenForBench<Window>(key);
    FillGrid(*w->dxGrid1());
    bench::Recalculate(state, *w);
    delete w;
}
void RecalculateWeightedAverage101(benchmark::State& state) {
    RecalculateFilledGrid<WeightedAverage>(state, "MathWeightedAverage");
}
BENCHMARK(RecalculateWeightedAverage101)->Unit(benchmark::kMicrosecond);
void RecalculateRegression101(benchmark::State& state) {
    RecalculateFilledGrid<LinearRegression>(state, "MathLinearRegression");
}
BENCHMARK(RecalculateRegression101)->Unit(benchmark::kMicrosecond);

// A point change with "X Values": every row gets its Y again; Y2 alternates so every cell is rewritten.
void RecalculateInterpolationTable101(benchmark::State& state) {
    auto* w = bench::OpenForBench<Interpolation>("MathInterpolation");
    w->optHoldX()->setChecked(true);
    bench::SetEntries(*w, {"0", "0", "10", "100"});
    FillGrid(*w->dxGrid1());
    bool high = false;
    for (auto _ : state) {
        w->dxSpinEdit1(3)->SetEditValue(high ? "200" : "100");
        high = !high;
        w->RunCalculation();
        QCoreApplication::processEvents();
    }
    delete w;
}
BENCHMARK(RecalculateInterpolationTable101)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
