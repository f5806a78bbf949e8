#include "tools/channels/NaturalChannelsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "tests/support/CalcTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace velmora {
namespace {

const std::vector<SectionRow> kTriangle = {{"0", "10", ".035"}, {"10", "0", ".035"}, {"20", "10", ".035"}};

std::vector<SectionRow> Compound() {
    const double x[] = {0, 0, 20, 30, 40, 60, 60};
    const double e[] = {106, 104, 103, 100, 103, 104, 106};
    const char* n[] = {"0.05", "0.05", "0.03", "0.03", "0.05", "0.05", "0.05"};
    std::vector<SectionRow> rows;
    for (int i = 0; i < 7; ++i) rows.push_back({ShortestText(x[i]), ShortestText(e[i]), n[i]});
    return rows;
}

NaturalChannelInput Input(SolveFor f, const char* depth, const char* flow, const char* slope,
                          std::vector<SectionRow> rows, MeasurementSystem system = EnglishSystem) {
    NaturalChannelInput in;
    in.solveFor = f;
    in.depth = depth;
    in.flow = flow;
    in.slope = slope;
    in.rows = std::move(rows);
    in.system = system;
    return in;
}

std::vector<std::string> Figures(const NaturalChannelResult& r) {
    return {r.solvedText, r.areaText, r.perimeterText, r.velocityText, r.froudeText, r.regime};
}

TEST(NaturalChannelsCalc, TriangleFlowBothSystemsAndSteepSlope) {
    NaturalChannelResult r = SolveNaturalChannel(Input(SolveFor::Flow, "5", "", "0.001", kTriangle));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(Figures(r), (std::vector<std::string>{"49.07", "25.00", "14.14", "1.96", "0.22", "sub-critical flow"}));
    EXPECT_DOUBLE_EQ(r.topWidth, 10);

    r = SolveNaturalChannel(Input(SolveFor::Flow, "5", "", "0.001", kTriangle, MetricSystem));
    EXPECT_EQ(Figures(r),
              (std::vector<std::string>{"33.023", "25.000", "14.142", "1.321", "0.267", "sub-critical flow"}));

    r = SolveNaturalChannel(Input(SolveFor::Flow, "1", "", "0.05", kTriangle));
    EXPECT_EQ(Figures(r), (std::vector<std::string>{"4.75", "1.00", "2.83", "4.75", "1.18", "super-critical flow"}));
}

TEST(NaturalChannelsCalc, DepthAndSlopeSolvesGiveTheShownFigures) {
    NaturalChannelResult r = SolveNaturalChannel(Input(SolveFor::Depth, "", "49.07", "0.001", kTriangle));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.passes, 15);
    EXPECT_EQ(r.solvedText, "5.00");
    EXPECT_DOUBLE_EQ(r.solvedValue, 5);

    r = SolveNaturalChannel(Input(SolveFor::Slope, "5", "49.07", "", kTriangle));
    EXPECT_EQ(r.solvedText, "0.0010");
    EXPECT_LT(r.solvedValue, 0.001);

    r = SolveNaturalChannel(Input(SolveFor::Depth, "", "100", "0.002", Compound()));
    EXPECT_EQ(r.passes, 17);
    EXPECT_EQ(r.solvedText, "103.16");
    // The shown surface less the single-precision datum 100.
    EXPECT_EQ(FormatPattern(r.solvedValue, "###0.00"), "3.16");
}

TEST(NaturalChannelsCalc, DepthSearchSettlesTheShownDigits) {
    // The 0.1 % stop alone shows an area of 294.35 (its surface 0.0003 too high).
    const NaturalChannelResult r = SolveNaturalChannel(Input(SolveFor::Depth, "", "1500", "0.002", Compound()));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.passes, 13);
    EXPECT_EQ(r.areaText, "294.33");
    const WettedSums at = WettedSection(
        {{0, 106, .05}, {0, 104, .05}, {20, 103, .03}, {30, 100, .03}, {40, 103, .05}, {60, 104, .05}, {60, 106, .05}},
        r.waterSurface, 1.486);
    EXPECT_NEAR(std::sqrt(0.002) * at.Conveyance, 1500, 1e-4);
}

