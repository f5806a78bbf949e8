/*
 * Exercises the calculation behind vertical sight distance without a window. LockSightGrades takes
 * the two grades and the unit system and decides crest or sag, giving the sign, the grade
 * difference, captions and default texts. CalculateVerticalSight then takes an input built from
 * that lock plus the typed height and object-or-angle texts. It returns a status, rewritten texts
 * and a table of curve length for each sight distance. Locked follows that order of calls, so each
 * table test starts from a lock.
 */
#include "tools/vertical/VerticalSightDistanceCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace velmora;

namespace {

// Builds the input as the window would after locking: sign, difference and defaults come from the
// lock, and the texts are given as typed. System 1 is English and 2 is metric.
VerticalSightInput Locked(double g1, double g2, const std::string& height, const std::string& object,
                          int system = 1) {
    const SightLock lock = LockSightGrades({g1, g2, system});
    VerticalSightInput in;
    in.sign = lock.sign;
    in.difference = lock.difference;
    in.heightText = height;
    in.objectOrAngleText = object;
    in.defaults = lock.defaults;
    in.system = system;
    return in;
}

// Keys each row's shown length by its sight distance; a repeated distance would keep only the last
// row's text.
std::map<double, std::string> Lengths(const VerticalSightResult& r) {
    std::map<double, std::string> m;
    for (const auto& row : r.rows) m[row.sightDistance] = row.lengthText;
    return m;
}

}  // namespace

TEST(VerticalSightDistanceCalc, LockDecidesCrestOrSagAndItsDefaults) {
    // 2 then −3 is a crest with sign −1 and difference 5. Its defaults are an eye height of 3.5
    // and an object height of 0.5.
    const SightLock crest = LockSightGrades({2.0, -3.0, 1});
    ASSERT_TRUE(crest.locked);
    EXPECT_EQ(crest.status, "Awaiting valid data entry...");
    EXPECT_EQ(crest.mode, SightCurveMode::Crest);
    EXPECT_EQ(crest.sign, -1);
    EXPECT_EQ(crest.difference, 5.0);
    EXPECT_EQ(crest.heightCaption, "Height of Driver's Eye");
    EXPECT_EQ(crest.objectCaption, "Height of Object");
    EXPECT_EQ(crest.objectKind, "Length");
    EXPECT_EQ(crest.heightValue, 3.5);
    EXPECT_EQ(crest.objectOrAngleValue, 0.5);
    EXPECT_EQ(crest.defaults.height, "3.50");

    // A metric sag gets a headlight height of 0.61 and an angle of 1.
    const SightLock sag = LockSightGrades({-3.0, 2.0, 2});
    ASSERT_TRUE(sag.locked);
    EXPECT_EQ(sag.mode, SightCurveMode::Sag);
    EXPECT_EQ(sag.heightCaption, "Height of Headlight");
    EXPECT_EQ(sag.objectCaption, "Angle of Headlight");
    EXPECT_EQ(sag.objectKind, "Angle");
    EXPECT_TRUE(sag.objectUnitIsAngle);
    EXPECT_EQ(sag.heightValue, 0.61);
    EXPECT_EQ(sag.objectOrAngleValue, 1.0);
    EXPECT_EQ(sag.defaults.height, "0.61");
    EXPECT_EQ(sag.defaults.objectOrAngle, "1.00");

    // Equal grades lock as a sag; empty grade entries read and show 0.
    const SightLock level = LockSightGrades({std::nullopt, std::nullopt, 1});
    ASSERT_TRUE(level.locked);
    EXPECT_EQ(level.sign, 0);
    EXPECT_EQ(level.mode, SightCurveMode::Sag);
    EXPECT_EQ(level.backGradeRewrite, "0");
    EXPECT_EQ(level.aheadGradeRewrite, "0");
}

TEST(VerticalSightDistanceCalc, GradesBeyondTwentyFivePercentAreNotLocked) {
    // 25.01 in either grade blocks the lock; ±25 exactly still locks.
    for (auto grades : {std::pair{25.01, 0.0}, std::pair{0.0, -25.01}}) {
        const SightLock lock = LockSightGrades({grades.first, grades.second, 1});
        EXPECT_FALSE(lock.locked);
        EXPECT_EQ(lock.status, "Grade must be between -25% and 25%");
    }
    EXPECT_TRUE(LockSightGrades({25.0, -25.0, 1}).locked);
}

