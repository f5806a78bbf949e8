// Directions: quadrant bearings, azimuths and turned angles to azimuths, the
// normalisation into one turn, and the written forms of a direction.
#include "tools/cogo/DirectionsCalc.h"

#include "CalcTestSupport.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

using test::Dms;

// The typed angle goes in as degrees, while the current direction and the resulting azimuth are in
// radians; these helpers convert between the two for the cases.
double Rad(double degrees) { return degrees * Pi / 180; }
double Deg(double radians) { return radians * 180 / Pi; }

// Used only for inputs that must be accepted. A refusal fails the test with its text, and the
// returned azimuth is checked by the caller.
double NewAzimuth(int course, double angle, double current = NoDirection) {
    const CourseAzimuthResult r = CourseAzimuth(course, angle, current);
    EXPECT_FALSE(r.Refused()) << r.refusal;
    return r.azimuth;
}

TEST(Directions, QuadrantBearingsAndAzimuthsNeedNoDirection) {
    struct Case {
        int course;
        double angle;
        double degrees;
    };
    // Codes 1 to 4 are quadrant bearings from north or south: code 2 at 30 is 180 - 30 = 150, code
    // 3 at 30 is 180 + 30 = 210, and code 4 at 30 is 360 - 30 = 330. Code 5 is a plain azimuth,
    // where 360 comes back to 0.
    const Case cases[] = {
        {1, 0, 0},   {2, 0, 180},  {3, 0, 180},  {4, 0, 0},  // NW 0 is 360, which is North again
        {1, 90, 90}, {2, 90, 90},  {3, 90, 270}, {4, 90, 270},
        {1, 30, 30}, {2, 30, 150}, {3, 30, 210}, {4, 30, 330},
        {5, 0, 0},   {5, 359.99, 359.99}, {5, 360, 0},
    };
    for (const Case& c : cases) {
        const double az = NewAzimuth(c.course, c.angle);
        EXPECT_NEAR(Deg(az), c.degrees, 1e-9) << CourseCode(c.course) << " " << c.angle;
        // Every result must lie in the half-open range from 0 up to, but not including, one turn.
        EXPECT_GE(az, 0);
        EXPECT_LT(az, 2 * Pi);
    }
}

TEST(Directions, TurnedAnglesTurnFromTheCurrentDirection) {
    struct Case {
        int course;
        double angle;
        double from;
        double degrees;
    };
    // Worked example: code 8 turns 30 back from 10, giving -20, which comes to 340. Code 7 at 170
    // from 350 gives 350 + 170 + 180 = 700, which comes to 340.
    const Case cases[] = {
        {9, 180, 30, 210}, {8, 180, 30, 210},  // deflections of 180 reverse
        {6, 180, 30, 30},  {7, 180, 30, 30},   // interior angles of 180 keep the line
        {6, 0, 30, 210},   {7, 0, 30, 210},    // interior angles of 0 reverse
        {8, 30, 10, 340},  {7, 170, 350, 340}, // -20 and 700 come back into the turn
        {9, 90, 0, 90},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Deg(NewAzimuth(c.course, c.angle, Rad(c.from))), c.degrees, 1e-9)
            << CourseCode(c.course) << " " << c.angle << " from " << c.from;
}

TEST(Directions, RefusalsComeInTheirOrder) {
    // Codes 6 to 9 need a current direction, and an azimuth of 0 counts as one.
    for (int course = 6; course <= 9; ++course) {
        // No direction is refused before the angle is looked at.
        EXPECT_EQ(CourseAzimuth(course, 500, NoDirection).refusal, InputErrorText);
        EXPECT_FALSE(CourseAzimuth(course, 30, 0).Refused());
    }
    for (int course = 1; course <= 4; ++course) {
        // A quadrant angle just over 90 is refused, while exactly 90 is accepted without a current
        // direction. A plain azimuth of 95 is also accepted.
        EXPECT_EQ(CourseAzimuth(course, 90.0001, 0).refusal, QuadrantLimitText);
        EXPECT_FALSE(CourseAzimuth(course, 90, NoDirection).Refused());
    }
    EXPECT_FALSE(CourseAzimuth(5, 95, NoDirection).Refused());
    // Course codes outside 1 to 9, and a NaN angle, throw CalcError instead of returning a refusal
    // text.
    EXPECT_THROW(CourseAzimuth(0, 10, 0), CalcError);
    EXPECT_THROW(CourseAzimuth(10, 10, 0), CalcError);
    EXPECT_THROW(CourseAzimuth(5, std::numeric_limits<double>::quiet_NaN(), 0), CalcError);
}

