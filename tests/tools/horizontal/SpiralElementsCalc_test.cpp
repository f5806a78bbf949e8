/*
 * Exercises CalculateSpiralElements in all four SpiralMode values by building a
 * SpiralElementsInput from text entries and checking the returned grid of text cells, status text,
 * printEnabled, deltaWarning and spiralDataCaptions. Tests locate each value by grid row and
 * column: spiral captions and values sit in columns 0–1 (and 4–5 for a second unequal spiral), the
 * circular arc in columns 2–3, and totals or tangents in rows 6–8. The cases cover good layouts,
 * half- and full-turn tangents, the no-curve edge, refused entries, hostile text, the quarter-turn
 * spiral limit and magnitude bounds.
 */
#include "CalcTestSupport.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "tools/horizontal/SpiralElementsCalc.h"

#include <charconv>
#include <cstring>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;

namespace {

using test::Dms;

// Fills every text field the way the program receives entries. Delta defaults to empty and the
// second length to "n/a" for modes that take one spiral. The system value is passed through
// unchanged: 1 gives two decimals and 2 gives three, as the SingleSpiral test shows.
SpiralElementsInput Input(SpiralMode mode, std::string R, std::string ls1, std::string delta = "",
                          std::string ls2 = "n/a", std::int32_t system = 1) {
    SpiralElementsInput in;
    in.mode = mode;
    in.radius = std::move(R);
    in.firstLength = std::move(ls1);
    in.secondLength = std::move(ls2);
    in.totalDelta = std::move(delta);
    in.system = system;
    return in;
}

// Collects one column over an inclusive row range, so rows 0 to 5 give six cells. It has no bounds
// check, so the grid must already hold those rows.
std::vector<std::string> Col(const SpiralElementsResult& r, int col, int fromRow, int toRow) {
    std::vector<std::string> out;
    for (int row = fromRow; row <= toRow; ++row) out.push_back(r.grid[row][col]);
    return out;
}

// True only when every cell is an empty string; a grid with no rows also counts as empty.
bool GridEmpty(const SpiralGrid& g) {
    for (const auto& row : g)
        for (const auto& cell : row)
            if (!cell.empty()) return false;
    return true;
}

}  // namespace

// Only the spiral columns are filled here. Row 6, where other modes put a tangent, stays blank,
// and no delta warning is set because no total delta is entered.
TEST(SpiralElements, SingleSpiral) {
    const auto r = CalculateSpiralElements(Input(SpiralMode::SingleSpiral, "1000", "200"));
    ASSERT_TRUE(r.succeeded) << r.status;
    EXPECT_EQ(r.status, "Data entry okay");
    EXPECT_EQ(r.printEnabled, true);
    EXPECT_TRUE(r.spiralDataCaptions);
    EXPECT_EQ(Col(r, 0, 0, 5), (std::vector<std::string>{"L", "S", "X", "Y", "P", "Q"}));
    EXPECT_EQ(Col(r, 1, 0, 5), (std::vector<std::string>{"200.00", Dms(5, 43, 46), "6.66", "199.80", "1.67", "99.97"}));
    EXPECT_EQ(r.grid[6][1], "");
    EXPECT_FALSE(r.deltaWarning.has_value());

    // The same spiral in system 2 shows X, Y, P and Q to three decimals instead of two.
    const auto m = CalculateSpiralElements(Input(SpiralMode::SingleSpiral, "1000", "200", "", "n/a", 2));
    EXPECT_EQ(Col(m, 1, 2, 5), (std::vector<std::string>{"6.662", "199.800", "1.666", "99.967"}));
}

