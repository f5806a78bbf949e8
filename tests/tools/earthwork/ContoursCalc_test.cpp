#include "tools/earthwork/ContoursCalc.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;

namespace {

using Rows = std::vector<std::array<std::string, 2>>;

ContourSolution Contours(const char* low, const char* high, const char* distance, const char* interval, int system = 1) {
    return CalculateContours({low, high, distance, interval}, system);
}

TEST(ContoursCalc, WorkedExamplesListTheirRows) {
    struct Case {
        const char* low;
        const char* high;
        const char* distance;
        const char* interval;
        Rows rows;
    };
    const Case cases[] = {
        // The contour at the high point is the high point's row, not a loop row.
        {"100", "110", "50", "2",
         {{"100.00", "0.00"}, {"102.00", "10.00"}, {"104.00", "20.00"}, {"106.00", "30.00"}, {"108.00", "40.00"},
          {"110.00", "50.00"}}},
        {"100.5", "103.2", "100", "1",
         {{"100.50", "0.00"}, {"101.00", "18.52"}, {"102.00", "55.56"}, {"103.00", "92.59"}, {"103.20", "100.00"}}},
        {"-7", "3", "100", "5", {{"-7.00", "0.00"}, {"-5.00", "20.00"}, {"0.00", "70.00"}, {"3.00", "100.00"}}},
        // Low on a contour: no separate low row.
        {"100", "105", "10", "2.5", {{"100.00", "0.00"}, {"102.50", "5.00"}, {"105.00", "10.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        const ContourSolution s = Contours(c.low, c.high, c.distance, c.interval);
        EXPECT_EQ(s.outcome, ContourOutcome::Listed);
        EXPECT_EQ(s.rows, c.rows);
    }
}

TEST(ContoursCalc, SinglePrecisionStepsEndOnTheHighPointOnce) {
    const ContourSolution s = Contours("0", "10", "100", "0.1");
    ASSERT_EQ(s.rows.size(), 101u);
    EXPECT_EQ(s.rows[98], (std::array<std::string, 2>{"9.80", "98.00"}));
    EXPECT_EQ(s.rows[99], (std::array<std::string, 2>{"9.90", "99.00"}));
    EXPECT_EQ(s.rows[100], (std::array<std::string, 2>{"10.00", "100.00"}));
}

TEST(ContoursCalc, AThousandIntervalsPassAndOneMoreIsRefused) {
    const ContourSolution s = Contours("0", "1000", "1000", "1");
    EXPECT_EQ(s.outcome, ContourOutcome::Listed);
    EXPECT_EQ(s.rows.size(), 1001u);
    EXPECT_EQ(s.rows.back()[0], "1000.00");
    const ContourSolution over = Contours("0", "1001", "1000", "1");
    EXPECT_EQ(over.outcome, ContourOutcome::TooManyPoints);
    EXPECT_TRUE(over.rows.empty());
    EXPECT_STREQ(ContourStatusText(over.outcome), "Limit of 1000 points may be calulated.");
}

TEST(ContoursCalc, MetricRowsHaveThreeDecimals) {
    const ContourSolution s = Contours("30.48", "33.528", "15.24", "0.6096", 2);
    EXPECT_EQ(s.rows, (Rows{{"30.480", "0.000"},
                            {"31.090", "3.048"},
                            {"31.699", "6.096"},
                            {"32.309", "9.144"},
                            {"32.918", "12.192"},
                            {"33.528", "15.240"}}));
}

TEST(ContoursCalc, EachRefusalHasItsOwnText) {
    struct Case {
        const char* low;
        const char* high;
        const char* distance;
        const char* interval;
        const char* text;
    };
    const std::string huge(60, '9');
    const Case cases[] = {
        {"100", "101", "50", "5", "No countours cross between the elevations"},
        {"100", "100", "50", "5", "High elevation must be higher than low elevation"},
        {"110", "100", "50", "5", "High elevation must be higher than low elevation"},
        {"100", "110", "0", "5", "Distance must be greater then zero"},
        {"100", "110", "-5", "5", "Distance must be greater then zero"},
        {"100", "110", "50", "-5", "Contour interval must be greater then zero"},
        {"100", "110", "50", "0", "Awaiting valid data entry..."},
        {"100", "100", "50", "0", "Awaiting valid data entry..."},
        {huge.c_str(), "110", "50", "5", "Awaiting valid data entry..."},
        {"100", "110", huge.c_str(), "5", "Awaiting valid data entry..."},
        // Shown values beyond 1e12 fail like an overflow, with the shared text.
        {"0", "10", "2000000000000", "5", CalculationErrorText},
        {"5000000000000", "5000001000000", "5", "10000", CalculationErrorText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + " " + c.high + " " + c.distance + " " + c.interval);
        const ContourSolution s = Contours(c.low, c.high, c.distance, c.interval);
        EXPECT_EQ(ContourStatusText(s.outcome), std::string(c.text));
        EXPECT_TRUE(s.rows.empty());
    }
}

}  // namespace
