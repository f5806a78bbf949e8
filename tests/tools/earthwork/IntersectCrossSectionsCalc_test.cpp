#include "tools/earthwork/IntersectCrossSectionsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/TypedDecimal.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace velmora;

namespace {

using Row2 = std::array<std::string, 2>;
using Row4 = std::array<std::string, 4>;

XsEntries Slopes(double all, double controlElevation) { return {all, all, all, all, controlElevation}; }

const std::vector<XsPoint> kFlatGround = {{-50, 100}, {-25, 100}, {0, 100}, {25, 100}, {50, 100}};
const std::vector<XsPoint> kCrownedDesign = {{-12, 0}, {0, 0.24}, {12, 0}};

// Ground zigzagging between 99 and 101 every 10 from -60 to 60: a flat
// template at 100 crosses it in the middle of every segment it spans.
std::vector<XsPoint> Zigzag() {
    std::vector<XsPoint> g;
    for (int i = 0; i <= 12; ++i) g.push_back({-60.0 + 10 * i, i % 2 == 0 ? 99.0 : 101.0});
    return g;
}

}  // namespace

TEST(IntersectCrossSectionsCalc, FillExampleCrossesAtSixteenWithOneFillArea) {
    const XsSolution s = SolveCrossSections(Slopes(2, 102), kFlatGround, kCrownedDesign);
    EXPECT_EQ(s.outcome, XsOutcome::Intersected);
    EXPECT_EQ(s.attempts, 1);
    ASSERT_EQ(s.crossingRows.size(), 2u);
    EXPECT_EQ(s.crossingRows[0], (Row4{"-16.0", "100.0", "", ""}));
    EXPECT_EQ(s.crossingRows[1], (Row4{"16.0", "100.0", "58.9", "Fill"}));
    EXPECT_EQ(s.cutText, "0.0");
    EXPECT_EQ(s.fillText, "58.9");
    EXPECT_NEAR(s.crossings[1].area, 58.9, 1e-12);
    ASSERT_EQ(s.templateRows.size(), 3u);
    EXPECT_EQ(s.templateRows[1], (Row2{"0.0", "102.2"}));
    EXPECT_DOUBLE_EQ(s.templ[1].y, 102.24);  // the first attempt caught both ends: no raise
    ASSERT_EQ(s.groundRows.size(), 5u);
    EXPECT_EQ(s.groundRows[0], (Row2{"-50.0", "100.0"}));
    EXPECT_STREQ(CrossSectionStatusText(s.outcome), "Data Entry OK");
}

TEST(IntersectCrossSectionsCalc, CutExampleCrossesAtEighteenWithOneCutArea) {
    const XsSolution s = SolveCrossSections(Slopes(2, 97), kFlatGround, kCrownedDesign);
    EXPECT_EQ(s.outcome, XsOutcome::Intersected);
    ASSERT_EQ(s.crossingRows.size(), 2u);
    EXPECT_EQ(s.crossingRows[0], (Row4{"-18.0", "100.0", "", ""}));
    EXPECT_EQ(s.crossingRows[1], (Row4{"18.0", "100.0", "87.1", "Cut"}));
    EXPECT_EQ(s.cutText, "87.1");
    EXPECT_EQ(s.fillText, "0.0");
}

TEST(IntersectCrossSectionsCalc, SlopeAndControlElevationChecks) {
    struct Case {
        XsEntries entries;
        const char* message;  // nullptr: accepted
        int marked;
    };
    const Case cases[] = {
        {{0.01, 0.01, 0.01, 0.01, 100}, nullptr, -1},
        {{99.99, 99.99, 99.99, 99.99, 100}, nullptr, -1},
        {{2, 2, 2, 2, 9999.99}, nullptr, -1},
        {{2, 2, 2, 2, -9999.99}, nullptr, -1},
        {{0.009, 2, 2, 2, 100}, "Cross sections do not intersect", 0},
        {{2, 2, 100, 2, 100}, "Cross sections do not intersect", 2},
        {{2, 0.009, 2, 100, 100}, "Cross sections do not intersect", 1},  // entries 1 and 3: 1 is marked
        {{2, 2, 2, 0, 10000}, "Cross sections do not intersect", 3},      // slopes are checked first
        {{2, 2, 2, 2, 10000}, "Control elevation out of range", 4},
        {{2, 2, 2, 2, -10000}, "Control elevation out of range", 4},
    };
    for (const Case& c : cases) {
        const auto refusal = CheckCrossSectionEntries(c.entries);
        if (!c.message) {
            EXPECT_FALSE(refusal) << c.entries.beginCut << " " << c.entries.controlElevation;
            continue;
        }
        ASSERT_TRUE(refusal) << c.message;
        EXPECT_STREQ(refusal->message, c.message);
        EXPECT_EQ(refusal->entry, c.marked);
    }
}

