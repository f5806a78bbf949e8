// Figures worked from typed stations, elevations and grades are decided on
// their decimals: the same curve near the origin and at survey stations
// shows the same figures, and a true half goes by the rounding rule.
#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"
#include "tools/vertical/VerticalSightDistanceCalc.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmora;

namespace {

AsymmetricCurveResult Asymmetric(double shift, double pi, double bvc, double evc, double elevation, double g1,
                                 double g2, double interval) {
    AsymmetricCurveInput in;
    in.piStation = shift + pi;
    in.beginStation = shift + bvc;
    in.endStation = shift + evc;
    in.piElevation = elevation;
    in.beginGrade = g1;
    in.endGrade = g2;
    in.interval = interval;
    return CalculateAsymmetricVerticalCurve(in);
}

}  // namespace

TEST(AsymmetricVerticalCurveHalves, FiguresOfTypedValuesAreTheirDecimalHalves) {
    struct Case {
        double pi, bvc, evc, elevation, g1, g2, interval;
        const char *length, *correction, *bvcElevation, *evcElevation;
    };
    const Case cases[] = {
        // Correction at the PI 0.25 x 0.44 / 2 = 0.055.
        {150, 100, 200, 5000, 7.19, 7.63, 50, "100.00", "0.06", "4996.41", "5003.82"},
        // BVC at 5000 - 0.5 x 1.01 = 4999.495; correction 1.01 x 0.99 x 0.5 / 4 = 0.1249875.
        {201, 100, 300, 5000, 0.5, 1, 100, "200.00", "0.12", "4999.50", "5000.99"},
        // Length 100.005; EVC at 100 + 2 x 0.49505 = 100.9901.
        {150.5, 100, 200.005, 100, 1, 2, 50, "100.01", "0.12", "99.50", "100.99"},
        // EVC at 5000 + 0.5 x 0.41 = 5000.205; correction -0.5 x 0.41 / 1.82.
        {150, 100, 191, 5000, 1.5, 0.5, 100, "91.00", "-0.11", "4999.25", "5000.21"},
    };
    for (const Case& c : cases) {
        for (const double shift : {0.0, 1000000.0, 5000000.0}) {
            SCOPED_TRACE(shift + c.pi);
            const AsymmetricCurveResult r = Asymmetric(shift, c.pi, c.bvc, c.evc, c.elevation, c.g1, c.g2, c.interval);
            ASSERT_TRUE(r.solved) << r.status;
            EXPECT_EQ(r.lengthText, c.length);
            EXPECT_EQ(r.correctionText, c.correction);
            ASSERT_GE(r.rows.size(), 2u);
            EXPECT_EQ(r.rows.front().elevationText, c.bvcElevation);
            EXPECT_EQ(r.rows.back().elevationText, c.evcElevation);
        }
    }
}

TEST(AsymmetricVerticalCurveHalves, ExtremeIsWorkedFromItsDistanceToTheEnd) {
    // Grades -0.5 and 1.5 over 100 and 100: the low point lies 50 past the
    // BVC at 5000 + 0.125 - 0.25 + 0.5 = 5000.375, up to 5000.38.
    for (const double shift : {0.0, 1000000.0, 5000000.0, 9999000.0}) {
        SCOPED_TRACE(shift);
        const AsymmetricCurveResult r = Asymmetric(shift, 200, 100, 300, 5000, -0.5, 1.5, 50);
        ASSERT_TRUE(r.solved) << r.status;
        ASSERT_TRUE(r.hasExtreme);
        EXPECT_DOUBLE_EQ(r.extremeStation, shift + 150);
        EXPECT_EQ(r.extremeElevationText, "5000.38");
        EXPECT_EQ(r.extremeElevationCaption.value_or(""), "Low Elevation");
    }
}

TEST(AsymmetricVerticalCurveHalves, EndsAThousandthFromAMultipleAreNotRepeated) {
    // The BVC 0.001 below a multiple of the interval and the EVC 0.001 above
    // one: that multiple is within the tolerance of the end, whose row stands
    // for it, and no station shows twice. Off by more, the multiple has its
    // own row beside the end's (shown alike at two decimals).
    struct Case {
        double bvc, evc;
        std::size_t rows;
    };
    const Case cases[] = {{99.999, 300.001, 5}, {1849.999, 2050.001, 5}, {99.998, 300.002, 7}};
    for (const Case& c : cases) {
        for (const double shift : {0.0, 1000000.0, 989900.0, 5000000.0}) {
            SCOPED_TRACE(shift + c.bvc);
            const AsymmetricCurveResult r = Asymmetric(shift, (c.bvc + c.evc) / 2, c.bvc, c.evc, 100, 1, -1, 50);
            ASSERT_TRUE(r.solved) << r.status;
            EXPECT_EQ(r.rows.size(), c.rows);
            EXPECT_EQ(r.rows.front().station, shift + c.bvc);
            EXPECT_EQ(r.rows.back().station, shift + c.evc);
            if (c.rows == 5) {
                for (std::size_t i = 1; i < r.rows.size(); ++i) {
                    EXPECT_NE(r.rows[i].stationText, r.rows[i - 1].stationText);
                }
            }
        }
    }
}

TEST(VerticalSightHalves, GradeDifferenceIsTheDecimalOne) {
    // A sag of 0.44004 with a headlight 0.1 high and no beam angle: the first
    // length is 0.44004 x 50^2 / 20 = 55.005, away from zero 55.01.
    for (const auto& [back, ahead] : {std::pair{7.19, 7.63004}, std::pair{1.19, 1.63004}, std::pair{-16.4, -15.95996},
                                      std::pair{-16.24, -15.79996}, std::pair{24.55996, 25.0}}) {
        SCOPED_TRACE(back);
        const SightLock lock = LockSightGrades({back, ahead, 1});
        ASSERT_TRUE(lock.locked);
        VerticalSightInput in;
        in.sign = lock.sign;
        in.difference = lock.difference;
        in.heightText = "0.1";
        in.objectOrAngleText = "0";
        in.defaults = lock.defaults;
        in.system = 1;
        const VerticalSightResult r = CalculateVerticalSight(in);
        ASSERT_TRUE(r.solved) << r.status;
        EXPECT_EQ(r.rows.front().lengthText, "55.01");
    }
}
