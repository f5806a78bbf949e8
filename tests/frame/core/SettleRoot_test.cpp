#include "frame/core/SettleRoot.h"

#include "frame/core/Checked.h"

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

// An end that is the root is the answer as it stands: halving towards a root
// of 0 would take a thousand trials and never reach it. An end without an
// answer is judged by its inward neighbour, which is then the root.
TEST(SettleRoot, AnEndThatIsTheRootIsTheAnswerAtOnce) {
    const double noAnswer = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double low, high;
        double root;      // of x - root, rising
        double limit;     // an end without an answer (NaN: none)
        double answer;    // the end, or its neighbour, that is the root
        int calls;
    };
    const double tiny = std::numeric_limits<double>::denorm_min();
    const Case cases[] = {
        {0, 500, 0, noAnswer, 0, 1},
        {-3, 0, 0, noAnswer, 0, 2},
        {0.25, 0.75, 0.75, noAnswer, 0.75, 2},
        {1e-300, 2, 1e-300, noAnswer, 1e-300, 1},
        {0, 4, tiny, 0, tiny, 2},                            // the limit 0, its neighbour the root
        {1, 2, std::nextafter(2.0, 0.0), 2, std::nextafter(2.0, 0.0), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << " " << c.high << " root " << c.root);
        int calls = 0;
        const SettledBracket b = SettleBracket(c.low, c.high, [&](double x) -> std::optional<RootSide> {
            ++calls;
            if (x == c.limit) throw CalcError("no value at the limit");
            return SideOfRising(x, c.root);
        });
        EXPECT_TRUE(b.exact);
        EXPECT_TRUE(b.answered);
        EXPECT_TRUE(b.bracketed);
        EXPECT_EQ(b.last, c.answer);
        EXPECT_EQ(b.RootOr(-1), c.answer);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(b.low, c.low);
        EXPECT_EQ(b.high, c.high);
    }
}

// A root at a limit where the quantity has no value (nor at its neighbour)
// is approached by halving; a bound on the passes keeps it a figure the
// search can still work from.
TEST(SettleRoot, ABoundOnPassesKeepsARootAtALimitWithoutAnAnswerAwayFromIt) {
    int calls = 0;
    const SettledBracket b = SettleBracket(
        0, 500,
        [&](double x) -> std::optional<RootSide> {
            ++calls;
            if (x * x * x == 0) return std::nullopt;
            return SideOfRising(x, 0);
        },
        120);
    EXPECT_EQ(calls, 3 + 120);  // the limit and its neighbour, the high end, then the halvings
    EXPECT_TRUE(b.bracketed);
    EXPECT_FALSE(b.exact);
    EXPECT_EQ(b.low, 0);
    EXPECT_EQ(b.last, b.high);
    EXPECT_GT(b.high, 0);
    EXPECT_LT(b.high, 1e-33);
}

// A stop test with a coarse tolerance can accept a value beside an end of
// its range where the root lies beyond that end, or where there is none.
TEST(SettleRoot, ABracketWithoutASignChangeIsNotHalved) {
    struct Case {
        double low, high;
        double root;  // of x - root, rising
        bool bracketed;
    };
    const Case cases[] = {
        {0, 2, 3.7959, false},      // beyond the high end
        {0.00001, 2, -1, false},    // below the low end
        {1e-300, 1e-299, 5e-300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        int calls = 0;
        const SettledBracket b = SettleBracket(c.low, c.high, [&](double x) {
            ++calls;
            return SideOfRising(x, c.root);
        });
        EXPECT_EQ(b.bracketed, c.bracketed);
        if (c.bracketed) {
            EXPECT_TRUE(b.answered);
            EXPECT_LE(b.low, c.root);
            EXPECT_GE(b.high, c.root);
        } else {
            // Nothing halved, nothing placed: the caller fails.
            EXPECT_EQ(calls, 2);
            EXPECT_FALSE(b.answered);
            EXPECT_FALSE(b.exact);
            EXPECT_EQ(b.low, c.low);
            EXPECT_EQ(b.high, c.high);
        }
    }
}

// An end where the quantity has no value (a depth of 0 without width) is the
// limit of the range: it does not count against the bracket. A trial whose
// arithmetic fails has no answer, in settling and in widening alike.
TEST(SettleRoot, ATrialThatCannotBeWorkedHasNoAnswer) {
    const SettledBracket atLimit = SettleBracket(0, 4, [](double x) -> std::optional<RootSide> {
        if (x == 0) throw CalcError("no value at the limit");
        return SideOfRising(x * x, 2);
    });
    EXPECT_TRUE(atLimit.bracketed);
    EXPECT_NEAR(atLimit.last, std::sqrt(2.0), 1e-15);

    const SettledBracket stopped = SettleBracket(0, 4, [](double x) -> std::optional<RootSide> {
        if (x > 2.5 && x < 4) throw CalcError("overflow");
        return SideOfRising(x * x, 6);
    });
    EXPECT_TRUE(stopped.bracketed);
    EXPECT_EQ(stopped.low, 2);
    EXPECT_EQ(stopped.high, 4);
    EXPECT_EQ(stopped.last, 2);

    // No answer at an end, and a midpoint without one stops the halving:
    // nothing confirms a root on that side.
    const SettledBracket unconfirmed = SettleBracket(1, 2, [](double x) -> std::optional<RootSide> {
        if (x > 1.2) throw CalcError("overflow");
        return SideOfRising(x, 5);
    });
    EXPECT_FALSE(unconfirmed.bracketed);
    EXPECT_FALSE(unconfirmed.answered);

    const RootBracket widened = WidenAbove({0, 1}, [](double x) -> std::optional<RootSide> {
        if (x > 2) throw CalcError("overflow");
        return SideOfRising(x, 10);
    });
    EXPECT_EQ(widened.low, 2);
    EXPECT_EQ(widened.high, 4);
    // The widening stopped short of the root: the bracket holds no sign change.
    EXPECT_FALSE(SettleBracket(widened.low, widened.high, [](double x) { return SideOfRising(x, 10); }).bracketed);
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