TEST(VerticalSightDistanceCalc, CrestTable) {
    // With K = (√3.5 + √0.5)² ≈ 6.646, 200K ≈ 1329.15. At S 300, 5·90000/1329.15 = 338.56. At S
    // 150 the first form gives 84.6, which is shorter than S, so the length is 2·150 − 1329.15/5 =
    // 34.17. At S 100 the second form is 200 − 265.83, which is below zero, so 0.00 is shown.
    const auto r = CalculateVerticalSight(Locked(2, -3, "3.5", "0.5"));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.status, "Data entry okay");
    EXPECT_TRUE(r.printEnabled);
    // Sight distances run from 50 to 1000 in 20 rows.
    ASSERT_EQ(r.rows.size(), 20u);
    EXPECT_EQ(r.rows.front().sightText, "50.00");
    EXPECT_EQ(r.rows.back().sightText, "1000.00");
    auto len = Lengths(r);
    EXPECT_EQ(len[50], "0.00");  // the second form is negative here
    EXPECT_EQ(len[100], "0.00");
    EXPECT_EQ(len[150], "34.17");
    EXPECT_EQ(len[300], "338.56");
}

TEST(VerticalSightDistanceCalc, SagTableWritesTheAngleBack) {
    // Sag with h 2 and an angle of 1°. At S 100, 5·10000/(200·(2 + 100·tan 1°)) = 66.75 is shorter
    // than S, so the length is 200 − 200·3.7455/5 = 50.18. At S 300, 450000/(200·7.2365) = 310.92.
    const auto r = CalculateVerticalSight(Locked(-3, 2, "2", "1"));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.objectOrAngleRewrite, "1\xC2\xB0" "00'00\"");
    auto len = Lengths(r);
    EXPECT_EQ(len[50], "0.00");
    EXPECT_EQ(len[100], "50.18");
    EXPECT_EQ(len[300], "310.92");
    // The angle as shown reads back the same.
    const auto again = CalculateVerticalSight(Locked(-3, 2, "2", *r.objectOrAngleRewrite));
    EXPECT_EQ(Lengths(again), len);
}

TEST(VerticalSightDistanceCalc, MetricCrestTable) {
    const auto r = CalculateVerticalSight(Locked(2, -3, "1.07", "0.15", 2));
    ASSERT_TRUE(r.solved);
    // Metric sight distances end at 300, in 15 rows.
    ASSERT_EQ(r.rows.size(), 15u);
    EXPECT_EQ(r.rows.back().sightText, "300.000");
    auto len = Lengths(r);
    EXPECT_EQ(len[60], "39.150");
    EXPECT_EQ(len[300], "1113.173");
}

TEST(VerticalSightDistanceCalc, ZeroHeightTakesTheDefault) {
    // Heights of 0 take the crest defaults, so the rewrites are 3.50 and 0.50 and S 300 matches
    // CrestTable.
    const auto r = CalculateVerticalSight(Locked(2, -3, "0", "0"));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.heightRewrite, "3.50");
    EXPECT_EQ(r.objectOrAngleRewrite, "0.50");
    EXPECT_EQ(Lengths(r)[300], "338.56");
}

