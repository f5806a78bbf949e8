/*
 * Gives a Qt top-level window a border driven by window-style bits: FormBorderModel holds style
 * and extended-style bits and an ordered system-menu list, and CFormBorder turns them into Qt
 * window flags on its client window. The border filters mouse events of the client and of any
 * caption strips to drag the window, resize it from a thin margin with matching cursors, and open
 * a right-click system menu built afresh from the model. Moving and sizing go to the window system
 * where it accepts them; otherwise the press position and geometry are kept and mouse moves apply
 * them until the left button is released. Setters only change the model until SetClient has given
 * the border a window.
 */
#include "frame/ui/FormBorder.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace velmora {

namespace {
// A disabled item keeps its command with this bit cleared (EnableMenuItem); FindSysMenuItem
// accepts either form, and ShowSysMenu sets the bit again before comparing or dispatching, so a
// grayed entry still maps to its command.
constexpr std::uint32_t kBit15 = 0x8000;
constexpr int kResizeMargin = 5;  // pixels of the invisible sizing border
}  // namespace

// ---------------------------------------------------------------------------
// FormBorderModel
// ---------------------------------------------------------------------------

FormBorderModel::FormBorderModel()
    : style(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
      sysMenu{{SC_RESTORE, MF_ENABLED, QStringLiteral("&Restore")},
              {SC_MOVE, MF_ENABLED, QStringLiteral("&Move")},
              {SC_SIZE, MF_ENABLED, QStringLiteral("&Size")},
              {SC_MINIMIZE, MF_ENABLED, QStringLiteral("Mi&nimize")},
              {SC_MAXIMIZE, MF_ENABLED, QStringLiteral("Ma&ximize")},
              {0, MF_ENABLED, QString()},
              {SC_CLOSE, MF_ENABLED, QStringLiteral("&Close")}} {}

void FormBorderModel::SetStyleBit(std::uint32_t mask, bool on) { style = on ? (style | mask) : (style & ~mask); }

void FormBorderModel::SetExStyleBit(std::uint32_t mask, bool on) {
    exStyle = on ? (exStyle | mask) : (exStyle & ~mask);
}

// Index of the first item whose id is the command or the command with kBit15 cleared, so grayed
// items are found too; -1 when the command is not in the list.
int FormBorderModel::FindSysMenuItem(std::uint32_t command) const {
    for (std::size_t i = 0; i < sysMenu.size(); ++i) {
        const std::uint32_t id = sysMenu[i].id;
        if (id == command || id == (command & ~kBit15)) return static_cast<int>(i);
    }
    return -1;
}

// An out-of-range position, such as -1 from FindSysMenuItem, reads as grayed, so a lookup result
// can be passed straight in.
std::uint32_t FormBorderModel::SysMenuItemState(int position) const {
    if (position < 0 || position >= static_cast<int>(sysMenu.size())) return MF_GRAYED;
    return sysMenu[static_cast<std::size_t>(position)].state;
}

// An unknown command is ignored. The stored id changes with the state, so a later enable finds the
// grayed form and restores the full command.
void FormBorderModel::EnableMenuItem(std::uint32_t command, bool enabled) {
    const int pos = FindSysMenuItem(command);
    if (pos < 0) return;
    SysMenuItem& item = sysMenu[static_cast<std::size_t>(pos)];
    item.state = enabled ? MF_ENABLED : MF_GRAYED;
    item.id = enabled ? command : (command & ~kBit15);
}

// Minimize and Maximize also lose their title-bar boxes. For Close, the entry just above it (the
// separator in the default list) goes first; Close is then looked up again, so the shifted index
// is still right. A command not in the list changes nothing.
void FormBorderModel::RemoveMenuItem(std::uint32_t command) {
    if (command == SC_MINIMIZE) {
        SetStyleBit(WS_MINIMIZEBOX, false);
        EnableMenuItem(SC_MINIMIZE, false);
    } else if (command == SC_MAXIMIZE) {
        SetStyleBit(WS_MAXIMIZEBOX, false);
        EnableMenuItem(SC_MAXIMIZE, false);
    } else if (command == SC_CLOSE) {
        const int above = FindSysMenuItem(SC_CLOSE) - 1;
        if (above >= 0) sysMenu.erase(sysMenu.begin() + above);
    }
    const int pos = FindSysMenuItem(command);
    if (pos >= 0) sysMenu.erase(sysMenu.begin() + pos);
}

// ---------------------------------------------------------------------------
// CFormBorder
// ---------------------------------------------------------------------------

CFormBorder::CFormBorder(QObject* parent) : QObject(parent) {}

CFormBorder::~CFormBorder() {
    if (menu_) menu_->deleteLater();
}

// The border is parented to the window, which is how Of finds it. SetClient comes first because
// the later setters only reach a window once one is set; the result is a window with no native
// caption that drags and opens the menu from anywhere on its surface.
CFormBorder* CFormBorder::Install(QWidget* window, bool sizeable) {
    auto* border = new CFormBorder(window);
    border->SetClient(window);
    border->SetMoveable(true);
    border->SetSizeable(sizeable);
    border->SetShowInTaskbar(true);
    border->SetTitlebar(false);
    border->SetAutoDrag(true);
    border->SetAutoSysMenu(true);
    return border;
}

// Only a direct child counts; null for a null window or one without a border.
CFormBorder* CFormBorder::Of(const QWidget* window) {
    return window ? window->findChild<CFormBorder*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// hwnd_ is cleared first, so a null object, a non-widget or a widget that is not a window leaves
// the border with no window. Mouse tracking lets button-less moves reach the filter, which sets
// the edge cursor.
void CFormBorder::SetClient(QObject* obj) {
    hwnd_ = nullptr;
    auto* widget = qobject_cast<QWidget*>(obj);
    if (!widget || !widget->isWindow()) return;
    if (client_ && client_ != widget) client_->removeEventFilter(this);
    client_ = widget;
    hwnd_ = widget;
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    ApplyFlags();
}

void CFormBorder::SetControlBox(bool value) {
    model_.SetStyleBit(WS_SYSMENU, value);
    Redraw();
}

// The menu entry follows the box, and ShowSysMenu also checks MaxButton, so either one being off
// keeps Maximize grayed.
void CFormBorder::SetMaxButton(bool value) {
    model_.SetStyleBit(WS_MAXIMIZEBOX, value);
    Redraw();
    EnableMenuItem(SC_MAXIMIZE, value);
}

void CFormBorder::SetMinButton(bool value) {
    model_.SetStyleBit(WS_MINIMIZEBOX, value);
    Redraw();
    EnableMenuItem(SC_MINIMIZE, value);
}

void CFormBorder::SetMoveable(bool value) { EnableMenuItem(SC_MOVE, value); }

// False once the Move entry has been grayed or removed.
bool CFormBorder::Moveable() const {
    const int pos = model_.FindSysMenuItem(SC_MOVE);
    return pos >= 0 && model_.SysMenuItemState(pos) == MF_ENABLED;
}

void CFormBorder::SetSizeable(bool value) {
    EnableMenuItem(SC_SIZE, value);
    model_.SetStyleBit(WS_THICKFRAME, value);
    Redraw();
}

// Repaints are held off around the flag change and the return to the normal state.
void CFormBorder::SetShowInTaskbar(bool value) {
    model_.SetExStyleBit(WS_EX_APPWINDOW, value);
    QWidget* w = hwnd_;
    if (!w) return;
    const bool wasVisible = w->isVisible();
    w->setUpdatesEnabled(false);
    ApplyFlags();
    // A window still being built is left for its opener to show; one already
    // on screen comes back in its normal state.
    if (wasVisible) w->showNormal();
    w->setUpdatesEnabled(true);
}

void CFormBorder::SetTitlebar(bool value) {
    model_.SetStyleBit(WS_CAPTION, value);
    Redraw();
}

void CFormBorder::SetToolWindow(bool value) {
    model_.SetExStyleBit(WS_EX_TOOLWINDOW, value);
    Redraw();
}

void CFormBorder::SetTopMost(bool value) {
    model_.SetExStyleBit(WS_EX_TOPMOST, value);
    Redraw();
}

void CFormBorder::SetWhatsThisButton(bool value) {
    model_.SetExStyleBit(WS_EX_CONTEXTHELP, value);
    Redraw();
}

void CFormBorder::EnableMenuItem(std::uint32_t menuItem, bool enabled) { model_.EnableMenuItem(menuItem, enabled); }

// Every setter that changes a bit ends here: flags are rebuilt from the model, then the window
// repaints; with no window nothing happens.
void CFormBorder::Redraw() {
    ApplyFlags();
    if (hwnd_) hwnd_->update();
}

void CFormBorder::RemoveMenuItem(std::uint32_t menuItem) {
    model_.RemoveMenuItem(menuItem);
    Redraw();
}

// The tool-window bit picks Qt::Tool over Qt::Window; no caption means frameless; a caption shows
// only the title, plus the system menu and close button when the system-menu bit is on. With
// Install's settings (caption off, min and max boxes on) this gives Window, FramelessWindowHint
// and the minimize and maximize hints.
void CFormBorder::ApplyFlags() {
    QWidget* w = hwnd_;
    if (!w) return;
    Qt::WindowFlags flags = model_.ExStyleBit(WS_EX_TOOLWINDOW) ? Qt::Tool : Qt::Window;
    if (!model_.StyleBit(WS_CAPTION)) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (model_.StyleBit(WS_SYSMENU)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (model_.StyleBit(WS_MINIMIZEBOX)) flags |= Qt::WindowMinimizeButtonHint;
    if (model_.StyleBit(WS_MAXIMIZEBOX)) flags |= Qt::WindowMaximizeButtonHint;
    if (model_.ExStyleBit(WS_EX_TOPMOST)) flags |= Qt::WindowStaysOnTopHint;
    if (model_.ExStyleBit(WS_EX_CONTEXTHELP)) flags |= Qt::WindowContextHelpButtonHint;
    // Returning when nothing changed avoids the hide and re-show that setWindowFlags causes.
    if (w->windowFlags() == flags) return;
    // Changing the flags hides a shown window: show it again as it was.
    const bool wasVisible = w->isVisible();
    const Qt::WindowStates states = w->windowState();
    w->setWindowFlags(flags);
    if (wasVisible) {
        w->setWindowState(states);
        w->show();
    }
}

// Presses on a strip always drag and its right-click always opens the menu; autoDrag_ and
// autoSysMenu_ only gate the client's own surface.
void CFormBorder::AddCaptionStrip(QWidget* strip) {
    if (!strip) return;
    strip->installEventFilter(this);
}

// The window system moves the window where it can; otherwise MouseMove moves it by the mouse's
// offset from the kept press point.
void CFormBorder::StartDrag(const QPoint& globalPos) {
    QWidget* w = hwnd_;
    if (!w) return;
    QWindow* handle = w->windowHandle();
    if (handle && handle->startSystemMove()) return;
    manualMove_ = true;
    pressGlobal_ = globalPos;
    pressGeometry_ = w->geometry();
    // pos() includes the window frame, as move() does, so offsets added to it put the window back
    // where it started.
    pressGeometry_.moveTopLeft(w->pos());
}

// Edges within kResizeMargin pixels inside the window; none when it is not sizeable, maximized,
// minimized, or the point lies outside. A 400x300 window at (100,100) spans 100..499 by 100..399,
// so (102,398) is on the left and bottom edges: 102 < 105 and 398 > 394.
Qt::Edges CFormBorder::EdgesAt(const QPoint& globalPos) const {
    Qt::Edges edges;
    QWidget* w = hwnd_;
    if (!w || !Sizeable() || w->isMaximized() || w->isMinimized()) return edges;
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (!r.contains(globalPos)) return edges;
    if (globalPos.x() < r.left() + kResizeMargin) edges |= Qt::LeftEdge;
    if (globalPos.x() > r.right() - kResizeMargin) edges |= Qt::RightEdge;
    if (globalPos.y() < r.top() + kResizeMargin) edges |= Qt::TopEdge;
    if (globalPos.y() > r.bottom() - kResizeMargin) edges |= Qt::BottomEdge;
    return edges;
}

// Top-left and bottom-right corners take the falling diagonal, the other two corners the rising
// one.
static Qt::CursorShape CursorFor(Qt::Edges edges) {
    const bool h = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool v = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (h && v) {
        const bool mainDiagonal = ((edges & Qt::LeftEdge) && (edges & Qt::TopEdge)) ||
                                  ((edges & Qt::RightEdge) && (edges & Qt::BottomEdge));
        return mainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (h) return Qt::SizeHorCursor;
    if (v) return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

bool CFormBorder::eventFilter(QObject* watched, QEvent* event) {
    QWidget* w = hwnd_;
    if (!w) return false;
    const bool onClient = watched == w;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::LeftButton) return false;
            // While a menu-started move or size holds the mouse grab, the press is swallowed so it
            // starts nothing new.
            if ((manualMove_ || manualResize_) && QWidget::mouseGrabber() == w) return true;  // the release ends it
            const QPoint global = me->globalPosition().toPoint();
            const Qt::Edges edges = EdgesAt(global);
            // An edge press resizes even where dragging from the surface is off; it is swallowed
            // whether or not the window system took the resize.
            if (edges) {
                QWindow* handle = w->windowHandle();
                if (!(handle && handle->startSystemResize(edges))) {
                    manualResize_ = true;
                    resizeEdges_ = edges;
                    pressGlobal_ = global;
                    pressGeometry_ = QRect(w->pos(), w->size());
                }
                return true;
            }
            // The bare surface drags only when asked to; caption strips always do.
            if (onClient && !autoDrag_) return false;
            StartDrag(global);
            return true;
        }
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            const QPoint global = me->globalPosition().toPoint();
            if (manualMove_) {
                // A press-started drag ends here if the button is already up and no grab holds the
                // mouse; a menu-started move holds the grab and follows the mouse with no button
                // down.
                if (!(me->buttons() & Qt::LeftButton) && QWidget::mouseGrabber() != w) {
                    manualMove_ = false;
                    return false;
                }
                w->move(pressGeometry_.topLeft() + (global - pressGlobal_));
                return true;
            }
            if (manualResize_) {
                // Each edge being dragged follows the mouse, but the min/max keep it at least the
                // minimum width or height from the opposite edge, which stays where it was
                // pressed.
                QRect g = pressGeometry_;
                const QPoint d = global - pressGlobal_;
                const QSize minSize = w->minimumSize();
                if (resizeEdges_ & Qt::LeftEdge) g.setLeft(std::min(g.left() + d.x(), g.right() - minSize.width()));
                if (resizeEdges_ & Qt::RightEdge) g.setRight(std::max(g.right() + d.x(), g.left() + minSize.width()));
                if (resizeEdges_ & Qt::TopEdge) g.setTop(std::min(g.top() + d.y(), g.bottom() - minSize.height()));
                if (resizeEdges_ & Qt::BottomEdge) {
                    g.setBottom(std::max(g.bottom() + d.y(), g.top() + minSize.height()));
                }
                w->move(g.topLeft());
                w->resize(g.size());
                return true;
            }
            // The edge cursor is only shown while no button is down; an explicitly set cursor is
            // cleared once the pointer leaves the margin. Returning false lets the widget still
            // see the move.
            if (me->buttons() == Qt::NoButton) {
                const Qt::Edges edges = EdgesAt(global);
                if (edges) {
                    w->setCursor(CursorFor(edges));
                } else if (w->testAttribute(Qt::WA_SetCursor)) {
                    w->unsetCursor();
                }
            }
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton && (manualMove_ || manualResize_)) {
                manualMove_ = false;
                manualResize_ = false;
                if (QWidget::mouseGrabber() == w) w->releaseMouse();
                return true;
            }
            // A right release opens the menu at the current cursor position, from the client only
            // when autoSysMenu_ is on.
            if (me->button() != Qt::RightButton) return false;
            if (onClient && !autoSysMenu_) return false;
            const QPoint cursor = QCursor::pos();
            ShowSysMenu(cursor.x(), cursor.y());
            return true;
        }
        default:
            return false;
    }
}

