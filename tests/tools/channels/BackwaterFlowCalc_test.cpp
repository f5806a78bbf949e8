#include "tools/channels/BackwaterFlowCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

BackwaterInput Example() { return {100, 10, 2, 0.001, 0.013, 105, 100, 100}; }

using Texts = std::vector<std::string>;

TEST(BackwaterFlowCalc, TheWorkedProfileEndsAtItsFortyThirdStation) {
    const BackwaterProfile p = ComputeBackwater(Example(), EnglishSystem);
    ASSERT_EQ(p.outcome, BackwaterOutcome::Profile);
    ASSERT_EQ(p.rows.size(), 43u);
    EXPECT_EQ(BackwaterRowTexts(p.rows[0], EnglishSystem), (Texts{"0.00", "105.00", "5.00", "1.00", "0.0000"}));
    EXPECT_EQ(BackwaterRowTexts(p.rows[1], EnglishSystem), (Texts{"100.00", "105.00", "4.90", "1.03", "0.0000"}));
    EXPECT_EQ(BackwaterRowTexts(p.rows[9], EnglishSystem), (Texts{"900.00", "105.01", "4.11", "1.33", "0.0000"}));
    // Each depth is the balanced one, not the first within 0.001 of it: rows 12, 24 and 35 read
    // 105.01 3.91, 105.07 2.77 and V 3.70 where the 0.001 stop gave 105.02 3.92, 105.08 2.78 and 3.69.
    EXPECT_EQ(BackwaterRowTexts(p.rows[11], EnglishSystem), (Texts{"1100.00", "105.01", "3.91", "1.43", "0.0000"}));
    EXPECT_EQ(BackwaterRowTexts(p.rows[21], EnglishSystem)[3], "2.12");
    EXPECT_EQ(BackwaterRowTexts(p.rows[23], EnglishSystem), (Texts{"2300.00", "105.07", "2.77", "2.32", "0.0002"}));
    EXPECT_EQ(BackwaterRowTexts(p.rows[30], EnglishSystem)[1], "105.20");
    EXPECT_EQ(BackwaterRowTexts(p.rows[34], EnglishSystem)[3], "3.70");
    EXPECT_EQ(BackwaterRowTexts(p.rows[42], EnglishSystem), (Texts{"4200.00", "105.94", "1.74", "4.25", "0.0010"}));
    // The first row's friction slope is its depth's own, not 0.
    EXPECT_NEAR(p.rows[0].frictionSlope, 0.000017, 5e-7);
}

TEST(BackwaterFlowCalc, TheSameProfileInMetric) {
    BackwaterInput in = {2.8316847, 3.048, 2, 0.001, 0.013, 32.004, 30.48, 30.48};
    const BackwaterProfile p = ComputeBackwater(in, MetricSystem);
    ASSERT_EQ(p.rows.size(), 43u);
    EXPECT_EQ(BackwaterRowTexts(p.rows[0], MetricSystem), (Texts{"0.000", "32.004", "1.524", "0.305", "0.0000"}));
    EXPECT_EQ(BackwaterRowTexts(p.rows[42], MetricSystem)[0], "1280.160");
    EXPECT_EQ(BackwaterRowTexts(p.rows[42], MetricSystem)[4], "0.0010");
}

// A long interval on a mild channel: each station's depth is the subcritical
// root of its energy balance, however far the reach carries it from the last.
TEST(BackwaterFlowCalc, ALongIntervalStillFindsEachStationsSubcriticalDepth) {
    const BackwaterProfile p = ComputeBackwater({83.57, 12.83, 2.21, 0.0022, 0.031, 420.37, 416.06, 500}, EnglishSystem);
    ASSERT_EQ(p.outcome, BackwaterOutcome::Profile);
    const Texts surfaces = {"420.37", "420.44", "420.65", "421.24", "422.23", "423.34",
                            "424.44", "425.54", "426.64", "427.74", "428.84"};
    const Texts depths = {"4.31", "3.28", "2.39", "1.88", "1.77", "1.78", "1.78", "1.78", "1.78", "1.78", "1.78"};
    ASSERT_EQ(p.rows.size(), surfaces.size());
    for (std::size_t r = 0; r < p.rows.size(); ++r) {
        const Texts row = BackwaterRowTexts(p.rows[r], EnglishSystem);
        EXPECT_EQ(row[0], FormatLength(EnglishSystem, 500.0 * static_cast<double>(r))) << r;
        EXPECT_EQ(row[1], surfaces[r]) << r;
        EXPECT_EQ(row[2], depths[r]) << r;
    }
}

