// The Series Pipes window driven as a user drives it: the flow entry, typing
// into the grid's cells, Delete Row, the units toolbar, Print.
#include "PipeWindowTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "tools/pipes/SeriesPipe.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::series_pipe_test {
namespace {

// The status shown while the flow or a pipe is incomplete.
const QString kWaiting = "Awaiting valid data entry...";
// The English sentence; %1 takes the equivalent diameter.
const QString kSentence =
    "If this series of pipes was represented by a single pipe, 1000 ft long with a Manning's N of 0.010, the pipe "
    "diameter would be %1  in .";

// Each test gets a fresh Series Pipes window, opened through the Hydraulics menu and held in w.
class SeriesPipeWindow : public test::WindowTest<test::MenuWindowDriver<SeriesPipe>> {
protected:
    SeriesPipeWindow() : WindowTest(ToolGroup::Hydraulics, "Series Pipes") {}

    Grid* G() { return w->dxGrid1(); }
    // Tab leaves the flow entry, which commits it.
    void Flow(const QString& text) { test::TypeInto(Entry(0), text, Qt::Key_Tab, test::OldText::Erased); }
    void Pipe(int row, const QStringList& cells) { ASSERT_NO_FATAL_FAILURE(test::TypePipe(G(), row, cells)); }
    // Columns 4 to 6 are the computed friction loss, minor loss and velocity.
    QStringList Results(int row) { return test::Cells(G(), row, 4, 6); }
    // The three boxes hold the friction total, the minor total and the total head loss.
    QStringList Totals() { return {w->dxTextEdit1(0)->text(), w->dxTextEdit1(1)->text(), w->dxTextEdit1(2)->text()}; }
    QString Sentence() { return w->lblPipeMessage()->text(); }

