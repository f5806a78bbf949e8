// The Polynomial Equations window driven as a user drives it: typing points
// into the grid, Delete Row, pasting hostile texts, printing.
#include "WindowTestSupport.h"

#include "tools/math/PolynomialEquations.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmora::polynomial_equations_test {
namespace {

const QString kError =
    "An error has occured during calculation, this is probably due to an improbable or out of range known value.";
const QString kOk = "Data Entry OK";
const QString kSingular = "Equations can not be solved.  Matrix is singular.";

class PolynomialDriver : public test::MenuWindowDriver<PolynomialEquations> {
public:
    PolynomialDriver() : MenuWindowDriver(ToolGroup::Math, "Polynomial Equations") {}

    Grid* G() { return w->dxGrid1(); }
    void Cell(int row, int column, const QString& text) { test::TypeIntoCell(G(), row, column, text); }
    void Row(int row, const QString& x, const QString& y) {
        Cell(row, 0, x);
        Cell(row, 1, y);
    }
    void Rows(const QList<QStringList>& points) {
        for (int r = 0; r < points.size(); ++r) Row(r, points[r][0], points[r][1]);
    }
    QStringList Powers() { return test::ColumnTexts(G(), 2); }
    QStringList Values() { return test::ColumnTexts(G(), 3); }
    QString Equation() { return w->lblEquation()->text(); }
    // The first texts given, the other rows of the ten empty.
    static QStringList Padded(QStringList texts) {
        while (texts.size() < 10) texts << QString();
        return texts;
    }
    void ExpectNoResults() {
        EXPECT_EQ(Powers(), Padded({}));
        EXPECT_EQ(Values(), Padded({}));
        EXPECT_EQ(Equation(), "");
    }
};

using PolynomialWindow = test::WindowTest<PolynomialDriver>;

TEST_F(PolynomialWindow, OpensWithTenEmptyRowsAndNoUnits) {
    EXPECT_EQ(w->windowTitle(), "Polynomial Equations");
    EXPECT_EQ(w->Tag(), "MathPolynomialEquations");
    EXPECT_EQ(w->tbarUnits(), nullptr);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->StatusText(), "");
    EXPECT_EQ(G()->RowCount(), 10);
    const QStringList captions = {"X", "Y", "Coefficient", "Value"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(G()->ColumnCaption(c), captions[c]);
    // Points drawn from the right, the coefficient columns from the left.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(G()->model()->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                  c < 2 ? Qt::AlignRight : Qt::AlignLeft)
            << c;
    EXPECT_EQ(w->findChild<QLabel*>("Label2")->text(),
              "Enter X and Y pairs; more than one entry automatically calculates polynomial coefficients.");
    EXPECT_EQ(w->btnDelRow()->text(), "Delete Row");
    EXPECT_EQ(w->btnDelRow()->objectName(), "btnDel");
    ExpectNoResults();
    EXPECT_TRUE(G()->hasFocus());
    // Delete Row stands right of the grid, level with its top.
    const QPoint gridTopRight = G()->mapTo(w, G()->rect().topRight());
    const QPoint button = w->btnDelRow()->mapTo(w, QPoint(0, 0));
    EXPECT_GT(button.x(), gridTopRight.x());
    EXPECT_LE(std::abs(button.y() - gridTopRight.y()), 8);
    // The equation is below the grid.
    EXPECT_GT(w->lblEquation()->mapTo(w, QPoint(0, 0)).y(), G()->mapTo(w, G()->rect().bottomLeft()).y());
}

TEST_F(PolynomialWindow, WorkedPolynomials) {
    Rows({{"0", "1"}, {"1", "0"}, {"2", "3"}});
    EXPECT_EQ(Powers(), Padded({"X2=", "X1=", "X0="}));
    EXPECT_EQ(Values(), Padded({"2.000000", "-3.000000", "1.000000"}));
    EXPECT_EQ(Equation(), "Y =  + 2.000000X^2 - 3.000000X + 1.000000");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    ASSERT_NO_FATAL_FAILURE(Close());
    ASSERT_NO_FATAL_FAILURE(Open());
    Rows({{"1", "1"}, {"3", "5"}});
    EXPECT_EQ(Powers(), Padded({"X1=", "X0="}));
    EXPECT_EQ(Values(), Padded({"2.000000", "-1.000000"}));
    EXPECT_EQ(Equation(), "Y =  + 2.000000X - 1.000000");

    ASSERT_NO_FATAL_FAILURE(Close());
    ASSERT_NO_FATAL_FAILURE(Open());
    Rows({{"0", "0"}, {"1", "1"}, {"2", "8"}, {"3", "27"}});
    EXPECT_EQ(Equation(), "Y =  + 1.000000X^3 - 0.000000X^2 - 0.000000X - 0.000000");
    EXPECT_EQ(Values(), Padded({"1.000000", "0.000000", "0.000000", "0.000000"}));
    // A point below an empty row is ignored.
    Row(5, "4", "100");
    EXPECT_EQ(Equation(), "Y =  + 1.000000X^3 - 0.000000X^2 - 0.000000X - 0.000000");
    EXPECT_EQ(w->StatusText(), kOk);
}

TEST_F(PolynomialWindow, OnePointIsDataEntryOkWithoutCoefficients) {
    Row(0, "4", "7");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    ExpectNoResults();
}

TEST_F(PolynomialWindow, TenPointsGiveDegreeNine) {
    for (int r = 0; r < 10; ++r) Row(r, QString::number(r), QString::number(r * r + 1));
    EXPECT_EQ(Powers(), (QStringList{"X9=", "X8=", "X7=", "X6=", "X5=", "X4=", "X3=", "X2=", "X1=", "X0="}));
    const QStringList values = Values();
    EXPECT_EQ(values.mid(7), (QStringList{"1.000000", "0.000000", "1.000000"}));
    for (const QString& v : values.mid(0, 7)) EXPECT_EQ(v, "0.000000");
    EXPECT_TRUE(Equation().startsWith("Y =  ")) << Equation().toStdString();
    // The zero coefficients are rounding noise of either sign; the equation's X^2 and constant are exact.
    EXPECT_TRUE(Equation().contains(" + 1.000000X^2 ")) << Equation().toStdString();
    EXPECT_TRUE(Equation().endsWith("0.000000X + 1.000000")) << Equation().toStdString();
    // The whole equation shows below the grid, wrapped.
    QLabel* label = w->lblEquation();
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_GT(label->mapTo(w, QPoint(0, 0)).y(), G()->mapTo(w, G()->rect().bottomLeft()).y());
    EXPECT_EQ(w->StatusText(), kOk);
}

TEST_F(PolynomialWindow, IncompleteRowsClearTheResults) {
    Rows({{"0", "1"}, {"1", "0"}});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    Cell(2, 0, "5");
    EXPECT_EQ(w->StatusText(), "Incomplete rows");
    ExpectNoResults();
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // The row completed, the parabola through the three.
    Cell(2, 1, "3");
    EXPECT_EQ(w->StatusText(), kOk);
    // A half row far below the points counts too.
    Cell(8, 1, "2");
    EXPECT_EQ(w->StatusText(), "Incomplete rows");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(PolynomialWindow, DeleteRowOnTheSecondOfThreePoints) {
    Rows({{"0", "1"}, {"1", "0"}, {"2", "3"}});
    G()->SetFocusedRow(1);
    QTest::mouseClick(w->btnDelRow(), Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(G()->RowCount(), 10);
    EXPECT_EQ(test::ColumnTexts(G(), 0), Padded({"0", "2"}));
    EXPECT_EQ(test::ColumnTexts(G(), 1), Padded({"1", "3"}));
    EXPECT_EQ(Powers(), Padded({"X1=", "X0="}));
    EXPECT_EQ(Values(), Padded({"1.000000", "1.000000"}));
    EXPECT_EQ(Equation(), "Y =  + 1.000000X + 1.000000");
    EXPECT_EQ(w->StatusText(), kOk);
}

TEST_F(PolynomialWindow, EqualXIsSingular) {
    Rows({{"0", "1"}, {"1", "0"}});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    Row(2, "1", "3");
    EXPECT_EQ(w->StatusText(), kSingular);
    ExpectNoResults();
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(PolynomialWindow, TheFocusSkipsTheCoefficientColumns) {
    G()->setFocus(Qt::OtherFocusReason);
    G()->SetFocusedRow(0);
    G()->SetFocusedColumn(1);
    QTest::keyClick(G(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return G()->FocusedRow() == 1 && G()->FocusedColumn() == 0; }));
    // Clicked into the last row's coefficient: back to that row's X.
    G()->SetFocusedRow(9);
    G()->SetFocusedColumn(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return G()->FocusedRow() == 9 && G()->FocusedColumn() == 0; }));
}

TEST_F(PolynomialWindow, HostileCellsNeverHangShowInfNanOrLeavePrintOn) {
    struct Case {
        QString x, y;
    };
    const std::vector<Case> cases = {
        {"abc", "5"},
        // A coefficient past what the window shows.
        {"0.000000001", "1000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.x.left(20) + " | " + c.y).toStdString());
        Row(0, "0", "1");
        Row(1, "1", "0");
        Row(2, "2", "3");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        ASSERT_EQ(w->StatusText(), kOk);
        test::PasteIntoCell(G(), 1, 0, c.x);
        test::PasteIntoCell(G(), 1, 1, c.y);
        EXPECT_EQ(w->StatusText(), kError);
        ExpectNoResults();
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        for (const QString& v : Values() + QStringList{Equation()}) EXPECT_FALSE(test::ShowsInfOrNan(v));
    }
    // Digits, points and minus signs that make no number never reach the calculation.
    for (const char* x : {"-", ".", "1.2.3", "1-2"}) {
        Row(0, "0", "1");
        Row(1, "1", "0");
        Row(2, "2", "3");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        test::ExpectCellRefusesMalformed(w.data(), G(), 1, 0, x);
        ExpectNoResults();
    }
    // A single point that is no number (a text that reached the cell another way) is no success either.
    for (int r = 0; r < 3; ++r) Row(r, "", "");
    G()->SetCellValue(0, 0, "-");
    test::PasteIntoCell(G(), 0, 1, "4");
    EXPECT_EQ(w->StatusText(), kError);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // A number beyond the largest any field shows never reaches the fit: the cell refuses it.
    for (const QString& text : {QString(400, '9'), QString("1E+200"), QString("-1E+300")}) {
        SCOPED_TRACE(text.left(12).toStdString());
        Row(0, "0", "1");
        Row(1, "1", "0");
        Row(2, "2", "3");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        test::ExpectCellRefusesTooLarge(w.data(), G(), 1, 0, text);
    }
}

TEST_F(PolynomialWindow, NewProblemReopensEmptyAtTheSamePlace) {
    Rows({{"1", "1"}, {"3", "5"}});
    w->move(w->pos() + QPoint(37, 23));
    const QPoint place = w->pos();
    QSignalSpy opened(ToolNotifier(), &ToolSignals::toolOpened);
    QTest::mouseClick(w->btnNewProblem(), Qt::LeftButton);
    ASSERT_TRUE(opened.wait(2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    w = qobject_cast<PolynomialEquations*>(opened.at(0).at(0).value<QWidget*>());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pos(), place);
    EXPECT_EQ(G()->RowCount(), 10);
    EXPECT_EQ(test::ColumnTexts(G(), 0), Padded({}));
    ExpectNoResults();
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(PolynomialWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/polynomailequation.html"));
}

// A cut cell opened again, a key refused in it and left with Escape, still
// holds its cut value: the next value put into it whole is its fix, which
// solves the points as a fresh window does.
TEST_F(PolynomialWindow, AFixAfterAReopenedCutSolvesThePoints) {
    Rows({{"1", "10"}, {"2", "20"}, {"3", "31"}});
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 2, 1, "6q6", Qt::Key_Tab));
    G()->SetFocusedRow(2);
    G()->SetFocusedColumn(1);
    QTest::keyClick(G(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(test::TypeKeysIntoFocus("6q6", Qt::Key_Escape));
    ExpectNoResults();
    // X given again whole; Enter opens the cut cell's editor, left with Escape.
    test::PasteIntoCell(G(), 2, 0, "3");
    if (QWidget* editor = QApplication::focusWidget(); editor && editor != G() && G()->isAncestorOf(editor)) {
        QTest::keyClick(editor, Qt::Key_Escape);
        test::Settle();
    }
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    test::PasteIntoCell(G(), 2, 1, "40");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Values(), Padded({"5.000000", "-5.000000", "10.000000"}));
    EXPECT_EQ(Equation(), "Y =  + 5.000000X^2 - 5.000000X + 10.000000");
}

// A cut cell typed over with a key refused again holds the new cut value:
// the points beside it are no fix of it.
TEST_F(PolynomialWindow, ACutCellCutAgainStaysHeld) {
    Rows({{"1", "10"}, {"2", "20"}});
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 2, 1, "1e3", Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 2, 1, "5q0.5", Qt::Key_Tab));
    Cell(2, 0, "3");
    EXPECT_EQ(G()->CellValue(2, 1), "50.5");
    ExpectNoResults();
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Cell(2, 1, "40");
    EXPECT_EQ(Equation(), "Y =  + 5.000000X^2 - 5.000000X + 10.000000");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

using PolynomialReport = test::WindowReportTest<PolynomialDriver>;

TEST_F(PolynomialReport, PrintsThePolynomialGridUnderResults) {
    Rows({{"0", "1"}, {"1", "0"}, {"2", "3"}});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("polynomial.pdf");
    const std::string all = lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("Polynomial Equations")) << all;
    EXPECT_FALSE(lines.contains("Data Entered")) << all;
    test::ExpectLinesAfter(lines, "Results",
                           {"X Y Coefficient Value", "0 1 X2= 2.000000", "1 0 X1= -3.000000", "2 3 X0= 1.000000"});
    for (const QString& line : lines) EXPECT_FALSE(line.contains("Y =")) << all;
}

}  // namespace
}  // namespace velmora::polynomial_equations_test