TEST(IntersectCrossSectionsCalc, AreasRoundToTenthsWithZeroCountedAsCut) {
    // A template peak of height h between crossings at -1 and 1 over flat ground: area h.
    struct Case {
        double h;
        double area;
        Row4 row;
        const char* cut;
        const char* fill;
    };
    const Case cases[] = {
        {0.04, 0.0, {"1.0", "100.0", "0.0", "Cut"}, "0.0", "0.0"},
        {0.06, 0.1, {"1.0", "100.0", "0.1", "Fill"}, "0.0", "0.1"},
        {-0.06, -0.1, {"1.0", "100.0", "0.1", "Cut"}, "0.1", "0.0"},
        // Exact halves: 100.05 - 100 is the typed 0.05, not 0.04999999999999716.
        {0.05, 0.1, {"1.0", "100.0", "0.1", "Fill"}, "0.0", "0.1"},
        {-0.05, 0.0, {"1.0", "100.0", "0.0", "Cut"}, "0.0", "0.0"},
        {0.35, 0.4, {"1.0", "100.0", "0.4", "Fill"}, "0.0", "0.4"},
    };
    for (const Case& c : cases) {
        const XsSolution s = SolveCrossSections(Slopes(2, 100), kFlatGround, {{-1, 0}, {0, c.h}, {1, 0}});
        ASSERT_EQ(s.outcome, XsOutcome::Intersected) << c.h;
        ASSERT_EQ(s.crossingRows.size(), 2u) << c.h;
        EXPECT_EQ(s.crossingRows[0][0], "-1.0");
        EXPECT_EQ(s.crossingRows[1], c.row) << c.h;
        EXPECT_DOUBLE_EQ(s.crossings[1].area, c.area) << c.h;
        EXPECT_EQ(s.cutText, c.cut) << c.h;
        EXPECT_EQ(s.fillText, c.fill) << c.h;
    }
}

// A crown of 0.3 on a 15-wide template over the worked ground: the areas are
// exact quarters (161/4, -243/4), held a hair off the half. Fill halves go up,
// cut halves up toward zero, as Int(10 A + 0.5) takes the exact area.
TEST(IntersectCrossSectionsCalc, AHalfTenthIsJudgedOnTheAreasFifteenDigits) {
    struct Case {
        double controlElevation;
        std::vector<XsPoint> design;
        Row4 row;
        const char *cut, *fill;
    };
    const std::vector<XsPoint> crown = {{-7.5, 0}, {0, 0.3}, {7.5, 0}};
    const Case cases[] = {
        {102, crown, {"11.5", "100.0", "40.3", "Fill"}, "0.0", "40.3"},  // 40.25, held as 40.24999999999998
        {97, crown, {"13.5", "100.0", "60.7", "Cut"}, "60.7", "0.0"},    // -60.75, held as -60.75000000000002
        {102, {{-7.5, 0}, {0, 0.24}, {7.5, 0}}, {"11.5", "100.0", "39.8", "Fill"}, "0.0", "39.8"},
        {102, kCrownedDesign, {"16.0", "100.0", "58.9", "Fill"}, "0.0", "58.9"},
    };
    for (const Case& c : cases) {
        const XsSolution s = SolveCrossSections(Slopes(2, c.controlElevation), kFlatGround, c.design);
        ASSERT_EQ(s.outcome, XsOutcome::Intersected) << c.controlElevation;
        ASSERT_EQ(s.crossingRows.size(), 2u) << c.controlElevation;
        EXPECT_EQ(s.crossingRows[1], c.row) << c.controlElevation;
        EXPECT_EQ(s.cutText, c.cut) << c.controlElevation;
        EXPECT_EQ(s.fillText, c.fill) << c.controlElevation;
    }
}

