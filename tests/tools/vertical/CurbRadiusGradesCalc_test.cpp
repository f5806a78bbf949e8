/*
 * Checks CalculateCurbRadiusGrades, which takes the profile of a curb return as optional entries
 * and returns texts ready to show. Each test fills a CurbRadiusGradesInput, mostly through Return,
 * which fixes the PC at 10+00.00, 100.00 on +2 %. It then checks whether the result solved, its
 * status and Print flag, the layout chosen, two columns of 13 texts indexed by Row, and nine
 * profile stations and elevations. A failed calculation must leave every text empty, and no entry
 * may bring infinity, NaN or an oversized text into any output. The last two tests pin down how
 * figures lying exactly on a half are rounded.
 */
#include "tools/vertical/CurbRadiusGradesCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velmora;

namespace {

// The PC of the examples: 10+00.00 at 100.00 on +2 %.
CurbRadiusGradesInput Return(double length, double ptElevation, double endGrade, bool allowShort = false,
                             int system = 1) {
    CurbRadiusGradesInput in;
    in.beginStation = 1000.0;
    in.beginElevation = 100.0;
    in.beginGrade = 2.0;
    in.length = length;
    in.endElevation = ptElevation;
    in.endGrade = endGrade;
    // system 1 gives English texts with two decimals and system 2 metric texts with three, as the
    // metric tests show.
    in.allowShortCurves = allowShort;
    in.system = system;
    return in;
}

// These index each 13-text column: beginning station and elevation, length, middle ordinate, back
// and ahead grade, PI station, PI tangent elevation, corrected PI elevation, high or low station
// and elevation, and ending station and elevation.
enum Row { BegSta, BegElev, Len, MidOrd, Back, Ahead, PiSta, PiTan, PiCorr, HLSta, HLElev, EndSta, EndElev };

// A refused calculation must blank both columns and the whole profile rather than leave the last
// figures behind.
void ExpectAllEmpty(const CurbRadiusGradesResult& r) {
    for (const auto& t : r.column1) EXPECT_EQ(t, "");
    for (const auto& t : r.column2) EXPECT_EQ(t, "");
    for (const auto& t : r.profileStations) EXPECT_EQ(t, "");
    for (const auto& t : r.profileElevations) EXPECT_EQ(t, "");
}

// A return's expected layout, its two curve columns and its curb elevations.
struct Shown {
    CurbLayout layout;
    // An empty brace list gives thirteen empty strings, so a single-curve case also checks that
    // the second column is blank.
    std::array<std::string, 13> vc1, vc2;
    std::array<std::string, 9> profile;
};

// Compares the layout, both columns and the profile elevations; the profile stations are not
// checked here.
void ExpectShown(const CurbRadiusGradesInput& in, const Shown& shown) {
    const auto r = CalculateCurbRadiusGrades(in);
    ASSERT_TRUE(r.solved) << r.status;
    EXPECT_EQ(r.layout, shown.layout);
    EXPECT_EQ(r.column1, shown.vc1);
    EXPECT_EQ(r.column2, shown.vc2);
    EXPECT_EQ(r.profileElevations, shown.profile);
}

}  // namespace

TEST(CurbRadiusGradesCalc, PiMidwayGivesOneCurveOverTheWholeReturn) {
    // Measured from the PC, the back line is 100 + 0.02x and the ahead line through 99.80 at 40 on
    // -3 % is 101 - 0.03x. They meet at x = 20, the middle of the return, so one curve spans all
    // 40.
    const auto r = CalculateCurbRadiusGrades(Return(40, 99.80, -3));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.status, "Data entry okay");
    EXPECT_TRUE(r.printEnabled);
    EXPECT_EQ(r.layout, CurbLayout::SingleCurve);
    EXPECT_EQ(r.secondColumnVisible, false);
    // The middle ordinate is (-3 - 2) % × 40 / 8 = -0.25. The PI tangent elevation is 100 + 0.02 ×
    // 20 = 100.40, corrected to 100.15, and the high point is 0.02 × 40 / 0.05 = 16 from the PC.
    const std::array<std::string, 13> vc1 = {"10+00.00", "100.00", "40.00", "-0.25",
                                             "2.00 %",  "-3.00 %", "10+20.00", "100.40", "100.15", "10+16.00",
                                             "100.16",  "10+40.00", "99.80"};
    EXPECT_EQ(r.column1, vc1);
    for (const auto& t : r.column2) EXPECT_EQ(t, "");
    // The profile takes nine stations at eighths of the return, 40 / 8 = 5 apart.
    const std::array<std::string, 9> stations = {"10+00.00", "10+05.00", "10+10.00", "10+15.00", "10+20.00",
                                                 "10+25.00", "10+30.00", "10+35.00", "10+40.00"};
    EXPECT_EQ(r.profileStations, stations);
    EXPECT_EQ(r.profileElevations[0], "100.00");
    EXPECT_EQ(r.profileElevations[4], "100.15");  // the 1/2 point
    EXPECT_EQ(r.profileElevations[8], "99.80");
}

