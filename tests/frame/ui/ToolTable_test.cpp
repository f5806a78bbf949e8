/*
 * Checks the calculator table and how the shell opens, tags, places and reopens calculators from
 * it. The first two tests read ToolTable and FindTool directly. The ShellTest cases register
 * factories with RegisterToolFactory, open windows with OpenTool, watch ToolSignals::toolOpened
 * through a QSignalSpy and count windows with LoadedWindowCount. After RestartTool the new window
 * does not appear at once: the key waits in App().PendingToolKey and the place in
 * App().SavedToolPlace until the pending-tool timer ticks, so those tests wait on the spy before
 * checking.
 */
#include "ShellFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <stdexcept>

using namespace velmora;
using velmora::test::NewProbeWindow;
using velmora::test::ShellTest;

namespace {

// Gives the expected top-left corner of a window centred on the primary screen, using integer
// halves. For example, a 1920x1080 screen at (0,0) and a 400x300 window give (960-200, 540-150) =
// (760, 390). The comparisons against it are exact, so the rounding must match the shell's
// placement.
QPoint CentredPlace(const QWidget* w) {
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    return {s.x() + s.width() / 2 - w->width() / 2, s.y() + s.height() / 2 - w->height() / 2};
}

// Processes events for up to 2000 ms until the spy holds at least count emissions. It returns
// false on timeout, so the ASSERT fails instead of the test hanging.
bool WaitForOpening(QSignalSpy& spy, int count) {
    return QTest::qWaitFor([&] { return spy.count() >= count; }, 2000);
}

}  // namespace

TEST(ToolTable, HoldsFiftyCalculatorsInSixGroupsInMenuOrder) {
    const auto& table = ToolTable();
    ASSERT_EQ(table.size(), 50u);
    std::map<ToolGroup, int> counts;
    // Each row's group is compared with the previous row's, so a group that comes back after
    // another group fails the check.
    int lastGroup = 0;
    for (const ToolInfo& info : table) {
        ++counts[info.group];
        // Rows of one group stand together, groups in toolbar order.
        EXPECT_GE(static_cast<int>(info.group), lastGroup) << info.key;
        lastGroup = static_cast<int>(info.group);
        // The key must start with its group's name, compared without regard to letter case.
        EXPECT_TRUE(QString::fromLatin1(info.key).startsWith(
            QString::fromLatin1(ToolGroupName(info.group)), Qt::CaseInsensitive))
            << info.key;
        EXPECT_TRUE(QString::fromLatin1(info.helpPage).endsWith(".html")) << info.key;
    }
    // The six counts add up to 11+3+8+16+8+4 = 50, the size asserted above, so no row may belong
    // to any other group.
    EXPECT_EQ(counts[ToolGroup::Streets], 11);
    EXPECT_EQ(counts[ToolGroup::Earthwork], 3);
    EXPECT_EQ(counts[ToolGroup::CoGo], 8);
    EXPECT_EQ(counts[ToolGroup::Hydraulics], 16);
    EXPECT_EQ(counts[ToolGroup::Math], 8);
    EXPECT_EQ(counts[ToolGroup::Costs], 4);

    // Spot checks at fixed indices pin individual rows, so moving a row within its group or across
    // groups fails here even when the counts still hold.
    EXPECT_STREQ(table[0].menuText, "Vertical Curves");
    EXPECT_STREQ(table[5].menuText, "Horizontal Sight Distances");
    EXPECT_STREQ(table[5].key, "StreetsHorizontalSightDistance");
    EXPECT_STREQ(table[20].key, "Cogo3PointCurve");
    EXPECT_STREQ(table[28].key, "HydraulicsEquivalentLengths");
    EXPECT_STREQ(table[28].windowName, "EquivalentLength");
    EXPECT_STREQ(table[38].windowName, "Conversions2");
    EXPECT_STREQ(table[48].helpPage, "benifitcostratio.html");
    EXPECT_STREQ(table[49].menuText, "Payments Analysis");
}

TEST(ToolTable, KeysAreFoundWhateverTheirLetterCase) {
    // The search matches the whole key without regard to case. A singular form, added spaces and
    // the empty string all give nullptr.
    const ToolInfo* info = FindTool("streetsverticalcurves");
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->windowName, "VerticalCurves");
    // Both spellings must resolve to the same table row pointer.
    EXPECT_EQ(FindTool("COGO3POINTCURVE"), FindTool("Cogo3PointCurve"));
    EXPECT_EQ(FindTool("StreetsVerticalCurve"), nullptr);
    EXPECT_EQ(FindTool("streets vertical curves"), nullptr);
    EXPECT_EQ(FindTool(""), nullptr);
}

