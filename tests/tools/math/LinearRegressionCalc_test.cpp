#include "tools/math/LinearRegressionCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Rows = std::vector<MathTextRow>;

std::string Num(double v) { return ShortestText(v); }

TEST(LinearRegressionCalc, FitsTheWorkedLines) {
    RegressionResult r = CalculateRegression({{"1", "2"}, {"2", "4"}, {"3", "6"}, {"", ""}});
    ASSERT_EQ(r.outcome, RegressionResult::Solved);
    EXPECT_EQ(r.countText, " 3");
    EXPECT_EQ(r.sxText, "1.000000");
    EXPECT_EQ(r.syText, "2.000000");
    EXPECT_EQ(r.rText, "1.000000");
    EXPECT_EQ(r.equationText, "Y = 0.000000 + 2.000000 * X");

    // A falling line: the slope after " + ", R without its sign.
    r = CalculateRegression({{"1", "3"}, {"2", "1"}});
    ASSERT_EQ(r.outcome, RegressionResult::Solved);
    EXPECT_EQ(r.equationText, "Y = 5.000000 + -2.000000 * X");
    EXPECT_EQ(r.sxText, "0.707107");
    EXPECT_EQ(r.syText, "1.414214");
    EXPECT_EQ(r.rText, "1.000000");
    EXPECT_LT(r.r, 0);

    // A scattered fit: R below 1.
    r = CalculateRegression({{"1", "1"}, {"2", "3"}, {"3", "2"}, {"4", "5"}});
    ASSERT_EQ(r.outcome, RegressionResult::Solved);
    EXPECT_EQ(r.equationText, "Y = 0.000000 + 1.100000 * X");
    EXPECT_EQ(r.rText, "0.831522");
}

TEST(LinearRegressionCalc, LargeXKeepTheSlopesDigits) {
    // Raw sums lose the slope here (2.003026); deviations about the means do not.
    Rows rows;
    for (int k = 1; k <= 10; ++k)
        rows.push_back({Num(10000000.0 + k), Num(2.0 * k + 1 + (k % 2 ? -0.1 : 0.1))});
    const RegressionResult r = CalculateRegression(rows);
    ASSERT_EQ(r.outcome, RegressionResult::Solved);
    EXPECT_EQ(r.equationText, "Y = -20060605.093939 + 2.006061 * X");
}

// Spreads so small that their squares would underflow keep their digits:
// R is that of the same points scaled up, and never above 1.
TEST(LinearRegressionCalc, TinySpreadsKeepTheCorrelation) {
    const RegressionResult tiny =
        CalculateRegression({{"1E-160", "1E-160"}, {"2E-160", "2.1E-160"}, {"3E-160", "2.9E-160"}});
    const RegressionResult plain = CalculateRegression({{"1", "1"}, {"2", "2.1"}, {"3", "2.9"}});
    ASSERT_EQ(tiny.outcome, RegressionResult::Solved);
    EXPECT_EQ(tiny.rText, plain.rText);
    EXPECT_LE(std::fabs(tiny.r), 1.0);
    EXPECT_NEAR(tiny.slope, plain.slope, 1e-12);
}

TEST(LinearRegressionCalc, TooFewRowsOrIncompleteRowsGiveNoResults) {
    EXPECT_EQ(CalculateRegression({{"1", "2"}}).outcome, RegressionResult::TooFew);
    EXPECT_EQ(CalculateRegression({{"1", "2"}, {"", ""}}).outcome, RegressionResult::TooFew);
    EXPECT_EQ(CalculateRegression({{"1", "2"}, {"2", "4"}, {"3", ""}}).outcome, RegressionResult::IncompleteRow);
    EXPECT_EQ(CalculateRegression({{"", "2"}, {"2", "4"}, {"3", "6"}}).outcome, RegressionResult::IncompleteRow);
}

TEST(LinearRegressionCalc, DegenerateAndOutOfRangeFitsFail) {
    const std::vector<Rows> failing = {
        {{"5", "1"}, {"5", "2"}, {"5", "3"}},        // all X equal
        {{"0.1", "1"}, {"0.1", "2"}, {"0.1", "7"}},  // equal, though their mean is not exactly 0.1
        {{"1", "4"}, {"2", "4"}, {"3", "4"}},        // all Y equal: R would be 0/0
        {{"1E+300", "1"}, {"-1E+300", "2"}},         // the deviations overflow
        {{"1", "0"}, {"1.000000000001", "1E+6"}},    // a slope past 1e12
        {{"1E+13", "1"}, {"2E+13", "2"}},            // an intercept and deviation past 1e12
    };
    for (const Rows& rows : failing) {
        SCOPED_TRACE(rows[0][0]);
        EXPECT_THROW(CalculateRegression(rows), CalcError);
    }
}

}  // namespace
}  // namespace velmora
