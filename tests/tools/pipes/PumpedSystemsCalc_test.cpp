#include "tools/pipes/PumpedSystemsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "tests/support/CalcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::string Shown(const PumpedSystemSolution& s, MeasurementSystem system) {
    return FormatLength(system, s.pumpFlow) + " " + FormatLength(system, s.pumpHead) + " " +
           FormatLength(system, s.pipeLoss);
}

TEST(PumpedSystemsCalc, TheOperatingPointIsSettledOnTheBalance) {
    const PumpedSystemSolution s = SolvePumpedSystem({12, 1000, 0.013, 50, -0.01, 0.5, 100}, EnglishSystem);
    ASSERT_TRUE(s.found);
    // The search's 0.005 stop alone gave 99.98 gpm; the balance holds at 99.974.
    EXPECT_EQ(Shown(s, EnglishSystem), "99.97 50.04 0.04");
    EXPECT_NEAR(s.pumpHead - s.pipeLoss, 50, 1e-6);
}

// An independent oracle: the balance in long double, the search's bracket,
// halving and 0.005 test, then halving on to the long double's resolution.
struct ExactPoint {
    long double pumpFlow, pumpHead, pipeLoss;
};
ExactPoint ExactOperatingPoint(const PumpedSystemInput& in, bool metric) {
    const long double liq = metric ? 3600 : 448.8L, k = metric ? 1 : 1.486L;
    const long double pi = 3.141592653589793238462643L;
    const long double D = static_cast<long double>(in.diameter) / (metric ? 1000 : 12);
    const long double conveyance = k * (D * D * pi / 4) * std::pow(D / 4, 2.0L / 3);
    const auto at = [&](long double Q) {
        const long double Qp = liq * Q, q = Q * in.n / conveyance;
        const long double head = in.a * Qp * Qp + in.b * Qp + in.h0;
        return ExactPoint{Qp, head, q * q * in.length};
    };
    const auto net = [&](long double Q) { return at(Q).pumpHead - at(Q).pipeLoss; };
    const std::optional<long double> Q = test::ExactSearchRoot(
        0, 100000, 100, [&](long double x) { return in.head - net(x); },
        [&](long double x) { return std::fabs(in.head - net(x)) < 0.005L; });
    return at(Q.value());
}

