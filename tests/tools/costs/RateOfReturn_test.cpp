// The Rate of Return window driven as a user drives it: the cash flow typed
// into the grid, the period buttons, Delete Row, the report.
#include "CostsWindowTestSupport.h"

#include "tools/costs/RateOfReturn.h"

#include <gtest/gtest.h>

namespace velmora::rate_of_return_test {
namespace {

const QString kOkay = "Data entry okay";
const QString kWaiting = "Awaiting valid data entry...";
const QString kUndetermined = "Undetermined within 500 iterations";

class RateDriver : public test::CostsDriver<RateOfReturn> {
public:
    RateDriver() : CostsDriver("Rate of Return") {}
    QString Rate() { return w->dxTextEdit1(0)->text(); }
};

using RateWindow = test::WindowTest<RateDriver>;

TEST_F(RateWindow, OpensWithNoAmounts) {
    ExpectOpened("Rate of Return", "CostsRateOfReturn");
    ExpectStepCaptions("1. Choose Time Increment:",
                       "2. Enter amounts and rate of return will automatically calculate. Both positive and negative "
                       "amounts are required.");
    EXPECT_EQ(w->StatusText(), "No amounts");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 100);
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Begin");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(2), "End");
    EXPECT_EQ(w->What(0)->text(), "Annual Rate of Return");
    EXPECT_EQ(w->PeriodIndex(), 2);
}

TEST_F(RateWindow, ReproducesTheWorkedExamples) {
    struct Case {
        std::vector<QStringList> rows;
        QString status;
        QString rate;
    };
    const std::vector<Case> cases = {
        {{{"-100", "0", "0"}, {"30", "1", "5"}}, kOkay, "15.24%"},
        {{{"-100", "0", "0"}, {"110", "1", "1"}}, kOkay, "10.00%"},
        {{{"-100", "0", "0"}, {"100", "1", "1"}}, kOkay, "0.00%"},
        {{{"110", "0", "0"}, {"-100", "1", "1"}}, kUndetermined, ""},
        {{{"-100", "0", "0"}, {"150", "0", "0"}}, kUndetermined, ""},
        {{{"-100", "0", "0"}}, "Net loss", ""},
        {{{"100", "0", "0"}}, "Amounts all positive", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString() + " " + c.rate.toStdString());
        ClearGridCells(*w->dxGrid1());
        // A success first, so each failure is seen to disable Print.
        ASSERT_NO_FATAL_FAILURE(Row(0, "-100", "0", "0"));
        ASSERT_NO_FATAL_FAILURE(Row(1, "110", "1", "1"));
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        ClearGridCells(*w->dxGrid1());
        for (size_t r = 0; r < c.rows.size(); ++r)
            ASSERT_NO_FATAL_FAILURE(Row(static_cast<int>(r), c.rows[r][0], c.rows[r][1], c.rows[r][2]));
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(Rate(), c.rate);
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.status == kOkay);
    }
}

// Late flows leave the worth within the search's tolerance of 0 at 200 %,
// but the only root is 379.59 %: no rate shows, and none is printed.
TEST_F(RateWindow, NoRateBeyondTheSearchedRange) {
    ASSERT_NO_FATAL_FAILURE(Investment());
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    ClearGridCells(*w->dxGrid1());
    ASSERT_NO_FATAL_FAILURE(Row(0, "-135.61", "11", "11"));
    ASSERT_NO_FATAL_FAILURE(Row(1, "650.37", "12", "12"));
    EXPECT_EQ(w->StatusText(), kUndetermined);
    EXPECT_EQ(Rate(), "");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(RateWindow, PeriodButtonsRenameAndRecalculate) {
    ASSERT_NO_FATAL_FAILURE(Investment());
    ASSERT_EQ(Rate(), "15.24%");
    Period(1);
    EXPECT_EQ(w->What(0)->text(), "Monthly Rate of Return");
    EXPECT_EQ(Rate(), "15.24%");
    EXPECT_EQ(w->StatusText(), kOkay);
    Period(0);
    EXPECT_EQ(w->What(0)->text(), "Daily Rate of Return");
}

TEST_F(RateWindow, DeleteRowRecalculates) {
    ASSERT_NO_FATAL_FAILURE(Investment());
    w->dxGrid1()->SetFocusedRow(1);
    QTest::mouseClick(w->btnDel(), Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(w->StatusText(), "Net loss");
    EXPECT_EQ(Rate(), "");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->dxGrid1()->RowCount(), 100);
}

// A value a refused key cut ("4q5" leaves 45) takes the rate and Print. Its
// fix gives them back, in a row not yet complete too, whose own edit runs
// nothing; an Escape on the way, another key refused in it, keeps the cut.
TEST_F(RateWindow, AFixGivesTheRateBackWhereverTheCutWas) {
    Grid* grid = w->dxGrid1();
    struct Case {
        const char* what;
        int row;
        QString fixWhole;  // pasted over the cell, not typed
    };
    const Case cases[] = {{"a row not complete", 2, ""}, {"a complete row, after an Escape", 1, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearGridCells(*grid);
        ASSERT_NO_FATAL_FAILURE(Investment());
        ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, c.row, 2, "4q5"));
        ASSERT_EQ(grid->CellValue(c.row, 2), "45");
        EXPECT_EQ(Rate(), "");
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        if (c.fixWhole.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, c.row, 2, "7"));
        } else {
            grid->setFocus();
            grid->SetFocusedRow(c.row);
            grid->SetFocusedColumn(2);
            ASSERT_NO_FATAL_FAILURE(test::Keys("9q"));
            ASSERT_NO_FATAL_FAILURE(test::Press(Qt::Key_Escape));
            ASSERT_EQ(grid->CellValue(c.row, 2), "45");
            EXPECT_EQ(Rate(), "");
            test::PasteIntoCell(grid, c.row, 2, c.fixWhole);
        }
        EXPECT_EQ(Rate(), "15.24%");
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
}

