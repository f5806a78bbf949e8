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

class QScrollArea;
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

// The window asks its body afresh for the room it needs (before it sizes itself).
void UpdateBodyHints(QWidget* window);

// The window's body in a scroll area, between the caption strip and the
// command strip (see ToolFormLayout.cpp).
QScrollArea* NewBodyScroller(QWidget* window, QWidget* body);

}  // namespace velmora