TEST(SpiralElements, TwoEqualSpirals) {
    const auto r = CalculateSpiralElements(Input(SpiralMode::TwoEqualSpirals, "1000", "200", "30"));
    ASSERT_TRUE(r.succeeded);
    // The warning is set even on success and gives the smallest total delta the two spirals allow.
    // The arc then takes the rest: 30°00'00" − 11°27'33" = 18°32'27", as row 1 of column 3 shows.
    EXPECT_EQ(r.deltaWarning, "Delta must be greater than " + Dms(11, 27, 33));
    EXPECT_EQ(Col(r, 2, 0, 4), (std::vector<std::string>{"Radius", "Delta", "Length", "Tangent", "Chord"}));
    EXPECT_EQ(Col(r, 3, 0, 4),
              (std::vector<std::string>{"1000.00", Dms(18, 32, 27), "323.60", "163.23", "322.19"}));
    EXPECT_EQ(r.grid[7][2], "Total Delta");
    EXPECT_EQ(r.grid[7][3], Dms(30, 0, 0));
    EXPECT_EQ(r.grid[8][2], "Total Tangent");
    EXPECT_EQ(r.grid[8][3], "368.36");
    EXPECT_FALSE(r.spiralDataCaptions);
}

TEST(SpiralElements, HalfTurnTangentsReadInfiniteInEveryCurveMode) {
    auto r = CalculateSpiralElements(Input(SpiralMode::TwoEqualSpirals, "1000", "200", "180"));
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.grid[8][3], "Infinite");
    // Only the tangent turns Infinite; the arc delta is still 180° minus the two spirals.
    EXPECT_EQ(r.grid[1][3], Dms(168, 32, 27));  // the curve is computed as usual
    // A shown angle left in the entry reads the same.
    r = CalculateSpiralElements(Input(SpiralMode::TwoEqualSpirals, "1000", "200", Dms(180, 0, 0)));
    EXPECT_EQ(r.grid[8][3], "Infinite");

    // In this mode row 7 holds Tan1 in column 1 and Tan2 in column 3, so both become Infinite.
    r = CalculateSpiralElements(Input(SpiralMode::SpiralAtOneEnd, "1000", "200", "180"));
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.grid[7][1], "Infinite");
    EXPECT_EQ(r.grid[7][3], "Infinite");

    // The delta is entered in four-decimal form and still reads as a half turn. Row 6 holds each
    // spiral's tangent, in columns 1 and 5.
    r = CalculateSpiralElements(Input(SpiralMode::TwoUnequalSpirals, "1000", "200", "180.0000", "150"));
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.grid[6][1], "Infinite");
    EXPECT_EQ(r.grid[6][5], "Infinite");
}

// Where the spirals leave a circular arc of 90 degrees, the arc's tangent is
// its radius, for radii typed to a thousandth ending in 5: two spirals of 5
// degrees each (Ls = Pi R / 18) within a total delta of 100. A total delta of
// 90 gives a total tangent of (R + P) + Q, from the same exact components.
TEST(SpiralElements, QuarterTurnArcTangentIsItsRadius) {
    // Worked example: Ls = Pi R / 18 makes the spiral angle Ls / (2R) = Pi/36 rad = 5°. Two
    // spirals take 10° of the total 100°, leaving a 90° arc whose tangent R·tan 45° equals R.
    for (const char* radius : {"72131.265", "0.995", "1.005", "99999.995", "1000.005"}) {
        SCOPED_TRACE(radius);
        // Read with a point whatever the locale, as the program reads it.
        double R = 0;
        // If parsing fails, R stays 0.
        std::from_chars(radius, radius + std::strlen(radius), R);
        // The length goes in as text, as a typed entry would.
        const std::string ls = ShortestText(Pi * R / 18);
        const auto r = CalculateSpiralElements(Input(SpiralMode::TwoEqualSpirals, radius, ls, "100"));
        ASSERT_TRUE(r.succeeded) << r.status;
        EXPECT_EQ(r.grid[1][1], Dms(5, 0, 0));
        EXPECT_EQ(r.grid[1][3], Dms(90, 0, 0));
        EXPECT_EQ(r.grid[3][3], r.grid[0][3]);
        EXPECT_EQ(r.grid[3][3], FormatLength(1, R));
    }
    const auto t = CalculateSpiralElements(Input(SpiralMode::TwoEqualSpirals, "1000", "200", "90"));
    ASSERT_TRUE(t.succeeded);
    // The angle argument reduces to 18/Pi · Pi/180 = 0.1 rad, which is Ls / (2R) for Ls 200 and R
    // 1000.
    const ClothoidOffsets s = ClothoidSeries(200, 200 * (18000 / (1000 * Pi)) / 200 * Pi / 180, 1000,
                                             ClothoidLengthTest::None);
    // At a total of 90°, tan 45° = 1, so the total tangent is (R + P) + Q, added in that order.
    EXPECT_EQ(t.grid[8][3], FormatLength(1, (1000 + s.P) + s.Q));
}