// A value the cell refuses, put over one a refused key cut, is no fix: the
// cell keeps the cut value, still held back once the refusal's word is read.
TEST_F(RateWindow, ARefusedValueOverACutValueIsNoFix) {
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(Investment());
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 1, 0, "9q1"));
    test::PasteIntoCell(grid, 1, 0, ".");
    EXPECT_EQ(w->StatusText(), "Invalid Amount: Must be numeric.");
    ASSERT_EQ(grid->CellValue(1, 0), "91");
    Period(2);
    EXPECT_EQ(Rate(), "");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 1, 0, "30"));
    EXPECT_EQ(Rate(), "15.24%");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// A row's own rule (End not before Begin) reads that row alone: it is
// applied as the row is edited, while a value cut in another row holds the
// rate back, and the row stays as it is when that row goes.
TEST_F(RateWindow, ARowsRuleIsNotHeldBackByAnotherRowsCut) {
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(Investment());
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 2, 0, "4q5"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 1, 1, "9"));
    EXPECT_EQ(test::Cells(grid, 1, 0, 2), QStringList({"30.00", "9", "9"}));
    EXPECT_EQ(Rate(), "");
    grid->SetFocusedRow(2);
    QTest::mouseClick(w->btnDel(), Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(test::Cells(grid, 1, 0, 2), QStringList({"30.00", "9", "9"}));
    EXPECT_EQ(w->StatusText(), "Net loss");  // calculated: 30 in year 9 alone
}

TEST_F(RateWindow, HostileCellsNeverHangOrShowInfNan) {
    struct Hostile {
        int column;
        QString text;
        QString status;
    };
    const Hostile cases[] = {
        {2, "99999999", kWaiting},          // the discounting overflows
        // No number: the cell refuses it and keeps what it held.
        {0, "-", "Invalid Amount: Must be numeric."},
        {0, ".", "Invalid Amount: Must be numeric."},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.text.left(12).toStdString());
        ClearGridCells(*w->dxGrid1());
        ASSERT_NO_FATAL_FAILURE(Investment());
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        ASSERT_NO_FATAL_FAILURE(test::TypeCell(w->dxGrid1(), 1, c.column, c.text));
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(Rate(), "");
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
    // Typed, 400 digits stop at the cell's 40: beyond the largest a cell takes, refused;
    // the cell keeps its value and, like any refusal, it leaves no rate behind.
    ClearGridCells(*w->dxGrid1());
    ASSERT_NO_FATAL_FAILURE(Investment());
    ASSERT_NE(Rate(), "");
    const QString kept = w->dxGrid1()->CellValue(1, 0);
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(w->dxGrid1(), 1, 0, QString(400, '9')));
    EXPECT_EQ(w->StatusText(),
              "Invalid value: too large. Values this cell takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00.");
    EXPECT_EQ(w->dxGrid1()->CellValue(1, 0), kept);
    EXPECT_EQ(Rate(), "");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(RateWindow, MenuItemAndHelpPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Rate of Return", "rateofreturn.html", hooks, ToolGroup::Costs);
}

using RateReport = test::WindowReportTest<RateDriver>;

TEST_F(RateReport, PrintsTheCashFlowAndTheRate) {
    ASSERT_NO_FATAL_FAILURE(Investment());
    ASSERT_EQ(w->StatusText(), kOkay);
    const QStringList lines = PreviewedLines("Return", "");
    const QString all = lines.join("\n");
    for (const QString& line : lines) EXPECT_FALSE(line.endsWith("Units")) << line.toStdString();
    const qsizetype at = lines.indexOf("Data Entered");
    ASSERT_GE(at, 0) << all.toStdString();
    const QStringList expected = {"Amount ($) Begin End", "-100.00 0 0", "30.00 1 5", "Results",
                                  "Annual Rate of Return = 15.24%"};
    ASSERT_GE(lines.size(), at + 1 + expected.size()) << all.toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[at + 1 + i], expected[i]);
}

}  // namespace
}  // namespace velmora::rate_of_return_test
