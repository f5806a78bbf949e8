/*
 * Checks the polygon-area helpers and the two area calculators built on them: the shoelace sum and
 * arc-segment area feed the traverse rounding, which feeds the text formatter.
 * `CalculateCoordinateArea` turns rows of coordinate text into an outcome, a status and two result
 * texts. `CalculateSpiralArea` does the same for six spiral entries. Both calculators are checked
 * on worked figures and on every refusal path, including overflowing, unreadable and out-of-range
 * entries.
 */
#include "tools/cogo/AreaByCoordinatesCalc.h"
#include "tools/cogo/AreaBySpiralsCalc.h"
#include "tools/cogo/PolygonAreaCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/SurveyGeometry.h"
#include "tests/support/CrossingCalcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace velmora;

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Puts the area text and the large-unit text in that order into one vector, so a whole result
// compares in a single expectation.
std::vector<std::string> Texts(const AreaTexts& t) { return {t.area, t.large}; }

}  // namespace

TEST(PolygonAreaCalc, ShoelaceSignFollowsTheDirectionOfTravel) {
    const std::vector<AreaCorner> clockwise = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // The sum is twice the signed area: the 100 by 100 square gives 20000 for its 10000 square
    // units, positive in the order listed.
    EXPECT_DOUBLE_EQ(ShoelaceSum(clockwise), 20000);
    // The same corners in reverse order give the same magnitude with the sign flipped.
    const std::vector<AreaCorner> counter(clockwise.rbegin(), clockwise.rend());
    EXPECT_DOUBLE_EQ(ShoelaceSum(counter), -20000);
    // Far from the origin the offsets keep the decimals of a small figure.
    const std::vector<AreaCorner> far = {{5e6, 5e6}, {5e6 + 0.1, 5e6}, {5e6 + 0.1, 5e6 + 0.1}};
    // Half the magnitude is the area: legs of 0.1 give 0.1 × 0.1 / 2 = 0.005, held to 1e-9 even at
    // 5e6.
    EXPECT_NEAR(std::fabs(ShoelaceSum(far)) / 2, 0.005, 1e-9);
    // Two corners enclose nothing, so the sum is exactly zero rather than a rounding remainder.
    EXPECT_EQ(ShoelaceSum(std::vector<AreaCorner>{{0, 0}, {1, 1}}), 0);
    // Cross products near 1e308 overflow; the helper must throw CalcError rather than return an
    // infinite sum.
    EXPECT_THROW(ShoelaceSum(std::vector<AreaCorner>{{0, 0}, {1e308, 1e308}, {-1e308, 1e308}}), CalcError);
}

