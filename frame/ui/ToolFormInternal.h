#pragma once
// What the parts of ToolForm's implementation share (ToolForm.cpp, the
// units switch, the entry handling); not for calculator windows.
#include "frame/core/Units.h"
#include "frame/ui/Grid.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <utility>
#include <vector>

class QWidget;

namespace velmora {

inline int SystemOfKey(const QString& key) {
    if (key == QLatin1String(EnglishKey.data(), EnglishKey.size())) return EnglishSystem;
    if (key == QLatin1String(MetricKey.data(), MetricKey.size())) return MetricSystem;
    return 0;
}

// Clears a flag when a scope ends, however it ends.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

// Sets the write mark of every grid of a window for a scope, and puts back
// what each had.
class GridMarkScope {
public:
    GridMarkScope(QWidget& window, std::uint64_t mark) {
        for (Grid* grid : window.findChildren<Grid*>()) {
            saved_.emplace_back(grid, grid->WriteMark());
            grid->SetWriteMark(mark);
        }
    }
    ~GridMarkScope() {
        for (auto& [grid, mark] : saved_)
            if (grid) grid->SetWriteMark(mark);
    }
    GridMarkScope(const GridMarkScope&) = delete;
    GridMarkScope& operator=(const GridMarkScope&) = delete;

private:
    std::vector<std::pair<QPointer<Grid>, std::uint64_t>> saved_;
};

// The window asks its body afresh for the room it needs (before it sizes itself).
void UpdateBodyHints(QWidget* window);

}  // namespace velmora
