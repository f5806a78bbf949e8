/*
 * Tests CalculateSpiralIntersection. It takes nine text entries, a search mode and a unit system.
 * It returns an outcome, a status, a pass count, five result fields, a side, four grid rows and a
 * flag telling whether the look over the whole spiral was used. The helpers build entries around
 * one worked spiral, run the calculation and collect the shown texts, which the tests compare with
 * worked figures. Other tests read the full-precision values behind those texts to show that each
 * found point meets its condition. Failure tests check that every shown text is cleared and that
 * the pass count stays within SpiralSearchPasses.
 */
#include "tools/cogo/IntersectingSpiralsCalc.h"

#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora::intersecting_spirals_calc_test {
namespace {

// The mark Dms places between degrees and minutes. It is kept as raw bytes so the expected texts
// compare equal, byte for byte, with the calculator's output.
const std::string kDeg = "\xC2\xB0";

// A field's number, read in the C locale whatever the process's locale.
double Value(const std::string& text) {
    // A text that does not read adds a test failure naming that text and yields 0, so the
    // comparison that follows also fails instead of the test stopping.
    const std::optional<double> v = ReadNumericText(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(0);
}
// Builds an angle as the results show it: degrees unpadded, then minutes and seconds padded to two
// digits. For example, Dms(2, 9, 7) gives 2, the mark, then 09'07".
std::string Dms(int d, int m, int s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d%s%02d'%02d\"", d, kDeg.c_str(), m, s);
    return buf;
}

// The worked spiral: beginning (1000, 2000), tangent North, R 500, Ls 200.
std::array<std::string, 9> Spiral(std::string offset, std::string n, std::string e, std::string last,
                                  std::string radius = "500", std::string ls = "200") {
    // Entry order: beginning north, east, tangent azimuth, radius, spiral length, offset, external
    // north, external east, then either the distance or the external line's azimuth. A negative
    // radius turns the spiral left.
    return {"1000", "2000", "0", radius, ls, offset, n, e, last};
}

// System 1 is the one the worked figures use, shown to two decimals. System 2 shows metric figures
// to three decimals.
SpiralIntersectionResult Solve(std::array<std::string, 9> entries, SpiralSearchMode mode = SpiralSearchMode::Distance,
                               std::int32_t system = 1) {
    SpiralIntersectionInput in;
    in.entries = std::move(entries);
    in.mode = mode;
    in.system = system;
    return CalculateSpiralIntersection(in);
}

// The shown (rounded) text of each cell. Each cell's value member holds the full number.
std::vector<std::string> Texts(const SpiralIntersectRow& row) {
    std::vector<std::string> t;
    for (const SpiralIntersectValue& v : row) t.push_back(v.text);
    return t;
}
// Shown texts of the five result fields L, R, S, X and Y.
std::vector<std::string> Fields(const SpiralIntersectionResult& r) {
    std::vector<std::string> t;
    for (const SpiralIntersectValue& v : r.fields) t.push_back(v.text);
    return t;
}

using Row = std::vector<std::string>;

// The external point (900, 2000) is 100 south of the beginning, so the point 250 from it lies
// along the spiral. The chord row checks out: sqrt(149.94² + 5.63²) = 150.04. Row 2 runs from that
// point back to the external point, and row 3 stays empty because the offset is 0.
TEST(IntersectingSpiralsCalc, DistanceModeFindsThePointOfTheWorkedExample) {
    const auto r = Solve(Spiral("0", "900", "2000", "250"));
    ASSERT_EQ(r.outcome, SpiralIntersectOutcome::Found) << r.status;
    EXPECT_EQ(r.status, "Data entry okay");
    EXPECT_EQ(r.passes, 6);
    EXPECT_EQ(Fields(r), (Row{"150.13", "500.00", Dms(6, 27, 24), "5.63", "149.94"}));
    EXPECT_EQ(r.side, "Right");
    EXPECT_EQ(Texts(r.rows[0]), (Row{"", Dms(0, 0, 0), "", "1000.00", "2000.00"}));
    EXPECT_EQ(Texts(r.rows[1]), (Row{"", Dms(2, 9, 7), "150.04", "1149.94", "2005.63"}));
    EXPECT_EQ(Texts(r.rows[2]), (Row{"Centerline to Ext Pt", Dms(181, 17, 29), "250.00", "900.00", "2000.00"}));
    EXPECT_EQ(Texts(r.rows[3]), (Row{"", "", "", "", ""}));
    // The refined point lies at the wanted distance to the last digit a double
    // carries; the field keeps the full number.
    const double l = Value(r.fields[0].value);
    // The size check shows the value string carries more digits than the two-decimal text does.
    EXPECT_NEAR(l, r.length, 1e-9);
    EXPECT_GT(r.fields[0].value.size(), 8u);
}

// The right offset point (1149.51, 2015.65) is 10 from the centreline point (1150.64, 2005.71), at
// azimuth 96°31'05". It takes 8 passes instead of 6.
TEST(IntersectingSpiralsCalc, OffsetAndLeftTurn) {
    const auto off = Solve(Spiral("10", "900", "2000", "250"));
    ASSERT_EQ(off.outcome, SpiralIntersectOutcome::Found) << off.status;
    EXPECT_EQ(off.passes, 8);
    EXPECT_EQ(off.fields[0].text, "150.84");
    EXPECT_EQ(Texts(off.rows[1]), (Row{"", Dms(2, 10, 21), "150.75", "1150.64", "2005.71"}));
    EXPECT_EQ(Texts(off.rows[2]), (Row{"C/L To Offset Right", Dms(96, 31, 5), "10.00", "1149.51", "2015.65"}));
    EXPECT_EQ(Texts(off.rows[3]), (Row{"Offset to External Pt", Dms(183, 35, 21), "250.00", "900.00", "2000.00"}));

    // A radius of -500 mirrors the right turn about easting 2000. Easting 2005.63 becomes 1994.37,
    // and the chord azimuth 2°09'07" becomes 357°50'53".
    const auto left = Solve(Spiral("0", "900", "2000", "250", "-500"));
    ASSERT_EQ(left.outcome, SpiralIntersectOutcome::Found) << left.status;
    EXPECT_EQ(left.side, "Left");
    EXPECT_EQ(Fields(left), (Row{"150.13", "-500.00", Dms(6, 27, 24), "5.63", "149.94"}));
    EXPECT_EQ(Texts(left.rows[1]), (Row{"", Dms(357, 50, 53), "150.04", "1149.94", "1994.37"}));

    // An offset to the left of a left-turning spiral.
    const auto leftOff = Solve(Spiral("-10", "900", "2000", "250", "-500"));
    ASSERT_EQ(leftOff.outcome, SpiralIntersectOutcome::Found) << leftOff.status;
    EXPECT_EQ(leftOff.rows[2][0].text, "C/L To Offset Left");
    EXPECT_EQ(Texts(leftOff.rows[2]).at(4), "1984.35");
}

// Azimuths 90 and 270 and the padded "90.0000" all describe the same line, northing 1100. Each
// must give the same point, where Y reaches 100.
TEST(IntersectingSpiralsCalc, AzimuthModeSettlesTheLengthOnTheLine) {
    for (const char* azimuth : {"90", "270", "90.0000"}) {
        SCOPED_TRACE(azimuth);
        const auto r = Solve(Spiral("0", "1100", "1900", azimuth), SpiralSearchMode::Azimuth);
        ASSERT_EQ(r.outcome, SpiralIntersectOutcome::Found) << r.status;
        EXPECT_EQ(r.passes, 3);
        // The search's own stop left 100.02; the point on the line is at 100.02503.
        EXPECT_EQ(Fields(r), (Row{"100.03", "500.00", Dms(2, 51, 58), "1.67", "100.00"}));
        EXPECT_NEAR(r.length, 100.02503, 1e-5);
        // Y is the run along the north tangent from northing 1000. Being 100 to within 1e-8 puts
        // the point on the line.
        EXPECT_NEAR(Value(r.fields[4].value), 100.0, 1e-8);
        EXPECT_EQ(Texts(r.rows[1]), (Row{"", Dms(0, 57, 19), "100.01", "1100.00", "2001.67"}));
        EXPECT_EQ(Texts(r.rows[2]), (Row{"Centerline to Ext Pt", Dms(270, 0, 0), "101.67", "1100.00", "1900.00"}));
    }
}

TEST(IntersectingSpiralsCalc, MetricGivesTheConvertedPoint) {
    // The worked spiral converted to metres (1000 ft × 0.3048 = 304.8). L becomes 150.13 × 0.3048
    // = 45.759 and Y becomes 149.94 × 0.3048 = 45.701.
    const auto r = Solve({"304.8", "609.6", "0", "152.4", "60.96", "0", "274.32", "609.6", "76.2"},
                         SpiralSearchMode::Distance, 2);
    ASSERT_EQ(r.outcome, SpiralIntersectOutcome::Found) << r.status;
    EXPECT_EQ(r.fields[0].text, "45.759");
    EXPECT_EQ(r.fields[4].text, "45.701");
    EXPECT_EQ(r.fields[1].text, "152.400");
}

// Unsuccessful means the search ran and found no point. Failed covers entries that are refused or
// degenerate. Missing is an empty entry. Failed and Missing share the awaiting status.
TEST(IntersectingSpiralsCalc, FailuresClearEverythingButTheSide) {
    struct Case {
        const char* name;
        std::array<std::string, 9> entries;
        SpiralSearchMode mode;
        SpiralIntersectOutcome outcome;
    };
    // "Too far" asks for 50, but the nearest the spiral comes is the beginning, at 100. "Found at
    // the start" asks for exactly that 100, so the point is at L 0.
    const Case cases[] = {
        // Two points at 205 exist, but the alternating steps never settle.
        {"no settle", Spiral("0", "1100", "1800", "205"), SpiralSearchMode::Distance, SpiralIntersectOutcome::Unsuccessful},
        {"too far", Spiral("0", "900", "2000", "50"), SpiralSearchMode::Distance, SpiralIntersectOutcome::Unsuccessful},
        // The point at 150.13 lies beyond a spiral 120 long (whose own point is further on still).
        {"beyond Ls", Spiral("0", "900", "2000", "250", "500", "120"), SpiralSearchMode::Distance,
         SpiralIntersectOutcome::Unsuccessful},
        {"beyond Ls azimuth", Spiral("0", "1300", "1900", "90", "500", "150"), SpiralSearchMode::Azimuth,
         SpiralIntersectOutcome::Unsuccessful},
        {"on the start", Spiral("0", "1000", "2000", "5"), SpiralSearchMode::Distance, SpiralIntersectOutcome::Failed},
        {"found at the start", Spiral("0", "900", "2000", "100"), SpiralSearchMode::Distance, SpiralIntersectOutcome::Failed},
        {"radius 0", Spiral("0", "900", "2000", "250", "0"), SpiralSearchMode::Distance, SpiralIntersectOutcome::Failed},
        {"length 0", Spiral("0", "900", "2000", "250", "500", "0"), SpiralSearchMode::Distance, SpiralIntersectOutcome::Failed},
        {"offset text", Spiral("1.2.3", "900", "2000", "250"), SpiralSearchMode::Distance, SpiralIntersectOutcome::Failed},
        {"minutes 60", Spiral("0", "1100", "1900", "90.6000"), SpiralSearchMode::Azimuth, SpiralIntersectOutcome::Failed},
        {"beyond a turn", Spiral("0", "1100", "1900", "361"), SpiralSearchMode::Azimuth, SpiralIntersectOutcome::Failed},
        {"empty offset", Spiral("", "900", "2000", "250"), SpiralSearchMode::Distance, SpiralIntersectOutcome::Missing},
        {"huge", Spiral("0", "900", "2000", "1e300"), SpiralSearchMode::Distance, SpiralIntersectOutcome::Failed},
        {"overflow", Spiral("0", "900", "2000", "1e400"), SpiralSearchMode::Distance, SpiralIntersectOutcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Solve(c.entries, c.mode);
        EXPECT_EQ(r.outcome, c.outcome) << r.status;
        // Only Unsuccessful has a status of its own. Every other failure outcome shows the
        // awaiting text.
        EXPECT_EQ(r.status, c.outcome == SpiralIntersectOutcome::Unsuccessful ? "Unsuccessful attempt to intersect spiral"
                                                                     : "Awaiting valid data entry...");
        for (const SpiralIntersectValue& v : r.fields) EXPECT_EQ(v.text, "");
        for (const SpiralIntersectRow& row : r.rows)
            for (const SpiralIntersectValue& v : row) EXPECT_EQ(v.text, "");
        // Failed cases may stop before any pass, so only an upper bound on passes holds across all
        // cases.
        EXPECT_LE(r.passes, SpiralSearchPasses);
    }
    // A failure in the writing of the results keeps the side it had come to.
    EXPECT_EQ(Solve(Spiral("0", "900", "2000", "100")).side, "Right");
}

// Each entry set runs in both modes, whatever its outcome. Excluding 'e', 'E' and 'n' rules out
// exponent forms and inf/nan text, and 20 characters caps the length of any shown text.
TEST(IntersectingSpiralsCalc, ShownTextsStayPlainForExtremeEntries) {
    const std::string twenty = "12345678901234567890";
    const std::vector<std::array<std::string, 9>> cases = {
        {twenty, twenty, "0", "500", "200", "0", twenty, twenty, "250"},
        {"0", "0", "0", twenty, twenty, "0", "1", "1", "5"},
        {"0", "0", "0", "0.000001", "0.000001", "0", "1", "1", "5"},
        {"0", "0", "359.5959", "1e-300", "1e300", "1e200", "1", "1", "1e11"},
        {"1e11", "1e11", "0", "500", "200", "0", "-1e11", "-1e11", "1"},
    };
    for (const auto& e : cases) {
        for (auto mode : {SpiralSearchMode::Distance, SpiralSearchMode::Azimuth}) {
            const auto r = Solve(e, mode);
            std::vector<std::string> texts = Fields(r);
            for (const auto& row : r.rows)
                for (const auto& v : row) texts.push_back(v.text);
            for (const std::string& t : texts) {
                EXPECT_EQ(t.find_first_of("eEn"), std::string::npos) << t;
                EXPECT_LE(t.size(), 20u) << t;
            }
        }
    }
}

// The checks read the full values, not the rounded texts. The azimuth cases use whole degrees, so
// their d.mmss entries read the same as decimal degrees.
TEST(IntersectingSpiralsCalc, FoundPointsMeetTheirConditionBeyondTheShownDigits) {
    struct Case {
        std::array<std::string, 9> entries;
        SpiralSearchMode mode;
        std::int32_t system;
    };
    const Case cases[] = {
        {Spiral("0", "900", "2000", "250"), SpiralSearchMode::Distance, 1},
        {Spiral("10", "900", "2000", "250"), SpiralSearchMode::Distance, 1},
        {Spiral("-7.5", "950", "2050", "180"), SpiralSearchMode::Distance, 1},
        {{"304.8", "609.6", "0", "152.4", "60.96", "0", "274.32", "609.6", "76.2"}, SpiralSearchMode::Distance, 2},
        {{"304.8", "609.6", "45", "-152.4", "60.96", "3", "274.32", "609.6", "70"}, SpiralSearchMode::Distance, 2},
        {Spiral("0", "1100", "1900", "90"), SpiralSearchMode::Azimuth, 1},
        {Spiral("5", "1120", "1950", "45"), SpiralSearchMode::Azimuth, 1},
        {{"304.8", "609.6", "0", "152.4", "60.96", "0", "335.28", "579.12", "90"}, SpiralSearchMode::Azimuth, 2},
    };
    for (const Case& c : cases) {
        const auto r = Solve(c.entries, c.mode, c.system);
        SCOPED_TRACE(c.entries[8] + " " + c.entries[6] + " " + r.status);
        ASSERT_EQ(r.outcome, SpiralIntersectOutcome::Found);
        // An empty distance value in row 3 means no offset, so the last course is row 2; otherwise
        // it is row 3.
        const SpiralIntersectRow& last = r.rows[r.rows[3][2].value.empty() ? 2 : 3];
        if (c.mode == SpiralSearchMode::Distance) {
            // The course to the external point is the wanted distance to 1e-7, not just to the search's 0.001.
            EXPECT_NEAR(Value(last[2].value), Value(c.entries[8]), 1e-7);
        } else {
            // The point found (the offset point, or the centreline point) lies on the external line.
            const SpiralIntersectRow& at = r.rows[r.rows[3][2].value.empty() ? 1 : 2];
            const double n = Value(at[3].value) - Value(c.entries[6]);
            const double e = Value(at[4].value) - Value(c.entries[7]);
            const double az = Value(c.entries[8]) * 3.14159265358979323846 / 180;
            // This is the cross product of the point's displacement (n, e) with the line direction
            // (cos az, sin az), azimuth measured from north. It is zero only when the point lies
            // on the line.
            EXPECT_NEAR(n * std::sin(az) - e * std::cos(az), 0.0, 1e-7);
        }
    }
}

// The scanned flag shows these answers came from the look over the whole spiral, not from the
// stepped search.
TEST(IntersectingSpiralsCalc, OnePointTheSearchMissesIsFoundOverTheWholeSpiral) {
    // Problems with exactly one point on the spiral whose alternating or
    // growing steps never settle within the passes; figures from an
    // independent integration of the clothoid.
    struct Case {
        const char* name;
        std::array<std::string, 9> entries;
        SpiralSearchMode mode;
        Row fields;
    };
    const Case cases[] = {
        {"offset, distance",
         {"5869.51", "5682.76", "294.1147", "592.28", "257.95", "27.27", "6216.11", "5818.38", "369.93"},
         SpiralSearchMode::Distance,
         {"168.19", "592.28", Dms(5, 18, 15), "5.19", "168.04"}},
        {"left turn, distance",
         {"4565.35", "5050.47", "218.34", "-1468.92", "270.77", "0", "4199.31", "5251.22", "396.13"},
         SpiralSearchMode::Distance,
         {"67.93", "-1468.92", Dms(0, 19, 57), "0.13", "67.93"}},
        {"right turn, distance",
         {"4960.21", "4148.86", "326.22", "845.33", "107.68", "0", "5004.81", "4190.4", "72.43"},
         SpiralSearchMode::Distance,
         {"56.19", "845.33", Dms(0, 59, 37), "0.32", "56.19"}},
        {"azimuth",
         {"6278.59", "4410.4", "152.08", "-1331.97", "157.24", "0", "6257.28", "4425.45", "152.47"},
         SpiralSearchMode::Azimuth,
         {"137.67", "-1331.97", Dms(2, 35, 33), "2.08", "137.64"}},
        {"offset, azimuth",
         {"2043.13", "5485.74", "19.37", "-1448.97", "249.6", "-26.28", "2066.76", "5465.09", "19.24"},
         SpiralSearchMode::Azimuth,
         {"152.48", "-1448.97", Dms(1, 50, 30), "1.63", "152.47"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Solve(c.entries, c.mode);
        ASSERT_EQ(r.outcome, SpiralIntersectOutcome::Found) << r.status;
        EXPECT_TRUE(r.scanned);
        EXPECT_EQ(r.status, "Data entry okay");
        EXPECT_EQ(Fields(r), c.fields);
    }
}

// Every distance here gives either two points or none, and each must end Unsuccessful with L left
// empty.
TEST(IntersectingSpiralsCalc, NoneOrSeveralPointsOverTheWholeSpiralStayUnsuccessful) {
    // The spiral passes within about 202 of (1100, 1800): its closest
    // approach is 201.4566696 at L 91.5721 (independent integration).
    struct Case {
        const char* distance;
        const char* why;
    };
    const Case cases[] = {
        {"205", "two points, 70 apart"},
        {"201.4567", "two points 0.2 apart"},
        {"201.45667", "two points 0.02 apart, between two samples: no sign change among the samples"},
        {"201.456", "none: the closest approach just misses"},
        {"150", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto r = Solve(Spiral("0", "1100", "1800", c.distance));
        EXPECT_EQ(r.outcome, SpiralIntersectOutcome::Unsuccessful);
        EXPECT_EQ(r.status, "Unsuccessful attempt to intersect spiral");
        EXPECT_EQ(r.fields[0].text, "");
    }
}

// Row -1 selects the result fields. Otherwise row and column pick a grid cell, whose text depends
// on the root being settled to 1e-11.
TEST(IntersectingSpiralsCalc, APointFoundOverTheWholeSpiralIsSettledToItsRoot) {
    // Found by the look over the whole spiral. A length halved only to 1e-9 of
    // itself misses the root by 1e-7, enough to move a shown figure; the
    // roots and figures are those of the same series solved in extended
    // precision.
    struct Case {
        const char* name;
        std::array<std::string, 9> entries;
        std::int32_t system;
        double root;
        int row, column;  // row -1: the result fields
        std::string text;
    };
    const Case cases[] = {
        {"chord",
         {"369.873", "536.528", "149.4901", "-3068.43", "296.83", "17.07", "288.718", "1101.644", "463.63"},
         2, 295.74180094862248, 1, 2, "295.711"},
        {"offset point",
         {"862.074", "454.409", "177.1944", "-1683.45", "60.28", "16.10", "799.635", "566.558", "127.73"},
         2, 41.663779562820828, 2, 3, "819.574"},
        {"centreline point",
         {"6.796", "881.757", "287.2908", "-2173.01", "356.07", "0.00", "205.264", "858.474", "306.36"},
         1, 322.67758915218019, 1, 4, "571.95"},
        {"azimuth to the external point",
         {"664.748", "965.537", "324.2530", "2837.66", "146.61", "0.00", "863.082", "1012.557", "159.27"},
         2, 90.863139934166, 2, 1, Dms(38, 43, 29)},
        {"length",
         {"938.472", "843.014", "327.5655", "-1666.27", "353.77", "0.00", "1062.094", "371.562", "343.45"},
         2, 257.08750001605614, -1, 0, "257.088"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Solve(c.entries, SpiralSearchMode::Distance, c.system);
        ASSERT_EQ(r.outcome, SpiralIntersectOutcome::Found) << r.status;
        EXPECT_TRUE(r.scanned);
        EXPECT_NEAR(r.length, c.root, 1e-11);
        const size_t column = static_cast<size_t>(c.column);
        // The cast index picks either the field or the cell named by the case.
        EXPECT_EQ(c.row < 0 ? r.fields[column].text : r.rows[static_cast<size_t>(c.row)][column].text, c.text);
    }
}

// The worked spiral moved to survey coordinates: the spiral is worked from its
// start, so every figure is the one near the origin, moved.
TEST(IntersectingSpiralsCalc, WorkedExamplesAtSurveyCoordinates) {
    // The worked spiral and external point moved 5,000,000 north and 2,000,000 east. L, R, S, X, Y
    // and every course stay as worked near the origin, and only the coordinates shift.
    const auto moved = [](std::string offset) {
        return std::array<std::string, 9>{"5001000", "2002000", "0", "500", "200", offset, "5000900", "2002000", "250"};
    };
    const auto r = Solve(moved("0"));
    ASSERT_EQ(r.outcome, SpiralIntersectOutcome::Found) << r.status;
    EXPECT_EQ(Fields(r), (Row{"150.13", "500.00", Dms(6, 27, 24), "5.63", "149.94"}));
    EXPECT_EQ(Texts(r.rows[0]), (Row{"", Dms(0, 0, 0), "", "5001000.00", "2002000.00"}));
    EXPECT_EQ(Texts(r.rows[1]), (Row{"", Dms(2, 9, 7), "150.04", "5001149.94", "2002005.63"}));
    EXPECT_EQ(Texts(r.rows[2]),
              (Row{"Centerline to Ext Pt", Dms(181, 17, 29), "250.00", "5000900.00", "2002000.00"}));

    const auto off = Solve(moved("10"));
    ASSERT_EQ(off.outcome, SpiralIntersectOutcome::Found) << off.status;
    EXPECT_EQ(off.fields[0].text, "150.84");
    EXPECT_EQ(Texts(off.rows[1]), (Row{"", Dms(2, 10, 21), "150.75", "5001150.64", "2002005.71"}));
    EXPECT_EQ(Texts(off.rows[2]), (Row{"C/L To Offset Right", Dms(96, 31, 5), "10.00", "5001149.51", "2002015.65"}));
    EXPECT_EQ(Texts(off.rows[3]),
              (Row{"Offset to External Pt", Dms(183, 35, 21), "250.00", "5000900.00", "2002000.00"}));
}

}  // namespace
}  // namespace velmora::intersecting_spirals_calc_test