TEST(SpiralElements, TwoUnequalSpiralsPutTheLongerFirst) {
    // The spirals are entered shorter first, yet column 1 shows the 200 spiral and column 5 the
    // 150 one.
    const auto r = CalculateSpiralElements(Input(SpiralMode::TwoUnequalSpirals, "1000", "150", "30", "200"));
    ASSERT_TRUE(r.succeeded) << r.status;
    // The smallest delta is the sum of the two spiral angles: 5°43'46" + 4°17'50" = 10°01'36".
    EXPECT_EQ(r.deltaWarning, "Delta must be greater than " + Dms(10, 1, 36));
    EXPECT_EQ(Col(r, 0, 0, 6), (std::vector<std::string>{"L", "S", "X", "Y", "P", "Q", "Tan"}));
    EXPECT_EQ(Col(r, 1, 0, 6),
              (std::vector<std::string>{"200.00", Dms(5, 43, 46), "6.66", "199.80", "1.67", "99.97", "366.90"}));
    EXPECT_EQ(Col(r, 5, 0, 6),
              (std::vector<std::string>{"150.00", Dms(4, 17, 50), "3.75", "149.92", "0.94", "74.99", "344.64"}));
    // The arc delta is 30° − 10°01'36" = 19°58'24".
    EXPECT_EQ(Col(r, 3, 0, 4),
              (std::vector<std::string>{"1000.00", Dms(19, 58, 24), "348.60", "176.09", "346.84"}));
    EXPECT_EQ(r.grid[7][2], "Total Delta");
    EXPECT_EQ(r.grid[7][3], Dms(30, 0, 0));
}

TEST(SpiralElements, SpiralAtOneEnd) {
    const auto r = CalculateSpiralElements(Input(SpiralMode::SpiralAtOneEnd, "1000", "200", "30"));
    ASSERT_TRUE(r.succeeded);
    // With a single spiral, the smallest delta is that spiral's own angle, and the arc gets 30° −
    // 5°43'46" = 24°16'14".
    EXPECT_EQ(r.deltaWarning, "Delta must be greater than " + Dms(5, 43, 46));
    EXPECT_EQ(Col(r, 3, 0, 4),
              (std::vector<std::string>{"1000.00", Dms(24, 16, 14), "423.60", "215.02", "420.44"}));
    EXPECT_EQ(r.grid[7][0], "Tan1");
    EXPECT_EQ(r.grid[7][1], "365.03");
    EXPECT_EQ(r.grid[7][2], "Tan2");
    EXPECT_EQ(r.grid[7][3], "271.28");
    EXPECT_EQ(r.grid[8][2], "Total Delta");
    EXPECT_EQ(r.grid[8][3], Dms(30, 0, 0));
}

TEST(SpiralElements, DeltaJustAboveTheSmallestLeavesNoCurve) {
    // "11.2733" reads as 11°27'33", equal to the shown smallest delta. The entry succeeds, but the
    // arc columns show NO CURVE; "11.2732" is refused in the failure table.
    auto r = CalculateSpiralElements(Input(SpiralMode::TwoEqualSpirals, "1000", "200", "11.2733"));
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(Col(r, 2, 0, 4), (std::vector<std::string>{"", "NO", "CURVE", "", ""}));
    EXPECT_EQ(Col(r, 3, 0, 4), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(r.grid[7][3], Dms(11, 27, 33));
    // The total tangent is still filled even without an arc.
    EXPECT_NE(r.grid[8][3], "");

    // In this mode the no-curve case also blanks the Tan2 caption and value, while Tan1 and the
    // total delta remain.
    r = CalculateSpiralElements(Input(SpiralMode::SpiralAtOneEnd, "1000", "200", "5.4347"));
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.grid[1][2], "NO");
    EXPECT_EQ(r.grid[7][0], "Tan1");
    EXPECT_EQ(r.grid[7][2], "");  // no Tan2 without a curve
    EXPECT_EQ(r.grid[7][3], "");
    EXPECT_EQ(r.grid[8][2], "Total Delta");
}

