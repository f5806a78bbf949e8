#include "tools/channels/BackwaterFlowCalc.h"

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

// An independent oracle: the standard step in long double, each station's
// depth the subcritical root of its energy balance halved to the long
// double's resolution. The profile must show this profile's figures.
std::vector<Texts> ExactProfileTexts(const BackwaterInput& in, MeasurementSystem system, std::size_t rows) {
    const bool metric = system == MetricSystem;
    const long double k = metric ? 1 : 1.486L, g = metric ? 9.81L : 32.2L;
    const long double Q = in.flow, b = in.bottomWidth, z = in.sideSlope, n = in.roughness;
    const auto area = [&](long double y) { return z * y * y + b * y; };
    const auto perimeter = [&](long double y) { return 2 * y * std::sqrt(z * z + 1) + b; };
    const auto frictionSlope = [&](long double y) {
        const long double r = n * Q * std::pow(perimeter(y), 2.0L / 3) / (k * std::pow(area(y), 5.0L / 3));
        return r * r;
    };
    const auto energy = [&](long double y, long double bed) {
        const long double v = Q / area(y);
        return y + v * v / (2 * g) + bed;
    };
    const auto halve = [](long double low, long double high, auto below) {
        return test::ExactHalve(low, high, [&](long double y) { return below(y) ? -1.0L : 1.0L; });
    };
    const long double y0 = static_cast<long double>(in.surface) - in.invert;
    const long double critical =
        halve(0, y0, [&](long double y) { return Q * Q * (2 * z * y + b) > g * area(y) * area(y) * area(y); });
    long double y = y0, energyPrev = energy(y0, in.invert), slopePrev = frictionSlope(y0);
    const auto texts = [&](long double x, long double bed) {
        const auto shown = [&](long double v) { return FormatLength(system, static_cast<double>(v)); };
        return Texts{shown(x), shown(y + bed), shown(y), shown(Q / area(y)),
                     FormatPattern(static_cast<double>(frictionSlope(y)), "#0.0000")};
    };
    std::vector<Texts> out = {texts(0, in.invert)};
    for (std::size_t station = 1; station < rows; ++station) {
        const long double x = station * static_cast<long double>(in.interval);
        const long double bed = in.invert + x * in.channelSlope;
        const auto short_ = [&](long double d) {
            return energy(d, bed) < energyPrev + in.interval * (slopePrev + frictionSlope(d)) / 2;
        };
        long double high = std::max(y, critical);
        while (short_(high)) high *= 2;
        y = halve(critical, high, short_);
        energyPrev += in.interval * (slopePrev + frictionSlope(y)) / 2;
        slopePrev = frictionSlope(y);
        out.push_back(texts(x, bed));
    }
    return out;
}

TEST(BackwaterFlowCalc, EveryStationShowsTheExactProfilesFigures) {
    struct Case {
        MeasurementSystem system;
        BackwaterInput in;  // Q, b, z, S0, n, WS0, z0, dx
    };
    const std::vector<Case> cases = {
        {EnglishSystem, Example()},
        {EnglishSystem, {83.57, 12.83, 2.21, 0.0022, 0.031, 420.37, 416.06, 500}},
        {EnglishSystem, {412.6, 18.5, 1.75, 0.0006, 0.024, 212.84, 203.9, 250}},
        {MetricSystem, {2.8316847, 3.048, 2, 0.001, 0.013, 32.004, 30.48, 30.48}},
        {MetricSystem, {52.75, 19.85, 0.46, 0.003, 0.015, 131.93, 130.11, 1}},
        {MetricSystem, {7.93, 4.2, 1.5, 0.0008, 0.02, 48.61, 46.35, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Q " << c.in.flow << " dx " << c.in.interval);
        const BackwaterProfile p = ComputeBackwater(c.in, c.system);
        ASSERT_EQ(p.outcome, BackwaterOutcome::Profile);
        const std::vector<Texts> exact = ExactProfileTexts(c.in, c.system, p.rows.size());
        for (std::size_t r = 0; r < p.rows.size(); ++r) EXPECT_EQ(BackwaterRowTexts(p.rows[r], c.system), exact[r]) << r;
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
