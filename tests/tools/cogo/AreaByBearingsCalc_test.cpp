#include "tools/cogo/AreaByBearingsCalc.h"

#include "CalcTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;
using velmora::test::Dms;

namespace {

BearingRow Row(std::string kind, std::string bearing, std::string distance, std::string delta = "",
               std::string radius = "") {
    BearingRow r;
    r.values = {kind, bearing, distance, delta, radius};
    return r;
}
BearingRow Curve(std::string kind, std::string delta, std::string radius) { return Row(kind, "", "", delta, radius); }

const std::vector<BearingRow> kSquare = {Row("NE", "30", "100"), Row("SE", "60", "100"), Row("SW", "30", "100"),
                                         Row("NW", "60", "100")};

std::vector<std::string> Shown(const BearingRow& row) {
    std::vector<std::string> out;
    for (size_t c = 0; c < row.values.size(); ++c) out.push_back(row.shown[c].empty() ? row.values[c] : row.shown[c]);
    return out;
}

}  // namespace

TEST(AreaByBearingsCalc, TheSquareClosesOnItsFourthRow) {
    const BearingAreaResult r = CalculateTraverseArea(kSquare, 1);
    EXPECT_EQ(r.outcome, BearingAreaOutcome::Measured);
    EXPECT_EQ(r.status, "Data entry okay");
    EXPECT_EQ(r.results[0], "10000.00 sf");
    EXPECT_EQ(r.results[1], "0.23 acres");
    EXPECT_EQ(r.closedOnRow, 3);
    EXPECT_FALSE(r.closingRowAdded);
    ASSERT_EQ(r.rows.size(), 4u);
    EXPECT_EQ(Shown(r.rows[0]), (std::vector<std::string>{"NE", Dms(30, 0, 0), "100.00", "", ""}));
    EXPECT_EQ(Shown(r.rows[3]), (std::vector<std::string>{"NW", Dms(60, 0, 0), "100.00", "", ""}));
    // A second run over the rewritten rows finds them in the form it wrote.
    EXPECT_EQ(CalculateTraverseArea(r.rows, 1).results[0], "10000.00 sf");
    // Metric rows of the same square.
    std::vector<BearingRow> metric = kSquare;
    for (BearingRow& row : metric) row.values[2] = "30.48";
    const BearingAreaResult m = CalculateTraverseArea(metric, 2);
    EXPECT_EQ(m.results[0], "929.000 sm");
    EXPECT_EQ(m.results[1], "0.093 ha");
    EXPECT_EQ(m.rows[1].shown[2], "30.480");
}

// North 100.10 then East 51: with the closing course a right triangle of
// exactly 2552.55 sf, which the shoelace sum holds as 2552.5499999999997.
TEST(AreaByBearingsCalc, AHalfTenthOfAreaIsJudgedOnItsFifteenDigits) {
    struct Case {
        std::vector<BearingRow> rows;
        const char *area, *large;
    };
    const Case cases[] = {
        {{Row("NE", "0", "100.10"), Row("SE", "90", "51")}, "2552.60 sf", "0.06 acres"},
        {{Row("NE", "0", "1.50"), Row("SE", "90", "12.20")}, "9.20 sf", "0.00 acres"},  // 9.15
        {{Row("NE", "0", "100.10"), Row("SE", "90", "50")}, "2502.50 sf", "0.06 acres"},
        {kSquare, "10000.00 sf", "0.23 acres"},
    };
    for (const Case& c : cases) {
        const BearingAreaResult r = CalculateTraverseArea(c.rows, 1);
        ASSERT_EQ(r.outcome, BearingAreaOutcome::Measured) << c.area;
        EXPECT_EQ(r.results[0], c.area);
        EXPECT_EQ(r.results[1], c.large) << c.area;
    }
}

