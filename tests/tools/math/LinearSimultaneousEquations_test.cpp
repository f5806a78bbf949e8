// The Linear Simultaneous Equations window driven as a user drives it: the
// worked systems typed into the grid, a singular one, zeros however typed,
// hostile pasted texts, and the printed report.
#include "EquationGridTestSupport.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using LinearDriver = test::EquationDriver<LinearSimultaneousEquations>;
using LinearWindow = test::WindowTest<LinearDriver>;

TEST_F(LinearWindow, SolvesTheWorkedSystems) {
    NewProblem("2");
    Row(0, {"2", "1"}, "3");
    Row(1, {"1", "3"}, "4");
    EXPECT_EQ(Unknowns(), (QStringList{"1", "1"}));
    EXPECT_EQ(w->StatusText(), test::kSolved);
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    NewProblem("1");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(AllUnknowns(), Empty());
    Row(0, {"3"}, "1");
    EXPECT_EQ(Unknowns(), (QStringList{"0.333333333333333"}));
    // Shown whole, not scrolled.
    ValueEditor* a = w->UnknownField(1);
    EXPECT_GE(a->contentsRect().width(), a->fontMetrics().horizontalAdvance("-1.23456789012346E-200"));

    NewProblem("3");
    Row(0, {"1", "0", "0"}, "1");
    Row(1, {"0", "1", "0"}, "2");
    Row(2, {"0", "0", "1"}, "3");
    EXPECT_EQ(Unknowns(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(w->StatusText(), test::kSolved);
}

TEST_F(LinearWindow, ASingularSystemEmptiesTheUnknownsAndKeepsTheGrid) {
    NewProblem("2");
    Row(0, {"1", "2"}, "3");
    Row(1, {"2", "3"}, "6");
    ASSERT_EQ(w->StatusText(), test::kSolved);
    test::TypeIntoCell(G(), 1, 1, "4");
    EXPECT_EQ(w->StatusText(), test::kSingular);
    EXPECT_EQ(AllUnknowns(), Empty());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(G()->RowTexts(0), (QStringList{"1", "2", "", "A", "", "3"}));
    EXPECT_EQ(G()->RowTexts(1), (QStringList{"2", "4", "*", "B", "=", "6"}));
}

TEST_F(LinearWindow, ZerosShowAsZeroAndAPlusIsNotTaken) {
    NewProblem("2");
    Row(0, {"0.000", "1"}, "2");
    Row(1, {"1", "-0"}, "0.0");
    EXPECT_EQ(G()->CellValue(0, 0), "0");
    EXPECT_EQ(G()->CellValue(1, 1), "0");
    EXPECT_EQ(G()->CellValue(1, 5), "0");
    EXPECT_EQ(Unknowns(), (QStringList{"0", "2"}));
    // The cells take digits, "-" and "." only.
    test::TypeIntoCell(G(), 0, 1, "1+a2");
    EXPECT_EQ(G()->CellValue(0, 1), "12");
}

TEST_F(LinearWindow, HostileCellsNeverHangShowInfNanOrLeavePrintOn) {
    const std::vector<HostileCase> cases = {
        // No number: the cell refuses it and keeps its 1; the next cell given
        // the 1 it holds is no change, so the word stands and nothing is solved.
        {1, {"-"}, {"1"}, "Invalid A__: Must be numeric.", {}},
        {1, {"."}, {"1"}, "Invalid A__: Must be numeric.", {}},
        {1, {"abc"}, {"1"}, test::kAwaiting, {}},
        {1, {"1"}, {"abc"}, test::kAwaiting, {}},
        {1, {"1+-1"}, {"0"}, test::kAwaiting, {}},
        {1, {"1E-200"}, {"1"}, test::kAwaiting, {}},  // an unknown past 1e12
        {8, Filled(8, "0"), {"0", "0", "0", "0", "0", "0", "0", "0"}, test::kSingular, {}},
    };
    CheckHostileCases(cases);
    CheckCellsRefuseTooLarge();
}

using LinearReport = test::WindowReportTest<LinearDriver>;

TEST_F(LinearReport, PrintsTheGridUnderDataEnteredAndTheUnknowns) {
    NewProblem("2");
    Row(0, {"2", "1"}, "3");
    Row(1, {"1", "3"}, "4");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("linear.pdf");
    EXPECT_TRUE(lines.contains("Linear Simultaneous Equations")) << lines.join("\n").toStdString();
    test::ExpectLinesAfter(lines, "Data Entered",
                           {"A__ B__", "2 1 A 3", "1 3 * B = 4", "Results", "A = 1", "B = 1"});
}

}  // namespace
}  // namespace velmora
