// The main window by mouse and keyboard: a group button's face drops its
// menu; Alt with the underlined letter and F10 open the menu labels; Tab
// reaches the toolbar; labels are as tall as their font.
#include "ShellFixture.h"

#include "frame/ui/CaptionStrip.h"
#include "frame/ui/MainForm.h"

#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace velmora;

namespace {

// Each test gets a freshly loaded MainForm that is already the active window before it starts;
// TearDown destroys the form before the base fixture tears down.
class MainKeyboardTest : public velmora::test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        form = std::make_unique<MainForm>();
        ASSERT_TRUE(form->Load({{}, lockDir.path()}));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form.reset();
        ShellTest::TearDown();
    }
    // Runs an action that opens a menu with its own event loop, and notes
    // (then closes) the pop-up that is showing once it runs.
    QWidget* PopupDuring(const std::function<void()>& action) {
        QPointer<QWidget> seen;
        // The timer fires inside the menu's own loop while action() is still running, so the
        // pop-up is caught while it shows; closing it ends that loop and lets action() return.
        QTimer::singleShot(50, [&seen] {
            seen = QApplication::activePopupWidget();
            if (seen) seen->close();
        });
        action();
        // The wait is longer than the timer's 50 ms, so the lambda runs while seen still exists
        // even when the action opened nothing that blocks; seen then stays null.
        QTest::qWait(100);
        return seen;
    }
    std::unique_ptr<MainForm> form;
};

TEST_F(MainKeyboardTest, AClickOnAGroupButtonsFaceDropsItsMenu) {
    QToolButton* streets = form->GroupButton(ToolGroup::Streets);
    EXPECT_EQ(streets->popupMode(), QToolButton::InstantPopup);
    // The click lands 6 pixels from the left edge, on the button's face, so InstantPopup must drop
    // the menu from there too.
    QWidget* shown = PopupDuring([&] { QTest::mouseClick(streets, Qt::LeftButton, Qt::NoModifier, QPoint(6, streets->height() / 2)); });
    EXPECT_EQ(shown, form->GroupMenu(ToolGroup::Streets));
}

TEST_F(MainKeyboardTest, TabReachesEveryGroupButtonAndEnterOrSpaceDropsItsMenu) {
    QStringList reached;
    for (int k = 0; k < ToolGroupCount; ++k) {
        // Each Tab goes to whichever widget holds focus, or to the form when none does, so focus
        // moves on from where the last press left it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), Qt::Key_Tab);
        if (QWidget* at = QApplication::focusWidget()) reached << at->objectName();
    }
    // Sorting makes the check blind to tab order; the equality still fails if any Tab landed on a
    // widget outside the six group buttons.
    reached.sort();
    EXPECT_EQ(reached, (QStringList{"btnCoGo", "btnCosts", "btnEarthwork", "btnHydraulics", "btnMath", "btnStreets"}));
    QToolButton* streets = form->GroupButton(ToolGroup::Streets);
    streets->setFocus(Qt::TabFocusReason);
    QTest::keyClick(streets, Qt::Key_Return);
    QMenu* menu = form->GroupMenu(ToolGroup::Streets);
    // The menu is shown from the key press, so the test polls rather than checking at once; the
    // current item is polled for the same reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->activeAction() == menu->actions().first(); }));
    menu->close();
    // Closing the menu can leave the form inactive; it is made active again so the Space press
    // reaches a focused button.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(PopupDuring([&] { QTest::keyClick(streets, Qt::Key_Space); }), menu);
}

TEST_F(MainKeyboardTest, AltWithTheUnderlinedLetterAndF10OpenTheMenuLabels) {
    struct Case {
        QKeyCombination keys;
        QMenu* menu;
    };
    // F10 takes no letter and opens the first label's menu, File, like Alt+F.
    const Case cases[] = {{Qt::ALT | Qt::Key_F, form->mnuFile},
                          {Qt::ALT | Qt::Key_O, form->mnuOptions},
                          {Qt::ALT | Qt::Key_H, form->mnuHelp},
                          {QKeyCombination(Qt::Key_F10), form->mnuFile}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.keys).toString().toStdString());
        // The combination is split because keyClick takes the key and its modifiers separately.
        QTest::keyClick(form.get(), c.keys.key(), c.keys.keyboardModifiers());
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.menu->isVisible(); }));
        // From the keyboard the first item is the current one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.menu->activeAction() == c.menu->actions().first(); }));
        c.menu->close();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Right and Left move between the three menus as in a menu bar.
    QTest::keyClick(form.get(), Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->mnuFile->isVisible(); }));
    QTest::keyClick(form->mnuFile, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->mnuOptions->isVisible(); }));
    EXPECT_FALSE(form->mnuFile->isVisible());
    QTest::keyClick(form->mnuOptions, Qt::Key_Left);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->mnuFile->isVisible(); }));
    // Left from File, the first menu, wraps round to Help, the last of the three.
    QTest::keyClick(form->mnuFile, Qt::Key_Left);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->mnuHelp->isVisible(); }));
    form->mnuHelp->close();
}

TEST_F(MainKeyboardTest, LabelsAreAsTallAsTheirFontAndCaptionButtonsMatchTheCalculators) {
    for (MenuLabel* label : form->mnuLabel) {
        const QFontMetrics metrics(label->font());
        EXPECT_GE(label->height(), metrics.height()) << label->accessibleName().toStdString();
        EXPECT_GE(label->width(), metrics.horizontalAdvance(label->accessibleName())) << label->accessibleName().toStdString();
        // The label's strip holds it whole.
        EXPECT_TRUE(form->Picture3->rect().contains(label->geometry())) << label->accessibleName().toStdString();
    }
    // The label strip must end above the toolbar's top edge, so the two never overlap.
    EXPECT_EQ(form->Picture3->geometry().bottom() < form->Toolbar1->geometry().top(), true);
    EXPECT_EQ(form->btnCaptionMin->text(), CaptionMinimizeGlyph());
    EXPECT_EQ(form->btnCaptionClose->text(), CaptionCloseGlyph());
    // The close button must be at least one line of its font tall so its glyph is not clipped.
    EXPECT_GE(form->btnCaptionClose->height(), QFontMetrics(form->btnCaptionClose->font()).height());
}

}  // namespace