TEST(PolygonAreaCalc, ArcSegmentsAndTheTraverseRounding) {
    // A half turn on radius 50 is a semicircle: 50² × (π − sin π) / 2 = 1250π ≈ 3926.99.
    EXPECT_NEAR(ArcSegmentArea(50, Pi), 3926.99, 0.005);
    // A negative radius mirrors the segment, so the area comes back negative with the same
    // magnitude.
    EXPECT_NEAR(ArcSegmentArea(-50, Pi), -3926.99, 0.005);
    // A zero central angle gives exactly zero.
    EXPECT_EQ(ArcSegmentArea(50, 0), 0);
    // A sliver keeps its sign and digits: r^2 (d - sin d) / 2 against long
    // double, by its series where the difference cancels there too.
    struct Sliver {
        // `delta` is the central angle in radians; a negative `radius` or `delta` carries the sign
        // into the area.
        double radius, delta;
    };
    for (const Sliver& c : {Sliver{100, 1e-8}, Sliver{-100, 1e-8}, Sliver{100, -1e-8}, Sliver{5000, 0.001},
                            Sliver{5000, 0.3}, Sliver{0.5, 0.49999}, Sliver{1e5, 2e-5}}) {
        const long double d = c.delta, d2 = d * d;
        // Below 0.1 rad the direct difference loses its digits, so d − sin d is taken as d³/3! −
        // d⁵/5! + d⁷/7! − d⁹/9! + d¹¹/11!, nested so each factor divides by the next pair (20, 42,
        // 72, 110).
        const long double lessSine = std::fabs(c.delta) > 0.1
                                         ? d - std::sin(d)
                                         : d * d2 / 6 * (1 - d2 / 20 * (1 - d2 / 42 * (1 - d2 / 72 * (1 - d2 / 110))));
        // radius × |radius| keeps the radius's sign while squaring it, and the sign of `delta`
        // already rides in `lessSine`; so {−100, 1e-8} expects a negative area.
        const long double expected = (c.radius < 0 ? -1.0L : 1.0L) * c.radius * c.radius * lessSine / 2;
        const double got = ArcSegmentArea(c.radius, c.delta);
        EXPECT_EQ(got > 0, expected > 0) << c.radius << " " << c.delta;
        // The tolerance is relative, 1e-13 of the expected magnitude, so slivers near 1e-20 are
        // held to their own digits.
        EXPECT_NEAR(got, static_cast<double>(expected), 1e-13 * std::fabs(static_cast<double>(expected)))
            << c.radius << " " << c.delta;
    }
    // 12.25 is exact in binary, a true half tenth, and rounds away from zero to 12.3.
    EXPECT_DOUBLE_EQ(RoundTraverseArea(12.25), 12.3);
    EXPECT_DOUBLE_EQ(RoundTraverseArea(12.24), 12.2);
    EXPECT_DOUBLE_EQ(RoundTraverseArea(3926.99), 3927.0);
    // Areas too large to hold tenths are already whole: they come back as
    // they are, never overflowed to infinity.
    for (double whole : {1e308, std::numeric_limits<double>::max(), 0x1p52, 5e15})
        EXPECT_EQ(RoundTraverseArea(whole), whole) << whole;
    // Below 2^52 an area is still rounded, judged on its 15-digit text: at
    // 1e12 that text holds the hundredths; at 1e14 it holds no tenth at all.
    EXPECT_EQ(RoundTraverseArea(1e12 + 0.25), 1e12 + 0.3);
    EXPECT_EQ(RoundTraverseArea(1e14 + 0.25), 1e14);
    // A true half tenth held just below the half is that half.
    EXPECT_EQ(RoundTraverseArea(12.349999999999998), 12.4);
    EXPECT_EQ(RoundTraverseArea(2552.5499999999997), 2552.6);
    // Its 15-digit text is 2552.54999990000, below the half, so it rounds down; the value just
    // above reads 2552.55000000000 and goes up.
    EXPECT_EQ(RoundTraverseArea(2552.5499999), 2552.5);
}

TEST(PolygonAreaCalc, ResultTextsInBothSystems) {
    // System 1 shows square feet to hundredths and acres (10000 / 43560 ≈ 0.2296 → 0.23).
    EXPECT_EQ(Texts(AreaResultTexts(10000, 1)), (std::vector<std::string>{"10000.00 sf", "0.23 acres"}));
    // System 2 shows square metres to thousandths and hectares (10000 / 10000 = 1.000).
    EXPECT_EQ(Texts(AreaResultTexts(10000, 2)), (std::vector<std::string>{"10000.000 sm", "1.000 ha"}));
    EXPECT_EQ(Texts(AreaResultTexts(12345.6, 1)), (std::vector<std::string>{"12345.60 sf", "0.28 acres"}));
    EXPECT_EQ(Texts(AreaResultTexts(1146.9, 2)), (std::vector<std::string>{"1146.900 sm", "0.115 ha"}));
    EXPECT_EQ(Texts(AreaResultTexts(RoundTraverseArea(12.25), 1)).front(), "12.30 sf");
    EXPECT_EQ(Texts(AreaResultTexts(0, 2)), (std::vector<std::string>{"0.000 sm", "0.000 ha"}));
    // Negative, non-finite and too-large areas (2e12 already) are refused with CalcError, not
    // formatted.
    for (double bad : {-1.0, 2e12, double(INFINITY), double(NAN)}) EXPECT_THROW(AreaResultTexts(bad, 1), CalcError) << bad;
}

