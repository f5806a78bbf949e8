/*
 * Checks SolvePressureSurge, which works a wave speed and a restraint factor from a pipe's
 * diameter, wall thickness, modulus, Poisson's ratio and restraint type. It then gives sixteen
 * rows of velocity decrease and head rise, where row i holds i times the step. Shown formats the
 * wave speed and the first and last rows, so one string fixes the result's scale from start to
 * end.
 */
#include "tools/pipes/PressureSurgeCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Wave speed, then the first row's decrease and rise, then the last row's, each as FormatLength
// shows them in the given system.
std::string Shown(const PressureSurgeResult& r, MeasurementSystem s) {
    return FormatLength(s, r.waveSpeed) + " " + FormatLength(s, r.rows.front().velocityDecrease) + " " +
           FormatLength(s, r.rows.front().headRise) + " " + FormatLength(s, r.rows.back().velocityDecrease) + " " +
           FormatLength(s, r.rows.back().headRise);
}

TEST(PressureSurgeCalc, TheThreeRestraintsAndTheThickWall) {
    // t is the wall thickness, type the restraint type 1 to 3, and c1 the restraint factor
    // expected for them.
    struct Case {
        double t;
        int type;
        double c1;
        const char* shown;
    } cases[] = {
        {0.25, 1, 0.95, "3911.66 1.00 121.48 16.00 1943.68"},
        {0.25, 2, 0.91, "3937.71 1.00 122.29 16.00 1956.63"},
        {0.25, 3, 1.0, "3879.82 1.00 120.49 16.00 1927.86"},
        // D/t exactly 20 takes the thick-wall factor.
        {0.6, 1, 1.034762, "4296.32 1.00 133.43 16.00 2134.82"},
    };
    for (const Case& c : cases) {
        // The inputs, in order, are diameter 12, thickness, modulus 30000, ratio 0.3, step 1 and
        // restraint type; 12 / 0.25 gives D/t 48.
        const PressureSurgeResult r = SolvePressureSurge({12, c.t, 30000, 0.3, 1, c.type}, EnglishSystem);
        EXPECT_NEAR(r.restraintFactor, c.c1, 5e-7) << c.type;
        // The row count stays at 16 whatever the step.
        EXPECT_EQ(r.rows.size(), 16u);
        EXPECT_EQ(Shown(r, EnglishSystem), c.shown) << c.type;
    }
}

TEST(PressureSurgeCalc, AZeroStepCountsAsOneAndAnyStepGivesSixteenRows) {
    // A step of 0 gives exactly the step-1 string.
    EXPECT_EQ(Shown(SolvePressureSurge({12, 0.25, 30000, 0.3, 0, 1}, EnglishSystem), EnglishSystem),
              "3911.66 1.00 121.48 16.00 1943.68");
    const PressureSurgeResult r = SolvePressureSurge({12, 0.25, 30000, 0.3, 0.1, 1}, EnglishSystem);
    ASSERT_EQ(r.rows.size(), 16u);
    // A step of 0.1 makes the last decrease 16 × 0.1 = 1.60.
    EXPECT_EQ(FormatLength(1, r.rows.back().velocityDecrease), "1.60");
}

TEST(PressureSurgeCalc, TheMetricExampleAfterASwitch) {
    // The English example converted: 12 × 25.4 = 304.8 and 0.25 × 25.4 = 6.35, with a step of
    // 0.3048.
    const PressureSurgeResult r =
        SolvePressureSurge({304.8, 6.35, 206842.71867, 0.3, 0.3048, 1}, MetricSystem);
    EXPECT_EQ(Shown(r, MetricSystem), "1192.276 0.305 37.044 4.877 592.711");
}

TEST(PressureSurgeCalc, ImpossiblePipesFail) {
    // Each of a zero thickness, a zero diameter and a zero modulus throws.
    EXPECT_THROW(SolvePressureSurge({12, 0, 30000, 0.3, 1, 1}, EnglishSystem), CalcError);
    EXPECT_THROW(SolvePressureSurge({0, 0.25, 30000, 0.3, 1, 1}, EnglishSystem), CalcError);
    EXPECT_THROW(SolvePressureSurge({12, 0.25, 0, 0.3, 1, 1}, EnglishSystem), CalcError);
    // Type 1 with a ratio far above 1.25: a negative value under the root.
    EXPECT_THROW(SolvePressureSurge({12, 0.25, 30000, 5, 1, 1}, EnglishSystem), CalcError);
    // A step whose rows would be shown beyond 1e12.
    EXPECT_THROW(SolvePressureSurge({12, 0.25, 30000, 0.3, 1e11, 1}, EnglishSystem), CalcError);
    // Restraint type 4 lies outside 1 to 3, and a system value of 0 is refused.
    EXPECT_THROW(SolvePressureSurge({12, 0.25, 30000, 0.3, 1, 4}, EnglishSystem), CalcError);
    EXPECT_THROW(SolvePressureSurge({12, 0.25, 30000, 0.3, 1, 1}, 0), CalcError);
}

}  // namespace
}  // namespace velmora
