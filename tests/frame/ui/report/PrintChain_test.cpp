// The Print button's chain as a user meets it: the dialog, Cancel, copies,
// preview, Shift, and no printer at all.
#include "frame/ui/AppState.h"
#include "frame/ui/report/ToolReport.h"

#include "ReportTestSupport.h"
#include "TestSupport.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using namespace velmora;
using velmora::test::PrintFixture;

namespace {

// RunReport drives RunToolReport with this fixture's own engine. It gives a fixed window
// description (caption "Weirs", 1, width 600) and a writer with one Results section holding a
// single data line. It returns RunToolReport's result, which is false on Cancel in the tests
// below.
class PrintChain : public PrintFixture {
protected:
    bool RunReport(QWidget* owner = nullptr) {
        return RunToolReport(owner, engine, [] { return ReportWindow{QStringLiteral("Weirs"), 1, 600}; },
                             [](ReportWriter& w) {
                                 w.SectionHeading("Results");
                                 // Printed as "Head |  =  | 1.25 | ft", with no "&", as the
                                 // three-copies test checks.
                                 w.Line("&Head", "1.25", "ft");
                                 w.DataLines();
                             });
    }
    ReportEngine engine;
};

// With preview ticked, the copies field is hidden and its label empty. Nothing is printed, and the
// preview starts with the heading typed in the dialog.
TEST_F(PrintChain, PreviewTickedHidesCopiesAndPreviews) {
    previewTicked = true;
    AnswerDialog("Heading", "Sub", 5, true);
    EXPECT_TRUE(RunReport());
    EXPECT_FALSE(dialogCopiesVisible);
    EXPECT_EQ(dialogCopiesLabel, "");
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printJobs, 0);
    ASSERT_FALSE(lastPreviewed.empty());
    EXPECT_EQ(lastPreviewed.front(), "Heading");
}

// Without preview the copies field shows with its "Copies" label. Three copies give three print
// jobs and are kept in PrintCopies.
TEST_F(PrintChain, ThreeCopiesWithoutPreviewMakeThreePrintJobs) {
    AnswerDialog("Heading", "Sub", 3, true);
    EXPECT_TRUE(RunReport());
    EXPECT_TRUE(dialogCopiesVisible);
    EXPECT_EQ(dialogCopiesLabel, "Copies");
    EXPECT_EQ(printJobs, 3);
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(PrintState().PrintCopies, 3);
    EXPECT_NE(std::find(lastPrinted.begin(), lastPrinted.end(), "Head |  =  | 1.25 | ft"), lastPrinted.end());
}

// The installed capture records Shift on the button's click without stopping the click itself. The
// flag survives the report and is cleared only by the next plain click.
TEST_F(PrintChain, ShiftHeldOnPrintPreviewsAndStaysSet) {
    QWidget window;
    auto* print = new QPushButton("Print", &window);
    InstallPrintShiftCapture(print);
    bool clicked = false;
    QObject::connect(print, &QPushButton::clicked, [&] { clicked = true; });
    QTest::mouseClick(print, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(PrintState().PrintShiftHeld);

    AnswerDialog("H", "S", 2, true);
    EXPECT_TRUE(RunReport(&window));
    EXPECT_FALSE(dialogCopiesVisible);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printJobs, 0);
    // Still held for a Print pressed from the keyboard; a plain press clears it.
    EXPECT_TRUE(PrintState().PrintShiftHeld);
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_FALSE(PrintState().PrintShiftHeld);
}

