// Courses along the axes and exact halves in the traverse, held to an oracle
// in integers: figures are whole thousandths, so where a point lands and what
// a distance shows (a half up) are decided without binary arithmetic. Each case
// runs at the origin and at survey size, in both direction formats.
#include "tools/cogo/TraverseCalc.h"
#include "tools/cogo/DirectionsCalc.h"

#include "CalcTestSupport.h"
#include "frame/core/Constants.h"
#include "frame/core/TypedDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::Dms;

// A length in thousandths as typed ("-70.925").
std::string Typed(std::int64_t thousandths) { return test::UnitsText(thousandths, 3); }

// What the English log shows for a length of exact thousandths: hundredths,
// a half away from zero, no grouping.
std::string ShownLength(std::int64_t thousandths) {
    const bool negative = thousandths < 0;
    std::int64_t a = negative ? -thousandths : thousandths;
    const std::int64_t hundredths = (a + 5) / 10;
    const std::string whole = std::to_string(hundredths / 100);
    char cents[8];
    std::snprintf(cents, sizeof cents, ".%02lld", static_cast<long long>(hundredths % 100));
    return (negative && hundredths ? "-" : "") + whole + cents;
}

// The four axis directions: North, East, South, West.
struct Axis {
    int dN, dE;
    const char* bearingCode;
    int bearingDegrees;
    int azimuthDegrees;
};
constexpr Axis kAxes[] = {{1, 0, "NE", 0, 0}, {0, 1, "NE", 90, 90}, {-1, 0, "SE", 0, 180}, {0, -1, "SW", 90, 270}};

void ExpectDirection(const TraverseRow& row, const Axis& axis, bool bearings, const std::string& where) {
    if (bearings) {
        EXPECT_EQ(row.texts[1], axis.bearingCode) << where;
        EXPECT_EQ(row.texts[2], Dms(axis.bearingDegrees, 0, 0)) << where;
    } else {
        EXPECT_EQ(row.texts[1], "AZ") << where;
        EXPECT_EQ(row.texts[2], Dms(axis.azimuthDegrees, 0, 0)) << where;
    }
}

// The point is exactly the decimal it should be (its 15-digit reading).
void ExpectAt(double value, std::int64_t thousandths, const std::string& where) {
    EXPECT_EQ(Decimal::Of(value), Decimal::Exact(thousandths, -3)) << where << " value " << Decimal::Of(value).Text();
}

struct Start {
    std::int64_t north, east;  // thousandths
};
constexpr Start kStarts[] = {{1000000, 1000000}, {5000000000, 2000000000}, {9403160, 5366890}};

TraverseStep Step(const TraverseState& s, const char* tag, const std::string& first, const std::string& second) {
    return AddCourseStep(s, tag, {first, second, ""});
}

struct AxisCourse {
    const char* tag;
    const char* angle;
    int axis;  // index into kAxes
};
// Every way of typing a course along an axis, quadrant bearings from both of
// their quadrants, azimuths 0 to 360.
constexpr AxisCourse kAxisCourses[] = {
    {"5", "0", 0},  {"5", "90", 1}, {"5", "180", 2}, {"5", "270", 3}, {"5", "360", 0},
    {"1", "0", 0},  {"1", "90", 1}, {"2", "0", 2},   {"2", "90", 1},  {"3", "0", 2},
    {"3", "90", 3}, {"4", "0", 0},  {"4", "90", 3},
};

constexpr std::int64_t kLengths[] = {500005, 70925, 135, 288700, 1, 999995};

