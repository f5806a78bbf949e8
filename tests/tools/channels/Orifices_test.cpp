// The Orifices window driven as a user drives it: three quantities and both
// elevations typed, the fourth solved, Add to Table, the units toolbar, Print.
#include "SolveTableTestSupport.h"

#include "frame/core/Checked.h"
#include "tools/channels/Orifices.h"

#include <QLabel>

namespace velmora::orifices_test {
namespace {

// The statuses the window shows after a good solve and after a failed one.
const QString kOk = "Data Entry Ok";
const QString kFailed = "Error in calculation";

// Fixture that opens the Orifices window from the Hydraulics group. Solve(i) presses the button
// that solves entry i.
class OrificesWindow : public test::SolveTableTest<Orifices> {
protected:
    OrificesWindow() : SolveTableTest(ToolGroup::Hydraulics, "Orifices") {}
    // Types the worked orifice with the flow left empty, then solves for the flow.
    void SolveExampleFlow() {
        TypeAll({"", "1", "0.6", "10", "2", "5"});
        Solve(0);
    }
};

// The window opens with six English captions and 100 empty rows. Until the tailwater is typed no
// Solve button is enabled. After that only the flow button is, because the flow is the one
// quantity left empty.
TEST_F(OrificesWindow, OpensWithAddEnabledAndTheCaptionsOfItsSystem) {
    EXPECT_EQ(w->Tag(), "HydraulicsOrifices");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 100);
    EXPECT_EQ(test::ColumnCaptions(w->dxGrid1()),
              (QStringList{"Flow (cfs)", "Area (sq ft)", "Orifice Coefficient", "Headwater Elevation(ft)",
                           "Center Elevation (ft)", "Tailwater Elevation (ft)"}));
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(),
              "Enter any three of the four variables to solve the last.  The Center Elevation and Tailwater "
              "Elevation must also be entered.");
    EXPECT_TRUE(w->cmdAdd()->isEnabled());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Both elevations are needed by every Solve.
    TypeAll({"", "1", "0.6", "10", "2"});
    EXPECT_EQ(SolveStates(), (QList<bool>{false, false, false, false}));
    Type(5, "5");
    EXPECT_EQ(SolveStates(), (QList<bool>{true, false, false, false}));
}

// The solve writes its results back into the entries. After tailwater 0 the tailwater entry shows
// 2.00, the centre the head was measured from. The headwater solve is fed the flow to ten
// decimals, so it lands on 10.00.
TEST_F(OrificesWindow, TheWorkedOrificeSolvesEachWay) {
    SolveExampleFlow();
    EXPECT_EQ(Entry(0)->DisplayText(), "10.77");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->cmdAdd()->isEnabled());
    // A tailwater below the centre: the head runs down to the centre, and the tailwater shows it.
    Type(5, "0");
    Solve(0);
    EXPECT_EQ(Entry(0)->DisplayText(), "13.62");
    EXPECT_EQ(Entry(5)->DisplayText(), "2.00");
    // The headwater from the flow of the worked orifice.
    TypeAll({"10.7666150483", "1", "0.6", "", "2", "5"});
    Solve(3);
    EXPECT_EQ(Entry(3)->DisplayText(), "10.00");
    EXPECT_EQ(w->StatusText(), kOk);
    // The elevations compare as numbers.
    TypeAll({"", "1", "0.6", "12", "9.5", "10"});
    Solve(0);
    EXPECT_EQ(Entry(5)->DisplayText(), "10.00");
}

// A failed solve empties the flow entry and disables Print, even after an Add had enabled it. A
// zero coefficient is refused with its own status and also leaves the flow empty.
TEST_F(OrificesWindow, AHeadwaterBelowTheTailwaterAndANoughtCoefficientFail) {
    SolveExampleFlow();
    Add();
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    TypeAll({"", "1", "0.6", "4", "2", "5"});
    Solve(0);
    EXPECT_EQ(w->StatusText(), kFailed);
    EXPECT_EQ(Entry(0)->EditValue(), "");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Type(3, "10");
    Type(2, "0");
    Solve(0);
    EXPECT_EQ(w->StatusText(), "Oriface Coeficient must be > 0");
    EXPECT_EQ(Entry(0)->EditValue(), "");
}

// Print is enabled only by Add and stays enabled across a units switch. Any typed change disables
// it, and switching units back does not restore it.
TEST_F(OrificesWindow, PrintFollowsAddAndEntryChangesAndSurvivesAUnitsSwitch) {
    SolveExampleFlow();
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Add();
    EXPECT_EQ(Row(0), (QStringList{"10.77", "1.00", "0.600", "10.00", "2.000", "5.00"}));
    // Add moves the focus to the next row, so a further Add fills row 1.
    EXPECT_EQ(w->dxGrid1()->FocusedRow(), 1);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    Units("miMetric");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    Type(1, "2");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Units("miEnglish");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Metric shows each column of the added row converted, and the caption and unit label follow.
// English then brings back exactly the texts that Add wrote.
TEST_F(OrificesWindow, MetricAndBackGivesEachCellItsValue) {
    SolveExampleFlow();
    Add();
    Units("miMetric");
    EXPECT_EQ(Row(0), (QStringList{"0.305", "0.093", "0.600", "3.048", "0.610", "1.524"}));
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(3), "Headwater Elevation(m)");
    EXPECT_EQ(w->Units(1)->text(), "sq m");
    Units("miEnglish");
    // The centre column keeps its three decimals, as Add wrote it.
    EXPECT_EQ(Row(0), (QStringList{"10.77", "1.00", "0.600", "10.00", "2.000", "5.00"}));
}