TEST(AreaByBearingsCalc, AnOpenTraverseGetsAClosingRowReplacedOnEveryRun) {
    std::vector<BearingRow> open(kSquare.begin(), kSquare.end() - 1);
    const BearingAreaResult r = CalculateTraverseArea(open, 1);
    ASSERT_TRUE(r.closingRowAdded);
    ASSERT_EQ(r.rows.size(), 4u);
    EXPECT_EQ(Shown(r.rows[3]), (std::vector<std::string>{"Closing Azimuth", Dms(300, 0, 0), "100.00", "", ""}));
    EXPECT_EQ(r.results[0], "10000.00 sf");
    const BearingAreaResult again = CalculateTraverseArea(r.rows, 1);
    EXPECT_EQ(again.removedClosingRows, std::vector<int>{3});
    EXPECT_EQ(again.rows.size(), 4u);
    EXPECT_EQ(again.results[0], "10000.00 sf");
}

TEST(AreaByBearingsCalc, EveryOldClosingRowGoesSoOnlyTheNewOneStands) {
    // Rows pasted in with closing rows of their own: none of the stale
    // courses may stay in the grid beside the new one.
    const std::vector<BearingRow> rows = {Row("NE", "30", "100"), Row("Closing Azimuth", "1", "2"),
                                          Row("SE", "60", "100"), Row("Closing Azimuth", "3", "4"),
                                          Row("SW", "30", "100")};
    const BearingAreaResult r = CalculateTraverseArea(rows, 1);
    EXPECT_EQ(r.removedClosingRows, (std::vector<int>{1, 3}));
    ASSERT_TRUE(r.closingRowAdded);
    ASSERT_EQ(r.rows.size(), 4u);
    for (size_t i = 0; i + 1 < r.rows.size(); ++i) EXPECT_NE(r.rows[i].values[0], "Closing Azimuth") << i;
    EXPECT_EQ(Shown(r.rows[3]), (std::vector<std::string>{"Closing Azimuth", Dms(300, 0, 0), "100.00", "", ""}));
    EXPECT_EQ(r.results[0], "10000.00 sf");
    // Closed on a row: the stale closing rows go all the same.
    const BearingAreaResult closed = CalculateTraverseArea(
        {Row("Closing Azimuth", "1", "2"), kSquare[0], kSquare[1], Row("Closing Azimuth", "3", "4"), kSquare[2], kSquare[3]}, 1);
    EXPECT_EQ(closed.removedClosingRows, (std::vector<int>{0, 3}));
    EXPECT_EQ(closed.closedOnRow, 3);
    EXPECT_EQ(closed.rows.size(), 4u);
}

TEST(AreaByBearingsCalc, QuadrantBoundariesAreRewrittenInTheLowerQuadrant) {
    const BearingAreaResult r =
        CalculateTraverseArea({Row("NW", "0", "100"), Row("SE", "90", "100"), Row("Azimuth", "200", "50")}, 1);
    EXPECT_EQ(Shown(r.rows[0])[0] + " " + Shown(r.rows[0])[1], "NE " + Dms(0, 0, 0));
    EXPECT_EQ(Shown(r.rows[1])[0] + " " + Shown(r.rows[1])[1], "NE " + Dms(90, 0, 0));
    EXPECT_EQ(Shown(r.rows[2])[0] + " " + Shown(r.rows[2])[1], "Azimuth " + Dms(200, 0, 0));
}

TEST(AreaByBearingsCalc, CurvesAddTheirSegments) {
    const std::vector<BearingRow> right = {Row("Azimuth", "90", "100"), Row("Reset Azimuth", "180", "Reset"),
                                           Curve("Curve Right", "180", "50")};
    const BearingAreaResult r = CalculateTraverseArea(right, 1);
    EXPECT_EQ(r.results[0], "3927.00 sf");
    EXPECT_EQ(r.results[1], "0.09 acres");
    EXPECT_FALSE(r.closingRowAdded);
    EXPECT_EQ(Shown(r.rows[1]), (std::vector<std::string>{"Reset Azimuth", "180", "Reset", "", ""}));
    std::vector<BearingRow> left = right;
    left[2].values[4] = "-50";
    const BearingAreaResult l = CalculateTraverseArea(left, 1);
    EXPECT_EQ(l.outcome, BearingAreaOutcome::Measured);
    EXPECT_EQ(Shown(l.rows[2]), (std::vector<std::string>{"Curve Left", "", "", Dms(180, 0, 0), "50.00"}));
    EXPECT_TRUE(l.closingRowAdded);
}

