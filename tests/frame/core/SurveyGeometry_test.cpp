#include "frame/core/SurveyGeometry.h"

#include "frame/core/Checked.h"

#include "tests/support/CalcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// The digits a result field shows with that many decimals.
std::string Fixed(double x, int decimals) { return velmora::test::FixedText(x, decimals); }

double ToDegrees(double radians) { return radians * 180 / Pi; }

// Whole seconds of an angle in degrees, as an angle display rounds them.
long WholeSeconds(double degrees) { return std::lround(degrees * 3600); }

}  // namespace

TEST(InverseCourse, GivesAzimuthAndDistanceInEveryQuadrant) {
    struct Case {
        double dN, dE, degrees;
        const char* distance;
    };
    const std::vector<Case> cases = {
        {-100, -100, 225, "141.4214"},
        {100, 0, 0, "100.0000"},
        {0, -50, 270, "50.0000"},
        {-1, 0, 180, "1.0000"},
        {0, 50, 90, "50.0000"},
        {100, 100, 45, "141.4214"},
        {-100, 100, 135, "141.4214"},
        {100, -100, 315, "141.4214"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dN) + ", " + std::to_string(c.dE));
        const Course course = InverseCourse(c.dN, c.dE);
        EXPECT_NEAR(ToDegrees(course.Azimuth), c.degrees, 1e-9);
        EXPECT_EQ(Fixed(course.Distance, 4), c.distance);
        EXPECT_GE(course.Azimuth, 0.0);
        EXPECT_LT(course.Azimuth, 2 * Pi);
    }
    EXPECT_EQ(InverseCourse(-1, 0).Azimuth, Pi);
    EXPECT_EQ(InverseCourse(100, 0).Azimuth, 0.0);
}

TEST(InverseCourse, CourseAHairWestOfNorthStaysBelowFullCircle) {
    // A tilt beyond the last digit of a turn is North, not 2*Pi.
    const Course north = InverseCourse(1e10, -1e-8);
    EXPECT_EQ(north.Azimuth, 0.0);
    // One the turn can still hold keeps its digits, below 2*Pi.
    const Course c = InverseCourse(1e10, -1e-3);
    EXPECT_LT(c.Azimuth, 2 * Pi);
    EXPECT_NEAR(2 * Pi - c.Azimuth, 1e-13, 1e-15);
}

TEST(InverseCourse, CoursesAHairOffTheMeridianKeepTheirTilt) {
    // dN/distance rounds to +-1 for these; the tilt is still in the azimuth.
    struct Case {
        double dN, dE, azimuth;
    };
    const Case cases[] = {
        {-131609.0, 0.002, Pi - 0.002 / 131609.0},
        {-131609.0, -0.002, Pi + 0.002 / 131609.0},
        {131609.0, 0.002, 0.002 / 131609.0},
        {131609.0, -0.002, 2 * Pi - 0.002 / 131609.0},
        {1e-9, 5000.0, Pi / 2 - 1e-9 / 5000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dN) + ", " + std::to_string(c.dE));
        EXPECT_NEAR(InverseCourse(c.dN, c.dE).Azimuth, c.azimuth, 1e-15 * c.azimuth + 1e-20);
    }
}

TEST(InverseCourse, CoincidentPointsFail) {
    EXPECT_THROW(InverseCourse(0, 0), CalcError);
    EXPECT_THROW(InverseCourse(-0.0, 0), CalcError);
}

TEST(InverseCourse, PointsAHairApartKeepTheirDistanceAndDirection) {
    // Squares of these underflow: the course is still there.
    const Course c = InverseCourse(3e-170, -4e-170);
    EXPECT_DOUBLE_EQ(c.Distance, 5e-170);
    EXPECT_NEAR(c.Azimuth, 2 * Pi - std::acos(0.6), 1e-14);
    EXPECT_DOUBLE_EQ(InverseCourse(0, 4.9e-324).Distance, 4.9e-324);
}