// On a steep channel (normal depth 0.84 m below critical 0.89 m) the profile
// falls towards critical depth; where no subcritical depth balances a
// station's energy the profile stops with no rows rather than jumping to the
// supercritical branch.
TEST(BackwaterFlowCalc, AProfileThatReachesCriticalDepthFails) {
    const BackwaterInput steep = {52.75, 19.85, 0.46, 0.003, 0.015, 131.93, 130.11, 108};
    BackwaterProfile p = ComputeBackwater(steep, MetricSystem);
    EXPECT_EQ(p.outcome, BackwaterOutcome::CriticalDepth);
    EXPECT_TRUE(p.rows.empty());
    // A shorter interval meets critical depth further up; a reach too short
    // to get there keeps every depth on the subcritical branch.
    BackwaterInput in = steep;
    in.interval = 10;
    EXPECT_EQ(ComputeBackwater(in, MetricSystem).outcome, BackwaterOutcome::CriticalDepth);
    in.interval = 1;
    p = ComputeBackwater(in, MetricSystem);
    ASSERT_EQ(p.outcome, BackwaterOutcome::Profile);
    ASSERT_EQ(p.rows.size(), 101u);
    for (const BackwaterRow& row : p.rows) EXPECT_GT(row.depth, 0.89) << row.x;
}

TEST(BackwaterFlowCalc, TheRegimeIsTestedBeforeTheNormalDepth) {
    BackwaterInput in = Example();
    in.surface = 101.6;
    EXPECT_EQ(ComputeBackwater(in, EnglishSystem).outcome, BackwaterOutcome::BelowNormalDepth);
    in.surface = 101;
    const BackwaterProfile p = ComputeBackwater(in, EnglishSystem);
    EXPECT_EQ(p.outcome, BackwaterOutcome::SuperCritical);
    EXPECT_TRUE(p.rows.empty());
    EXPECT_EQ(BackwaterMessage(p.outcome), "Flow regime is super-critical flow.");
    EXPECT_EQ(BackwaterMessage(BackwaterOutcome::BelowNormalDepth), "Flow begins below normal depth.");
    EXPECT_EQ(BackwaterMessage(BackwaterOutcome::CriticalDepth), "Flow reaches critical depth.");
}

TEST(BackwaterFlowCalc, AProfileThatNeverNearsUniformFlowStopsAtOneHundredIntervals) {
    BackwaterInput in = Example();
    in.interval = 10;
    const BackwaterProfile p = ComputeBackwater(in, EnglishSystem);
    ASSERT_EQ(p.rows.size(), 101u);
    EXPECT_EQ(BackwaterRowTexts(p.rows[100], EnglishSystem)[0], "1000.00");
}

TEST(BackwaterFlowCalc, InputsWithoutAProfileFail) {
    const auto with = [](auto change) {
        BackwaterInput in = Example();
        change(in);
        return in;
    };
    const BackwaterInput cases[] = {
        with([](BackwaterInput& in) { in.interval = 0; }),
        with([](BackwaterInput& in) { in.interval = -100; }),
        with([](BackwaterInput& in) { in.surface = 100; }),      // no depth: no area
        with([](BackwaterInput& in) { in.surface = 99; }),       // below the invert
        with([](BackwaterInput& in) { in.roughness = 0; }),
        with([](BackwaterInput& in) { in.interval = 1e11; }),    // stations beyond 1e12
        with([](BackwaterInput& in) { in.flow = 1e300; }),
    };
    for (const BackwaterInput& in : cases) EXPECT_THROW(ComputeBackwater(in, EnglishSystem), CalcError);
    // A flat channel with no flow has no friction slope to compare with.
    EXPECT_THROW(ComputeBackwater(with([](BackwaterInput& in) {
                     in.flow = 0;
                     in.channelSlope = 0;
                 }),
                                  EnglishSystem),
                 CalcError);
}

}  // namespace
}  // namespace velmora
