/*
 * Tests for CalculateCurve, which takes one tick flag and one entry text per curve row plus a unit
 * system and returns whether the curve solved, a beep flag, a status line, rewritten entries, the
 * middle ordinate, three areas and a memo naming the knowns. Two builds a pair of ticked knowns
 * and Solve forwards them, defaulting the system to 1. The cases cover every allowed pair of
 * knowns, rounding of typed and solved values, half turns, oversized and hostile input, and the
 * rule that a failure hands back every entry unchanged. The last tests check the separate
 * CurveDeltaEntryTooLarge and CurveTickRules helpers.
 */
#include "tools/horizontal/CurveCalculationsCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;

namespace {

// Ticks and entries for two knowns.
struct Knowns {
    // Value-initialised, so every row starts unticked and only the rows set by Two count as
    // knowns.
    CurveTicks ticks{};
    // Rows that Two does not fill stay empty, which is how the failure tests tell that nothing was
    // written.
    CurveEntryTexts entries{};
};

// Ticks both rows and stores their texts; with rowA equal to rowB only one row would be ticked,
// which is why the grid test skips equal rows.
Knowns Two(int rowA, std::string a, int rowB, std::string b) {
    Knowns k;
    k.ticks[rowA] = true;
    k.ticks[rowB] = true;
    k.entries[rowA] = std::move(a);
    k.entries[rowB] = std::move(b);
    return k;
}

// System 1 gives two decimals for external, ordinate and areas; the tests pass 2 where three
// decimals are expected.
CurveCalcResult Solve(const Knowns& k, std::int32_t system = 1) { return CalculateCurve(k.ticks, k.entries, system); }

// The search is case-sensitive, so the upper-case "INFINITE" text used for half turns passes,
// while lower-case infinity or NaN texts and any exponent form are caught.
bool HasNonFiniteText(const std::string& s) {
    return s.find("inf") != std::string::npos || s.find("nan") != std::string::npos ||
           s.find("e+") != std::string::npos || s.find("e-") != std::string::npos;
}

}  // namespace

// R 100 and delta 60 trace as: length 100·π/3 = 104.720, tangent 100·tan 30 = 57.735, chord
// 2·100·sin 30 = 100, external 100(sec 30 − 1) = 15.47, ordinate 100(1 − cos 30) = 13.40. The
// sector is π·100²·60/360 = 5235.99, the segment subtracts 100²·sin 60/2 = 4330.13 for 905.86, and
// the fillet is R·T − sector = 537.51. The degree of curve 57°17'45" is 5729.578/100 degrees.
TEST(CurveCalculations, RadiusAndDeltaSolveEveryElement) {
    const auto r = Solve(Two(CurveRadius, "100", CurveDelta, "60.0000"));
    ASSERT_TRUE(r.solved);
    EXPECT_FALSE(r.beep);
    EXPECT_EQ(r.status, "Data entry OK");
    EXPECT_EQ(r.entries[CurveRadius], "100.000");
    EXPECT_EQ(r.entries[CurveDelta], "60\xC2\xB0" "00'00\"");
    EXPECT_EQ(r.entries[CurveDegree], "57\xC2\xB0" "17'45\"");
    EXPECT_EQ(r.entries[CurveLength], "104.720");
    EXPECT_EQ(r.entries[CurveTangent], "57.735");
    EXPECT_EQ(r.entries[CurveChord], "100.000");
    EXPECT_EQ(r.entries[CurveExternal], "15.47");
    EXPECT_EQ(r.middleOrdinate, "13.40");
    EXPECT_EQ(r.sectionArea, "5235.99");
    EXPECT_EQ(r.segmentArea, "905.86");
    EXPECT_EQ(r.filletArea, "537.51");
    EXPECT_EQ(r.knownValues, "RADIUS and DELTA");
}

// Same curve as above; system 2 only adds a third decimal to the external, the ordinate and the
// areas, while the other elements already show three.
TEST(CurveCalculations, MetricShowsThreeDecimalsForExternalOrdinateAndAreas) {
    const auto r = Solve(Two(CurveRadius, "100", CurveDelta, "60.0000"), 2);
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.entries[CurveExternal], "15.470");
    EXPECT_EQ(r.middleOrdinate, "13.397");
    EXPECT_EQ(r.sectionArea, "5235.988");
    EXPECT_EQ(r.segmentArea, "905.861");
    EXPECT_EQ(r.filletArea, "537.515");
}