TEST(ClampedArcCos, TakesAQuarterTurnOfPi) {
    EXPECT_EQ(ClampedArcCos(0), Pi / 2);
    EXPECT_EQ(ClampedArcCos(0, HalfPiOfPi), Pi / 2);
    EXPECT_NEAR(ClampedArcCos(0.5), std::acos(0.5), 1e-14);
    EXPECT_NEAR(ClampedArcCos(-0.5), std::acos(-0.5), 1e-14);
}

TEST(ClampedArcCos, ClampsArgumentsBeyondOne) {
    EXPECT_EQ(ClampedArcCos(1.0000001), 0.0);
    EXPECT_EQ(ClampedArcCos(1), 0.0);
    EXPECT_EQ(ClampedArcCos(-1.5), Pi);
    EXPECT_EQ(ClampedArcCos(-1), Pi);
    EXPECT_EQ(ClampedArcCos(7, HalfPiOfPi), 0.0);
}

TEST(ClampedArcCos, NeverNegativeNearOne) {
    // The truncated 1.570796 of old gave about -1.854e-7 at 0.99999999999999.
    EXPECT_NEAR(ClampedArcCos(0.99999999999999), 1.4136e-7, 1e-11);
    for (double x : {0.99999999999999, 0.9999999999999999, std::nextafter(1.0, 0.0), -0.9999999999999})
        EXPECT_GE(ClampedArcCos(x), 0.0) << x;
}

TEST(ClampedArcSin, ClampsAndGivesHalfPiAtTheEnds) {
    EXPECT_EQ(ClampedArcSin(-1), -Pi / 2);
    EXPECT_EQ(ClampedArcSin(1.2), Pi / 2);
    EXPECT_EQ(ClampedArcSin(-3), -Pi / 2);
    EXPECT_EQ(ClampedArcSin(0), 0.0);
    EXPECT_NEAR(ClampedArcSin(0.5), std::asin(0.5), 1e-15);
    EXPECT_NEAR(ClampedArcSin(std::nextafter(1.0, 0.0)), std::asin(std::nextafter(1.0, 0.0)), 1e-7);
}

TEST(SpiralQuantities, RadiusFiveHundredLengthTwoHundred) {
    const double D = DegreeOfCurve(500);
    const double a = SpiralRate(D, 200);
    EXPECT_EQ(Fixed(D, 4), "11.4592");
    EXPECT_EQ(Fixed(a, 5), "5.72958");
    EXPECT_NEAR(SpiralRateFromRadius(500, 200), a, 1e-13);
    const double thetaS = SpiralAngleDegrees(a, 200);
    EXPECT_EQ(Fixed(thetaS, 4), "11.4592");
    EXPECT_NEAR(SpiralAngleToRadians(thetaS), 0.2, 1e-15);
    const double theta100 = SpiralAngleDegrees(a, 100);
    EXPECT_EQ(Fixed(theta100, 4), "2.8648");
    EXPECT_NEAR(SpiralAngleToRadians(theta100), 0.05, 1e-15);
}

TEST(SpiralQuantities, ZeroRadiusOrLengthFails) {
    EXPECT_THROW(DegreeOfCurve(0), CalcError);
    EXPECT_THROW(SpiralRate(11.4592, 0), CalcError);
    EXPECT_THROW(SpiralRateFromRadius(0, 200), CalcError);
    EXPECT_THROW(SpiralRateFromRadius(500, 0), CalcError);
}

TEST(ClothoidSeries, WorkedSpiralOfRadiusFiveHundred) {
    const ClothoidOffsets full = ClothoidSeries(200, 0.2, 500);
    EXPECT_EQ(Fixed(full.X, 4), "13.2953");
    EXPECT_EQ(Fixed(full.Y, 4), "199.2015");
    EXPECT_EQ(Fixed(full.P, 4), "3.3286");
    EXPECT_EQ(Fixed(full.Q, 4), "99.8668");

    // At l = 100 on the same spiral, t from the spiral's own rate.
    const double t = SpiralAngleToRadians(SpiralAngleDegrees(SpiralRate(DegreeOfCurve(500), 200), 100));
    const ClothoidOffsets half = ClothoidSeries(100, t, 500);
    EXPECT_EQ(Fixed(half.X, 4), "1.6664");
    EXPECT_EQ(Fixed(half.Y, 4), "99.9750");
}

