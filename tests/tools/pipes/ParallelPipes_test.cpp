// The Parallel Pipes window driven as a user drives it: the flow entry, typing
// into the ten pipe rows, Delete Row, the units toolbar, Print.
#include "PipeWindowTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "tools/pipes/ParallelPipes.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::parallel_pipes_test {
namespace {

// The status shown while the entries do not yet make a problem to solve, e.g. with no flow or an
// incomplete row.
const QString kWaiting = "Awaiting valid data entry...";

// Each test gets a Parallel Pipes window, w, opened from the Hydraulics menu.
class ParallelPipesWindow : public test::WindowTest<test::MenuWindowDriver<ParallelPipes>> {
protected:
    ParallelPipesWindow() : WindowTest(ToolGroup::Hydraulics, "Parallel Pipes") {}

    // The ten-row grid: columns 0 to 3 take diameter, length, Manning's n and minor loss
    // coefficient; columns 4 to 6 show flowrate, velocity and head loss.
    Grid* G() { return w->dxGrid1(); }
    // Types over the flow entry's old text and leaves the entry with Tab.
    void Flow(const QString& text) { test::TypeInto(Entry(0), text, Qt::Key_Tab, test::OldText::Erased); }
    // Wrapping TypePipe passes a fatal failure from any of its keystrokes up, so the test stops at
    // the failing cell.
    void Pipe(int row, const QStringList& cells) { ASSERT_NO_FATAL_FAILURE(test::TypePipe(G(), row, cells)); }
    // The three result cells of a row, columns 4 to 6.
    QStringList Results(int row) { return test::Cells(G(), row, 4, 6); }

