#include "tools/pipes/PumpedSystemsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(PumpedSystemsCalc, NoPumpAndNoHeadStopsWhereTheLossFallsBelowTheTolerance) {
    const PumpedSystemSolution s = SolvePumpedSystem({12, 1000, 0.013, 0, 0, 0, 0}, EnglishSystem);
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.passes, 21);
    EXPECT_EQ(Shown(s, EnglishSystem), "21.40 0.00 0.00");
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