TEST(ClothoidSeries, XAndYFormAgreesWithTheFullForm) {
    for (double l : {1.0, 57.3, 200.0, 1234.5}) {
        const ClothoidOffsets full = ClothoidSeries(l, 0.13, 800);
        const ClothoidOffsets xy = ClothoidSeries(l, 0.13);
        EXPECT_EQ(xy.X, full.X);
        EXPECT_EQ(xy.Y, full.Y);
        EXPECT_EQ(xy.P, 0.0);
        EXPECT_EQ(xy.Q, 0.0);
    }
    // A huge radius only matters to P and Q, which the X-and-Y form never computes.
    EXPECT_THROW(ClothoidSeries(200, 3, 1.7e308), CalcError);
    EXPECT_NO_THROW(ClothoidSeries(200, 3));
}

TEST(ClothoidSeries, LengthTestDecidesNonPositiveLengths) {
    for (double l : {0.0, -10.0}) {
        const ClothoidOffsets r = ClothoidSeries(l, 0.2, 500);
        EXPECT_EQ(r.X, 0.0);
        EXPECT_EQ(r.Y, 0.0);
        EXPECT_EQ(r.P, 0.0);
        EXPECT_EQ(r.Q, 0.0);
    }
    // Without the test a length of 0 still gives X = Y = 0 (P and Q from R alone) ...
    const ClothoidOffsets zero = ClothoidSeries(0, 0.2, 500, ClothoidLengthTest::None);
    EXPECT_EQ(zero.X, 0.0);
    EXPECT_EQ(zero.Y, 0.0);
    EXPECT_NEAR(zero.P, -500 * (1 - std::cos(0.2)), 1e-12);
    // ... and a negative length runs the series backwards.
    const ClothoidOffsets back = ClothoidSeries(-10, 0.2, 500, ClothoidLengthTest::None);
    const ClothoidOffsets ahead = ClothoidSeries(10, 0.2, 500);
    EXPECT_EQ(back.X, -ahead.X);
    EXPECT_EQ(back.Y, -ahead.Y);
    EXPECT_EQ(ClothoidSeries(-10, 0.2).Y, -ahead.Y);
}

TEST(ClothoidSeries, HugeAngleOverflowFails) {
    EXPECT_THROW(ClothoidSeries(100, 1e40, 500), CalcError);
    EXPECT_THROW(ClothoidSeries(100, 1e40), CalcError);
}

TEST(SpiralPointOffset, PlacesSpiralPointOnEitherSideOfTheTangent) {
    // Beginning (1000, 2000), tangent North, R 500, Ls 200: the point at l = 150.13.
    const double a = SpiralRateFromRadius(500, 200);
    const SpiralPoint right = SpiralPointOffset(1000, 2000, 0, a, 150.13, 0);
    EXPECT_EQ(Fixed(right.X, 2), "5.63");
    EXPECT_EQ(Fixed(right.Y, 2), "149.94");
    EXPECT_EQ(Fixed(right.North, 2), "1149.94");
    EXPECT_EQ(Fixed(right.East, 2), "2005.63");
    EXPECT_EQ(right.SpiralNorth, right.North);
    EXPECT_EQ(right.SpiralEast, right.East);

    const SpiralPoint left = SpiralPointOffset(1000, 2000, 0, -a, 150.13, 0);
    EXPECT_EQ(Fixed(left.North, 2), "1149.94");
    EXPECT_EQ(Fixed(left.East, 2), "1994.37");
    EXPECT_EQ(left.T, right.T);
}

