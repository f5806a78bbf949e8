#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

struct GeneralCase {
    double value;
    const char* text;
};

TEST(GeneralText, WritesWhatPercentFifteenUpperGWrites) {
    const GeneralCase cases[] = {
        {12.000000000000002, "12"},
        {5280, "5280"},
        {0.1 + 0.2, "0.3"},
        {-40, "-40"},
        {0.0000630901964 * (1 / 1.66666666666667E-05), "3.78541178399999"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.000012345, "-1.2345E-05"},
        {1e300, "1E+300"},
        {1e-300, "1E-300"},
        {2.5, "2.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {999999999999999.5, "1E+15"},
    };
    for (const auto& c : cases) EXPECT_EQ(GeneralText(c.value), c.text) << c.value;
}

TEST(GeneralText, ZeroOfEitherSignIsZeroAndNonFiniteIsEmpty) {
    EXPECT_EQ(GeneralText(0.0), "0");
    EXPECT_EQ(GeneralText(-0.0), "0");
    EXPECT_EQ(GeneralText(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(GeneralText(-std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(GeneralText(std::nan("")), "");
}

TEST(GeneralText, ReadsBackToTheValueAtFifteenDigits) {
    for (double v : {0.3048 / 0.0254, 1609.344 / 0.3048, 101325 / 133.322368421, 4046.87260987 / 0.09290304,
                     6.02214076e23, -1.602176634e-19}) {
        const auto back = ReadNumericText(GeneralText(v));
        ASSERT_TRUE(back.has_value()) << v;
        EXPECT_NEAR(*back, v, std::fabs(v) * 1e-14) << v;
    }
}

}  // namespace
}  // namespace velmora
