#include "tools/channels/ManMadeChannelsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "tests/support/CalcTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace velmora::man_made_channels_calc_test {
namespace {

// y 2, Q 131.327, b 10, z 2, S 0.001, n 0.013.
const ChannelQuantities kExample = {2, 131.327, 10, 2, 0.001, 0.013};

std::string Shown(double v, const char* format = "###0.00") { return FormatPattern(v, format); }

TEST(ManMadeChannelsCalc, TheTrapezoidRelations) {
    EXPECT_DOUBLE_EQ(TrapezoidArea(2, 10, 2), 28);
    EXPECT_DOUBLE_EQ(TrapezoidPerimeter(2, 10, 2), 4 * std::sqrt(5.0) + 10);
    EXPECT_DOUBLE_EQ(TrapezoidTopWidth(2, 10, 2), 18);
    const double Q = ManningFlow(28, TrapezoidPerimeter(2, 10, 2), 0.001, 0.013, 1.486);
    EXPECT_NEAR(Q, 131.32686, 5e-6);
    // The slope that carries that flow is the slope it was computed on.
    EXPECT_NEAR(ManningSlope(28, TrapezoidPerimeter(2, 10, 2), Q, 0.013, 1.486), 0.001, 1e-15);
    EXPECT_NEAR(FroudeNumber(Q, 18, 28, 32.2), 0.6627, 5e-5);
}

TEST(ManMadeChannelsCalc, SolvingTheFlowrateGivesTheWorkedExample) {
    ChannelQuantities q = kExample;
    q[Flowrate] = 0;
    const ChannelSolve s = SolveChannelQuantity(q, Flowrate, EnglishSystem);
    ASSERT_TRUE(s.value);
    EXPECT_EQ(Shown(*s.value, "###0.000"), "131.327");
    q[Flowrate] = *s.value;
    const ChannelResults r = ComputeChannelResults(q, EnglishSystem);
    EXPECT_EQ((std::vector<std::string>{Shown(r.area), Shown(r.perimeter), Shown(r.velocity), Shown(r.froude)}),
              (std::vector<std::string>{"28.00", "18.94", "4.69", "0.66"}));
    EXPECT_EQ(r.regime, "Sub-Critical");
}

TEST(ManMadeChannelsCalc, EachSoughtQuantityComesBackFromTheOtherFive) {
    ChannelQuantities exact = kExample;
    exact[Flowrate] = *SolveChannelQuantity(kExample, Flowrate, EnglishSystem).value;
    for (ChannelQuantity sought : {FlowDepth, BottomWidth, SideSlope, ChannelSlope, Roughness}) {
        SCOPED_TRACE(sought);
        ChannelQuantities q = exact;
        q[sought] = 0;
        const ChannelSolve s = SolveChannelQuantity(q, sought, EnglishSystem);
        ASSERT_TRUE(s.value);
        // Settled: the exact root to 1e-9, not the first midpoint within 0.005 cfs.
        EXPECT_NEAR(*s.value, exact[sought], 1e-8 * exact[sought]);
    }
    // The search meets its own 0.005 test at the 22nd pass, 1.9999743 ft.
    ChannelQuantities q = kExample;
    const ChannelSearch search = SearchChannelQuantity(q, FlowDepth, EnglishSystem);
    EXPECT_EQ(search.passes, 22);
    EXPECT_EQ(Shown(*search.value, "###0.000"), "2.000");
}

// An independent oracle: the trapezoid's flow in long double, the search's
// own bracket, halving and 0.005 test, then halving on to the long double's
// resolution. The solved entry and every result must show this root's digits.
struct ExactChannel {
    long double value, area, perimeter, velocity, froude;
};
ExactChannel ExactSearch(const ChannelQuantities& q, ChannelQuantity sought, bool metric) {
    const long double k = metric ? 1 : 1.486L, g = metric ? 9.81L : 32.2L;
    const auto with = [&](long double v) {
        std::array<long double, 6> t;
        for (size_t i = 0; i < 6; ++i) t[i] = q[i];
        t[sought] = v;
        return t;
    };
    const auto area = [](const std::array<long double, 6>& t) { return t[3] * t[0] * t[0] + t[2] * t[0]; };
    const auto perimeter = [](const std::array<long double, 6>& t) {
        return 2 * t[0] * std::sqrt(t[3] * t[3] + 1) + t[2];
    };
    const auto flow = [&](long double v) {
        const auto t = with(v);
        return k / t[5] * std::pow(area(t), 5.0L / 3) * std::sqrt(t[4]) / std::pow(perimeter(t), 2.0L / 3);
    };
    const long double Q = q[Flowrate];
    const std::optional<long double> root = test::ExactSearchRoot(
        0, 500, 50, [&](long double x) { return flow(x) - Q; },
        [&](long double x) { return std::fabs(flow(x) - Q) < 0.005L; });
    const auto t = with(root.value());
    const long double A = area(t), T = 2 * t[3] * t[0] + t[2];
    return {t[sought], A, perimeter(t), Q / A, std::sqrt(Q * Q * T / (g * A * A * A))};
}

TEST(ManMadeChannelsCalc, SearchesShowTheExactRootsFigures) {
    struct Case {
        ChannelQuantity sought;
        MeasurementSystem system;
        ChannelQuantities q;  // y, Q, b, z, S, n; the sought one is not read
    };
    const std::vector<Case> cases = {
        {FlowDepth, EnglishSystem, {0, 131.327, 10, 2, 0.001, 0.013}},
        {FlowDepth, EnglishSystem, {0, 2417.385, 23.75, 1.5, 0.0034, 0.027}},
        {FlowDepth, MetricSystem, {0, 0.847, 1.2, 0.75, 0.0081, 0.016}},
        {FlowDepth, MetricSystem, {0, 0.004, 0.3, 1, 0.0005, 0.013}},
        {BottomWidth, EnglishSystem, {3.25, 612.48, 0, 2, 0.0012, 0.022}},
        {BottomWidth, MetricSystem, {1.418, 22.906, 0, 3, 0.0004, 0.035}},
        {SideSlope, EnglishSystem, {4.1, 980.115, 12, 0, 0.0009, 0.03}},
        {SideSlope, MetricSystem, {0.93, 7.5, 2.5, 0, 0.0025, 0.014}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sought " << c.sought << " Q " << c.q[Flowrate]);
        const ChannelSolve s = SolveChannelQuantity(c.q, c.sought, c.system);
        ASSERT_TRUE(s.value) << s.message;
        const ExactChannel x = ExactSearch(c.q, c.sought, c.system == MetricSystem);
        EXPECT_EQ(Shown(*s.value, "###0.000"), Shown(static_cast<double>(x.value), "###0.000"));
        ChannelQuantities solved = c.q;
        solved[c.sought] = *s.value;
        const ChannelResults r = ComputeChannelResults(solved, c.system);
        const auto shown = [](long double v) { return Shown(static_cast<double>(v)); };
        EXPECT_EQ((std::vector<std::string>{Shown(r.area), Shown(r.perimeter), Shown(r.velocity), Shown(r.froude)}),
                  (std::vector<std::string>{shown(x.area), shown(x.perimeter), shown(x.velocity), shown(x.froude)}));
        // Settled to the double's resolution, far past the 1e-9 the figures need here.
        EXPECT_NEAR(*s.value, static_cast<double>(x.value), 1e-14 * static_cast<double>(x.value));
    }
}

// The search's tolerance can accept a value well inside its range whose
// root lies beyond the range's end (here a shallow flow that hardly changes
// with the side slope): the root is still the one shown.
TEST(ManMadeChannelsCalc, ARootJustBeyondTheSearchRangeIsSettled) {
    for (const double z : {500.5, 731.25}) {
        ChannelQuantities q = {0.01, 0, 0, z, 0.001, 0.013};
        q[Flowrate] = ManningFlow(TrapezoidArea(q[FlowDepth], q[BottomWidth], z),
                                  TrapezoidPerimeter(q[FlowDepth], q[BottomWidth], z), q[ChannelSlope], q[Roughness],
                                  ChannelConstantsFor(EnglishSystem).k);
        q[SideSlope] = 0;
        const ChannelSolve s = SolveChannelQuantity(q, SideSlope, EnglishSystem);
        ASSERT_TRUE(s.value) << s.message;
        EXPECT_NEAR(*s.value, z, 1e-9 * z);
    }
}

TEST(ManMadeChannelsCalc, FailedSearchesGiveTheirOwnMessages) {
    struct Case {
        ChannelQuantity sought;
        ChannelQuantities q;
        const char* message;
    };
    const Case cases[] = {
        // More than 500 ft of depth would be needed.
        {FlowDepth, {0, 1e9, 10, 2, 0.001, 0.013}, "Flow depth not determined in 50 iterations"},
        {BottomWidth, {2, 1e9, 0, 2, 0.001, 0.013}, "Channel bottom width not determined in 50 itertaions"},
        // The rectangle already carries more than Q.
        {SideSlope, {2, 50, 10, 0, 0.001, 0.013}, "Channel side slope not determined in 50 iterations"},
    };
    for (const Case& c : cases) {
        const ChannelSolve s = SolveChannelQuantity(c.q, c.sought, EnglishSystem);
        EXPECT_FALSE(s.value);
        EXPECT_EQ(s.message, c.message);
    }
}

// The 0.005 cfs test accepts a value beside 0 whose root lies below it (a
// rectangle or triangle that already carries a hair more than Q, a flow
// below 0): the search finds nothing, with its own message.
TEST(ManMadeChannelsCalc, NoValueWhereTheRootLiesBelowTheRange) {
    struct Case {
        ChannelQuantity sought;
        ChannelQuantities q;  // y, Q, b, z, S, n: Q is the flow at the sought value 0, less `short_`
        double short_;
        const char* message;
    };
    const Case cases[] = {
        {SideSlope, {2, 0, 10, 0, 0.001, 0.013}, 0.003, "Channel side slope not determined in 50 iterations"},
        {SideSlope, {0.4, 0, 3, 0, 0.0005, 0.02}, 0.0049, "Channel side slope not determined in 50 iterations"},
        {BottomWidth, {0.05, 0, 0, 2, 0.001, 0.013}, 0.001,
         "Channel bottom width not determined in 50 itertaions"},
        {FlowDepth, {0, 0, 10, 2, 0.001, 0.013}, 0.004, "Flow depth not determined in 50 iterations"},
        // A triangle, whose depth of 0 has no perimeter to divide by.
        {FlowDepth, {0, 0, 0, 2, 0.001, 0.013}, 0.001, "Flow depth not determined in 50 iterations"},
    };
    const double k = ChannelConstantsFor(EnglishSystem).k;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sought " << c.sought << " short " << c.short_);
        ChannelQuantities q = c.q;
        const double A = TrapezoidArea(q[FlowDepth], q[BottomWidth], q[SideSlope]);
        const double P = TrapezoidPerimeter(q[FlowDepth], q[BottomWidth], q[SideSlope]);
        q[Flowrate] = (A > 0 ? ManningFlow(A, P, q[ChannelSlope], q[Roughness], k) : 0) - c.short_;
        const ChannelSolve s = SolveChannelQuantity(q, c.sought, EnglishSystem);
        EXPECT_FALSE(s.value) << *s.value;
        EXPECT_EQ(s.message, c.message);
        // A hair more than that flow has its root in the range.
        q[Flowrate] += 2 * c.short_;
        EXPECT_TRUE(SolveChannelQuantity(q, c.sought, EnglishSystem).value);
        // That flow itself has its root on the range's end: the end. No flow
        // (a depth of 0) has no section there, and shows the least one.
        q[Flowrate] -= c.short_;
        const ChannelSolve atEnd = SolveChannelQuantity(q, c.sought, EnglishSystem);
        ASSERT_TRUE(atEnd.value) << atEnd.message;
        EXPECT_EQ(Shown(*atEnd.value, "###0.000"), "0.000");
        EXPECT_TRUE(*atEnd.value == 0 || c.sought == FlowDepth) << *atEnd.value;
    }
}

// A bottom width below 0 leaves the shallowest depths without an area: the
// depth the 0.005 cfs test accepted cannot be settled on a root, so none shows.
TEST(ManMadeChannelsCalc, ADepthThatCannotBeSettledIsNotShown) {
    const ChannelSolve s = SolveChannelQuantity({0, 0, -0.004, 10, 2, 0.001}, FlowDepth, EnglishSystem);
    EXPECT_FALSE(s.value);
    EXPECT_EQ(s.message, "Flow depth not determined in 50 iterations");
}

TEST(ManMadeChannelsCalc, TheRegimeComesFromTheUnroundedFroudeNumber) {
    EXPECT_EQ(FlowRegime(0.999), "Sub-Critical");
    EXPECT_EQ(Shown(0.999), "1.00");
    EXPECT_EQ(FlowRegime(1.0), "Critical");
    EXPECT_EQ(FlowRegime(1.001), "Super-Critical");
    EXPECT_EQ(Shown(1.001), "1.00");
}

TEST(ManMadeChannelsCalc, ADepthForNoFlowIsTinyWithNoVelocity) {
    ChannelQuantities q = kExample;
    q[Flowrate] = 0;
    const ChannelSolve s = SolveChannelQuantity(q, FlowDepth, EnglishSystem);
    ASSERT_TRUE(s.value);
    EXPECT_EQ(Shown(*s.value, "###0.000"), "0.000");
    q[FlowDepth] = *s.value;
    const ChannelResults r = ComputeChannelResults(q, EnglishSystem);
    EXPECT_EQ(Shown(r.velocity), "0.00");
    EXPECT_EQ(Shown(r.froude), "0.00");
    EXPECT_EQ(r.regime, "Sub-Critical");
    // On a flat channel every depth carries no flow: the search's first
    // midpoint stands, not an end of its range.
    q[FlowDepth] = 0;
    q[ChannelSlope] = 0;
    const ChannelSearch flat = SearchChannelQuantity(q, FlowDepth, EnglishSystem);
    EXPECT_EQ(flat.value, 250);
    EXPECT_EQ(flat.passes, 1);
}

// A triangle's depth of 0 has no perimeter to divide by, but the depth beside
// it carries no flow: the root of no flow is still that limit.
TEST(ManMadeChannelsCalc, ATriangleCarriesNoFlowAtTheLimitOfItsDepth) {
    const ChannelSolve s = SolveChannelQuantity({0, 0, 0, 2, 0.001, 0.013}, FlowDepth, EnglishSystem);
    ASSERT_TRUE(s.value) << s.message;
    EXPECT_EQ(Shown(*s.value, "###0.000"), "0.000");
}

TEST(ManMadeChannelsCalc, ArithmeticWithoutAValueFails) {
    struct Case {
        ChannelQuantity sought;
        ChannelQuantities q;
    };
    const Case cases[] = {
        {Flowrate, {2, 0, 10, 2, 0.001, 0}},          // no roughness
        {Roughness, {2, 0, 10, 2, 0.001, 0}},         // no flow
        {ChannelSlope, {0, 100, 0, 2, 0, 0.013}},     // no area
        {Flowrate, {2, 0, 10, 2, -0.001, 0.013}},     // a root of a negative slope
        {Flowrate, {-2, 0, 10, 0, 0.001, 0.013}},     // a negative area under 5/3
        {Flowrate, {1e300, 0, 10, 2, 0.001, 0.013}},  // overflow
        {Flowrate, {2e5, 0, 1e6, 2, 0.001, 0.013}},   // beyond 1e12 cfs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sought);
        EXPECT_THROW(SolveChannelQuantity(c.q, c.sought, EnglishSystem), CalcError);
    }
    // A flow depth of 0 has no area for the Froude number and velocity.
    EXPECT_THROW(ComputeChannelResults({0, 100, 10, 2, 0.001, 0.013}, EnglishSystem), CalcError);
    EXPECT_THROW(ChannelConstantsFor(3), CalcError);
}

TEST(ManMadeChannelsCalc, MetricUsesItsOwnConstants) {
    // 0.6096 m, 3.048 m: the same channel; Q in cms.
    ChannelQuantities q = {0.6096, 0, 3.048, 2, 0.001, 0.013};
    const ChannelSolve s = SolveChannelQuantity(q, Flowrate, MetricSystem);
    ASSERT_TRUE(s.value);
    EXPECT_EQ(Shown(*s.value, "###0.000"), "3.719");
    q[Flowrate] = *s.value;
    const ChannelResults r = ComputeChannelResults(q, MetricSystem);
    EXPECT_EQ(Shown(r.area, "###0.000"), "2.601");
    EXPECT_EQ(Shown(r.velocity, "###0.000"), "1.430");
    EXPECT_EQ(Shown(r.froude), "0.66");
}

}  // namespace
}  // namespace velmora::man_made_channels_calc_test