TEST(PolygonAreaCalc, LengthCellsConvertAtFullPrecision) {
    // true converts feet to metres (100 × 0.3048), false the reverse; exponent notation is read
    // like any number.
    EXPECT_DOUBLE_EQ(*ConvertLengthCell("100", true), 30.48);
    EXPECT_NEAR(*ConvertLengthCell("30.48", false), 100, 1e-12);
    EXPECT_DOUBLE_EQ(*ConvertLengthCell("1e2", true), 30.48);
    // Blank, non-numeric, overflowing and trailing-junk cells give no value instead of a zero.
    for (const char* none : {"", " ", "Reset", "1e999", "12-3"}) EXPECT_FALSE(ConvertLengthCell(none, true)) << none;
}

TEST(AreaByCoordinatesCalc, TheTriangleInAnyOrderAndWhereverItsRowsStand) {
    // The same right triangle in forward, reversed and padded order; blank, whitespace and
    // unreadable rows are skipped, so `corners` stays 3 and the area stays 5000 sf (0.1148 acres →
    // 0.11).
    const Rows orders[] = {
        {{"0", "0"}, {"0", "100"}, {"100", "0"}},
        {{"100", "0"}, {"0", "100"}, {"0", "0"}},
        {{"0", "0"}, {"", ""}, {"0", "100"}, {" ", " "}, {"abc", "x"}, {"100", "0"}},
    };
    for (const Rows& rows : orders) {
        const CoordinateAreaResult r = CalculateCoordinateArea(rows, 1);
        test::ExpectSameCrossingVerdict(rows);
        EXPECT_EQ(r.outcome, CoordinateAreaOutcome::Measured);
        EXPECT_EQ(r.status, "");
        EXPECT_EQ(r.results[0], "5000.00 sf");
        EXPECT_EQ(r.results[1], "0.11 acres");
        EXPECT_EQ(r.corners, 3);
    }
    // Legs of 30.48 m give 30.48² / 2 = 464.5152 sm and 0.046 ha.
    const CoordinateAreaResult metric = CalculateCoordinateArea({{"0", "0"}, {"0", "30.48"}, {"30.48", "0"}}, 2);
    EXPECT_EQ(metric.results[0], "464.515 sm");
    EXPECT_EQ(metric.results[1], "0.046 ha");
}

TEST(AreaByCoordinatesCalc, MessagesAndFaults) {
    struct Case {
        Rows rows;
        CoordinateAreaOutcome outcome;
        std::string status;
        std::string first;
    };
    // The first case draws a bow tie whose edges cross. A half-filled row is incomplete. Two
    // corners are too few, with an empty status. Collinear points measure 0.00. The last two give
    // products that overflow, or an area near 7.6e37, far past the 2e12 the formatter refuses;
    // both end as Fault with the awaiting text in the first result.
    const Case cases[] = {
        {{{"0", "0"}, {"100", "100"}, {"0", "100"}, {"100", "0"}}, CoordinateAreaOutcome::Crossing,
         "Lines interesect.  Solution not determined .", ""},
        {{{"0", "0"}, {"0", "100"}, {"100", "0"}, {"5", ""}}, CoordinateAreaOutcome::Incomplete,
         "Incomplete rows. Awaiting valid data ...", ""},
        {{{"0", "0"}, {"0", "100"}}, CoordinateAreaOutcome::TooFew, "", ""},
        {{{"0", "0"}, {"1", "1"}, {"2", "2"}}, CoordinateAreaOutcome::Measured, "", "0.00 sf"},
        {{{"0", "0"}, {"1e308", "1e308"}, {"-1e308", "1e308"}}, CoordinateAreaOutcome::Fault, "", "Awaiting valid"},
        {{{"0", "0"}, {"0", "12345678901234567890"}, {"12345678901234567890", "0"}}, CoordinateAreaOutcome::Fault, "",
         "Awaiting valid"},
    };
    for (const Case& c : cases) {
        const CoordinateAreaResult r = CalculateCoordinateArea(c.rows, 1);
        test::ExpectSameCrossingVerdict(c.rows);
        EXPECT_EQ(r.outcome, c.outcome) << c.status;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.results[0], c.first);
    }
}