TEST(IntersectCrossSectionsCalc, ThirtyGroundAndFifteenDesignPointsCalculate) {
    std::vector<XsPoint> ground;
    for (int i = 0; i < 30; ++i) ground.push_back({-145.0 + 10 * i, 100});
    std::vector<XsPoint> design;
    for (int i = 0; i < 15; ++i) design.push_back({-14.0 + 2 * i, i == 7 ? 0.5 : 0.0});
    const XsSolution s = SolveCrossSections(Slopes(2, 101), ground, design);
    EXPECT_EQ(s.outcome, XsOutcome::Intersected);
    EXPECT_EQ(s.groundRows.size(), 30u);
    EXPECT_EQ(s.templateRows.size(), 15u);
    ASSERT_EQ(s.crossingRows.size(), 2u);
    EXPECT_EQ(s.crossingRows[0][0], "-16.0");
    EXPECT_EQ(s.crossingRows[1][0], "16.0");
}

TEST(IntersectCrossSectionsCalc, TenCrossingsAreKeptAndAnEleventhIsTooMany) {
    // Template from -40 to 40: the two side slopes and eight crossings of the zigzag.
    const XsSolution ten = SolveCrossSections(Slopes(2, 100), Zigzag(), {{-40, 0}, {40, 0}});
    EXPECT_EQ(ten.outcome, XsOutcome::Intersected);
    ASSERT_EQ(ten.crossingRows.size(), 10u);
    EXPECT_EQ(ten.crossingRows[0][0], "-41.4");
    EXPECT_EQ(ten.crossingRows[1][0], "-35.0");
    EXPECT_EQ(ten.crossingRows[9][0], "41.4");

    const XsSolution eleven = SolveCrossSections(Slopes(2, 100), Zigzag(), {{-50, 0}, {50, 0}});
    EXPECT_EQ(eleven.outcome, XsOutcome::TooManyIntersections);
    EXPECT_TRUE(eleven.crossingRows.empty());
    EXPECT_TRUE(eleven.groundRows.empty());
    EXPECT_STREQ(CrossSectionStatusText(eleven.outcome), "Too many intersections");
}

TEST(IntersectCrossSectionsCalc, NoCrossingOrACrossingOffTheSurveyedGroundDoesNotIntersect) {
    // Far above the ground with the flattest fill slopes: nothing reaches the ground.
    const XsSolution none = SolveCrossSections(Slopes(99.99, 9999), kFlatGround, kCrownedDesign);
    EXPECT_EQ(none.outcome, XsOutcome::DoesNotIntersect);
    EXPECT_TRUE(none.crossingRows.empty());
    EXPECT_EQ(none.cutText, "");
    EXPECT_STREQ(CrossSectionStatusText(none.outcome), "Design section does not intersect");

    // Ground surveyed only from -10 to 10: the catch points at +-16 lie on its extensions.
    const XsSolution off = SolveCrossSections(Slopes(2, 102), {{-10, 100}, {10, 100}}, kCrownedDesign);
    EXPECT_EQ(off.outcome, XsOutcome::DoesNotIntersect);
    EXPECT_TRUE(off.groundRows.empty());

    // A crossing whose shown offset equals the first ground point's shown offset.
    const XsSolution edge = SolveCrossSections(Slopes(2, 102), {{-16.04, 100}, {50, 100}}, kCrownedDesign);
    EXPECT_EQ(edge.outcome, XsOutcome::DoesNotIntersect);
}

TEST(IntersectCrossSectionsCalc, MissedCatchPointRaisesTheTemplateOnce) {
    // A V-shaped template that cuts into flat ground while its fill slopes stay above it.
    const XsSolution s = SolveCrossSections(Slopes(99.99, 100), kFlatGround, {{-10, 20}, {0, -5}, {10, 20}});
    EXPECT_EQ(s.attempts, 2);
    EXPECT_EQ(s.outcome, XsOutcome::Intersected);
    ASSERT_EQ(s.templ.size(), 3u);
    EXPECT_NEAR(s.templ[0].y, 120.001, 1e-9);
    EXPECT_NEAR(s.templ[1].y, 95.001, 1e-9);
    ASSERT_EQ(s.crossingRows.size(), 2u);
    EXPECT_EQ(s.crossingRows[1], (Row4{"2.0", "100.0", "10.0", "Cut"}));
}

