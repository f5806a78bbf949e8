/*
 * Tests the horizontal sight distance calculation through three entry points:
 * RequestHorizontalSightRow takes radius and obstacle distance as typed text, with an optional
 * units code where 2 gives metric three-decimal text; CalculateHorizontalSightRow takes doubles;
 * ConvertHorizontalSightCell converts one cell between units. A row ends Solved, Waiting while an
 * entry is blank, Refused for an out-of-range entry, or Failed for unparsable or unshowable
 * values. Only a failed, refused or solved row sets the print flag, and only a solved one fills
 * the arc and chord text.
 */
#include "tools/horizontal/HorizontalSightDistanceCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velmora;

using Outcome = HorizontalSightResult::Outcome;

// Worked case: half chord = sqrt(10 × (200 − 10)) = sqrt(1900) = 43.589, angle = asin(43.589/100)
// = 0.451027 rad, arc = 2 × 100 × 0.451027 = 90.21 and chord = 2 × 43.589 = 87.18.
TEST(HorizontalSightDistanceCalc, RowGivesArcAndChord) {
    const auto r = RequestHorizontalSightRow("100", "10");
    ASSERT_EQ(r.outcome, Outcome::Solved);
    EXPECT_EQ(r.status, "Data OK");
    EXPECT_EQ(r.printEnabled, true);
    EXPECT_NEAR(r.halfChord, 43.589, 5e-4);
    EXPECT_NEAR(r.angle, 0.451027, 5e-7);
    EXPECT_EQ(r.radiusText, "100.00");
    EXPECT_EQ(r.distanceText, "10.00");
    EXPECT_EQ(r.arcText, "90.21");
    EXPECT_EQ(r.chordText, "87.18");
    // Metric rows show three decimals, as the switch writes them.
    const auto metric = RequestHorizontalSightRow("100", "10", 2);
    ASSERT_EQ(metric.outcome, Outcome::Solved);
    EXPECT_EQ(metric.radiusText, "100.000");
    EXPECT_EQ(metric.distanceText, "10.000");
    EXPECT_EQ(metric.arcText, "90.205");
    EXPECT_EQ(metric.chordText, "87.178");
}

TEST(HorizontalSightDistanceCalc, VeryLargeRadiusKeepsTheObstacleDistance) {
    // c = sqrt(10 (2e12 - 10)) = 4472135.95498...; the difference of two squares near 1e24 would lose it.
    const auto r = RequestHorizontalSightRow("1000000000000", "10");
    ASSERT_EQ(r.outcome, Outcome::Solved);
    // The angle here is about 4.5e-6 rad, so arc and chord agree to the shown cents.
    EXPECT_EQ(r.chordText, "8944271.91");
    EXPECT_EQ(r.arcText, "8944271.91");
}

TEST(HorizontalSightDistanceCalc, ValuesBeyondTheShownBoundFailLikeAnOverflow) {
    // A double no longer carries the digits "#####0.00" shows beyond 1e12.
    for (const char* radius : {"100000000000000000000", "1000000000001", "1e13"}) {
        const auto r = RequestHorizontalSightRow(radius, "10");
        EXPECT_EQ(r.outcome, Outcome::Failed) << radius;
        EXPECT_EQ(r.status, CalculationErrorText) << radius;
        EXPECT_EQ(r.printEnabled, false) << radius;
    }
    // Distance 1e11 gives an arc near 9.0e11, still within the bound, so it solves.
    EXPECT_EQ(RequestHorizontalSightRow("1000000000000", "100000000000").outcome, Outcome::Solved);
    // An arc of 2.7e12 is no more shown than a radius of that size.
    EXPECT_EQ(RequestHorizontalSightRow("1000000000000", "800000000000").outcome, Outcome::Failed);
}

TEST(HorizontalSightDistanceCalc, CellsKeepTheirFullValue) {
    // A typed metric value keeps its third decimal; only the text rounds.
    const auto r = RequestHorizontalSightRow("304.805", "10");
    ASSERT_EQ(r.outcome, Outcome::Solved);
    // The exact typed value survives in the numeric field while the text rounds to two decimals.
    EXPECT_EQ(r.radius, 304.805);
    EXPECT_EQ(r.radiusText, "304.81");
}