namespace {

// Builds a `SpiralAreaInput` from the six entry texts; `system` defaults to 1, the feet system.
SpiralAreaResult Spiral(std::array<std::string, 6> entries, int system = 1) {
    SpiralAreaInput in;
    in.entries = std::move(entries);
    in.system = system;
    return CalculateSpiralArea(in);
}

}  // namespace

TEST(AreaBySpiralsCalc, WorkedStretches) {
    struct Case {
        std::array<std::string, 6> entries;
        std::string area;
        std::string large;
    };
    const Case cases[] = {
        {{"300", "1000", "0", "300", "", ""}, "1123.44 sf", "0.03 acres"},
        {{"300", "1000", "0", "300", "10", ""}, "1122.30 sf", "0.03 acres"},
        {{"300", "1000", "100", "250", "", ""}, "163.99 sf", "0.00 acres"},
        {{"300", "1000", "0", "300", "", "-10"}, "1135.83 sf", "0.03 acres"},
        {{"300", "1000", "0", "300", "", "10"}, "1111.11 sf", "0.03 acres"},
        {{"300", "1000", "0", "0.5", "", ""}, "0.00 sf", "0.00 acres"},
        // A step of 0 or less takes the default step.
        {{"300", "1000", "0", "300", "0", ""}, "1123.44 sf", "0.03 acres"},
        {{"300", "1000", "0", "300", "-5", ""}, "1123.44 sf", "0.03 acres"},
    };
    for (const Case& c : cases) {
        const SpiralAreaResult r = Spiral(c.entries);
        EXPECT_EQ(r.outcome, SpiralAreaOutcome::Measured) << c.area;
        EXPECT_EQ(r.status, "Data entry okay");
        EXPECT_EQ(r.results[0], c.area);
        EXPECT_EQ(r.results[1], c.large);
    }
    // The same entries read as metres give the same figure to three decimals, and 1123.442 / 10000
    // → 0.112 ha.
    const SpiralAreaResult metric = Spiral({"300", "1000", "0", "300", "", ""}, 2);
    EXPECT_EQ(metric.results[0], "1123.442 sm");
    EXPECT_EQ(metric.results[1], "0.112 ha");
}

TEST(AreaBySpiralsCalc, DefaultStepsAndThePointCap) {
    // These pin the default at 1 for a length under 100 and at 9 for both 950 and 1200, so the
    // step stops growing past there.
    EXPECT_EQ(DefaultSpiralStep(950), 9);
    EXPECT_EQ(DefaultSpiralStep(99), 1);
    EXPECT_EQ(DefaultSpiralStep(1200), 9);
    EXPECT_EQ(DefaultSpiralStep(300), 3);
    // The caption's extreme is measured; one point more is refused before any is computed.
    const SpiralAreaResult extreme = Spiral({"1000", "1000", "0", "1000", "0.01", ""});
    EXPECT_EQ(extreme.outcome, SpiralAreaOutcome::Measured);
    EXPECT_EQ(extreme.points, 100001);
    // 0.0099 already needs about 101011 points; the tiny steps would need far more, and every one
    // is refused with an empty result.
    for (const char* step : {"0.0099", "0.00000001", "1e-300"}) {
        const SpiralAreaResult r = Spiral({"1000", "1000", "0", "1000", step, ""});
        EXPECT_EQ(r.outcome, SpiralAreaOutcome::Failed) << step;
        EXPECT_EQ(r.status, "Awaiting valid data entry...");
        EXPECT_EQ(r.results[0], "");
    }
    // A stretch to 1,000,000 at 0.01 would need about 1e8 points and fails.
    EXPECT_EQ(Spiral({"300", "1000", "0", "1000000", "0.01", ""}).outcome, SpiralAreaOutcome::Failed);
}

