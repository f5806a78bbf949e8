// The calculator window's layout: its body scrolling between the caption
// strip and the command strip, the Tab order read from the layouts, and the
// window growing or moving as its controls change.
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolFormInternal.h"

#include "frame/ui/Headings.h"
#include "frame/ui/Placement.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace velmora {

namespace {

// The window's body in a scroll area: the window asks for the room the body
// needs, as if it were not there, but on a screen too small for it the body
// scrolls between the caption strip and the command strip, which stay shown.
class BodyScroller : public QScrollArea {
public:
    explicit BodyScroller(QWidget* parent) : QScrollArea(parent) {
        setObjectName("bodyScroller");
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // Not a Tab stop: the Tab order runs through the body's controls.
        setFocusPolicy(Qt::NoFocus);
        // The focused control is scrolled into view, however the focus got there.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now, 4, 4);
        });
    }

    void SetBody(QWidget* body) {
        setWidget(body);
        body->installEventFilter(this);
    }

    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
    QSize minimumSizeHint() const override {
        return widget() ? widget()->minimumSizeHint() : QScrollArea::minimumSizeHint();
    }

protected:
    // The body's needs changed (controls shown, hidden or resized): the window
    // asks again, as it would ask a body of its own layout.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            FitWindowLater();
        }
        return QScrollArea::eventFilter(watched, event);
    }
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::viewportEvent(event);
    }

private:
    // A body grown wider than the window shows it (a grid's columns sized to
    // the other system's captions once the events of the switch have run)
    // widens the window, once the layouts have settled. Asked once for each
    // width: on a screen too small for it the window stays as wide as the
    // screen allows, and the body scrolls.
    void FitWindowLater() {
        if (fitPending_) return;
        fitPending_ = true;
        QTimer::singleShot(0, this, [this] {
            fitPending_ = false;
            auto* form = qobject_cast<ToolForm*>(window());
            if (!form || !form->isVisible() || !widget()) return;
            const int needed = widget()->minimumSizeHint().width();
            if (needed <= viewport()->width() || needed == askedWidth_) return;
            askedWidth_ = needed;
            form->FitToBody();
        });
    }
    bool fitPending_ = false;
    int askedWidth_ = 0;
};


}  // namespace

QScrollArea* NewBodyScroller(QWidget* window, QWidget* body) {
    auto* scroller = new BodyScroller(window);
    scroller->SetBody(body);
    return scroller;
}

void UpdateBodyHints(QWidget* window) {
    if (auto* scroller = window->findChild<BodyScroller*>("bodyScroller")) scroller->updateGeometry();
}

namespace {

// The focusable widgets of a layout in reading order: box layouts in their
// item order, grid layouts row by row, nested layouts and the layouts of
// child widgets in place. Hidden widgets count too, so a control shown later
// already has its place.
class LayoutOrder {
public:
    std::vector<QWidget*> widgets;

    void Layout(QLayout* layout) {
        if (!layout || !seenLayouts_.insert(layout).second) return;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            for (int r = 0; r < grid->rowCount(); ++r) {
                for (int c = 0; c < grid->columnCount(); ++c) Item(grid->itemAtPosition(r, c));
            }
            return;
        }
        for (int i = 0; i < layout->count(); ++i) Item(layout->itemAt(i));
    }

private:
    void Item(QLayoutItem* item) {
        if (!item) return;
        if (QWidget* w = item->widget()) {
            Widget(w);
        } else {
            Layout(item->layout());
        }
    }
    void Widget(QWidget* w) {
        if (!seenWidgets_.insert(w).second) return;
        // Also those that take the focus only by click now (a locked entry):
        // unlocked, their place is kept.
        if (w->focusPolicy() != Qt::NoFocus) widgets.push_back(w);
        // The window's scrolling body is no stop; the controls inside it are.
        if (auto* scroller = qobject_cast<QScrollArea*>(w); scroller && scroller->objectName() == "bodyScroller") {
            if (scroller->widget()) Layout(scroller->widget()->layout());
            return;
        }
        // A table, list or text box is one stop; its inside is its own.
        if (qobject_cast<QAbstractScrollArea*>(w)) return;
        Layout(w->layout());
    }

    std::set<QLayout*> seenLayouts_;
    std::set<QWidget*> seenWidgets_;
};

}  // namespace

void ToolForm::OrderTabsByLayout() {
    LayoutOrder order;
    order.Layout(layout());
    for (size_t k = 1; k < order.widgets.size(); ++k) setTabOrder(order.widgets[k - 1], order.widgets[k]);
}

void ToolForm::KeepPlaceWhileResizing(const std::function<void()>& change) {
    const QPoint before = pos();
    change();
    if (!isVisible()) return;
    UpdateBodyHints(this);
    if (layout()) layout()->activate();
    // The whole window on the screen, its top-left corner kept where it can be.
    PlaceWindowOnScreen(this, before);
    const QPoint place = pos();
    // A window manager may still place the resized window anew: put it back once.
    QPointer<ToolForm> self(this);
    QTimer::singleShot(0, this, [self, place] {
        if (self && self->isVisible() && self->pos() != place) self->move(place);
    });
}

void ToolForm::FitToBody() {
    UpdateBodyHints(this);
    // A grid's columns may ask more than its preferred size as their least.
    QSize hint = sizeHint().expandedTo(minimumSizeHint());
    // No larger than the screen's work area: beyond it the body scrolls.
    if (const QScreen* shown = screen()) hint = hint.boundedTo(shown->availableGeometry().size());
    if (hint.width() <= width() && hint.height() <= height()) return;
    KeepPlaceWhileResizing([&] {
        // Once shown, the smallest size is the load's own, grown by what this change needs.
        if (loaded_ && isVisible()) setMinimumSize(minimumSize().expandedTo(hint));
        resize(size().expandedTo(hint));
    });
}

QLabel* ToolForm::PlaceGridBesideEntries(const QString& headingName) {
    Grid* grid = dxGrid1();
    if (!grid) return nullptr;
    QWidget* body = grid->parentWidget();
    auto* bodyLayout = qobject_cast<QVBoxLayout*>(body->layout());
    if (!bodyLayout || bodyLayout->count() == 0) return nullptr;
    auto* top = qobject_cast<QHBoxLayout*>(bodyLayout->itemAt(0)->layout());
    if (!top) return nullptr;
    bodyLayout->removeWidget(grid);
    bodyLayout->setStretch(0, 1);

    auto* line = NewDivider("Line1", Qt::Vertical, body);
    top->addWidget(line);

    auto* right = new QVBoxLayout();
    auto* heading = NewHeading("Results", headingName, body);
    right->addWidget(heading);
    right->addWidget(grid, 1);
    for (int i = 0; i < top->count(); ++i) top->setStretch(i, 0);
    top->addLayout(right, 1);
    return heading;
}

}  // namespace velmora