TEST(VerticalSightDistanceCalc, OutOfRangeEntriesStopWithTheirMessage) {
    struct Case {
        const char* name;
        VerticalSightInput in;
        const char* status;
    };
    // The case names read the angle text as degrees with minutes and seconds after the point. That
    // makes "10.0001" 10°00'01", just over 10, and makes "1.60" sixty minutes.
    const Case cases[] = {
        {"eye 15.01", Locked(2, -3, "15.01", "0.5"), "Driver's eye out of range (0-15)"},
        {"object 10.01", Locked(2, -3, "3.5", "10.01"), "Object out of range (0-10)"},
        {"headlight 10.01", Locked(-3, 2, "10.01", "1"), "Headlight out of range (0-10)"},
        {"angle 10 deg 1 sec", Locked(-3, 2, "2", "10.0001"), "Error in angle of headlight"},
        // A sign or more than four decimals make no angle: the failure path,
        // never the previous angle nor the angle without its sign.
        {"negative angle", Locked(-3, 2, "2", "-1\xC2\xB0" "00'00\""), "Awaiting valid data entry..."},
        {"five decimals", Locked(-3, 2, "2", "1.00001"), "Awaiting valid data entry..."},
        {"sixty minutes", Locked(-3, 2, "2", "1.60"), "Awaiting valid data entry..."},
        {"empty height", Locked(2, -3, "", "0.5"), "Awaiting valid data entry..."},
        // Equal grades read the crest ranges, then need no curve.
        {"equal grades", Locked(1, 1, "12", "1"), "Awaiting valid data entry..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = CalculateVerticalSight(c.in);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.solved);
        EXPECT_FALSE(r.printEnabled);
        EXPECT_TRUE(r.rows.empty());
    }
    // Exactly 10 degrees is accepted and rewritten in degree form.
    const auto ten = CalculateVerticalSight(Locked(-3, 2, "2", "10"));
    EXPECT_TRUE(ten.solved);
    EXPECT_EQ(ten.objectOrAngleRewrite, "10\xC2\xB0" "00'00\"");
}

TEST(VerticalSightDistanceCalc, ALengthTooLargeToShowFails) {
    // A grade difference of 1.65e40 once gave a 41-digit length.
    VerticalSightInput in = Locked(2, -3, "3.50", "0.50");
    // The difference is forced after locking. The result is not solved, and any rows it keeps show
    // at most 20 characters.
    in.difference = 1.65e40;
    const auto r = CalculateVerticalSight(in);
    EXPECT_FALSE(r.solved);
    EXPECT_FALSE(r.printEnabled);
    for (const auto& row : r.rows) EXPECT_LE(row.lengthText.size(), 20u) << row.lengthText;
}

TEST(VerticalSightDistanceCalc, HostileEntriesNeverGiveNonFiniteLengths) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const char* texts[] = {"0", "-5", "1e400", "99999999999999999999999999999", "abc", "1.2.3", "nan", "inf", "."};
    const double differences[] = {5.0, 0.0, -5.0, 1e308, inf, nan};
    // 3 signs × 6 differences × 9 × 9 texts make 1458 calls. In each, Print must match solved, and
    // every row must have a finite, non-negative length with some text.
    for (int sign : {-1, 0, 1})
        for (double a : differences)
            for (const char* h : texts)
                for (const char* o : texts) {
                    VerticalSightInput in = Locked(2, -3, h, o);
                    in.sign = sign;
                    in.difference = a;
                    const auto r = CalculateVerticalSight(in);
                    SCOPED_TRACE(testing::Message() << sign << " " << a << " " << h << " " << o);
                    EXPECT_EQ(r.printEnabled, r.solved);
                    for (const auto& row : r.rows) {
                        EXPECT_TRUE(std::isfinite(row.curveLength));
                        EXPECT_GE(row.curveLength, 0.0);
                        EXPECT_FALSE(row.lengthText.empty());
                    }
                }
}

// Crest lengths where (sqrt h1 + sqrt h2)^2 is a decimal (equal heights, or
// heights whose product is a square): A s^2 / 200 K and 2 s - 200 K / A are
// then exact figures, and those on a half of the shown unit go away from zero.
// (Through the binary roots each of these showed the digit toward zero.)
TEST(VerticalSightDistanceCalc, CrestLengthsOfDecimalHeightsOnAHalfGoAwayFromZero) {
    struct Case {
        double g1, g2;
        const char *eye, *object;
        int system;
        std::map<double, std::string> lengths;  // by sight distance
    };
    // Equal eyes of 7.77 give K = 4·7.77 = 31.08 and A = 12.8. At S 250 the length is 500 −
    // 6216/12.8 = 14.375, shown as 14.38. In the metric case, √(8·4.805) = 6.2, so K = 25.205 and
    // A = 16; at S 160 the length is 320 − 5041/16 = 4.9375, shown as 4.938.
    const Case cases[] = {
        {9.7, -3.1, "7.77", "7.77", 1, {{250, "14.38"}, {300, "114.38"}}},  // K 31.08: 14.375
        {-9.56, -12.12, "5.05", "5.05", 1, {{800, "21.88"}}},               // 21.875
        {4, -12, "4.84", "2.89", 1, {{100, "9.88"}, {150, "109.88"}}},      // K 15.13: 9.875
        {24, 8, "8", "4.805", 2, {{160, "4.938"}, {180, "44.938"}, {200, "84.938"}}},  // 4.9375
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.g1 << " " << c.g2 << " " << c.eye << " " << c.object);
        const auto r = CalculateVerticalSight(Locked(c.g1, c.g2, c.eye, c.object, c.system));
        ASSERT_TRUE(r.solved) << r.status;
        const auto lengths = Lengths(r);
        for (const auto& [s, text] : c.lengths) EXPECT_EQ(lengths.at(s), text) << s;
    }
}