// Each of the nine pairs of knowns gives back the same 60-degree curve of
// radius 100 and names its knowns in the memo.
TEST(CurveCalculations, EveryPairOfKnownsSolvesTheSameCurve) {
    struct Case {
        int a;
        const char* va;
        int b;
        const char* vb;
        const char* memo;
    };
    // The nine pairs are Radius with each of the five other rows and Delta with each of the four
    // lengths. No pair is made of two of Length, Tangent, Chord and External, matching the tick
    // rules tested further down.
    const std::vector<Case> cases = {
        {CurveRadius, "100", CurveDelta, "60", "RADIUS and DELTA"},
        {CurveRadius, "100", CurveLength, "104.71975511966", "RADIUS and LENGTH"},
        {CurveRadius, "100", CurveTangent, "57.735026918963", "RADIUS and TANGENT"},
        {CurveRadius, "100", CurveChord, "100", "RADIUS and CHORD"},
        {CurveRadius, "100", CurveExternal, "15.4700538", "RADIUS and EXTERNAL"},
        {CurveDelta, "60", CurveLength, "104.71975511966", "DELTA and LENGTH"},
        {CurveDelta, "60", CurveTangent, "57.735026918963", "DELTA and TANGENT"},
        {CurveDelta, "60", CurveChord, "100", "DELTA and CHORD"},
        {CurveDelta, "60", CurveExternal, "15.4700538", "DELTA and EXTERNAL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memo);
        const auto r = Solve(Two(c.a, c.va, c.b, c.vb));
        // Streaming the status makes a failed pair report why it did not solve.
        ASSERT_TRUE(r.solved) << r.status;
        EXPECT_EQ(r.knownValues, c.memo);
        EXPECT_EQ(r.entries[CurveRadius], "100.000");
        EXPECT_EQ(r.entries[CurveDelta], "60\xC2\xB0" "00'00\"");
        EXPECT_EQ(r.entries[CurveLength], "104.720");
        EXPECT_EQ(r.entries[CurveTangent], "57.735");
        EXPECT_EQ(r.entries[CurveChord], "100.000");
        EXPECT_EQ(r.entries[CurveExternal], "15.47");
        EXPECT_EQ(r.filletArea, "537.51");
    }
}

// A known is reformatted to its shown decimals, but the unknowns are worked from every typed
// digit. For example, delta 10 is 0.1745329 rad, so a length of 250.1234 gives R = 250.1234 /
// 0.1745329 = 1433.102.
TEST(CurveCalculations, KnownLengthsAreWorkedAsGivenAndShownRounded) {
    struct Case {
        int known;
        const char* knownText;
        int given;
        const char* typed;
        std::int32_t system;
        const char* shown;  // the typed element as shown
        // Row index of the solved element whose text is compared.
        int solvedRow;
        const char* solved;  // worked from every typed digit
    };
    const std::vector<Case> cases = {
        // 250.123 would give a radius of 1433.099.
        {CurveDelta, "10", CurveLength, "250.1234", 1, "250.123", CurveRadius, "1433.102"},
        {CurveDelta, "90", CurveRadius, "1000.0004", 1, "1000.000", CurveLength, "1570.797"},
        {CurveRadius, "1000", CurveTangent, "100.0004", 1, "100.000", CurveLength, "199.338"},
        {CurveRadius, "1000", CurveExternal, "15.4754", 1, "15.48", CurveLength, "349.610"},
        {CurveRadius, "100.125", CurveChord, "100.125", 2, "100.125", CurveRadius, "100.125"},
        {CurveRadius, "100.125", CurveExternal, "4.7152564", 2, "4.715", CurveRadius, "100.125"},
        // cos(delta/2) = R/(R+E) is within 1e-12 of 1: the angle keeps its digits.
        {CurveRadius, "10000000", CurveExternal, "0.00001", 2, "0.000", CurveLength, "28.284"},
        {CurveRadius, "100.125", CurveLength, "104.7235", 1, "104.724", CurveRadius, "100.125"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto r = Solve(Two(c.known, c.knownText, c.given, c.typed), c.system);
        ASSERT_TRUE(r.solved);
        // External keeps two decimals in system 1 (15.4754 shows as 15.48) and three in system 2
        // (4.7152564 shows as 4.715).
        EXPECT_EQ(r.entries[c.given], c.shown);
        EXPECT_EQ(r.entries[c.solvedRow], c.solved);
    }
    // A tangent of nothing is written "0"; a text that is no number is written as the number read.
    auto r = Solve(Two(CurveRadius, "100", CurveTangent, "0"));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.entries[CurveTangent], "0");
    // The leading number of "100abc" is read as 100, and the known is rewritten as 100.000.
    r = Solve(Two(CurveRadius, "100abc", CurveDelta, "60"));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.entries[CurveRadius], "100.000");
    // A failure writes no element.
    r = Solve(Two(CurveRadius, "100", CurveLength, "400"));
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.entries[CurveTangent], "");
    EXPECT_EQ(r.entries[CurveChord], "");
}

