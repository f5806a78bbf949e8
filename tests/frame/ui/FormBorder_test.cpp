/*
 * Tests the frameless window border: first the system-menu model's greying, removal and style
 * bits, then a border installed on a live window, covering its flags, manual drag, edge resize and
 * right-click system menu. Model tests work on a bare FormBorderModel. Widget tests run under
 * ShellTest, install the border with CFormBorder::Install and, where mouse handling is tested,
 * show the window afterwards. Mouse input is built by hand and delivered with sendEvent, so the
 * drag and resize code runs without a window manager.
 */
#include "ShellFixture.h"

#include "frame/ui/CaptionStrip.h"
#include "frame/ui/FormBorder.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

using namespace velmora;
using velmora::test::ShellTest;

namespace {

// Collects the item ids in menu order, so a test can compare the whole menu with one vector and
// catch reordering as well as removal.
std::vector<std::uint32_t> Ids(const FormBorderModel& m) {
    std::vector<std::uint32_t> ids;
    for (const SysMenuItem& item : m.sysMenu) ids.push_back(item.id);
    return ids;
}

// Strips the '&' mnemonic markers and skips separators, so the result can be compared with plain
// captions such as "Move".
QStringList EnabledItems(QMenu* menu) {
    QStringList names;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator() && a->isEnabled()) names << a->text().remove('&');
    }
    return names;
}

QAction* ItemNamed(QMenu* menu, const QString& name) {
    for (QAction* a : menu->actions()) {
        if (a->text().remove('&') == name) return a;
    }
    return nullptr;
}

// The global position comes from the target's own mapToGlobal, so drag arithmetic can be worked in
// local coordinates. sendEvent delivers synchronously, so the window position can be checked right
// after the release.
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint local,
               Qt::MouseButtons held) {
    QMouseEvent e(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

}  // namespace

// The greyed id 0x7010 differs from the enabled 0xF010, yet FindSysMenuItem(SC_MOVE) still finds
// the item at the same position in both states.
TEST(FormBorderModel, GreyingAStandardCommandChangesItsIdentifierAndEnablingRestoresIt) {
    FormBorderModel m;
    m.EnableMenuItem(SC_MOVE, false);
    const int pos = m.FindSysMenuItem(SC_MOVE);
    ASSERT_GE(pos, 0);
    EXPECT_EQ(m.sysMenu[pos].id, 0x7010u);
    EXPECT_EQ(m.SysMenuItemState(pos), MF_GRAYED);
    m.EnableMenuItem(SC_MOVE, true);
    EXPECT_EQ(m.FindSysMenuItem(SC_MOVE), pos);
    EXPECT_EQ(m.sysMenu[pos].id, 0xF010u);
    EXPECT_EQ(m.SysMenuItemState(pos), MF_ENABLED);
}

// 0xF100 is not in the default menu, so greying and removing it must leave every id in place.
TEST(FormBorderModel, CommandsMissingFromTheMenuChangeNothing) {
    FormBorderModel m;
    const auto before = Ids(m);
    m.EnableMenuItem(0xF100, false);
    m.RemoveMenuItem(0xF100);
    EXPECT_EQ(Ids(m), before);
    EXPECT_EQ(m.FindSysMenuItem(0xF100), -1);
}

TEST(FormBorderModel, RemovingCloseTakesTheItemAboveItAlong) {
    FormBorderModel m;
    m.RemoveMenuItem(SC_CLOSE);
    // The expected list is the whole menu left after the removal, in order.
    EXPECT_EQ(Ids(m), (std::vector<std::uint32_t>{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}));
    // A greyed command is still found and removed.
    m.EnableMenuItem(SC_SIZE, false);
    // Per the first test, greying SC_SIZE changes the stored id, so this checks that removal looks
    // up greyed items too.
    m.RemoveMenuItem(SC_SIZE);
    EXPECT_EQ(m.FindSysMenuItem(SC_SIZE), -1);
}

TEST(FormBorderModel, RemovingMinimizeOrMaximizeDropsItsButton) {
    FormBorderModel m;
    m.RemoveMenuItem(SC_MINIMIZE);
    EXPECT_FALSE(m.StyleBit(WS_MINIMIZEBOX));
    EXPECT_EQ(m.FindSysMenuItem(SC_MINIMIZE), -1);
    m.RemoveMenuItem(SC_MAXIMIZE);
    EXPECT_FALSE(m.StyleBit(WS_MAXIMIZEBOX));
    // Dropping both buttons leaves the sizing frame bit untouched.
    EXPECT_TRUE(m.StyleBit(WS_THICKFRAME));
}

TEST(FormBorderModel, TitlebarReadsTrueWithEitherCaptionBit) {
    FormBorderModel m;
    m.SetStyleBit(WS_CAPTION, false);
    EXPECT_FALSE(m.StyleBit(WS_CAPTION));
    m.style |= 0x800000;  // the border bit alone
    EXPECT_TRUE(m.StyleBit(WS_CAPTION));
    // Clears both caption bits and then sets only the other one, so each bit is shown on its own
    // to make StyleBit(WS_CAPTION) true.
    m.style = (m.style & ~WS_CAPTION) | 0x400000;  // the dialog-frame bit alone
    EXPECT_TRUE(m.StyleBit(WS_CAPTION));
}

// Covers the defaults Install sets up: frameless, no title bar, movable, sizable, in the taskbar,
// with auto drag and auto system menu on.
TEST_F(ShellTest, TheStandardSetUpGivesABorderlessMovableWindow) {
    QWidget window;
    window.resize(300, 200);
    CFormBorder* border = CFormBorder::Install(&window, true);
    EXPECT_EQ(CFormBorder::Of(&window), border);
    EXPECT_EQ(border->hwnd(), &window);
    EXPECT_EQ(border->Client(), &window);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window.isVisible());  // a window being built is left for its opener to show
    EXPECT_FALSE(border->Titlebar());
    EXPECT_TRUE(border->Moveable());
    EXPECT_TRUE(border->Sizeable());
    EXPECT_TRUE(border->ShowInTaskbar());
    EXPECT_TRUE(border->AutoDrag());
    EXPECT_TRUE(border->AutoSysMenu());

    border->SetMoveable(false);
    EXPECT_FALSE(border->Moveable());
    border->SetMoveable(true);
    EXPECT_TRUE(border->Moveable());
    // After turning movability off and on again, the Move item carries SC_MOVE once more, so the
    // enabled id has been restored.
    EXPECT_EQ(border->Model().sysMenu[border->Model().FindSysMenuItem(SC_MOVE)].id, SC_MOVE);

    border->SetTopMost(true);
    EXPECT_TRUE(border->TopMost());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    border->SetToolWindow(true);
    EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    border->SetToolWindow(false);
    border->SetMaxButton(false);
    EXPECT_FALSE(border->MaxButton());
    // Switching the max button off keeps the Maximize item in the menu but greys it.
    EXPECT_EQ(border->Model().SysMenuItemState(border->Model().FindSysMenuItem(SC_MAXIMIZE)), MF_GRAYED);
}