TEST(SpiralPointOffset, OffsetIsSquareToTheSpiralsOwnTangent) {
    const double a = SpiralRateFromRadius(500, 200);
    const double tangentAz = 0.7;
    for (double k : {a, -a}) {
        for (double o : {12.5, -12.5}) {
            SCOPED_TRACE(std::to_string(k) + " " + std::to_string(o));
            const SpiralPoint p = SpiralPointOffset(5000, 3000, tangentAz, k, 120, o);
            const SpiralPoint on = SpiralPointOffset(5000, 3000, tangentAz, k, 120, 0);
            EXPECT_EQ(p.SpiralNorth, on.North);
            EXPECT_EQ(p.SpiralEast, on.East);
            const double dN = p.North - on.North, dE = p.East - on.East;
            EXPECT_NEAR(std::hypot(dN, dE), std::fabs(o), 1e-9);
            // Positive o lies to the right of travel along the spiral's tangent at l.
            const double travel = tangentAz + (k < 0 ? -p.T : p.T);
            const double rightward = -std::sin(travel) * dN + std::cos(travel) * dE;
            EXPECT_NEAR(rightward, o, 1e-9);
        }
    }
    // A left turn puts a positive offset on the outside, away from the turn.
    const SpiralPoint leftOut = SpiralPointOffset(0, 0, 0, -a, 200, 10);
    const SpiralPoint leftOn = SpiralPointOffset(0, 0, 0, -a, 200, 0);
    EXPECT_LT(leftOn.East, 0.0);
    EXPECT_GT(leftOut.East, leftOn.East);
}

TEST(SpiralPointLocal, StakingDeflectionsAndChords) {
    // R 500, Ls 200 staked from its tangent end, the instrument at the tangent end.
    const double a = SpiralRate(DegreeOfCurve(500), 200);
    struct Row {
        double l;
        long seconds;
        const char* chord;
    };
    for (const Row& row : {Row{50, 14 * 60 + 19, "50.00"}, Row{100, 57 * 60 + 18, "99.99"}}) {
        const SpiralPoint p = SpiralPointLocal(a, row.l, 0);
        EXPECT_EQ(p.North, p.Y);
        EXPECT_EQ(p.East, p.X);
        EXPECT_EQ(WholeSeconds(ToDegrees(std::atan(p.East / p.North))), row.seconds);
        EXPECT_EQ(Fixed(std::hypot(p.North, p.East), 2), row.chord);
    }
    const SpiralPoint end = SpiralPointLocal(a, 200, 0);
    EXPECT_EQ(Fixed(end.X, 2), "13.30");
    EXPECT_EQ(Fixed(end.Y, 2), "199.20");
    EXPECT_EQ(SpiralPointLocal(a, 0, 0).North, 0.0);
}

TEST(SpiralPointLocal, PositiveOffsetLiesInsideTheTurnWhateverTheSign) {
    const double a = SpiralRate(DegreeOfCurve(500), 200);
    const SpiralPoint on = SpiralPointLocal(a, 150, 0);
    const SpiralPoint inside = SpiralPointLocal(a, 150, 8);
    const SpiralPoint leftRate = SpiralPointLocal(-a, 150, 8);
    EXPECT_NEAR(std::hypot(inside.North - on.North, inside.East - on.East), 8, 1e-9);
    EXPECT_GT(inside.East, on.East);
    EXPECT_EQ(leftRate.North, inside.North);
    EXPECT_EQ(leftRate.East, inside.East);
    EXPECT_EQ(inside.North, inside.Y + 8 * std::cos(Pi / 2 + inside.T));
}