// Both entries are in their shown form, the padded radius and the degree-minute-second angle, and
// they parse back to the same curve.
TEST(CurveCalculations, ShownTextsOfAnEarlierRunAreReadAgain) {
    // After a run the Delta entry holds the shown angle; the next run reads it.
    const auto r = Solve(Two(CurveRadius, "100.000", CurveDelta, "60\xC2\xB0" "00'00\""));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.entries[CurveLength], "104.720");
}

TEST(CurveCalculations, ArcLongerThanHalfACircleIsRefusedWithABeep) {
    // 400 / 100 is 4 rad, about 229 degrees. Because the angle is derived rather than typed, the
    // status differs from the one for a typed delta of 190 in the failure table.
    const auto r = Solve(Two(CurveRadius, "100", CurveLength, "400"));
    EXPECT_FALSE(r.solved);
    EXPECT_TRUE(r.beep);
    EXPECT_EQ(r.status, "Delta exceeds 180 degrees!!");
    EXPECT_EQ(r.middleOrdinate, "");
    EXPECT_EQ(r.knownValues, "");
    EXPECT_EQ(r.entries[CurveLength], "400");  // the known stays as typed
    EXPECT_EQ(r.entries[CurveTangent], "");
}

TEST(CurveCalculations, HalfCircleOfArcOrChordHasInfiniteTangentExternalAndFillet) {
    // Three routes to a half turn: delta 180, a chord equal to the diameter 200, and a length of
    // π·100.
    for (const auto& k : {Two(CurveRadius, "100", CurveDelta, "180"), Two(CurveRadius, "100", CurveChord, "200"),
                          Two(CurveRadius, "100", CurveLength, "314.159265358979")}) {
        const auto r = Solve(k);
        ASSERT_TRUE(r.solved) << r.knownValues;
        EXPECT_EQ(r.entries[CurveDelta], "180\xC2\xB0" "00'00\"");
        EXPECT_EQ(r.entries[CurveLength], "314.159");
        EXPECT_EQ(r.entries[CurveChord], "200.000");
        // tan 90 has no value, so the tangent, the external and the fillet, which uses the
        // tangent, are written as text instead of a number.
        EXPECT_EQ(r.entries[CurveTangent], "INFINITE");
        EXPECT_EQ(r.entries[CurveExternal], "INFINITE");
        EXPECT_EQ(r.filletArea, "INFINITE");
        // The ordinate equals R, and sector and segment are both π·100²/2 = 15707.96 because the
        // triangle term R²·sin 180/2 is zero.
        EXPECT_EQ(r.middleOrdinate, "100.00");
        EXPECT_EQ(r.sectionArea, "15707.96");
        EXPECT_EQ(r.segmentArea, "15707.96");
    }
}

TEST(CurveCalculations, ChordLongerThanTheDiameterIsRefusedNotShortened) {
    // 250 over a diameter of 200 would need an arcsine of 1.25; the entry stays as typed rather
    // than being clamped to a half turn.
    const auto r = Solve(Two(CurveRadius, "100", CurveChord, "250"));
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.status, "Awaiting valid data entry...");
    EXPECT_EQ(r.entries[CurveChord], "250");
    EXPECT_EQ(r.entries[CurveDelta], "");
}

TEST(CurveCalculations, RadiusAndExternalTakeAQuarterTurnOfPi) {
    // The truncated 1.570796 of old gave a length of 2094.394 and a tangent of 1732.050.
    const auto r = Solve(Two(CurveRadius, "1000", CurveExternal, "1000"));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.entries[CurveDelta], "120\xC2\xB0" "00'00\"");
    EXPECT_EQ(r.entries[CurveLength], "2094.395");
    EXPECT_EQ(r.entries[CurveTangent], "1732.051");
    EXPECT_EQ(r.entries[CurveChord], "1732.051");
    EXPECT_EQ(r.entries[CurveExternal], "1000.00");
    EXPECT_EQ(r.middleOrdinate, "500.00");
    EXPECT_EQ(r.sectionArea, "1047197.55");
    EXPECT_EQ(r.segmentArea, "614184.85");
    EXPECT_EQ(r.filletArea, "684853.26");
}