TEST(IntersectCrossSectionsCalc, GroundAtTheTemplateEndPutsThatEndInFill) {
    // Ground exactly at the template's first point: the fill slope (2:1) runs down from
    // it and meets the ground again where it drops steeply; a cut slope (50:1) would not.
    const std::vector<XsPoint> ground = {{-60, 50}, {-50, 90}, {-10, 100}, {10, 100}, {50, 100}};
    const XsSolution s = SolveCrossSections({50, 2, 50, 2, 100}, ground, {{-10, 0}, {0, 1}, {10, 0}});
    ASSERT_EQ(s.outcome, XsOutcome::Intersected);
    ASSERT_EQ(s.crossingRows.size(), 3u);
    EXPECT_EQ(s.crossingRows[0], (Row4{"-52.9", "78.6", "", ""}));
    EXPECT_EQ(s.crossingRows[1][0], "-10.0");
    EXPECT_EQ(s.crossingRows[1][3], "Cut");
    EXPECT_EQ(s.crossingRows[2], (Row4{"10.0", "100.0", "10.0", "Fill"}));
}

TEST(IntersectCrossSectionsCalc, ACrossingAtAGroundPointCountsOnce) {
    // The template's side slopes meet the ground exactly at the points -20 and 20.
    const XsSolution s = SolveCrossSections(Slopes(2, 104), {{-40, 100}, {-20, 100}, {20, 100}, {40, 100}},
                                                {{-12, 0}, {12, 0}});
    ASSERT_EQ(s.outcome, XsOutcome::Intersected);
    ASSERT_EQ(s.crossingRows.size(), 2u);
    EXPECT_EQ(s.crossingRows[0][0], "-20.0");
    EXPECT_EQ(s.crossingRows[1][0], "20.0");
    EXPECT_EQ(s.crossingRows[1][2], "128.0");
}

TEST(IntersectCrossSectionsCalc, ParallelLinesGiveNoCrossing) {
    EXPECT_FALSE(SegmentCrossing(0, 0, 10, 5, 2, 3, 12, 8));
    // Ground falling along the end fill slope, 10 below it: no stand-in crossing far out at elevation 0.
    const XsSolution s = SolveCrossSections(Slopes(2, 160), {{2000, 100}, {2500, 100}, {2600, 50}},
                                                {{2200, 0}, {2400, 0}});
    for (const XsCrossing& c : s.crossings) EXPECT_NE(c.x, 3000);
    EXPECT_EQ(s.attempts, 2);
    ASSERT_EQ(s.crossingRows.size(), 1u);
    EXPECT_EQ(s.crossingRows[0][0], "2080.0");
}

TEST(IntersectCrossSectionsCalc, ImpossibleGeometryTakesTheErrorPath) {
    const std::vector<XsPoint> design = kCrownedDesign;
    const struct {
        const char* what;
        std::vector<XsPoint> ground;
        std::vector<XsPoint> design;
    } cases[] = {
        {"no ground", {}, design},
        {"one ground point", {{0, 100}}, design},
        {"no design point", kFlatGround, {}},
        {"two ground points at one offset", {{-50, 100}, {0, 100}, {0, 101}, {50, 100}}, design},
        {"two design points at one offset", kFlatGround, {{-12, 0}, {0, 0.24}, {0, 0.5}, {12, 0}}},
        {"template right of the ground", {{-50, 100}, {-20, 100}}, {{0, 0}, {10, 0}}},
        {"template left of the ground", {{20, 100}, {50, 100}}, {{0, 0}, {10, 0}}},
        {"huge offsets", {{-1e300, 100}, {1e300, 100}}, design},
        {"offsets beyond what is shown", {{-5e12, 100}, {5e12, 100}}, design},
    };
    for (const auto& c : cases) EXPECT_THROW(SolveCrossSections(Slopes(2, 102), c.ground, c.design), CalcError) << c.what;
}