// A half circle's chord is exactly its diameter: East 100, then South, a
// half circle to the left ends East by 2R more, and the closing course back
// shows the true half of its hundredth rounded up, small radii and large.
TEST(AreaByBearingsCalc, AHalfCircleMovesByItsDiameter) {
    struct Case {
        const char* radius;
        const char* closing;
    };
    for (const Case& c : {Case{"36065.6325", "72231.27"}, Case{"0.4975", "101.00"}, Case{"0.5025", "101.01"},
                          Case{"49999.9975", "100100.00"}}) {
        SCOPED_TRACE(c.radius);
        const BearingAreaResult r = CalculateTraverseArea(
            {Row("Azimuth", "90", "100"), Row("Reset Azimuth", "180", "Reset"), Curve("Curve Left", "180", c.radius)}, 1);
        ASSERT_EQ(r.outcome, BearingAreaOutcome::Measured) << r.status;
        ASSERT_TRUE(r.closingRowAdded);
        ASSERT_EQ(r.rows.size(), 4u);
        EXPECT_EQ(Shown(r.rows[3])[1], Dms(270, 0, 0));
        EXPECT_EQ(Shown(r.rows[3])[2], c.closing);
    }
}

TEST(AreaByBearingsCalc, RefusalsAndTheirTexts) {
    struct Case {
        std::vector<BearingRow> rows;
        BearingAreaOutcome outcome;
        std::string status;
    };
    const Case cases[] = {
        {{Row("Azimuth", "0", "100"), Row("NE", "10", "10")}, BearingAreaOutcome::Message,
         "Angle must be between 0 and 360"},
        {{Row("Azimuth", "360", "100"), Row("NE", "10", "10")}, BearingAreaOutcome::Message,
         "Angle must be between 0 and 360"},
        {{Row("NE", "95", "100"), Row("NE", "10", "10")}, BearingAreaOutcome::Message, "Angle must be 90 or less."},
        {{Row("Reset SE", "91", "Reset"), Row("NE", "10", "10")}, BearingAreaOutcome::Message,
         "Angle must be 90 or less."},
        {{Row("NE", "10", "-5"), Row("NE", "10", "10")}, BearingAreaOutcome::Message, "Distance must be 0 or larger."},
        {{Curve("Curve Right", "90", "100"), Row("NE", "10", "10")}, BearingAreaOutcome::Message,
         "'Curve from PC' cannot be first action..."},
        {{Row("NE", "10", "10"), Curve("Curve Right", "180.0001", "50")}, BearingAreaOutcome::Failed,
         "Awaiting valid data entry..."},
        {{Row("NE", "10", "10"), Curve("Curve Right", "90", "0")}, BearingAreaOutcome::Failed,
         "Awaiting valid data entry..."},
        {{Row("NE", "10", "10"), Curve("Curve Right", "90", "")}, BearingAreaOutcome::Failed,
         "Awaiting valid data entry..."},
        {{Row("NE", "10.6000", "10"), Row("NE", "10", "10")}, BearingAreaOutcome::Failed,
         "Awaiting valid data entry..."},
        {{Row("Reset NE", "10", "Reset"), Row("Reset NW", "10", "Reset")}, BearingAreaOutcome::Failed,
         "Awaiting valid data entry..."},
        {{Row("NE", "10", "12345678901234567890"), Row("NE", "10", "10")}, BearingAreaOutcome::Failed,
         "Awaiting valid data entry..."},
    };
    for (const Case& c : cases) {
        const BearingAreaResult r = CalculateTraverseArea(c.rows, 1);
        EXPECT_EQ(r.outcome, c.outcome) << c.status;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.results[0], "");
    }
}

