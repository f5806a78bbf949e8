// Help when the desktop cannot open a page: the program's own help window,
// with its links, Back and Contents. And the help folder as shipped: every
// built calculator's page there, listed in the index, linking back to it and
// sharing one stylesheet.
#include "ShellFixture.h"

#include "frame/ui/AboutWindows.h"
#include "frame/ui/Help.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using namespace velmora;
using velmora::test::ShellTest;

namespace {

// Writes a minimal UTF-8 page with the given title and body; if the file cannot be opened, a fatal
// failure is recorded and this helper returns with nothing written.
void WritePage(const QString& path, const QString& title, const QString& body) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>").arg(title, body).toUtf8());
}

// Returns an empty string for a file that cannot be opened, so the content checks fail instead of
// reading nothing silently.
QString ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class HelpWindowTest : public ShellTest {
protected:
    // Builds a help folder of three pages that link in a ring (Index to first to second to Index)
    // and points the program folder at it, so every page these tests ask for comes from here.
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(QDir(folder.path()).mkpath("help"));
        WritePage(folder.filePath("help/Index.html"), "Contents", "<a href=\"first.html\">First</a>");
        WritePage(folder.filePath("help/first.html"), "First Page", "<a href=\"second.html\">Second</a>");
        WritePage(folder.filePath("help/second.html"), "Second Page", "<a href=\"Index.html\">Contents</a>");
        SetProgramFolder(folder.path());
    }
    // Deletes the help window if one is open, so the next test starts without one.
    void TearDown() override {
        if (QWidget* w = OpenHelpWindow()) delete w;
        ShellTest::TearDown();
    }
    // Needs an open help window: OpenHelpWindow returns null when none is open, as the test at the
    // bottom shows.
    QTextBrowser* Browser() { return OpenHelpWindow()->findChild<QTextBrowser*>("helpBrowser"); }
    QString Shown() { return QFileInfo(Browser()->source().toLocalFile()).fileName(); }
    QTemporaryDir folder;
};

TEST_F(HelpWindowTest, WhenTheDesktopCannotOpenAPageTheProgramShowsItWithLinksAndBack) {
    hooks.openSucceeds = false;
    ShowHelpPage(nullptr, "first.html");
    ASSERT_EQ(hooks.opened.size(), 1u);  // the desktop was asked first
    QWidget* window = OpenHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(Shown(), "first.html");
    EXPECT_EQ(window->windowTitle(), "First Page - Velmora Help");
    auto* back = window->findChild<QPushButton*>("btnBack");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isEnabled());

    // A link followed from the keyboard: Tab to it, Enter.
    Browser()->setFocus();
    QTest::keyClick(Browser(), Qt::Key_Tab);
    QTest::keyClick(Browser(), Qt::Key_Return);
    // Tab put the focus on the page's only link ("Second") and Enter followed it; the wait fails
    // if second.html never shows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown() == "second.html"; }));
    EXPECT_TRUE(back->isEnabled());
    // Back returns to first.html, and Contents then goes to the index whatever the history holds.
    back->click();
    EXPECT_EQ(Shown(), "first.html");
    window->findChild<QPushButton*>("btnContents")->click();
    EXPECT_EQ(Shown(), "Index.html");

    // Another page reuses the same window.
    ShowHelpPage(nullptr, "second.html");
    // A second request brings the same window object rather than a new one.
    EXPECT_EQ(OpenHelpWindow(), window);
    EXPECT_EQ(Shown(), "second.html");
}

// The shipped index is titled as the window is: its name is not said twice.
TEST_F(HelpWindowTest, TheIndexTitledLikeTheProgramNamesItOnce) {
    // Rewrites the index with the program's own help title, to check that the window title then
    // does not repeat it.
    WritePage(folder.filePath("help/Index.html"), "Velmora Help", "<a href=\"first.html\">First</a>");
    hooks.openSucceeds = false;
    ShowHelpPage(nullptr, "Index.html");
    ASSERT_NE(OpenHelpWindow(), nullptr);
    EXPECT_EQ(OpenHelpWindow()->windowTitle(), "Velmora Help");
    // An empty page title gives the program's help title alone; any other title comes first,
    // followed by " - Velmora Help".
    EXPECT_EQ(HelpWindowTitle(""), "Velmora Help");
    EXPECT_EQ(HelpWindowTitle("Weirs"), "Weirs - Velmora Help");
}

