// The Linear Regression window driven as a user drives it: typing X and Y
// into the grid, Delete Row, pasting hostile texts, printing.
#include "WindowTestSupport.h"

#include "tools/math/LinearRegression.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmora::linear_regression_test {
namespace {

// The status text shown when the calculation itself fails, as opposed to an incomplete row; the
// tests compare it exactly, spelling included.
const QString kError =
    "An error has occured during calculation, this is probably due to an improbable or out of range known value.";

// Opens the Linear Regression window through its Math menu entry and gives the tests short handles
// on its grid and its five result fields.
class RegressionDriver : public test::MenuWindowDriver<LinearRegression> {
public:
    RegressionDriver() : MenuWindowDriver(ToolGroup::Math, "Linear Regression") {}

    Grid* G() { return w->dxGrid1(); }
    // Types the text into one cell through the grid's editor as a user would, so the window's own
    // commit and refit run after each call.
    void Cell(int row, int column, const QString& text) { test::TypeIntoCell(G(), row, column, text); }
    // Fills X before Y, so between the two calls the row holds only an X and counts as incomplete;
    // a check made there would see no results.
    void Row(int row, const QString& x, const QString& y) {
        Cell(row, 0, x);
        Cell(row, 1, y);
    }
    // Reads the five results in the order of their captions: count, the two standard deviations,
    // R, then the equation.
    QStringList Results() {
        QStringList texts;
        for (int i = 0; i < 5; ++i) texts << w->dxTextEdit1(i)->DisplayText();
        return texts;
    }
    // Five empty texts, what the result fields show whenever no fit stands.
    static QStringList NoResults() { return QStringList(5, QString()); }
};

using RegressionWindow = test::WindowTest<RegressionDriver>;

// A new window has nothing to print, and the focus starts in the grid rather than in a result
// field.
TEST_F(RegressionWindow, OpensWith101EmptyRows) {
    EXPECT_EQ(w->windowTitle(), "Linear Regression");
    EXPECT_EQ(w->Tag(), "MathLinearRegression");
    EXPECT_EQ(w->tbarUnits(), nullptr);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(G()->RowCount(), 101);
    EXPECT_EQ(G()->ColumnCaption(0), "X");
    EXPECT_EQ(G()->ColumnCaption(1), "Y");
    EXPECT_EQ(w->findChild<QLabel*>("Label3")->text(), "Enter X and Y values to calculate.");
    const QStringList captions = {"# of Values", "Std Deviation X", "Std Deviation Y", "Corr. Coefficient R",
                                  "Regression Equation"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w->What(i)->text(), captions[i]);
        EXPECT_EQ(w->dxTextEdit1(i)->accessibleName(), captions[i]);
    }
    EXPECT_TRUE(G()->hasFocus());
}

// One row is too few to fit; the third row on the line Y = 2X gives a count of 3, written with a
// leading space. Close and Open give a fresh window, so the falling line is fitted on its own two
// rows only.
TEST_F(RegressionWindow, WorkedLines) {
    Row(0, "1", "2");
    EXPECT_EQ(Results(), NoResults());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Row(1, "2", "4");
    Row(2, "3", "6");
    EXPECT_EQ(Results(), (QStringList{" 3", "1.000000", "2.000000", "1.000000", "Y = 0.000000 + 2.000000 * X"}));
    EXPECT_EQ(w->StatusText(), "Data Entry OK");
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    ASSERT_NO_FATAL_FAILURE(Close());
    ASSERT_NO_FATAL_FAILURE(Open());
    Row(0, "1", "3");
    Row(1, "2", "1");
    EXPECT_EQ(w->dxTextEdit1(4)->DisplayText(), "Y = 5.000000 + -2.000000 * X");
    EXPECT_EQ(w->dxTextEdit1(3)->DisplayText(), "1.000000");
}

// X values near ten million, with Y alternately 0.1 below and above 2k+1; k = 1 gives X 10000001
// and Y 2.9, k = 2 gives X 10000002 and Y 5.1. The slope shown proves the fit keeps its digits at
// such an offset.
TEST_F(RegressionWindow, LargeXKeepTheSlope) {
    for (int k = 1; k <= 10; ++k)
        Row(k - 1, QString::number(10000000 + k), QString::number(2 * k + 1 + (k % 2 ? -0.1 : 0.1), 'f', 1));
    EXPECT_EQ(w->dxTextEdit1(4)->DisplayText(), "Y = -20060605.093939 + 2.006061 * X");
}