TEST(AreaByBearingsCalc, ClosureToleranceAndWhatStopsBeforeTheWalk) {
    // A course of 0 at the start closes at once with no area.
    const BearingAreaResult zero = CalculateTraverseArea({Row("NE", "10", "0"), Row("NE", "10", "10")}, 1);
    EXPECT_EQ(zero.results[0], "0.00 sf");
    EXPECT_EQ(zero.closedOnRow, 0);
    // Closing errors below 0.005 close; 0.006 does not.
    const BearingAreaResult near =
        CalculateTraverseArea({Row("NE", "0", "100"), Row("SE", "0", "99.996")}, 1);
    EXPECT_EQ(near.closedOnRow, 1);
    const BearingAreaResult at = CalculateTraverseArea({Row("NE", "0", "100"), Row("SE", "0", "99.994")}, 1);
    EXPECT_TRUE(at.closingRowAdded);
    // One row, or an empty row below the first: nothing yet.
    EXPECT_EQ(CalculateTraverseArea({Row("NE", "10", "10")}, 1).outcome, BearingAreaOutcome::Nothing);
    EXPECT_EQ(CalculateTraverseArea({Row("NE", "10", "10"), Row("", "", ""), Row("NE", "1", "1")}, 1).outcome,
              BearingAreaOutcome::Nothing);
    EXPECT_EQ(modeCode(5), "Curve Right");
    EXPECT_EQ(modeCode(10), "Reset Azimuth");
    EXPECT_EQ(modeCode(11), "");
}

TEST(AreaByBearingsCalc, AHundredRowTraverseStaysPlain) {
    std::vector<BearingRow> rows;
    for (int i = 0; i < 100; ++i) rows.push_back(Row("Azimuth", std::to_string(1 + (i * 37) % 358), "1e3"));
    const BearingAreaResult r = CalculateTraverseArea(rows, 1);
    ASSERT_EQ(r.outcome, BearingAreaOutcome::Measured);
    ASSERT_EQ(r.rows.size(), 101u);
    for (const BearingRow& row : r.rows)
        for (const std::string& s : Shown(row)) EXPECT_EQ(s.find_first_of("eE"), std::string::npos) << s;
}

// Rectangles along the axes whose area is an exact half tenth: each course
// moves one coordinate only, so the figure is the product of the typed sides
// and its half goes up whichever way the rectangle is walked and however its
// courses are typed.
TEST(AreaByBearingsCalc, AxisRectanglesOfAHalfTenthRoundUpEitherWayRound) {
    struct Case {
        const char *height, *width, *area;
    };
    const Case cases[] = {
        {"288.7", "70.5", "20353.40 sf"},  // 20353.35
        {"12.3", "4.5", "55.40 sf"},       // 55.35
        {"1000.1", "0.5", "500.10 sf"},    // 500.05
        {"100.10", "50.5", "5055.10 sf"},  // 5055.05
    };
    for (const Case& c : cases) {
        const std::string h = c.height, w = c.width;
        const std::vector<std::vector<BearingRow>> ways = {
            // Counter-clockwise and clockwise, by bearings on the quadrant bounds.
            {Row("NW", "0", h), Row("NW", "90", w), Row("SE", "0", h), Row("SE", "90", w)},
            {Row("NE", "0", h), Row("SE", "90", w), Row("SE", "0", h), Row("SW", "90", w)},
            {Row("SW", "0", h), Row("NE", "90", w), Row("NE", "0", h), Row("NW", "90", w)},
            // By azimuths (North, which the window takes only as a bearing,
            // as NE 0), each way round, one starting East.
            {Row("Azimuth", "180", h), Row("Azimuth", "270", w), Row("NE", "0", h), Row("Azimuth", "90", w)},
            {Row("Azimuth", "90", w), Row("Azimuth", "180", h), Row("Azimuth", "270", w), Row("NW", "0", h)},
            // Open: the closing course closes it.
            {Row("SE", "90", w), Row("NE", "0", h), Row("NW", "90", w)},
        };
        for (size_t k = 0; k < ways.size(); ++k) {
            SCOPED_TRACE(std::string(c.area) + ", way " + std::to_string(k));
            const BearingAreaResult r = CalculateTraverseArea(ways[k], 1);
            ASSERT_EQ(r.outcome, BearingAreaOutcome::Measured) << r.status;
            EXPECT_EQ(r.results[0], c.area);
        }
    }
}