TEST(AxisCourses, MoveOnlyTheirOwnCoordinateAndInverseBackAlongTheAxis) {
    for (const Start& start : kStarts) {
        for (const bool bearings : {true, false}) {
            for (const AxisCourse& course : kAxisCourses) {
                for (const std::int64_t d : kLengths) {
                    const Axis& axis = kAxes[course.axis];
                    const std::string where = Typed(start.north) + "/" + Typed(start.east) + " tag " + course.tag +
                                              " " + course.angle + " d " + Typed(d) + (bearings ? " bearings" : " azimuths");
                    TraverseState s{Decimal::Exact(start.north, -3).ToDouble(), Decimal::Exact(start.east, -3).ToDouble(),
                                    NoDirection, bearings};
                    const TraverseStep go = Step(s, course.tag, course.angle, Typed(d));
                    ASSERT_EQ(go.outcome, TraverseOutcome::Appended) << where;
                    const std::int64_t n = start.north + axis.dN * d, e = start.east + axis.dE * d;
                    ExpectDirection(go.rows[0], axis, bearings, where);
                    ExpectAt(go.state.north, n, where + " N");
                    ExpectAt(go.state.east, e, where + " E");
                    EXPECT_EQ(TraverseValueText(*go.rows[0].values[0], 1), ShownLength(d)) << where;
                    EXPECT_EQ(TraverseValueText(*go.rows[0].values[1], 1), ShownLength(n)) << where;
                    EXPECT_EQ(TraverseValueText(*go.rows[0].values[2], 1), ShownLength(e)) << where;

                    // Back to the start by an inverse: the opposite axis.
                    const TraverseStep back = Step(go.state, "I", Typed(start.north), Typed(start.east));
                    ASSERT_EQ(back.outcome, TraverseOutcome::Appended) << where;
                    ExpectDirection(back.rows[0], kAxes[(course.axis + 2) % 4], bearings, where + " back");
                    EXPECT_EQ(TraverseValueText(*back.rows[0].values[0], 1), ShownLength(d)) << where << " back";

                    // And out again along the course by an inverse to the typed point.
                    const TraverseStep out = Step(back.state, "I", Typed(n), Typed(e));
                    ASSERT_EQ(out.outcome, TraverseOutcome::Appended) << where;
                    ExpectDirection(out.rows[0], axis, bearings, where + " out");
                    EXPECT_EQ(TraverseValueText(*out.rows[0].values[0], 1), ShownLength(d)) << where << " out";
                }
            }
        }
    }
}

// Turned angles from every axis that land on another axis.
TEST(AxisCourses, TurnedAnglesFromAnAxisStayOnTheAxes) {
    struct Turn {
        const char* tag;
        int degrees;
        int quarters;  // the turn clockwise in quarter turns
    };
    // DR and DL turn right and left from the course; IR and IL from its back sight.
    const Turn turns[] = {{"9", 90, 1},  {"9", 180, 2}, {"9", 0, 0},   {"8", 90, 3},  {"8", 180, 2}, {"8", 0, 0},
                          {"7", 90, 3},  {"7", 180, 0}, {"7", 0, 2},   {"6", 90, 1},  {"6", 180, 0}, {"6", 0, 2}};
    for (const Start& start : kStarts) {
        for (const bool bearings : {true, false}) {
            for (int from = 0; from < 4; ++from) {
                for (const Turn& turn : turns) {
                    const std::string where = Typed(start.north) + " from " + std::to_string(from) + " tag " +
                                              turn.tag + " " + std::to_string(turn.degrees);
                    TraverseState s{Decimal::Exact(start.north, -3).ToDouble(), Decimal::Exact(start.east, -3).ToDouble(),
                                    kAxes[from].azimuthDegrees * Pi / 180, bearings};
                    const TraverseStep go = Step(s, turn.tag, std::to_string(turn.degrees), "70.925");
                    ASSERT_EQ(go.outcome, TraverseOutcome::Appended) << where;
                    const Axis& axis = kAxes[(from + turn.quarters) % 4];
                    ExpectDirection(go.rows[0], axis, bearings, where);
                    ExpectAt(go.state.north, start.north + axis.dN * 70925, where + " N");
                    ExpectAt(go.state.east, start.east + axis.dE * 70925, where + " E");
                }
            }
        }
    }
}

// A rectangle walked both ways round from each corner closes exactly on its
// start, and an inverse from there along an axis keeps its exact half.
TEST(AxisCourses, RectanglesCloseBothWaysRound) {
    for (const Start& start : kStarts) {
        for (const bool clockwise : {true, false}) {
            for (int first = 0; first < 4; ++first) {
                const std::int64_t sides[2] = {288700, 70505};
                TraverseState s{Decimal::Exact(start.north, -3).ToDouble(), Decimal::Exact(start.east, -3).ToDouble(),
                                NoDirection, true};
                for (int k = 0; k < 4; ++k) {
                    const int axis = clockwise ? (first + k) % 4 : (first + 4 - k) % 4;
                    const TraverseStep step =
                        Step(s, "5", std::to_string(kAxes[axis].azimuthDegrees), Typed(sides[k % 2]));
                    ASSERT_EQ(step.outcome, TraverseOutcome::Appended);
                    s = step.state;
                }
                const std::string where = Typed(start.north) + (clockwise ? " cw " : " ccw ") + std::to_string(first);
                ExpectAt(s.north, start.north, where);
                ExpectAt(s.east, start.east, where);
                // The start itself is no course.
                EXPECT_EQ(Step(s, "I", Typed(start.north), Typed(start.east)).outcome, TraverseOutcome::Failed) << where;
                const TraverseStep out = Step(s, "I", Typed(start.north), Typed(start.east + 70925));
                ExpectDirection(out.rows[0], kAxes[1], true, where);
                EXPECT_EQ(TraverseValueText(*out.rows[0].values[0], 1), "70.93") << where;
            }
        }
    }
}

