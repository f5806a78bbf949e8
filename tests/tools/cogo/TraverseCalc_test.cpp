// The traverse calculation: every mode's rows and new state, its refusals in
// their order, and the failures that leave the traverse as it was.
#include "tools/cogo/TraverseCalc.h"

#include "CalcTestSupport.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/SurveyGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora::traverse_calc_test {
namespace {

using test::Dms;

// Angles in the state are radians, while the tests speak in degrees.
double Rad(double degrees) { return degrees * Pi / 180; }
double Deg(double radians) { return radians * 180 / Pi; }

// A negative azimuthDegrees stands for no direction yet (NoDirection), so 0 means due North.
TraverseState At(double north, double east, double azimuthDegrees = -1, bool bearings = true) {
    return {north, east, azimuthDegrees < 0 ? NoDirection : Rad(azimuthDegrees), bearings};
}

// Runs one Add on the three entry texts (first value, second value and vertical angle), with the
// last two empty unless given.
TraverseStep Step(const TraverseState& s, const char* tag, std::string first, std::string second = "",
                  std::string vertical = "") {
    return AddCourseStep(s, tag, {std::move(first), std::move(second), std::move(vertical)});
}

// A row as the English log shows it: texts with the numbers in place.
std::array<std::string, 10> Shown(const TraverseRow& row) {
    // The three number columns are overwritten with the system-1 text, two decimals, as
    // TraverseValueText(100, 1) gives 100.00.
    std::array<std::string, 10> out = row.texts;
    for (int k = 0; k < 3; ++k)
        if (row.values[k]) out[TraverseValueColumns[k]] = TraverseValueText(*row.values[k], 1);
    return out;
}

using Cells = std::array<std::string, 10>;

TEST(Traverse, QuadrantCourseFromTheLockedPoint) {
    // Tag 1 with 0 and 100 runs 100 due North from the origin and is logged as NE 0°00'00"; the
    // last cell of an ordinary course is a single space.
    const TraverseStep s = Step(At(0, 0), "1", "0", "100");
    ASSERT_EQ(s.outcome, TraverseOutcome::Appended);
    EXPECT_EQ(s.status, TraverseOkText);
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(Shown(s.rows[0]), (Cells{"", "NE", Dms(0, 0, 0), "D=", "100.00", "N=", "100.00", "E=", "0.00", " "}));
    EXPECT_DOUBLE_EQ(s.state.north, 100);
    EXPECT_DOUBLE_EQ(s.state.east, 0);
    EXPECT_EQ(s.state.azimuth, 0);
}

TEST(Traverse, NumbersInExponentFormAreReadWhole) {
    // 1e2 must read as 100, not stop at the 1.
    TraverseStep s = Step(At(0, 0), "1", "0", "1e2");
    EXPECT_EQ(Shown(s.rows[0])[4], "100.00");
    // An inverse reads 2.5E1 as a northing of 25.
    s = Step(At(0, 0), "I", "2.5E1", "0");
    EXPECT_EQ(s.state.north, 25);
    // A negative vertical angle reduces like a positive one.
    s = Step(At(0, 0), "1", "0", "100", "-5" "\xC2\xB0" "00'00\"");
    EXPECT_EQ(Shown(s.rows[0])[4], "99.62");
}

// Whichever of the sine and cosine is larger reduces the slope distance, so the angle may be
// vertical or zenith. Both 5 and 85 give 100 × 0.99619 = 99.62, 45 gives 70.71, and 0 or an empty
// entry leaves 100.
TEST(Traverse, SlopeDistanceTakesTheLargerOfSineAndCosine) {
    struct Case {
        const char* vertical;
        const char* shown;
    };
    for (const Case& c : {Case{"5", "99.62"}, Case{"85", "99.62"}, Case{"45", "70.71"}, Case{"0", "100.00"},
                          Case{"", "100.00"}, Case{"5" "\xC2\xB0" "00'00\"", "99.62"}}) {
        const TraverseStep s = Step(At(0, 0), "1", "0", "100", c.vertical);
        ASSERT_EQ(s.outcome, TraverseOutcome::Appended) << c.vertical;
        EXPECT_EQ(Shown(s.rows[0])[4], c.shown) << c.vertical;
        // The course runs due North, so the N column carries the same reduced distance.
        EXPECT_EQ(Shown(s.rows[0])[6], c.shown) << c.vertical;
    }
}

TEST(Traverse, RowsShowTheResultingDirectionInTheResultsFormat) {
    // From azimuth 0, tag 9 with 90 ends at azimuth 90, and the row shows that resulting
    // direction, NE 90; values[2] is the E column, 10.
    TraverseStep s = Step(At(100, 0, 0), "9", "90", "10");
    EXPECT_EQ(s.rows[0].texts[1], "NE");
    EXPECT_EQ(s.rows[0].texts[2], Dms(90, 0, 0));
    EXPECT_NEAR(*s.rows[0].values[2], 10, 1e-12);
    // The same course in the azimuth format is labelled AZ.
    s = Step(At(100, 0, 0, false), "9", "90", "10");
    EXPECT_EQ(s.rows[0].texts[1], "AZ");
    EXPECT_EQ(s.rows[0].texts[2], Dms(90, 0, 0));
    // 359.5930 reads as 359°59'30", which lies 30 seconds West of North.
    s = Step(At(0, 0), "5", "359.5930", "10");
    EXPECT_EQ(s.rows[0].texts[1], "NW");
    EXPECT_EQ(s.rows[0].texts[2], Dms(0, 0, 30));
    // From 10, tag 8 with 30 gives 10 − 30 = −20, brought back to 340; from 350, tag 7 with 170
    // also arrives at 340. Both show NW 20.
    for (auto [tag, from] : {std::pair{"8", 10.0}, std::pair{"7", 350.0}}) {
        s = Step(At(0, 0, from), tag, "8" == std::string(tag) ? "30" : "170", "10");
        EXPECT_EQ(s.rows[0].texts[1], "NW") << tag;
        EXPECT_EQ(s.rows[0].texts[2], Dms(20, 0, 0)) << tag;
    }
}

TEST(Traverse, InverseGoesToThePointAndCoincidentPointsFail) {
    // From the origin to (100, 100): distance 100√2 = 141.42 at 45 degrees.
    TraverseStep s = Step(At(0, 0), "I", "100", "100");
    ASSERT_EQ(s.outcome, TraverseOutcome::Appended);
    EXPECT_EQ(Shown(s.rows[0]),
              (Cells{"", "NE", Dms(45, 0, 0), "D=", "141.42", "N=", "100.00", "E=", "100.00", "Inverse"}));
    EXPECT_NEAR(Deg(s.state.azimuth), 45, 1e-12);
    // It arrives exactly at the point typed, so an inverse back to it is refused.
    s = Step(At(10, 20), "I", "110", "120");
    EXPECT_EQ(s.state.north, 110);
    EXPECT_EQ(s.state.east, 120);
    // The distance to the point just reached is zero, leaving no direction, so the step fails.
    EXPECT_EQ(Step(s.state, "I", "110", "120").outcome, TraverseOutcome::Failed);
    // An empty northing reads 0: due West.
    s = Step(At(0, 0), "I", "", "-50");
    EXPECT_EQ(s.rows[0].texts[1], "SW");
    EXPECT_EQ(s.rows[0].texts[2], Dms(90, 0, 0));

    // A failed step returns the state it was given, with no rows.
    const TraverseState here = At(12.5, -3, 30);
    s = Step(here, "I", "12.5", "-3");
    EXPECT_EQ(s.outcome, TraverseOutcome::Failed);
    EXPECT_EQ(s.status, CalculationErrorText);
    EXPECT_TRUE(s.rows.empty());
    EXPECT_EQ(s.state.north, here.north);
    EXPECT_EQ(s.state.azimuth, here.azimuth);
}

TEST(Traverse, CurveFromPcRightAndLeft) {
    // From azimuth 0, delta 90 and radius 100 to the right give arc L = 100 × π/2 = 157.08,
    // tangent T = 100 × tan 45 = 100 and chord 2 × 100 × sin 45 = 141.42 on azimuth 45. The curve
    // ends at (100, 100) heading 90.
    TraverseStep s = Step(At(0, 0, 0), "C", "90", "100");
    ASSERT_EQ(s.outcome, TraverseOutcome::Appended);
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(Shown(s.rows[0]),
              (Cells{"/", "D=", Dms(90, 0, 0), "R=", "100.00", "L=", "157.08", "T=", "100.00", "CV Right"}));
    EXPECT_EQ(Shown(s.rows[1]),
              (Cells{"\\", "NE", Dms(45, 0, 0), "C=", "141.42", "N=", "100.00", "E=", "100.00", "CV Chord"}));
    EXPECT_NEAR(Deg(s.state.azimuth), 90, 1e-9);
    EXPECT_EQ(DirectionLabel(s.state.azimuth, true), "Bearing:\nNE " + Dms(90, 0, 0));

    // A negative radius turns left: R= shows its size only, the chord runs NW 45 to E −100, and
    // the heading ends at 270, labelled SW 90.
    s = Step(At(0, 0, 0), "C", "90", "-100");
    EXPECT_EQ(s.rows[0].texts[9], "CV Left");
    EXPECT_EQ(Shown(s.rows[0])[4], "100.00");
    EXPECT_EQ(Shown(s.rows[1]),
              (Cells{"\\", "NW", Dms(45, 0, 0), "C=", "141.42", "N=", "100.00", "E=", "-100.00", "CV Chord"}));
    EXPECT_NEAR(Deg(s.state.azimuth), 270, 1e-9);
    EXPECT_EQ(DirectionLabel(s.state.azimuth, true), "Bearing:\nSW " + Dms(90, 0, 0));

    // A half circle's tangent runs away and is shown as 0.
    s = Step(At(0, 0, 0), "C", "180", "100");
    EXPECT_EQ(Shown(s.rows[0])[8], "0.00");
    // The arc is π × 100 = 314.16, and the chord is the diameter, 200.
    EXPECT_EQ(Shown(s.rows[0])[6], "314.16");
    EXPECT_EQ(Shown(s.rows[1])[4], "200.00");
}

// A 90 degree curve's T= is its R=, and a half circle's chord its diameter,
// for radii typed to a thousandth ending in 5, near 1 and near 1e5: tan on
// the 15-digit Pi showed T= a hundredth low.
TEST(Traverse, QuarterTurnTangentIsTheRadiusAndHalfTurnChordTheDiameter) {
    struct Case {
        const char* radius;
        const char* shown;
    };
    // Each radius's T= must round exactly as the radius does: 72131.265 to 72131.27, 0.995 to
    // 1.00, 1.005 to 1.01, 99999.995 to 100000.00; a negative radius shows the same.
    for (const Case& c : {Case{"72131.265", "72131.27"}, Case{"0.995", "1.00"}, Case{"1.005", "1.01"},
                          Case{"99999.995", "100000.00"}, Case{"-72131.265", "72131.27"}}) {
        SCOPED_TRACE(c.radius);
        const TraverseStep s = Step(At(0, 0, 0), "C", "90", c.radius);
        ASSERT_EQ(s.outcome, TraverseOutcome::Appended);
        EXPECT_EQ(Shown(s.rows[0])[4], c.shown);
        EXPECT_EQ(Shown(s.rows[0])[8], c.shown);
    }
    // Heading North, a half circle to the right ends due East by 2R.
    for (const Case& c : {Case{"36065.6325", "72131.27"}, Case{"0.4975", "1.00"}, Case{"0.5025", "1.01"},
                          Case{"49999.9975", "100000.00"}}) {
        SCOPED_TRACE(c.radius);
        const TraverseStep s = Step(At(0, 0, 0), "C", "180", c.radius);
        ASSERT_EQ(s.outcome, TraverseOutcome::Appended);
        EXPECT_EQ(Shown(s.rows[0])[8], "0.00");
        EXPECT_EQ(Shown(s.rows[1])[4], c.shown);
        EXPECT_EQ(Shown(s.rows[1])[6], "0.00");
        EXPECT_EQ(Shown(s.rows[1])[8], c.shown);
    }
    // A second short of a half circle: the tangent runs away and shows 0 as before.
    const TraverseStep near = Step(At(0, 0, 0), "C", "179.5959", "100");
    ASSERT_EQ(near.outcome, TraverseOutcome::Appended);
    EXPECT_EQ(Shown(near.rows[0])[8], "0.00");
    EXPECT_EQ(Shown(near.rows[1])[4], "200.00");
}

TEST(Traverse, SpiralRightAndLeft) {
    // Spiral of length 100 and radius 500: the spiral angle Ls / 2R = 0.1 rad = 5°43'46". X ≈ Ls²
    // / 6R = 3.33 and Y ≈ Ls − Ls³ / 40R² = 99.90, so the chord is 99.96 at about a third of the
    // angle, 1°54'35".
    TraverseStep s = Step(At(0, 0, 0), "S", "100", "500");
    ASSERT_EQ(s.outcome, TraverseOutcome::Appended);
    EXPECT_EQ(Shown(s.rows[0]),
              (Cells{"/", "S=", Dms(5, 43, 46), "L=", "100.00", "X=", "3.33", "Y=", "99.90", "SP Right"}));
    const Cells chord = Shown(s.rows[1]);
    EXPECT_EQ(chord[0], "\\");
    EXPECT_EQ(chord[1], "NE");
    EXPECT_EQ(chord[2], Dms(1, 54, 35));
    EXPECT_EQ(chord[3], "C=");
    EXPECT_EQ(chord[4], "99.96");
    // A positive radius is shown with a leading space where a minus would go.
    EXPECT_EQ(chord[9], "R= 500");
    EXPECT_NEAR(Deg(s.state.azimuth), 5.729578, 1e-6);

    // Turned left, the end heading is 360 − 5.729578 and the point lies 3.33 West.
    s = Step(At(0, 0, 0), "S", "100", "-500");
    EXPECT_EQ(s.rows[0].texts[9], "SP Left");
    EXPECT_EQ(s.rows[1].texts[9], "R=-500");
    EXPECT_EQ(s.rows[1].texts[1], "NW");
    EXPECT_NEAR(Deg(s.state.azimuth), 360 - 5.729578, 1e-6);
    EXPECT_NEAR(s.state.east, -3.33, 0.005);
}

TEST(Traverse, SpiralBeyondAQuarterTurnIsRefused) {
    // The angle is 90 Ls / (Pi R) degrees: Ls 314.15 with R 100 stays under
    // 90, 314.16 passes it. Ls 1000, R 100 (286 degrees) drew X 307.78 for
    // the true 261.16.
    struct Case {
        const char* length;
        const char* radius;
        bool refused;
    };
    const Case cases[] = {
        {"314.15", "100", false}, {"314.16", "100", true}, {"314.16", "-100", true},
        {"1000", "100", true},    {"1000000", "1", true},
    };
    for (const Case& c : cases) {
        // Each case starts with a direction, so only the angle limit can refuse; a refusal must
        // keep north 10, east 20 and azimuth 30.
        const TraverseStep s = Step(At(10, 20, 30), "S", c.length, c.radius);
        SCOPED_TRACE(std::string(c.length) + " " + c.radius);
        if (!c.refused) {
            EXPECT_EQ(s.outcome, TraverseOutcome::Appended) << s.status;
            continue;
        }
        EXPECT_EQ(s.status, SpiralAngleTooLargeText);
        EXPECT_TRUE(s.rows.empty());
        EXPECT_EQ(s.state.north, 10);
        EXPECT_EQ(s.state.east, 20);
        EXPECT_NEAR(Deg(s.state.azimuth), 30, 1e-12);
    }
}

TEST(Traverse, ResetSetsTheDirectionWithoutMoving) {
    // Reset tag R3 with 30 sets azimuth 210, shown SW 30, and neither moves the point nor logs a
    // row.
    const TraverseStep s = Step(At(5, 6), "R3", "30");
    EXPECT_EQ(s.outcome, TraverseOutcome::Reset);
    EXPECT_EQ(s.status, TraverseOkText);
    EXPECT_TRUE(s.rows.empty());
    EXPECT_NEAR(Deg(s.state.azimuth), 210, 1e-9);
    EXPECT_EQ(s.state.north, 5);
    EXPECT_EQ(s.state.east, 6);
    // DirectionRow builds a row holding only the direction cells, with no numbers.
    const TraverseRow row = DirectionRow(s.state.azimuth, true);
    EXPECT_EQ(row.texts, (Cells{"", "SW", Dms(30, 0, 0), "", "", "", "", "", "", ""}));
    EXPECT_FALSE(row.values[0]);
    EXPECT_EQ(DirectionRow(s.state.azimuth, false).texts[1], "AZ");
    EXPECT_TRUE(IsResetTag("R5"));
    EXPECT_FALSE(IsResetTag("5"));
}

TEST(Traverse, RefusalsLeaveTheTraverseAsItWas) {
    const TraverseState s0 = At(1, 2, 30);
    struct Case {
        TraverseState state;
        const char* tag;
        const char* first;
        const char* second;
        const char* vertical;
        TraverseOutcome outcome;
        const char* status;
    };
    // In order: tags 6 and 9 with no direction stop with Input Error; a quadrant angle of 95, in a
    // course or a reset, is refused; 60 minutes in either form, a delta of 400 and malformed text
    // are improper; curves and spirals need a direction; a spiral of no length is refused; and a
    // zero radius, twenty-digit or 1e400 values, an unknown tag X and a radius of 1e13 fail
    // outright.
    const Case cases[] = {
        {At(1, 2), "6", "30", "10", "", TraverseOutcome::Stopped, "Input Error"},
        {At(1, 2), "9", "10.6000", "10", "", TraverseOutcome::Stopped, "Input Error"},
        {s0, "1", "95", "10", "", TraverseOutcome::Refused, "Angle must be less than 90."},
        {s0, "R1", "95", "", "", TraverseOutcome::Refused, "Angle must be less than 90."},
        {s0, "1", "10.6000", "10", "", TraverseOutcome::Refused, "Improper Angle"},
        {s0, "1", "10" "\xC2\xB0" "60'00\"", "10", "", TraverseOutcome::Refused, "Improper Angle"},
        {s0, "C", "400", "100", "", TraverseOutcome::Refused, "Improper Angle"},
        {s0, "R4", "1.2.3", "", "", TraverseOutcome::Refused, "Improper Angle"},
        {At(1, 2), "C", "90", "100", "", TraverseOutcome::Refused, "Bearing must be 0 or greater."},
        {At(1, 2), "S", "100", "500", "", TraverseOutcome::Refused, "Bearing must be 0 or greater."},
        {s0, "S", "0", "500", "", TraverseOutcome::Refused, "Angle must be greater than 0."},
        {s0, "S", "100", "0", "", TraverseOutcome::Failed, CalculationErrorText},
        {s0, "1", "10", "12345678901234567890", "", TraverseOutcome::Failed, CalculationErrorText},
        {s0, "I", "99999999999999999999", "0", "", TraverseOutcome::Failed, CalculationErrorText},
        {s0, "C", "90", "10000000000000", "", TraverseOutcome::Failed, CalculationErrorText},
        {s0, "S", "1000000", "1", "", TraverseOutcome::Refused, SpiralAngleTooLargeText},
        {s0, "1", "10", "100", "10.6000", TraverseOutcome::Refused, "Improper Angle"},
        {s0, "X", "10", "100", "", TraverseOutcome::Failed, CalculationErrorText},
        // A text in exponent form is read whole: 1e400 is no number, not 1400.
        {s0, "1", "10", "1e400", "", TraverseOutcome::Failed, CalculationErrorText},
        {s0, "I", "1e400", "0", "", TraverseOutcome::Failed, CalculationErrorText},
        // A shown angle would lose its minus sign: refused, not read as 5.
        {s0, "R4", "-5" "\xC2\xB0" "00'00\"", "", "", TraverseOutcome::Refused, "Improper Angle"},
        {s0, "C", "-90", "100", "", TraverseOutcome::Refused, "Improper Angle"},
    };
    // Every refusal, stop or failure must leave no rows, Changed() false, and the state field for
    // field as given.
    for (const Case& c : cases) {
        const TraverseStep s = Step(c.state, c.tag, c.first, c.second, c.vertical);
        const std::string what = std::string(c.tag) + " " + c.first + " " + c.second + " " + c.vertical;
        EXPECT_EQ(s.outcome, c.outcome) << what;
        EXPECT_EQ(s.status, c.status) << what;
        EXPECT_TRUE(s.rows.empty()) << what;
        EXPECT_FALSE(s.Changed()) << what;
        EXPECT_EQ(s.state.north, c.state.north) << what;
        EXPECT_EQ(s.state.east, c.state.east) << what;
        EXPECT_EQ(s.state.azimuth, c.state.azimuth) << what;
    }
}

TEST(Traverse, VerticalAngleFaultsComeFirstAndKeepTheModesShut) {
    // A bad vertical angle is reported before the missing direction would stop tag 6, and the
    // modes stay shut: modesOpened is false and the angle fault is listed.
    const TraverseStep s = Step(At(0, 0), "6", "30", "10", "10.6000");
    EXPECT_EQ(s.outcome, TraverseOutcome::Refused);
    EXPECT_EQ(s.status, "Improper Angle");
    EXPECT_FALSE(s.modesOpened);
    EXPECT_EQ(s.angleFaults, std::vector<std::string>{"Entry Error: Minutes exceed 59"});
    EXPECT_TRUE(s.Ends());
    // Without the vertical fault, the same step stops after opening the modes, and Ends() is
    // false.
    const TraverseStep stopped = Step(At(0, 0), "6", "30", "10");
    EXPECT_TRUE(stopped.modesOpened);
    EXPECT_FALSE(stopped.Ends());
}

TEST(Traverse, AThousandCoursesStayFiniteAndInOneTurn) {
    // Cycles eight tags through a thousand steps, feeding each step's state into the next. Some
    // steps are refused (a quadrant angle of 123.4530 is over 90), and the state must stay finite
    // with the azimuth in [0, 2π).
    TraverseState s = At(0, 0);
    const char* tags[] = {"5", "9", "C", "S", "7", "I", "R2", "1"};
    for (int i = 0; i < 1000; ++i) {
        const char* tag = tags[i % 8];
        // Inverses aim at (0, 250.5), and spirals use length 50 with radius −300, well inside the
        // quarter-turn limit.
        const std::string first = tag[0] == 'I' ? "0" : tag[0] == 'S' ? "50" : "123.4530";
        const TraverseStep step = Step(s, tag, first, tag[0] == 'S' ? "-300" : "250.5");
        ASSERT_TRUE(step.Ends()) << i;
        s = step.state;
        ASSERT_TRUE(std::isfinite(s.north) && std::isfinite(s.east)) << i;
        ASSERT_GE(s.azimuth, 0) << i;
        ASSERT_LT(s.azimuth, 2 * Pi) << i;
    }
}

TEST(Traverse, ValueTextsAndConversion) {
    // System 1 shows two decimals and system 2 three; −0.001 rounds to 0.00 without a minus sign.
    EXPECT_EQ(TraverseValueText(100, 1), "100.00");
    EXPECT_EQ(TraverseValueText(30.48, 2), "30.480");
    EXPECT_EQ(TraverseValueText(-0.001, 1), "0.00");
    // 0.1 + 0.2 is kept as 0.3, not with the double's full digits.
    EXPECT_EQ(TraverseValueKept(0.1 + 0.2), "0.3");
    EXPECT_EQ(SpiralRadiusText(500), " 500");
    EXPECT_EQ(SpiralRadiusText(-500.25), "-500.25");
    // false converts feet to metres (100 → 30.480), and true converts metres to feet (40.48 /
    // 0.3048 = 132.81).
    EXPECT_EQ(TraverseValueText(ConvertTraverseLength(100, false), 2), "30.480");
    EXPECT_EQ(TraverseValueText(ConvertTraverseLength(40.48, true), 1), "132.81");
    EXPECT_NEAR(ConvertTraverseLength(ConvertTraverseLength(123.456, false), true), 123.456, 1e-12);
}

}  // namespace
}  // namespace velmora::traverse_calc_test

