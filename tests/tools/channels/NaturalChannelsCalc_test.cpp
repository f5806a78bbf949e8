#include "tools/channels/NaturalChannelsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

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
        if (!c.figures[0].empty()) EXPECT_EQ(r.solvedText, c.figures[0]);
        EXPECT_EQ(r.areaText, c.figures[1]);
        EXPECT_EQ(r.perimeterText, c.figures[2]);
        if (std::string(c.depth) >= "5") EXPECT_DOUBLE_EQ(r.topWidth, 60);
    }
    // Water exactly at a point whose outer neighbour is higher: zero wetted length.
    for (const char* depth : {"3", "4"})
        EXPECT_THROW(SolveNaturalChannel(Input(SolveFor::Flow, depth, "", "0.002", Compound())), CalcError) << depth;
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