TEST(CurbRadiusGradesCalc, PiNearAnEndGivesTheEndPairOrOneShortCurve) {
    // Here the ahead line is 101.85 - 0.03x, meeting the back line at x = 37, only 3 from the PT,
    // so the end pair puts a curve of the minimum length 10 at each end instead.
    const auto pair = CalculateCurbRadiusGrades(Return(40, 100.65, -3));
    ASSERT_TRUE(pair.solved);
    EXPECT_EQ(pair.layout, CurbLayout::EndPair);
    EXPECT_EQ(pair.secondColumnVisible, true);
    // The middle tangent runs from 100.10 at 10+05 to 100.80 at 10+35, giving 0.70 / 30 = 2.33 %.
    EXPECT_EQ(pair.column1[PiSta], "10+05.00");
    EXPECT_EQ(pair.column1[Len], "10.00");
    EXPECT_EQ(pair.column1[Ahead], "2.33 %");  // the middle tangent
    EXPECT_EQ(pair.column2[PiSta], "10+35.00");
    EXPECT_EQ(pair.column2[Len], "10.00");
    EXPECT_EQ(pair.column2[Back], "2.33 %");
    EXPECT_EQ(pair.column2[HLSta], "10+34.38");
    EXPECT_EQ(pair.column2[HLElev], "100.73");
    EXPECT_EQ(pair.column1[HLSta], "None");  // +2 % into +2.33 %

    // With short curves allowed, one curve is kept around the PI at 10+37, its length twice the 3
    // to the nearer end: 6.
    const auto single = CalculateCurbRadiusGrades(Return(40, 100.65, -3, true));
    ASSERT_TRUE(single.solved);
    EXPECT_EQ(single.layout, CurbLayout::SingleCurve);
    EXPECT_EQ(single.column1[PiSta], "10+37.00");
    EXPECT_EQ(single.column1[Len], "6.00");
}

TEST(CurbRadiusGradesCalc, ShortReturnFailsTheMinimumUnlessAllowed) {
    // The lines meet at x = 2.8 and the return is only 8, under the English minimum of 10, so the
    // status names that minimum and all texts stay blank.
    const auto refused = CalculateCurbRadiusGrades(Return(8, 99.90, -3));
    EXPECT_FALSE(refused.solved);
    EXPECT_FALSE(refused.printEnabled);
    EXPECT_EQ(refused.status, "Curve Length < 10");
    ExpectAllEmpty(refused);

    // When allowed, the single curve is twice the 2.8 to the PC: 5.60, with its PI at 10+02.80.
    const auto allowed = CalculateCurbRadiusGrades(Return(8, 99.90, -3, true));
    ASSERT_TRUE(allowed.solved);
    EXPECT_EQ(allowed.column1[Len], "5.60");
    EXPECT_EQ(allowed.column1[PiSta], "10+02.80");
}

