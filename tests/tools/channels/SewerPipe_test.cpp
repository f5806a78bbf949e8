// The Sewer Pipes window driven as a user drives it: three quantities typed,
// the fourth solved, Add to Table, rows chosen, the units toolbar, Print.
#include "SolveTableTestSupport.h"

#include "frame/core/Checked.h"
#include "tools/channels/SewerPipe.h"

#include <QLabel>

namespace velmora::sewer_pipe_test {
namespace {

// Status text the window shows after a good solve or Add.
const QString kOk = "Data Entry OK";
// Status text shared by every calculation that fails.
const QString kFallback = QString::fromUtf8(CalculationErrorText);

// Fixture that opens the Sewer Pipes window through the Hydraulics tool group.
class SewerPipeWindow : public test::SolveTableTest<SewerPipe> {
protected:
    SewerPipeWindow() : SolveTableTest(ToolGroup::Hydraulics, "Sewer Pipes") {}
    // Leaves the flow blank, types the reference pipe and solves the flow, giving 3.56.
    void SolveExampleFlow() {
        TypeAll({"", "12", "0.013", "1"});
        Solve(0);
    }
};

TEST_F(SewerPipeWindow, OpensWithAHundredEmptyRowsAndAddDisabled) {
    EXPECT_EQ(w->windowTitle(), "Sewer Pipes");
    EXPECT_EQ(w->Tag(), "HydraulicsSewerPipes");
    // The grid starts with 100 rows and focus on row 0.
    EXPECT_EQ(w->dxGrid1()->RowCount(), 100);
    EXPECT_EQ(w->dxGrid1()->FocusedRow(), 0);
    EXPECT_EQ(test::ColumnCaptions(w->dxGrid1()),
              (QStringList{"Flow (cfs)", "Diameter (in)", "Manning's N", "Slope (%)", "Velocity (fps)"}));
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Enter three of the four variables and solve the last.");
    // Solve buttons are named by index in parentheses. Each one's accessible name gives the
    // quantity it solves.
    EXPECT_EQ(w->cmdSolve(1)->objectName(), "cmdSolve(1)");
    EXPECT_EQ(w->cmdSolve(1)->accessibleName(), "Solve Diameter");
    EXPECT_EQ(w->Units(1)->text(), "in");
    EXPECT_EQ(w->Units(3)->text(), "%");
    EXPECT_FALSE(w->cmdAdd()->isEnabled());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_TRUE(w->UnitsAction("miEnglish")->isChecked());
}

TEST_F(SewerPipeWindow, TheWorkedPipeSolvesAddsAndSolvesBack) {
    TypeAll({"", "12", "0.013", "1"});
    // Only the blank entry's Solve is enabled, since the other three are filled.
    EXPECT_EQ(SolveStates(), (QList<bool>{true, false, false, false}));
    Solve(0);
    EXPECT_EQ(Entry(0)->DisplayText(), "3.56");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->cmdAdd()->isEnabled());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Add();
    // Add writes the four entries plus the velocity, which is worked out at that moment.
    EXPECT_EQ(Row(0), (QStringList{"3.56", "12.00", "0.013", "1.00", "4.54"}));
    // Focus moves to the next row, so a second Add fills a fresh row.
    EXPECT_EQ(w->dxGrid1()->FocusedRow(), 1);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // The entries keep the values just added.
    EXPECT_EQ(Shown(), (QStringList{"3.56", "12.00", "0.013", "1.00"}));
    // Solving back from the unrounded flow gives each quantity again.
    Solve(1);
    EXPECT_EQ(Entry(1)->DisplayText(), "12.00");
    // Add may not be enabled while the status reports anything other than success.
    EXPECT_FALSE(w->cmdAdd()->isEnabled() && w->StatusText() != kOk);
    Solve(2);
    EXPECT_EQ(Entry(2)->DisplayText(), "0.013");
    Solve(3);
    EXPECT_EQ(Entry(3)->DisplayText(), "1.00");
    EXPECT_EQ(w->StatusText(), kOk);
}

// With flow 3.563 instead of 3.5628…, the solved slope is slightly above 1. The focused entry
// shows it formatted as "1.00" while its edit value keeps more than eight characters of the
// unrounded figure.
TEST_F(SewerPipeWindow, ASlopeSolvedWithTheFocusInItShowsItsFormatAndKeepsItsDigits) {
    TypeAll({"3.563", "12", "0.013", ""});
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(3)));
    w->cmdSolve(3)->click();
    ASSERT_TRUE(Entry(3)->hasFocus());
    EXPECT_EQ(Entry(3)->text(), "1.00");
    EXPECT_GT(Entry(3)->EditValue().size(), 8) << Entry(3)->EditValue().toStdString();
}