TEST(CurveCalculations, ExternalGivesDeltaOfTheWholeSecond) {
    // 15.4700538 is the external of 60 degrees to 0.0002"; it shows as 60 degrees.
    const auto r = Solve(Two(CurveRadius, "100", CurveExternal, "15.4700538"));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.entries[CurveDelta], "60\xC2\xB0" "00'00\"");
    EXPECT_EQ(r.entries[CurveTangent], "57.735");
}

TEST(CurveCalculations, RadiusWithZeroDeltaGivesAZeroCurve) {
    // A zero delta is allowed with a radius, unlike with a length in the failure table. Zero
    // lengths still show three decimals, the ordinate and areas two, and tangent, external and
    // fillet are written "0".
    const auto r = Solve(Two(CurveRadius, "100", CurveDelta, "0"));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.entries[CurveLength], "0.000");
    EXPECT_EQ(r.entries[CurveChord], "0.000");
    EXPECT_EQ(r.entries[CurveTangent], "0");
    EXPECT_EQ(r.entries[CurveExternal], "0");
    EXPECT_EQ(r.filletArea, "0");
    EXPECT_EQ(r.middleOrdinate, "0.00");
    EXPECT_EQ(r.sectionArea, "0.00");
    EXPECT_EQ(r.segmentArea, "0.00");
}

TEST(CurveCalculations, FailuresEmptyResultsAndMemoAndKeepTheKnowns) {
    struct Case {
        const char* name;
        Knowns k;
        const char* status;
    };
    // Delta is typed as degrees.MMSS, so "12.6000" fails on sixty minutes and "12.30451" fails on
    // its fifth decimal. A half turn cannot pair with a tangent or an external because tan 90
    // gives no radius.
    const std::vector<Case> cases = {
        {"delta above 180", Two(CurveRadius, "100", CurveDelta, "190"), "Delta cannot be more than 180 degrees!!"},
        {"sixty minutes", Two(CurveRadius, "100", CurveDelta, "12.6000"), "Awaiting valid data entry..."},
        {"five decimals", Two(CurveRadius, "100", CurveDelta, "12.30451"), "Awaiting valid data entry..."},
        {"zero length", Two(CurveDelta, "30", CurveLength, "0"), "Awaiting valid data entry..."},
        {"zero delta with length", Two(CurveDelta, "0", CurveLength, "50"), "Awaiting valid data entry..."},
        {"half turn with tangent", Two(CurveDelta, "180", CurveTangent, "100"), "Awaiting valid data entry..."},
        {"half turn with external", Two(CurveDelta, "180", CurveExternal, "100"), "Awaiting valid data entry..."},
        {"radius typed 0", Two(CurveRadius, "0", CurveDelta, "30"), "Awaiting valid data entry..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Solve(c.k);
        EXPECT_FALSE(r.solved);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.knownValues, "");
        EXPECT_EQ(r.middleOrdinate, "");
        EXPECT_EQ(r.filletArea, "");
        // Every row, known or not, comes back exactly as passed in.
        for (int i = 0; i < CurveRowCount; ++i) EXPECT_EQ(r.entries[i], c.k.entries[i]) << "row " << i;
    }
}

TEST(CurveCalculations, FewerThanTwoFilledKnownsEmptyTheUntickedEntries) {
    // Delta is ticked but empty, so only one known has a value.
    Knowns k = Two(CurveRadius, "100", CurveDelta, "");
    k.entries[CurveLength] = "104.720";  // a solved value from an earlier run, now unticked
    const auto r = Solve(k);
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.status, "Awaiting valid data entry...");
    // The ticked radius keeps its raw text and is not reformatted when nothing solves.
    EXPECT_EQ(r.entries[CurveRadius], "100");
    EXPECT_EQ(r.entries[CurveLength], "");
}