    // The pipes first: with a flow each accepted cell calculates, and an empty row above the one being typed
    // would be closed up under the cursor.
    void WorkedExample(int secondRow = 1) {
        Pipe(0, {"6", "100", "0.013", "0.5"});
        Pipe(secondRow, {"8", "200", "0.012", "1"});
        Flow("448.8");
    }
    // The same figures as the calculation test for these two pipes at 448.8 gpm.
    void ExpectWorkedExample() {
        EXPECT_EQ(Results(0), (QStringList{"3.18", "0.20", "5.09"}));
        EXPECT_EQ(Results(1), (QStringList{"1.17", "0.13", "2.86"}));
        EXPECT_EQ(Totals(), (QStringList{"4.34", "0.33", "4.67"}));
        EXPECT_EQ(Sentence(), kSentence.arg("7.79"));
        EXPECT_EQ(w->StatusText(), "Data entry okay");
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
};

TEST_F(SeriesPipeWindow, OpensWithOneHundredAndOneEmptyRowsAndEnglishCaptions) {
    EXPECT_EQ(w->windowTitle(), "Series Pipes");
    EXPECT_EQ(w->Tag(), "HydraulicsSeriesPipes");
    // The grid starts with 101 empty rows of seven cells.
    EXPECT_EQ(G()->RowCount(), 101);
    EXPECT_EQ(G()->RowTexts(0), QStringList(7, ""));
    QStringList captions;
    for (int c = 0; c < G()->ColumnCount(); ++c) captions << G()->ColumnCaption(c);
    EXPECT_EQ(captions, (QStringList{"Diameter (in)", "Length (ft)", "Manning's N", "Minor Losses",
                                     "Friction Head Loss (ft)", "Minor Head Loss (ft)", "Velocity (fps)"}));
    EXPECT_EQ(w->Units(0)->text(), "gpm");
    EXPECT_EQ(w->UnitLabelAt(3)->text(), "ft");
    EXPECT_EQ(w->FieldAt(5)->accessibleName(), "Total Head Loss");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Sentence(), "");
}

TEST_F(SeriesPipeWindow, TwoPipesGiveTheirLossesTotalsAndTheEquivalentPipe) {
    WorkedExample();
    ExpectWorkedExample();
    // The cells keep their values; the grid shows them rounded.
    EXPECT_EQ(G()->CellText(0, 0), "6.00");
    EXPECT_EQ(G()->CellText(0, 2), "0.013");
    EXPECT_EQ(G()->CellText(0, 3), "0.50");
    EXPECT_TRUE(G()->CellValue(0, 5).startsWith("0.20138"));
    // Row 2 holds no pipe, so it gets no results.
    EXPECT_EQ(Results(2), (QStringList{"", "", ""}));
}

TEST_F(SeriesPipeWindow, AnEmptyRowAmongThePipesIsClosedUp) {
    // The second pipe goes into row 2, leaving row 1 empty until the calculation closes it up.
    WorkedExample(2);
    ExpectWorkedExample();
    EXPECT_EQ(test::Cells(G(), 1, 0, 3), (QStringList{"8.00", "200.00", "0.012", "1.00"}));
    // After closing up, row 2 is empty again.
    EXPECT_EQ(test::Cells(G(), 2, 0, 6), QStringList(7, ""));
}

TEST_F(SeriesPipeWindow, OnePipeIsItsOwnEquivalentAndFlowZeroLosesNothing) {
    Flow("448.8");
    Pipe(0, {"12", "1000", "0.010", "0"});
    // This single pipe is the reference pipe, so its equivalent diameter is its own.
    EXPECT_EQ(Sentence(), kSentence.arg("12.00"));
    // A zero flow zeroes the losses but keeps the sentence, since the equivalent diameter does not
    // depend on the flow.
    Flow("0");
    EXPECT_EQ(Results(0), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(Sentence(), kSentence.arg("12.00"));
}

TEST_F(SeriesPipeWindow, AnEmptyFlowOrAnIncompletePipeWaitsWithPrintDisabled) {
    WorkedExample();
    // Emptying the flow clears every result, total and the sentence, not only the flow.
    Flow("");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Results(0), (QStringList{"", "", ""}));
    EXPECT_EQ(Totals(), (QStringList{"", "", ""}));
    EXPECT_EQ(Sentence(), "");

    Flow("448.8");
    ExpectWorkedExample();
    // Emptying one cell of a pipe: that pipe's results go at once, then the whole problem fails.
    ASSERT_NO_FATAL_FAILURE(test::EraseCell(G(), 1, 2));
    EXPECT_EQ(G()->CellValue(1, 2), "");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // The first pipe is complete, yet its results are cleared too, because the whole problem now
    // waits.
    EXPECT_EQ(Results(0), (QStringList{"", "", ""}));
    EXPECT_EQ(Results(1), (QStringList{"", "", ""}));
    EXPECT_EQ(Totals(), (QStringList{"", "", ""}));
    EXPECT_EQ(Sentence(), "");
}

TEST_F(SeriesPipeWindow, TheCursorGoesOnToTheNextPipeAfterTheMinorLoss) {
    Flow("448.8");
    Pipe(0, {"6", "100", "0.013", "0.5"});
    // After the minor loss, column 3, the cursor goes to column 0 of the next row.
    EXPECT_TRUE(QTest::qWaitFor([&] { return G()->FocusedRow() == 1 && G()->FocusedColumn() == 0; }, 1000))
        << G()->FocusedRow() << "," << G()->FocusedColumn();
    // No letter or sign reaches a cell.
    test::TypeCell(G(), 1, 0, "-1a2x");
    EXPECT_EQ(G()->CellValue(1, 0), "12");
}

TEST_F(SeriesPipeWindow, APipeTypedWithTabUnderEmptyRowsStaysOnePipeInTheTopRow) {
    Flow("448.8");
    // The cursor put on row 3 once; every other cell is reached with Tab alone.
    G()->setFocus();
    // Row index 2 is the third row; rows 0 and 1 above it are empty.
    G()->SetFocusedRow(2);
    G()->SetFocusedColumn(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return G()->hasFocus(); }));
    for (const char* cell : {"6", "100", "0.013", "0.5", "8", "200", "0.012", "1"}) {
        ASSERT_NO_FATAL_FAILURE(test::Keys(cell));
        ASSERT_NO_FATAL_FAILURE(test::Press(Qt::Key_Tab));
    }
    // Both pipes end in rows 0 and 1 because the empty rows are closed up while they are typed.
    EXPECT_EQ(test::Cells(G(), 0, 0, 3), (QStringList{"6.00", "100.00", "0.013", "0.50"}));
    EXPECT_EQ(test::Cells(G(), 1, 0, 3), (QStringList{"8.00", "200.00", "0.012", "1.00"}));
    for (int r : {2, 3}) EXPECT_EQ(test::Cells(G(), r, 0, 6), QStringList(7, "")) << r;
    ExpectWorkedExample();
    // The cursor waits at the start of the next pipe.
    EXPECT_TRUE(QTest::qWaitFor([&] { return G()->FocusedRow() == 2 && G()->FocusedColumn() == 0; }, 1000))
        << G()->FocusedRow() << "," << G()->FocusedColumn();
}

TEST_F(SeriesPipeWindow, DeleteRowRemovesTheFocusedPipeAndAlwaysAppendsARow) {
    WorkedExample();
    G()->SetFocusedRow(0);
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    // The grid is refilled to 101 rows after the deleted one.
    test::SettleGrid();
    EXPECT_EQ(G()->RowCount(), 101);
    EXPECT_EQ(test::Cells(G(), 0, 0, 0), QStringList{"8.00"});
    // With only the 8-inch pipe left, the equivalent pipe becomes 9.91 in.
    EXPECT_EQ(Sentence(), kSentence.arg("9.91"));
    // Without a focused row nothing goes and the grid grows.
    G()->setCurrentIndex({});
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    EXPECT_EQ(G()->RowCount(), 102);
    EXPECT_EQ(w->StatusText(), "Data entry okay");
}

