/*
 * Checks CalculatePolynomial, which reads rows of X and Y texts, fits the polynomial through the
 * points above the first empty row, and returns an outcome, one power label and value text per
 * term, and an equation text. The tests cover worked fits, where the points stop, outcomes that
 * leave no terms, a degree-nine fit, unreadable or overflowing input that throws CalcError, and
 * the rounding that differs between the equation text and the value column. PolynomialEquationText
 * is also called directly on a list of coefficients.
 */
#include "tools/math/PolynomialEquationsCalc.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Rows = std::vector<MathTextRow>;

// Gathers the power labels in the order the result holds its terms, highest power first, so a
// whole result can be compared against one vector.
std::vector<std::string> PowerTexts(const PolynomialResult& r) {
    std::vector<std::string> texts;
    for (const PolynomialTerm& t : r.terms) texts.push_back(t.powerText);
    return texts;
}
// Gathers the value column's texts in the same order as PowerTexts.
std::vector<std::string> ValueTexts(const PolynomialResult& r) {
    std::vector<std::string> texts;
    for (const PolynomialTerm& t : r.terms) texts.push_back(t.valueText);
    return texts;
}

// The three points fit 2x^2 - 3x + 1 (at x = 2: 8 - 6 + 1 = 3). The trailing empty row ends the
// points, and the equation text opens with "Y = " followed by " + " for a positive leading term,
// which gives the double space.
TEST(PolynomialEquationsCalc, PassesThroughTheWorkedPoints) {
    PolynomialResult r = CalculatePolynomial({{"0", "1"}, {"1", "0"}, {"2", "3"}, {"", ""}});
    ASSERT_EQ(r.outcome, PolynomialResult::Solved);
    EXPECT_EQ(PowerTexts(r), (std::vector<std::string>{"X2=", "X1=", "X0="}));
    EXPECT_EQ(ValueTexts(r), (std::vector<std::string>{"2.000000", "-3.000000", "1.000000"}));
    EXPECT_EQ(r.equationText, "Y =  + 2.000000X^2 - 3.000000X + 1.000000");

    // With two points the fit is a line: from (1,1) to (3,5) the slope is 2 and the intercept is
    // -1.
    r = CalculatePolynomial({{"1", "1"}, {"3", "5"}});
    ASSERT_EQ(r.outcome, PolynomialResult::Solved);
    EXPECT_EQ(PowerTexts(r), (std::vector<std::string>{"X1=", "X0="}));
    EXPECT_EQ(ValueTexts(r), (std::vector<std::string>{"2.000000", "-1.000000"}));
    EXPECT_EQ(r.equationText, "Y =  + 2.000000X - 1.000000");

    // The lower coefficients come out exactly 0 and take " - ".
    r = CalculatePolynomial({{"0", "0"}, {"1", "1"}, {"2", "8"}, {"3", "27"}});
    ASSERT_EQ(r.outcome, PolynomialResult::Solved);
    EXPECT_EQ(r.equationText, "Y =  + 1.000000X^3 - 0.000000X^2 - 0.000000X - 0.000000");
    EXPECT_EQ(ValueTexts(r), (std::vector<std::string>{"1.000000", "0.000000", "0.000000", "0.000000"}));

    // A falling line starts with " - ".
    r = CalculatePolynomial({{"0", "1"}, {"1", "0"}});
    // The line through (0,1) and (1,0) is -x + 1, so its leading term takes " - ".
    EXPECT_EQ(r.equationText, "Y =  - 1.000000X + 1.000000");
}

// The point (5,5) below the empty row is not fitted, so the result is the same three-term parabola
// as above.
TEST(PolynomialEquationsCalc, PointsEndAtTheFirstEmptyRow) {
    const PolynomialResult r = CalculatePolynomial({{"0", "1"}, {"1", "0"}, {"2", "3"}, {"", ""}, {"5", "5"}});
    ASSERT_EQ(r.outcome, PolynomialResult::Solved);
    EXPECT_EQ(r.terms.size(), 3u);
    EXPECT_EQ(r.equationText, "Y =  + 2.000000X^2 - 3.000000X + 1.000000");
}

