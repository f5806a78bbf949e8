// F1 opens the help page of the window that has the focus, as the caption's
// "?" does; in the main window, the help index.
#include "WindowTestSupport.h"

#include "frame/ui/AboutWindows.h"
#include "frame/ui/Help.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Keeps only the file name of a local URL, so the tests compare page names without the folder:
// ".../help/verticalcurves.html" gives "verticalcurves.html".
QString Page(const QUrl& url) { return QFileInfo(url.toLocalFile()).fileName(); }

class HelpKey : public ::testing::Test {
protected:
    // Deletes each calculator that Open recorded and that still exists; a QPointer whose window
    // was already destroyed reads null and is passed over.
    void TearDown() override {
        for (auto& w : windows)
            if (w) delete w.data();
    }
    // Opens a calculator through the main window's menu by group and caption and records it, so
    // TearDown deletes it after the test.
    QPointer<ToolForm> Open(ToolGroup group, const QString& caption) {
        QPointer<ToolForm> w = test::OpenFromMenu<ToolForm>(main, group, caption);
        windows.push_back(w);
        return w;
    }
    // The tests read from it each page asked for, in the order asked (opened), and each message
    // shown (messages).
    test::RecordingHooks hooks;
    MainForm main;
    std::vector<QPointer<ToolForm>> windows;
};

// Three help requests are expected: F1 from the curves entry, F1 from the grid's cell editor in
// the other window, and the caption's "?".
TEST_F(HelpKey, F1OpensThePageOfTheWindowWithTheFocusWhereverTheFocusIsInIt) {
    QPointer<ToolForm> curves = Open(ToolGroup::Streets, "Vertical Curves");
    QPointer<ToolForm> average = Open(ToolGroup::Math, "Weighted Average");
    ASSERT_TRUE(curves && average);

    // From an entry of one window, then from a cell being edited in the other.
    ASSERT_NO_FATAL_FAILURE(test::ShowActive(curves));
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(curves->dxSpinEdit1(0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_NO_FATAL_FAILURE(test::ShowActive(average));
    Grid* grid = average->dxGrid1();
    grid->setFocus();
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(0);
    // Typing into the focused cell starts an edit, so the focus moves to an editor inside the
    // grid, as the next assertion checks; the F1 then comes from that editor, not from the grid.
    QTest::keyClicks(grid, "3");
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && grid->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_F1);
    // The caption's "?" opens the same page.
    average->btnCaptionHelpAll()->click();

    // The third request equals the second, so the caption's "?" and F1 ask for the very same page.
    ASSERT_EQ(hooks.opened.size(), 3u);
    EXPECT_EQ(Page(hooks.opened[0]), "verticalcurves.html");
    EXPECT_EQ(Page(hooks.opened[1]), "weightedaverage.html");
    EXPECT_EQ(hooks.opened[2], hooks.opened[1]);
    // The full path shows that pages are sought in the help folder under the program's folder.
    EXPECT_EQ(hooks.opened[0].toLocalFile(), ProgramFolder() + "/help/verticalcurves.html");
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(HelpKey, F1InTheMainWindowOpensTheHelpIndex) {
    ASSERT_NO_FATAL_FAILURE(test::ShowActive(&main));
    QTest::keyClick(&main, Qt::Key_F1);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_EQ(hooks.opened[0].toLocalFile(), ProgramFolder() + "/help/Index.html");
}

TEST_F(HelpKey, F1InTheAboutAndLicenceWindowsOpensTheHelpIndex) {
    for (QWidget* window : {static_cast<QWidget*>(ShowAbout()), static_cast<QWidget*>(ShowLicense())}) {
        ASSERT_NO_FATAL_FAILURE(test::ShowActive(window));
        // Falls back to the window itself when nothing in it has the focus, so the key press
        // always has a receiver.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_F1);
        window->close();
    }
    ASSERT_EQ(hooks.opened.size(), 2u);
    for (const QUrl& url : hooks.opened) EXPECT_EQ(url.toLocalFile(), ProgramFolder() + "/help/Index.html");
}

TEST_F(HelpKey, F1InTheHelpWindowGoesToTheContents) {
    hooks.openSucceeds = false;  // no desktop program: the pages open in the program's own window
    ShowHelpFile("verticalcurves.html");
    QPointer<QWidget> window = OpenHelpWindow();
    ASSERT_TRUE(window);
    auto* browser = window->findChild<QTextBrowser*>("helpBrowser");
    ASSERT_NO_FATAL_FAILURE(test::ShowActive(window));
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_F1);
    // F1 here moves the help window's own browser to the index rather than asking the desktop for
    // a page.
    EXPECT_EQ(QFileInfo(browser->source().toLocalFile()).fileName(), "Index.html");
    delete window.data();
}

}  // namespace
}  // namespace velmora