TEST_F(SeriesPipeWindow, MetricShowsTheSameProblemAndEnglishBringsItBack) {
    WorkedExample();
    w->UnitsAction("miMetric")->trigger();
    test::SettleGrid();
    // The switch converts the flow entry too: 448.8 gpm becomes 1698.893 L/m.
    EXPECT_EQ(Entry(0)->text(), "1698.893");
    EXPECT_EQ(w->Units(0)->text(), "L/m");
    EXPECT_EQ(test::Cells(G(), 0, 0, 1), (QStringList{"152.400", "30.480"}));
    EXPECT_EQ(Results(0), (QStringList{"0.968", "0.061", "1.552"}));
    EXPECT_EQ(Results(1), (QStringList{"0.356", "0.039", "0.873"}));
    EXPECT_EQ(G()->ColumnCaption(0), "Diameter (mm)");
    EXPECT_EQ(G()->ColumnCaption(6), "Velocity (mps)");
    EXPECT_EQ(Sentence(),
              "If this series of pipes was represented by a single pipe, 1000 m long with a Manning's N of 0.010, the "
              "pipe diameter would be 247.216  mm .");
    // The button of the system in force converts nothing.
    w->UnitsAction("miMetric")->trigger();
    // The same figures confirm that the second press converted nothing.
    EXPECT_EQ(test::Cells(G(), 0, 0, 1), (QStringList{"152.400", "30.480"}));

    w->UnitsAction("miEnglish")->trigger();
    test::SettleGrid();
    EXPECT_EQ(Entry(0)->text(), "448.80");
    EXPECT_EQ(G()->ColumnCaption(6), "Velocity (fps)");
    // Back in English, every entry and result matches the worked example again.
    ExpectWorkedExample();
}

TEST_F(SeriesPipeWindow, ASwitchBeforeAnyResultConvertsTheTypedPipesToo) {
    // No flow has been typed, so nothing is calculated before the switch.
    Pipe(0, {"6", "100", "0.013", "0.5"});
    ASSERT_EQ(w->StatusText(), kWaiting);
    w->UnitsAction("miMetric")->trigger();
    // In metric the minor loss coefficient is shown to three decimals.
    EXPECT_EQ(test::Cells(G(), 0, 0, 3), (QStringList{"152.400", "30.480", "0.013", "0.500"}));
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(test::Cells(G(), 0, 0, 3), (QStringList{"6.00", "100.00", "0.013", "0.50"}));
}

TEST_F(SeriesPipeWindow, OpensInMetricWithTheLoadsVelocityCaption) {
    Close();
    // Opened with system 2, the window is metric from the start, and its velocity caption is
    // "m/s", not the "mps" a switch gives.
    Open(2);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->mese, 2);
    EXPECT_EQ(G()->ColumnCaption(6), "Velocity (m/s)");
    Flow("1000");
    Pipe(0, {"1000", "1000", "0.010", "0"});
    EXPECT_EQ(Sentence(),
              "If this series of pipes was represented by a single pipe, 1000 m long with a Manning's N of 0.010, the "
              "pipe diameter would be 1000.000  mm .");
}

// The totals are rounded once, to the digits their boxes show: a sum just
// below a half (1.1854978 m, 6.1149985 ft) is not first rounded up to it.
TEST_F(SeriesPipeWindow, TotalsJustBelowAHalfRoundDown) {
    Pipe(0, {"4", "300", "0.013", "0.5"});
    Flow("121.2");
    // 6.1149985 ft is shown as 6.11.
    EXPECT_EQ(Totals(), (QStringList{"6.04", "0.07", "6.11"}));
    Close();
    Open(2);
    ASSERT_TRUE(w);
    Pipe(0, {"300", "100", "0.013", "0"});
    Flow("6317.3");
    // The minor coefficient is 0, so the minor total is 0.000; 1.1854978 m is shown as 1.185.
    EXPECT_EQ(Totals(), (QStringList{"1.185", "0.000", "1.185"}));
    EXPECT_EQ(w->StatusText(), "Data entry okay");
}