    // The English worked example, flow first; ExpectEnglishExample checks the figures the
    // calculation test expects for it.
    void EnglishExample() {
        Flow("1000");
        Pipe(0, {"8", "1000", "0.013", "0"});
        Pipe(1, {"12", "2000", "0.013", "2"});
    }
    void ExpectEnglishExample() {
        EXPECT_EQ(Results(0), (QStringList{"327.63", "2.09", "3.65"}));
        EXPECT_EQ(Results(1), (QStringList{"672.37", "1.91", "3.65"}));
        EXPECT_EQ(w->StatusText(), "Data entry okay");
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
};

TEST_F(ParallelPipesWindow, OpensWithTenEmptyRowsAndEnglishCaptions) {
    EXPECT_EQ(w->windowTitle(), "Parallel Pipes");
    EXPECT_EQ(w->Tag(), "HydraulicsParallelPipes");
    EXPECT_EQ(G()->RowCount(), 10);
    QStringList captions;
    for (int c = 0; c < G()->ColumnCount(); ++c) captions << G()->ColumnCaption(c);
    EXPECT_EQ(captions, (QStringList{"Diameter (in)", "Length (ft)", "Manning's N", "Minor Loss Coefficient",
                                     "Flowrate (gpm)", "Velocity (fps)", "Headloss (ft)"}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Pipes typed before the flow solve once the flow arrives; the entered cells come back formatted,
// Manning's n to five decimals.
TEST_F(ParallelPipesWindow, TwoPipesShareTheFlowAtEqualLoss) {
    Pipe(0, {"8", "1000", "0.013", "0"});
    EXPECT_EQ(w->StatusText(), kWaiting);  // no flow yet
    Pipe(1, {"12", "2000", "0.013", "2"});
    Flow("1000");
    ExpectEnglishExample();
    EXPECT_EQ(test::Cells(G(), 0, 0, 3), (QStringList{"8.00", "1000.00", "0.01300", "0.00"}));
}

TEST_F(ParallelPipesWindow, OneOrTwoEqualPipesAndTheMetricExample) {
    Flow("500");
    Pipe(0, {"6", "500", "0.012", "1"});
    Pipe(1, {"6", "500", "0.012", "1"});
    // The two equal pipes take 500 / 2 = 250 each.
    EXPECT_EQ(Results(0), (QStringList{"250.00", "2.84", "4.32"}));
    EXPECT_EQ(Results(1), (QStringList{"250.00", "2.84", "4.32"}));
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);  // the focused row 2 (row 3 of the user) is blank
    G()->SetFocusedRow(1);
    // With row 2 focused, Delete Row removes the second pipe, so the remaining pipe takes the
    // whole 300 and row 2 ends blank.
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    Flow("300");
    EXPECT_EQ(Results(0), (QStringList{"300.00", "3.40", "6.23"}));
    EXPECT_EQ(test::Cells(G(), 1, 0, 6), QStringList(7, ""));

    Close();
    // The figures typed next are the metric worked example, and the expected results match its
    // calculation test.
    Open(2);
    ASSERT_TRUE(w);
    Flow("600");
    Pipe(0, {"100", "300", "0.013", "0"});
    Pipe(1, {"150", "600", "0.013", "2"});
    // Settled: the passes' tolerance alone left 195.329 and 0.415.
    EXPECT_EQ(Results(0), (QStringList{"195.328", "0.414", "1.192"}));
    EXPECT_EQ(Results(1), (QStringList{"404.672", "0.382", "1.192"}));
}

// A zero length makes the system singular: Print turns off while the result columns keep the last
// solved figures.
TEST_F(ParallelPipesWindow, ALosslessPipeIsSingularWithPrintDisabledAndTheOldResultsStay) {
    EnglishExample();
    ExpectEnglishExample();
    // The first pipe made lossless by one edit of its length (a pipe begun
    // beside the figures would take them before its row is complete).
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(G(), 0, 1, "0"));
    EXPECT_EQ(w->StatusText(), "Matrix is singular");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Results(0), (QStringList{"327.63", "2.09", "3.65"}));
    EXPECT_EQ(Results(1), (QStringList{"672.37", "1.91", "3.65"}));
}

// Every pipe shares the one flow: a pipe begun beside the figures takes them
// and Print, whichever row was typed first, until its row is complete.
TEST_F(ParallelPipesWindow, APipeBegunBesideTheFiguresTakesThemWhicheverRowWasTypedFirst) {
    // Typing one cell of a third pipe blanks every row's results and turns Print off until that
    // row's four cells are complete; after that all three rows show a result.
    EnglishExample();
    ExpectEnglishExample();
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(G(), 2, 0, "6"));
    EXPECT_EQ(Results(0), QStringList(3, ""));
    EXPECT_EQ(Results(1), QStringList(3, ""));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Pipe(2, {"6", "500", "0.012", "1"});
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(Results(r)[0].isEmpty()) << r;