// A child widget is not a top-level window, so neither a handle nor a client is recorded. A plain
// QObject afterwards clears the handle but leaves the earlier window as client.
TEST_F(ShellTest, AClientThatIsNotAWindowLeavesNoHandle) {
    QWidget window;
    auto* child = new QWidget(&window);
    CFormBorder border;
    border.SetClient(child);
    EXPECT_EQ(border.hwnd(), nullptr);
    EXPECT_EQ(border.Client(), nullptr);
    QObject plain;
    border.SetClient(&window);
    border.SetClient(&plain);
    EXPECT_EQ(border.hwnd(), nullptr);
    EXPECT_EQ(border.Client(), &window);  // the held window stays
}

// setWindowFlags hides a visible widget in Qt, so each title-bar toggle must show the window again
// for isVisible to stay true.
TEST_F(ShellTest, ShowingAWindowAgainAfterAStyleChangeKeepsItOnScreen) {
    QWidget window;
    window.resize(200, 100);
    CFormBorder* border = CFormBorder::Install(&window, true);
    window.show();
    border->SetTitlebar(true);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
    border->SetTitlebar(false);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(ShellTest, ALeftPressOnTheBareSurfaceOrCaptionStripDragsTheWindow) {
    QWidget window;
    window.resize(300, 200);
    auto* strip = new CaptionStrip("Caption", &window);
    strip->setGeometry(0, 0, 300, 38);
    auto* label = new QLabel("bare text", &window);
    label->setGeometry(40, 100, 100, 20);
    CFormBorder* border = CFormBorder::Install(&window, true);
    strip->Attach(border);
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Offscreen has no window manager to move it: the manual drag follows the mouse.
    SendMouse(strip, QEvent::MouseButtonPress, Qt::LeftButton, {60, 20}, Qt::LeftButton);
    SendMouse(strip, QEvent::MouseMove, Qt::NoButton, {90, 45}, Qt::LeftButton);
    SendMouse(strip, QEvent::MouseButtonRelease, Qt::LeftButton, {90, 45}, Qt::NoButton);
    // The press at (60,20) and move to (90,45) give a delta of (30,25), which carries the window
    // from (100,100) to (130,125).
    EXPECT_EQ(window.pos(), QPoint(130, 125));

    // A label passes its press to the window's surface.
    SendMouse(label, QEvent::MouseButtonPress, Qt::LeftButton, {10, 10}, Qt::LeftButton);
    SendMouse(label, QEvent::MouseMove, Qt::NoButton, {5, 0}, Qt::LeftButton);
    SendMouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 0}, Qt::NoButton);
    // The label's move from (10,10) to (5,0) is a delta of (-5,-10), so (130,125) becomes
    // (125,115).
    EXPECT_EQ(window.pos(), QPoint(125, 115));

    // The middle button does nothing.
    SendMouse(&window, QEvent::MouseButtonPress, Qt::MiddleButton, {150, 150}, Qt::MiddleButton);
    SendMouse(&window, QEvent::MouseMove, Qt::NoButton, {180, 180}, Qt::MiddleButton);
    SendMouse(&window, QEvent::MouseButtonRelease, Qt::MiddleButton, {180, 180}, Qt::NoButton);
    EXPECT_EQ(window.pos(), QPoint(125, 115));
    // The middle-button release must not open the system menu either.
    EXPECT_EQ(border->LastSysMenu(), nullptr);
}

