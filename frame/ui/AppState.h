#pragma once
// State shared by every window of the program. It lives in the frame; the
// main window fills it at start-up and its Options menu changes it.
#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

struct AppState {
    // The measurement system new calculator windows start in (1 English, 2 Metric).
    int DefaultSystem = 1;
    // The "Units" number as last read or chosen; written at exit even when it is neither 1 nor 2.
    int UnitsNumber = 1;
    // The key the next tick of the one-shot opening timer opens; empty when none.
    QString PendingToolKey;
    // Where the window being restarted stood (top-left, screen pixels); empty when no restart is pending.
    std::optional<QPoint> SavedToolPlace;
    // Mirrors the main window's "Print Preview On" tick.
    bool PrintPreviewOn = true;
    // The hidden tick that shows the calculators' units toolbar; on for the whole run.
    bool ShowUnitsToolbar = true;
    // The main window's background colour in the stored colour form.
    std::int32_t DesktopColor = -2147483633;
};

AppState& App();

}  // namespace velmora
