#include "frame/core/SettleRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using namespace velmora;

namespace {

TEST(SettleRoot, HalvesUntilTheEndsAreNeighbouringDoubles) {
    struct Case {
        double low, high;
        long double root;  // lies between two doubles
    };
    const Case cases[] = {{0, 500, std::cbrt(2.0L)},
                          {429.0, 429.5, 429.2727244828L},
                          {1e-12, 1, 1e-10L},
                          {-8, 3, -std::sqrt(3.0L)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.root));
        int calls = 0;
        const SettledBracket b = SettleBracket(c.low, c.high, [&](double x) {
            ++calls;
            return std::optional<RootSide>(x < c.root ? RootSide::Below : RootSide::Above);
        });
        EXPECT_FALSE(b.exact);
        EXPECT_EQ(std::nextafter(b.low, b.high), b.high);
        EXPECT_LT(b.low, c.root);
        EXPECT_GT(b.high, c.root);
        EXPECT_TRUE(b.last == b.low || b.last == b.high);
        EXPECT_LE(calls, 1100);
    }
}

TEST(SettleRoot, StopsAtTheRootAtAMidpointOrWhereTheSideHasNoAnswer) {
    SettledBracket b = SettleBracket(0, 8, [](double x) { return SideOfRising(x, 3); });
    EXPECT_TRUE(b.exact);
    EXPECT_EQ(b.last, 3);

    // Beyond 2.5 the equation cannot be worked: the bracket stays as it was there.
    b = SettleBracket(0, 4, [](double x) -> std::optional<RootSide> {
        if (x > 2.5) return std::nullopt;
        return SideOfRising(x * x, 6);
    });
    EXPECT_FALSE(b.exact);
    EXPECT_EQ(b.low, 2);
    EXPECT_EQ(b.high, 4);
    EXPECT_EQ(b.last, 2);

    EXPECT_EQ(SideOfRising(std::numeric_limits<double>::quiet_NaN(), 1), std::nullopt);
}

TEST(SettleRoot, ABoundOnPassesKeepsARootOfZeroAwayFromZero) {
    int calls = 0;
    const SettledBracket b = SettleBracket(
        0, 500,
        [&](double x) {
            ++calls;
            return SideOfRising(x, 0);
        },
        120);
    EXPECT_EQ(calls, 120);
    EXPECT_EQ(b.low, 0);
    EXPECT_GT(b.high, 0);
    EXPECT_LT(b.high, 1e-33);
}

}  // namespace
