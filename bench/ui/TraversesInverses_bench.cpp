// Opening the Traverse/Inverse window, and one "2. Add && Calculate" at the
// end of a 1000-row log (the log keeps its length: the added row is taken
// off again outside the timing).
#include "BenchSupport.h"
#include "tools/cogo/TraversesInverses.h"

#include <QRadioButton>

namespace velmora {
namespace {

using bench::OpenWindow;
BENCHMARK_CAPTURE(OpenWindow, TraversesInverses, "CogoTraversesInverses")->Unit(benchmark::kMillisecond);

void TypeCourse(TraversesInverses& w, int i) {
    w.dxSpinEdit3(0)->SetEditValue(i % 2 ? "91.0101" : "12.3045");
    w.dxSpinEdit3(1)->SetEditValue("123.456");
}

void AddAtTheEndOfALongLog(benchmark::State& state) {
    auto* w = bench::OpenForBench<TraversesInverses>("CogoTraversesInverses");
    w->StartNorth()->SetEditValue("5000");
    w->StartEast()->SetEditValue("5000");
    w->LockStartPoint();
    w->Option1(6)->setChecked(true);  // AZ (North Azimuth)
    w->SetUpMode(6);
    for (int i = 0; i < 1000; ++i) {
        TypeCourse(*w, i);
        w->AddCourse();
    }
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TypeCourse(*w, i++);
        state.ResumeTiming();
        w->AddCourse();
        QCoreApplication::processEvents();
        state.PauseTiming();
        w->dxGrid1()->RemoveRow(w->dxGrid1()->RowCount() - 1);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = w->dxGrid1()->RowCount() + 1;
    delete w;
}
BENCHMARK(AddAtTheEndOfALongLog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
