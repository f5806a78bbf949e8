#include "frame/ui/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velmora {

WindowPlace PlaceOnScreen(QSize size, QSize minimum, std::optional<QPoint> at, const QRect& screen,
                          const QRect& available) {
    // A screen that reports no work area is all work area.
    const QRect area = available.isValid() && !available.isEmpty() ? available : screen;
    const QSize fitted = size.expandedTo(QSize(1, 1)).boundedTo(area.size());
    const QSize least = minimum.boundedTo(fitted);
    QPoint place = at ? *at
                      : QPoint(screen.x() + screen.width() / 2 - fitted.width() / 2,
                               screen.y() + screen.height() / 2 - fitted.height() / 2);
    place.setX(std::clamp(place.x(), area.left(), area.left() + area.width() - fitted.width()));
    place.setY(std::clamp(place.y(), area.top(), area.top() + area.height() - fitted.height()));
    return {QRect(place, fitted), least};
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
    const WindowPlace place =
        PlaceOnScreen(window->size(), window->minimumSize(), at, screen->geometry(), screen->availableGeometry());
    if (place.minimum != window->minimumSize()) window->setMinimumSize(place.minimum);
    if (place.geometry.size() != window->size()) window->resize(place.geometry.size());
    window->move(place.geometry.topLeft());
}

}  // namespace velmora
