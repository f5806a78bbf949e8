// Elevations, increments and hydrograph points the user typed are decimals:
// a depth below a water surface, a headwater row and a flow between two
// points are worked on them, so a true half of the shown unit rounds away
// from zero near the datum and at 5,000 ft alike.
#include "tools/channels/BackwaterFlowCalc.h"
#include "tools/channels/CulvertsCalc.h"
#include "tools/channels/NaturalChannelsCalc.h"
#include "tools/channels/ReservoirRoutingCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

struct DepthHalf {
    double surface, invert;
    std::string depth;
};

TEST(ChannelsExactHalves, ABackwaterStartsAtTheTypedDepth) {
    const std::vector<DepthHalf> cases = {
        {5.135, 0, "5.14"},
        {106.945, 100, "6.95"},
        {5004.655, 5000, "4.66"},
        {5016.315, 5000, "16.32"},
        {1000040.725, 1000000, "40.73"},
        {5000034.265, 5000000, "34.27"},
    };
    for (const DepthHalf& c : cases) {
        SCOPED_TRACE(c.depth);
        const BackwaterProfile p =
            ComputeBackwater({10, 10, 2, 0.001, 0.013, c.surface, c.invert, 10}, EnglishSystem);
        ASSERT_EQ(p.outcome, BackwaterOutcome::Profile);
        EXPECT_EQ(BackwaterRowTexts(p.rows.at(0), EnglishSystem)[2], c.depth);
    }
}

struct HeadwaterHalf {
    double tailwater, increment;
    int row;
    std::string headwater;
};

// Tailwater above the crowns, so the rows step from it; each named row is
// exactly a half hundredth, some of them where the table crosses the datum.
TEST(ChannelsExactHalves, CulvertHeadwaterRowsAreTheTypedSteps) {
    const std::vector<HeadwaterHalf> cases = {
        {-4.056, 0.8102, 5, "-0.01"},
        {-5.9178, 0.7391, 8, "-0.01"},
        {-549.6966, 68.7127, 8, "0.01"},
        {-3764.4797, 3764.4747, 1, "-0.01"},
        {5000, 0.105, 15, "5001.58"},
        {4998.25, 0.125, 3, "4998.63"},
    };
    for (const HeadwaterHalf& c : cases) {
        SCOPED_TRACE(c.headwater);
        const CulvertInput in{18, 100, 0.013, 1.5, 0.6, -10000, -10000, c.tailwater, c.increment};
        const std::vector<CulvertRow> rows = CulvertTable(in, EnglishSystem);
        EXPECT_EQ(CulvertRowTexts(rows.at(static_cast<std::size_t>(c.row)), EnglishSystem)[0], c.headwater);
    }
    // A crown is a typed invert plus the diameter: 800 mm over -0.8005 m is
    // -0.0005, 18 in over -1.505 ft is -0.005.
    const CulvertInput metric{800, 30, 0.013, 1.5, 0.6, -0.8005, -0.8005, -20, 1};
    EXPECT_EQ(CulvertRowTexts(CulvertTable(metric, MetricSystem).at(0), MetricSystem)[0], "-0.001");
    const CulvertInput english{18, 100, 0.013, 1.5, 0.6, -1.505, -1.505, -20, 1};
    EXPECT_EQ(CulvertRowTexts(CulvertTable(english, EnglishSystem).at(0), EnglishSystem)[0], "-0.01");
}

// A rectangular section (walls 5 ft high) whose flow is solved from a typed
// depth: its area is depth times width, exactly a half hundredth.
TEST(ChannelsExactHalves, ANaturalSectionsWettedAreaIsTheTypedDepthTimesItsWidth) {
    struct Case {
        std::string bottom, top, width, depth, area;
    };
    for (const Case& c : {Case{"1.75", "6.75", "112.5", "1.594", "179.33"}, Case{"101.75", "106.75", "112.5", "1.594", "179.33"},
                          Case{"100", "105", "107", "2.225", "238.08"}, Case{"5005.25", "5010.25", "9", "2.065", "18.59"},
                          Case{"5001.75", "5006.75", "100.2", "0.025", "2.51"}}) {
        SCOPED_TRACE(c.bottom + " " + c.area);
        NaturalChannelInput in;
        in.solveFor = SolveFor::Flow;
        in.depth = c.depth;
        in.slope = "0.001";
        in.rows = {{"0", c.top, "0.03"}, {"0", c.bottom, "0.03"}, {c.width, c.bottom, "0.03"}, {c.width, c.top, "0.03"}};
        const NaturalChannelResult r = SolveNaturalChannel(in);
        ASSERT_TRUE(r.solved);
        EXPECT_EQ(r.areaText, c.area);
    }
}

// A falling limb from (T, Q) to (T + 10, 0), read every 0.1 minute: at
// 32.2 minutes 170.375 x 0.28 is exactly 47.705.
TEST(ChannelsExactHalves, AHydrographBetweenItsPointsRoundsItsTrueHalf) {
    struct Case {
        const char *time, *flow;
        std::string intervals, shown;
    };
    for (const Case& c : {Case{"25", "170.375", "323", "47.71"}, Case{"47", "175.375", "543", "49.11"}}) {
        SCOPED_TRACE(c.shown);
        RoutingInput in;
        in.inflow = {{"0", "0"}, {c.time, c.flow}, {std::to_string(std::stoi(c.time) + 10), "0"}};
        in.storage = {{"0", "0", "0"}, {"100", "1e9", "1e6"}};
        in.interval = "0.1";
        in.intervals = c.intervals;
        const RoutingResult r = RouteReservoir(in, EnglishSystem);
        ASSERT_EQ(r.outcome, RoutingResult::Outcome::Routed);
        EXPECT_EQ(RoutedRowTexts(r.rows.back(), EnglishSystem)[1], c.shown);
    }
}

}  // namespace
}  // namespace velmora
