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
    in.allowShortCurves = allowShort;
    in.system = system;
    return in;
}

enum Row { BegSta, BegElev, Len, MidOrd, Back, Ahead, PiSta, PiTan, PiCorr, HLSta, HLElev, EndSta, EndElev };

void ExpectAllEmpty(const CurbRadiusGradesResult& r) {
    for (const auto& t : r.column1) EXPECT_EQ(t, "");
    for (const auto& t : r.column2) EXPECT_EQ(t, "");
    for (const auto& t : r.profileStations) EXPECT_EQ(t, "");
    for (const auto& t : r.profileElevations) EXPECT_EQ(t, "");
}

}  // namespace

TEST(CurbRadiusGradesCalc, PiMidwayGivesOneCurveOverTheWholeReturn) {
    const auto r = CalculateCurbRadiusGrades(Return(40, 99.80, -3));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.status, "Data entry okay");
    EXPECT_TRUE(r.printEnabled);
    EXPECT_EQ(r.layout, CurbLayout::SingleCurve);
    EXPECT_EQ(r.secondColumnVisible, false);
    const std::array<std::string, 13> vc1 = {"10+00.00", "100.00", "40.00", "-0.25",
                                             "2.00 %",  "-3.00 %", "10+20.00", "100.40", "100.15", "10+16.00",
                                             "100.16",  "10+40.00", "99.80"};
    EXPECT_EQ(r.column1, vc1);
    for (const auto& t : r.column2) EXPECT_EQ(t, "");
    const std::array<std::string, 9> stations = {"10+00.00", "10+05.00", "10+10.00", "10+15.00", "10+20.00",
                                                 "10+25.00", "10+30.00", "10+35.00", "10+40.00"};
    EXPECT_EQ(r.profileStations, stations);
    EXPECT_EQ(r.profileElevations[0], "100.00");
    EXPECT_EQ(r.profileElevations[4], "100.15");  // the 1/2 point
    EXPECT_EQ(r.profileElevations[8], "99.80");
}

TEST(CurbRadiusGradesCalc, PiNearAnEndGivesTheEndPairOrOneShortCurve) {
    const auto pair = CalculateCurbRadiusGrades(Return(40, 100.65, -3));
    ASSERT_TRUE(pair.solved);
    EXPECT_EQ(pair.layout, CurbLayout::EndPair);
    EXPECT_EQ(pair.secondColumnVisible, true);
    EXPECT_EQ(pair.column1[PiSta], "10+05.00");
    EXPECT_EQ(pair.column1[Len], "10.00");
    EXPECT_EQ(pair.column1[Ahead], "2.33 %");  // the middle tangent
    EXPECT_EQ(pair.column2[PiSta], "10+35.00");
    EXPECT_EQ(pair.column2[Len], "10.00");
    EXPECT_EQ(pair.column2[Back], "2.33 %");
    EXPECT_EQ(pair.column2[HLSta], "10+34.38");
    EXPECT_EQ(pair.column2[HLElev], "100.73");
    EXPECT_EQ(pair.column1[HLSta], "None");  // +2 % into +2.33 %

    const auto single = CalculateCurbRadiusGrades(Return(40, 100.65, -3, true));
    ASSERT_TRUE(single.solved);
    EXPECT_EQ(single.layout, CurbLayout::SingleCurve);
    EXPECT_EQ(single.column1[PiSta], "10+37.00");
    EXPECT_EQ(single.column1[Len], "6.00");
}

TEST(CurbRadiusGradesCalc, ShortReturnFailsTheMinimumUnlessAllowed) {
    const auto refused = CalculateCurbRadiusGrades(Return(8, 99.90, -3));
    EXPECT_FALSE(refused.solved);
    EXPECT_FALSE(refused.printEnabled);
    EXPECT_EQ(refused.status, "Curve Length < 10");
    ExpectAllEmpty(refused);

    const auto allowed = CalculateCurbRadiusGrades(Return(8, 99.90, -3, true));
    ASSERT_TRUE(allowed.solved);
    EXPECT_EQ(allowed.column1[Len], "5.60");
    EXPECT_EQ(allowed.column1[PiSta], "10+02.80");
}

TEST(CurbRadiusGradesCalc, EndCurvesThatWouldOverlapFallBackToTheQuarterPair) {
    // PI 2.80 from the PC on a return of 15: the end pair would overlap.
    const auto fifteen = CalculateCurbRadiusGrades(Return(15, 100.10, -3));
    EXPECT_EQ(fifteen.layout, CurbLayout::QuarterPair);
    EXPECT_EQ(fifteen.status, "Curve Length < 10");
    ExpectAllEmpty(fifteen);
    // A return of 10 would put both end centres on one station.
    const auto ten = CalculateCurbRadiusGrades(Return(10, 99.80, -3));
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
    EXPECT_EQ(r.column1[Ahead], "3.50 %");
    for (const auto* col : {&r.column1, &r.column2}) {
        EXPECT_EQ((*col)[HLSta], "None");
        EXPECT_EQ((*col)[HLElev], "None");
    }
}

TEST(CurbRadiusGradesCalc, MetricEndPair) {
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
    missing.endElevation.reset();
    const auto empty = CalculateCurbRadiusGrades(missing);
    EXPECT_EQ(empty.status, "Awaiting valid data entry...");
    EXPECT_FALSE(empty.printEnabled);
    ExpectAllEmpty(empty);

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
        EXPECT_FALSE(r.solved);
        EXPECT_EQ(r.status, "Awaiting valid data entry...");
        for (const auto* col : {&r.column1, &r.column2})
            for (const auto& t : *col) EXPECT_LE(t.size(), 20u) << t;
        for (const auto& t : r.profileStations) EXPECT_LE(t.size(), 20u) << t;
        for (const auto& t : r.profileElevations) EXPECT_LE(t.size(), 20u) << t;
    }
    // Large but printable stations still solve, to the last digit.
    CurbRadiusGradesInput far = Return(40, 99.80, -3);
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
        CurbLayout layout;
        std::array<std::string, 13> vc1, vc2;
        std::array<std::string, 9> profile;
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
        CurbRadiusGradesInput in;
        in.beginStation = c.pc;
        in.beginElevation = c.pcElevation;
        in.beginGrade = c.beginGrade;
        in.length = c.length;
        in.endElevation = c.ptElevation;
        in.endGrade = c.endGrade;
        const auto r = CalculateCurbRadiusGrades(in);
        ASSERT_TRUE(r.solved) << r.status;
        EXPECT_EQ(r.layout, c.layout);
        EXPECT_EQ(r.column1, c.vc1);
        EXPECT_EQ(r.column2, c.vc2);
        EXPECT_EQ(r.profileElevations, c.profile);
    }
}