// The 0.1 % stop can accept a surface just inside the search's 200 whose
// root lies above it: the surface shown is the root's.
TEST(NaturalChannelsCalc, ASurfaceJustAboveTheSearchRangeIsSettled) {
    const std::vector<SectionPoint> walls = {{0, 300, .03}, {0, 0, .03}, {10, 0, .03}, {10, 300, .03}};
    for (const double ws : {200.05, 200.1}) {
        const double Q = std::sqrt(0.001) * WettedSection(walls, ws, 1.486).Conveyance;
        const WaterSurfaceSearch found = SearchWaterSurface(walls, Q, 0.001, 1.486);
        ASSERT_TRUE(found.waterSurface);
        EXPECT_NEAR(*found.waterSurface, ws, 1e-9 * ws);
    }
}

// The same 0.1 % stop beside 200 where the root lies above a bench of
// roughness 0 (no flow can be worked once it is wet): the widening cannot
// confirm a root, so no surface shows.
TEST(NaturalChannelsCalc, NoSurfaceWhereNoTrialConfirmsTheRoot) {
    const std::vector<SectionPoint> walls = {{0, 300, .03}, {0, 0, .03}, {10, 0, .03}, {10, 300, .03}};
    const std::vector<SectionPoint> bench = {{0, 300, .03},    {0, 0, .03},      {10, 0, .03},
                                             {10, 200.08, 0}, {20, 200.08, .03}, {20, 300, .03}};
    const double Q = std::sqrt(0.001) * WettedSection(walls, 200.09, 1.486).Conveyance;
    EXPECT_TRUE(SearchWaterSurface(walls, Q, 0.001, 1.486).waterSurface);
    const WaterSurfaceSearch found = SearchWaterSurface(bench, Q, 0.001, 1.486);
    EXPECT_FALSE(found.waterSurface) << *found.waterSurface;
    EXPECT_LE(found.passes, 50);
}

// An independent oracle: the section's sums in long double and the depth
// search's own start, halving and 0.1 % test, then halving on to the long
// double's resolution. Every shown figure of a depth solve must be the one
// worked from this exact surface.
struct ExactPoint {
    long double x, e, n;
};
struct ExactSums {
    long double area = 0, perimeter = 0, conveyance = 0, topWidth = 0;
};
ExactSums ExactSection(const std::vector<ExactPoint>& pts, long double ws, long double k) {
    ExactSums s;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const ExactPoint &a = pts[i], &b = pts[i + 1];
        const long double lowE = std::min(a.e, b.e), highE = std::max(a.e, b.e);
        if (ws < lowE) continue;
        long double area = 0, perimeter = 0, top = 0;
        if (ws < highE) {
            const long double depth = ws - lowE;
            const long double run = std::fabs(b.x - a.x) * depth / (highE - lowE);
            area = depth * run / 2;
            perimeter = std::sqrt(depth * depth + run * run);
            top = run;
        } else {
            top = std::fabs(b.x - a.x);
            area = (ws - (a.e + b.e) / 2) * top;
            perimeter = std::hypot(b.x - a.x, b.e - a.e);
        }
        if (area > 0) s.conveyance += k / a.n * std::pow(area, 5.0L / 3) / std::pow(perimeter, 2.0L / 3);
        s.area += area;
        s.perimeter += perimeter;
        s.topWidth += top;
    }
    return s;
}
struct ExactDepthSolve {
    long double surface, area, perimeter, velocity, froude;
};
ExactDepthSolve ExactDepth(const std::vector<ExactPoint>& pts, long double Q, long double slope, bool metric) {
    const long double k = metric ? 1 : 1.486L, g = metric ? 9.81L : 32.2L;
    long double low = pts[0].e;
    for (const ExactPoint& p : pts) low = std::min(low, p.e);
    const auto flow = [&](long double ws) { return std::sqrt(slope) * ExactSection(pts, ws, k).conveyance; };
    const long double ws = test::ExactSearchRoot(
                               low, low + 200, 50, [&](long double x) { return flow(x) - Q; },
                               [&](long double x) { return 0.001L * Q > std::fabs(flow(x) - Q); })
                               .value();
    const ExactSums s = ExactSection(pts, ws, k);
    return {ws, s.area, s.perimeter, Q / s.area, std::sqrt(Q * Q * s.topWidth / (g * s.area * s.area * s.area))};
}

