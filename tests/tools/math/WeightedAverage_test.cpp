// The Weighted Average window driven as a user drives it: typing weights and
// values into the grid, Delete Row, pasting hostile texts, printing.
#include "WindowTestSupport.h"

#include "frame/ui/grid/GridFamilies.h"
#include "tools/math/WeightedAverage.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Wraps the window opened with the Math tool group and the "Weighted Average" caption, and adds
// helpers that type into its grid and read its three result fields, so each test works through w
// as a user would.
class WeightedDriver : public test::MenuWindowDriver<WeightedAverage> {
public:
    WeightedDriver() : MenuWindowDriver(ToolGroup::Math, "Weighted Average") {}

    Grid* G() { return w->dxGrid1(); }
    // Typing goes through TypeIntoCell, so the grid's own input filter applies: the weight column
    // drops minus signs and letters, as the minus test below shows.
    void Cell(int row, int column, const QString& text) { test::TypeIntoCell(G(), row, column, text); }
    // The weight is typed before the value, and each edit recalculates. Between the two typings
    // the row therefore holds a weight alone, which the window reports as an incomplete row.
    void Row(int row, const QString& weight, const QString& value) {
        Cell(row, 0, weight);
        Cell(row, 1, value);
    }
    // The three fields are read in the order of their captions: count, total weighting, average.
    QStringList Results() {
        QStringList texts;
        for (int i = 0; i < 3; ++i) texts << w->dxTextEdit1(i)->DisplayText();
        return texts;
    }
    QPushButton* DeleteRow() { return w->findChild<QPushButton*>("btnDel"); }
    // The all-empty triple is what the window shows for both a zero weight sum and an incomplete
    // row; only the status text tells them apart.
    static QStringList NoResults() { return {"", "", ""}; }
};

using WeightedWindow = test::WindowTest<WeightedDriver>;

// Results follow each edit, which is why Calculate stays hidden and Print starts disabled until a
// complete row exists.
TEST_F(WeightedWindow, OpensWith101EmptyRowsAndTheCursorInTheFirstCell) {
    EXPECT_EQ(w->windowTitle(), "Weighted Average");
    EXPECT_EQ(w->Tag(), "MathWeightedAverage");
    EXPECT_EQ(w->tbarUnits(), nullptr);
    EXPECT_FALSE(w->btnCalculate()->isVisible());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(G()->RowCount(), 101);
    EXPECT_EQ(G()->ColumnCaption(0), "Weight");
    EXPECT_EQ(G()->ColumnCaption(1), "Value");
    EXPECT_EQ(w->findChild<QLabel*>("Label3")->text(), "Enter a weight and value to calculate.");
    // Each result field's accessible name equals its caption label, so it is announced with the
    // words shown beside it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w->dxTextEdit1(i)->accessibleName(), w->What(i)->text());
    EXPECT_EQ(w->What(0)->text(), "# of Values");
    EXPECT_EQ(w->What(1)->text(), "Total Weighting");
    EXPECT_EQ(w->What(2)->text(), "Weighted Average");
    ASSERT_NE(DeleteRow(), nullptr);
    EXPECT_EQ(DeleteRow()->text(), "Delete Row");
    EXPECT_TRUE(G()->hasFocus());
    EXPECT_EQ(G()->FocusedRow(), 0);
    EXPECT_EQ(G()->FocusedColumn(), 0);
}

