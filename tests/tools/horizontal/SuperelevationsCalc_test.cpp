#include "tools/horizontal/SuperelevationsCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace velmora;

namespace {

SuperelevationResult Superelevate(std::optional<double> speed, double friction = 0, int system = 1) {
    return CalculateSuperelevations({speed, friction, system});
}

const SuperelevationRow& RowOf(const SuperelevationResult& r, const char* rate) {
    for (const auto& row : r.rows)
        if (row.rateText == rate) return row;
    static SuperelevationRow none;
    ADD_FAILURE() << "no row " << rate;
    return none;
}

}  // namespace

TEST(SuperelevationsCalc, EnglishTwentyMphWithDerivedFriction) {
    const auto r = Superelevate(20);
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.status, "Data entry okay");
    EXPECT_TRUE(r.printEnabled);
    EXPECT_EQ(r.frictionLabel, SuperelevationResult::Label::Show);
    EXPECT_EQ(r.frictionLabelText, "Default friction: 0.170");
    EXPECT_EQ(r.frictionText, "0.170");
    ASSERT_EQ(r.rows.size(), 41u);
    EXPECT_EQ(r.rows.front().rateText, "-0.050");
    EXPECT_EQ(r.rows.front().radiusText, "222.22");
    EXPECT_EQ(r.rows[9].rateText, "-0.005");
    EXPECT_EQ(r.rows[10].rateText, "+0.000");
    EXPECT_EQ(r.rows[10].radiusText, "156.86");
    EXPECT_EQ(r.rows.back().rateText, "+0.150");
    EXPECT_EQ(r.rows.back().radiusText, "83.33");
}

TEST(SuperelevationsCalc, DefaultFrictionFallsWithSpeed) {
    EXPECT_EQ(Superelevate(50).frictionLabelText, "Default friction: 0.140");
    EXPECT_EQ(Superelevate(70).frictionLabelText, "Default friction: 0.100");
}

TEST(SuperelevationsCalc, GivenFrictionHidesTheLabel) {
    const auto r = Superelevate(50, 0.15);
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.frictionLabel, SuperelevationResult::Label::Hide);
    EXPECT_EQ(r.frictionText, "0.150");
    EXPECT_EQ(r.rows.back().radiusText, "555.56");
}

TEST(SuperelevationsCalc, MetricSpeedsAndRadii) {
    const auto r = Superelevate(80, 0, 2);
    ASSERT_TRUE(r.solved);
    EXPECT_NEAR(r.speedMph, 49.70968, 1e-9);
    EXPECT_EQ(r.frictionLabelText, "Default friction: 0.140");
    EXPECT_EQ(RowOf(r, "-0.050").radiusText, "556.115");
    EXPECT_EQ(RowOf(r, "+0.000").radiusText, "357.913");
    EXPECT_EQ(RowOf(r, "+0.150").radiusText, "172.971");

    EXPECT_EQ(Superelevate(32, 0, 2).status, "Speed out of range (32-112) kph");
    EXPECT_TRUE(Superelevate(112, 0, 2).solved);
    EXPECT_EQ(Superelevate(113, 0, 2).status, "Speed out of range (32-112) kph");
}