TEST(HorizontalSightDistanceCalc, RefusalsAndWaiting) {
    struct Case {
        const char* name;
        const char* radius;
        const char* distance;
        Outcome outcome;
        const char* status;
    };
    // Each case must leave the arc and chord text empty, whatever the outcome.
    const Case cases[] = {
        {"radius only", "100", "", Outcome::Waiting, "Awaiting Valid Data Entry ..."},
        {"distance only", "", "10", Outcome::Waiting, "Awaiting Valid Data Entry ..."},
        {"radius 0", "0", "10", Outcome::Refused, "Center Line Radius must be larger than 0"},
        {"distance 0", "100", "0", Outcome::Refused, "Distance to Obstacle must be larger than 0"},
        {"at 90 %", "100", "90", Outcome::Refused,
         "Distance to obstacle must be less than 90% of Centerline Radius (90.00)"},
        {"not a number", "1.2.3", "10", Outcome::Failed, CalculationErrorText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = RequestHorizontalSightRow(c.radius, c.distance);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.arcText, "");
        EXPECT_EQ(r.chordText, "");
        // Waiting leaves the print flag unset, while refusals and failures set it to false.
        if (c.outcome == Outcome::Waiting)
            EXPECT_FALSE(r.printEnabled.has_value());
        else
            EXPECT_EQ(r.printEnabled, false);
    }
    // With 89.99 against a limit of 90.00, the limit proves strict: 90 itself was refused above.
    EXPECT_EQ(RequestHorizontalSightRow("100", "89.99").outcome, Outcome::Solved);
}

TEST(HorizontalSightDistanceCalc, UnitsSwitchConvertsInFull) {
    // 1000 × 0.3048 = 304.800; dividing back by 0.3048 returns 1000 within 1e-9.
    const auto metric = ConvertHorizontalSightCell(1000, 2);
    EXPECT_EQ(metric.text, "304.800");
    const auto back = ConvertHorizontalSightCell(metric.value, 1);
    EXPECT_NEAR(back.value, 1000, 1e-9);
    EXPECT_EQ(back.text, "1000.00");
    // Conversion uses the full value, not the rounded text, so 304.805 is divided exactly.
    EXPECT_EQ(ConvertHorizontalSightCell(304.805, 1).value, 304.805 / 0.3048);
}

TEST(HorizontalSightDistanceCalc, ValuesTooLargeToShowFail) {
    // Radius 2e21: an arc of 3.8e12, and a radius text of 25 digits.
    for (const auto& [r, m] : {std::pair{2e21, 880.0}, std::pair{2e21, 1e-10}, std::pair{1e300, 1e-300}}) {
        // These pairs are valid numbers, yet their results or texts exceed what the display format
        // holds, so they fail.
        const auto out = CalculateHorizontalSightRow(r, m);
        EXPECT_EQ(out.outcome, Outcome::Failed) << r << " " << m;
        EXPECT_EQ(out.status, CalculationErrorText);
        EXPECT_EQ(out.printEnabled, false);
    }
    EXPECT_EQ(CalculateHorizontalSightRow(1e12, 880).outcome, Outcome::Solved);
}

TEST(HorizontalSightDistanceCalc, HostileInputsNeverGiveNonFiniteResults) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every pair from this grid, 100 in all, including infinities and NaN, is run through the
    // calculation.
    const double values[] = {0.0, -1.0, -100.0, 1e-300, 1e154, 1e200, 1e308, inf, -inf, nan};
    for (double r : values)
        for (double m : values) {
            const auto out = CalculateHorizontalSightRow(r, m);
            SCOPED_TRACE(testing::Message() << r << " " << m);
            // A solved row must carry finite arc and chord and non-empty text; any other outcome
            // must disable printing and keep "inf" and "nan" out of the status.
            if (out.outcome == Outcome::Solved) {
                EXPECT_TRUE(std::isfinite(out.arc) && std::isfinite(out.chord));
                EXPECT_FALSE(out.arcText.empty());
            } else {
                EXPECT_EQ(out.printEnabled, false);
                EXPECT_TRUE(out.status.find("inf") == std::string::npos && out.status.find("nan") == std::string::npos);
            }
        }
}
