#include "tools/vertical/VerticalCurvesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace velmora {
namespace {

VerticalCurve Curve(double pi, double elev, double g1, double g2, double length) {
    return SolveVerticalCurve({pi, elev, g1, g2, length});
}

std::vector<std::string> Texts(const StationTable& table, int system) {
    std::vector<std::string> out;
    for (const auto& row : table.rows) {
        const auto t = StationRowTexts(row, system);
        out.push_back(t[0] + " | " + t[1] + " | " + t[2]);
    }
    return out;
}

TEST(VerticalCurvesCalc, CrestCurveGivesEndsCorrectionHighPointAndNineRows) {
    const VerticalCurve c = Curve(1000, 100, 2, -2, 400);
    EXPECT_DOUBLE_EQ(c.bvc, 800);
    EXPECT_DOUBLE_EQ(c.evc, 1200);
    EXPECT_DOUBLE_EQ(c.correction, -2);
    ASSERT_TRUE(c.hasExtreme);
    EXPECT_FALSE(c.lowPoint);
    EXPECT_DOUBLE_EQ(c.extremeStation, 1000);
    EXPECT_DOUBLE_EQ(c.extremeElevation, 98);
    const std::vector<std::string> expected = {
        "8+00.00 | 96.00 | 2.00 %",   "8+50.00 | 96.88 | 1.50 %",  "9+00.00 | 97.50 | 1.00 %",
        "9+50.00 | 97.88 | 0.50 %",   "10+00.00 | 98.00 | 0.00 %", "10+50.00 | 97.88 | -0.50 %",
        "11+00.00 | 97.50 | -1.00 %", "11+50.00 | 96.88 | -1.50 %", "12+00.00 | 96.00 | -2.00 %"};
    EXPECT_EQ(Texts(BuildStationTable(c, 50, {}), 1), expected);
}

TEST(VerticalCurvesCalc, SagCurveHasLowPoint) {
    const VerticalCurve c = Curve(1000, 100, -2, 2, 400);
    EXPECT_DOUBLE_EQ(c.correction, 2);
    ASSERT_TRUE(c.hasExtreme);
    EXPECT_TRUE(c.lowPoint);
    EXPECT_DOUBLE_EQ(c.extremeElevation, 102);
}

TEST(VerticalCurvesCalc, GradesOfOneSignOrZeroHaveNoExtreme) {
    EXPECT_FALSE(Curve(1000, 100, 2, 1, 400).hasExtreme);
    EXPECT_FALSE(Curve(1000, 100, 0, -3, 400).hasExtreme);
}

TEST(VerticalCurvesCalc, AnExtremeAtTheOldMarkerStationIsStillAnExtreme) {
    // BVC 0, the grade passes zero at 3.14159265: reported, not taken for "none".
    const VerticalCurve c = Curve(3.14159265, 0, 2, -2, 6.2831853);
    ASSERT_TRUE(c.hasExtreme);
    EXPECT_NEAR(c.extremeStation, 3.14159265, 1e-9);
}

TEST(VerticalCurvesCalc, FirstRegularRowIsTheFirstMultipleAboveTheBvc) {
    const VerticalCurve c = Curve(1030, 100, 2, -2, 400);
    const auto table = BuildStationTable(c, 50, {});
    ASSERT_EQ(table.rows.size(), 10u);
    EXPECT_DOUBLE_EQ(table.rows[0].station, 830);
    EXPECT_DOUBLE_EQ(table.rows[1].station, 850);
    EXPECT_DOUBLE_EQ(table.rows[8].station, 1200);
    EXPECT_DOUBLE_EQ(table.rows[9].station, 1230);
    // Negative stations: BVC -1230 with interval 100 starts at -1200.
    const auto negative = BuildStationTable(Curve(-1030, 0, 1, 1, 400), 100, {});
    EXPECT_DOUBLE_EQ(negative.rows[1].station, -1200);
}

TEST(VerticalCurvesCalc, CustomStationsComeInStationOrderOnceAndOnlyInsideTheCurve) {
    const VerticalCurve c = Curve(1030, 100, 2, -2, 600);  // BVC 730, EVC 1330
    // Given out of order, with one equal to a regular row, one at the EVC and one outside.
    const auto table = BuildStationTable(c, 300, {1050, 950, 900, 1330, 1400, 950});
    std::vector<double> stations;
    for (const auto& r : table.rows) stations.push_back(r.station);
    EXPECT_EQ(stations, (std::vector<double>{730, 900, 950, 1050, 1200, 1330}));
}

TEST(VerticalCurvesCalc, AddedStationGetsOneRowBetweenItsNeighbours) {
    const auto table = BuildStationTable(Curve(1030, 100, 2, -2, 400), 50, {835});
    ASSERT_EQ(table.rows.size(), 11u);
    EXPECT_DOUBLE_EQ(table.rows[1].station, 835);
    EXPECT_DOUBLE_EQ(table.rows[2].station, 850);
}

TEST(VerticalCurvesCalc, RowsCountWithAnIntegerAndNeverRepeatTheEnds) {
    // BVC 0, EVC 1, interval 0.1: nine regular rows, none at the EVC itself.
    const auto table = BuildStationTable(Curve(0.5, 0, 1, -1, 1), 0.1, {});
    ASSERT_EQ(table.rows.size(), 11u);
    EXPECT_DOUBLE_EQ(table.rows.back().station, 1);
    EXPECT_LT(1 - table.rows[table.rows.size() - 2].station, 0.1 + 1e-9);
    EXPECT_GT(1 - table.rows[table.rows.size() - 2].station, 0.001);
}

TEST(VerticalCurvesCalc, NoTableForAnIntervalThatIsNotPositive) {
    const VerticalCurve c = Curve(1000, 100, 2, -2, 400);
    for (double i : {0.0, -50.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_TRUE(BuildStationTable(c, i, {}).rows.empty()) << i;
}

TEST(VerticalCurvesCalc, TinyIntervalIsCappedNotEndless) {
    const auto table = BuildStationTable(Curve(1000, 100, 2, -2, 400), 1e-9, {});
    EXPECT_TRUE(table.capped);
    EXPECT_LE(static_cast<long long>(table.rows.size()), StationTableRowCap + 1);
}

TEST(VerticalCurvesCalc, RowsSkippedNearTheEndsCostNoPasses) {
    // Every regular row of a 0.001 curve lies within 0.001 of an end: the
    // table is the two ends at once, however small the interval (the rows
    // skipped there once counted for nothing against the cap).
    for (double interval : {1e-9, 2e-10}) {
        const auto table = BuildStationTable(Curve(1000, 100, 2, -2, 0.001), interval, {1000.0001});
        ASSERT_EQ(table.rows.size(), 3u) << interval;
        EXPECT_FALSE(table.capped);
        EXPECT_DOUBLE_EQ(table.rows[1].station, 1000.0001);  // a custom station keeps its row
    }
    // Stations near 0 allow an interval of 1e-13: ten thousand million rows, all skipped.
    const auto atZero = BuildStationTable(Curve(0.0005, 100, 2, -2, 0.001), 1e-13, {});
    EXPECT_EQ(atZero.rows.size(), 2u);
    EXPECT_FALSE(atZero.capped);
    // A long curve with a tiny interval stops at the cap, its rows ascending.
    const auto capped = BuildStationTable(Curve(1000, 100, 2, -2, 20.001), 1e-9, {});
    EXPECT_TRUE(capped.capped);
    for (std::size_t i = 1; i + 1 < capped.rows.size(); ++i) ASSERT_LT(capped.rows[i - 1].station, capped.rows[i].station);
}

TEST(VerticalCurvesCalc, AnIntervalTooSmallForTheStationsFails) {
    // 1e-13 cannot step through stations near 1000 (one or two units in the last place).
    EXPECT_THROW(BuildStationTable(Curve(1000, 100, 2, -2, 0.001), 1e-13, {}), CalcError);
    EXPECT_THROW(BuildStationTable(Curve(1000, 100, 2, -2, 20.001), 1e-13, {}), CalcError);
    EXPECT_TRUE(UsableInterval(1e-9, 990, 1010));
    EXPECT_FALSE(UsableInterval(1e-14, 0, 1));
}

TEST(VerticalCurvesCalc, GradeRangeIncludesItsEnds) {
    EXPECT_TRUE(GradeInRange(25));
    EXPECT_TRUE(GradeInRange(-25));
    EXPECT_FALSE(GradeInRange(25.01));
    EXPECT_FALSE(GradeInRange(-25.01));
}

TEST(VerticalCurvesCalc, MetricTextsCarryThreeDecimalsAndGradesTwo) {
    const auto table = BuildStationTable(Curve(1030, 100, 2, -2, 400), 50, {});
    const auto first = StationRowTexts(table.rows[0], 2);
    EXPECT_EQ(first[0], "0+830.000");
    EXPECT_EQ(first[1], "96.000");
    EXPECT_EQ(first[2], "2.00 %");
}

TEST(VerticalCurvesCalc, HostileValuesFailOrStayFinite) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Curve(1000, 100, 2, -2, 0), CalcError);
    EXPECT_THROW(Curve(1000, 100, 2, -2, -400), CalcError);  // the EVC would come before the BVC
    EXPECT_THROW(Curve(1030, 100, -20, 0, 1e-13), CalcError);  // ... or be the BVC
    EXPECT_THROW(Curve(inf, 100, 2, -2, 400), CalcError);
    EXPECT_THROW(Curve(1000, nan, 2, -2, 400), CalcError);
    EXPECT_THROW(Curve(1000, 100, 2, -2, 1e308 * 10), CalcError);
    // Stations too large to be real, or for the interval to step through.
    EXPECT_THROW(Curve(1e20, 0, 1, -1, 400), CalcError);
    VerticalCurve huge = Curve(0, 0, 1, -1, 400);
    huge.bvc = 1e20;
    huge.evc = 1e20 + 400;
    EXPECT_THROW(BuildStationTable(huge, 1, {}), CalcError);
    for (double pi : {-1e12 + 1e9, 0.0, 1e12 - 1e9}) {
        for (double length : {1e-3, 1e9}) {
            const VerticalCurve c = Curve(pi, 0, 2, -2, length);
            const auto table = BuildStationTable(c, 50, {pi});
            EXPECT_LE(static_cast<long long>(table.rows.size()), StationTableRowCap + 1);
            for (const auto& r : table.rows) {
                EXPECT_TRUE(std::isfinite(r.station) && std::isfinite(r.elevation) && std::isfinite(r.grade));
            }
        }
    }
}

TEST(VerticalCurvesCalc, ACurveReachingPastWhatAFieldShowsFails) {
    // An end station, an end elevation, the correction or the turning point beyond 1e12.
    EXPECT_THROW(Curve(1e12, 0, 1, -1, 400), CalcError);
    EXPECT_THROW(Curve(-1e12, 0, 1, -1, 400), CalcError);
    EXPECT_THROW(Curve(0, 1e12 - 1, -25, -25, 1e3), CalcError);  // the BVC end rises above it
    EXPECT_THROW(Curve(0, 1e12, -25, 25, 1e12), CalcError);         // ... or both ends do
    EXPECT_NO_THROW(Curve(1e12 - 200, 1e12 - 10, 2, -2, 400));
}

// The figures worked from the typed grades, stations and elevations by
// differences, sums and small products are exact decimals, so a true half of
// the shown unit goes away from zero wherever the curve lies: 7.63 % less
// 7.19 % is 0.44 %, and over 100 ft the correction at the PI is 0.055.
TEST(VerticalCurvesCalc, ExactHalvesOfTheCurveRoundAwayFromZeroAnywhere) {
    struct Case {
        double pi, elevation, g1, g2, length;
        const char *bvc, *evc, *correction;
    };
    const Case cases[] = {
        {1000, 100, 7.19, 7.63, 100, "9+50.00", "10+50.00", "0.06"},
        {1000000, 100, 7.19, 7.63, 100, "9999+50.00", "10000+50.00", "0.06"},
        {2937.05, 325.95, 4.9, 5.09, 400, "27+37.05", "31+37.05", "0.10"},
        {995724.66, 9852.53, 7.86, 7.97, 400, "9955+24.66", "9959+24.66", "0.06"},
        {932.97, 7215.78, 5.45, 5.41, 300, "7+82.97", "10+82.97", "-0.02"},
        {998401.98, 7656.58, 7.39, 7.22, 400, "9982+01.98", "9986+01.98", "-0.09"},
        // PI less half the length: 999949.995, 1000050.025.
        {1000000.01, 100, 2, -2, 100.03, "9999+50.00", "10000+50.03", "-0.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pi << " " << c.g1 << " " << c.g2 << " " << c.length);
        const VerticalCurve v = Curve(c.pi, c.elevation, c.g1, c.g2, c.length);
        EXPECT_EQ(FormatStation(1, v.bvc), c.bvc);
        EXPECT_EQ(FormatStation(1, v.evc), c.evc);
        EXPECT_EQ(FormatLength(1, v.correction), c.correction);
    }
}

// Rows at typed stations far from the origin: the distance from the BVC is a
// difference of typed decimals, so a grade or elevation that is a true half
// there rounds as it does near the origin.
TEST(VerticalCurvesCalc, ExactHalvesOfATableRowRoundAwayFromZeroAnywhere) {
    struct Case {
        double pi, elevation, g1, g2, length, station;
        const char* row;
    };
    const Case cases[] = {
        {990393.15, 283.21, 6.31, -2.75, 100, 990418.15, "9904+18.15 | 282.24 | -0.49 %"},   // -0.485
        {1007842.56, 6792.91, -1.41, 7.14, 300, 1007742.56, "10077+42.56 | 6794.68 | 0.02 %"},  // 0.015
        {3058.47, 248.3, 7.32, -6.73, 100, 3058.47, "30+58.47 | 246.54 | 0.30 %"},             // 0.295
        {4117.43, 6500.49, 1.39, 4.9, 300, 4017.43, "40+17.43 | 6499.25 | 1.98 %"},            // 1.975
        {1000000.37, 100, 1, 2, 400, 999850.37, "9998+50.37 | 98.53 | 1.13 %"},               // 98.53125, 1.125
        {1000000.37, 5000.37, -1, 2, 400, 999850.37, "9998+50.37 | 5001.96 | -0.63 %"},       // 5001.96375, -0.625
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pi << " at " << c.station);
        const VerticalCurve v = Curve(c.pi, c.elevation, c.g1, c.g2, c.length);
        const auto rows = Texts(BuildStationTable(v, 3e6, {c.station}), 1);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1], c.row);
    }
    // The ends' elevations: 99999.99 less and plus half the length at 7.19 % and 7.63 %.
    const auto ends = Texts(BuildStationTable(Curve(1000000, 99999.99, 7.19, 7.63, 100), 3e6, {}), 1);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0], "9999+50.00 | 99996.40 | 7.19 %");     // 99996.395
    EXPECT_EQ(ends[1], "10000+50.00 | 100003.81 | 7.63 %");   // 100003.805
}

