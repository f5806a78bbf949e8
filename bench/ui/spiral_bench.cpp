// Opening the spiral windows, and recalculating Spiral Staking with a long
// table, on Qt's offscreen platform.
#include "frame/ui/ToolTable.h"
#include "tools/horizontal/SpiralCalculation.h"
#include "tools/horizontal/SpiralStaking.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

void OpenSpiralWindow(benchmark::State& state) {
    const QString key = state.range(0) == 0 ? "StreetsSpiralCalculation" : "StreetsSpiralStaking";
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
// 0 Spiral Calculation, 1 Spiral Staking.
BENCHMARK(OpenSpiralWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void RecalculateSpiralUnequal(benchmark::State& state) {
    auto* w = qobject_cast<SpiralCalculation*>(OpenTool("StreetsSpiralCalculation"));
    w->optModeClick(3);
    const QString values[] = {"1000", "150", "200", "30"};
    for (int i = 0; i < 4; ++i) w->dxSpinEdit1(i)->SetEditValue(values[i]);
    for (auto _ : state) {
        w->RunCalculation();
        QCoreApplication::processEvents();
    }
    delete w;
}
BENCHMARK(RecalculateSpiralUnequal)->Unit(benchmark::kMillisecond);

void RestakeSpiral(benchmark::State& state) {
    auto* w = qobject_cast<SpiralStaking*>(OpenTool("StreetsSpiralStaking"));
    // A spiral of the given length staked at every foot.
    const QString values[] = {QString::number(state.range(0)), "100000", "1000", "1", "0", "1000"};
    const int index[] = {0, 1, 2, 3, 4, 7};
    for (int i = 0; i < 6; ++i) w->FieldAt(index[i])->SetEditValue(values[i]);
    for (auto _ : state) {
        w->RunCalculation();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
BENCHMARK(RestakeSpiral)->Arg(200)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