TEST(CurbRadiusGradesCalc, EndCurvesThatWouldOverlapFallBackToTheQuarterPair) {
    // PI 2.80 from the PC on a return of 15: the end pair would overlap.
    const auto fifteen = CalculateCurbRadiusGrades(Return(15, 100.10, -3));
    // 15 is under twice the minimum of 10, so the two end curves cannot both fit, and the quarter
    // pair's curves of 7.5 are under 10 as well, so it is refused.
    EXPECT_EQ(fifteen.layout, CurbLayout::QuarterPair);
    EXPECT_EQ(fifteen.status, "Curve Length < 10");
    ExpectAllEmpty(fifteen);
    // A return of 10 would put both end centres on one station.
    const auto ten = CalculateCurbRadiusGrades(Return(10, 99.80, -3));
    // A return of 10 gives quarter curves of 5, which are refused too.
    EXPECT_EQ(ten.layout, CurbLayout::QuarterPair);
    EXPECT_EQ(ten.status, "Curve Length < 10");
    // Exactly twice the minimum still takes the end pair, the curves touching.
    const auto twenty = CalculateCurbRadiusGrades(Return(20, 100.04 - 0.03 * 18, -3));
    ASSERT_TRUE(twenty.solved);
    EXPECT_EQ(twenty.layout, CurbLayout::EndPair);
    EXPECT_EQ(twenty.column1[EndSta], "10+10.00");
    EXPECT_EQ(twenty.column2[BegSta], "10+10.00");
}

TEST(CurbRadiusGradesCalc, GradeLinesThatDoNotMeetGiveTheQuarterPair) {
    const auto r = CalculateCurbRadiusGrades(Return(40, 101.00, 1));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.layout, CurbLayout::QuarterPair);
    EXPECT_EQ(r.column1[PiSta], "10+10.00");
    EXPECT_EQ(r.column2[PiSta], "10+30.00");
    EXPECT_EQ(r.column1[Len], "20.00");
    EXPECT_EQ(r.column2[Len], "20.00");
    // The middle tangent runs from 100.20 at 10+10 to 100.90 at 10+30, giving 0.70 / 20 = 3.50 %.
    // Every grade stays positive, so neither curve has a high or low point.
    EXPECT_EQ(r.column1[Ahead], "3.50 %");
    for (const auto* col : {&r.column1, &r.column2}) {
        EXPECT_EQ((*col)[HLSta], "None");
        EXPECT_EQ((*col)[HLElev], "None");
    }
}

TEST(CurbRadiusGradesCalc, MetricEndPair) {
    // In metric the lines meet 11 from the PC on a return of 12, so curves of the metric minimum 3
    // sit at each end, with PIs at 1.5 and 10.5. The middle tangent rises from 100.030 to 100.235
    // over 9, which is 2.278 %.
    const auto r = CalculateCurbRadiusGrades(Return(12, 100.190, -3, false, 2));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.layout, CurbLayout::EndPair);
    EXPECT_EQ(r.column1[PiSta], "1+001.500");
    EXPECT_EQ(r.column2[PiSta], "1+010.500");
    EXPECT_EQ(r.column1[Len], "3.000");
    EXPECT_EQ(r.column1[Ahead], "2.278 %");
    // A metric return too short for the pair reports the metric minimum.
    EXPECT_EQ(CalculateCurbRadiusGrades(Return(2, 100.0, -3, false, 2)).status, "Curve Length < 3");
}

TEST(CurbRadiusGradesCalc, ProfileFollowsCurvesAndTangents) {
    // End pair of the second example: the curb follows the grade lines
    // outside the curves and the middle tangent between them.
    const auto r = CalculateCurbRadiusGrades(Return(40, 100.65, -3));
    ASSERT_TRUE(r.solved);
    // These elevations are compared as numbers to within 1e-9, so they check the profile's stored
    // values and not only their two-decimal texts.
    const double gm = (100.80 - 100.10) / 30.0;
    EXPECT_NEAR(r.profileElevationValues[2], 100.10 + 5 * gm, 1e-9);  // 10+10.00, end of curve 1
    EXPECT_NEAR(r.profileElevationValues[4], 100.10 + 15 * gm, 1e-9);  // 10+20.00, on the middle tangent
    EXPECT_EQ(r.profileElevations[8], "100.65");
}

TEST(CurbRadiusGradesCalc, ZeroLengthSingleCurvePasses) {
    // Chord grade equal to the ending grade: the PI is the PC itself.
    const auto r = CalculateCurbRadiusGrades(Return(40, 101.20, 3, true));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.column1[Len], "0.00");
    EXPECT_EQ(r.column1[HLSta], "None");
}