TEST(IntersectCrossSectionsCalc, PointListsAreReadFromTheCellTexts) {
    const std::vector<XsCellRow> ground = {
        {"-50", "100"}, {"", ""}, {"-25", ""}, {"1-2", "100"}, {"0", "100.5"}, {".", "3"}, {"50", "100"}, {"", ""}};
    const std::vector<XsPoint> g = GroundPointsFromRows(ground);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[1].x, 0);
    EXPECT_EQ(g[1].y, 100.5);
    EXPECT_EQ(g[2].x, 50);

    // Rows up to the last complete one: blanks passed over, rows after it ignored.
    const std::vector<XsCellRow> design = {{"-12", "0"}, {"", "5"}, {"0", "0.24"}, {"12", "0"}, {"13", ""}, {"x", ""}};
    const std::vector<XsPoint> d = DesignPointsFromRows(design);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1].y, 0.24);

    // Text that is not a number among them fails.
    EXPECT_THROW(DesignPointsFromRows({{"-12", "0"}, {"1-2", ""}, {"12", "0"}}), CalcError);
    EXPECT_THROW(DesignPointsFromRows({{"-12", "0"}, {"3", "."}, {"12", "0"}}), CalcError);
    EXPECT_TRUE(DesignPointsFromRows({{"", ""}, {"-", "1"}}).empty());
}

namespace {

// Moves a section along and up: the same problem, other offsets and elevations.
std::vector<XsPoint> Moved(std::vector<XsPoint> points, double dx, double dy) {
    for (XsPoint& p : points) {
        p.x = DecimalSum(p.x, dx);
        p.y = DecimalSum(p.y, dy);
    }
    return points;
}

}  // namespace

// A design point the control elevation puts exactly on the ground is a
// crossing, decided on the typed decimals: 99.40 + 0.20 is the ground's
// 99.60, though in binary it lies one unit above it. Both segments meeting
// there must not pass it to each other.
TEST(IntersectCrossSectionsCalc, ADesignPointOnTheGroundIsOneCrossingAnywhere) {
    const std::vector<XsPoint> ground = {{-60, 100.00}, {-56, 99.60}, {-43.50, 99.60}, {-18.50, 99.60}};
    const std::vector<XsPoint> design = {{-41.00, 0.00}, {-39.50, 0.25}, {-37.00, 0.20}, {-36.00, 0.50}, {-35.00, 0.00}};
    const struct {
        double dx, dy;
        const char* onGround;
    } places[] = {{0, 0, "-37.0"}, {0, 8900, "-37.0"}, {100000, 0, "99963.0"}, {100000, 8900, "99963.0"},
                  {-3700.4, 1234.56, "-3737.4"}};
    for (const auto& at : places) {
        SCOPED_TRACE(testing::Message() << at.dx << ", " << at.dy);
        const XsEntries e{1.50, 0.50, 1.00, 1.50, DecimalSum(99.40, at.dy)};
        const XsSolution s = SolveCrossSections(e, Moved(ground, at.dx, at.dy), Moved(design, at.dx, 0));
        ASSERT_EQ(s.outcome, XsOutcome::Intersected);
        ASSERT_EQ(s.crossingRows.size(), 5u);
        EXPECT_EQ(s.crossingRows[2][0], at.onGround);
        // -0.15 (a cut's half tenth, toward zero), 0.07, 0.24, -0.06.
        const char* areas[][2] = {{"0.1", "Cut"}, {"0.1", "Fill"}, {"0.2", "Fill"}, {"0.1", "Cut"}};
        for (int c = 1; c < 5; ++c) {
            EXPECT_EQ(s.crossingRows[c][2], areas[c - 1][0]) << c;
            EXPECT_EQ(s.crossingRows[c][3], areas[c - 1][1]) << c;
        }
        EXPECT_EQ(s.cutText, "0.2");
        EXPECT_EQ(s.fillText, "0.3");
    }
}

