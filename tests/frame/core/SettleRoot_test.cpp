#include "frame/core/SettleRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(SettleRoot, ARootNearAStartIsBracketedAndHalved) {
    // Rising and falling crossings, a start a few digits off the root on either
    // side, and roots near 0 and far from 1.
    struct Case {
        double start;
        long double root;
        double sign;  // the slope's sign at the root
    };
    const Case cases[] = {{1.41421356, std::sqrt(2.0L), 1},
                          {1.4142136, std::sqrt(2.0L), -1},
                          {3.3e-7, 3.3e-7L + 1e-17L, 1},
                          {295.741801, 295.74180094862248L, -1},
                          {257.0875, 257.08750001605614L, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.root));
        const auto f = [&](double x) { return static_cast<double>(c.sign * (x - c.root)); };
        const double r = SettleNear(c.start, 1e-6 * std::max(1.0, c.start), f);
        const double below = std::nextafter(r, -1.0), above = std::nextafter(r, 1e300);
        // The root lies between the result and one of its neighbours.
        EXPECT_TRUE((below < c.root && r >= c.root) || (r <= c.root && above > c.root)) << r;
    }
}

TEST(SettleRoot, NoCrossingNearTheStartLeavesItAsItIs) {
    // A touch: the quantity reaches 0 without changing sign.
    EXPECT_EQ(SettleNear(1.0000001, 1e-3, [](double x) { return (x - 1) * (x - 1) + 1e-20; }), 1.0000001);
    // The crossing lies beyond the reach, or below the floor.
    EXPECT_EQ(SettleNear(2.0, 1e-6, [](double x) { return x - 2.1; }), 2.0);
    EXPECT_EQ(SettleNear(1e-9, 1e-6, [](double x) { return x + 1e-10; }, 0.0), 1e-9);
    // No value at the start, or at the root found exactly.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(SettleNear(5.0, 1, [&](double x) { return x < 5.5 ? nan : x - 6; }), 5.0);
    EXPECT_EQ(SettleNear(0.25, 1, [](double x) { return x - 0.25; }), 0.25);
}

}  // namespace