TEST_F(ShellTest, UnknownKeysAndCalculatorsWithoutAWindowOpenNothingAndSayNothing) {
    // The spy is created before any OpenTool call, so every emission in this test is counted.
    QSignalSpy spy(ToolNotifier(), &ToolSignals::toolOpened);
    EXPECT_EQ(OpenTool("NoSuchTool"), nullptr);
    EXPECT_EQ(OpenTool(""), nullptr);
    for (const ToolInfo& info : ToolTable()) {
        // Rows that have a create member are skipped. Each remaining row must report no factory
        // and open nothing.
        if (info.create) continue;
        EXPECT_FALSE(ToolHasFactory(info.key));
        EXPECT_EQ(OpenTool(info.key), nullptr) << info.key;
    }
    // A registered factory that returns nullptr still opens nothing.
    RegisterToolFactory("MathInterpolation", []() -> QWidget* { return nullptr; });
    EXPECT_EQ(OpenTool("MathInterpolation"), nullptr);
    // The key is registered again, now with a factory that throws. OpenTool is expected to absorb
    // the exception and return nullptr.
    RegisterToolFactory("MathInterpolation", []() -> QWidget* { throw std::runtime_error("cannot build"); });
    EXPECT_EQ(OpenTool("MathInterpolation"), nullptr);
    // Neither failure may emit toolOpened, show a message through the recording hooks or leave a
    // loaded window behind.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(LoadedWindowCount(), 0);
}

TEST_F(ShellTest, EveryOpeningIsANewTaggedCentredWindow) {
    RegisterToolFactory("StreetsVerticalCurves", NewProbeWindow);
    // The lowercase and exact spellings each build a separate window. Both windows carry the
    // table's spelling as their tag.
    QWidget* first = OpenTool("streetsverticalcurves");
    QWidget* second = OpenTool("StreetsVerticalCurves");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (QWidget* w : {first, second}) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->isWindow());
        EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_EQ(TagOf(w), QString("StreetsVerticalCurves"));
        EXPECT_EQ(w->pos(), CentredPlace(w));
    }
    EXPECT_EQ(LoadedWindowCount(), 2);
    // The count drops straight after close(), without running the event loop.
    first->close();
    EXPECT_EQ(LoadedWindowCount(), 1);
}

TEST_F(ShellTest, AWindowKeepsATagItSetItself) {
    // The factory sets its own tag before OpenTool receives the window, and the uppercase request
    // must not replace that tag.
    RegisterToolFactory("MathConversions", [] {
        QWidget* w = NewProbeWindow();
        SetTag(w, "MathConversions");
        return w;
    });
    QWidget* w = OpenTool("MATHCONVERSIONS");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TagOf(w), QString("MathConversions"));
}

TEST_F(ShellTest, NewProblemReopensTheCalculatorEmptyAtItsPlaceAndOnlyOnce) {
    RegisterToolFactory("CogoOffsets", NewProbeWindow);
    QSignalSpy spy(ToolNotifier(), &ToolSignals::toolOpened);
    // A QPointer is used because the restart may delete the old window. The check below accepts
    // either a deleted window or a hidden one.
    QPointer<QWidget> old = OpenTool("CogoOffsets");
    ASSERT_TRUE(old);
    old->move(37, 55);
    // The fresh window must lack this dynamic property, which shows the restart builds a new
    // widget instead of clearing the old one.
    old->setProperty("entry", 12.5);
    RestartTool(old);
    // Right after RestartTool the key is only pending. The second emission, after the initial
    // OpenTool's, is the reopening, and argument 0 carries its window.
    EXPECT_EQ(App().PendingToolKey, QString("CogoOffsets"));
    ASSERT_TRUE(WaitForOpening(spy, 2));
    QWidget* fresh = spy.at(1).at(0).value<QWidget*>();
    EXPECT_TRUE(old.isNull() || !old->isVisible());
    EXPECT_EQ(fresh->pos(), QPoint(37, 55));
    EXPECT_FALSE(fresh->property("entry").isValid());
    // The reopening consumes both the key and the saved place, so the place is used only once.
    EXPECT_TRUE(App().PendingToolKey.isEmpty());
    EXPECT_FALSE(App().SavedToolPlace.has_value());
    // The next opening from the menu is centred again.
    QWidget* next = OpenTool("CogoOffsets");
    EXPECT_EQ(next->pos(), CentredPlace(next));
}

