// The Non-linear Simultaneous Equations window driven as a user drives it:
// term texts "c+p" typed into the grid, the worked systems settling on their
// roots, the singular and unsettled ones, hostile pasted texts, the report.
#include "EquationGridTestSupport.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using NonlinearDriver = test::EquationDriver<NonlinearSimultaneousEquations>;
using NonlinearWindow = test::WindowTest<NonlinearDriver>;
const QString kNotSettled = "Solution not determined in 100 iterations";

TEST_F(NonlinearWindow, SolvesTheWorkedSystemsToTheirRoots) {
    struct Case {
        QString term, rightSide, status, shown;
    };
    const std::vector<Case> cases = {
        {"3", "1", test::kSolved, "0.33333"},    // no power: one linear solve, five decimals
        {"1+2", "4", test::kSolved, "2"},        // x^2 = 4
        {"1+0.5", "3", test::kSolved, "9"},      // x^0.5 = 3
        {"1+3", "8", test::kSolved, "2"},        // the iteration drives x to an underflow; the search finds 2
        {"1+2", "-4", kNotSettled, ""},          // no real root
        {"1+2", "0", test::kSingular, ""},       // the linearised column is zero at once
        // Large roots show the exact root's digits, trailing zeros dropped.
        {"1+0.5", "1000", test::kSolved, "1000000"},
        {"1+0.5", "150", test::kSolved, "22500"},
        {"1+1.5", "3000000", test::kSolved, "20800.83823"},
        {"4+2", "86957.7530", test::kSolved, "147.443"},
    };
    NewProblem("1");
    for (const Case& c : cases) {
        SCOPED_TRACE((c.term + " | " + c.rightSide).toStdString());
        Row(0, {c.term}, c.rightSide);
        EXPECT_EQ(G()->CellValue(0, 0), c.term);
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(Unknowns(), QStringList{c.shown});
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.status == test::kSolved);
    }

    NewProblem("2");
    Row(0, {"1+2", "1"}, "6");
    Row(1, {"1", "-1"}, "0");
    EXPECT_EQ(Unknowns(), (QStringList{"2", "2"}));
    EXPECT_EQ(w->StatusText(), test::kSolved);
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    // The passes do not settle here; the search that follows finds the root.
    Row(0, {"5853+1.852", "0.5173+1.5"}, "22759.4");
    Row(1, {"-4200+2", "0.02676+2.5"}, "46265.7");
    EXPECT_EQ(Unknowns(), (QStringList{"1.908", "350.51988"}));
    EXPECT_EQ(w->StatusText(), test::kSolved);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(NonlinearWindow, TermTextsAreReadByTheirLastPlus) {
    struct Case {
        QString term, rightSide, status, shown;
    };
    const std::vector<Case> cases = {
        {"4+", "8", test::kSolved, "2"},            // 4x
        {"+2", "1", test::kSingular, ""},           // 0x^2
        {"2+-1", "2", test::kSolved, "1"},          // 2/x
        {"-2.5+0.5", "-5", test::kSolved, "4"},     // -2.5 x^0.5
        {"1+2+3", "12", test::kSolved, "1"},        // 12x^3: the earlier "+" drops out
    };
    NewProblem("1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term.toStdString());
        Row(0, {c.term}, c.rightSide);
        EXPECT_EQ(G()->CellValue(0, 0), c.term);
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(Unknowns(), QStringList{c.shown});
    }
    // The right side is a number, not a term: "4+1" there is no entry.
    Row(0, {"1"}, "4+1");
    EXPECT_EQ(G()->CellValue(0, 4), "4+1");
    EXPECT_EQ(w->StatusText(), test::kAwaiting);
    EXPECT_EQ(Unknowns(), Empty(1));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // A zero right side shows as 0; letters never reach a cell.
    Row(0, {"1"}, "0.00");
    EXPECT_EQ(G()->CellValue(0, 4), "0");
    test::TypeIntoCell(G(), 0, 0, "2x+y1");
    EXPECT_EQ(G()->CellValue(0, 0), "2+1");
}