TEST(CurbRadiusGradesCalc, EmptyEntryAndArithmeticFailures) {
    CurbRadiusGradesInput missing = Return(40, 99.80, -3);
    // Clearing one optional entry is enough to give the awaiting status, no Print and blank texts.
    missing.endElevation.reset();
    const auto empty = CalculateCurbRadiusGrades(missing);
    EXPECT_EQ(empty.status, "Awaiting valid data entry...");
    EXPECT_FALSE(empty.printEnabled);
    ExpectAllEmpty(empty);

    // A zero or negative length gets the same awaiting status as a missing entry.
    for (double length : {0.0, -40.0}) {
        const auto r = CalculateCurbRadiusGrades(Return(length, 99.80, -3));
        EXPECT_EQ(r.status, "Awaiting valid data entry...");
        EXPECT_FALSE(r.printEnabled);
        EXPECT_FALSE(r.solved);
    }
}

TEST(CurbRadiusGradesCalc, HostileEntriesNeverGiveNonFiniteResults) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero, negative, tiny and huge values, both infinities and NaN are put in turn into each of
    // the six entries, with short curves refused and then allowed: 9 × 6 × 2 = 108 runs.
    const double values[] = {0.0, -1.0, 1e-9, 1e9, 1e308, -1e308, inf, -inf, nan};
    for (double v : values)
        for (int field = 0; field < 6; ++field)
            for (bool allow : {false, true}) {
                CurbRadiusGradesInput in = Return(40, 100.65, -3, allow);
                std::optional<double>* fields[] = {&in.beginStation, &in.beginElevation, &in.beginGrade,
                                                   &in.length,       &in.endElevation,   &in.endGrade};
                *fields[field] = v;
                const auto r = CalculateCurbRadiusGrades(in);
                SCOPED_TRACE(testing::Message() << "field " << field << " value " << v << " allow " << allow);
                // Print may be on only when the calculation solved.
                EXPECT_EQ(r.printEnabled, r.solved);
                for (const auto* col : {&r.column1, &r.column2})
                    for (const auto& t : *col) EXPECT_TRUE(t.find("inf") == std::string::npos && t.find("nan") == std::string::npos) << t;
                for (double x : r.profileElevationValues) EXPECT_TRUE(std::isfinite(x));
                for (const auto& c : r.curves) EXPECT_TRUE(std::isfinite(c.length) && std::isfinite(c.elevation));
            }
}

TEST(CurbRadiusGradesCalc, ValuesTooLargeToShowToTheirLastDigitFail) {
    struct Case {
        int field;
        double value;
    };
    // Station, elevation, grade: each far beyond any street, each shown in some result.
    const Case cases[] = {{0, 4e15}, {1, -1e308}, {4, 1e200}, {2, 1e14}, {3, 2e12}};
    for (const Case& c : cases) {
        CurbRadiusGradesInput in = Return(40, 99.80, -3);
        std::optional<double>* fields[] = {&in.beginStation, &in.beginElevation, &in.beginGrade,
                                           &in.length,       &in.endElevation,   &in.endGrade};
        *fields[c.field] = c.value;
        const auto r = CalculateCurbRadiusGrades(in);
        SCOPED_TRACE(testing::Message() << "field " << c.field << " value " << c.value);
        // Each case is refused with the awaiting status, and no text left behind runs past 20
        // characters.
        EXPECT_FALSE(r.solved);
        EXPECT_EQ(r.status, "Awaiting valid data entry...");
        for (const auto* col : {&r.column1, &r.column2})
            for (const auto& t : *col) EXPECT_LE(t.size(), 20u) << t;
        for (const auto& t : r.profileStations) EXPECT_LE(t.size(), 20u) << t;
        for (const auto& t : r.profileElevations) EXPECT_LE(t.size(), 20u) << t;
    }
    // Large but printable stations still solve, to the last digit.
    CurbRadiusGradesInput far = Return(40, 99.80, -3);
    // 99999999000 is station 999999990+00, and with the PI 20 beyond it, as in the first test, the
    // PI station prints as 999999990+20.00 with every digit kept.
    far.beginStation = 99999999000.0;
    const auto r = CalculateCurbRadiusGrades(far);
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.column1[6], "999999990+20.00");
}

