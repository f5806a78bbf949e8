// Opening the Earth Volume Calculations and Contours windows, a cell edit
// that recalculates a hundred complete rows, a units switch of them, and a
// contour list of 1001 rows.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/earthwork/Contours.h"
#include "tools/earthwork/Volumes.h"

#include <QCoreApplication>

namespace velmora {
namespace {

using bench::OpenWindow;
BENCHMARK_CAPTURE(OpenWindow, Volumes, "EarthworkVolumes")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, Contours, "EarthworkContours")->Unit(benchmark::kMillisecond);

// A locked window with 100 complete rows, 50 apart.
Volumes* FullVolumes(benchmark::State& state) {
    auto* w = bench::OpenForBench<Volumes>("EarthworkVolumes");
    QCoreApplication::processEvents();
    bench::SetEntries(*w, {"1000", "0", "50", "10", "20"});
    w->LockFactors();
    for (int r = 0; r < 100; ++r) w->dxGrid1()->SetRowValues(r, {QString::number(1000 + 50 * r), "100", "20"});
    w->RunCalculation();
    if (w->StatusText() != "Data Entry OK") state.SkipWithError(w->StatusText().toStdString().c_str());
    return w;
}

// A cut area typed into the middle row: the grid's edit, then the queued sort and calculation.
void VolumesCellEdit(benchmark::State& state) {
    Volumes* w = FullVolumes(state);
    QAbstractItemModel* model = w->dxGrid1()->model();
    const QModelIndex cell = model->index(50, 1);
    int i = 0;
    for (auto _ : state) {
        model->setData(cell, QString::number(100 + (++i % 2)), Qt::EditRole);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = 100;
    delete w;
}
BENCHMARK(VolumesCellEdit)->Unit(benchmark::kMicrosecond);

void VolumesUnitsSwitch(benchmark::State& state) {
    Volumes* w = FullVolumes(state);
    int i = 0;
    for (auto _ : state) {
        w->UnitsSwitch(++i % 2 ? "miMetric" : "miEnglish");
        QCoreApplication::processEvents();
    }
    delete w;
}
BENCHMARK(VolumesUnitsSwitch)->Unit(benchmark::kMicrosecond);

void Contours1001Rows(benchmark::State& state) {
    auto* w = bench::OpenForBench<Contours>("EarthworkContours");
    QCoreApplication::processEvents();
    bench::SetEntries(*w, {"0", "1000", "100", "1"});
    w->RunCalculation();
    if (w->dxGrid1()->RowCount() != 1001) state.SkipWithError("not 1001 rows");
    bench::Recalculate(state, *w);
    state.counters["rows"] = w->dxGrid1()->RowCount();
    delete w;
}
BENCHMARK(Contours1001Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