// The press at (298,198) falls inside the bottom-right corner of the 300x200 window, so the move
// of (40,20) resizes it to 340x220 and the top-left stays at (50,50).
TEST_F(ShellTest, ALeftPressOnTheEdgeResizesOnlyWhereSizingIsAllowed) {
    QWidget window;
    window.setMinimumSize(120, 80);
    window.setGeometry(50, 50, 300, 200);
    CFormBorder* border = CFormBorder::Install(&window, true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SendMouse(&window, QEvent::MouseButtonPress, Qt::LeftButton, {298, 198}, Qt::LeftButton);
    SendMouse(&window, QEvent::MouseMove, Qt::NoButton, {338, 218}, Qt::LeftButton);
    SendMouse(&window, QEvent::MouseButtonRelease, Qt::LeftButton, {338, 218}, Qt::NoButton);
    EXPECT_EQ(window.size(), QSize(340, 220));
    EXPECT_EQ(window.pos(), QPoint(50, 50));

    border->SetSizeable(false);
    SendMouse(&window, QEvent::MouseButtonPress, Qt::LeftButton, {338, 218}, Qt::LeftButton);
    SendMouse(&window, QEvent::MouseMove, Qt::NoButton, {348, 228}, Qt::LeftButton);
    SendMouse(&window, QEvent::MouseButtonRelease, Qt::LeftButton, {348, 228}, Qt::NoButton);
    // The press at (338,218) is now on the corner of the 340x220 window. With sizing off it drags
    // instead: the delta of (10,10) moves (50,50) to (60,60).
    EXPECT_EQ(window.size(), QSize(340, 220));  // moved instead
    EXPECT_EQ(window.pos(), QPoint(60, 60));
}

TEST_F(ShellTest, ARightReleaseOpensTheSystemMenuAtTheCursorWithTheWindowsRules) {
    QWidget window;
    window.resize(300, 200);
    auto* strip = new CaptionStrip("Caption", &window);
    strip->setGeometry(0, 0, 300, 38);
    CFormBorder* border = CFormBorder::Install(&window, true);
    strip->Attach(border);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(strip, Qt::RightButton, Qt::NoModifier, {20, 20});
    QMenu* menu = border->LastSysMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // Restore is greyed because the window is not maximized.
    EXPECT_EQ(EnabledItems(menu), (QStringList{"Move", "Size", "Minimize", "Maximize", "Close"}));
    menu->hide();

    border->ShowSysMenu(10, 10);
    QMenu* again = border->LastSysMenu();
    ASSERT_NE(again, nullptr);
    ItemNamed(again, "Maximize")->trigger();
    EXPECT_TRUE(window.isMaximized());
    border->ShowSysMenu(10, 10);
    // While maximized, Move, Size and Maximize are greyed and Restore is enabled.
    EXPECT_EQ(EnabledItems(border->LastSysMenu()), (QStringList{"Restore", "Minimize", "Close"}));
    ItemNamed(border->LastSysMenu(), "Restore")->trigger();
    EXPECT_FALSE(window.isMaximized());

    // A window of fixed size: Size greyed.
    border->SetSizeable(false);
    border->ShowSysMenu(10, 10);
    EXPECT_EQ(EnabledItems(border->LastSysMenu()), (QStringList{"Move", "Minimize", "Maximize", "Close"}));
    ItemNamed(border->LastSysMenu(), "Close")->trigger();
    // The Close command hides the window.
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ShellTest, TheBareSurfaceObeysAutoDragAndAutoSysMenu) {
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    CFormBorder* border = CFormBorder::Install(&window, true);
    border->SetAutoDrag(false);
    border->SetAutoSysMenu(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SendMouse(&window, QEvent::MouseButtonPress, Qt::LeftButton, {100, 100}, Qt::LeftButton);
    SendMouse(&window, QEvent::MouseMove, Qt::NoButton, {130, 130}, Qt::LeftButton);
    SendMouse(&window, QEvent::MouseButtonRelease, Qt::LeftButton, {130, 130}, Qt::NoButton);
    QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, {100, 100});
    // With AutoDrag off, the 30-pixel drag leaves the window where it was; with AutoSysMenu off,
    // the right click opens no menu.
    EXPECT_EQ(window.pos(), QPoint(100, 100));
    EXPECT_EQ(border->LastSysMenu(), nullptr);
}
