// Weights, values and points the user typed are decimals: sums that cancel,
// a line's value between survey-size points and a fitted line's coefficients
// are worked on them, so a true half of the last shown digit rounds away from
// zero wherever the problem is placed.
#include "tools/math/Conversions2Calc.h"
#include "tools/math/InterpolationCalc.h"
#include "tools/math/LinearRegressionCalc.h"
#include "tools/math/WeightedAverageCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Rows = std::vector<MathTextRow>;

struct WeightedHalf {
    Rows rows;
    std::string total, average;
};

TEST(MathExactHalves, WeightedSumsThatCancelKeepTheirDecimals) {
    const std::vector<WeightedHalf> cases = {
        {{{"65.332", "1"}, {"-65.327", "1"}}, "0.005", "1.000"},
        {{{"1000000000.005", "1"}, {"-1000000000", "1"}}, "0.005", "1.000"},
        {{{"5000059.833", "2"}, {"-5000059.828", "2"}}, "0.005", "2.000"},
        // Values that cancel: the average is exactly 0.0005.
        {{{"1", "4.946"}, {"-1", "4.945"}, {"2", "0"}}, "2", "0.001"},
        {{{"1", "5000067.299"}, {"-1", "5000067.298"}, {"2", "0"}}, "2", "0.001"},
        {{{"-1", "5000067.299"}, {"1", "5000067.298"}, {"2", "0"}}, "2", "-0.001"},
        // Averages of survey-size values that are a true half.
        {{{"1", "1000000000.001"}, {"1", "1000000000.002"}}, "2", "1000000000.002"},
        {{{"1", "5000.0005"}, {"1", "5000.0025"}}, "2", "5000.002"},
    };
    for (const WeightedHalf& c : cases) {
        SCOPED_TRACE(c.rows[0][0] + " " + c.rows[0][1]);
        const WeightedAverageResult r = CalculateWeightedAverage(c.rows);
        ASSERT_EQ(r.outcome, WeightedAverageResult::Solved);
        EXPECT_EQ(r.totalText, c.total);
        EXPECT_EQ(r.averageText, c.average);
    }
    // Weights the user made cancel are no weight at all.
    EXPECT_EQ(CalculateWeightedAverage({{"0.1", "1"}, {"0.2", "1"}, {"-0.3", "1"}}).outcome,
              WeightedAverageResult::NoWeight);
}

struct LineHalf {
    InterpolationPoints points;
    std::string x, y;
};

// Midpoints of points 0.2 apart, near the origin and at survey size: the Y is
// exactly half way, a half of the fifth decimal.
TEST(MathExactHalves, InterpolationBetweenTypedPointsRoundsItsTrueHalf) {
    const std::vector<LineHalf> cases = {
        {{195.362, 0.58245, 195.562, 0.59708}, "195.462", "0.58977"},
        {{5070.108, 1.02114, 5070.308, 1.03163}, "5070.208", "1.02639"},
        {{5014.197, 8.50723, 5014.397, 8.51278}, "5014.297", "8.51001"},
        {{1000049.291, 66.79206, 1000049.491, 66.80959}, "1000049.391", "66.80083"},
        {{5000047.541, 5.01752, 5000047.741, 5.02415}, "5000047.641", "5.02084"},
        {{5000062.336, 91.90384, 5000062.536, 91.91705}, "5000062.436", "91.91045"},
        {{5000062.336, -91.90384, 5000062.536, -91.91705}, "5000062.436", "-91.91045"},
    };
    for (const LineHalf& c : cases) {
        SCOPED_TRACE(c.x);
        MathTextRow row{c.x, ""};
        ASSERT_TRUE(SolveInterpolationRow(c.points, InterpolationColumn::X, row));
        EXPECT_EQ(row[1], c.y);
        // The table, recalculated for a changed point, holds the same figure.
        std::vector<MathTextRow> table{{c.x, "0"}};
        RecalculateInterpolationRows(c.points, PointChangeRule::HoldX, table);
        EXPECT_EQ(table[0][1], c.y);
    }
    // Points that are the same decimal give no line, whatever digits beyond
    // the fifteenth their texts held.
    MathTextRow row{"3", ""};
    SolveInterpolationRow({1.00000000000000011, 5, 1, 9}, InterpolationColumn::X, row);
    EXPECT_EQ(row[1], InterpolationRowNoSolution);
}

struct FitHalf {
    Rows rows;
    std::string equation;
};

TEST(MathExactHalves, AFittedLinesHalvesRoundAsHalves) {
    const std::vector<FitHalf> cases = {
        // Slopes of exactly 0.0009175, 0.0000385 and, at survey size, 0.0000005 (X two apart).
        {{{"30.566", "0"}, {"32.566", "0.001835"}}, "Y = -0.028044 + 0.000918 * X"},
        {{{"127.348", "0"}, {"129.348", "0.000077"}}, "Y = -0.004903 + 0.000039 * X"},
        // Intercepts of exactly -2500.0000005 and -4.0000005.
        {{{"5000.000001", "0"}, {"5002.000001", "1"}}, "Y = -2500.000001 + 0.500000 * X"},
        {{{"5000000.001", "0"}, {"5000002.001", "0.000001"}}, "Y = -2.500000 + 0.000001 * X"},
        {{{"5000000.5", "1"}, {"5000001.5", "1.000001"}, {"5000002.5", "1.000002"}},
         "Y = -4.000001 + 0.000001 * X"},
    };
    for (const FitHalf& c : cases) {
        SCOPED_TRACE(c.rows[0][0]);
        const RegressionResult r = CalculateRegression(c.rows);
        ASSERT_EQ(r.outcome, RegressionResult::Solved);
        EXPECT_EQ(r.equationText, c.equation);
    }
}

// A typed temperature shifted by 273.15 or 459.67, or scaled by 1.8, is a
// decimal: its general text holds no binary noise. Through 5/9 it divides.
TEST(MathExactHalves, TemperaturesByDecimalConstantsAreExact) {
    const std::string deg = "\xC2\xB0";
    struct Case {
        const char *from, *to, *value, *shown;
    };
    for (const Case& c : {Case{"K", "C", "273.155", "0.005"}, Case{"R", "F", "459.675", "0.005"},
                          Case{"K", "F", "255.372", "-0.0004"}, Case{"K", "F", "255.3722", "-4E-05"},
                          Case{"K", "R", "0.1", "0.18"}, Case{"C", "K", "0.005", "273.155"},
                          Case{"C", "R", "0.0001", "491.67018"}, Case{"F", "C", "32.9", "0.5"}}) {
        SCOPED_TRACE(std::string(c.from) + " " + c.value);
        EXPECT_EQ(ConversionResultText(TemperatureCategory, deg + c.from, deg + c.to, c.value), c.shown);
    }
}

}  // namespace
}  // namespace velmora