// The step between two points of a spiral is the difference of the points,
// worked without taking them apart: near the tangent end, where the points
// carry no rounding worth the name, the two agree to the last few digits; a
// step back is the step forward negated; from the tangent end it is the
// point itself.
TEST(SpiralStepLocal, IsTheDifferenceOfThePoints) {
    const double a = SpiralRate(DegreeOfCurve(500), 200);
    struct Case {
        double l1, l2, o;
    };
    for (const Case& c : {Case{0, 50, 0}, Case{50, 100, 0}, Case{150, 150.675, 0}, Case{100, 50, 0},
                          Case{0, 200, 8}, Case{75.5, 199.25, -12.5}, Case{199.25, 75.5, 3}}) {
        SCOPED_TRACE(std::to_string(c.l1) + " to " + std::to_string(c.l2) + " offset " + std::to_string(c.o));
        const SpiralPoint p1 = SpiralPointLocal(a, c.l1, c.o);
        const SpiralPoint p2 = SpiralPointLocal(a, c.l2, c.o);
        const PlaneStep step = SpiralStepLocal(a, c.l1, c.l2, c.l2 - c.l1, c.o);
        const double size = std::hypot(p2.North - p1.North, p2.East - p1.East);
        EXPECT_NEAR(step.North, p2.North - p1.North, 1e-12 * (1 + size));
        EXPECT_NEAR(step.East, p2.East - p1.East, 1e-12 * (1 + size));
        const PlaneStep back = SpiralStepLocal(a, c.l2, c.l1, c.l1 - c.l2, c.o);
        EXPECT_EQ(back.North, -step.North);
        EXPECT_EQ(back.East, -step.East);
    }
    const PlaneStep none = SpiralStepLocal(a, 120, 120, 0, 5);
    EXPECT_EQ(none.North, 0.0);
    EXPECT_EQ(none.East, 0.0);
    // Far along a long flat spiral the step between two rows 1.675 apart is
    // 1.675 less about 3e-11: its chord is 1.67 however far the points lie
    // from the tangent end, where their difference is noise of 1e-11.
    const double flat = SpiralRate(DegreeOfCurve(60000), 50000);
    const PlaneStep far = SpiralStepLocal(flat, 45000, 45001.675, 1.675, 0);
    const double chord = std::hypot(far.North, far.East);
    EXPECT_LT(chord, 1.675 - 1e-11);
    EXPECT_GT(chord, 1.675 - 1e-10);
}

TEST(SurveyGeometry, NonFiniteArgumentsFailInEveryPosition) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    using Fn = std::function<void(const std::vector<double>&)>;
    struct Helper {
        const char* name;
        std::vector<double> args;  // a valid call; each position in turn is spoiled
        Fn call;
    };
    const std::vector<Helper> helpers = {
        {"ClampedArcCos", {0.3, HalfPiOfPi}, [](auto& v) { ClampedArcCos(v[0], v[1]); }},
        {"ClampedArcSin", {0.3}, [](auto& v) { ClampedArcSin(v[0]); }},
        {"InverseCourse", {3, 4}, [](auto& v) { InverseCourse(v[0], v[1]); }},
        {"DegreeOfCurve", {500}, [](auto& v) { DegreeOfCurve(v[0]); }},
        {"SpiralRate", {11.4, 200}, [](auto& v) { SpiralRate(v[0], v[1]); }},
        {"SpiralRateFromRadius", {500, 200}, [](auto& v) { SpiralRateFromRadius(v[0], v[1]); }},
        {"SpiralAngleDegrees", {5.7, 100}, [](auto& v) { SpiralAngleDegrees(v[0], v[1]); }},
        {"SpiralAngleToRadians", {11.4}, [](auto& v) { SpiralAngleToRadians(v[0]); }},
        {"ClothoidSeries", {200, 0.2, 500}, [](auto& v) { ClothoidSeries(v[0], v[1], v[2]); }},
        {"ClothoidSeries untested", {-200, 0.2, 500},
         [](auto& v) { ClothoidSeries(v[0], v[1], v[2], ClothoidLengthTest::None); }},
        {"ClothoidSeries X and Y", {200, 0.2}, [](auto& v) { ClothoidSeries(v[0], v[1]); }},
        {"SpiralPointOffset", {1000, 2000, 0.5, 5.7, 150, 3},
         [](auto& v) { SpiralPointOffset(v[0], v[1], v[2], v[3], v[4], v[5]); }},
        {"SpiralPointLocal", {5.7, 150, 3}, [](auto& v) { SpiralPointLocal(v[0], v[1], v[2]); }},
        {"SpiralStepLocal", {5.7, 100, 150, 50, 3}, [](auto& v) { SpiralStepLocal(v[0], v[1], v[2], v[3], v[4]); }},
    };
    for (const Helper& h : helpers) {
        EXPECT_NO_THROW(h.call(h.args)) << h.name;
        for (std::size_t i = 0; i < h.args.size(); ++i) {
            for (double bad : {nan, inf, -inf}) {
                std::vector<double> args = h.args;
                args[i] = bad;
                EXPECT_THROW(h.call(args), CalcError) << h.name << " argument " << i << " = " << bad;
            }
        }
    }
    // Even the short cut of a length at or below zero does not let a bad angle through.
    EXPECT_THROW(ClothoidSeries(-1, nan, 500), CalcError);
}