// The menu is rebuilt on each call, so model changes made since the last one show. A zero id
// becomes a separator. An entry is enabled only if its stored state is enabled and the window's
// state allows it: Restore when not normal, Move unless maximized, Size only when normal and
// sizeable, Minimize and Maximize when not already so and their box is on.
void CFormBorder::ShowSysMenu(int x, int y) {
    QWidget* w = hwnd_;
    if (!w) return;
    if (menu_) menu_->deleteLater();
    menu_ = new QMenu(w);
    menu_->setAttribute(Qt::WA_DeleteOnClose, false);
    const bool minimized = w->isMinimized();
    const bool maximized = w->isMaximized();
    const bool normal = !minimized && !maximized;
    for (const SysMenuItem& item : model_.sysMenu) {
        if (item.id == 0) {
            menu_->addSeparator();
            continue;
        }
        const std::uint32_t command = item.id | kBit15;
        QAction* action = menu_->addAction(item.text);
        bool allowed = item.state == MF_ENABLED;
        switch (command) {
            case SC_RESTORE: allowed = allowed && !normal; break;
            case SC_MOVE: allowed = allowed && !maximized; break;
            case SC_SIZE: allowed = allowed && normal && Sizeable(); break;
            case SC_MINIMIZE: allowed = allowed && !minimized && MinButton(); break;
            case SC_MAXIMIZE: allowed = allowed && !maximized && MaxButton(); break;
            default: break;
        }
        action->setEnabled(allowed);
        action->setData(static_cast<uint>(command));
        if (command == SC_CLOSE) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        connect(action, &QAction::triggered, this, [this, command] { RunSysCommand(command); });
    }
    // Each coordinate is narrowed to a signed 16-bit value before the menu is placed.
    menu_->popup(QPoint(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
}

// Commands outside the listed cases, such as an unknown id, do nothing.
void CFormBorder::RunSysCommand(std::uint32_t command) {
    QWidget* w = hwnd_;
    if (!w) return;
    switch (command) {
        case SC_RESTORE: w->showNormal(); break;
        case SC_MINIMIZE: w->showMinimized(); break;
        case SC_MAXIMIZE: w->showMaximized(); break;
        case SC_CLOSE: w->close(); break;
        case SC_MOVE: {
            QWindow* handle = w->windowHandle();
            if (handle && handle->startSystemMove()) break;
            // No window manager to move it: the window follows the mouse until a click.
            manualMove_ = true;
            pressGlobal_ = QCursor::pos();
            pressGeometry_ = QRect(w->pos(), w->size());
            w->grabMouse();
            break;
        }
        case SC_SIZE: {
            QWindow* handle = w->windowHandle();
            // Sizing from the menu drags the bottom-right corner; without a system resize the
            // mouse is grabbed and MouseMove resizes until the left-button release.
            const Qt::Edges edges = Qt::RightEdge | Qt::BottomEdge;
            if (handle && handle->startSystemResize(edges)) break;
            manualResize_ = true;
            resizeEdges_ = edges;
            pressGlobal_ = QCursor::pos();
            pressGeometry_ = QRect(w->pos(), w->size());
            w->grabMouse();
            break;
        }
        default: break;
    }
}

}  // namespace velmora
