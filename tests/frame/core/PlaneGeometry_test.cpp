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

// IsSimpleFigure on the figure through these corners, checked against the
// exact oracle.
bool Simple(const std::vector<PlanePoint>& corners) {
    std::vector<std::pair<PlanePoint, PlanePoint>> sides;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) sides.push_back({corners[i], corners[i + 1]});
    if (!corners.empty()) sides.push_back({corners.front(), corners.back()});
    const bool simple = IsSimpleFigure(corners);
    EXPECT_EQ(test::VerdictName(simple ? test::CrossingVerdict::Simple : test::CrossingVerdict::Crossing),
              test::VerdictName(test::OracleVerdict(sides)));
    return simple;
}

using Side = std::pair<PlanePoint, PlanePoint>;

// Whether two sides meet, by the oracle alone.
bool OracleMeet(const Side& a, const Side& b) {
    const std::vector<test::BigWhole> w =
        test::WholeOfOnePower({a.first.X, a.first.Y, a.second.X, a.second.Y, b.first.X, b.first.Y, b.second.X, b.second.Y});
    return test::SegmentOracle::Intersect({{w[0], w[1]}, {w[2], w[3]}}, {{w[4], w[5]}, {w[6], w[7]}});
}

// Whether two sides meet, as a figure shows it: a and b are two sides of a
// figure of four corners that are not neighbours, the other two joining
// their ends the one way of two in which those do not meet each other, so
// that the figure crosses itself exactly where a and b meet. A side of no
// length off the other's line has no such way (the sides either side of it
// share its point): the figure crosses itself, and the oracle alone says
// whether a and b meet.
bool SidesMeetInAFigure(const Side& a, const Side& b) {
    for (const Side& joined : {b, Side{b.second, b.first}}) {
        if (OracleMeet({a.second, joined.first}, {joined.second, a.first})) continue;
        return !Simple({a.first, a.second, joined.first, joined.second});
    }
    EXPECT_FALSE(Simple({a.first, a.second, b.first, b.second}));
    return OracleMeet(a, b);
}

}  // namespace

// Sides that touch or cross meet; sides on one line, on parallel lines or two
// vertical ones never do.
TEST(IsSimpleFigure, EndsIncludedCollinearNever) {
    struct Case {
        Side a, b;
        bool meet;
        const char* what;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {2, 2}}, {{2, 2}, {4, 0}}, true, "touch at an end"},
        {{{0, 0}, {1, 1}}, {{2, 2}, {3, 3}}, false, "one line, apart"},
        {{{0, 0}, {3, 3}}, {{1, 1}, {4, 4}}, false, "one line, overlapping"},
        {{{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true, "crossing"},
        {{{0, 0}, {1, 1}}, {{3, 0}, {2, 1}}, false, "lines cross beyond both"},
        {{{1, -1}, {1, 1}}, {{0, 0}, {2, 0}}, true, "vertical across horizontal"},
        {{{1, 1}, {1, 3}}, {{0, 0}, {2, 0}}, false, "vertical above horizontal"},
        {{{0, 0}, {0, 1}}, {{0, 2}, {0, 3}}, false, "two verticals"},
        {{{0, 0}, {4, 0}}, {{2, 0}, {3, 5}}, true, "end on the other's middle"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SidesMeetInAFigure(c.a, c.b), c.meet) << c.what;
        EXPECT_EQ(SidesMeetInAFigure(c.b, c.a), c.meet) << c.what << " (swapped)";
    }
}

// An end exactly on the other side touches it wherever the sides lie, as
// typed; a hundredth off it does not. Ends given as the doubles of typed
// decimals, near the origin and at survey size.
TEST(IsSimpleFigure, DecidedOnTheTypedDecimals) {
    struct Case {
        double x1, y1, x2, y2, u1, v1, u2, v2;
        bool meet;
        const char* what;
    };
    const Case cases[] = {
        {-9.74, 51.56, 0, 0, 30.22, 9.17, -4.87, 25.78, true, "an end on the other's middle"},
        {-9.74, 51.56, 0, 0, 30.22, 9.17, -4.87, 25.79, false, "a hundredth off the middle"},
        {-9.74, 51.56, 0, 0, -4.87, 25.78, -4.87, 25.78, true, "a point on the middle"},
        {-9.74, 51.56, 0, 0, -4.88, 25.78, -4.88, 25.78, false, "a point a hundredth off"},
        {7.33, 0, 7.33, 60.7, 7.33, 30.35, 7.33, 30.35, false, "a point on a vertical side: two vertical lines"},
        {7.33, 0, 7.33, 60.7, 27.33, 30.35, 7.33, 30.35, true, "an end on a vertical side"},
        {0.1, 0.1, 0.7, 0.4, 0.3, 0.2, 1.1, 0.6, false, "one line, overlapping"},
        {0.1, 0.1, 0.7, 0.4, 0.3, 0.3, 1.1, 0.7, false, "parallel"},
        {0.1, 0.1, 0.7, 0.4, 0.7, 0.4, 0.9, 0.1, true, "touching ends"},
        {0.1, 0.3, 0.3, 0.1, 0.2, 0.2, 0.2, 0.2, true, "a point on a falling side"},
    };
    for (const double dx : {0.0, 6000000.0})
        for (const double dy : {0.0, 2000000.0})
            for (const Case& c : cases) {
                const Side a{{c.x1 + dx, c.y1 + dy}, {c.x2 + dx, c.y2 + dy}};
                const Side b{{c.u1 + dx, c.v1 + dy}, {c.u2 + dx, c.v2 + dy}};
                EXPECT_EQ(SidesMeetInAFigure(a, b), c.meet) << c.what << " at " << dx << ", " << dy;
                EXPECT_EQ(SidesMeetInAFigure(b, a), c.meet) << c.what << " (swapped) at " << dx << ", " << dy;
            }
}

// Coordinates too far apart in size for one power of ten in 64 bits, and
// ends near the limit of the double range: still exact.
TEST(IsSimpleFigure, CornersOfEverySize) {
    // The fourth corner on the middle of the first side, then beside it.
    EXPECT_FALSE(Simple({{0, 0}, {2e-7, 999999999999}, {5, 999999999999}, {5, 0}, {1e-7, 499999999999.5}}));
    EXPECT_TRUE(Simple({{0, 0}, {2e-7, 999999999999}, {5, 999999999999}, {5, 0}, {2e-7, 499999999999.5}}));
    EXPECT_FALSE(Simple({{0, 0}, {1.5e308, 1.5e308}, {1.5e308, -1.5e308}, {-1.5e308, 1.5e308}}));
    EXPECT_TRUE(Simple({{-1.5e308, -1.5e308}, {1.5e308, -1.5e308}, {1.5e308, 1.5e308}, {-1.5e308, 1.5e308}}));
    EXPECT_FALSE(Simple({{-1.5e308, -1.5e308}, {1.5e308, -1.5e308}, {1.5e308, 1.5e308}, {0, -1.5e308}, {-1.5e308, 1.5e308}}));
    EXPECT_FALSE(Simple({{0, 0}, {4e-320, 0}, {4e-320, 4e-320}, {2e-320, 0}, {0, 4e-320}}));
}

TEST(IsSimpleFigure, SquareBowTieAndSmallFigures) {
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
    EXPECT_TRUE(IsSimpleFigure(std::vector<PlanePoint>{}));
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
        for (int i = 0; i < 8; ++i) {
            std::vector<PlanePoint> corners = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            (i % 2 ? corners[i / 2].Y : corners[i / 2].X) = bad;
            EXPECT_THROW(IsSimpleFigure(corners), CalcError) << i;
        }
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