// A typed text as the program reads it (in the C locale, whatever the user's region).
long double Typed(const std::string& text) { return static_cast<long double>(*ReadNumericText(text)); }

std::vector<ExactPoint> ExactPoints(const std::vector<SectionRow>& rows) {
    std::vector<ExactPoint> pts;
    for (const SectionRow& r : rows) pts.push_back({Typed(r[0]), Typed(r[1]), Typed(r[2])});
    return pts;
}

// Metric, from the sweep that found the last-digit misses.
const std::vector<SectionRow> kSurveyed = {{"77.72", "433.49", "0.088"},
                                           {"87.48", "421.5", "0.026"},
                                           {"122.66", "432.55", "0.072"},
                                           {"235.23", "424.19", "0.038"},
                                           {"319.28", "433.87", "0.085"}};

TEST(NaturalChannelsCalc, DepthSolvesShowTheExactSurfacesFigures) {
    // Stopped at 1e-9 relative, this surface showed the area 406.851.
    const NaturalChannelResult cited =
        SolveNaturalChannel(Input(SolveFor::Depth, "", "753.71", "0.00152", kSurveyed, MetricSystem));
    ASSERT_TRUE(cited.solved);
    EXPECT_EQ(cited.solvedText, "429.273");
    EXPECT_EQ(cited.areaText, "406.850");
    EXPECT_NEAR(cited.waterSurface, 429.2727244828, 1e-10);

    struct Case {
        std::vector<SectionRow> rows;
        MeasurementSystem system;
        const char* slope;
        std::string flow;  // typed; or empty: the flow at the surface `at`
        double at;
    };
    const std::vector<SectionRow> fourPoints = {
        {"74.58", "101.6", "0.048"}, {"83.24", "101.69", "0.063"}, {"135.5", "95.35", "0.04"}, {"228.61", "103.79", "0.054"}};
    const std::vector<Case> cases = {
        {kSurveyed, MetricSystem, "0.00152", "753.71", 0},
        {kSurveyed, MetricSystem, "0.00587", "3411.13", 0},
        {kSurveyed, MetricSystem, "0.00152", "", 421.75},    // just above the lowest point
        {kSurveyed, MetricSystem, "0.00152", "", 424.19},    // at a point beside higher neighbours
        {kSurveyed, MetricSystem, "0.00152", "", 428.37},    // between points
        {kSurveyed, MetricSystem, "0.00152", "", 432.55},    // at an inner bank's top
        {kSurveyed, MetricSystem, "0.0086", "", 433.49},     // at the left end point
        {kSurveyed, EnglishSystem, "0.00813", "1275.31", 0},
        {kSurveyed, EnglishSystem, "0.002", "", 430.0},
        {Compound(), EnglishSystem, "0.002", "", 103},       // at the elevation of two points
        {Compound(), EnglishSystem, "0.002", "", 104},       // at the foot of each step
        {Compound(), EnglishSystem, "0.002", "1500", 0},
        {Compound(), MetricSystem, "0.002", "", 101.37},
        {fourPoints, MetricSystem, "0.0096", "", 101.6},     // the first point's elevation
        {fourPoints, MetricSystem, "0.0096", "", 101.69},
        {fourPoints, EnglishSystem, "0.0096", "", 98.123},
        {fourPoints, EnglishSystem, "0.0096", "1057.41", 0},
    };
    for (const Case& c : cases) {
        const bool metric = c.system == MetricSystem;
        const std::vector<ExactPoint> pts = ExactPoints(c.rows);
        const long double slope = Typed(c.slope);
        std::string flow = c.flow;
        if (flow.empty())
            flow = ShortestText(static_cast<double>(std::sqrt(slope) *
                                                    ExactSection(pts, c.at, metric ? 1 : 1.486L).conveyance));
        SCOPED_TRACE(std::string(metric ? "Metric " : "English ") + c.slope + " flow " + flow);
        const NaturalChannelResult r = SolveNaturalChannel(Input(SolveFor::Depth, "", flow.c_str(), c.slope, c.rows, c.system));
        ASSERT_TRUE(r.solved) << r.message;
        const ExactDepthSolve x = ExactDepth(pts, Typed(flow), slope, metric);
        if (c.flow.empty()) {
            EXPECT_NEAR(static_cast<double>(x.surface), c.at, 1e-9);
        }
        const auto shown = [&](long double v) { return FormatLength(c.system, static_cast<double>(v)); };
        EXPECT_EQ(Figures(r), (std::vector<std::string>{shown(x.surface), shown(x.area), shown(x.perimeter),
                                                        shown(x.velocity), shown(x.froude), r.regime}));
    }
}

