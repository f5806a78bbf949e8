#include "frame/core/DecimalQuotient.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

using namespace velmora;

namespace {

Decimal D(double typed) { return Decimal::Of(typed); }

}  // namespace

// Every double is its own exact decimal, and back.
TEST(DecimalQuotient, ExactDecimalsOfDoubles) {
    EXPECT_EQ(ExactDecimalOf(0.1).Text(), "0.1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(ExactDecimalOf(-2.5).Text(), "-2.5");
    EXPECT_EQ(ExactDecimalOf(0.0).Text(), "0");
    for (const double x : {1e300, 5000318.2875, 1e-300, 4.9e-324, -123.456})
        EXPECT_EQ(ExactDecimalOf(x).ToDouble(), x) << x;
    EXPECT_THROW(ExactDecimalOf(INFINITY), CalcError);
}

// The nearest double of the exact quotient: of two doubles it is IEEE
// division; of decimals it is what their doubles' division misses.
TEST(DecimalQuotient, NearestDoubleOfTheExactQuotient) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> whole(-(std::int64_t{1} << 53), std::int64_t{1} << 53);
    for (int i = 0; i < 2000; ++i) {
        const auto a = static_cast<double>(whole(random)), b = static_cast<double>(whole(random));
        if (b == 0) continue;
        EXPECT_EQ(NearestQuotient(ExactDecimalOf(a), ExactDecimalOf(b)), a / b) << a << " / " << b;
    }
    // 0.3 / 0.1 is 3; their doubles give 2.9999999999999996.
    EXPECT_EQ(NearestQuotient(D(0.3), D(0.1)), 3.0);
    EXPECT_EQ(NearestQuotient(D(-0.3), D(0.1)), -3.0);
    EXPECT_EQ(NearestQuotient(D(25463), D(80)), 318.2875);
    // Exactly halfway between two doubles: the even one.
    const Decimal big = Decimal::Exact(9007199254740993);  // 2^53 + 1
    EXPECT_EQ(NearestQuotient(big, Decimal::Exact(1)), 9007199254740992.0);
    EXPECT_EQ(NearestQuotient(big + Decimal::Exact(2), Decimal::Exact(-1)), -9007199254740996.0);
    // Values beyond the doubles whose quotient is not.
    const Decimal huge = Decimal::Exact(3, 400), tiny = Decimal::Exact(1, -400);
    EXPECT_EQ(NearestQuotient(huge, Decimal::Exact(2, 400)), 1.5);
    EXPECT_EQ(NearestQuotient(tiny, Decimal::Exact(4, -400)), 0.25);
    EXPECT_EQ(NearestQuotient(tiny, huge), 0.0);
    EXPECT_THROW(NearestQuotient(huge, tiny), CalcError);
    EXPECT_THROW(NearestQuotient(D(1), Decimal()), CalcError);
    EXPECT_EQ(NearestQuotient(Decimal(), D(3)), 0.0);
}
