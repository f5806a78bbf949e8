/*
 * Tests the About and licence windows and the opening of help pages, run against a program folder
 * that each test sets itself. The About window is opened once, has a fixed size, is centred and
 * borderless, and Escape in it opens the licence window. The licence text is read from license.txt
 * in the program folder, decoded as the Windows western code page, at every opening. An empty,
 * missing or unreadable file gives an empty box or a notice inside the box, never a message box.
 * Help pages are looked up beside the program, with the window-count and hook checks from
 * ShellTest.
 */
#include "ShellFixture.h"

#include "frame/ui/AboutWindows.h"
#include "frame/ui/CaptionStrip.h"
#include "frame/ui/FormBorder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace velmora::about_windows_test {
namespace {
using velmora::test::ShellTest;

class AboutTest : public ShellTest {
protected:
    // ShellTest::SetUp runs first, and the program folder then points at a fresh temporary folder.
    // A licence a test writes is therefore the one read, and the folder goes away with the
    // fixture.
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        SetProgramFolder(folder.path());
    }
    // Truncate is needed because a later call writes shorter text over an earlier one in the same
    // test.
    void WriteLicense(const QByteArray& bytes) {
        QFile f(folder.filePath("license.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QTemporaryDir folder;
};

TEST_F(AboutTest, TheAboutWindowShowsItsVersionAndIsCentredFixedAndBorderless) {
    frmAbout* about = ShowAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QString("About Velmora 4.1"));
    EXPECT_EQ(about->Picture1->Caption(), QString("About Velmora 4.1"));
    EXPECT_EQ(about->Label1->text(), QString("Version 4.1"));
    EXPECT_EQ(about->Command1->text(), QString("View License Agreement"));
    EXPECT_EQ(about->cmdOK->text(), QString("OK"));
    EXPECT_EQ(about->size(), QSize(397, 267));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    // The window is centred on the primary screen with integer halves. On a 1920×1080 screen it
    // sits at (960 - 198, 540 - 133) = (762, 407).
    EXPECT_EQ(about->pos(), QPoint(s.width() / 2 - about->width() / 2, s.height() / 2 - about->height() / 2));
    CFormBorder* border = CFormBorder::Of(about);
    ASSERT_NE(border, nullptr);
    EXPECT_FALSE(border->Sizeable());
    EXPECT_TRUE(border->Moveable());
    EXPECT_TRUE(about->windowFlags() & Qt::FramelessWindowHint);
    // Shown once: asking again brings the same window forward.
    EXPECT_EQ(ShowAbout(), about);
    EXPECT_EQ(LoadedWindowCount(), 1);
    about->cmdOK->click();
    // The OK click only schedules the delete. Flushing DeferredDelete destroys the window, so the
    // count and the open-window lookup see it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenAboutWindow(), nullptr);
    EXPECT_EQ(LoadedWindowCount(), 0);
}

// The title and subtitle stand in from the edge, in line with the version.
TEST_F(AboutTest, TheTitleStandsInLineWithTheVersionNotAtTheEdge) {
    frmAbout* about = ShowAbout();
    ASSERT_NE(about, nullptr);
    // The title's text starts no further left than the version label, and the label itself stands
    // at least 8 pixels in.
    EXPECT_GE(about->Image1->x() + about->Image1->contentsRect().left(), about->Label1->x());
    EXPECT_GE(about->Label1->x(), 8);
}

TEST_F(AboutTest, EscInTheAboutWindowOpensTheLicenceWindow) {
    WriteLicense("Terms.");
    frmAbout* about = ShowAbout();
    // Waiting for activation lets the Escape key reach the focused widget inside the window rather
    // than nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about, Qt::Key_Escape);
    frmLicense* license = OpenLicenseWindow();
    ASSERT_NE(license, nullptr);
    EXPECT_TRUE(license->isVisible());
    EXPECT_EQ(license->windowTitle(), QString("About Velmora 4.0"));
    EXPECT_EQ(license->txtText->toPlainText(), QString("Terms."));
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(LoadedWindowCount(), 2);
}

TEST_F(AboutTest, TheLicenceTextIsReadWholeInTheWesternCodePage) {
    // The length is given explicitly so that every byte, the high final one included, is read.
    // Each line break becomes one space in the box, and the high bytes map to their code-page
    // characters.
    WriteLicense(QByteArray("Line one\r\n\x93Quoted\x94 caf\xE9 \x80 5\x99\r\nEnd\n\x81", 35));
    frmLicense* license = ShowLicense();
    // One paragraph: the box wraps it to its own width.
    EXPECT_EQ(license->txtText->toPlainText(),
              QString::fromUtf8("Line one \u201CQuoted\u201D caf\u00E9 \u20AC 5\u2122 End \u0081"));
    EXPECT_EQ(license->txtText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(license->size(), QSize(487, 306));
    EXPECT_FALSE(CFormBorder::Of(license)->Sizeable());

    // Read again for each new opening; edits in the box are not kept.
    license->txtText->setPlainText("edited");
    // The box is edited, closed and destroyed, and a new file is written. The next opening must
    // show the new file, not the edited text.
    license->cmdOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WriteLicense("Second text");
    EXPECT_EQ(ShowLicense()->txtText->toPlainText(), QString("Second text"));
}

TEST_F(AboutTest, AnEmptyLicenceGivesAnEmptyBox) {
    WriteLicense("");
    EXPECT_EQ(ShowLicense()->txtText->toPlainText(), QString());
}

// No licence is written here, so license.txt is absent. The notice goes into the box itself, and
// hooks.messages stays empty.
TEST_F(AboutTest, AMissingLicenceShowsANoticeAndTheProgramCarriesOn) {
    frmLicense* license = ShowLicense();
    ASSERT_NE(license, nullptr);
    EXPECT_TRUE(license->isVisible());
    EXPECT_TRUE(license->txtText->toPlainText().contains("license.txt"));
    EXPECT_TRUE(license->txtText->toPlainText().contains("could not be shown"));
    EXPECT_TRUE(hooks.messages.empty());
    license->cmdOK->click();
    EXPECT_FALSE(license->isVisible());
}

TEST_F(AboutTest, AFolderInPlaceOfTheLicenceIsUnreadableToo) {
    // mkpath makes a folder named license.txt, which cannot be read as a file and so gives the
    // same notice.
    QDir(folder.path()).mkpath("license.txt");
    EXPECT_TRUE(ShowLicense()->txtText->toPlainText().contains("could not be shown"));
}

// Each character index is the byte minus 0x80, so index 0x0A is byte 0x8A. Bytes the code page
// leaves undefined, such as 0x81, come through as the same code point. Bytes from 0xA0 up also map
// to equal code points, and a lone carriage return becomes a newline.
TEST(LicenceText, HighControlBytesMapLikeTheWindowsWesternCodePage) {
    QByteArray bytes;
    for (int b = 0x80; b <= 0x9F; ++b) bytes.append(static_cast<char>(b));
    const QString text = DecodeLicenseBytes(bytes);
    ASSERT_EQ(text.size(), 32);
    EXPECT_EQ(text[0].unicode(), 0x20AC);
    EXPECT_EQ(text[1].unicode(), 0x0081);
    EXPECT_EQ(text[0x0A].unicode(), 0x0160);
    EXPECT_EQ(text[0x16].unicode(), 0x2013);
    EXPECT_EQ(text[0x1F].unicode(), 0x0178);
    EXPECT_EQ(DecodeLicenseBytes("a\rb"), QString("a\nb"));
    EXPECT_EQ(DecodeLicenseBytes(QByteArray("\xFF\xA0", 2)), QString::fromUtf8("\u00FF\u00A0"));
}

TEST_F(ShellTest, HelpPagesOpenFromTheFolderBesideTheProgram) {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("help");
    QFile page(folder.filePath("help/benifitcostratio.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    SetProgramFolder(folder.path());
    const QString cwd = QDir::currentPath();
    // The current directory moves away, so the page can only be found by the program folder, not
    // by a relative path. It is restored at once.
    QDir::setCurrent(QDir::tempPath());
    ShowHelpFile("benifitcostratio.html");
    QDir::setCurrent(cwd);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_EQ(hooks.opened[0], QUrl::fromLocalFile(folder.filePath("help/benifitcostratio.html")));
    EXPECT_TRUE(hooks.messages.empty());

    // A page that is not there: a short message, nothing opened.
    ShowHelpPage(nullptr, "benefitcostratio.html");
    EXPECT_EQ(hooks.opened.size(), 1u);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_TRUE(hooks.messages[0].text.contains("benefitcostratio.html"));
    // No program that can open it: the program's own help window shows it, without a message.
    hooks.openSucceeds = false;
    ShowHelpFile("benifitcostratio.html");
    EXPECT_EQ(hooks.messages.size(), 1u);
    ASSERT_NE(OpenHelpWindow(), nullptr);
    delete OpenHelpWindow();
}

TEST_F(ShellTest, TheProgramFolderIsTheProgramFilesOwnByDefault) {
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
    // The build puts the pages and the licence beside the program.
    EXPECT_TRUE(QFile::exists(ProgramFolder() + "/help/Index.html"));
    EXPECT_TRUE(QFile::exists(ProgramFolder() + "/license.txt"));
}

}  // namespace
}  // namespace velmora::about_windows_test
