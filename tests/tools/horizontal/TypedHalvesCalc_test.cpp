// Figures and tests worked from typed values are decided on their decimals:
// the same problem near the origin and at survey stations gives the same
// figures, and an equality the user typed holds however binary rounds it.
#include "tools/horizontal/CurveStakingCalc.h"
#include "tools/horizontal/HorizontalSightDistanceCalc.h"
#include "tools/horizontal/SpiralStakingCalc.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmora;

// Each distance is exactly 0.9 × its radius (100.4 × 0.9 = 90.36). A distance at the limit must be
// refused and one a hundredth under it solved, whichever side of the limit binary rounding lands.
TEST(HorizontalSightHalves, DistanceOfExactlyNinetyPercentIsRefused) {
    struct Case {
        double radius, distance;
        const char* limit;
    };
    // Each distance is 90% of its radius exactly; in binary the product lands
    // on either side of the typed distance.
    const Case cases[] = {{100.4, 90.36, "90.36"},           {100.7, 90.63, "90.63"},
                          {1000000.5, 900000.45, "900000.45"}, {1000000.8, 900000.72, "900000.72"},
                          {1000.1, 900.09, "900.09"},        {33.3, 29.97, "29.97"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const HorizontalSightResult at = CalculateHorizontalSightRow(c.radius, c.distance);
        EXPECT_EQ(at.outcome, HorizontalSightResult::Outcome::Refused);
        EXPECT_EQ(at.status, std::string("Distance to obstacle must be less than 90% of Centerline Radius (") +
                                 c.limit + ")");
        const HorizontalSightResult below = CalculateHorizontalSightRow(c.radius, c.distance - 0.01);
        EXPECT_EQ(below.outcome, HorizontalSightResult::Outcome::Solved);
    }
}

namespace {

// The interval (50) and offset (0) are fixed, so only the spiral's length, radius and stations
// vary between cases.
SpiralStakingResult Spiral(const char* length, const char* radius, const char* station, const char* occupied) {
    SpiralStakingInput in;
    in.spiralLength = length;
    in.radius = radius;
    in.beginningStation = station;
    in.interval = "50";
    in.offset = "0";
    in.occupiedStation = occupied;
    return CalculateSpiralStaking(in, false);
}

// The occupied point is the row whose deflection column reads "Occupied"; an empty string means no
// such row.
std::string OccupiedRow(const SpiralStakingResult& r) {
    for (const StakingRow& row : r.rows)
        if (row.deflection == "Occupied") return row.station;
    return {};
}

}  // namespace

// A negative length stakes back: 300 - 299.9995 = 0.0005 and 999000 - 100.0005 = 998899.9995, both
// true halves of a thousandth, so they round away from zero to 0.001 and 998900.000.
TEST(SpiralStakingHalves, StakedBackTheEndIsTheDecimalDifference) {
    struct Case {
        const char *length, *radius, *station, *end;
    };
    // Each end is a true half of the shown thousandth: it goes away from zero.
    const Case cases[] = {{"-299.9995", "10000", "300", "0.001"},
                          {"-999998.9995", "100000000", "999999", "0.001"},
                          {"-100.0005", "10000", "999000", "998900.000"},
                          {"-100.0005", "10000", "1000", "900.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        const SpiralStakingResult r = Spiral(c.length, c.radius, c.station, c.station);
        ASSERT_TRUE(r.succeeded) << r.status;
        EXPECT_EQ(r.fields.secondEnd.value_or(""), c.end);
    }
}

TEST(SpiralStakingHalves, OccupiedExactlyTwoHundredthsFromTheEndStaysItself) {
    struct Case {
        const char *station, *occupied, *row;
    };
    // The spiral ends at station + 300. An occupied point exactly 0.02 before the end keeps its
    // own station (12+99.98), while 0.01 or 0.019 before it shows as the end (13+00.00), near the
    // origin and at large stations alike.
    const Case cases[] = {{"1000", "1299.98", "12+99.98"},       {"999000", "999299.98", "9992+99.98"},
                          {"1000", "1299.99", "13+00.00"},       {"999000", "999299.99", "9993+00.00"},
                          {"1000", "1299.981", "13+00.00"},      {"999000", "999299.981", "9993+00.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.occupied);
        const SpiralStakingResult r = Spiral("300", "10000", c.station, c.occupied);
        ASSERT_TRUE(r.succeeded) << r.status;
        EXPECT_EQ(OccupiedRow(r), c.row);
    }
}

TEST(StakingHalves, OffsetOfExactlyEightyPercentIsRefused) {
    struct Case {
        const char *radius, *offset, *bound;
    };
    // In binary 0.8 times these radii lands on either side of the typed offset.
    const Case cases[] = {{"100.2", "80.16", "80"}, {"100.3", "80.24", "80"}, {"105", "84", "84"},
                          {"-100.3", "-80.24", "80"}, {"1000000.3", "800000.24", "800000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        SpiralStakingInput spiral;
        spiral.spiralLength = "100";
        spiral.radius = c.radius;
        spiral.beginningStation = "1000";
        spiral.interval = "50";
        spiral.offset = c.offset;
        spiral.occupiedStation = "1000";
        // The spiral check runs only for positive radii; a negative radius is checked against the
        // curve alone.
        if (c.radius[0] != '-') {
            EXPECT_EQ(CalculateSpiralStaking(spiral, false).status, "Offset too large");
        }

        CurveStakingInput curve;
        curve.radius = c.radius;
        curve.delta = "30";
        curve.beginningStation = "1000";
        curve.interval = "50";
        curve.offset = c.offset;
        curve.occupiedStation = "1000";
        EXPECT_EQ(CalculateCurveStaking(curve).status, std::string("Offset must be less than  ") + c.bound + " (80% of radius)");
    }
}