TEST(ComponentsOfDirection, QuarterTurnsAreExact) {
    // Typed as the entries type them (d.mmss read to degrees, times Pi / 180)
    // and as degrees: every quarter turn, a turn and a quarter turn back.
    struct Case {
        double degrees;
        double sin, cos;
    };
    const Case cases[] = {{0, 0, 1},     {90, 1, 0},    {180, 0, -1},  {270, -1, 0},
                          {360, 0, 1},   {-90, -1, 0},  {450, 1, 0},   {-180, 0, -1},
                          {720, 0, 1},   {-270, 1, 0},  {1e6 * 360, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        for (const DirectionComponents u : {ComponentsOfDirection(c.degrees * Pi / 180), ComponentsOfDegrees(c.degrees)}) {
            EXPECT_EQ(u.Sin, c.sin);
            EXPECT_EQ(u.Cos, c.cos);
            // Never -0: no shown figure reads "-0.00".
            EXPECT_FALSE(std::signbit(u.Sin) && u.Sin == 0);
            EXPECT_FALSE(std::signbit(u.Cos) && u.Cos == 0);
        }
    }
    // Sums of typed angles, as a traverse turns them, land on the axes too.
    EXPECT_EQ(CosOfDirection(90 * Pi / 180 + 90 * Pi / 180 - 2 * Pi + 2 * Pi), -1.0);
    EXPECT_EQ(SinOfDirection(Pi + 270 * Pi / 180 - 90 * Pi / 180), 0.0);
    EXPECT_EQ(CosOfDirection(359.99999999999994 * Pi / 180), 1.0);
}

// Half a quarter turn: sine and cosine are one number, the double nearest
// the square root of a half, so a point on a line at 45 degrees is on it
// (dE cos - dN sin is exactly 0) and a zero offset keeps its side.
TEST(ComponentsOfDirection, HalfQuarterTurnsGiveEqualParts) {
    const double h = 0.70710678118654757;
    struct Case {
        double degrees;
        double sin, cos;
    };
    const Case cases[] = {{45, h, h}, {135, h, -h}, {225, -h, -h}, {315, -h, h}, {-45, -h, h}, {405, h, h}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        for (const DirectionComponents u : {ComponentsOfDirection(c.degrees * Pi / 180), ComponentsOfDegrees(c.degrees)}) {
            EXPECT_EQ(u.Sin, c.sin);
            EXPECT_EQ(u.Cos, c.cos);
        }
    }
}

// A twelfth of a turn from an axis: the sine is exactly a half and the
// cosine the double nearest the root of three quarters, on either side of
// every axis and in seconds as in degrees.
TEST(ComponentsOfDirection, ThirtyDegreesFromAnAxisGiveAnExactHalf) {
    const double r = std::sqrt(0.75);
    struct Case {
        double degrees;
        double sin, cos;
    };
    const Case cases[] = {{30, 0.5, r},    {60, r, 0.5},     {120, r, -0.5},  {150, 0.5, -r},
                          {210, -0.5, -r}, {330, -0.5, r},   {-30, -0.5, r},  {390, 0.5, r}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        for (const DirectionComponents u : {ComponentsOfDirection(c.degrees * Pi / 180), ComponentsOfDegrees(c.degrees),
                                            ComponentsOfSeconds(c.degrees * 3600)}) {
            EXPECT_EQ(u.Sin, c.sin);
            EXPECT_EQ(u.Cos, c.cos);
        }
    }
    // Half a second is no whole second: it keeps its digits.
    EXPECT_EQ(ComponentsOfSeconds(0.5).Sin, std::sin(0.5 * (std::numbers::pi / 648000)));
}

// tan(a/2) from the components: a quarter turn gives exactly 1 (a 90 degree
// curve's tangent is its radius, where tan on the 15-digit Pi gave
// 0.9999999999999983), no turn exactly 0; near a half turn, where 1 + cos
// cancels, every digit is kept, and a half turn has no tangent.
TEST(TanOfHalf, QuarterTurnsAreExactAndAHalfTurnHasNone) {
    struct Case {
        double degrees;
        double tan;
    };
    const Case exact[] = {{0, 0}, {90, 1}, {-90, -1}, {270, -1}, {360, 0}, {450, 1}, {-270, 1}};
    for (const Case& c : exact) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(TanOfHalfDegrees(c.degrees), c.tan);
        EXPECT_EQ(TanOfHalfDirection(c.degrees * Pi / 180), c.tan);
        EXPECT_EQ(CheckedTanOfHalfDegrees(c.degrees), c.tan);
    }
    for (const double halfTurn : {180.0, -180.0, 540.0}) {
        SCOPED_TRACE(halfTurn);
        EXPECT_FALSE(TanOfHalfDegrees(halfTurn).has_value());
        EXPECT_FALSE(TanOfHalfDirection(halfTurn * Pi / 180).has_value());
        EXPECT_THROW(CheckedTanOfHalfDegrees(halfTurn), CalcError);
        EXPECT_THROW(CheckedTanOfHalfDirection(halfTurn * Pi / 180), CalcError);
    }
    // Against long double, from a second to a second short of a half turn
    // either way, in whole seconds as typed: within a few units in the last
    // place. Beyond a quarter of the half angle the reference is the inverse
    // tangent of its complement, whose seconds are exact.
    const auto reference = [](long seconds) {
        long r = seconds % 1296000;
        if (r > 648000) r -= 1296000;
        if (r < -648000) r += 1296000;
        const long double perSecond = std::numbers::pi_v<long double> / 1296000;
        if (std::labs(r) <= 324000) return static_cast<double>(std::tan(r * perSecond));
        return static_cast<double>((r < 0 ? -1 : 1) / std::tan((648000 - std::labs(r)) * perSecond));
    };
    for (const long seconds : {1L, 3600L, 81000L, 162000L, 216000L, 323999L, 324001L, 432000L, 486000L, 644400L,
                               647999L, 648001L, 720000L, 1295999L, -647999L}) {
        SCOPED_TRACE(seconds);
        const double expected = reference(seconds);
        const std::optional<double> got = TanOfHalfDegrees(static_cast<double>(seconds) / 3600);
        ASSERT_TRUE(got.has_value());
        EXPECT_NEAR(*got, expected, 4 * std::numeric_limits<double>::epsilon() * std::fabs(expected));
        EXPECT_EQ(TanOfHalfDirection(static_cast<double>(seconds) / 3600 * Pi / 180), got);
    }
    EXPECT_THROW(TanOfHalfDegrees(std::numeric_limits<double>::infinity()), CalcError);
}