// Whatever the outcome, none of these cases may fill any terms or the equation text.
TEST(PolynomialEquationsCalc, OutcomesWithoutCoefficients) {
    struct Case {
        Rows rows;
        PolynomialResult::Outcome outcome;
    };
    const std::vector<Case> cases = {
        {{}, PolynomialResult::TooFew},
        {{{"", ""}, {"", ""}}, PolynomialResult::TooFew},
        {{{"4", "7"}, {"", ""}}, PolynomialResult::TooFew},
        // A second point below an empty row is no point.
        {{{"4", "7"}, {"", ""}, {"5", "1"}}, PolynomialResult::TooFew},
        {{{"1", "1"}, {"2", ""}}, PolynomialResult::IncompleteRows},
        // Rows after an empty row are examined too.
        {{{"1", "1"}, {"2", "3"}, {"", ""}, {"", "9"}}, PolynomialResult::IncompleteRows},
        {{{"1", "1"}, {"1", "3"}}, PolynomialResult::Singular},
        {{{"0", "1"}, {"2", "3"}, {"2", "4"}}, PolynomialResult::Singular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        const PolynomialResult r = CalculatePolynomial(c.rows);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_TRUE(r.terms.empty());
        EXPECT_EQ(r.equationText, "");
    }
}

TEST(PolynomialEquationsCalc, TenPointsGiveDegreeNine) {
    Rows rows;
    // y = x^9 - 2x + 1
    for (int k = 0; k < 10; ++k) {
        // x runs from -4 to 5, so x^9 is at most 5^9 = 1953125 and fits a long long exactly. The Y
        // texts are therefore exact integers.
        const long long x = k - 4;
        rows.push_back({std::to_string(x), std::to_string(x * x * x * x * x * x * x * x * x - 2 * x + 1)});
    }
    const PolynomialResult r = CalculatePolynomial(rows);
    ASSERT_EQ(r.outcome, PolynomialResult::Solved);
    EXPECT_EQ(PowerTexts(r), (std::vector<std::string>{"X9=", "X8=", "X7=", "X6=", "X5=", "X4=", "X3=", "X2=",
                                                      "X1=", "X0="}));
    const std::vector<double> expected = {1, 0, 0, 0, 0, 0, 0, 0, -2, 1};
    // The 1e-6 tolerance allows for rounding noise on the coefficients that are exactly zero in
    // the source polynomial.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(r.terms[i].coefficient, expected[i], 1e-6) << i;
    // The zero coefficients come out as rounding noise of either sign: the column shows no minus on them.
    EXPECT_EQ(ValueTexts(r), (std::vector<std::string>{"1.000000", "0.000000", "0.000000", "0.000000", "0.000000",
                                                      "0.000000", "0.000000", "0.000000", "-2.000000", "1.000000"}));
    // rfind at position 0 returns 0 only when the text starts with the given prefix.
    EXPECT_EQ(r.equationText.rfind("Y =  + 1.000000X^9 ", 0), 0u) << r.equationText;
    EXPECT_TRUE(r.equationText.ends_with(" 0.000000X^2 - 2.000000X + 1.000000")) << r.equationText;
}

TEST(PolynomialEquationsCalc, UnreadablePointsAndOverflowFail) {
    const std::vector<Rows> cases = {
        {{"-", "1"}, {"2", "3"}},
        {{"1", "."}, {"2", "3"}},
        {{"1", "1"}, {"abc", "3"}},
        {{"1", "1"}, {"1.2.3", "3"}},
        {{"1", "1"}, {"2", std::string(400, '9')}},
        // One point alone that is no number is no success either.
        {{"-", "1"}},
        // Powers beyond a double.
        {{"1E+200", "1"}, {"2", "3"}, {"3", "4"}},
        {{"1", "1E+200"}, {"2", "-1E+200"}, {"3", "1E+200"}},
        // A coefficient shown beyond 1e12.
        {{"0", "0"}, {"0.000000001", "1000000"}},
    };
    for (const Rows& rows : cases) {
        // The trace shows the first row and at most 12 characters of the second row's X, which
        // keeps long texts short. The size check covers the single-row case.
        SCOPED_TRACE(rows[0][0] + " " + rows[0][1] + " / " + (rows.size() > 1 ? rows[1][0].substr(0, 12) : ""));
        EXPECT_THROW(CalculatePolynomial(rows), CalcError);
    }
}

// Coefficients are given highest power first. The expected texts are 0.000000 for 0.0000005,
// 0.000002 for 0.0000015, and " - 0.000002" for -0.0000025.
TEST(PolynomialEquationsCalc, EquationRoundsTiesToEvenWhileTheColumnRoundsAway) {
    EXPECT_EQ(PolynomialEquationText({0.0000005, 0.0000015, -0.0000025}), "Y =  + 0.000000X^2 + 0.000002X - 0.000002");
    // A coefficient just below zero keeps " - " in the text and no minus in the column.
    const PolynomialResult r = CalculatePolynomial({{"0", "-0.0000001"}, {"1", "0.9999999"}});
    ASSERT_EQ(r.outcome, PolynomialResult::Solved);
    EXPECT_EQ(ValueTexts(r), (std::vector<std::string>{"1.000000", "0.000000"}));
    EXPECT_EQ(r.equationText, "Y =  + 1.000000X - 0.000000");
}

}  // namespace
}  // namespace velmora