TEST_F(WeightedWindow, WorkedExampleAndTheZeroWeight) {
    Row(0, "2", "10");
    Row(1, "3", "20");
    // The weighted sum is 2*10 + 3*20 = 80 and the total weight is 5, so the average is 16. The
    // count is shown with two decimals and the average with three.
    EXPECT_EQ(Results(), (QStringList{"2.00", "5", "16.000"}));
    EXPECT_EQ(w->StatusText(), "");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // Empty rows between complete rows are skipped.
    Row(5, "5", "-4");
    // Row 5 adds weight 5 and value -4, giving count 3, total weight 10 and weighted sum 80 - 20 =
    // 60, so the average is 6.
    EXPECT_EQ(Results(), (QStringList{"3.00", "10", "6.000"}));

    ASSERT_NO_FATAL_FAILURE(Close());
    // Reopening starts from an empty grid. A lone zero weight gives a zero weight sum, which
    // empties the results with no status text and disables Print.
    ASSERT_NO_FATAL_FAILURE(Open());
    Row(0, "0", "7");
    EXPECT_EQ(Results(), NoResults());
    EXPECT_EQ(w->StatusText(), "");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(WeightedWindow, AnIncompleteRowBelowCompleteOnesEmptiesTheResults) {
    Row(0, "2", "10");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    Cell(1, 0, "4");
    EXPECT_EQ(Results(), NoResults());
    EXPECT_EQ(w->StatusText(), "Incomplete Row ...");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Completing row 1 gives (2*10 + 4*1) / 6 = 24 / 6 = 4.
    Cell(1, 1, "1");
    EXPECT_EQ(Results(), (QStringList{"2.00", "6", "4.000"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(WeightedWindow, MinusIsRefusedInWeightAndTakenInValue) {
    Row(0, "-2", "-10");
    EXPECT_EQ(G()->CellValue(0, 0), "2");
    EXPECT_EQ(G()->CellValue(0, 1), "-10");
    // Letters are stripped from the typed text and the digits and point remain, leaving "1.5".
    Cell(1, 0, "a1b.5");
    EXPECT_EQ(G()->CellValue(1, 0), "1.5");
}

TEST_F(WeightedWindow, DeleteRowKeeps101RowsAndRecalculates) {
    Row(0, "2", "10");
    Row(1, "3", "20");
    Row(2, "5", "");
    ASSERT_EQ(w->StatusText(), "Incomplete Row ...");
    G()->SetFocusedRow(2);
    // Deleting the incomplete row 2 brings back the two-row result, and the grid refills to keep
    // 101 rows.
    QTest::mouseClick(DeleteRow(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(G()->RowCount(), 101);
    EXPECT_EQ(Results(), (QStringList{"2.00", "5", "16.000"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    G()->SetFocusedRow(0);
    // Deleting row 0 moves the rows up, so row 0 now holds 3 and 20 and the average is 60 / 3 =
    // 20.
    QTest::mouseClick(DeleteRow(), Qt::LeftButton);
    EXPECT_EQ(G()->RowCount(), 101);
    EXPECT_EQ(G()->CellValue(0, 0), "3");
    EXPECT_EQ(Results(), (QStringList{"1.00", "3", "20.000"}));
}

TEST_F(WeightedWindow, HostileCellsNeverHangShowInfNanOrLeavePrintOn) {
    struct Case {
        QString weight, value;
        QString status;  // "" with empty results: the zero weight sum
    };
    const QString error = "There was an error in calculation...";
    const QString incomplete = "Incomplete Row ...";
    const std::vector<Case> cases = {
        {"abc", "5", incomplete},
        {"1", "1E-300", ""},
        {"1E-300", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.weight + " | " + c.value.left(20)).toStdString());
        // Each case starts from a valid row so that Print is enabled, which lets the check below
        // see whether the pasted text turned it off.
        Row(0, "2", "10");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        test::PasteIntoCell(G(), 0, 0, c.weight);
        test::PasteIntoCell(G(), 0, 1, c.value);
        // Unlike typing, pasting keeps the text exactly, so "abc" reaches the weight cell and
        // makes the row incomplete.
        EXPECT_EQ(G()->CellValue(0, 0), c.weight);
        for (const QString& r : Results()) {
            EXPECT_FALSE(test::ShowsInfOrNan(r)) << r.toStdString();
            EXPECT_FALSE(test::IsHugeNumberText(r)) << r.toStdString();
        }
        if (c.status.isEmpty()) {
            EXPECT_TRUE(w->btnPrint()->isEnabled());
            EXPECT_FALSE(Results()[2].isEmpty());
        } else {
            EXPECT_EQ(w->StatusText(), c.status);
            EXPECT_EQ(Results(), NoResults());
            EXPECT_FALSE(w->btnPrint()->isEnabled());
        }
    }
    // Digits, points and minus signs that make no number never reach it either.
    for (const char* weight : {"-", ".", "1-2"}) {
        Row(0, "2", "10");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        // A pasted "-", "." or "1-2" is refused as malformed, and the results are left empty.
        test::ExpectCellRefusesMalformed(w.data(), G(), 0, 0, weight);
        EXPECT_EQ(Results(), NoResults());
    }
    // A number beyond the largest any field shows never reaches the calculation: the cell refuses it.
    for (const QString& text : {QString(400, '9'), QString("1E+300"), QString("-1E+200")}) {
        SCOPED_TRACE(text.left(12).toStdString());
        Row(0, "2", "10");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        test::ExpectCellRefusesTooLarge(w.data(), G(), 0, 1, text);
    }
}

TEST_F(WeightedWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    // hooks.opened records the URL the help button asks to open, so the test checks the local page
    // path without launching anything.
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/weightedaverage.html"));
}

using WeightedReport = test::WindowReportTest<WeightedDriver>;

TEST_F(WeightedReport, PrintsTheGridAndTheResults) {
    Row(0, "2", "10");
    Row(1, "3", "20");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("weighted.pdf");
    EXPECT_TRUE(lines.contains("Weighted Average")) << lines.join("\n").toStdString();
    const QStringList expected = {"Weight Value", "2 10", "3 20", "Results", "# of Values = 2.00",
                                  "Total Weighting = 5", "Weighted Average = 16.000"};
    // The printed report lists the grid's header and rows after "Data Entered", then the three
    // results in caption order.
    test::ExpectLinesAfter(lines, "Data Entered", expected);
}

}  // namespace
}  // namespace velmora
