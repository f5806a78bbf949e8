#pragma once
// Where a window opens and how large: the rule alone, with the screen as a
// parameter, so that it holds for any screen, work area and scale.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace velmora {

struct WindowPlace {
    QRect geometry;  // where the window opens, at what size
    QSize minimum;   // the smallest it may then be made
};

// A window of `size` (never smaller than `minimum`) on a screen whose whole
// geometry is `screen` and whose work area (without panels and docks) is
// `available`. It goes to `at` when given (a kept place), else the middle of
// the whole screen; in both cases it ends wholly inside the work area, its
// caption strip and command buttons on screen. A window larger than the work
// area opens at the work area's size (its content then scrolls), and its
// minimum never exceeds the work area.
// `scale` is the screen's device pixel ratio. At a fractional one Qt reports
// the screen's work area rounded to whole logical pixels, and rounds a
// window's place and size again on the way back to device pixels: the size is
// then rounded down, and the place kept in, so that the window lies inside the
// work area in device pixels too, whatever fractions the rounding hid.
WindowPlace PlaceOnScreen(QSize size, QSize minimum, std::optional<QPoint> at, const QRect& screen,
                          const QRect& available, double scale = 1.0);

// Applies the rule to a window on its screen (the screen under `at` when a
// place is given): moves it and, where the screen is too small, shrinks it
// and its minimum.
void PlaceWindowOnScreen(QWidget* window, std::optional<QPoint> at);

}  // namespace velmora