// Areas that are exact half tenths, wherever the section lies: a fill half
// goes up, a cut half toward zero. The crossings are worked from the near end
// of each line, so the side slope's far end, 1000 away, does not cancel them.
TEST(IntersectCrossSectionsCalc, AnExactHalfTenthRoundsByTheFrameRuleAnywhere) {
    const std::vector<XsPoint> flat = {{-60, 100.00}, {0, 100.00}, {60, 100.00}};
    const std::vector<XsPoint> box = {{-5, 0}, {5, 0}};
    const std::vector<XsPoint> crown = {{-7.5, 0}, {0, 0.3}, {7.5, 0}};
    struct Case {
        const char* what;
        const std::vector<XsPoint>* ground;
        const std::vector<XsPoint>* design;
        double slopes, controlElevation;
        const char *area, *kind;
    };
    const Case cases[] = {
        {"box 0.5 below flat ground: 5.75 cut", &flat, &box, 3, 99.50, "5.7", "Cut"},
        {"box 0.5 above flat ground: 5.75 fill", &flat, &box, 3, 100.50, "5.8", "Fill"},
        {"crown in fill: 40.25", &kFlatGround, &crown, 2, 102, "40.3", "Fill"},
        {"crown in cut: 60.75", &kFlatGround, &crown, 2, 97, "60.7", "Cut"},
    };
    const double shifts[][2] = {{0, 0}, {0, 8900}, {100000, 0}, {-54321.37, 9776.54}, {1234.56, -7654.32}};
    for (const Case& c : cases)
        for (const auto& at : shifts) {
            SCOPED_TRACE(testing::Message() << c.what << " moved " << at[0] << ", " << at[1]);
            const XsSolution s = SolveCrossSections(Slopes(c.slopes, DecimalSum(c.controlElevation, at[1])),
                                                    Moved(*c.ground, at[0], at[1]), Moved(*c.design, at[0], 0));
            ASSERT_EQ(s.outcome, XsOutcome::Intersected);
            ASSERT_EQ(s.crossingRows.size(), 2u);
            EXPECT_EQ(s.crossingRows[1][2], c.area);
            EXPECT_EQ(s.crossingRows[1][3], c.kind);
            EXPECT_EQ(std::string(c.kind) == "Cut" ? s.cutText : s.fillText, c.area);
        }
}

// Stretches whose area is an exact half tenth, one bounded by a ground point
// and two by a template point: their products in binary were off by more
// than the area's 15th digit (4.05 showed 4.0, 0.05 showed 0.0).
TEST(IntersectCrossSectionsCalc, AStretchOfAHalfTenthIsThatHalf) {
    struct Case {
        XsPoint p, q, between;
        bool ground;  // the point between is the ground's, else the template's
        double area;
    };
    const Case cases[] = {
        {{-5.65, 1006.27}, {43.15, 1003.81}, {28.55, 1004.38}, true, 4.1},          // 4.05
        {{-13.44, 500004.33}, {28.23, 500009.94}, {27.19, 500009.62}, false, -3.7},  // -3.75
        {{-35.54, 500008.25}, {44.16, 500006.86}, {-18.84, 500007.96}, false, 0.1},  // 0.05
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.between.x << ", " << c.between.y);
        const XsPoint before{c.p.x - 10, c.p.y}, after{c.q.x + 10, c.q.y};
        const std::vector<XsPoint> ground =
            c.ground ? std::vector<XsPoint>{before, c.between, after} : std::vector<XsPoint>{before, after};
        const std::vector<XsPoint> templ =
            c.ground ? std::vector<XsPoint>{before, after} : std::vector<XsPoint>{before, c.between, after};
        EXPECT_EQ(StretchArea(c.p, c.q, ground, templ), c.area);
    }
}

// Where the ground meets the template's first point exactly, that end is in
// fill (the ground is not above it), judged on the decimals: 99.10 + 0.60 is
// the ground's 99.70, though in binary it lies one unit below it. The fill
// slope then meets the ground again where it drops steeply.
TEST(IntersectCrossSectionsCalc, GroundExactlyAtATemplateEndIsNotAboveIt) {
    const std::vector<XsPoint> ground = {{-60, 49.70}, {-50, 89.70}, {-10, 99.70}, {10, 99.70}, {50, 99.70}};
    const XsSolution s = SolveCrossSections({50, 2, 50, 2, 99.10}, ground, {{-10, 0.60}, {0, 1.60}, {10, 0.60}});
    ASSERT_EQ(s.outcome, XsOutcome::Intersected);
    ASSERT_EQ(s.crossingRows.size(), 3u);
    EXPECT_EQ(s.crossingRows[0], (Row4{"-52.9", "78.3", "", ""}));
    EXPECT_EQ(s.crossingRows[1][0], "-10.0");
    EXPECT_EQ(s.crossingRows[1][3], "Cut");
    EXPECT_EQ(s.crossingRows[2], (Row4{"10.0", "99.7", "10.0", "Fill"}));
}