// A term whose coefficient or power is digits, points and minus signs that
// make no number is refused where it is typed, as "4..5" is: a beep, the
// column's not-a-number word, the cell keeping its term, no unknowns and no
// Print. Mended, the system solves again.
TEST_F(NonlinearWindow, TermsWithAMalformedPartAreRefusedInTheirCell) {
    NewProblem("2");
    Row(0, {"1+2", "1"}, "6");
    Row(1, {"1", "-1"}, "0");
    ASSERT_EQ(Unknowns(), (QStringList{"2", "2"}));
    struct Case {
        int row, column;
        QString text;
        Qt::Key leave;
    };
    for (const Case& c : {Case{0, 0, "1+2..5", Qt::Key_Return}, Case{0, 1, "1+2.2.", Qt::Key_Tab},
                          Case{1, 0, "1+-", Qt::Key_Return}, Case{1, 1, "1..2+3", Qt::Key_Tab},
                          Case{0, 1, "-+2", Qt::Key_Return}, Case{0, 0, "1+.", Qt::Key_Tab}}) {
        SCOPED_TRACE(c.text.toStdString());
        const QString kept = G()->CellValue(c.row, c.column);
        const int beeps = hooks.beeps;
        test::TypeIntoCell(G(), c.row, c.column, c.text, c.leave);
        EXPECT_EQ(hooks.beeps, beeps + 1);
        EXPECT_EQ(G()->CellValue(c.row, c.column), kept);
        EXPECT_EQ(w->StatusText(), "Invalid " + G()->ColumnCaption(c.column) + ": Must be numeric.");
        EXPECT_EQ(Unknowns(), Empty(2));
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
    // y to the power 1 written out: the same system, solved.
    test::TypeIntoCell(G(), 0, 1, "1+1");
    EXPECT_EQ(w->StatusText(), test::kSolved);
    EXPECT_EQ(Unknowns(), (QStringList{"2", "2"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(NonlinearWindow, HostileCellsNeverHangShowInfNanOrLeavePrintOn) {
    const QString big(400, '9');
    // x^2 plus small linear terms equal to -4: no real root.
    QStringList squares = Filled(8, "0.01");
    for (int i = 0; i < 8; ++i) squares[i * 9] = "1+2";
    const std::vector<HostileCase> cases = {
        // No number: the right side refuses it, and its word stands.
        {1, {"1"}, {"-"}, "Invalid value: Must be numeric.", {}},
        {1, {"1"}, {"."}, "Invalid value: Must be numeric.", {}},
        {1, {"1"}, {"abc"}, test::kAwaiting, {}},
        // A term's power is its own number: x to the power of 40 nines = 1.
        {1, {"1+" + big}, {"1"}, test::kSolved, {"1"}},
        // A term that is no number is refused, the cell keeping its term (the
        // right side given the 1 it holds is no change: the word stands); one
        // that reaches the calculation is read by its digits: "abc" is 0x.
        {1, {"-"}, {"1"}, "Invalid A__: Must be numeric.", {}},
        {1, {"."}, {"1"}, "Invalid A__: Must be numeric.", {}},
        {1, {"abc"}, {"1"}, test::kSingular, {}},
        {1, {"1+-1"}, {"0"}, test::kAwaiting, {}},  // 0 to a negative power
        {8, Filled(8, "0"), {"0", "0", "0", "0", "0", "0", "0", "0"}, test::kSingular, {}},
        {8, squares, {"-4", "-4", "-4", "-4", "-4", "-4", "-4", "-4"}, kNotSettled, {}},
    };
    CheckHostileCases(cases);
    CheckCellsRefuseTooLarge();
}

using NonlinearReport = test::WindowReportTest<NonlinearDriver>;

TEST_F(NonlinearReport, PrintsTheGridUnderDataEnteredAndTheUnknowns) {
    NewProblem("2");
    Row(0, {"1+2", "1"}, "6");
    Row(1, {"1", "-1"}, "0");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("nonlinear.pdf");
    EXPECT_TRUE(lines.contains("Non-linear Simultaneous Equations")) << lines.join("\n").toStdString();
    test::ExpectLinesAfter(lines, "Data Entered",
                           {"A__ B__", "1+2 1 A 6", "1 -1 * B = 0", "Results", "A = 2", "B = 2"});
}

}  // namespace
}  // namespace velmora
