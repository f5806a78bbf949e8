// Opening the Curb Radius Grades and Vertical Sight Distance windows, and
// their recalculations, on Qt's offscreen platform.
#include "frame/ui/ToolTable.h"
#include "tools/vertical/CurbRadiusGrades.h"
#include "tools/vertical/VerticalSightDistance.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

void OpenWindow(benchmark::State& state, const char* key) {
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
BENCHMARK_CAPTURE(OpenWindow, CurbRadiusGrades, "StreetsCurbRadiusGrades")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, VerticalSightDistance, "StreetsVerticalSightDistance")->Unit(benchmark::kMillisecond);

void RecalculateCurbReturn(benchmark::State& state) {
    auto* w = qobject_cast<CurbRadiusGrades*>(OpenTool("StreetsCurbRadiusGrades"));
    const QString values[] = {"1000", "100", "2", "40", "100.65", "-3"};
    for (int i = 0; i < 6; ++i) w->dxSpinEdit1(i)->SetEditValue(values[i]);
    for (auto _ : state) {
        w->RunCalculation();
        QCoreApplication::processEvents();
    }
    delete w;
}
BENCHMARK(RecalculateCurbReturn)->Unit(benchmark::kMicrosecond);

void LockAndTabulateSightDistances(benchmark::State& state) {
    auto* w = qobject_cast<VerticalSightDistance*>(OpenTool("StreetsVerticalSightDistance"));
    w->dxSpinEdit1(0)->SetEditValue("2");
    w->dxSpinEdit1(1)->SetEditValue("-3");
    for (auto _ : state) {
        w->LockGrades();
        QCoreApplication::processEvents();
    }
    delete w;
}
BENCHMARK(LockAndTabulateSightDistances)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
