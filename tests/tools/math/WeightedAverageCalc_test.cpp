#include "tools/math/WeightedAverageCalc.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::weighted_average_calc_test {
namespace {

using Rows = std::vector<MathTextRow>;

struct SolvedCase {
    Rows rows;
    std::string count, total, average;
};

TEST(WeightedAverageCalc, CountsSumsAndAveragesTheCompleteRows) {
    const std::vector<SolvedCase> cases = {
        {{{"2", "10"}, {"3", "20"}}, "2.00", "5", "16.000"},
        // Empty rows between complete ones are skipped and not counted.
        {{{"", ""}, {"1", "-4"}, {"", ""}, {"1", "6"}, {"", ""}}, "2.00", "2", "1.000"},
        // Up to fifteen digits, plain even for small sums.
        {{{"0.1", "1"}, {"0.2", "1"}}, "2.00", "0.3", "1.000"},
        {{{"0.00001", "5"}}, "1.00", "0.00001", "5.000"},
        {{{"2.5", "1E3"}, {" 1.5 ", "0"}}, "2.00", "4", "625.000"},
        // Zero weights count as values but carry no weight.
        {{{"0", "100"}, {"4", "2"}}, "2.00", "4", "2.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        const WeightedAverageResult r = CalculateWeightedAverage(c.rows);
        ASSERT_EQ(r.outcome, WeightedAverageResult::Solved);
        EXPECT_EQ(r.countText, c.count);
        EXPECT_EQ(r.totalText, c.total);
        EXPECT_EQ(r.averageText, c.average);
    }
}

// Weights far below the smallest normal double keep their proportions.
TEST(WeightedAverageCalc, TinyWeightsStillAverageBetweenTheValues) {
    for (const Rows& rows : {Rows{{"2E-321", "0.051"}}, Rows{{"1E-320", "10"}, {"3E-320", "20"}}}) {
        const WeightedAverageResult r = CalculateWeightedAverage(rows);
        ASSERT_EQ(r.outcome, WeightedAverageResult::Solved);
        EXPECT_EQ(r.averageText, rows.size() == 1 ? "0.051" : "17.500");
    }
}

TEST(WeightedAverageCalc, AZeroWeightSumOrNoCompleteRowGivesNoResults) {
    for (const Rows& rows : {Rows{{"0", "7"}}, Rows{}, Rows{{"", ""}, {"abc", "x"}}, Rows{{"3", "1"}, {"-3", "2"}}}) {
        const WeightedAverageResult r = CalculateWeightedAverage(rows);
        EXPECT_EQ(r.outcome, WeightedAverageResult::NoWeight);
        EXPECT_TRUE(r.averageText.empty());
    }
}

TEST(WeightedAverageCalc, OneNumericCellInAnyRowStopsEverything) {
    for (const Rows& rows : {Rows{{"2", "10"}, {"3", ""}}, Rows{{"", "5"}}, Rows{{"2", "10"}, {"abc", "5"}},
                             Rows{{"2", "10"}, {"-", ""}, {"1", "1"}}}) {
        const WeightedAverageResult r = CalculateWeightedAverage(rows);
        // "-" alone is no number, so the last case is a complete pair and an empty row.
        if (rows.size() == 3) {
            EXPECT_EQ(r.outcome, WeightedAverageResult::Solved);
            continue;
        }
        EXPECT_EQ(r.outcome, WeightedAverageResult::IncompleteRow);
        EXPECT_TRUE(r.countText.empty());
    }
}

TEST(WeightedAverageCalc, OverflowAndValuesPastWhatIsShownFail) {
    const std::vector<Rows> failing = {
        {{"1E+300", "1E+300"}},  // the weighted sum overflows
        {{"1E+300", "1"}},       // the weight sum is shown past 1e12
        {{"1", "1E+300"}},       // so is the average
        {{"1E-300", "1"}, {"-1E-300", "1"}, {"1E-310", "1E+13"}},
    };
    for (const Rows& rows : failing) EXPECT_THROW(CalculateWeightedAverage(rows), CalcError);
}

}  // namespace
}  // namespace velmora::weighted_average_calc_test