TEST(AreaBySpiralsCalc, SpiralsBeyondAQuarterTurnAreRefused) {
    // The angle at l is 90 l^2 / (Pi R Ls) degrees. On Ls 1000 with R 100 the
    // series gave 85911.99 sf for the true 100452.31.
    struct Case {
        std::array<std::string, 6> entries;
        bool refused;
    };
    // On R 100, 90 × 314.15 / (π × 100) ≈ 89.9997° stays inside a quarter turn, while 314.16
    // reaches ≈ 90.0003°. The angle goes with l², so a negative start of −314.16 is refused too.
    // Ls 1000 reaches about 286° on either sign of radius.
    const Case cases[] = {
        {{"314.15", "100", "0", "314.15", "", ""}, false},
        {{"314.16", "100", "0", "100", "", ""}, true},    // the spiral itself is too long
        {{"314.15", "100", "0", "314.16", "", ""}, true},  // the stretch runs past a quarter turn
        {{"314.15", "100", "-314.16", "0", "", ""}, true},
        {{"1000", "-100", "0", "1000", "", ""}, true},
        {{"1000", "100", "0", "1000", "", ""}, true},
    };
    for (const Case& c : cases) {
        const SpiralAreaResult r = Spiral(c.entries);
        // Names the first four entries so a failing case can be told apart.
        SCOPED_TRACE(c.entries[0] + " " + c.entries[1] + " " + c.entries[2] + " " + c.entries[3]);
        if (!c.refused) {
            EXPECT_EQ(r.outcome, SpiralAreaOutcome::Measured) << r.status;
            continue;
        }
        EXPECT_EQ(r.outcome, SpiralAreaOutcome::Failed);
        EXPECT_EQ(r.status, SpiralAngleTooLargeText);
        EXPECT_EQ(r.results[0], "");
    }
}

TEST(AreaBySpiralsCalc, GuardsAndFailures) {
    struct Case {
        std::array<std::string, 6> entries;
        SpiralAreaOutcome outcome;
        std::string status;
    };
    const std::string order = "Length to end point must be greater than length to beginning point";
    // Equal begin and end lengths fail the order check just as a reversed pair does. A zero or
    // unreadable radius or length fails with the general text. The last case shows the angle
    // refusal, not the point-cap failure, for an end length that would breach both.
    const Case cases[] = {
        {{"300", "", "0", "300", "", ""}, SpiralAreaOutcome::Missing, "Awaiting valid data entry..."},
        {{"300", "1000", "100", "100", "", ""}, SpiralAreaOutcome::LengthOrder, order},
        {{"300", "1000", "200", "100", "", ""}, SpiralAreaOutcome::LengthOrder, order},
        {{"300", "0", "0", "300", "", ""}, SpiralAreaOutcome::Failed, "Awaiting valid data entry..."},
        {{"0", "1000", "0", "300", "", ""}, SpiralAreaOutcome::Failed, "Awaiting valid data entry..."},
        {{"300", "1e999", "0", "300", "", ""}, SpiralAreaOutcome::Failed, "Awaiting valid data entry..."},
        {{"1", "0.001", "0", "12345678901234567890", "", ""}, SpiralAreaOutcome::Failed, SpiralAngleTooLargeText},
    };
    for (const Case& c : cases) {
        const SpiralAreaResult r = Spiral(c.entries);
        EXPECT_EQ(r.outcome, c.outcome) << c.status;
        EXPECT_EQ(r.status, c.status);
        // Every refusal, whatever its status, leaves the first result empty.
        EXPECT_EQ(r.results[0], "");
    }
}