TEST(NaturalChannelsCalc, CompoundChannelFlows) {
    struct Case {
        const char* depth;
        std::vector<std::string> figures;  // flow, area, perimeter
    };
    const std::vector<Case> cases = {{"2", {"28.70", "13.33", "13.92"}},
                                     {"3.5", {"139.31", "45.00", "40.91"}},
                                     {"5", {"", "130.00", "62.93"}},
                                     {"7", {"", "250.00", "64.93"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        const NaturalChannelResult r = SolveNaturalChannel(Input(SolveFor::Flow, c.depth, "", "0.002", Compound()));
        ASSERT_TRUE(r.solved);
        if (!c.figures[0].empty()) {
            EXPECT_EQ(r.solvedText, c.figures[0]);
        }
        EXPECT_EQ(r.areaText, c.figures[1]);
        EXPECT_EQ(r.perimeterText, c.figures[2]);
        if (std::string(c.depth) >= "5") {
            EXPECT_DOUBLE_EQ(r.topWidth, 60);
        }
    }
}

// One wet piece of a section as worked by hand: its area, wetted length and roughness.
struct Piece {
    double area, perimeter, n;
};

// Manning's formula over hand-worked pieces: each piece carries
// (k / n) a^(5/3) / p^(2/3) times the slope's root; a piece of no area carries nothing.
struct Manning {
    double flow, area, perimeter, velocity, froude;
};
Manning FromPieces(const std::vector<Piece>& pieces, double topWidth, double k, double slope, double g) {
    double area = 0, perimeter = 0, conveyance = 0;
    for (const Piece& p : pieces) {
        area += p.area;
        perimeter += p.perimeter;
        if (p.area > 0) conveyance += k / p.n * std::pow(p.area, 5.0 / 3) / std::pow(p.perimeter, 2.0 / 3);
    }
    const double flow = std::sqrt(slope) * conveyance;
    return {flow, area, perimeter, flow / area, std::sqrt(flow * flow * topWidth / (g * area * area * area))};
}

// Water exactly at a point's elevation beside a higher neighbour wets a piece
// of no area and no length, which conveys nothing; the depths at and between
// the points' elevations each give Manning's flow over the wet pieces.
TEST(NaturalChannelsCalc, WaterAtAPointsElevationIsAWaterLevelLikeAnyOther) {
    const double r109 = std::sqrt(109), r401 = std::sqrt(401), r37 = std::sqrt(37);
    // The compound channel (English, slope 0.002) and a Metric channel on a datum
    // of 10 with the points (0, 13), (4, 12), (10, 10), (16, 11), (22, 12), (22, 13)
    // and the roughness 0.04, 0.04, 0.03, 0.03, 0.05, 0.05 (slope 0.0096).
    const std::vector<SectionRow> metric = {{"0", "13", "0.04"},  {"4", "12", "0.04"},  {"10", "10", "0.03"},
                                            {"16", "11", "0.03"}, {"22", "12", "0.05"}, {"22", "13", "0.05"}};
    struct Case {
        MeasurementSystem system;
        const char* depth;
        std::vector<Piece> pieces;
        double topWidth;
    };
    const std::vector<Case> cases = {
        // Between 100 and 103: the two sides of the V.
        {EnglishSystem, "2.5", std::vector<Piece>(2, {2.5 * 25.0 / 3 / 2, std::sqrt(6.25 + 625.0 / 9), 0.03}), 50.0 / 3},
        // At 103, the elevation of (20, 103) and (40, 103), whose outer neighbours are higher.
        {EnglishSystem, "3", {{15, r109, 0.03}, {15, r109, 0.03}}, 20},
        {EnglishSystem, "3.5",
         {{2.5, std::sqrt(100.25), 0.05}, {20, r109, 0.03}, {20, r109, 0.03}, {2.5, std::sqrt(100.25), 0.05}}, 40},
        // At 104, the foot of each vertical step.
        {EnglishSystem, "4", {{10, r401, 0.05}, {25, r109, 0.03}, {25, r109, 0.03}, {10, r401, 0.05}}, 60},
        {EnglishSystem, "4.5",
         {{0, 0.5, 0.05}, {20, r401, 0.05}, {30, r109, 0.03}, {30, r109, 0.03}, {20, r401, 0.05}, {0, 0.5, 0.05}}, 60},
        {MetricSystem, "0.5", {{0.375, std::sqrt(2.5), 0.04}, {0.75, std::sqrt(9.25), 0.03}}, 4.5},
        // At 11, the elevation of (16, 11) beside the higher (22, 12).
        {MetricSystem, "1", {{1.5, std::sqrt(10), 0.04}, {3, r37, 0.03}}, 9},
        {MetricSystem, "1.5", {{3.375, std::sqrt(22.5), 0.04}, {6, r37, 0.03}, {0.75, std::sqrt(9.25), 0.03}}, 13.5},
        // At 12: (4, 12) beside the higher (0, 13), and the foot of the step at 22.
        {MetricSystem, "2", {{6, std::sqrt(40), 0.04}, {9, r37, 0.03}, {3, r37, 0.03}}, 18},
        // At 13, the elevation of both end points: the step at 22 is wholly wet.
        {MetricSystem, "3",
         {{2, std::sqrt(17), 0.04}, {12, std::sqrt(40), 0.04}, {15, r37, 0.03}, {9, r37, 0.03}, {0, 1, 0.05}}, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system == EnglishSystem ? "English " : "Metric ") + c.depth);
        const bool english = c.system == EnglishSystem;
        const Manning m = english ? FromPieces(c.pieces, c.topWidth, 1.486, 0.002, 32.2)
                                  : FromPieces(c.pieces, c.topWidth, 1, 0.0096, 9.81);
        const NaturalChannelResult r = SolveNaturalChannel(
            Input(SolveFor::Flow, c.depth, "", english ? "0.002" : "0.0096", english ? Compound() : metric, c.system));
        ASSERT_TRUE(r.solved) << r.message;
        EXPECT_NEAR(r.solvedValue, m.flow, 1e-9 * m.flow);
        EXPECT_NEAR(r.area, m.area, 1e-12 * m.area);
        EXPECT_NEAR(r.perimeter, m.perimeter, 1e-12 * m.perimeter);
        EXPECT_NEAR(r.velocity, m.velocity, 1e-9 * m.velocity);
        EXPECT_NEAR(r.froude, m.froude, 1e-9 * m.froude);
        EXPECT_DOUBLE_EQ(r.topWidth, c.topWidth);
        EXPECT_EQ(r.solvedText, FormatLength(c.system, m.flow));
        EXPECT_EQ(r.areaText, FormatLength(c.system, m.area));
        EXPECT_EQ(r.perimeterText, FormatLength(c.system, m.perimeter));
    }
    // Depths 3 and 4 lie between the listed depths 2 (28.70) and 3.5 (139.31), and 3.5 and 5.
    const NaturalChannelResult three = SolveNaturalChannel(Input(SolveFor::Flow, "3", "", "0.002", Compound()));
    EXPECT_EQ(Figures(three), (std::vector<std::string>{"84.62", "30.00", "20.88", "2.82", "0.41", "sub-critical flow"}));
    const NaturalChannelResult four = SolveNaturalChannel(Input(SolveFor::Flow, "4", "", "0.002", Compound()));
    EXPECT_EQ(Figures(four), (std::vector<std::string>{"214.98", "70.00", "60.93", "3.07", "0.50", "sub-critical flow"}));
    // The piece of no length conveys nothing whatever its roughness, and the slope
    // solve at that level reads the same conveyance back.
    std::vector<SectionRow> roughless = Compound();
    roughless[1][2] = "0";
    EXPECT_EQ(Figures(SolveNaturalChannel(Input(SolveFor::Flow, "3", "", "0.002", roughless))), Figures(three));
    const NaturalChannelResult slope = SolveNaturalChannel(Input(SolveFor::Slope, "3", "84.62", "", Compound()));
    EXPECT_EQ(slope.solvedText, "0.0020");
}

// The depth search's midpoints land on points' elevations (its fifth is the
// lowest point plus 6.25, the elevation 101.6 of the first point).
TEST(NaturalChannelsCalc, DepthSearchPassesThroughPointsElevations) {
    const std::vector<SectionRow> rows = {
        {"74.58", "101.6", "0.048"}, {"83.24", "101.69", "0.063"}, {"135.5", "95.35", "0.04"}, {"228.61", "103.79", "0.054"}};
    for (const char* flow : {"50", "100", "200", "232.06"}) {
        SCOPED_TRACE(flow);
        const NaturalChannelResult r = SolveNaturalChannel(Input(SolveFor::Depth, "", flow, "0.0096", rows, MetricSystem));
        ASSERT_TRUE(r.solved) << r.message;
        const double q = *ReadNumericText(flow);  // the C locale's point, whatever the user's region
        EXPECT_NEAR(std::sqrt(0.0096) * WettedSection({{74.58, 101.6, 0.048}, {83.24, 101.69, 0.063},
                                                        {135.5, 95.35, 0.04}, {228.61, 103.79, 0.054}},
                                                       r.waterSurface, 1)
                                             .Conveyance,
                    q, 1e-6 * q);
    }
    const NaturalChannelResult r = SolveNaturalChannel(Input(SolveFor::Depth, "", "232.06", "0.0096", rows, MetricSystem));
    EXPECT_EQ(r.solvedText, "98.340");
    EXPECT_EQ(FormatPattern(r.solvedValue, "###0.000"), "2.990");
    EXPECT_EQ(r.areaText, "86.160");
    EXPECT_EQ(r.perimeterText, "57.948");
}

TEST(NaturalChannelsCalc, FailureMessagesInTheirOrder) {
    struct Case {
        NaturalChannelInput in;
        const char* message;
    };
    std::vector<SectionRow> withPartRow = kTriangle;
    withPartRow.push_back({"30", "", ""});
    std::vector<SectionRow> raised = {{"0", "110.1", ".035"}, {"10", "100.1", ".035"}, {"20", "110.1", ".035"}};
    const std::vector<Case> cases = {
        {Input(SolveFor::Flow, "5", "", "0.001", withPartRow), NaturalIncompleteText},
        {Input(SolveFor::Flow, "5", "", "0.001", {{"", "abc", ".035"}, {"1", "2", "3"}}), NaturalIncompleteText},
        {Input(SolveFor::Flow, "5", "", "0.001", {{"0", "1", "1"}}), NaturalTooFewPointsText},
        {Input(SolveFor::Flow, "5", "", "0.001", {}), NaturalTooFewPointsText},
        {Input(SolveFor::Flow, "0", "", "0.001", raised), NaturalBelowSectionText},
        {Input(SolveFor::Slope, "-1", "5", "", kTriangle), NaturalBelowSectionText},
        {Input(SolveFor::Depth, "", "0", "0.001", kTriangle), NaturalNotDeterminedText},
        {Input(SolveFor::Depth, "", "", "0.001", kTriangle), NaturalNotDeterminedText},
        {Input(SolveFor::Depth, "", "5", "0", kTriangle), NaturalNotDeterminedText},
        {Input(SolveFor::Depth, "", "1e9", "0.001", kTriangle), NaturalNotDeterminedText},
    };
    for (const Case& c : cases) {
        const NaturalChannelResult r = SolveNaturalChannel(c.in);
        EXPECT_FALSE(r.solved) << c.message;
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(r.areaText.empty());
    }
}

TEST(NaturalChannelsCalc, ArithmeticFailuresThrow) {
    std::vector<SectionRow> zeroN = kTriangle;
    zeroN[0][2] = "0";
    std::vector<SectionRow> raisedBy100 = {{"0", "110", ".035"}, {"10", "100", ".035"}, {"20", "110", ".035"}};
    const std::vector<NaturalChannelInput> cases = {
        Input(SolveFor::Flow, "5", "", "0.001", zeroN),
        Input(SolveFor::Flow, "0", "", "0.001", raisedBy100),
        Input(SolveFor::Flow, "5", "", "-0.001", kTriangle),
        Input(SolveFor::Flow, "1e308", "", "0.001", kTriangle),
        Input(SolveFor::Flow, "1e400", "", "0.001", kTriangle),
        Input(SolveFor::Flow, "5", "", "0.001", {{"0", "1e308", "1"}, {"1e308", "-1e308", "1"}, {"5", "1e308", "1"}}),
        Input(SolveFor::Slope, "0", "5", "", {{"0", "0", "1"}, {"10", "0", "1"}}),  // no conveyance
        Input(SolveFor::Flow, "5", "", "1e30", kTriangle),                           // a flow past 1e12
    };
    for (const NaturalChannelInput& in : cases) EXPECT_THROW(SolveNaturalChannel(in), CalcError) << in.depth;
}

TEST(NaturalChannelsCalc, SectionRules) {
    // A dry zero roughness and the last point's roughness change nothing.
    std::vector<SectionRow> rows = {{"-10", "20", "0"}, {"0", "10", ".035"}, {"10", "0", ".035"}, {"20", "10", "9"}};
    const NaturalChannelResult a = SolveNaturalChannel(Input(SolveFor::Flow, "5", "", "0.001", rows));
    EXPECT_EQ(a.solvedText, "49.07");
    // Listed right to left with one roughness: the same.
    const std::vector<SectionRow> reversed(kTriangle.rbegin(), kTriangle.rend());
    EXPECT_EQ(Figures(SolveNaturalChannel(Input(SolveFor::Flow, "5", "", "0.001", reversed))),
              Figures(SolveNaturalChannel(Input(SolveFor::Flow, "5", "", "0.001", kTriangle))));
    // The datum reads the leading number of every row with a distance, in single precision.
    EXPECT_EQ(SectionDatum({{"0", "100.1", ""}}), 100.1f);
    EXPECT_EQ(SectionDatum({{"0", "12abc", ""}, {"", "-50", "1"}}), 12.0f);
    EXPECT_EQ(SectionDatum({{"0", "abc", ""}}), 0.0f);
    EXPECT_EQ(SectionDatum({}), 1000000.0f);
    EXPECT_EQ(NaturalFlowRegime(1), "critical flow");
    EXPECT_EQ(NaturalFlowRegime(0.999), "sub-critical flow");
}

TEST(NaturalChannelsCalc, HundredPointSectionSolvesItsDepth) {
    std::vector<SectionRow> rows;
    for (int i = 0; i < 100; ++i) {
        const double x = i;
        const double e = std::abs(x - 49.5) / 5 + 0.01 * (i % 7);
        rows.push_back({ShortestText(x), ShortestText(e), "0.03"});
    }
    const NaturalChannelResult r = SolveNaturalChannel(Input(SolveFor::Depth, "", "500", "0.001", rows));
    ASSERT_TRUE(r.solved);
    EXPECT_FALSE(r.areaText.empty());
}

}  // namespace
}  // namespace velmora
