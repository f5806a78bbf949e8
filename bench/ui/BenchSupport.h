#pragma once
// Shared pieces of the window benchmarks. They run on Qt's offscreen
// platform; the one main for them all is BenchMain.cpp.
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/ValueEditor.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <vector>

namespace velmora::bench {

// Times opening a tool window by its key, its queued work included; closing
// it again is not timed.
inline void OpenWindow(benchmark::State& state, const QString& key) {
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

// A tool window opened by its key, for a benchmark to fill in and drive.
template <class Window>
Window* OpenForBench(const QString& key) {
    return qobject_cast<Window*>(OpenTool(key));
}

// Puts the values into the window's entries, first to last.
template <class Window>
void SetEntries(Window& w, const QStringList& values) {
    for (int i = 0; i < values.size(); ++i) w.dxSpinEdit1(i)->SetEditValue(values[i]);
}
// Puts the values into the window's fields of the given indexes.
template <class Window>
void SetFields(Window& w, const std::vector<int>& indexes, const QStringList& values) {
    for (int i = 0; i < values.size(); ++i) w.FieldAt(indexes[static_cast<size_t>(i)])->SetEditValue(values[i]);
}

// Times the window's recalculation, its queued work included.
inline void Recalculate(benchmark::State& state, ToolForm& w) {
    for (auto _ : state) {
        w.RunCalculation();
        QCoreApplication::processEvents();
    }
}

// Times a units switch that always changes the system (Metric, English,
// Metric, ...), so every pass converts the whole window, queued work included.
inline void SwitchUnitsEveryPass(benchmark::State& state, ToolForm& w) {
    bool metric = false;
    for (auto _ : state) {
        metric = !metric;
        w.UnitsSwitch(metric ? "miMetric" : "miEnglish");
        QCoreApplication::processEvents();
    }
}

}  // namespace velmora::bench
