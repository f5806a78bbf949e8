// Where windows open: the rule on screens of any size and scale (a 1280x1024
// screen at 150 % is 853x682 logical pixels; a 1920x1080 laptop at 150 % is
// 1280x720), and real windows on the test screen: inside its work area, their
// caption strip and command buttons shown, their body scrolling where the
// screen is too small for it.
#include "ShellFixture.h"
#include "WindowTestSupport.h"

#include "frame/ui/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace velmora {
namespace {

struct PlaceCase {
    const char* what;
    QSize size;
    QSize minimum;
    std::optional<QPoint> at;
    QRect screen;
    QRect available;
    QRect expected;
};

TEST(Placement, EveryWindowLandsInsideTheWorkAreaAtMostItsSize) {
    const QRect scaled(0, 0, 853, 682);          // 1280x1024 at 150 %
    const QRect scaledWork(0, 0, 853, 652);      // a 30-pixel panel at the bottom
    const QRect laptop(0, 0, 1280, 720);         // 1920x1080 at 150 %
    const QRect laptopWork(0, 32, 1280, 688);    // a panel at the top
    const QRect second(1920, -200, 1024, 768);   // a second screen right of the first, set higher
    const PlaceCase cases[] = {
        {"fits: centred on the whole screen", {400, 300}, {400, 300}, {}, scaled, scaledWork, {226, 191, 400, 300}},
        {"too wide (Curve Calculations)", {909, 500}, {909, 500}, {}, scaled, scaledWork, {0, 91, 853, 500}},
        {"too tall (Traverse/Inverse)", {700, 757}, {700, 757}, {}, scaled, scaledWork, {76, 0, 700, 652}},
        {"too tall on the laptop, below its top panel", {900, 760}, {900, 700}, {}, laptop, laptopWork,
         {190, 32, 900, 688}},
        {"centred on the screen would cover the top panel", {600, 700}, {600, 600}, {}, laptop, laptopWork,
         {340, 32, 600, 688}},
        {"a kept place inside stays", {400, 300}, {400, 300}, QPoint(20, 30), scaled, scaledWork, {20, 30, 400, 300}},
        {"a kept place off the left and top", {400, 300}, {400, 300}, QPoint(-42, -7), scaled, scaledWork,
         {0, 0, 400, 300}},
        {"a kept place off the right and bottom", {400, 300}, {400, 300}, QPoint(800, 600), scaled, scaledWork,
         {453, 352, 400, 300}},
        {"a kept place for a window larger than the screen", {1364, 1136}, {1364, 1136}, QPoint(50, 50), scaled,
         scaledWork, {0, 0, 853, 652}},
        {"a screen that does not start at 0,0", {500, 400}, {500, 400}, {}, second, second, {2182, -16, 500, 400}},
        {"no work area reported: the whole screen", {900, 700}, {900, 700}, {}, scaled, QRect(), {0, 0, 853, 682}},
    };
    for (const PlaceCase& c : cases) {
        const WindowPlace place = PlaceOnScreen(c.size, c.minimum, c.at, c.screen, c.available);
        const QRect work = c.available.isValid() ? c.available : c.screen;
        EXPECT_EQ(place.geometry, c.expected) << c.what;
        EXPECT_TRUE(work.contains(place.geometry)) << c.what;
        EXPECT_LE(place.minimum.width(), place.geometry.width()) << c.what;
        EXPECT_LE(place.minimum.height(), place.geometry.height()) << c.what;
        // A minimum the work area can hold is kept.
        EXPECT_EQ(place.minimum, c.minimum.boundedTo(work.size())) << c.what;
    }
}

// The calculators whose design is larger than a small screen, as they open on
// the test screen (ctest runs these again at 150 %, where they do not fit).
class WindowsOnScreen : public test::ShellTest {
protected:
    static void ExpectInside(QWidget* w, const QString& what) {
        const QRect work = w->screen()->availableGeometry();
        EXPECT_TRUE(work.contains(w->frameGeometry())) << what.toStdString() << " at "
                                                         << w->frameGeometry().x() << "," << w->frameGeometry().y()
                                                         << " " << w->width() << "x" << w->height();
        EXPECT_LE(w->minimumWidth(), work.width()) << what.toStdString();
        EXPECT_LE(w->minimumHeight(), work.height()) << what.toStdString();
    }
    // A control the user must reach: within the window, and so on the screen.
    static void ExpectShown(QWidget* w, QWidget* control, const QString& what) {
        ASSERT_NE(control, nullptr) << what.toStdString();
        const QRect at(control->mapTo(w, QPoint(0, 0)), control->size());
        EXPECT_TRUE(control->isVisible()) << what.toStdString();
        EXPECT_TRUE(w->rect().contains(at)) << what.toStdString() << " / " << control->objectName().toStdString();
    }
};

TEST_F(WindowsOnScreen, LargeCalculatorsOpenInsideTheScreenWithTheirCommandsShownAndTheirBodyScrolling) {
    MainForm main;
    for (const char* caption : {"Curve Calculations", "Traverse/Inverse", "Orifices", "Buoyant Forces"}) {
        const ToolInfo* info = nullptr;
        for (const ToolInfo& t : ToolTable())
            if (QString(t.menuText) == caption) info = &t;
        ASSERT_NE(info, nullptr) << caption;
        QPointer<ToolForm> w = test::OpenFromMenu<ToolForm>(main, info->group, caption);
        ASSERT_TRUE(w) << caption;
        test::Settle();
        ExpectInside(w, caption);
        for (QWidget* control : {static_cast<QWidget*>(w->btnCaptionClose()), static_cast<QWidget*>(w->btnPrint()),
                                 static_cast<QWidget*>(w->btnClose()), static_cast<QWidget*>(w->btnNewProblem())})
            ExpectShown(w, control, caption);
        // What the screen cannot hold scrolls: every control stays reachable.
        auto* scroller = w->findChild<QScrollArea*>("bodyScroller");
        ASSERT_NE(scroller, nullptr);
        const QSize needed = scroller->widget()->minimumSizeHint();
        if (needed.width() > scroller->viewport()->width()) {
            EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0) << caption;
        }
        if (needed.height() > scroller->viewport()->height()) {
            EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0) << caption;
        }
        delete w.data();
    }
}

TEST_F(WindowsOnScreen, NewProblemOnAWindowDraggedPartlyOffTheScreenReopensInsideIt) {
    MainForm main;
    QPointer<ToolForm> w = test::OpenFromMenu<ToolForm>(main, ToolGroup::Math, "Weighted Average");
    ASSERT_TRUE(w);
    const QRect work = w->screen()->availableGeometry();
    w->move(work.right() - 40, work.bottom() - 20);
    QSignalSpy opened(ToolNotifier(), &ToolSignals::toolOpened);
    w->btnNewProblem()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.count() == 1; }, 2000));
    auto* fresh = qobject_cast<ToolForm*>(opened.at(0).at(0).value<QWidget*>());
    ASSERT_NE(fresh, nullptr);
    test::Settle();
    ExpectInside(fresh, "Weighted Average after New Problem");
    // As near the kept place as the screen allows.
    EXPECT_EQ(fresh->frameGeometry().right(), work.right());
    EXPECT_EQ(fresh->frameGeometry().bottom(), work.bottom());
    delete fresh;
}

}  // namespace
}  // namespace velmora