namespace velmora::traverse_calc_test {
namespace {

// Courses along the axes, typed every way a direction is typed, move only
// their own coordinate; a due-North inverse afterwards shows North exactly,
// near the origin and at survey coordinates, in both formats.
TEST(Traverse, AxisCoursesMoveOneCoordinateAndDueNorthInversesShowNorth) {
    struct Course {
        const char* tag;
        const char* first;
        const char* second;
    };
    struct Case {
        const char* name;
        std::vector<Course> courses;
    };
    // Each case is a chain of courses that should move along the axes only; the two half-circle
    // cases end away from the starting easting.
    const std::vector<Case> cases = {
        {"azimuth 180", {{"5", "180", "500"}}},
        {"azimuths round the axes", {{"5", "0", "288.7"}, {"5", "90", "70.5"}, {"5", "270", "70.5"}, {"5", "180", "12.345"}}},
        {"quadrant bearings on their bounds", {{"4", "0", "288.7"}, {"4", "90", "70.5"}, {"2", "0", "288.7"}, {"2", "90", "70.5"}}},
        {"turned right a quarter each", {{"5", "90", "100"}, {"9", "90", "50.25"}, {"9", "90", "100"}, {"9", "90", "7"}}},
        {"turned left and deflected", {{"5", "270", "40"}, {"8", "90", "10"}, {"7", "90", "40"}, {"6", "90", "3.5"}}},
        {"a half circle from North", {{"5", "0", "1"}, {"C", "180", "100"}}},
        {"a left half circle from East", {{"5", "90", "1"}, {"C", "180", "-50"}, {"5", "180", "0.5"}}},
    };
    // Both formats are tried, at a small origin and at (5000000, 2000000), where larger magnitudes
    // leave a double fewer bits for the fraction.
    for (const bool bearings : {true, false}) {
        for (const double north : {1000.0, 5000000.0}) {
            const double east = north == 1000.0 ? 1000.0 : 2000000.0;
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + (bearings ? ", bearings" : ", azimuths") + " from N " +
                             std::to_string(north));
                TraverseState s = At(north, east, -1, bearings);
                double expectNorth = north;
                for (const Course& k : c.courses) {
                    const TraverseStep step = Step(s, k.tag, k.first, k.second);
                    ASSERT_EQ(step.outcome, TraverseOutcome::Appended) << step.status;
                    const double dN = step.state.north - s.north;
                    const double dE = step.state.east - s.east;
                    // Along one axis: the other difference is exactly nothing.
                    EXPECT_TRUE(dN == 0 || dE == 0) << k.tag << " " << k.first << ": " << dN << ", " << dE;
                    // expectNorth follows the last step that moved North or South, so it ends at
                    // the final northing.
                    if (dN != 0) expectNorth = step.state.north;
                    s = step.state;
                }
                // Only chains that come back to the starting easting are checked for it.
                const bool eastReturns = std::string(c.name) != "a half circle from North" &&
                                         std::string(c.name) != "a left half circle from East";
                if (eastReturns) {
                    EXPECT_EQ(s.east, east);
                }
                // Due North of the point reached.
                const TraverseStep inverse = Step(s, "I", test::FixedText(expectNorth + 1000, 6),
                                                  test::FixedText(s.east, 6));
                ASSERT_EQ(inverse.outcome, TraverseOutcome::Appended);
                // Exactly 0.0: any easting left over would give a direction just West of North.
                EXPECT_EQ(inverse.state.azimuth, 0.0);
                // Due North is labelled NE in the bearing format.
                EXPECT_EQ(inverse.rows[0].texts[1], bearings ? "NE" : "AZ");
                EXPECT_EQ(inverse.rows[0].texts[2], Dms(0, 0, 0));
            }
        }
    }
}

