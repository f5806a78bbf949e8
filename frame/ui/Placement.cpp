#include "frame/ui/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Logical to device pixels as Qt rounds them (half up).
int ToDevice(int logical, double scale) { return static_cast<int>(std::floor(logical * scale + 0.5)); }

// One axis of the work area, in logical pixels from the screen's origin (Qt
// scales offsets from there). Qt reports the area's start and length as
// device pixels divided by the scale and rounded, so the device span behind
// them is known only within a pixel or two: the room is what lies inside
// every span that would be reported so.
struct AxisRoom {
    int first = 0;      // the least logical start whose device pixel is inside
    int deviceEnd = 0;  // the device pixel a window must end at or before
};

AxisRoom RoomOn(int start, int length, double scale) {
    const double slack = 1e-9;
    const int earliestStart = std::max(0, static_cast<int>(std::ceil((start - 0.5) * scale - slack)));
    const int latestStart = std::max(0, static_cast<int>(std::ceil((start + 0.5) * scale - slack)) - 1);
    const int shortest = static_cast<int>(std::ceil((length - 0.5) * scale - slack));
    AxisRoom room;
    room.first = start;
    while (ToDevice(room.first, scale) < latestStart) ++room.first;
    room.deviceEnd = earliestStart + shortest;
    return room;
}

// The longest length, at most `wanted`, that fits from the room's first start.
int LongestFrom(const AxisRoom& room, int wanted, double scale) {
    int length = wanted;
    while (length > 1 && ToDevice(room.first, scale) + ToDevice(length, scale) > room.deviceEnd) --length;
    return length;
}

// The latest start at which a window of `length` still ends inside.
int LatestStart(const AxisRoom& room, int length, double scale) {
    // From just below the exact answer, then up while the next start still fits.
    int last = std::max(room.first,
                        static_cast<int>(std::floor((room.deviceEnd - ToDevice(length, scale)) / scale)) - 2);
    while (ToDevice(last + 1, scale) + ToDevice(length, scale) <= room.deviceEnd) ++last;
    return last;
}

}  // namespace

WindowPlace PlaceOnScreen(QSize size, QSize minimum, std::optional<QPoint> at, const QRect& screen,
                          const QRect& available, double scale) {
    // A screen that reports no work area is all work area.
    const QRect area = available.isValid() && !available.isEmpty() ? available : screen;
    if (!(scale > 0)) scale = 1.0;
    const QPoint origin = screen.topLeft();
    const AxisRoom across = RoomOn(area.left() - origin.x(), area.width(), scale);
    const AxisRoom down = RoomOn(area.top() - origin.y(), area.height(), scale);
    const QSize wanted = size.expandedTo(QSize(1, 1)).boundedTo(area.size());
    const QSize fitted(LongestFrom(across, wanted.width(), scale), LongestFrom(down, wanted.height(), scale));
    const QSize least = minimum.boundedTo(fitted);
    QPoint place = at ? *at
                      : QPoint(screen.x() + screen.width() / 2 - fitted.width() / 2,
                               screen.y() + screen.height() / 2 - fitted.height() / 2);
    place -= origin;
    place.setX(std::clamp(place.x(), across.first, std::max(across.first, LatestStart(across, fitted.width(), scale))));
    place.setY(std::clamp(place.y(), down.first, std::max(down.first, LatestStart(down, fitted.height(), scale))));
    return {QRect(place + origin, fitted), least};
}

void PlaceWindowOnScreen(QWidget* window, std::optional<QPoint> at) {
    if (!window) return;
    QScreen* screen = at ? QGuiApplication::screenAt(*at) : nullptr;
    if (!screen) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) {
        if (at) window->move(*at);
        return;
    }
    const WindowPlace place = PlaceOnScreen(window->size(), window->minimumSize(), at, screen->geometry(),
                                            screen->availableGeometry(), screen->devicePixelRatio());
    if (place.minimum != window->minimumSize()) window->setMinimumSize(place.minimum);
    if (place.geometry.size() != window->size()) window->resize(place.geometry.size());
    window->move(place.geometry.topLeft());
}

}  // namespace velmora