// The first dialog's headings are stored on Print. The cancelled dialog shows them, marks
// PrintCancelled with zero copies, and leaves the stored headings unchanged.
TEST_F(PrintChain, CancelPrintsNothingAndKeepsEarlierHeadings) {
    AnswerDialog("First", "One", 1, true);
    ASSERT_TRUE(RunReport());
    ASSERT_EQ(printJobs, 1);

    AnswerDialog("Typed but cancelled", "x", 4, false);
    // Clearing the engine first makes the Items check show that Cancel added nothing to it.
    engine.BeginDocument();
    EXPECT_FALSE(RunReport());
    EXPECT_EQ(dialogHeadingShown, "First");
    EXPECT_TRUE(PrintState().PrintCancelled);
    EXPECT_EQ(PrintState().PrintCopies, 0);
    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(engine.Items().empty());  // the engine is not touched
    EXPECT_EQ(PrintState().PrintHeadings[0], "First");
    EXPECT_EQ(PrintState().PrintHeadings[1], "One");

    // The next dialog, from any window, shows the headings last printed.
    AnswerDialog("Second", "Two", 1, true);
    EXPECT_TRUE(RunReport());
    // The second dialog still showed "First", because the cancelled text was never stored. Its own
    // Print then replaces the heading.
    EXPECT_EQ(dialogHeadingShown, "First");
    EXPECT_EQ(PrintState().PrintHeadings[0], "Second");
}

// Uses a previously stored heading to check that the box loads it. Copies start at 1 within 1 to
// 99, and Print is the default button.
TEST_F(PrintChain, DialogShowsItsFieldsInOrder) {
    PrintState().PrintHeadings[0] = "Kept heading";
    PrintBox box;
    box.show();
    EXPECT_EQ(box.windowTitle(), "Print");
    EXPECT_TRUE(box.windowModality() == Qt::ApplicationModal);
    EXPECT_EQ(box.HeadingEdit()->text(), "Kept heading");
    EXPECT_EQ(box.CopiesEdit()->value(), 1);
    EXPECT_EQ(box.CopiesEdit()->minimum(), 1);
    EXPECT_EQ(box.CopiesEdit()->maximum(), 99);
    EXPECT_TRUE(box.PrintButton()->isDefault());
    EXPECT_LT(box.HeadingEdit()->y(), box.SubheadingEdit()->y());
    EXPECT_LT(box.SubheadingEdit()->y(), box.CopiesEdit()->y());
    EXPECT_LT(box.PrintButton()->y(), box.CancelButton()->y());
    if (qEnvironmentVariableIsSet("VELMORA_REPORT_OUT")) box.grab().save(qEnvironmentVariable("VELMORA_REPORT_OUT") + ".box.png");
}

// Inside the shown box, the hook clears itself so a nested box would not run it again, then asks
// for a second dialog. That request returns false while the first one waits. The hook is restored
// and Print clicked, and afterwards nothing is marked as waiting.
TEST_F(PrintChain, ASecondRequestWhileTheDialogWaitsIsTurnedAway) {
    bool nested = true;
    PrintBoxShownHook() = [&](PrintBox& box) {
        const auto hook = PrintBoxShownHook();
        PrintBoxShownHook() = nullptr;
        nested = ShowPrintDialog();
        PrintBoxShownHook() = hook;
        box.PrintButton()->click();
    };
    EXPECT_TRUE(RunReport());
    EXPECT_FALSE(nested);
    EXPECT_EQ(printJobs, 1);
    EXPECT_FALSE(PrintState().PrintDialogWaiting);
}

// A saved place is used once and cleared. The next dialog is centred on the primary screen,
// checked within 400 by 300 pixels.
TEST_F(PrintChain, TheDialogIsPlacedLikeAToolWindow) {
    QPoint shownAt;
    PrintBoxShownHook() = [&](PrintBox& box) {
        shownAt = box.pos();
        box.CancelPrint();
    };
    // A place saved for a restart is taken and given up.
    App().SavedToolPlace = QPoint(123, 45);
    RunReport();
    EXPECT_EQ(shownAt, QPoint(123, 45));
    EXPECT_FALSE(App().SavedToolPlace.has_value());
    // Otherwise the dialog is centred on the screen.
    RunReport();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(shownAt.x(), screen.center().x(), 400);
    EXPECT_NEAR(shownAt.y(), screen.center().y(), 300);
    EXPECT_NE(shownAt, QPoint(123, 45));
}