// Curves that end on an axis: a quarter, a half and three quarters of a
// circle from each axis, both hands.
TEST(AxisCourses, CurvesEndingOnAnAxis) {
    for (const Start& start : kStarts) {
        for (const bool bearings : {true, false}) {
            for (int from = 0; from < 4; ++from) {
                for (const int quarters : {1, 2, 3}) {
                    for (const int hand : {1, -1}) {
                        const std::string where = Typed(start.north) + " from " + std::to_string(from) + " q " +
                                                  std::to_string(quarters) + " hand " + std::to_string(hand);
                        TraverseState s{Decimal::Exact(start.north, -3).ToDouble(),
                                        Decimal::Exact(start.east, -3).ToDouble(), kAxes[from].azimuthDegrees * Pi / 180,
                                        bearings};
                        const TraverseStep curve =
                            Step(s, "C", std::to_string(90 * quarters), hand > 0 ? "100.005" : "-100.005");
                        ASSERT_EQ(curve.outcome, TraverseOutcome::Appended) << where;
                        const int to = (from + 4 + hand * quarters) % 4;
                        // The chord of a half circle runs along the axis square to the start.
                        if (quarters == 2) ExpectDirection(curve.rows[1], kAxes[(from + 4 + hand) % 4], bearings, where);
                        // Then straight on along the new axis by a deflection of 0.
                        const TraverseStep on = Step(curve.state, "9", "0", "10");
                        ASSERT_EQ(on.outcome, TraverseOutcome::Appended) << where;
                        ExpectDirection(on.rows[0], kAxes[to], bearings, where + " on");
                        // The end of the curve, from the centre's side: radius along the old
                        // and new square directions.
                        const Axis& a = kAxes[from];
                        const Axis& c = kAxes[(from + 4 + hand) % 4];  // towards the centre
                        const Axis& b = kAxes[to];
                        // Centre = start + R*c; end = centre - R*(square of b towards centre).
                        const Axis& endToCentre = kAxes[(to + 4 + hand) % 4];
                        const std::int64_t R = 100005;
                        const std::int64_t endN = start.north + R * c.dN - R * endToCentre.dN + 10000 * b.dN;
                        const std::int64_t endE = start.east + R * c.dE - R * endToCentre.dE + 10000 * b.dE;
                        (void)a;
                        EXPECT_EQ(TraverseValueText(on.state.north, 1), ShownLength(endN)) << where;
                        EXPECT_EQ(TraverseValueText(on.state.east, 1), ShownLength(endE)) << where;
                        // An inverse along the new axis from the shown point keeps its half.
                        const TraverseStep inv = Step(on.state, "I", Typed(endN + 70925 * b.dN), Typed(endE + 70925 * b.dE));
                        ASSERT_EQ(inv.outcome, TraverseOutcome::Appended) << where;
                        ExpectDirection(inv.rows[0], b, bearings, where + " inverse");
                        EXPECT_EQ(TraverseValueText(*inv.rows[0].values[0], 1), "70.93") << where;
                    }
                }
            }
        }
    }
}

// A spiral turned back by the same spiral the other way leaves the traverse
// on the axis it started on: a course straight on moves only that axis's
// coordinate, and shows the axis.
TEST(AxisCourses, SpiralsTurnedBackEndOnTheAxis) {
    for (const Start& start : kStarts) {
        for (const bool bearings : {true, false}) {
            for (int from = 0; from < 4; ++from) {
                for (const char* radius : {"200", "-200", "1000.005"}) {
                    const std::string where = Typed(start.north) + " from " + std::to_string(from) + " R " + radius;
                    TraverseState s{Decimal::Exact(start.north, -3).ToDouble(), Decimal::Exact(start.east, -3).ToDouble(),
                                    kAxes[from].azimuthDegrees * Pi / 180, bearings};
                    const TraverseStep out = Step(s, "S", "100", radius);
                    ASSERT_EQ(out.outcome, TraverseOutcome::Appended) << where;
                    const std::string back = radius[0] == '-' ? std::string(radius + 1) : "-" + std::string(radius);
                    const TraverseStep in = Step(out.state, "S", "100", back);
                    ASSERT_EQ(in.outcome, TraverseOutcome::Appended) << where;
                    const TraverseStep on = Step(in.state, "9", "0", "70.925");
                    ASSERT_EQ(on.outcome, TraverseOutcome::Appended) << where;
                    ExpectDirection(on.rows[0], kAxes[from], bearings, where);
                    const Axis& a = kAxes[from];
                    // Straight on along the axis: the coordinate across it stays the
                    // decimal it stood for (a computed point's fifteen digits).
                    if (a.dN == 0) {
                        EXPECT_EQ(Decimal::Of(on.state.north), Decimal::Of(in.state.north)) << where;
                    }
                    if (a.dE == 0) {
                        EXPECT_EQ(Decimal::Of(on.state.east), Decimal::Of(in.state.east)) << where;
                    }
                    EXPECT_EQ(TraverseValueText(*on.rows[0].values[0], 1), "70.93") << where;
                }
            }
        }
    }
}