    // The same fields, typed in either order, show the same.
    for (const bool pipeFirst : {true, false}) {
        SCOPED_TRACE(pipeFirst ? "the whole pipe first" : "the begun pipe first");
        Close();
        Open();
        ASSERT_TRUE(w);
        Flow("1000");
        if (pipeFirst) Pipe(0, {"8", "1000", "0.013", "0"});
        ASSERT_NO_FATAL_FAILURE(test::TypeCell(G(), 1, 0, "12"));
        if (!pipeFirst) Pipe(0, {"8", "1000", "0.013", "0"});
        EXPECT_EQ(Results(0), QStringList(3, ""));
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
}

// The flow entry's check keeps the flow to its decimals: what the window shows
// is worked from the flow it keeps, not from the digits typed beyond them.
TEST_F(ParallelPipesWindow, AFlowItsCheckKeepsAsZeroShowsWhatZeroShows) {
    EnglishExample();
    ExpectEnglishExample();
    Flow("0.0001");
    EXPECT_EQ(Entry(0)->EditValue(), "0");
    // A flow kept as zero shows the waiting status, not an error, and blanks every result.
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(Results(0), QStringList(3, ""));
    EXPECT_EQ(Results(1), QStringList(3, ""));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Rows 1, 2, 3 and 10 are filled directly, leaving rows 4 to 9 blank.
TEST_F(ParallelPipesWindow, BlankRowsCloseUpAndEveryFilledRowIsAPipe) {
    Flow("1000");
    for (int r : {0, 1, 2, 9}) G()->SetRowValues(r, {"8", "1000", "0.013", "0"});
    // The edit that completes row 10 calculates.
    G()->SetCellValue(9, 3, "");
    test::TypeCell(G(), 9, 3, "0");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    // The blank rows close up, so the four equal pipes sit in rows 1 to 4 at 1000 / 4 = 250 each,
    // and row 10 is left blank.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Results(r), (QStringList{"250.00", "1.60", "2.12"})) << r;
    EXPECT_EQ(test::Cells(G(), 9, 0, 6), QStringList(7, ""));
    // All ten rows filled: ten pipes.
    for (int r = 0; r < 10; ++r) G()->SetRowValues(r, {"8", "1000", "0.013", "0"});
    // RunCalculation solves without an edit: ten equal pipes take 1000 / 10 = 100 each.
    w->RunCalculation();
    for (int r = 0; r < 10; ++r) EXPECT_EQ(Results(r)[0], "100.00") << r;
    // An incomplete row does not calculate; Delete Row without a focused row blanks row 10.
    G()->setCurrentIndex({});
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    EXPECT_EQ(test::Cells(G(), 9, 0, 6), QStringList(7, ""));
    // The nine equal pipes left take 1000 / 9 = 111.11 each.
    EXPECT_EQ(Results(0)[0], "111.11");
}

// The cursor starts in row 5, column 1 with rows 1 to 4 empty, and eight cells typed with Tab make
// two pipes.
TEST_F(ParallelPipesWindow, ARowCompletedUnderEmptyRowsTakesTheCursorWithItWhenItMovesUp) {
    Flow("1000");
    G()->setFocus();
    G()->SetFocusedRow(4);
    G()->SetFocusedColumn(0);
    // Typing starts only once the grid has the focus, so the keys reach the grid.
    ASSERT_TRUE(QTest::qWaitFor([&] { return G()->hasFocus(); }));
    for (const char* cell : {"8", "1000", "0.013", "0", "12", "2000", "0.013", "2"}) {
        ASSERT_NO_FATAL_FAILURE(test::Keys(cell));
        ASSERT_NO_FATAL_FAILURE(test::Press(Qt::Key_Tab));
    }
    // The first pipe moved up to row 1 as it was completed; Tab went on from there, to the row below it.
    EXPECT_EQ(test::Cells(G(), 0, 0, 3), (QStringList{"8.00", "1000.00", "0.01300", "0.00"}));
    EXPECT_EQ(test::Cells(G(), 1, 0, 3), (QStringList{"12.00", "2000.00", "0.01300", "2.00"}));
    for (int r = 2; r < 10; ++r) EXPECT_EQ(test::Cells(G(), r, 0, 6), QStringList(7, "")) << r;
    ExpectEnglishExample();
    // The cursor is polled for up to 1000 ms, since it may reach row 3 only after the last Tab has
    // settled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return G()->FocusedRow() == 2 && G()->FocusedColumn() == 0; }, 1000))
        << G()->FocusedRow() << "," << G()->FocusedColumn();
}

// In metric, 8 in shows as 8 × 25.4 = 203.200 and 1000 ft as 1000 × 0.3048 = 304.800, and the
// first pipe's 327.63 gpm as 1240.206 L/m; SettleGrid waits for the queued commits before anything
// is read.
TEST_F(ParallelPipesWindow, MetricShowsTheSameProblemAndEnglishBringsItBack) {
    EnglishExample();
    w->UnitsAction("miMetric")->trigger();
    test::SettleGrid();
    EXPECT_EQ(G()->ColumnCaption(4), "Flowrate (L/m)");
    EXPECT_EQ(G()->ColumnCaption(5), "Velocity (m/s)");
    EXPECT_EQ(test::Cells(G(), 0, 0, 1), (QStringList{"203.200", "304.800"}));
    EXPECT_EQ(Results(0), (QStringList{"1240.206", "0.637", "1.112"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    w->UnitsAction("miEnglish")->trigger();
    test::SettleGrid();
    ExpectEnglishExample();
}

// Each case starts from the solved English example, so Print is on, then sets the flow and row 1
// directly and recalculates. Print must be on only when the status is "Data entry okay", and no
// result cell may show inf, nan, an exponent or a figure beyond 1e12.
TEST_F(ParallelPipesWindow, NoEntryHangsOrShowsAnUnsoundNumberAndEveryFailureDisablesPrint) {
    struct Case {
        QString flow;
        QStringList pipe;
        QString status;
    };
    const Case cases[] = {
        {"", {"8", "1000", "0.013", "0"}, kWaiting},
        {".", {"8", "1000", "0.013", "0"}, "Invalid value: must be positive and numeric."},  // no number: refused
        {"1000", {".", "1000", "0.013", "0"}, kWaiting},
        {"1000", {"0", "1000", "0.013", "0"}, kWaiting},
        {"1000", {"8", "1000", "0", "0"}, "Matrix is singular"},
        {"99999999999999999999", {"8", "1000", "0.013", "0"}, test::kTooLargeRefusal},
        {"1000", {"99999999999999999999", "1000", "0.013", "0"}, kWaiting},
        {"1000", {"8", "1000", "99999999999999999999", "0"}, kWaiting},
        // A pipe too narrow to matter takes next to nothing.
        {"1000", {"0.0000001", "1000", "0.013", "0"}, "Data entry okay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.flow + " / " + c.pipe.join(",")).toStdString());
        EnglishExample();
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        Entry(0)->SetEditValue(c.flow);
        G()->SetRowValues(0, c.pipe);
        w->RunCalculation();
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.status == "Data entry okay");
        test::ExpectStatus(w->StatusText(), c.status);
        for (int r = 0; r < G()->RowCount(); ++r)
            for (const QString& s : Results(r)) EXPECT_FALSE(test::ShowsUnsoundNumber(s)) << s.toStdString();
        // Row 1 is blanked so that the next case types the example into an empty row.
        G()->SetRowValues(0, QStringList(7, ""));
    }
}

TEST_F(ParallelPipesWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Parallel Pipes", "parallelpipes.html", hooks);
}

// The print fixture; PrintedLines presses Print and returns the report's text as read back from
// its PDF.
class ParallelPipesReport : public test::PipeReportTest<ParallelPipes> {
protected:
    ParallelPipesReport() : PipeReportTest("Parallel Pipes") {}
};

// The report is landscape; the flow follows "Data Entered", and after "Results" come the seven
// captions on one line, then one line per pipe with its entries and results as the grid shows
// them.
TEST_F(ParallelPipesReport, PrintsTheFlowAndAllSevenColumns) {
    test::TypeInto(Entry(0), "1000", Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(test::TypePipe(w->dxGrid1(), 0, {"8", "1000", "0.013", "0"}));
    ASSERT_NO_FATAL_FAILURE(test::TypePipe(w->dxGrid1(), 1, {"12", "2000", "0.013", "2"}));
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("parallel.pdf");
    EXPECT_EQ(FormReportEngine(*w).Orientation(), QPageLayout::Landscape);
    // indexOf gives -1 when the heading is missing, so ASSERT_GE stops before lines[data + 1] is
    // read and prints every line.
    const qsizetype data = lines.indexOf("Data Entered");
    ASSERT_GE(data, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[data + 1], "Flowrate = 1000.00 gpm");
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GT(results, data);
    EXPECT_EQ(lines.mid(results + 1),
              (QStringList{"Diameter (in) Length (ft) Manning's N Minor Loss Coefficient Flowrate (gpm) Velocity (fps) "
                           "Headloss (ft)",
                           "8.00 1000.00 0.01300 0.00 327.63 2.09 3.65", "12.00 2000.00 0.01300 2.00 672.37 1.91 3.65"}));
}

}  // namespace
}  // namespace velmora::parallel_pipes_test