TEST_F(SeriesPipeWindow, NoEntryHangsOrShowsAnUnsoundNumberAndEveryFailureDisablesPrint) {
    struct Case {
        QString flow;
        QStringList pipe;
        bool succeeds;
    };
    const Case cases[] = {
        {"", {"6", "100", "0.013", "0.5"}, false},
        {".", {"6", "100", "0.013", "0.5"}, false},  // no number: refused
        {"448.8", {".", "100", "0.013", "0.5"}, false},
        {"448.8", {"0", "100", "0.013", "0.5"}, false},
        {"448.8", {"6", "100", "0", "0"}, false},
        {"99999999999999999999", {"6", "100", "0.013", "0.5"}, false},
        {"448.8", {"0.0000001", "100", "0.013", "0.5"}, false},
        {"448.8", {"99999999999999999999", "1", "0.013", "0"}, false},
        {"448.8", {"6", "99999999999999999999", "0.013", "0.5"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.flow + " / " + c.pipe.join(",")).toStdString());
        // Each case first calculates the worked example so Print is on, then empties row 1 and
        // sets the flow and row 0 directly, without typing, before recalculating.
        WorkedExample();
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        G()->SetRowValues(1, QStringList(7, ""));
        Entry(0)->SetEditValue(c.flow);
        G()->SetRowValues(0, c.pipe);
        w->RunCalculation();
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.succeeds);
        // A flow beyond the largest shown is refused as too large.
        const bool tooLarge = c.flow == "99999999999999999999";
        const bool malformed = c.flow == ".";
        // Other failures leave the window waiting.
        test::ExpectStatus(w->StatusText(), c.succeeds  ? "Data entry okay"
                                            : tooLarge  ? test::kTooLargeRefusal
                                            : malformed ? "Invalid value: must be positive and numeric."
                                                        : kWaiting);
        QStringList shown = test::Cells(G(), 0, 4, 6) + Totals();
        // The sentence ends "... be 7.79  in .", and splitting on single spaces gives "7.79", "",
        // "in" and "." as the last four words, so word -4 is the diameter.
        shown << Sentence().section(' ', -4, -4);
        for (const QString& s : shown) EXPECT_FALSE(test::ShowsUnsoundNumber(s)) << s.toStdString();
        if (!c.succeeds) {
            EXPECT_EQ(Totals(), (QStringList{"", "", ""}));
            EXPECT_EQ(Sentence(), "");
        }
    }
}

TEST_F(SeriesPipeWindow, OneHundredAndTwoPipesAreAllComputed) {
    Flow("448.8");
    // Every one of the 101 rows, plus an appended 102nd, holds the same 6-inch pipe.
    for (int r = 0; r < 101; ++r) G()->SetRowValues(r, {"6", "100", "0.013", "0.5"});
    G()->AppendRow();
    G()->SetRowValues(101, {"6", "100", "0.013", "0.5"});
    w->RunCalculation();
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Results(101), (QStringList{"3.18", "0.20", "5.09"}));
    // 102 pipes at about 3.3775 ft each give 344.51 ft in the total head loss box.
    EXPECT_EQ(w->dxTextEdit1(2)->text(), "344.51");
}

TEST_F(SeriesPipeWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Series Pipes", "seriespipes.html", hooks);
}

class SeriesPipeReport : public test::PipeReportTest<SeriesPipe> {
protected:
    SeriesPipeReport() : PipeReportTest("Series Pipes") {}
};

// The report prints the flow, each pipe row and the totals, but not the equivalent pipe sentence.
TEST_F(SeriesPipeReport, PrintsTheFlowTheWrittenCellsAndTheTotalsWithoutTheSentence) {
    test::TypeInto(Entry(0), "448.8", Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(test::TypePipe(w->dxGrid1(), 0, {"6", "100", "0.013", "0.5"}));
    ASSERT_NO_FATAL_FAILURE(test::TypePipe(w->dxGrid1(), 1, {"8", "200", "0.012", "1"}));
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("series.pdf");
    // The series report prints in landscape, where the pumped report printed in portrait.
    EXPECT_EQ(FormReportEngine(*w).Orientation(), QPageLayout::Landscape);
    const qsizetype data = lines.indexOf("Data Entered");
    ASSERT_GE(data, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[data + 1], "Flowrate = 448.80 gpm");
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GT(results, data);
    // Two lines past "Results" come the pipe rows, with the minor coefficient to three decimals
    // and the minor loss to three (0.201).
    EXPECT_EQ(lines[results + 2], "6.00 100.00 0.013 0.500 3.18 0.201 5.09");
    EXPECT_EQ(lines[results + 3], "8.00 200.00 0.012 1.000 1.17 0.127 2.86");
    const qsizetype totals = lines.indexOf("Total Losses");
    // The totals heading comes straight after the second pipe row.
    ASSERT_EQ(totals, results + 4) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.mid(totals + 1),
              (QStringList{"Friction Head Loss = 4.34 ft", "Minor Head Loss = 0.33 ft", "Total Head Loss = 4.67 ft"}));
    EXPECT_FALSE(lines.join(" ").contains("equivalent", Qt::CaseInsensitive));
}

}  // namespace
}  // namespace velmora::series_pipe_test
