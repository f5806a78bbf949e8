/*
 * Checks that Pi is the fifteen-digit text value rather than M_PI, and that each unit system's
 * factor functions give the tabled numbers. Systems 0 and 3 give no value, while ManningKOrOne
 * falls back to 1 for them.
 */
#include "frame/core/Constants.h"

#include "tests/support/CalcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace velmora;

TEST(Constants, PiIsTheFifteenDigitValueNotFullPi) {
    EXPECT_EQ(Pi, test::ReadNumber("3.14159265358979"));
    EXPECT_NE(Pi, M_PI);
    EXPECT_EQ(DegreeSign, "\u00B0");
}

TEST(Constants, FactorsBySystem) {
    // An empty optional means the function is expected to return no value for that system.
    struct Row { int system; std::optional<double> gravity, manning, small_length, small_flow; double manning_or_one; };
    const Row rows[] = {
        {1, 32.2, 1.486, 12, 448.8, 1.486},
        {2, 9.81, 1, 1000, 60000, 1},
        {0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1},
        {3, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1},
    };
    for (const Row& r : rows) {
        // The factor functions take int16, while ManningKOrOne takes the plain int.
        const auto s = static_cast<std::int16_t>(r.system);
        EXPECT_EQ(GravityFor(s), r.gravity) << r.system;
        EXPECT_EQ(ManningK(s), r.manning) << r.system;
        EXPECT_EQ(SmallLengthPerLength(s), r.small_length) << r.system;
        EXPECT_EQ(SmallFlowPerFlow(s), r.small_flow) << r.system;
        EXPECT_EQ(ManningKOrOne(r.system), r.manning_or_one) << r.system;
    }
}
