/*
 * Checks CalculateContours, which takes the low elevation, high elevation, distance between them
 * and contour interval as typed texts plus a unit system. It returns an outcome and rows of
 * formatted elevation and distance. A listing starts at the low point at distance 0, passes each
 * contour strictly between the ends at its share of the distance, and ends at the high point at
 * the full distance. Other cases pin the rounding at the ends, the 1000-interval limit,
 * three-decimal metric rows and the text ContourStatusText gives for each refusal, which always
 * comes with no rows.
 */
#include "tools/earthwork/ContoursCalc.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace velmora;

namespace {

using Rows = std::vector<std::array<std::string, 2>>;

// System 1 gives the two-decimal rows used throughout; the metric test passes 2 for three
// decimals.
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
    // Distances are interpolated linearly: in the second case contour 101 lies 0.5 of the 2.7 rise
    // above 100.5, so 0.5 / 2.7 × 100 = 18.518… shows as 18.52, and 102 gives 1.5 / 2.7 × 100 =
    // 55.56.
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
        // Every case has a different low, so the low alone names a failing case.
        SCOPED_TRACE(c.low);
        const ContourSolution s = Contours(c.low, c.high, c.distance, c.interval);
        EXPECT_EQ(s.outcome, ContourOutcome::Listed);
        EXPECT_EQ(s.rows, c.rows);
    }
}

TEST(ContoursCalc, DistancesAreWorkedInDoublePrecision) {
    // Read in single precision these rows showed one unit too many or too
    // few in the last digit (348.82, 130.29, 43.34).
    struct Case {
        const char* low;
        const char* high;
        const char* distance;
        const char* interval;
        std::array<std::string, 2> row;
    };
    // 404 lies 6.38 of the 33.81 rise above the low, giving 6.38 × 1848.5 / 33.81 = 348.8148…,
    // close enough to a half hundredth that the last digit depends on the precision used.
    const Case cases[] = {
        {"397.62", "431.43", "1848.5", "0.5", {"404.00", "348.81"}},
        {"290.37", "325.3", "1172.9", "0.25", {"294.25", "130.28"}},
        {"532.78", "568.01", "1251.7", "1", {"534.00", "43.35"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        const ContourSolution s = Contours(c.low, c.high, c.distance, c.interval);
        ASSERT_EQ(s.outcome, ContourOutcome::Listed);
        // Only membership is checked, so the row's position in the list does not matter.
        EXPECT_NE(std::find(s.rows.begin(), s.rows.end(), c.row), s.rows.end());
    }
}

TEST(ContoursCalc, ContoursWithinRoundingOfTheEndsAreTheEndRows) {
    // 0.3 / 0.1 is 2.9999999999999996: the first contour is the low point.
    EXPECT_EQ(Contours("0.3", "0.6", "30", "0.1").rows,
              (Rows{{"0.30", "0.00"}, {"0.40", "10.00"}, {"0.50", "20.00"}, {"0.60", "30.00"}}));
    // 0.1 + 6 * 0.1 is 0.7000000000000001 and 0.1 + 5 * 0.1 0.6: the high point is one row.
    EXPECT_EQ(Contours("0.05", "0.7", "65", "0.1").rows.back(), (std::array<std::string, 2>{"0.70", "65.00"}));
    // Low 0.05 to high 0.7 gives the low row, contours 0.1 to 0.6 and a single high row: eight in
    // all, with no second 0.70.
    EXPECT_EQ(Contours("0.05", "0.7", "65", "0.1").rows.size(), 8u);
    // The interval equals the rise and both ends lie on contours, so nothing lies strictly between
    // them, unlike 100 to 105 by 2.5 above, which has 102.50 inside.
    EXPECT_EQ(Contours("0.1", "0.2", "10", "0.1").outcome, ContourOutcome::NoContours);
}

TEST(ContoursCalc, SinglePrecisionStepsEndOnTheHighPointOnce) {
    // Stepping by 0.1 a hundred times: the low, 99 contours and the high make 101 rows, so a
    // second 10.00 row would make the count 102.
    const ContourSolution s = Contours("0", "10", "100", "0.1");
    ASSERT_EQ(s.rows.size(), 101u);
    EXPECT_EQ(s.rows[98], (std::array<std::string, 2>{"9.80", "98.00"}));
    EXPECT_EQ(s.rows[99], (std::array<std::string, 2>{"9.90", "99.00"}));
    EXPECT_EQ(s.rows[100], (std::array<std::string, 2>{"10.00", "100.00"}));
}

TEST(ContoursCalc, AThousandIntervalsPassAndOneMoreIsRefused) {
    // 1000 intervals of 1 give the low, 999 contours and the high; 1001 intervals are refused with
    // no rows at all.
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
    // The English worked example in metres: each 0.6096 interval adds 3.048 of the 15.24 distance,
    // and 30.48 + 0.6096 = 31.0896 shows as 31.090.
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
    // Sixty nines are refused differently by entry: as the low the result is awaiting data, as the
    // distance the shared calculation error.
    const std::string huge(60, '9');
    // A zero interval reads as awaiting data even when high equals low, so it takes precedence
    // over the elevation check; a negative interval has its own refusal.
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
        {"100", "110", huge.c_str(), "5", CalculationErrorText},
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