// Rectangles off the axes whose area is an exact half tenth: the corners are
// worked from the typed lengths and the directions' components with nothing
// read back to 15 digits, so the area stays that half far below its 15th
// digit and goes up, walked either way round and closed by a row or by the
// closing course.
TEST(AreaByBearingsCalc, ObliqueRectanglesOfAHalfTenthRoundUp) {
    struct Case {
        int degrees;
        const char* rest;        // minutes and seconds of the first side's bearing, NE, as ".mmss"
        const char* complement;  // of the second side's, SE (90 less the first)
        const char *first, *second;
        std::int32_t system;
        const char* area;
    };
    const Case cases[] = {
        {45, "", "45", "212.5", "212.5", 1, "45156.30 sf"},          // 45156.25
        {45, "", "45", "100.5", "100.5", 1, "10100.30 sf"},          // 10100.25
        {45, "", "45", "1.5", "1.5", 1, "2.30 sf"},                  // 2.25
        {45, "", "45", "0.5", "0.5", 1, "0.30 sf"},                  // 0.25
        {30, "", "60", "100.5", "40.1", 1, "4030.10 sf"},            // 4030.05
        {17, ".2341", "72.3619", "288.7", "70.5", 1, "20353.40 sf"}, // 20353.35
        {45, "", "45", "212.5", "212.5", 2, "45156.300 sm"},
        {45, "", "45", "1.005", "50", 2, "50.300 sm"},               // 50.25
        {60, "", "30", "30.5", "30.5", 2, "930.300 sm"},             // 930.25
        {89, ".5959", "0.0001", "12.3", "4.5", 2, "55.400 sm"},      // 55.35
    };
    for (const Case& c : cases) {
        const std::string bearing = std::to_string(c.degrees) + c.rest;
        SCOPED_TRACE(bearing + " " + c.first + " x " + c.second);
        // The azimuths of the four sides clockwise.
        std::string az[4];
        for (int k = 0; k < 4; ++k) az[k] = std::to_string(c.degrees + 90 * k) + c.rest;
        const std::string h = c.first, w = c.second;
        const std::vector<std::vector<BearingRow>> ways = {
            // Clockwise, as quadrant bearings.
            {Row("NE", bearing, h), Row("SE", c.complement, w), Row("SW", bearing, h), Row("NW", c.complement, w)},
            // Counter-clockwise by azimuths, and open.
            {Row("Azimuth", az[0], h), Row("Azimuth", az[3], w), Row("Azimuth", az[2], h), Row("Azimuth", az[1], w)},
            {Row("Azimuth", az[1], w), Row("Azimuth", az[2], h), Row("Azimuth", az[3], w)},
        };
        for (size_t k = 0; k < ways.size(); ++k) {
            SCOPED_TRACE("way " + std::to_string(k));
            const BearingAreaResult r = CalculateTraverseArea(ways[k], c.system);
            ASSERT_EQ(r.outcome, BearingAreaOutcome::Measured) << r.status;
            EXPECT_EQ(r.closingRowAdded, k == 2);
            EXPECT_EQ(r.results[0], c.area);
        }
    }
}

TEST(AreaByBearingsCalc, AClosingCourseDueNorthShowsNorth) {
    // South, East and back West: the closing course is due North, shown
    // 0°00'00" (not 360°00'00"); South, West, North: closed due East.
    const BearingAreaResult r =
        CalculateTraverseArea({Row("Azimuth", "180", "500"), Row("Azimuth", "90", "20"), Row("Azimuth", "270", "20")}, 1);
    ASSERT_TRUE(r.closingRowAdded);
    EXPECT_EQ(Shown(r.rows.back()), (std::vector<std::string>{"Closing Azimuth", Dms(0, 0, 0), "500.00", "", ""}));
    const BearingAreaResult w =
        CalculateTraverseArea({Row("SE", "0", "100"), Row("SW", "90", "30.7"), Row("NE", "0", "100")}, 1);
    ASSERT_TRUE(w.closingRowAdded);
    EXPECT_EQ(Shown(w.rows.back()), (std::vector<std::string>{"Closing Azimuth", Dms(90, 0, 0), "30.70", "", ""}));
}
