// Opening the circular-curve windows and restaking a long curve, on Qt's
// offscreen platform (the main is window_bench.cpp's).
#include "frame/ui/ToolTable.h"
#include "tools/horizontal/CurveCalculations.h"
#include "tools/horizontal/CurveStaking.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

void OpenCurveWindow(benchmark::State& state, const char* key) {
    for (auto _ : state) {
        QWidget* w = OpenTool(key);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        delete w;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(OpenCurveWindow, CurveCalculations, "StreetsCurveCalculations")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCurveWindow, CurveStaking, "StreetsCurveStaking")->Unit(benchmark::kMillisecond);

void RestakeCurve(benchmark::State& state) {
    auto* w = qobject_cast<CurveStaking*>(OpenTool("StreetsCurveStaking"));
    const QString interval = QString::number(state.range(0) / 1000.0);
    const QString values[] = {"5000", "90.0000", "1000", interval, "2", "1000"};
    const int index[] = {0, 1, 2, 3, 4, 7};
    for (int i = 0; i < 6; ++i) w->FieldAt(index[i])->SetEditValue(values[i]);
    for (auto _ : state) {
        w->RunCalculation();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
// A 7854 ft curve: interval 50 (159 rows), 1 (7,856 rows), 0.1 (78,541 rows).
BENCHMARK(RestakeCurve)->Arg(50000)->Arg(1000)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
