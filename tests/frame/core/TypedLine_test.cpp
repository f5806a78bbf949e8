#include "frame/core/TypedLine.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

struct LineCase {
    double a1, b1, a2, b2, at;
    double value;
};

TEST(TypedLine, TheValueIsTheExactDecimalsQuotient) {
    const LineCase cases[] = {
        {0, 0, 10, 100, 2.5, 25},
        // Survey-size abscissas: exactly half way, exactly a half of the fifth decimal.
        {5000062.336, 91.90384, 5000062.536, 91.91705, 5000062.436, 91.910445},
        {5000000.1, 100, 5000000.3, 100.00001, 5000000.2, 100.000005},
        // Beyond the points the line goes on; a falling limb reaches 0 exactly.
        {25, 170.375, 35, 0, 32.2, 47.705},
        {25, 170.375, 35, 0, 35, 0},
        {0, 1, 1, 2, -3, -2},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<double> v = DecimalLineValue(c.a1, c.b1, c.a2, c.b2, c.at);
        ASSERT_TRUE(v);
        EXPECT_EQ(*v, c.value);
        // The same line through its points the other way round.
        EXPECT_EQ(DecimalLineValue(c.a2, c.b2, c.a1, c.b1, c.at), v);
    }
    EXPECT_EQ(FormatPattern(*DecimalLineValue(5000000.1, 100, 5000000.3, 100.00001, 5000000.2), "0.00000"),
              "100.00001");
}

TEST(TypedLine, PointsAtOneAbscissaGiveNoLine) {
    EXPECT_FALSE(DecimalLineValue(1, 5, 1, 9, 3));
    // Texts beyond the fifteenth digit read as the same decimal.
    EXPECT_FALSE(DecimalLineValue(1.00000000000000011, 5, 1, 9, 3));
}

TEST(TypedLine, ClosePointsDoNotUnderflowAndHugeValuesFail) {
    EXPECT_EQ(DecimalLineValue(0, 0, 1e-300, 1e-300, 5e-301), 5e-301);
    EXPECT_THROW(DecimalLineValue(0, 0, 1e-300, 1e300, 1), CalcError);
    EXPECT_THROW(DecimalLineValue(0, 0, 1, 1, std::numeric_limits<double>::infinity()), CalcError);
}

}  // namespace
}  // namespace velmora
