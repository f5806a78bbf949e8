// Opening the Asymmetric Vertical Curves and Intersect Tangents windows, and
// recalculating the asymmetric curve with tables of growing length.
#include "frame/ui/ToolTable.h"
#include "tools/vertical/AsymmetricVerticalCurves.h"
#include "tools/vertical/IntersectTangents.h"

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
BENCHMARK_CAPTURE(OpenWindow, AsymmetricVerticalCurves, "StreetsAsymmetricVerticalCurves")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, IntersectTangents, "StreetsIntersectTangents")->Unit(benchmark::kMillisecond);

void RecalculateAsymmetricWithTable(benchmark::State& state) {
    auto* w = qobject_cast<AsymmetricVerticalCurves*>(OpenTool("StreetsAsymmetricVerticalCurves"));
    const QString values[] = {"1000", "100", "800", "2", "1300", "-2", QString::number(state.range(0) / 1000.0)};
    for (int i = 0; i < 7; ++i) w->dxSpinEdit1(i)->SetEditValue(values[i]);
    for (auto _ : state) {
        w->RunCalculation();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
// Interval in thousandths: 50 (11 rows), 1 (501 rows), 0.01 (50,001 rows).
BENCHMARK(RecalculateAsymmetricWithTable)->Arg(50000)->Arg(1000)->Arg(10)->Unit(benchmark::kMillisecond);

void RecalculateIntersectTangents(benchmark::State& state) {
    auto* w = qobject_cast<IntersectTangents*>(OpenTool("StreetsIntersectTangents"));
    const QString values[] = {"1000", "100", "2", "-1.5", "1500", "101.25"};
    for (int i = 0; i < 6; ++i) w->dxSpinEdit1(i)->SetEditValue(values[i]);
    for (auto _ : state) {
        w->RunCalculation();
        QCoreApplication::processEvents();
    }
    delete w;
}
BENCHMARK(RecalculateIntersectTangents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