// Escape cancels like the Cancel button: no job and no preview.
TEST_F(PrintChain, EscapeInTheDialogCancels) {
    PrintBoxShownHook() = [](PrintBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    EXPECT_FALSE(RunReport());
    EXPECT_TRUE(PrintState().PrintCancelled);
    EXPECT_EQ(printJobs + previews, 0);
}

// The leftover line is added before the dialog opens. The dialog empties the collection, so no
// printed line contains it, and after printing the collection is empty again.
TEST_F(PrintChain, EnterInTheHeadingPrintsAndLinesStartEmpty) {
    AddPrintText("stale", "line", "");  // left over from elsewhere: the dialog empties the collection
    PrintBoxShownHook() = [](PrintBox& box) {
        box.HeadingEdit()->setText("By Enter");
        QTest::keyClick(box.HeadingEdit(), Qt::Key_Return);
    };
    EXPECT_TRUE(RunReport());
    EXPECT_EQ(printJobs, 1);
    for (const QString& line : lastPrinted) EXPECT_FALSE(line.contains("stale"));
    EXPECT_TRUE(PrintLines().empty());
}

// A copies value of 500 is held to the maximum of 99, so 99 jobs are sent.
TEST_F(PrintChain, CopiesStayWithinOneToNinetyNine) {
    PrintBoxShownHook() = [](PrintBox& box) {
        box.CopiesEdit()->setValue(500);
        box.PrintButton()->click();
    };
    EXPECT_TRUE(RunReport());
    EXPECT_EQ(printJobs, 99);
}

// With no printer, one message is shown and the report goes to the preview in place of the two
// copies.
TEST_F(PrintChain, NoPrinterSaysSoAndShowsThePreview) {
    printerThere = false;
    velmora::test::RecordingHooks recorded;
    AnswerDialog("H", "S", 2, true);
    EXPECT_TRUE(RunReport());
    EXPECT_EQ(printJobs, 0);
    EXPECT_EQ(previews, 1);
    ASSERT_EQ(recorded.messages.size(), 1u);
    EXPECT_EQ(recorded.messages[0].text, QString::fromLatin1(NoPrinterMessage));
}

// The hook deletes the owning window while the box waits. RunReport then returns false and sends
// nothing.
TEST_F(PrintChain, AWindowClosedWhileTheDialogWaitsGetsNoReport) {
    auto* window = new QWidget;
    // The window (and with it the dialog it owns) goes while the dialog waits.
    PrintBoxShownHook() = [window](PrintBox&) { delete window; };
    EXPECT_FALSE(RunReport(window));
    EXPECT_EQ(printJobs + previews, 0);
}

// The desktop preview hook opens a real preview dialog owned by the window and returns without
// waiting. The dialog offers "Save as PDF" and is closed here.
TEST_F(PrintChain, DesktopPreviewOpensAndRenders) {
    // The real preview window, shown without waiting, renders the report pages.
    PrintHooksInUse().preview = DesktopPrintHooks().preview;
    previewTicked = true;
    AnswerDialog("Preview", "", 1, true);
    QWidget owner;
    EXPECT_TRUE(RunReport(&owner));
    QPrintPreviewDialog* dialog = owner.findChild<QPrintPreviewDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    bool savesPdf = false;
    for (QAction* action : dialog->findChildren<QAction*>()) savesPdf |= action->text() == "Save as PDF";
    EXPECT_TRUE(savesPdf);
    dialog->close();
}

}  // namespace

namespace {

// PreviewWanted is true when the main window's preview tick is on, or when Shift was held on
// Print. The app flag is saved and restored, and the print state is reset on both sides.
TEST(PrintPreviewTick, FollowsTheMainWindowsTick) {
    ResetPrintState();
    const bool saved = App().PrintPreviewOn;
    App().PrintPreviewOn = true;
    EXPECT_TRUE(PreviewWanted());
    App().PrintPreviewOn = false;
    EXPECT_FALSE(PreviewWanted());
    PrintState().PrintShiftHeld = true;
    EXPECT_TRUE(PreviewWanted());
    App().PrintPreviewOn = saved;
    ResetPrintState();
}

}  // namespace