TEST(SpiralElements, EmptyTotalDeltaShowsOnlyTheSmallestDelta) {
    const auto r = CalculateSpiralElements(Input(SpiralMode::TwoEqualSpirals, "1000", "200", ""));
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.status, "Data entry okay");
    // printEnabled is left without a value here, unlike the false set on failure.
    EXPECT_FALSE(r.printEnabled.has_value());
    EXPECT_TRUE(GridEmpty(r.grid));
    EXPECT_EQ(r.deltaWarning, "Delta must be greater than " + Dms(11, 27, 33));
}

TEST(SpiralElements, OneDecimalDeltaIsReadAsTensOfMinutes) {
    const auto r = CalculateSpiralElements(Input(SpiralMode::TwoEqualSpirals, "1000", "200", "12.3"));
    ASSERT_TRUE(r.succeeded);
    // A single decimal digit counts as tens of minutes, so 12.3 is 12°30', not 12°03'.
    EXPECT_EQ(r.grid[7][3], Dms(12, 30, 0));
}

TEST(SpiralElements, FailuresLeaveAnEmptyGridAndDisablePrint) {
    struct Case {
        const char* name;
        SpiralElementsInput in;
        // True where the radius and lengths are valid, so a smallest delta can still be reported
        // even though the delta entry itself is refused.
        bool warningShown;
    };
    const std::vector<Case> cases = {
        {"radius empty", Input(SpiralMode::SingleSpiral, "", "200"), false},
        {"radius 0", Input(SpiralMode::SingleSpiral, "0", "200"), false},
        {"length 0", Input(SpiralMode::TwoEqualSpirals, "1000", "0", "30"), false},
        {"second length empty", Input(SpiralMode::TwoUnequalSpirals, "1000", "200", "30", ""), false},
        {"second length 0", Input(SpiralMode::TwoUnequalSpirals, "1000", "200", "30", "0"), false},
        {"radius 0 unequal", Input(SpiralMode::TwoUnequalSpirals, "0", "200", "30", "150"), false},
        {"delta below smallest", Input(SpiralMode::TwoEqualSpirals, "1000", "200", "11.2732"), true},
        {"refused delta 75 minutes", Input(SpiralMode::TwoEqualSpirals, "1000", "200", "12.7500"), true},
        {"refused delta five decimals", Input(SpiralMode::SpiralAtOneEnd, "1000", "200", "12.30451"), true},
        {"refused delta above 360", Input(SpiralMode::TwoUnequalSpirals, "1000", "200", "361", "150"), true},
        {"signed delta", Input(SpiralMode::TwoEqualSpirals, "1000", "200", "-30"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = CalculateSpiralElements(c.in);
        EXPECT_FALSE(r.succeeded);
        EXPECT_EQ(r.status, "Awaiting valid data entry...");
        EXPECT_EQ(r.printEnabled, false);
        EXPECT_TRUE(GridEmpty(r.grid));
        EXPECT_EQ(r.deltaWarning.has_value(), c.warningShown);
    }
}

TEST(SpiralElements, HostileEntriesNeverHangOrShowInfNan) {
    // The 400-digit string and "1e308" probe overflow, while "nan", "." and "" probe parsing.
    const std::vector<std::string> values = {"0", "-1", "-1000", "1e308", std::string(400, '9'), "0.0000001",
                                             "99999999", "nan", "", ".", "360", "359.5959"};
    // The loop casts 1 through 4 to SpiralMode and overwrites each of the four fields with each
    // value: 4 × 4 × 12 = 192 runs.
    for (int mode = 1; mode <= 4; ++mode) {
        for (int field = 0; field < 4; ++field) {
            for (const auto& v : values) {
                auto in = Input(static_cast<SpiralMode>(mode), "1000", "200", "30", "150");
                // Indexing this array picks which text field the current value replaces.
                std::string* slots[] = {&in.radius, &in.firstLength, &in.secondLength, &in.totalDelta};
                *slots[field] = v;
                const auto r = CalculateSpiralElements(in);
                EXPECT_FALSE(r.status.empty());
                for (const auto& row : r.grid) {
                    for (const auto& cell : row) {
                        EXPECT_EQ(cell.find("inf"), std::string::npos) << cell;
                        EXPECT_EQ(cell.find("nan"), std::string::npos) << cell;
                        // Any "inf", "nan" or exponent text in a cell fails the test, whatever the
                        // status.
                        EXPECT_EQ(cell.find("e+"), std::string::npos) << cell;
                    }
                }
            }
        }
    }
    // A full turn leaves the tangents that divide by its sine infinite too.
    const auto r = CalculateSpiralElements(Input(SpiralMode::TwoUnequalSpirals, "1000", "200", "360", "150"));
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.grid[6][1], "Infinite");
}

TEST(SpiralElements, SpiralAngleBeyondAQuarterTurnIsRefusedInEveryMode) {
    // R 100 with Ls 1000: the series would give X 307.78 for the true 261.16.
    const SpiralElementsInput cases[] = {
        Input(SpiralMode::SingleSpiral, "100", "1000"),
        Input(SpiralMode::TwoEqualSpirals, "100", "1000", "30"),
        Input(SpiralMode::TwoUnequalSpirals, "100", "1000", "30", "150"),
        Input(SpiralMode::TwoUnequalSpirals, "100", "150", "30", "1000"),
        Input(SpiralMode::SpiralAtOneEnd, "100", "1000", "30"),
    };
    for (const auto& in : cases) {
        const auto r = CalculateSpiralElements(in);
        SCOPED_TRACE(static_cast<int>(in.mode));
        EXPECT_FALSE(r.succeeded);
        EXPECT_EQ(r.status, SpiralAngleTooLargeText);
        EXPECT_EQ(r.printEnabled, false);
        EXPECT_TRUE(GridEmpty(r.grid));
    }
    // A quarter turn is Ls = Pi R: 314 is just inside.
    EXPECT_TRUE(CalculateSpiralElements(Input(SpiralMode::SingleSpiral, "100", "314")).succeeded);
    EXPECT_EQ(CalculateSpiralElements(Input(SpiralMode::SingleSpiral, "100", "315")).status, SpiralAngleTooLargeText);
}

TEST(SpiralElements, ValuesTooLargeToCarryAnyDigitFailInsteadOfShowing) {
    // A spiral of millions of turns puts the series far outside its range (its
    // angle says so first); a radius beyond 1e12 would read with digits that mean nothing.
    const std::pair<SpiralElementsInput, const char*> cases[] = {
        {Input(SpiralMode::SingleSpiral, "1000", "123456789012"), SpiralAngleTooLargeText},
        {Input(SpiralMode::SingleSpiral, "0.0000000001", "200"), SpiralAngleTooLargeText},
        {Input(SpiralMode::TwoEqualSpirals, "1000", "99999999999999999999"), SpiralAngleTooLargeText},
        {Input(SpiralMode::TwoUnequalSpirals, "10000000000000", "200", "30", "150"), "Awaiting valid data entry..."},
        // A curve length of 1745329250990.580 m: beyond the shared bound of 1e12.
        {Input(SpiralMode::TwoUnequalSpirals, "999999999999", "2001", "100", "3", 2), "Awaiting valid data entry..."},
        {Input(SpiralMode::TwoUnequalSpirals, "2000000000000", "200", "30", "150"), "Awaiting valid data entry..."},
    };
    for (const auto& [in, status] : cases) {
        const auto r = CalculateSpiralElements(in);
        EXPECT_FALSE(r.succeeded) << in.radius << " " << in.firstLength;
        EXPECT_EQ(r.status, status);
        EXPECT_TRUE(GridEmpty(r.grid));
    }
    // Large but meaningful values are still shown.
    const auto r = CalculateSpiralElements(Input(SpiralMode::SingleSpiral, "9999999999", "200"));
    ASSERT_TRUE(r.succeeded);
    // Column 3 − 2 is column 1, where row 0 holds L.
    EXPECT_EQ(r.grid[0][3 - 2], "200.00");
}