TEST(ComponentsOfDirection, OneSecondOffAnAxisKeepsItsDigits) {
    // 1" is 4.8481368110953598e-6 radians; its sine differs from it in the 12th digit.
    const double oneSecond = std::numbers::pi / 648000;
    const double s1 = std::sin(oneSecond), c1 = std::cos(oneSecond);
    struct Case {
        const char* typed;  // d.mmss
        double sin, cos;
    };
    const Case cases[] = {{"0.0001", s1, c1},        {"89.5959", c1, s1},  {"90.0001", c1, -s1},
                          {"179.5959", s1, -c1},     {"180.0001", -s1, -c1}, {"269.5959", -c1, -s1},
                          {"270.0001", -c1, s1},     {"359.5959", -s1, c1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const DirectionComponents u = ComponentsOfDirection(AngleEntryRadians(c.typed));
        // The small part to the last bit or two: the whole second is recovered
        // exactly, and only the library's sine and cosine of 1" remain.
        EXPECT_DOUBLE_EQ(u.Sin, c.sin);
        EXPECT_DOUBLE_EQ(u.Cos, c.cos);
    }
    // Two directions typed 1" either side of opposite courses cancel exactly.
    const DirectionComponents a = ComponentsOfDegrees(359 + 59.0 / 60 + 59.0 / 3600 + 180);
    const DirectionComponents b = ComponentsOfDegrees(179 + 59.0 / 60 + 59.0 / 3600 + 180);
    EXPECT_EQ(a.Sin + b.Sin, 0.0);
    EXPECT_EQ(a.Cos + b.Cos, 0.0);
}

TEST(ComponentsOfDirection, ComputedDirectionsKeepTheirDigits) {
    // Off the axes the components are those of the angle, to the rounding of
    // its radians.
    for (double degrees : {0.5, 30.0, 45.0, 123.4567, 200.25, 333.3, 359.9}) {
        SCOPED_TRACE(degrees);
        const double r = degrees * Pi / 180;
        const DirectionComponents u = ComponentsOfDirection(r);
        EXPECT_NEAR(u.Sin, std::sin(degrees * std::numbers::pi / 180), 2e-15);
        EXPECT_NEAR(u.Cos, std::cos(degrees * std::numbers::pi / 180), 2e-15);
    }
    // A course a hair off an axis keeps its tilt (1e-9 radians is 2e-4
    // seconds), to the rounding of the sum that holds it (1e-15 at a turn).
    EXPECT_NEAR(SinOfDirection(1e-9), 1e-9, 1e-22);
    EXPECT_NEAR(SinOfDirection(2 * Pi - 1e-9), -1e-9, 1e-15);
    EXPECT_NEAR(CosOfDirection(Pi / 2 + 1e-9), -1e-9, 1e-15);
    // An inverse's direction a hair off an axis moves the other coordinate by its tilt.
    const Course c = InverseCourse(5000, 0.001);
    EXPECT_NEAR(5000 * SinOfDirection(c.Azimuth), 0.001, 1e-15);
    EXPECT_THROW(ComponentsOfDirection(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(ComponentsOfDegrees(std::numeric_limits<double>::quiet_NaN()), CalcError);
}

TEST(ComponentsOfDirection, SurveySizeCoursesAlongTheAxesMoveOneCoordinate) {
    // From N 5,000,000, E 2,000,000, courses typed along the axes move only
    // their own coordinate, by the distance itself.
    struct Case {
        double degrees, distance, alongNorth, alongEast;
    };
    const Case cases[] = {{0, 288.7, 1, 0}, {90, 70.5, 0, 1}, {180, 1234.567, -1, 0}, {270, 0.001, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const DirectionComponents u = ComponentsOfDirection(c.degrees * Pi / 180);
        EXPECT_EQ(5000000 + c.distance * u.Cos, 5000000 + c.alongNorth * c.distance);
        EXPECT_EQ(2000000 + c.distance * u.Sin, 2000000 + c.alongEast * c.distance);
    }
}