// Directions a hair either side of each axis, and within half a second of
// it, show the axis in both formats: never 360°00'00", and the bearing an
// exact axis course gets.
TEST(AxisCourses, DirectionsNearAnAxisShowTheAxis) {
    const double hair = 1e-9;            // degrees
    const double underHalf = 0.49 / 3600;  // rounds to the axis
    for (int axis = 0; axis < 4; ++axis) {
        const double at = 90.0 * axis;
        for (const double off : {-hair, hair, -underHalf, underHalf, 0.0}) {
            double degrees = at + off;
            if (degrees < 0) degrees += 360;
            const std::string where = std::to_string(degrees);
            const DirectionTexts azimuth = DirectionText(degrees * Pi / 180, false);
            EXPECT_EQ(azimuth.code, "AZ") << where;
            EXPECT_EQ(azimuth.angle, Dms(kAxes[axis].azimuthDegrees, 0, 0)) << where;
            const DirectionTexts bearing = DirectionText(degrees * Pi / 180, true);
            EXPECT_EQ(bearing.code, kAxes[axis].bearingCode) << where;
            EXPECT_EQ(bearing.angle, Dms(kAxes[axis].bearingDegrees, 0, 0)) << where;
        }
    }
    // Beyond half a second the direction leaves the axis.
    EXPECT_EQ(DirectionText((360 - 0.51 / 3600) * Pi / 180, false).angle, Dms(359, 59, 59));
    const DirectionTexts nw = DirectionText((360 - 0.51 / 3600) * Pi / 180, true);
    EXPECT_EQ(nw.code + nw.angle, "NW" + Dms(0, 0, 1));
}

// Inverses whose distance is an exact half of a hundredth off the axes: the
// sides of right triangles with whole sides, scaled, in all four quadrants.
TEST(AxisCourses, ExactHalfInversesOffTheAxes) {
    struct Triple {
        std::int64_t n, e, d;  // thousandths
    };
    const Triple triples[] = {{42603, 56804, 71005}, {26925, 64620, 70005}, {2120, 3975, 4505},
                              {56804, 42603, 71005}, {64620, 26925, 70005}, {3975, 2120, 4505},
                              {300, 400, 500},       {7203, 9604, 12005}};
    for (const Start& start : kStarts) {
        for (const Triple& t : triples) {
            for (const int sn : {1, -1}) {
                for (const int se : {1, -1}) {
                    const std::string where = Typed(start.north) + " " + Typed(sn * t.n) + "," + Typed(se * t.e);
                    TraverseState s{Decimal::Exact(start.north, -3).ToDouble(), Decimal::Exact(start.east, -3).ToDouble(),
                                    NoDirection, false};
                    const TraverseStep inv = Step(s, "I", Typed(start.north + sn * t.n), Typed(start.east + se * t.e));
                    ASSERT_EQ(inv.outcome, TraverseOutcome::Appended) << where;
                    EXPECT_EQ(TraverseValueText(*inv.rows[0].values[0], 1), ShownLength(t.d)) << where;
                    // The azimuth in long double, rounded to the second.
                    long double az = std::atan2(static_cast<long double>(se * t.e), static_cast<long double>(sn * t.n));
                    if (az < 0) az += 2 * 3.14159265358979323846264338327950288L;
                    const long double seconds = std::round(az * 648000 / 3.14159265358979323846264338327950288L);
                    const auto sec = static_cast<int>(seconds) % 1296000;
                    EXPECT_EQ(inv.rows[0].texts[2], Dms(sec / 3600, sec / 60 % 60, sec % 60)) << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora
