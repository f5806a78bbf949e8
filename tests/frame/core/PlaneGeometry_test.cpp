#include "frame/core/PlaneGeometry.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "tests/support/CrossingOracle.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

using namespace velmora;

namespace {

// The sides of a closed figure through the given corners, the last side
// closing on the first corner. A side whose line is beyond the double range
// keeps only its ends, all the crossing test reads.
std::vector<PlaneSegment> Sides(const std::vector<PlanePoint>& corners) {
    std::vector<PlaneSegment> sides;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PlanePoint& p = corners[i];
        const PlanePoint& q = corners[(i + 1) % corners.size()];
        try {
            sides.push_back(MakeSegment(p.X, p.Y, q.X, q.Y));
        } catch (const CalcError&) {
            sides.push_back(PlaneSegment{{}, p.X, q.X, p.Y, q.Y});
        }
    }
    return sides;
}

// IsSimplePolygon on the figure through these corners, checked against the
// exact oracle and against IsSimpleFigure of the corners.
bool Simple(const std::vector<PlanePoint>& corners) {
    const std::vector<PlaneSegment> sides = Sides(corners);
    std::vector<std::pair<PlanePoint, PlanePoint>> ends;
    for (const PlaneSegment& s : sides) ends.push_back({{s.X1, s.Y1}, {s.X2, s.Y2}});
    const bool simple = IsSimplePolygon(sides);
    EXPECT_EQ(test::VerdictName(simple ? test::CrossingVerdict::Simple : test::CrossingVerdict::Crossing),
              test::VerdictName(test::OracleVerdict(ends)));
    EXPECT_EQ(IsSimpleFigure(corners), simple);
    return simple;
}

}  // namespace

TEST(LineThroughPoints, SlopedVerticalAndDegenerate) {
    const PlaneLine vertical = LineThroughPoints({2, 1}, {2, 5});
    EXPECT_TRUE(vertical.IsVertical);
    EXPECT_EQ(vertical.VerticalX, 2.0);
    EXPECT_EQ(vertical.Slope, 0.0);
    EXPECT_EQ(vertical.Intercept, 0.0);

    const PlaneLine sloped = LineThroughPoints({0, 1}, {2, 5});
    EXPECT_FALSE(sloped.IsVertical);
    EXPECT_EQ(sloped.Slope, 2.0);
    EXPECT_EQ(sloped.Intercept, 1.0);
    EXPECT_EQ(sloped.VerticalX, 0.0);

    const PlaneLine point = LineThroughPoints({3, 3}, {3, 3});
    EXPECT_TRUE(point.IsVertical);
    EXPECT_EQ(point.VerticalX, 3.0);
}

TEST(LineThroughPoints, SlopeBeyondTheDoubleRangeFails) {
    EXPECT_THROW(LineThroughPoints({0, 0}, {1e-310, 1e10}), CalcError);
}

TEST(LineIntersection, VerticalSlopedAndParallelLines) {
    const PlaneLine x2 = LineThroughPoints({2, 0}, {2, 9});
    const PlaneLine y2x1 = LineThroughPoints({0, 1}, {1, 3});
    for (const LineCrossing& c : {LineIntersection(x2, y2x1), LineIntersection(y2x1, x2)}) {
        EXPECT_TRUE(c.Found);
        EXPECT_EQ(c.X, 2.0);
        EXPECT_EQ(c.Y, 5.0);
    }

    const PlaneLine y2x3 = LineThroughPoints({0, 3}, {1, 5});
    const LineCrossing parallel = LineIntersection(y2x1, y2x3);
    EXPECT_FALSE(parallel.Found);
    EXPECT_EQ(parallel.X, 0.0);
    EXPECT_EQ(parallel.Y, 1.0);

    const LineCrossing twoVertical = LineIntersection(x2, LineThroughPoints({7, 0}, {7, 1}));
    EXPECT_FALSE(twoVertical.Found);
    EXPECT_EQ(twoVertical.X, 0.0);
    EXPECT_EQ(twoVertical.Y, 0.0);

    const LineCrossing crossing = LineIntersection(y2x1, LineThroughPoints({0, 4}, {1, 3}));
    EXPECT_TRUE(crossing.Found);
    EXPECT_EQ(crossing.X, 1.0);
    EXPECT_EQ(crossing.Y, 3.0);
}

TEST(SegmentsIntersect, EndsIncludedCollinearNever) {
    struct Case {
        PlaneSegment a, b;
        bool expected;
        const char* what;
    };
    const std::vector<Case> cases = {
        {MakeSegment(0, 0, 2, 2), MakeSegment(2, 2, 4, 0), true, "touch at an end"},
        {MakeSegment(0, 0, 1, 1), MakeSegment(2, 2, 3, 3), false, "one line, apart"},
        {MakeSegment(0, 0, 3, 3), MakeSegment(1, 1, 4, 4), false, "one line, overlapping"},
        {MakeSegment(0, 0, 2, 2), MakeSegment(0, 2, 2, 0), true, "crossing"},
        {MakeSegment(0, 0, 1, 1), MakeSegment(3, 0, 2, 1), false, "lines cross beyond both"},
        {MakeSegment(1, -1, 1, 1), MakeSegment(0, 0, 2, 0), true, "vertical across horizontal"},
        {MakeSegment(1, 1, 1, 3), MakeSegment(0, 0, 2, 0), false, "vertical above horizontal"},
        {MakeSegment(0, 0, 0, 1), MakeSegment(0, 2, 0, 3), false, "two verticals"},
        {MakeSegment(0, 0, 4, 0), MakeSegment(2, 0, 3, 5), true, "end on the other's middle"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentsIntersect(c.a, c.b), c.expected) << c.what;
        EXPECT_EQ(SegmentsIntersect(c.b, c.a), c.expected) << c.what << " (swapped)";
    }
}

// An end exactly on the other segment touches it wherever the segments lie,
// as typed; a hundredth off it does not. Ends given as the doubles of typed
// decimals, near the origin and at survey size.
TEST(SegmentsIntersect, DecidedOnTheTypedDecimals) {
    struct Case {
        double x1, y1, x2, y2, u1, v1, u2, v2;
        bool expected;
        const char* what;
    };
    const Case cases[] = {
        {-9.74, 51.56, 0, 0, 30.22, 9.17, -4.87, 25.78, true, "an end on the other's middle"},
        {-9.74, 51.56, 0, 0, 30.22, 9.17, -4.87, 25.79, false, "a hundredth off the middle"},
        {-9.74, 51.56, 0, 0, -4.87, 25.78, -4.87, 25.78, true, "a point on the middle"},
        {-9.74, 51.56, 0, 0, -4.88, 25.78, -4.88, 25.78, false, "a point a hundredth off"},
        {7.33, 0, 7.33, 60.7, 7.33, 30.35, 7.33, 30.35, false, "a point on a vertical segment: two vertical lines"},
        {7.33, 0, 7.33, 60.7, 27.33, 30.35, 7.33, 30.35, true, "an end on a vertical segment"},
        {0.1, 0.1, 0.7, 0.4, 0.3, 0.2, 1.1, 0.6, false, "one line, overlapping"},
        {0.1, 0.1, 0.7, 0.4, 0.3, 0.3, 1.1, 0.7, false, "parallel"},
        {0.1, 0.1, 0.7, 0.4, 0.7, 0.4, 0.9, 0.1, true, "touching ends"},
        {0.1, 0.3, 0.3, 0.1, 0.2, 0.2, 0.2, 0.2, true, "a point on a falling segment"},
    };
    for (const double dx : {0.0, 6000000.0})
        for (const double dy : {0.0, 2000000.0})
            for (const Case& c : cases) {
                const PlaneSegment a = MakeSegment(c.x1 + dx, c.y1 + dy, c.x2 + dx, c.y2 + dy);
                const PlaneSegment b = MakeSegment(c.u1 + dx, c.v1 + dy, c.u2 + dx, c.v2 + dy);
                EXPECT_EQ(SegmentsIntersect(a, b), c.expected) << c.what << " at " << dx << ", " << dy;
                EXPECT_EQ(SegmentsIntersect(b, a), c.expected) << c.what << " (swapped) at " << dx << ", " << dy;
            }
}

// Coordinates too far apart in size for one power of ten in 64 bits, and
// ends near the limit of the double range: still exact.
TEST(IsSimplePolygon, CornersOfEverySize) {
    // The fourth corner on the middle of the first side, then beside it.
    EXPECT_FALSE(Simple({{0, 0}, {2e-7, 999999999999}, {5, 999999999999}, {5, 0}, {1e-7, 499999999999.5}}));
    EXPECT_TRUE(Simple({{0, 0}, {2e-7, 999999999999}, {5, 999999999999}, {5, 0}, {2e-7, 499999999999.5}}));
    EXPECT_FALSE(Simple({{0, 0}, {1.5e308, 1.5e308}, {1.5e308, -1.5e308}, {-1.5e308, 1.5e308}}));
    EXPECT_TRUE(Simple({{-1.5e308, -1.5e308}, {1.5e308, -1.5e308}, {1.5e308, 1.5e308}, {-1.5e308, 1.5e308}}));
    EXPECT_FALSE(Simple({{-1.5e308, -1.5e308}, {1.5e308, -1.5e308}, {1.5e308, 1.5e308}, {0, -1.5e308}, {-1.5e308, 1.5e308}}));
    EXPECT_FALSE(Simple({{0, 0}, {4e-320, 0}, {4e-320, 4e-320}, {2e-320, 0}, {0, 4e-320}}));
}

TEST(IsSimplePolygon, SquareBowTieAndSmallFigures) {
    EXPECT_TRUE(Simple({{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    EXPECT_FALSE(Simple({{0, 0}, {2, 2}, {2, 0}, {0, 2}}));
    // A pentagram crosses itself; a concave arrow does not.
    EXPECT_FALSE(Simple({{0, 0}, {4, 10}, {8, 0}, {-2, 6}, {10, 6}}));
    EXPECT_TRUE(Simple({{0, 0}, {4, 2}, {8, 0}, {4, 8}}));
    // A side touching a corner it does not own counts as a crossing.
    EXPECT_FALSE(Simple({{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}));
    // Three sides, even degenerate ones, and fewer are always simple.
    EXPECT_TRUE(Simple({{0, 0}, {5, 5}, {10, 10}}));
    EXPECT_TRUE(Simple({{0, 0}, {5, 5}}));
    EXPECT_TRUE(IsSimplePolygon({}));
}

TEST(MakeSegment, KeepsEndsInOrderWithTheirLine) {
    const PlaneSegment s = MakeSegment(4, 9, 0, 1);
    EXPECT_EQ(s.X1, 4.0);
    EXPECT_EQ(s.Y1, 9.0);
    EXPECT_EQ(s.X2, 0.0);
    EXPECT_EQ(s.Y2, 1.0);
    EXPECT_EQ(s.Line.Slope, 2.0);
    EXPECT_EQ(s.Line.Intercept, 1.0);
}

TEST(IsAheadOnAzimuth, OppositeSignsBeyondOneHundredthAreBehind) {
    struct Case {
        double dN, dE, az;
        bool ahead;
    };
    const std::vector<Case> cases = {
        {-5, 0, 0, false},          // 5 south along North
        {-0.005, 0, 0, true},       // within 0.01 never counts
        {5, 0, 0, true},
        {5, -3, 0, true},           // sin 0 is 0: the east part never decides
        {0, -5, Pi / 2, false},     // west along East
        {0, 5, Pi / 2, true},
        {5, 0, Pi, false},          // north along South
        {-5, 5, 3 * Pi / 4, true},  // south-east along South-East
        {5, 5, 3 * Pi / 4, false},
        {-5, -5, 3 * Pi / 4, false},
        {5, 0, Pi / 2, true},       // cos(Pi/2) is within 0.01 of zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAheadOnAzimuth(1000, 2000, 1000 + c.dN, 2000 + c.dE, c.az), c.ahead)
            << c.dN << ", " << c.dE << " at " << c.az;
}

TEST(PlaneGeometry, NonFiniteArgumentsFail) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double bad : {nan, inf, -inf}) {
        EXPECT_THROW(LineThroughPoints({bad, 0}, {1, 1}), CalcError);
        EXPECT_THROW(LineThroughPoints({0, bad}, {1, 1}), CalcError);
        EXPECT_THROW(LineThroughPoints({0, 0}, {bad, 1}), CalcError);
        EXPECT_THROW(LineThroughPoints({0, 0}, {1, bad}), CalcError);
        EXPECT_THROW(MakeSegment(0, 0, 0, bad), CalcError);
        EXPECT_THROW(IsSimpleFigure(std::vector<PlanePoint>{{0, 0}, {1, 0}, {1, bad}, {0, 1}}), CalcError);
        EXPECT_THROW(SegmentsIntersect(PlaneSegment{{}, 0, 1, 0, 1}, PlaneSegment{{}, bad, 1, 0, 1}), CalcError);
        EXPECT_THROW(LineIntersection(PlaneLine{bad, 0, false, 0}, PlaneLine{1, 0, false, 0}), CalcError);
        EXPECT_THROW(LineIntersection(PlaneLine{0, 0, true, bad}, PlaneLine{1, 0, false, 0}), CalcError);
        for (int i = 0; i < 5; ++i) {
            double v[5] = {1, 2, 3, 4, 0.5};
            v[i] = bad;
            EXPECT_THROW(IsAheadOnAzimuth(v[0], v[1], v[2], v[3], v[4]), CalcError) << i;
        }
    }
}

TEST(ReverseDmsEntry, TurnsOnlyTheWholeDegrees) {
    const std::pair<const char*, const char*> cases[] = {
        {"188.5315", "8.5315"}, {"8.5315", "188.5315"}, {"180", "0"},   {"0.0001", "180.0001"},
        {"359.5959", "179.5959"}, {"360.0000", "180.0000"}, {".30", "180.30"}, {"007.05", "187.05"},
        {"", ""}, {"-5", ""}, {"1.2.3", ""}, {"12a", ""}, {".", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ReverseDmsEntry(in), out) << in;
}

TEST(ReverseAzimuth, TurnsTheDegreesOnlyBy180) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"45\xC2\xB0" "30'15\"", "225\xC2\xB0" "30'15\""},
        {"180\xC2\xB0" "00'00\"", "0\xC2\xB0" "00'00\""},
        {"359\xC2\xB0" "59'59\"", "179\xC2\xB0" "59'59\""},
        {"0\xC2\xB0" "00'00\"", "180\xC2\xB0" "00'00\""},
        {"179\xC2\xB0" "59'59\"", "359\xC2\xB0" "59'59\""},
        {"360\xC2\xB0" "00'00\"", "180\xC2\xB0" "00'00\""},
        {"7\xC2\xB0" "05'09\"", "187\xC2\xB0" "05'09\""},
        {"-12\xC2\xB0" "30'45\"", "192\xC2\xB0" "30'45\""},  // the sign is dropped
        {"188\xC2\xB0" "53'15\"", "8\xC2\xB0" "53'15\""},
        {"189\xC2\xB0" "59'59\"", "9\xC2\xB0" "59'59\""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ReverseAzimuth(in), out) << in;
}

TEST(ReverseAzimuth, TextWithoutAnAngleFails) {
    for (const char* text : {"", "abc", "1\xC2\xB0" "2\xC2\xB0" "3"}) EXPECT_THROW(ReverseAzimuth(text), CalcError) << text;
}
