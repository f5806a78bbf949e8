#include "tools/cogo/ThreePointCurveCalc.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velmora::three_point_curve_calc_test {
namespace {

ThreePointCurveResult Solve(std::array<std::string, 6> entries) {
    ThreePointCurveInput in;
    in.entries = std::move(entries);
    return CalculateThreePointCurve(in);
}

using Texts = std::array<std::string, 3>;

TEST(ThreePointCurveCalc, CentreAndRadiusOfTheWorkedCurves) {
    struct Case {
        std::array<std::string, 6> points;
        Texts shown;
    };
    const Case cases[] = {
        // The first candidate fits.
        {{"1000", "1000", "1100", "1200", "1000", "1400"}, {"850.000", "1200.000", "250.000"}},
        // The first candidate lies 223.607 from the third point: the second fits.
        {{"1000", "1000", "1100", "1100", "1200", "1000"}, {"1100.000", "1000.000", "100.000"}},
        // A circle well under one unit across.
        {{"0", "0", "0.2", "0.2", "0.4", "0"}, {"0.200", "0.000", "0.200"}},
        // A flat curve turning left.
        {{"0", "0", "49.999", "-0.25", "99.993", "-1"}, {"0.001", "-4999.675", "4999.675"}},
        // The first two points nearly opposite on a large circle: an arc cosine
        // of nearly 1 put the easting at -0.003.
        {{"0", "0", "99999.999", "0.5", "90000", "30000"}, {"50000.000", "0.001", "50000.000"}},
        // The same points in the other order give the same circle.
        {{"1000", "1400", "1100", "1200", "1000", "1000"}, {"850.000", "1200.000", "250.000"}},
        {{"1200", "1000", "1100", "1100", "1000", "1000"}, {"1100.000", "1000.000", "100.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points[2] + " " + c.points[3]);
        const auto r = Solve(c.points);
        ASSERT_TRUE(r.solved) << r.status;
        EXPECT_EQ(r.status, "Data entry okay");
        EXPECT_EQ(r.texts, c.shown);
    }
}

TEST(ThreePointCurveCalc, CentreIsEquallyFarFromAllThreePoints) {
    const auto r = Solve({"5012.34", "2231.9", "5100.004", "2300.5", "5150", "2450.25"});
    ASSERT_TRUE(r.solved);
    const double points[3][2] = {{5012.34, 2231.9}, {5100.004, 2300.5}, {5150, 2450.25}};
    for (const auto& p : points)
        EXPECT_NEAR(std::hypot(p[0] - r.centreNorth, p[1] - r.centreEast), r.radius, 1e-9 * r.radius);
}

TEST(ThreePointCurveCalc, FailuresLeaveTheResultsEmpty) {
    struct Case {
        std::array<std::string, 6> points;
        const char* status;
    };
    const Case cases[] = {
        {{"0", "0", "10", "10", "20", "20"}, "All three points are collinear; circular curve cannot be defined"},
        {{"0", "0", "10", "10", "-20", "-20"}, "All three points are collinear; circular curve cannot be defined"},
        {{"1000", "1000", "1100", "1200", "1000", "1000"}, "2 or more points are identical"},
        {{"1000", "1000", "1000", "1000", "1000", "1400"}, "2 or more points are identical"},
        {{"1000", "1000", "1100", "1200", "1100", "1200"}, "2 or more points are identical"},
        {{"1000", "1000", "", "1200", "1000", "1400"}, "Awaiting valid data entry..."},
        // Beyond what the fields can show.
        {{"0", "0", "12345678901234567890", "1", "0", "2"}, CalculationErrorText},
        {{std::string(400, '9'), "0", "1", "1", "0", "2"}, CalculationErrorText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points[2]);
        const auto r = Solve(c.points);
        EXPECT_FALSE(r.solved);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.texts, (Texts{"", "", ""}));
    }
}

TEST(ThreePointCurveCalc, PointsANanometreApartGivePlainNumbers) {
    const auto r = Solve({"0", "0", "0.000000001", "0", "0", "0.000000001"});
    ASSERT_TRUE(r.solved) << r.status;
    EXPECT_EQ(r.texts, (Texts{"0.000", "0.000", "0.000"}));
    // Points so close that the squares of their distances underflow still
    // have their circle: half the diagonal, centred between them.
    const auto tiny = Solve({"0", "0", "1e-170", "0", "0", "1e-170"});
    ASSERT_TRUE(tiny.solved) << tiny.status;
    EXPECT_DOUBLE_EQ(tiny.radius, std::sqrt(0.5) * 1e-170);
    EXPECT_DOUBLE_EQ(tiny.centreNorth, 0.5e-170);
    EXPECT_EQ(tiny.texts, (Texts{"0.000", "0.000", "0.000"}));
    // Two points a hair apart and a third far off: the circle through them
    // is the one whose diameter reaches the third point.
    for (const char* hair : {"1e-321", "1e-200", "1e-100"}) {
        const auto r = Solve({"0", "0", hair, "0", "0", "161"});
        ASSERT_TRUE(r.solved) << r.status;
        EXPECT_EQ(r.texts, (Texts{"0.000", "80.500", "80.500"})) << hair;
    }
}

}  // namespace
}  // namespace velmora::three_point_curve_calc_test