// Far out, the BVC or its elevation can need a sixteenth digit (PI
// 435144537659.01 less half of 2.091 is 435144537657.9645): its double does
// not hold it, and a row worked from that double moved with it.
TEST(VerticalCurvesCalc, AnEndOfSixteenDigitsMovesNoRow) {
    struct Case {
        double pi, elevation, g1, g2, length, station;
        int system;
        const char* row;
    };
    const Case cases[] = {
        // The BVC needs 16 digits: the grade is 12.7076 %, not 12.72 %.
        {435144537659.01, 235738396401.2, -20.02, 13.6, 2.091, 435144537660, 2,
         "435144537+660.000 | 235738396401.335 | 12.71 %"},
        {-467377645805, 431662897243.2, -24.066, 24.25, 1601.125, -467377645362.5, 1,
         "-4673776453+62.50 | 431662897369.85 | 13.45 %"},  // 13.44500
        // The BVC's elevation needs 17: 576998341286.3639, not .37.
        {79312176710.9, 576998341186.9, 18, 24.35, 1693.339, 79312177103.5, 1,
         "793121771+03.50 | 576998341286.36 | 22.65 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pi << " at " << c.station);
        const VerticalCurve v = Curve(c.pi, c.elevation, c.g1, c.g2, c.length);
        const auto rows = Texts(BuildStationTable(v, 3e6, {c.station}), c.system);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1], c.row);
    }
}