TEST(CurveCalculations, LeavingDeltaWith180OrMoreIsRefusedBeforeTheCheck) {
    // 180 is refused here even though CalculateCurve solves a typed 180, so leaving the entry is
    // stricter than solving.
    EXPECT_TRUE(CurveDeltaEntryTooLarge("180"));
    EXPECT_TRUE(CurveDeltaEntryTooLarge("180.0000"));
    EXPECT_TRUE(CurveDeltaEntryTooLarge("190"));
    EXPECT_FALSE(CurveDeltaEntryTooLarge("179.5959"));
    EXPECT_FALSE(CurveDeltaEntryTooLarge(""));
    // Empty text and a shown angle below 180 both pass.
    EXPECT_FALSE(CurveDeltaEntryTooLarge("12\xC2\xB0" "30'00\""));
}

TEST(CurveCalculations, TickRulesAllowTwoKnownsAndOneOfTheSecondFour) {
    CurveTicks t{};
    // With nothing ticked every box can be ticked, but an entry opens only when its row is ticked.
    auto s = CurveTickRules(t);
    for (int i = 0; i < CurveRowCount; ++i) {
        EXPECT_TRUE(s.boxEnabled[i]);
        EXPECT_FALSE(s.entryEnabled[i]);
    }
    t[CurveLength] = true;  // Length blocks Tangent, Chord and External
    s = CurveTickRules(t);
    EXPECT_TRUE(s.boxEnabled[CurveRadius]);
    EXPECT_TRUE(s.boxEnabled[CurveDelta]);
    EXPECT_TRUE(s.boxEnabled[CurveLength]);
    EXPECT_TRUE(s.entryEnabled[CurveLength]);
    EXPECT_FALSE(s.boxEnabled[CurveTangent]);
    EXPECT_FALSE(s.boxEnabled[CurveChord]);
    EXPECT_FALSE(s.boxEnabled[CurveExternal]);
    t[CurveRadius] = true;  // two ticked: every unticked row is closed
    s = CurveTickRules(t);
    for (int i = 0; i < CurveRowCount; ++i) {
        EXPECT_EQ(s.boxEnabled[i], t[i]) << i;
        EXPECT_EQ(s.entryEnabled[i], t[i]) << i;
    }
    // Resets every tick before the single-radius case.
    t = {};
    t[CurveRadius] = true;  // Radius alone leaves everything open
    s = CurveTickRules(t);
    for (int i = 0; i < CurveRowCount; ++i) EXPECT_TRUE(s.boxEnabled[i]) << i;
    EXPECT_TRUE(s.entryEnabled[CurveRadius]);
    EXPECT_FALSE(s.entryEnabled[CurveDelta]);
}

TEST(CurveCalculations, HostileEntriesNeverGiveInfNanOrExponentTexts) {
    // Every ordered pair of distinct rows is run with 12 first values, 4 second values and both
    // systems: 30·12·4·2 = 2880 runs.
    const std::vector<std::string> values = {"0", "-1", "-100", "1e308", "0.0000001",
                                             std::string(400, '9'), "nan", "inf", "-", ".", "1.2.3", "99999999999"};
    const std::vector<int> rows = {CurveRadius, CurveDelta, CurveLength, CurveTangent, CurveChord, CurveExternal};
    for (int a : rows) {
        for (int b : rows) {
            if (a == b) continue;
            for (const auto& va : values) {
                for (const auto& vb : {std::string("100"), std::string("0"), std::string(400, '9'), std::string("-5")}) {
                    for (int sys : {1, 2}) {
                        const Knowns k = Two(a, va, b, vb);
                        const auto r = Solve(k, sys);
                        for (int i = 0; i < CurveRowCount; ++i) {
                            // Only rewritten rows are checked, because a known handed back
                            // unchanged can hold "nan" or "inf" exactly as typed.
                            if (r.entries[i] != k.entries[i]) {
                                EXPECT_FALSE(HasNonFiniteText(r.entries[i])) << r.entries[i];
                            }
                        }
                        for (const auto* s : {&r.middleOrdinate, &r.sectionArea, &r.segmentArea, &r.filletArea})
                            EXPECT_FALSE(HasNonFiniteText(*s)) << *s;
                        // Every run, solved or not, must leave some status text.
                        EXPECT_FALSE(r.status.empty());
                    }
                }
            }
        }
    }
}

