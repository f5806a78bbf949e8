// Opening the Vertical Curves window and recalculating it with its table,
// on Qt's offscreen platform.
#include "frame/ui/AppState.h"
#include "frame/ui/ToolTable.h"
#include "tools/vertical/VerticalCurves.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace velmora {
namespace {

void OpenVerticalCurves(benchmark::State& state) {
    for (auto _ : state) {
        QWidget* w = OpenTool("StreetsVerticalCurves");
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        delete w;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenVerticalCurves)->Unit(benchmark::kMillisecond);

void RecalculateWithTable(benchmark::State& state) {
    auto* w = qobject_cast<VerticalCurves*>(OpenTool("StreetsVerticalCurves"));
    const QString values[] = {"1000", "100", "2", "-2", "400", QString::number(state.range(0) / 1000.0)};
    for (int i = 0; i < 6; ++i) w->dxSpinEdit1(i)->SetEditValue(values[i]);
    for (auto _ : state) {
        w->RunCalculation();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
// Interval in thousandths: 50 (9 rows), 1 (401 rows), 0.01 (40,001 rows).
BENCHMARK(RecalculateWithTable)->Arg(50000)->Arg(1000)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