// A regular row exactly 0.001 from an end is that end's row, and one 0.0011
// from it is a row of its own, near the origin and at a million alike; the
// end's row is always written. A custom station typed at the BVC's exact
// decimal is the BVC, not a row inside the curve.
TEST(VerticalCurvesCalc, EndsAreComparedOnTheDecimals) {
    for (double shift : {0.0, 999000.0, -5000.0}) {
        SCOPED_TRACE(shift);
        const VerticalCurve c = Curve(DecimalSum(1049.999, shift), 100, 2, -2, 100);  // BVC 999.999 moved
        const auto table = BuildStationTable(c, 50, {});
        ASSERT_EQ(table.rows.size(), 3u);
        EXPECT_EQ(table.rows[0].station, DecimalSum(999.999, shift));
        EXPECT_EQ(table.rows[1].station, DecimalSum(1050, shift));
        EXPECT_EQ(table.rows[2].station, DecimalSum(1099.999, shift));
        const auto apart = BuildStationTable(Curve(DecimalSum(1049.9989, shift), 100, 2, -2, 100), 50, {});
        ASSERT_EQ(apart.rows.size(), 4u);
        EXPECT_EQ(apart.rows[1].station, DecimalSum(1000, shift));
        // PI 1000000.01 and L 100.03: the BVC is exactly 999949.995.
        const VerticalCurve d = Curve(DecimalSum(1000000.01, shift), 100, 2, -2, 100.03);
        EXPECT_EQ(BuildStationTable(d, 3e6, {DecimalSum(999949.995, shift), DecimalSum(1000050.025, shift)}).rows.size(), 2u);
        EXPECT_TRUE(StationOnCurve(d, DecimalSum(999949.995, shift)));
        EXPECT_TRUE(StationOnCurve(d, DecimalSum(1000050.025, shift)));
        EXPECT_FALSE(StationOnCurve(d, DecimalSum(999949.994, shift)));
        EXPECT_FALSE(StationOnCurve(d, DecimalSum(1000050.026, shift)));
    }
}

}  // namespace
}  // namespace velmora
