// Opening the Triangle Solution and Conversions windows, a triangle
// recalculation and one keystroke of the converter.
#include "BenchSupport.h"
#include "tools/math/Conversions2.h"
#include "tools/math/TriangleSolution.h"

#include <QKeyEvent>

namespace velmora {
namespace {

using bench::OpenWindow;
BENCHMARK_CAPTURE(OpenWindow, TriangleSolution, "MathTriangleSolution")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, Conversions2, "MathConversions")->Unit(benchmark::kMillisecond);

void RecalculateAmbiguousTriangle(benchmark::State& state) {
    auto* w = bench::OpenForBench<TriangleSolution>("MathTriangleSolution");
    w->ModeChanged(4);
    bench::SetEntries(*w, {"6", "8", "40"});
    bench::Recalculate(state, *w);
    delete w;
}
BENCHMARK(RecalculateAmbiguousTriangle)->Unit(benchmark::kMicrosecond);

// One typed digit in From Value, converted at once; the next pass takes it out again.
void ConverterKeystroke(benchmark::State& state) {
    auto* w = bench::OpenForBench<Conversions2>("MathConversions");
    w->CategoryChosen(2);
    w->dxPickFrom()->setCurrentIndex(2);
    w->dxPickTo()->setCurrentIndex(4);
    w->dxSpinFrom()->SetEditValue("1234.5");
    w->dxSpinFrom()->setCursorPosition(6);
    bool type = true;
    for (auto _ : state) {
        if (type) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
            QCoreApplication::sendEvent(w->dxSpinFrom(), &key);
        } else {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(w->dxSpinFrom(), &key);
        }
        type = !type;
        QCoreApplication::processEvents();
    }
    delete w;
}
BENCHMARK(ConverterKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