// A cell whose converted value cannot be shown is emptied, while the other cells still convert.
// The centre 2 m becomes 6.562 ft. The window then shows the calculation error and disables Print.
TEST_F(OrificesWindow, ACellTooLargeForTheOtherSystemIsEmptiedAndTheSwitchFails) {
    Units("miMetric");
    Grid* grid = w->dxGrid1();
    // 500,000,000,000 m is 1.64e12 ft: too large to show, so never left as metres under a feet caption.
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 3, "500000000000"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 2, "0.6"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 4, "2"));
    Units("miEnglish");
    EXPECT_EQ(Row(0)[3], "");
    EXPECT_EQ(Row(0)[2], "0.600");  // the coefficient is the same in both systems
    EXPECT_EQ(Row(0)[4], "6.562");  // the centre column with its three decimals
    EXPECT_EQ(w->StatusText(), QString::fromUtf8(CalculationErrorText));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Every hostile entry is tried against the worked values, with kOk as the status a good solve
// shows. Afterwards each unit switch must leave every grid cell sound.
TEST_F(OrificesWindow, NoHostileEntryHangsOrShowsAnUnsoundNumberAndEveryFailureDisablesPrint) {
    test::SolveEveryHostileEntry(*this, {"10.77", "1", "0.6", "10", "2", "5"}, kOk);
    for (const char* key : {"miMetric", "miEnglish"}) {
        Units(key);
        test::ExpectSoundCells(w->dxGrid1());
    }
}

// Row c·N + k holds the worked row with hostile text k pasted into column c, so each pair of
// column and text has a row to itself. typed records those pairs so that such a cell may stay as
// pasted. Switching to metric, English and metric again converts each way and then once more from
// the converted values.
TEST_F(OrificesWindow, HostileCellsConvertSoundly) {
    Grid* grid = w->dxGrid1();
    const QStringList texts = test::HostileTexts();
    std::map<std::pair<int, int>, QString> typed;
    for (int c = 0; c < 6; ++c)
        for (int k = 0; k < texts.size(); ++k) {
            const int r = c * static_cast<int>(texts.size()) + k;
            grid->SetRowValues(r, {"10.77", "1.00", "0.600", "10.00", "2.000", "5.00"});
            ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(grid, r, c, texts[k]));
            typed[{r, c}] = texts[k];
        }
    for (const char* key : {"miMetric", "miEnglish", "miMetric"}) {
        Units(key);
        test::ExpectSoundCellsOrAsTyped(grid, typed);
    }
}

TEST_F(OrificesWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Orifices", "orifices.html", hooks);
}

// Fixture whose PrintedLines returns the text of a printed file as lines.
class OrificesReport : public test::PipeReportTest<Orifices> {
protected:
    OrificesReport() : PipeReportTest("Orifices") {}
};

// Entries 1 to 5 are typed, each followed by Tab. The flow is solved and added to row 0, which
// moves the focus to row 1.
TEST_F(OrificesReport, PrintsTheTableUpToItsLastFilledRow) {
    const QStringList values = {"", "1", "0.6", "10", "2", "5"};
    for (int i = 1; i < 6; ++i) test::TypeInto(Entry(i), values[i], Qt::Key_Tab);
    QTest::mouseClick(w->cmdSolve(0), Qt::LeftButton);
    QTest::mouseClick(w->cmdAdd(), Qt::LeftButton);
    // Row 3 chosen (its empty cells empty the entries) and filled; row 2 stays empty.
    w->dxGrid1()->SetFocusedRow(2);
    // Doubling the area doubles the flow: 2 · 10.7666 gives 21.53.
    const QStringList second = {"", "2", "0.6", "10", "2", "5"};
    for (int i = 1; i < 6; ++i) test::TypeInto(Entry(i), second[i], Qt::Key_Tab);
    QTest::mouseClick(w->cmdSolve(0), Qt::LeftButton);
    QTest::mouseClick(w->cmdAdd(), Qt::LeftButton);
    // Row 1 between the two added rows is still empty.
    ASSERT_EQ(w->dxGrid1()->CellText(1, 0), "");
    // The lines from two past "Results" must hold just the two filled rows, with no line for the
    // empty row between them.
    const QStringList lines = PrintedLines("orifices.pdf");
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GE(results, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.mid(results + 2), (QStringList{"10.77 1.00 0.600 10.00 2.000 5.00", "21.53 2.00 0.600 10.00 2.000 5.00"}))
        << lines.join("\n").toStdString();
}

}  // namespace
}  // namespace velmora::orifices_test