TEST_F(HelpWindowTest, WithADesktopThatOpensPagesTheBrowserIsUsedAsBefore) {
    ShowHelpPage(nullptr, "first.html");
    ASSERT_EQ(hooks.opened.size(), 1u);
    // With the desktop opening the page, no help window of the program's own is created.
    EXPECT_EQ(OpenHelpWindow(), nullptr);
}

// Reads the help folder under ProgramFolder() as ShellTest leaves it, since this test makes no
// folder of its own.
TEST_F(ShellTest, EveryBuiltCalculatorsPageIsInTheIndexLinksBackAndSharesTheStylesheet) {
    const QDir help(ProgramFolder() + "/help");
    ASSERT_TRUE(help.exists("Index.html"));
    ASSERT_TRUE(help.exists("style.css"));
    // The one line every page carries (the program's own help window needs its type too).
    const QString styleLink = "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">";
    const QString index = ReadAll(help.filePath("Index.html"));
    EXPECT_TRUE(index.contains(styleLink));
    for (const ToolInfo& info : ToolTable()) {
        // Only calculators that have a factory must have their page present; the rest of the table
        // is skipped.
        if (!ToolHasFactory(QString::fromLatin1(info.key))) continue;
        EXPECT_TRUE(help.exists(QString::fromLatin1(info.helpPage))) << info.helpPage;
    }
    // Each HTML page other than the index must appear in the index as an exact href, link back to
    // Index.html and carry styleLink word for word.
    for (const QString& page : help.entryList({"*.html"}, QDir::Files)) {
        if (page == "Index.html") continue;
        const QString text = ReadAll(help.filePath(page));
        EXPECT_TRUE(index.contains("href=\"" + page + "\"")) << page.toStdString() << " is not listed in the index";
        EXPECT_TRUE(text.contains("href=\"Index.html\"")) << page.toStdString() << " has no link to the index";
        EXPECT_TRUE(text.contains(styleLink)) << page.toStdString() << " has not the stylesheet";
    }
}

TEST(LicenceText, HardWrappedLinesBecomeParagraphsAndListItemsKeepTheirLines) {
    // Lines within a paragraph are joined with one space ("provided \nfor" becomes "provided
    // for"), and a run of blank lines becomes a single blank line.
    EXPECT_EQ(ReflowLicenseText("TITLE\n\nThis software is provided \nfor calculation.\n\n\nYou may install it."),
              "TITLE\n\nThis software is provided for calculation.\n\nYou may install it.");
    // Numbered items, dashed items and indented lines keep their own line breaks.
    EXPECT_EQ(ReflowLicenseText("Terms:\n1. first\n2. second\n- third\n  indented"),
              "Terms:\n1. first\n2. second\n- third\n  indented");
    // Text made only of whitespace and line breaks comes out empty.
    EXPECT_EQ(ReflowLicenseText("\n\n  \n"), "");
}

TEST_F(ShellTest, TheLicenceWindowShowsParagraphsWithoutATextCursor) {
    QTemporaryDir folder;
    QFile f(folder.filePath("license.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written with CRLF line endings, which the expected text shows are read like plain line
    // breaks.
    f.write("One line\r\nbroken here.\r\n\r\nNext.\r\n");
    f.close();
    SetProgramFolder(folder.path());
    frmLicense* license = ShowLicense();
    EXPECT_EQ(license->txtText->toPlainText(), "One line broken here.\n\nNext.");
    EXPECT_TRUE(license->txtText->isReadOnly());
    // With neither keyboard selection nor editing allowed, the text shows no cursor.
    EXPECT_FALSE(license->txtText->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_FALSE(license->txtText->textInteractionFlags() & Qt::TextEditable);
    // Each paragraph is one long line, so it wraps at the widget's width.
    EXPECT_EQ(license->txtText->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    license->close();
}

}  // namespace