TEST(PumpedSystemsCalc, OperatingPointsShowTheExactBalancesFigures) {
    struct Case {
        MeasurementSystem system;
        PumpedSystemInput in;  // D, L, n, head, A, B, H0
    };
    const std::vector<Case> cases = {
        {EnglishSystem, {12, 1000, 0.013, 50, -0.01, 0.5, 100}},
        {EnglishSystem, {8, 2650, 0.011, 37.5, -0.00041, 0.012, 96.3}},
        {EnglishSystem, {24, 420, 0.012, 12.25, -0.000003, 0.0007, 18.4}},
        {MetricSystem, {300, 800, 0.013, 22, -0.00007, 0.004, 41.5}},
        {MetricSystem, {150, 1230, 0.01, 8.61, -0.0012, 0.011, 30.02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "D " << c.in.diameter << " head " << c.in.head);
        const PumpedSystemSolution s = SolvePumpedSystem(c.in, c.system);
        ASSERT_TRUE(s.found);
        const ExactPoint x = ExactOperatingPoint(c.in, c.system == MetricSystem);
        const auto shown = [&](long double v) { return FormatLength(c.system, static_cast<double>(v)); };
        EXPECT_EQ(Shown(s, c.system), shown(x.pumpFlow) + " " + shown(x.pumpHead) + " " + shown(x.pipeLoss));
        EXPECT_NEAR(s.pumpFlow, static_cast<double>(x.pumpFlow), 1e-13 * static_cast<double>(x.pumpFlow));
    }
}

TEST(PumpedSystemsCalc, NoPumpAndNoHeadSettlesOnNoFlow) {
    const PumpedSystemSolution s = SolvePumpedSystem({12, 1000, 0.013, 0, 0, 0, 0}, EnglishSystem);
    ASSERT_TRUE(s.found);
    // The search meets its 0.005 test at 21.40 gpm; the balance holds only without flow.
    EXPECT_EQ(s.passes, 21);
    EXPECT_EQ(s.pumpFlow, 0);  // the bracket's end itself, not a flow halved down towards it
    EXPECT_EQ(Shown(s, EnglishSystem), "0.00 0.00 0.00");
    // A shut-off head equal to the head to overcome: the same.
    EXPECT_EQ(Shown(SolvePumpedSystem({12, 1000, 0.013, 30, 0, 0, 30}, EnglishSystem), EnglishSystem),
              "0.00 30.00 0.00");
}

// The 0.005 test accepts a small flow where the net head never reaches the
// head to overcome (no pump, or a flat curve a hair below it): no point.
TEST(PumpedSystemsCalc, NoPointWhereTheNetHeadNeverReachesTheHead) {
    struct Case {
        MeasurementSystem system;
        PumpedSystemInput in;  // D, L, n, head, A, B, H0
    };
    const std::vector<Case> cases = {
        {EnglishSystem, {10, 1500, 0.012, 0.001, 0, 0, 0}},
        {EnglishSystem, {12, 1000, 0.013, 0.0049, 0, 0, 0}},
        {EnglishSystem, {12, 1000, 0.013, 30.004, 0, 0, 30}},
        {EnglishSystem, {6, 400, 0.011, 20.001, -0.01, 0, 20}},
        {MetricSystem, {300, 800, 0.013, 0.002, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "D " << c.in.diameter << " head " << c.in.head);
        const PumpedSystemSolution s = SolvePumpedSystem(c.in, c.system);
        EXPECT_FALSE(s.found) << Shown(s, c.system);
        EXPECT_GE(s.passes, 1);
        EXPECT_LE(s.passes, PumpedSystemMaxPasses);
    }
    // A point a hair above the shut-off head stays.
    const PumpedSystemSolution s = SolvePumpedSystem({6, 400, 0.011, 19.999, -0.01, 0, 20}, EnglishSystem);
    ASSERT_TRUE(s.found);
    EXPECT_NEAR(s.pumpHead - s.pipeLoss, 19.999, 1e-9);
}

TEST(PumpedSystemsCalc, AShutOffHeadBelowTheHeadOrARisingCurveFindsNothing) {
    const PumpedSystemSolution low = SolvePumpedSystem({12, 1000, 0.013, 150, -0.01, 0.5, 100}, EnglishSystem);
    EXPECT_FALSE(low.found);
    EXPECT_EQ(low.passes, 100);
    EXPECT_FALSE(SolvePumpedSystem({12, 1000, 0.013, 150, 0.01, 0.5, 100}, EnglishSystem).found);
}

TEST(PumpedSystemsCalc, ZeroDiameterAndOverflowFail) {
    EXPECT_THROW(SolvePumpedSystem({0, 1000, 0.013, 50, -0.01, 0.5, 100}, EnglishSystem), CalcError);
    EXPECT_THROW(SolvePumpedSystem({12, 1000, 0.013, 50, -1e300, 0.5, 100}, EnglishSystem), CalcError);
}

TEST(PumpedSystemsCalc, MetricPointAndPumpFlowUnits) {
    EXPECT_EQ(LiqNum(1), 448.8);
    EXPECT_EQ(LiqNum(2), 3600);
    EXPECT_EQ(LiqNum(3), 0);
    const PumpedSystemSolution s = SolvePumpedSystem({304.8, 304.8, 0.013, 15.24, -0.059086, 0.671, 30.48}, MetricSystem);
    ASSERT_TRUE(s.found);
    EXPECT_NEAR(s.pumpHead - s.pipeLoss, 15.24, 1e-6);
}

TEST(PumpedSystemsCalc, CoefficientsConvertToMetricAndBack) {
    EXPECT_EQ(ConvertPumpCoefficient("-0.01", 0, true), "-0.059086");
    EXPECT_EQ(ConvertPumpCoefficient("0.5", 1, true), "0.671");
    EXPECT_EQ(ConvertPumpCoefficient("100", 2, true), "30.48");
    EXPECT_EQ(ConvertPumpCoefficient("-0.059086", 0, false), "-0.01");
    EXPECT_EQ(ConvertPumpCoefficient("0.671", 1, false), "0.5");
    EXPECT_EQ(ConvertPumpCoefficient("30.48", 2, false), "100");
    EXPECT_EQ(ConvertPumpCoefficient("", 0, true), "");
    EXPECT_EQ(ConvertPumpCoefficient("abc", 1, true), "");
    // A coefficient too large to show in the new system fails like an overflow.
    EXPECT_EQ(ConvertPumpCoefficient("100000000000", 0, true), "590860000000");
    EXPECT_EQ(ConvertPumpCoefficient("200000000000", 0, true), "");
    // Plain decimals, never an exponent, even for a tiny coefficient.
    EXPECT_EQ(ConvertPumpCoefficient("0.000000001", 0, true), "0.0000000059086");
    // Full precision: there and back gives the coefficient typed.
    EXPECT_EQ(ConvertPumpCoefficient(ConvertPumpCoefficient("0.123456789", 1, true), 1, false), "0.123456789");
}

}  // namespace
}  // namespace velmora
