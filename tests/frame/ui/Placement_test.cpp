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

#include <cmath>
#include <optional>
#include <string>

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

// Qt's own rounding between logical and device pixels (half up), from the screen's origin.
int Device(int logical, double scale) { return static_cast<int>(std::floor(logical * scale + 0.5)); }
int Logical(int device, double scale) { return static_cast<int>(std::floor(device / scale + 0.5)); }

TEST(Placement, AtAFractionalScaleTheWindowLiesInsideTheWorkAreaInDevicePixels) {
    // 1280x1024 at 150 % with no window manager, as Qt reports it: 853x683.
    const QRect screen(0, 0, Logical(1280, 1.5), Logical(1024, 1.5));
    ASSERT_EQ(screen.size(), QSize(853, 683));
    for (const QSize design : {QSize(700, 757), QSize(1200, 720), QSize(1364, 1136)}) {
        const WindowPlace place = PlaceOnScreen(design, design, {}, screen, screen, 1.5);
        EXPECT_LE(Device(place.geometry.y(), 1.5) + Device(place.geometry.height(), 1.5), 1024) << design.height();
        EXPECT_LE(Device(place.geometry.x(), 1.5) + Device(place.geometry.width(), 1.5), 1280) << design.width();
        // Rounded down by no more than the rounding asks.
        EXPECT_GE(place.geometry.height(), std::min(design.height(), 681));
        EXPECT_LE(place.minimum.height(), place.geometry.height());
    }

    // Any work area, as device pixels Qt reports rounded: a panel above or on
    // the left, a screen right of another, windows of every size at any kept place.
    struct Area {
        QRect screenDevice;
        QRect workDevice;  // from the screen's origin
    };
    const Area areas[] = {{{0, 0, 1280, 1024}, {0, 0, 1280, 1024}},  {{0, 0, 1920, 1080}, {0, 49, 1920, 1031}},
                          {{0, 0, 1366, 768}, {37, 0, 1329, 745}},    {{1920, 0, 1277, 1023}, {0, 27, 1277, 995}},
                          {{0, 0, 801, 601}, {3, 5, 797, 593}}};
    for (const double scale : {1.25, 1.5, 1.75, 2.0, 2.25, 3.0}) {
        for (const Area& a : areas) {
            // The screen's top-left stays in device pixels; sizes and offsets from it are scaled.
            const QPoint origin = a.screenDevice.topLeft();
            const QRect screen(origin, QSize(Logical(a.screenDevice.width(), scale), Logical(a.screenDevice.height(), scale)));
            const QRect work(origin + QPoint(Logical(a.workDevice.x(), scale), Logical(a.workDevice.y(), scale)),
                             QSize(Logical(a.workDevice.width(), scale), Logical(a.workDevice.height(), scale)));
            for (const QSize size : {QSize(5000, 5000), work.size(), work.size() - QSize(1, 1), QSize(301, 199)}) {
                for (const std::optional<QPoint> at :
                     {std::optional<QPoint>(), std::optional<QPoint>(origin - QPoint(50, 50)),
                      std::optional<QPoint>(origin + QPoint(5000, 5000)), std::optional<QPoint>(origin + QPoint(7, 9))}) {
                    const WindowPlace place = PlaceOnScreen(size, size, at, screen, work, scale);
                    const QPoint from = place.geometry.topLeft() - origin;
                    const int left = Device(from.x(), scale), top = Device(from.y(), scale);
                    const int right = left + Device(place.geometry.width(), scale);
                    const int bottom = top + Device(place.geometry.height(), scale);
                    const std::string what = QStringLiteral("scale %1, work %2,%3 %4x%5, window %6x%7")
                                                 .arg(scale)
                                                 .arg(a.workDevice.x())
                                                 .arg(a.workDevice.y())
                                                 .arg(a.workDevice.width())
                                                 .arg(a.workDevice.height())
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .toStdString();
                    EXPECT_GE(left, a.workDevice.left()) << what;
                    EXPECT_GE(top, a.workDevice.top()) << what;
                    EXPECT_LE(right, a.workDevice.x() + a.workDevice.width()) << what;
                    EXPECT_LE(bottom, a.workDevice.y() + a.workDevice.height()) << what;
                    EXPECT_TRUE(work.contains(place.geometry)) << what;
                    // A window as large as the work area loses at most two logical pixels to the rounding.
                    EXPECT_GE(place.geometry.width(), std::min(size.width(), work.width() - 2)) << what;
                    EXPECT_GE(place.geometry.height(), std::min(size.height(), work.height() - 2)) << what;
                }
            }
        }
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
        // In device pixels too, at a fractional scale: the window's size as Qt
        // rounds it, within the least the work area's reported size stands for.
        const double scale = w->screen()->devicePixelRatio();
        const QSize device = w->frameGeometry().size() * scale;
        EXPECT_LE(device.width(), static_cast<int>(std::ceil((work.width() - 0.5) * scale - 1e-9))) << what.toStdString();
        EXPECT_LE(device.height(), static_cast<int>(std::ceil((work.height() - 0.5) * scale - 1e-9)))
            << what.toStdString();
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
    // As near the kept place as the screen allows: at its edge, less what a
    // fractional scale's rounding keeps back (a pixel or two).
    const int rounding = fresh->screen()->devicePixelRatio() == 1.0 ? 0 : 2;
    EXPECT_GE(fresh->frameGeometry().right(), work.right() - rounding);
    EXPECT_GE(fresh->frameGeometry().bottom(), work.bottom() - rounding);
    delete fresh;
}

}  // namespace
}  // namespace velmora