// A lone X typed into row 2 empties every result, not just that row's. After reopening, all X
// equal (5) and then all Y equal (4) each give the calculation error.
TEST_F(RegressionWindow, FailuresEmptyTheResultsAndTurnPrintOff) {
    Row(0, "1", "2");
    Row(1, "2", "4");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    Cell(2, 0, "7");
    EXPECT_EQ(w->StatusText(), "Incomplete row found");
    EXPECT_EQ(Results(), NoResults());
    EXPECT_FALSE(w->btnPrint()->isEnabled());

    ASSERT_NO_FATAL_FAILURE(Close());
    ASSERT_NO_FATAL_FAILURE(Open());
    for (int r = 0; r < 3; ++r) Row(r, "5", QString::number(r + 1));
    EXPECT_EQ(w->StatusText(), kError);
    EXPECT_EQ(Results(), NoResults());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // A constant Y keeps the failure too.
    for (int r = 0; r < 3; ++r) Row(r, QString::number(r + 1), "4");
    EXPECT_EQ(w->StatusText(), kError);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Row 2 holds only an X, so deleting it leaves two complete rows and a fit; deleting row 0 then
// leaves a single row, too few to fit.
TEST_F(RegressionWindow, DeleteRowKeeps101RowsAndRefits) {
    Row(0, "1", "2");
    Row(1, "2", "4");
    Row(2, "9", "");
    G()->SetFocusedRow(2);
    QTest::mouseClick(w->findChild<QPushButton*>("btnDel"), Qt::LeftButton);
    EXPECT_EQ(G()->RowCount(), 101);
    EXPECT_EQ(Results()[4], "Y = 0.000000 + 2.000000 * X");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    G()->SetFocusedRow(0);
    QTest::mouseClick(w->findChild<QPushButton*>("btnDel"), Qt::LeftButton);
    EXPECT_EQ(Results(), NoResults());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Each case pastes into rows 1 and 0 after a good fit: a non-number X leaves row 1 incomplete,
// while X 1 with Y 6 in both rows makes every X the same.
TEST_F(RegressionWindow, HostileCellsNeverHangShowInfNanOrLeavePrintOn) {
    struct Case {
        QString x, y, status;
    };
    const std::vector<Case> cases = {
        {"abc", "5", "Incomplete row found"},
        {"1", "6", kError},  // equal points: every X the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.x.left(20) + " | " + c.y).toStdString());
        Row(0, "1", "2");
        Row(1, "2", "4");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        test::PasteIntoCell(G(), 1, 0, c.x);
        test::PasteIntoCell(G(), 1, 1, c.y);
        test::PasteIntoCell(G(), 0, 1, c.y);
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(Results(), NoResults());
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        // With the results empty, this also guards that no inf, nan or exponent text ever reaches
        // a result field.
        for (const QString& r : Results()) EXPECT_FALSE(test::ShowsInfNanOrExponent(r, Qt::CaseInsensitive));
    }
    // Digits, points and minus signs that make no number never reach it either.
    for (const char* x : {"-", ".", "4..5"}) {
        Row(0, "1", "2");
        Row(1, "2", "4");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        // The helper checks that the cell refuses the malformed text, and no fit may stand
        // afterwards.
        test::ExpectCellRefusesMalformed(w.data(), G(), 1, 0, x);
        EXPECT_EQ(Results(), NoResults());
    }
    // A number beyond the largest any field shows never reaches the calculation: the cell refuses it.
    for (const QString& text : {QString(400, '9'), QString("1E+300"), QString("-1E+200")}) {
        SCOPED_TRACE(text.left(12).toStdString());
        Row(0, "1", "2");
        Row(1, "2", "4");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        // The helper checks that the cell refuses the value as too large; the numbers tried run
        // from 400 nines to ten to the three hundredth.
        test::ExpectCellRefusesTooLarge(w.data(), G(), 1, 0, text);
    }
}

// A value the cell refuses over a value a refused key cut fixes nothing: the
// cut value is still held back, whatever is typed elsewhere, until an
// accepted edit of its cell.
TEST_F(RegressionWindow, AValueRefusedOverACutValueKeepsItHeld) {
    // Row 2's Y typed as 6q6 keeps 66, with the q cut; neither the refused paste over it nor the X
    // typed beside it releases the held value, so the results stay empty until 30 is typed into
    // that same cell.
    for (const QString& refused : {QString("."), QString("1E+200")}) {
        SCOPED_TRACE(refused.toStdString());
        Row(0, "1", "10");
        Row(1, "2", "20");
        ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 2, 1, "6q6", Qt::Key_Return));
        test::PasteIntoCell(G(), 2, 1, refused);
        Cell(2, 0, "3");
        // The cut value 66 is still what the cell holds, yet the fit keeps leaving it out.
        EXPECT_EQ(G()->CellValue(2, 1), "66");
        EXPECT_EQ(Results(), NoResults());
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        Cell(2, 1, "30");
        EXPECT_EQ(Results()[0], " 3");
        EXPECT_TRUE(w->btnPrint()->isEnabled());
        // Empties row 2 so the next refused text starts from the same two rows.
        Row(2, "", "");
    }
}

// The test hooks record each page opened; exactly one must be, and it must be the regression help
// page.
TEST_F(RegressionWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/linearregression.html"));
}

using RegressionReport = test::WindowReportTest<RegressionDriver>;

// After "Data Entered" the printout lists the grid rows as typed (1 3, not 1.000000), then each
// result caption with its value, for the falling line of the worked example.
TEST_F(RegressionReport, PrintsTheGridAndTheFiveResults) {
    Row(0, "1", "3");
    Row(1, "2", "1");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("regression.pdf");
    EXPECT_TRUE(lines.contains("Linear Regression")) << lines.join("\n").toStdString();
    const QStringList expected = {"X Y",
                                  "1 3",
                                  "2 1",
                                  "Results",
                                  "# of Values = 2",
                                  "Std Deviation X = 0.707107",
                                  "Std Deviation Y = 1.414214",
                                  "Corr. Coefficient R = 1.000000",
                                  "Regression Equation = Y = 5.000000 + -2.000000 * X"};
    test::ExpectLinesAfter(lines, "Data Entered", expected);
}

}  // namespace
}  // namespace velmora::linear_regression_test