// The case as reported: N 1000, E 1000, AZ 180 for 500, then to N 2000, E 1000.
TEST(Traverse, InverseDueNorthAfterASouthCourseShowsNorth) {
    for (const bool bearings : {true, false}) {
        // 500 South of (1000, 1000) lands exactly at (500, 1000), and the inverse to (2000, 1000)
        // is 1500 due North.
        TraverseStep s = Step(At(1000, 1000, -1, bearings), "5", "180", "500");
        EXPECT_EQ(s.state.north, 500);
        EXPECT_EQ(s.state.east, 1000);
        s = Step(s.state, "I", "2000", "1000");
        EXPECT_EQ(Shown(s.rows[0]), (Cells{"", bearings ? "NE" : "AZ", Dms(0, 0, 0), "D=", "1500.00", "N=", "2000.00",
                                           "E=", "1000.00", "Inverse"}));
    }
    // A direction a hair West of North, within a second, shows North in both formats.
    for (const bool bearings : {true, false}) {
        // An easting of −0.0001 over a northing of 100000 is about 2e-4 seconds West of North,
        // which rounds to North.
        const TraverseStep s = Step(At(0, 0, -1, bearings), "I", "100000", "-0.0001");
        EXPECT_EQ(s.rows[0].texts[1], bearings ? "NE" : "AZ");
        EXPECT_EQ(s.rows[0].texts[2], Dms(0, 0, 0));
    }
}

}  // namespace
}  // namespace velmora::traverse_calc_test
