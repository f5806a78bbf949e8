/*
 * Tests the linear equations solver through a helper that passes the unknown count, the
 * coefficient texts row by row and the right-side texts to SolveLinearEquations. The checks cover
 * how the unknown count is read, solved unknowns written as 15-significant-digit general texts,
 * and singular outcomes that list the cells typed as zero. They also cover CalcError for
 * unreadable texts, overflow during elimination, unknowns beyond 1e12, and texts that do not fit
 * the count.
 */
#include "tools/math/LinearSimultaneousEquationsCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Texts = std::vector<std::string>;

// Coefficients hold n*n texts, row after row, and rightSides holds one text per row.
EquationSolution Solve(int n, Texts coefficients, Texts rightSides) {
    return SolveLinearEquations({n, std::move(coefficients), std::move(rightSides)});
}

TEST(EquationSystem, UnknownCountRoundsHalfToEvenAndKeepsOneToEight) {
    EXPECT_EQ(UnknownCount("3"), 3);
    // Halves go to the even neighbour, so "2.5" gives 2 and "3.5" gives 4. "8.5" rounds down to 8
    // and stays in range, while "8.51" rounds to 9 and is refused.
    EXPECT_EQ(UnknownCount("2.5"), 2);
    EXPECT_EQ(UnknownCount("3.5"), 4);
    EXPECT_EQ(UnknownCount("8.5"), 8);
    EXPECT_EQ(UnknownCount("1"), 1);
    for (const char* out : {"", "0", "0.5", "9", "8.51", "-1", ".", "abc", "1E+300", "99999999999999999999999"})
        EXPECT_EQ(UnknownCount(out), std::nullopt) << out;
    // A 400-digit text, past double range, gives no count instead of throwing.
    EXPECT_EQ(UnknownCount(std::string(400, '9')), std::nullopt);
}

TEST(LinearSimultaneousEquationsCalc, SolvesTheWorkedSystems) {
    EquationSolution s = Solve(2, {"2", "1", "1", "3"}, {"3", "4"});
    ASSERT_EQ(s.outcome, EquationSolution::Solved);
    EXPECT_EQ(s.texts, (Texts{"1", "1"}));

    s = Solve(3, {"1", "0", "0", "0", "1", "0", "0", "0", "1"}, {"1", "2", "3"});
    ASSERT_EQ(s.outcome, EquationSolution::Solved);
    EXPECT_EQ(s.texts, (Texts{"1", "2", "3"}));

    // Unrounded, fifteen significant digits.
    s = Solve(1, {"3"}, {"1"});
    ASSERT_EQ(s.outcome, EquationSolution::Solved);
    EXPECT_EQ(s.texts, (Texts{"0.333333333333333"}));

    // A leading zero is taken care of by the row exchange.
    s = Solve(2, {"0", "1", "1", "1"}, {"2", "3"});
    ASSERT_EQ(s.outcome, EquationSolution::Solved);
    EXPECT_EQ(s.texts, (Texts{"1", "2"}));

    // Small unknowns in the general text's exponent form; zero right sides give zeros.
    s = Solve(1, {"100000"}, {"1"});
    // 1 / 100000 = 0.00001, which the general text writes in exponent form.
    EXPECT_EQ(s.texts, (Texts{"1E-05"}));
    s = Solve(2, {"2", "1", "1", "3"}, {"0", "0"});
    EXPECT_EQ(s.texts, (Texts{"0", "0"}));
}

TEST(LinearSimultaneousEquationsCalc, ListsTheZeroCellsHoweverTyped) {
    const EquationSolution s = Solve(2, {"0.000", "1", "-0", "2"}, {"3", "0.0"});
    EXPECT_EQ(s.outcome, EquationSolution::Singular);
    // A cell is (row, column), and column n is the right side. "-0" sits at (1,0) and "0.0" at
    // (1,2). Column 0 is all zeros, so the system is singular.
    EXPECT_EQ(s.zeroCells, (std::vector<EquationCell>{{0, 0}, {1, 0}, {1, 2}}));
}

TEST(LinearSimultaneousEquationsCalc, SingularSystemsGiveNoUnknowns) {
    for (const auto& [n, a, b] : std::vector<std::tuple<int, Texts, Texts>>{
             {2, {"1", "2", "2", "4"}, {"3", "6"}},
             {1, {"0"}, {"5"}},
             {8, Texts(64, "0"), Texts(8, "0")}}) {
        const EquationSolution s = Solve(n, a, b);
        EXPECT_EQ(s.outcome, EquationSolution::Singular) << n;
        EXPECT_TRUE(s.texts.empty());
    }
}

TEST(LinearSimultaneousEquationsCalc, UnreadableCellsOverflowAndHugeUnknownsThrow) {
    for (const std::string& bad : {std::string("-"), std::string("."), std::string("abc"), std::string("1.2.3"),
                                   std::string(""), std::string("4+1"), std::string(400, '9')}) {
        EXPECT_THROW(Solve(1, {bad}, {"1"}), CalcError) << bad;
        EXPECT_THROW(Solve(1, {"1"}, {bad}), CalcError) << bad;
    }
    // Huge coefficients are fine while the unknowns stay in range...
    EXPECT_EQ(Solve(1, {"1E+200"}, {"1E+200"}).texts, (Texts{"1"}));
    EXPECT_EQ(Solve(1, {"1E+200"}, {"1"}).texts, (Texts{"1E-200"}));
    // ...but the elimination's overflow and unknowns past 1e12 fail.
    EXPECT_THROW(Solve(2, {"1E+200", "1E+200", "1E-200", "1E+200"}, {"1E+300", "1"}), CalcError);
    // 1 / 1E-200 = 1E+200, well past the 1e12 limit on unknowns.
    EXPECT_THROW(Solve(1, {"1E-200"}, {"1"}), CalcError);
    EXPECT_THROW(Solve(1, {"1"}, {"1E+13"}), CalcError);
    // Texts that do not fit their number of unknowns.
    EXPECT_THROW(Solve(2, {"1"}, {"1", "2"}), CalcError);
    // Nine unknowns fall outside the one-to-eight range, even though the text counts match.
    EXPECT_THROW(Solve(9, Texts(81, "1"), Texts(9, "1")), CalcError);
}

}  // namespace
}  // namespace velmora