TEST_F(SewerPipeWindow, MetricTakesMillimetresAndAddsTheVelocityWithTwoDecimals) {
    // The metric button switches the diameter units to mm and the velocity caption to m/s.
    Units("miMetric");
    EXPECT_EQ(w->Units(1)->text(), "mm");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(4), "Velocity (m/s)");
    TypeAll({"", "300", "0.013", "1"});
    Solve(0);
    EXPECT_EQ(Entry(0)->DisplayText(), "0.097");
    Add();
    EXPECT_EQ(w->dxGrid1()->CellText(0, 4), "1.37");
}

TEST_F(SewerPipeWindow, ANOfZeroIsRefusedAndWhatCannotBeComputedShowsTheSharedText) {
    TypeAll({"", "12", "0", "1"});
    Solve(0);
    // Manning's n of 0 is refused with its own message. The sought flow entry stays empty.
    EXPECT_EQ(w->StatusText(), "Mannings N must be greater than 0");
    EXPECT_EQ(Entry(0)->EditValue(), "");
    // A slope of 0 solving the diameter: the entry keeps its value, Add stays disabled.
    SolveExampleFlow();
    // This Add enables Print, so the checks below can show that the failure turns it off.
    Add();
    TypeAll({"3.56", "12", "0.013", "0"});
    Solve(1);
    // A slope of 0 makes the diameter uncomputable. The shared failure text appears and the old
    // diameter is kept.
    EXPECT_EQ(w->StatusText(), kFallback);
    EXPECT_EQ(Entry(1)->DisplayText(), "12.00");
    EXPECT_FALSE(w->cmdAdd()->isEnabled());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // A slope of 0 solving the flow gives none, without error.
    Solve(0);
    EXPECT_EQ(w->StatusText(), kOk);
    // With slope 0 the flow solves to 0 and the status stays OK.
    EXPECT_EQ(Entry(0)->DisplayText(), "0.00");
    // ... but Add has no velocity for a diameter of 0.
    Type(1, "0");
    Solve(0);
    Add();
    // Add fails on the velocity for diameter 0. Row 1 stays blank and Print is turned off.
    EXPECT_EQ(w->StatusText(), kFallback);
    EXPECT_EQ(Row(1), QStringList(5, ""));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(SewerPipeWindow, ARowChosenOverAValueAKeyCutShowsTheRowAndEndsTheHold) {
    SolveExampleFlow();
    Add();
    // A refused key leaves the flow the row holds: held back, Print off.
    Type(0, "3q.56");
    EXPECT_EQ(Entry(0)->EditValue(), "3.56");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // The row chosen takes the entries' place, the same flow included.
    ChooseRow(0);
    EXPECT_EQ(Shown(), (QStringList{"3.56", "12.00", "0.013", "1.00"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    Solve(1);
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_EQ(Entry(1)->DisplayText(), "12.00");
}

TEST_F(SewerPipeWindow, AddFindsTheFirstRowWithoutAFlowAndStaysWhenThereIsNone) {
    Grid* grid = w->dxGrid1();
    // Row 1 already holds a flow. The second Add therefore skips it and writes row 2, leaving
    // focus on row 3.
    grid->SetCellValue(1, 0, "1");
    SolveExampleFlow();
    Add();
    Add();
    EXPECT_EQ(grid->FocusedRow(), 3);
    EXPECT_EQ(Row(2)[0], "3.56");
    // Every row now holds a flow. Add writes into the focused row 99, and focus stays there.
    for (int r = 0; r < 100; ++r) grid->SetCellValue(r, 0, "1");
    ChooseRow(99);
    SolveExampleFlow();
    Add();
    EXPECT_EQ(grid->FocusedRow(), 99);
    EXPECT_EQ(Row(99)[4], "4.54");
}

TEST_F(SewerPipeWindow, MetricAndBackGivesEachCellItsValue) {
    SolveExampleFlow();
    Add();
    Units("miMetric");
    // Each cell is converted: 3.56 cfs → 0.101 cms, 12 in → 304.800 mm, 4.54 fps → 1.38 m/s.
    // Manning's n and slope are unchanged.
    EXPECT_EQ(Row(0), (QStringList{"0.101", "304.800", "0.013", "1.00", "1.38"}));
    EXPECT_EQ(test::ColumnCaptions(w->dxGrid1())[0], "Flow (cms)");
    // The entries were converted; nothing was solved and Print kept its state.
    EXPECT_EQ(Entry(1)->DisplayText(), "304.800");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // Pressing the button of the system in force converts nothing.
    Units("miMetric");
    EXPECT_EQ(Row(0)[0], "0.101");
    Units("miEnglish");
    // Converting back restores each cell's original display.
    EXPECT_EQ(Row(0), (QStringList{"3.56", "12.00", "0.013", "1.00", "4.54"}));
    // Rows without a flow stay as they are.
    w->dxGrid1()->SetCellValue(5, 1, "12");
    Units("miMetric");
    // A row without a flow is not converted. Its display takes the metric format, "12.000", but
    // the stored value remains "12".
    EXPECT_EQ(Row(5)[1], "12.000");
    EXPECT_EQ(w->dxGrid1()->CellValue(5, 1), "12");
}

TEST_F(SewerPipeWindow, ACellTooLargeForTheOtherSystemFailsTheSwitch) {
    SolveExampleFlow();
    Add();
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // 99,999,999,999 in is shown in English but would be 2.5e12 mm.
    w->dxGrid1()->SetRowValues(1, {"3", "99999999999", "0.013", "1", "4"});
    Units("miMetric");
    // Only the oversized cell is emptied. The other rows still convert, and the failure shows the
    // shared text and disables Print.
    EXPECT_EQ(Row(1)[1], "");
    EXPECT_EQ(Row(0)[1], "304.800");
    EXPECT_EQ(w->StatusText(), kFallback);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(SewerPipeWindow, NoHostileEntryHangsOrShowsAnUnsoundNumberAndEveryFailureDisablesPrint) {
    // Every hostile text is tried in every entry, with each other quantity then solved, starting
    // from the reference pipe. OK is the text that marks success.
    test::SolveEveryHostileEntry(*this, {"3.56", "12", "0.013", "1"}, kOk);
}

TEST_F(SewerPipeWindow, HostileCellsConvertAndCopyIntoTheEntriesSoundly) {
    Grid* grid = w->dxGrid1();
    const QStringList texts = test::HostileTexts();
    std::map<std::pair<int, int>, QString> typed;
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < texts.size(); ++k) {
            // Each column and hostile text get a row of their own, numbered column × text count +
            // text index. The other cells of that row keep the reference values.
            const int r = c * static_cast<int>(texts.size()) + k;
            grid->SetRowValues(r, {"3.56", "12", "0.013", "1", "4.54"});
            ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(grid, r, c, texts[k]));
            typed[{r, c}] = texts[k];
        }
    // The system is switched three times. After each switch, every cell must be sound unless it
    // still holds the text pasted into it.
    for (const char* key : {"miMetric", "miEnglish", "miMetric"}) {
        Units(key);
        test::ExpectSoundCellsOrAsTyped(grid, typed);
    }
    // The entries hold a row's cells as typed, or solved figures, which must be sound.
    for (int r = 0; r < 4 * static_cast<int>(texts.size()); ++r) {
        SCOPED_TRACE(r);
        grid->SetFocusedRow(r);
        for (int i = 0; i < 4; ++i) {
            // Runs each enabled solve on the row's entries. Any entry no longer holding a hostile
            // text must then show a sound number.
            if (w->cmdSolve(i)->isEnabled()) w->Solve(i);
            for (int j = 0; j < 4; ++j)
                if (!texts.contains(Entry(j)->EditValue())) {
                    EXPECT_FALSE(test::ShowsUnsoundNumber(Entry(j)->DisplayText())) << j;
                }
        }
    }
}

TEST_F(SewerPipeWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    // The Sewer Pipes menu item must be enabled, and Help must open sewerpipes.html.
    test::ExpectMenuItemAndHelpPage(*main, *w, "Sewer Pipes", "sewerpipes.html", hooks);
}

// Fixture for printing the Sewer Pipes table.
class SewerPipeReport : public test::PipeReportTest<SewerPipe> {
protected:
    SewerPipeReport() : PipeReportTest("Sewer Pipes") {}
};

TEST_F(SewerPipeReport, PrintsTheTableUpToItsLastFilledRow) {
    // Fills rows 0 and 2 with solved pipes, 12 in and 15 in. Row 1 is left blank between them.
    for (int i = 1; i < 4; ++i) test::TypeInto(Entry(i), QStringList{"", "12", "0.013", "1"}[i], Qt::Key_Tab);
    QTest::mouseClick(w->cmdSolve(0), Qt::LeftButton);
    QTest::mouseClick(w->cmdAdd(), Qt::LeftButton);
    w->dxGrid1()->SetFocusedRow(2);
    test::TypeInto(Entry(1), "15", Qt::Key_Tab, test::OldText::Erased);
    test::TypeInto(Entry(2), "0.013", Qt::Key_Tab, test::OldText::Erased);
    test::TypeInto(Entry(3), "1", Qt::Key_Tab, test::OldText::Erased);
    QTest::mouseClick(w->cmdSolve(0), Qt::LeftButton);
    QTest::mouseClick(w->cmdAdd(), Qt::LeftButton);
    // Row 1 must be blank, so the printout has to span a gap to reach the last filled row.
    ASSERT_EQ(w->dxGrid1()->CellText(1, 0), "");
    const QStringList lines = PrintedLines("sewer.pdf");
    EXPECT_FALSE(lines.contains("Data Entered"));
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GE(results, 0) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("English Units"));
    // Only the header and the two filled rows follow "Results", with the blank row 1 left out. The
    // 15 in pipe gives 6.46 cfs at 5.26 fps.
    EXPECT_EQ(lines.mid(results + 1),
              (QStringList{"Flow (cfs) Diameter (in) Manning's N Slope (%) Velocity (fps)",
                           "3.56 12.00 0.013 1.00 4.54", "6.46 15.00 0.013 1.00 5.26"}));
}

}  // namespace
}  // namespace velmora::sewer_pipe_test