namespace {

TEST(CurveCalculations, CurveTooLargeToShowFailsLikeAnOverflow) {
    // Each curve is too large to show, including one whose areas reach about 7.9e13, and each
    // fails with the general status and no areas.
    for (const auto& k : {Two(CurveRadius, "999999999999999999999", CurveDelta, "60"),
                          Two(CurveDelta, "60", CurveLength, "99999999999999"),
                          Two(CurveRadius, "10000000", CurveDelta, "90")}) {  // areas of 7.9e13
        const CurveCalcResult r = Solve(k);
        EXPECT_FALSE(r.solved);
        EXPECT_EQ(r.status, "Awaiting valid data entry...");
        EXPECT_EQ(r.sectionArea, "");
    }
    // A radius of 1e5 at 90 degrees has a sector of about 7.85e9 and still solves, so the limit
    // lies between this curve and the ones above.
    EXPECT_TRUE(Solve(Two(CurveRadius, "100000", CurveDelta, "90")).solved);
}

TEST(CurveCalculations, ANegativeDeltaBeyondAHalfTurnIsRefusedLikeAPositiveOne) {
    // A pasted negative radius makes delta negative: -5 radians is no curve either.
    const CurveCalcResult r = Solve(Two(CurveRadius, "-1000", CurveLength, "5000"));
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.status, "Delta exceeds 180 degrees!!");
    EXPECT_TRUE(r.beep);
}

TEST(CurveCalculations, ATinyRadiusFailsRatherThanShowAHugeDegreeOfCurve) {
    // Radius 5e-71 once gave an 83-character degree of curve.
    const CurveCalcResult r = Solve(Two(CurveRadius, "0." + std::string(70, '0') + "5", CurveDelta, "30"));
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.status, "Awaiting valid data entry...");
    EXPECT_EQ(r.entries[CurveDegree], "");
}

}  // namespace

// A 90 degree curve's tangent is its radius, and a half circle's chord its
// diameter, for radii whose shown digits end on a true half (to a ten-
// thousandth ending in 5 here, where the elements show a thousandth), small
// and large: both come from the angle's exact components, where tan on the
// 15-digit Pi left tan 45 degrees a few units below 1.
TEST(CurveCalculations, QuarterTurnTangentIsTheRadiusAndHalfTurnChordTheDiameter) {
    struct Case {
        const char* radius;
        const char* shown;     // the radius and a 90 degree curve's tangent
        const char* diameter;  // a half circle's chord
    };
    // Each radius ends on a true half at the next decimal, so any shortfall in the tangent would
    // round it down. For example, 72131.2655 shows as 72131.266, and its diameter 144262.531 needs
    // no rounding.
    const Case cases[] = {{"72131.2655", "72131.266", "144262.531"}, {"0.9995", "1.000", "1.999"},
                          {"1.0005", "1.001", "2.001"},             {"99999.9995", "100000.000", "199999.999"},
                          {"0.0005", "0.001", "0.001"},             {"36065.63275", "36065.633", "72131.266"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        // Radius and delta, radius and the tangent equal to it, delta and that tangent.
        for (const Knowns& k : {Two(CurveRadius, c.radius, CurveDelta, "90"),
                                Two(CurveRadius, c.radius, CurveTangent, c.radius),
                                Two(CurveDelta, "90", CurveTangent, c.radius)}) {
            const auto r = Solve(k);
            ASSERT_TRUE(r.solved) << r.knownValues;
            EXPECT_EQ(r.entries[CurveDelta], "90\xC2\xB0" "00'00\"") << r.knownValues;
            EXPECT_EQ(r.entries[CurveRadius], c.shown) << r.knownValues;
            EXPECT_EQ(r.entries[CurveTangent], c.shown) << r.knownValues;
        }
        // Radius and a half turn.
        const auto half = Solve(Two(CurveRadius, c.radius, CurveDelta, "180"));
        ASSERT_TRUE(half.solved);
        EXPECT_EQ(half.entries[CurveDelta], "180\xC2\xB0" "00'00\"");
        EXPECT_EQ(half.entries[CurveChord], c.diameter);
        EXPECT_EQ(half.entries[CurveTangent], "INFINITE");
    }
    // The external of a quarter turn is R (sec 45 - 1), from the same components.
    const auto e = Solve(Two(CurveRadius, "1000", CurveDelta, "90"));
    EXPECT_EQ(e.entries[CurveExternal], "414.21");
    // Working back from the full external must recover a radius of 1000 and a tangent equal to it.
    const auto back = Solve(Two(CurveDelta, "90", CurveExternal, "414.213562373095"));
    EXPECT_EQ(back.entries[CurveRadius], "1000.000");
    EXPECT_EQ(back.entries[CurveTangent], "1000.000");
}