TEST(SuperelevationsCalc, RefusedSpeedClearsTheTableAndLeavesTheLabel) {
    struct Case {
        const char* name;
        std::optional<double> speed;
        const char* status;
    };
    const Case cases[] = {
        {"empty", std::nullopt, "Awaiting valid data entry..."},
        {"19.99", 19.99, "Speed out of range (20-70) mph"},
        {"70.01", 70.01, "Speed out of range (20-70) mph"},
        {"not a number reads 0", 0.0, "Speed out of range (20-70) mph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Superelevate(c.speed);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.printEnabled);
        EXPECT_TRUE(r.rows.empty());
        EXPECT_EQ(r.frictionLabel, SuperelevationResult::Label::Keep);
    }
}

TEST(SuperelevationsCalc, ZeroSumRowReadsInfiniteAndTheTableCompletes) {
    // f 0.05 meets e -0.050; f 0.03 meets e -0.030, which repeated addition of
    // the step would miss by a rounding error and show as an absurd radius.
    for (auto [friction, zeroRate] : {std::pair{0.05, "-0.050"}, std::pair{0.03, "-0.030"},
                                      std::pair{0.045, "-0.045"}, std::pair{0.01, "-0.010"}}) {
        SCOPED_TRACE(zeroRate);
        const auto r = Superelevate(50, friction);
        ASSERT_TRUE(r.solved);
        ASSERT_EQ(r.rows.size(), 41u);
        int infinite = 0;
        for (const auto& row : r.rows) {
            if (!row.radius) {
                ++infinite;
                EXPECT_EQ(row.rateText, zeroRate);
                EXPECT_EQ(row.radiusText, "INFINITE");
            } else {
                EXPECT_LT(std::fabs(*row.radius), 1e7);
            }
        }
        EXPECT_EQ(infinite, 1);
    }
    // Below the zero row the radii are negative.
    const auto r = Superelevate(50, 0.03);
    EXPECT_LT(*RowOf(r, "-0.050").radius, 0);
}

// The friction is taken as typed, so e + f is exact: only a sum of exactly
// zero needs no curvature. A sum of a few 1e-10 gives its radius, however
// large, up to the largest shown; one beyond it fails the table there, as
// any figure too large to show, keeping the rows before it.
TEST(SuperelevationsCalc, OnlyAnExactlyZeroSumReadsInfinite) {
    struct Case {
        double speed, friction;
        int system;
        const char* radius;  // at -0.040; nullptr where the table fails there
    };
    const Case cases[] = {
        {30, 0.0400000001, 1, "600000000000.00"},   {30, 0.0400000003, 1, "200000000000.00"},
        {30, 0.0399999999, 1, "-600000000000.00"},  {30, 0.04, 1, "INFINITE"},
        {30, 0.04000000001, 1, nullptr},            {50, 0.0400000001, 2, "196139775177.628"},
        {50, 0.0400000003, 2, "65379925059.209"},   {50, 0.0399999997, 2, "-65379925059.209"},
        {50, 0.04, 2, "INFINITE"},                  {50, 0.03999999999, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << (c.system == 1 ? " mph " : " km/h ") << c.friction);
        const auto r = Superelevate(c.speed, c.friction, c.system);
        if (!c.radius) {
            EXPECT_FALSE(r.solved);
            EXPECT_FALSE(r.printEnabled);
            EXPECT_EQ(r.status, "Awaiting valid data entry...");
            ASSERT_EQ(r.rows.size(), 2u);
            EXPECT_EQ(r.rows.back().rateText, "-0.045");
            continue;
        }
        ASSERT_TRUE(r.solved);
        ASSERT_EQ(r.rows.size(), 41u);
        const SuperelevationRow& row = RowOf(r, "-0.040");
        EXPECT_EQ(row.radiusText, c.radius);
        EXPECT_EQ(row.radius.has_value(), std::string(c.radius) != "INFINITE");
        for (const auto& other : r.rows) {
            if (other.step != row.step) {
                EXPECT_TRUE(other.radius.has_value()) << other.rateText;
            }
        }
    }
}

// A friction that nearly cancels a rate leaves a large radius V^2 / 15 (e + f)
// that is a true half of the hundredth: worked on the decimals it goes away
// from zero. (In binary the rate's and friction's error decided each of the
// English ones toward zero.) In Metric the radius carries 0.621371^2 x 0.3048
// and is the exact quotient rounded at the thousandth.
TEST(SuperelevationsCalc, RadiiOnAHalfGoAwayFromZero) {
    struct Case {
        double speed, friction;
        int system;
        const char *rate, *radius;
    };
    const Case cases[] = {
        {49.23, 0.0408, 1, "-0.040", "201966.08"}, {23.55, 0.0308, 1, "-0.030", "46216.88"},
        {23.07, 0.0492, 1, "-0.050", "-44352.08"}, {53.19, 0.0158, 1, "-0.015", "235764.68"},
        {60.63, 0.049, 1, "-0.045", "61266.62"},   {56.327, 0.0492, 2, "-0.050", "-31114.937"},
        {100, 0.0449, 2, "-0.045", "-784559.101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " " << c.friction);
        const auto r = Superelevate(c.speed, c.friction, c.system);
        ASSERT_TRUE(r.solved);
        EXPECT_EQ(RowOf(r, c.rate).radiusText, c.radius);
    }
}

TEST(SuperelevationsCalc, AFrictionTooLargeToShowFails) {
    // Once shown as a 44-digit friction.
    const auto r = Superelevate(70, 4.3625e43);
    EXPECT_FALSE(r.solved);
    EXPECT_FALSE(r.printEnabled);
    EXPECT_EQ(r.frictionText, "");
}

TEST(SuperelevationsCalc, HostileInputsNeverGiveNonFiniteRadii) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {0.0, -1.0, 1e-300, 1e300, inf, -inf, nan, 50.0};
    for (int system : {1, 2})
        for (double speed : values)
            for (double friction : values) {
                const auto r = Superelevate(speed, friction, system);
                SCOPED_TRACE(testing::Message() << system << " " << speed << " " << friction);
                EXPECT_EQ(r.printEnabled, r.solved);
                for (const auto& row : r.rows) {
                    if (row.radius) {
                        EXPECT_TRUE(std::isfinite(*row.radius));
                    }
                    EXPECT_FALSE(row.radiusText.empty());
                }
            }
}