// A figure on a decimal half of its shown hundredths shows the digit above, at
// any station: the PI comes from the grade lines' equations and every figure
// from the entries' decimals, measured from the PC. (Through the angles of the
// lines, or from elevations' binary error, the noise decided the tie the other
// way in each case here.) Expected texts: the exact figures of the typed
// decimals, rounded half up.
TEST(CurbRadiusGradesCalc, FiguresOnAHalfShowTheDigitAbove) {
    struct Case {
        double pc, pcElevation, beginGrade, length, ptElevation, endGrade;
        Shown shown;
    };
    const Case cases[] = {
        // Middle ordinate -0.485.
        {4157.14, 387.32, 6.01, 100, 390.07, 0.81, CurbLayout::SingleCurve,
         {"41+57.14", "387.32", "74.62", "-0.49", "6.01 %", "0.81 %", "41+94.45", "389.56", "389.08", "None", "None",
          "42+31.76", "389.86"},
         {},
         {"387.32", "388.02", "388.60", "389.08", "389.45", "389.72", "389.87", "389.97", "390.07"}},
        // Middle ordinate 0.665.
        {4155.80, 527.30, -5.37, 100, 524.87, 0.23, CurbLayout::SingleCurve,
         {"41+55.80", "527.30", "95.00", "0.67", "-5.37 %", "0.23 %", "42+03.30", "524.75", "525.41", "42+46.90",
          "524.85", "42+50.80", "524.86"},
         {},
         {"527.30", "526.67", "526.14", "525.70", "525.35", "525.10", "524.93", "524.86", "524.87"}},
        // Middle tangent -0.565 % at a large station.
        {917359.26, 223.38, -7.73, 80, 220.87, -3.69, CurbLayout::QuarterPair,
         {"9173+59.26", "223.38", "40.00", "0.36", "-7.73 %", "-0.57 %", "9173+79.26", "221.83", "222.19", "None", "None",
          "9173+99.26", "221.72"},
         {"9173+99.26", "221.72", "40.00", "-0.16", "-0.57 %", "-3.69 %", "9174+19.26", "221.61", "221.45", "None", "None",
          "9174+39.26", "220.87"},
         {"223.38", "222.70", "222.19", "221.87", "221.72", "221.63", "221.45", "221.20", "220.87"}},
        // Middle tangent -9.065 % between the end curves.
        {3833.27, 628.26, 7.06, 60, 623.70, -7.61, CurbLayout::EndPair,
         {"38+33.27", "628.26", "10.00", "-0.20", "7.06 %", "-9.07 %", "38+38.27", "628.61", "628.41", "38+37.65",
          "628.41", "38+43.27", "628.16"},
         {"38+83.27", "624.53", "10.00", "0.02", "-9.07 %", "-7.61 %", "38+88.27", "624.08", "624.10", "None", "None",
          "38+93.27", "623.70"},
         {"628.26", "628.34", "627.71", "627.03", "626.35", "625.67", "624.99", "624.31", "623.70"}},
        // Curve length 84.375, so its end station 10+12.125.
        {927.75, 845.86, -1.99, 100, 842.39, -4.55, CurbLayout::SingleCurve,
         {"9+27.75", "845.86", "84.38", "-0.27", "-1.99 %", "-4.55 %", "9+69.94", "845.02", "844.75", "None", "None",
          "10+12.13", "843.10"},
         {},
         {"845.86", "845.59", "845.27", "844.90", "844.49", "844.02", "843.51", "842.96", "842.39"}},
        // Middle ordinate -0.215 and PI correction 737.995 on a flat ending grade.
        {629242.53, 737.35, 6.80, 50, 738.21, 0.00, CurbLayout::SingleCurve,
         {"6292+42.53", "737.35", "25.29", "-0.22", "6.80 %", "0.00 %", "6292+55.18", "738.21", "738.00", "None", "None",
          "6292+67.82", "738.21"},
         {},
         {"737.35", "737.72", "737.99", "738.15", "738.21", "738.21", "738.21", "738.21", "738.21"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pc);
        // allowShortCurves and system are left unset here, so every case uses the input's
        // defaults, and the expected texts all use two decimals.
        CurbRadiusGradesInput in;
        in.beginStation = c.pc;
        in.beginElevation = c.pcElevation;
        in.beginGrade = c.beginGrade;
        in.length = c.length;
        in.endElevation = c.ptElevation;
        in.endGrade = c.endGrade;
        ExpectShown(in, c.shown);
    }
}

// Figures on a half of the shown unit where they are small beside the values
// they come from (elevations near the datum, a middle ordinate or a PI
// correction of a few thousandths, a curve's figures beside elevations of
// 2300), in both systems, near 0+00 and at survey stations, in every layout:
// each figure is one exact ratio of the entries' decimals, rounded once. (In
// binary the larger values' error decided the named figure toward zero.)
// Expected texts: the exact figures, a half away from zero.
TEST(CurbRadiusGradesCalc, SmallFiguresOnAHalfShowTheDigitAwayFromZero) {
    struct Entries {
        double pc, pcElevation, beginGrade, length, ptElevation, endGrade;
        bool allowShort;
        int system;
    };
    // Each case carries its own allowShortCurves and system, so both systems and all three layouts
    // are covered.
    struct Case {
        Entries in;
        Shown shown;
    };
    const Case cases[] = {
        // Middle ordinate 0.045.
        {{2999.6, -0.11, -24.3, 90, -21.8, -23.85, false, 1}, CurbLayout::SingleCurve,
         {"30+09.60", "-2.54", "80.00", "0.05", "-24.30 %", "-23.85 %", "30+49.60", "-12.26", "-12.22", "None",
          "None", "30+89.60", "-21.80"},
         {},
         {"-0.11", "-2.84", "-5.57", "-8.30", "-11.01", "-13.72", "-16.42", "-19.11", "-21.80"}},
        // Middle ordinate 0.075.
        {{4392457.54, 1.77, 12.5, 48.8, 8.17, 13.737, false, 1}, CurbLayout::SingleCurve,
         {"43924+57.84", "1.81", "48.50", "0.08", "12.50 %", "13.74 %", "43924+82.09", "4.84", "4.91", "None",
          "None", "43925+06.34", "8.17"},
         {},
         {"1.77", "2.54", "3.31", "4.10", "4.89", "5.70", "6.51", "7.34", "8.17"}},
        // Middle ordinate -0.0055 beside elevations of 2300.
        {{1571.13, 2309.456, -6, 111, 2302.774, -6.18, false, 2}, CurbLayout::SingleCurve,
         {"1+657.686", "2304.263", "24.444", "-0.006", "-6.000 %", "-6.180 %", "1+669.908", "2303.529", "2303.524",
          "None", "None", "1+682.130", "2302.774"},
         {},
         {"2309.456", "2308.624", "2307.791", "2306.959", "2306.126", "2305.294", "2304.461", "2303.624",
          "2302.774"}},
        // PI correction 0.0355.
        {{3489951.45, 2.95, -16.2, 23, -0.77, -16.08, false, 2}, CurbLayout::SingleCurve,
         {"3489+964.450", "0.844", "10.000", "0.002", "-16.200 %", "-16.080 %", "3489+969.450", "0.034", "0.036",
          "None", "None", "3489+974.450", "-0.770"},
         {},
         {"2.950", "2.484", "2.019", "1.553", "1.087", "0.621", "0.157", "-0.307", "-0.770"}},
        // Second PI tangent elevation -0.075.
        {{1500.36, -1.34, 1.722, 83.49, 1.02, 21.9, false, 1}, CurbLayout::EndPair,
         {"15+00.36", "-1.34", "10.00", "0.00", "1.72 %", "1.60 %", "15+05.36", "-1.25", "-1.26", "None", "None",
          "15+10.36", "-1.17"},
         {"15+73.85", "-0.16", "10.00", "0.25", "1.60 %", "21.90 %", "15+78.85", "-0.08", "0.18", "None", "None",
          "15+83.85", "1.02"},
         {"-1.34", "-1.17", "-1.00", "-0.83", "-0.66", "-0.50", "-0.33", "-0.16", "1.02"}},
        // PI tangent elevation -0.035.
        {{8837906.826, -1.14, 22.1, 33.4, 6.241, 22.09, false, 1}, CurbLayout::EndPair,
         {"88379+06.83", "-1.14", "10.00", "0.00", "22.10 %", "22.10 %", "88379+11.83", "-0.04", "-0.03", "None",
          "None", "88379+16.83", "1.07"},
         {"88379+30.23", "4.03", "10.00", "0.00", "22.10 %", "22.09 %", "88379+35.23", "5.14", "5.14", "None",
          "None", "88379+40.23", "6.24"},
         {"-1.14", "-0.22", "0.71", "1.63", "2.55", "3.47", "4.40", "5.32", "6.24"}},
        // Second middle ordinate -0.0015.
        {{2935.23, 1.756, -20.89, 10, 0.035, -16.89, false, 2}, CurbLayout::EndPair,
         {"2+935.230", "1.756", "3.000", "0.017", "-20.890 %", "-16.490 %", "2+936.730", "1.443", "1.459", "None",
          "None", "2+938.230", "1.195"},
         {"2+942.230", "0.536", "3.000", "-0.002", "-16.490 %", "-16.890 %", "2+943.730", "0.288", "0.287", "None",
          "None", "2+945.230", "0.035"},
         {"1.756", "1.506", "1.280", "1.072", "0.866", "0.659", "0.453", "0.245", "0.035"}},
        // PI tangent elevation -0.0625.
        {{1612509.01, 0.2, -17.5, 21.4, 4.499, 22.5, false, 2}, CurbLayout::EndPair,
         {"1612+509.010", "0.200", "3.000", "0.152", "-17.500 %", "22.957 %", "1612+510.510", "-0.063", "0.089",
          "1612+510.308", "0.086", "1612+512.010", "0.282"},
         {"1612+527.410", "3.817", "3.000", "-0.002", "22.957 %", "22.500 %", "1612+528.910", "4.162", "4.160",
          "None", "None", "1612+530.410", "4.499"},
         {"0.200", "0.214", "0.821", "1.435", "2.050", "2.664", "3.278", "3.892", "4.499"}},
        // Beginning elevation 0.065.
        {{659.6, 0.065, 4.78, 197.99, 26.2, 12.816, false, 1}, CurbLayout::QuarterPair,
         {"6+59.60", "0.07", "99.00", "1.59", "4.78 %", "17.60 %", "7+09.10", "2.43", "4.02", "None", "None",
          "7+58.60", "11.14"},
         {"7+58.60", "11.14", "99.00", "-0.59", "17.60 %", "12.82 %", "8+08.09", "19.86", "19.26", "None", "None",
          "8+57.59", "26.20"},
         {"0.07", "1.64", "4.02", "7.18", "11.14", "15.35", "19.26", "22.88", "26.20"}},
        // Beginning elevation 0.055.
        {{7653965.255, 0.055, -23.5, 164.46, 40.17, -12.252, true, 1}, CurbLayout::QuarterPair,
         {"76539+65.26", "0.06", "82.23", "9.27", "-23.50 %", "66.66 %", "76540+06.37", "-9.61", "-0.34",
          "76539+86.69", "-2.46", "76540+47.49", "17.80"},
         {"76540+47.49", "17.80", "82.23", "-8.11", "66.66 %", "-12.25 %", "76540+88.60", "45.21", "37.10",
          "76541+16.95", "40.95", "76541+29.72", "40.17"},
         {"0.06", "-2.46", "-0.34", "6.41", "17.80", "29.48", "37.10", "40.66", "40.17"}},
        // Second PI tangent elevation -0.3915.
        {{741.89, -2.88, -24.557, 66.8, -2.646, -13.5, false, 2}, CurbLayout::QuarterPair,
         {"0+741.890", "-2.880", "33.400", "1.849", "-24.557 %", "19.729 %", "0+758.590", "-6.981", "-5.132",
          "0+760.411", "-5.154", "0+775.290", "-3.686"},
         {"0+775.290", "-3.686", "33.400", "-1.387", "19.729 %", "-13.500 %", "0+791.990", "-0.392", "-1.779",
          "0+795.121", "-1.730", "0+808.690", "-2.646"},
         {"-2.880", "-4.468", "-5.132", "-4.871", "-3.686", "-2.386", "-1.779", "-1.866", "-2.646"}},
        // Second beginning elevation -0.0875.
        {{8139648.836, 1.19, -6.9, 12, -1.26, -3.4, false, 2}, CurbLayout::QuarterPair,
         {"8139+648.836", "1.190", "6.000", "-0.216", "-6.900 %", "-35.683 %", "8139+651.836", "0.983", "0.767",
          "None", "None", "8139+654.836", "-0.088"},
         {"8139+654.836", "-0.088", "6.000", "0.242", "-35.683 %", "-3.400 %", "8139+657.836", "-1.158", "-0.916",
          "None", "None", "8139+660.836", "-1.260"},
         {"1.190", "1.033", "0.767", "0.394", "-0.088", "-0.562", "-0.916", "-1.148", "-1.260"}},
        // Low point elevation -0.055.
        {{8203875.49, 1.65, -25, 37.92, 4.31, 25, true, 1}, CurbLayout::SingleCurve,
         {"82038+75.49", "1.65", "27.28", "1.71", "-25.00 %", "25.00 %", "82038+89.13", "-1.76", "-0.06",
          "82038+89.13", "-0.06", "82039+02.77", "1.65"},
         {},
         {"1.65", "0.67", "0.10", "-0.05", "0.20", "0.87", "1.94", "3.13", "4.31"}},
        // PI correction and low point elevation 0.0005.
        {{1403.21, 1.45, -2, 78.16, 0.0384, 2, false, 2}, CurbLayout::SingleCurve,
         {"1+473.790", "0.038", "7.580", "0.038", "-2.000 %", "2.000 %", "1+477.580", "-0.037", "0.001",
          "1+477.580", "0.001", "1+481.370", "0.038"},
         {},
         {"1.450", "1.255", "1.059", "0.864", "0.668", "0.473", "0.278", "0.082", "0.038"}},
        // Curb elevation at 3/4 0.075.
        {{6743486.14, 2.083, 12, 42.7, -0.779, -8, true, 1}, CurbLayout::SingleCurve,
         {"67434+86.14", "2.08", "5.54", "-0.14", "12.00 %", "-8.00 %", "67434+88.91", "2.42", "2.28",
          "67434+89.46", "2.28", "67434+91.68", "2.19"},
         {},
         {"2.08", "2.21", "1.78", "1.36", "0.93", "0.50", "0.08", "-0.35", "-0.78"}},
        // Curb elevation at 3/8 0.6005.
        {{7943796.99, -1.366, -9.6, 154, 10.477, -9.8, false, 2}, CurbLayout::QuarterPair,
         {"7943+796.990", "-1.366", "77.000", "3.338", "-9.600 %", "25.081 %", "7943+835.490", "-5.062", "-1.724",
          "7943+818.305", "-2.389", "7943+873.990", "4.594"},
         {"7943+873.990", "4.594", "77.000", "-3.357", "25.081 %", "-9.800 %", "7943+912.490", "14.250", "10.893",
          "7943+929.356", "11.537", "7943+950.990", "10.477"},
         {"-1.366", "-2.380", "-1.724", "0.601", "4.594", "8.583", "10.893", "11.524", "10.477"}},
    };
    // Unlike the previous test, every field of the input is set from the case, including the
    // short-curve flag and the system.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.pc << " system " << c.in.system);
        CurbRadiusGradesInput in;
        in.beginStation = c.in.pc;
        in.beginElevation = c.in.pcElevation;
        in.beginGrade = c.in.beginGrade;
        in.length = c.in.length;
        in.endElevation = c.in.ptElevation;
        in.endGrade = c.in.endGrade;
        in.allowShortCurves = c.in.allowShort;
        in.system = c.in.system;
        ExpectShown(in, c.shown);
    }
}