TEST(Directions, NormalizeEndsOnEveryFiniteValueAndRefusesTheRest) {
    const double turn = 2 * Pi;
    // A full turn maps to 0, so the upper bound of the range is never returned.
    EXPECT_EQ(NormalizeAzimuth(turn), 0);
    EXPECT_EQ(NormalizeAzimuth(0), 0);
    // Ordinary values come out exactly as by adding or removing whole turns.
    EXPECT_EQ(NormalizeAzimuth(Rad(-20)), Rad(-20) + turn);
    EXPECT_EQ(NormalizeAzimuth(Rad(700)), Rad(700) - turn);
    EXPECT_EQ(NormalizeAzimuth(Rad(-700)), Rad(-700) + turn + turn);
    // A value just below 0 whose turn rounds to exactly 2*Pi comes to 0.
    const double tiny = NormalizeAzimuth(-1e-20);
    EXPECT_GE(tiny, 0);
    EXPECT_LT(tiny, turn);
    // Values far beyond one turn, up to the largest double, must still land inside one turn.
    for (double huge : {1e300, -1e300, 1e15, -7.5e9, std::numeric_limits<double>::max()}) {
        const double a = NormalizeAzimuth(huge);
        EXPECT_GE(a, 0) << huge;
        EXPECT_LT(a, turn) << huge;
    }
    // Infinite and NaN inputs have no place in one turn and throw CalcError.
    EXPECT_THROW(NormalizeAzimuth(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(NormalizeAzimuth(-std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(NormalizeAzimuth(std::numeric_limits<double>::quiet_NaN()), CalcError);
}

TEST(Directions, WrittenAsBearingsWithTheBoundaryInTheLowerQuadrant) {
    struct Case {
        double degrees;
        const char* code;
        std::string angle;
    };
    // Boundary azimuths are written in the quadrant met first going clockwise from north: 0 and 90
    // as NE, 180 as SE 0, and 270 as SW 90. 359°59'30" becomes NW 0°0'30".
    const Case cases[] = {
        {0, "NE", Dms(0, 0, 0)},     {90, "NE", Dms(90, 0, 0)},  {135, "SE", Dms(45, 0, 0)},
        {180, "SE", Dms(0, 0, 0)},   {210, "SW", Dms(30, 0, 0)}, {270, "SW", Dms(90, 0, 0)},
        {300, "NW", Dms(60, 0, 0)},  {359 + 59.0 / 60 + 30.0 / 3600, "NW", Dms(0, 0, 30)},
    };
    for (const Case& c : cases) {
        const DirectionTexts t = DirectionText(Rad(c.degrees), true);
        EXPECT_EQ(t.code, c.code) << c.degrees;
        EXPECT_EQ(t.angle, c.angle) << c.degrees;
    }
}

TEST(Directions, WrittenAsAzimuthsWithCarriedSeconds) {
    DirectionTexts t = DirectionText(Rad(359 + 59.0 / 60 + 30.0 / 3600), false);
    EXPECT_EQ(t.code, "AZ");
    EXPECT_EQ(t.angle, Dms(359, 59, 30));
    // 59.99999 degrees is 59°59'59.964". The seconds round to 60 and carry through the minutes
    // into the degrees, giving 60°00'00".
    t = DirectionText(Rad(59.99999), false);
    EXPECT_EQ(t.angle, Dms(60, 0, 0));
    t = DirectionText(Rad(135), false);
    EXPECT_EQ(t.angle, Dms(135, 0, 0));
}

TEST(Directions, LabelShowsNoBearingOrTheDirectionOnASecondLine) {
    // NoDirection reads "No Bearing" in either form. Otherwise the label names the form, breaks
    // the line, and gives the code and the angle.
    EXPECT_EQ(DirectionLabel(NoDirection, true), "No Bearing");
    EXPECT_EQ(DirectionLabel(NoDirection, false), "No Bearing");
    EXPECT_EQ(DirectionLabel(Rad(135), true), "Bearing:\nSE " + Dms(45, 0, 0));
    EXPECT_EQ(DirectionLabel(Rad(135), false), "Azimuth:\nAZ " + Dms(135, 0, 0));
}

}  // namespace
}  // namespace velmora