TEST_F(ShellTest, NewProblemOpensInTheDefaultSystemNotTheWindowsLastOne) {
    RegisterToolFactory("HydraulicsWeirs", NewProbeWindow);
    QSignalSpy spy(ToolNotifier(), &ToolSignals::toolOpened);
    QWidget* w = OpenTool("HydraulicsWeirs");
    w->setProperty("openedInSystem", 2);  // the user switched it to Metric
    RestartTool(w);
    ASSERT_TRUE(WaitForOpening(spy, 2));
    // The fresh window gets 1, the application's default system, not the 2 set on the old window.
    EXPECT_EQ(spy.at(1).at(0).value<QWidget*>()->property("openedInSystem").toInt(), 1);
}

TEST_F(ShellTest, ALaterRestartReplacesOneStillPending) {
    RegisterToolFactory("CostsRateOfReturn", NewProbeWindow);
    RegisterToolFactory("CostsWorthAnalysis", NewProbeWindow);
    QWidget* a = OpenTool("CostsRateOfReturn");
    QWidget* b = OpenTool("CostsWorthAnalysis");
    a->move(10, 10);
    b->move(80, 90);
    // The spy starts after the two initial openings, so index 0 is the restart's emission.
    QSignalSpy spy(ToolNotifier(), &ToolSignals::toolOpened);
    RestartTool(a);
    RestartTool(b);
    // After the first opening the test waits another 50 ms to be sure no second opening follows.
    ASSERT_TRUE(WaitForOpening(spy, 1));
    QTest::qWait(50);
    ASSERT_EQ(spy.count(), 1);
    // Argument 1 carries the key: only the later restart's calculator opens, at b's place (80,
    // 90). The count of 1 shows both restarted windows are gone and only the new one is loaded.
    EXPECT_EQ(spy.at(0).at(1).toString(), QString("CostsWorthAnalysis"));
    EXPECT_EQ(spy.at(0).at(0).value<QWidget*>()->pos(), QPoint(80, 90));
    EXPECT_EQ(LoadedWindowCount(), 1);
}

TEST_F(ShellTest, ARestartWhoseKeyMatchesNothingKeepsThePlaceForTheNextWindow) {
    RegisterToolFactory("EarthworkContours", NewProbeWindow);
    // A parentless widget tagged with a key that is not in the table.
    auto* stray = new QWidget;
    stray->setAttribute(Qt::WA_DeleteOnClose);
    SetTag(stray, "NotATool");
    stray->move(21, 34);
    stray->show();
    RestartTool(stray);
    // 40 ms leaves room for the 10 ms single-shot tick. The tick drops the unmatched key but keeps
    // the saved place, so the next OpenTool uses (21, 34) instead of centring.
    QTest::qWait(40);
    EXPECT_TRUE(App().PendingToolKey.isEmpty());
    ASSERT_TRUE(App().SavedToolPlace.has_value());
    QWidget* w = OpenTool("EarthworkContours");
    EXPECT_EQ(w->pos(), QPoint(21, 34));
}

TEST_F(ShellTest, ATickWithoutAPendingKeyOnlyStopsTheTimer) {
    QSignalSpy spy(ToolNotifier(), &ToolSignals::toolOpened);
    // No key is pending, so the tick must emit nothing and only stop the timer.
    StartPendingToolTimer();
    EXPECT_TRUE(PendingToolTimer()->isActive());
    EXPECT_TRUE(QTest::qWaitFor([] { return !PendingToolTimer()->isActive(); }, 1000));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(PendingToolTimer()->isSingleShot());
    EXPECT_EQ(PendingToolTimer()->interval(), 10);
}

TEST_F(ShellTest, HiddenWindowsCountOnlyWhenRegisteredAsLoadedWhileHidden) {
    auto* shown = new QWidget;
    shown->show();
    auto* holder = new QWidget;  // never shown, like a font holder
    auto* closed = new QWidget;
    // shown is visible and counts. holder is hidden but registered with true, so it counts. closed
    // is hidden and registered without that flag, so it does not count: 2 in all.
    RegisterLoadedWindow(shown);
    RegisterLoadedWindow(holder, true);
    RegisterLoadedWindow(closed);
    EXPECT_EQ(LoadedWindowCount(), 2);
    // A minimized window still counts.
    shown->showMinimized();
    EXPECT_EQ(LoadedWindowCount(), 2);
    // Deleting the widget is enough to remove it from the count, without UnregisterLoadedWindow.
    delete holder;
    EXPECT_EQ(LoadedWindowCount(), 1);
    UnregisterLoadedWindow(shown);
    EXPECT_EQ(LoadedWindowCount(), 0);
    // shown and closed have no parent and no delete-on-close, so the test deletes them itself.
    delete shown;
    delete closed;
}
