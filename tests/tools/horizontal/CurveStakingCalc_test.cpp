/*
 * Tests for CalculateCurveStaking, which reads text entries (radius, Delta in d.mmss, beginning
 * station, interval, offset, occupied station, optional custom stations and unit system) and
 * returns a CurveStakingResult with a status, a success flag, optional shown fields and a table of
 * staking rows. The helpers build one known curve, pull a single column out of the rows, and flag
 * any text showing inf, nan or exponent notation. The tests pin the row order (PC, interval
 * multiples, occupied station, custom stations, PT), each refusal and its message, which fields
 * are already written when a refusal happens, the rounding of shown values, that shifting a curve
 * along the line leaves its figures unchanged, and the row cap.
 */
#include "tools/horizontal/CurveStakingCalc.h"

#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;

namespace {

// The degree sign as UTF-8 bytes, matching how the result writes angles such as 10°00'00".
const std::string Deg = "\xC2\xB0";

// The reference curve: arc length = π·885.56·10/180 ≈ 154.56, so the PT is 1080 + 154.56 =
// 12+34.56. The occupied 1130 is not a multiple of the 50 interval, so it gets its own row between
// 11+00 and 11+50.
CurveStakingInput Example() {
    CurveStakingInput in;
    in.radius = "885.56";
    in.delta = "10.0000";
    in.beginningStation = "1080";
    in.interval = "50";
    in.offset = "0";
    in.occupiedStation = "1130";
    return in;
}

// Columns 0 to 2 select station, deflection and chord from occupied. Any other number, not only 3,
// falls through to chord from previous.
std::vector<std::string> Column(const CurveStakingResult& r, int col) {
    std::vector<std::string> out;
    for (const auto& row : r.rows) {
        out.push_back(col == 0 ? row.station : col == 1 ? row.deflection : col == 2 ? row.chordFromOccupied
                                                                                    : row.chordFromPrevious);
    }
    return out;
}

// The search is case-sensitive, so the tangent's own "INFINITE" text does not count as bad. Only
// lowercase "inf" or "nan" from number formatting, or an exponent, is caught.
bool Bad(const std::string& s) {
    return s.find("inf") != std::string::npos || s.find("nan") != std::string::npos ||
           s.find("e+") != std::string::npos || s.find("e-") != std::string::npos;
}

}  // namespace

// A positive radius is reported as " Right", and a zero offset as "Centerline" with an empty side.
// The occupied row replaces its deflection and chord with the words "Occupied" and "Station". The
// PC row has no chord from previous.
TEST(CurveStaking, StakesMultiplesTheOccupiedStationAndThePT) {
    const auto r = CalculateCurveStaking(Example());
    ASSERT_TRUE(r.succeeded) << r.status;
    EXPECT_EQ(r.status, "Data entry okay");
    EXPECT_EQ(r.fields.pcStation, "10+80.00");
    EXPECT_EQ(r.fields.ptStation, "12+34.56");
    EXPECT_EQ(r.fields.deltaEntry, "10" + Deg + "00'00\"");
    EXPECT_EQ(r.fields.delta, "10" + Deg + "00'00\"");
    EXPECT_EQ(r.fields.radius, "885.56");
    EXPECT_EQ(r.fields.radiusSide, " Right");
    EXPECT_EQ(r.fields.length, "154.56");
    EXPECT_EQ(r.fields.offset, "Centerline");
    EXPECT_EQ(r.fields.offsetSide, "");
    EXPECT_EQ(Column(r, 0),
              (std::vector<std::string>{"10+80.00", "11+00.00", "11+30.00", "11+50.00", "12+00.00", "12+34.56"}));
    EXPECT_EQ(Column(r, 1), (std::vector<std::string>{"1" + Deg + "37'03\"", "0" + Deg + "58'14\"", "Occupied",
                                                      "0" + Deg + "38'49\"", "2" + Deg + "15'52\"",
                                                      "3" + Deg + "22'57\""}));
    EXPECT_EQ(Column(r, 2), (std::vector<std::string>{"49.99", "30.00", "Station", "20.00", "69.98", "104.50"}));
    EXPECT_EQ(Column(r, 3), (std::vector<std::string>{"", "20.00", "30.00", "20.00", "49.99", "34.56"}));
}

// Both entries lie within 0.001 of the multiple 1100. Each must merge into that row rather than
// add a row, which gives five rows with the occupied one at index 1, shown as 11+00.00.
TEST(CurveStaking, OccupiedWithinAThousandthOfAMultipleIsOneRow) {
    auto in = Example();
    for (const char* occupied : {"1100.001", "1099.9995"}) {
        in.occupiedStation = occupied;
        const auto r = CalculateCurveStaking(in);
        ASSERT_TRUE(r.succeeded) << occupied;
        EXPECT_EQ(Column(r, 0), (std::vector<std::string>{"10+80.00", "11+00.00", "11+50.00", "12+00.00", "12+34.56"}))
            << occupied;
        EXPECT_EQ(Column(r, 1)[1], "Occupied") << occupied;
        EXPECT_EQ(Column(r, 2)[1], "Station") << occupied;
        EXPECT_EQ(Column(r, 3)[1], "20.00") << occupied;
    }
}

// 1060 is not a multiple of 50. The row after the PC is the next whole multiple, 1100, not PC +
// interval = 1110.
TEST(CurveStaking, SecondRowIsTheFirstMultipleAfterThePC) {
    auto in = Example();
    in.beginningStation = "1060";
    in.occupiedStation = "1060";
    const auto r = CalculateCurveStaking(in);
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.rows[0].deflection, "Occupied");
    EXPECT_EQ(r.rows[1].station, "11+00.00");
}

// The results equal |radius| − offset when radius and offset have the same sign, and |radius| +
// offset when the signs differ: (−500, 2) gives 502 and (500, 2) gives 498.
TEST(CurveStaking, SidesOfRadiusAndOffsetAndTheOffsetRadius) {
    EXPECT_DOUBLE_EQ(CurveOffsetRadius(-500, 2), 502);
    EXPECT_DOUBLE_EQ(CurveOffsetRadius(500, 2), 498);
    EXPECT_DOUBLE_EQ(CurveOffsetRadius(500, -2), 502);
    EXPECT_DOUBLE_EQ(CurveOffsetRadius(-500, -2), 498);

    auto in = Example();
    in.radius = "-500";
    in.offset = "2";
    auto r = CalculateCurveStaking(in);
    ASSERT_TRUE(r.succeeded) << r.status;
    EXPECT_EQ(r.fields.radiusSide, " Left");
    EXPECT_EQ(r.fields.radius, "500.00");
    EXPECT_EQ(r.fields.offset, "2.00");
    EXPECT_EQ(r.fields.offsetSide, " Right");
    in.radius = "500";
    in.offset = "-2";
    r = CalculateCurveStaking(in);
    EXPECT_EQ(r.fields.radiusSide, " Right");
    EXPECT_EQ(r.fields.offsetSide, " Left");
}

TEST(CurveStaking, OccupiedStationNearThePT) {
    auto in = Example();
    // The PT worked by hand with a 15-digit π: 1080 + 154.5602… The occupied station is then
    // placed a few thousandths either side of it.
    const double pt = 1080 + 3.14159265358979 * 885.56 * 10 / 180;
    auto at = [&](double s) {
        in.occupiedStation = ShortestText(s);
        return CalculateCurveStaking(in);
    };
    // 0.005 past the PT is still accepted, and the occupied row becomes the last row.
    auto r = at(pt + 0.005);
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.rows.back().deflection, "Occupied");
    // 0.015 before the PT merges with it. The rows are PC, 11+00, 11+50, 12+00 and the shared
    // PT/occupied row, five in all.
    r = at(pt - 0.015);
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.rows.back().deflection, "Occupied");
    EXPECT_EQ(r.rows.size(), 5u);  // the PT is staked once
    // 0.015 past the PT is refused. The status quotes the PC and PT as plain numbers, not in
    // station form.
    r = at(pt + 0.015);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.status, "Occupied station must be on curve. Between 1080 and 1234.56");
    EXPECT_EQ(r.fields.ptStation, "12+34.56");  // written before the refusal
    EXPECT_TRUE(r.rows.empty());
}

TEST(CurveStaking, RefusalsWithTheirMessages) {
    struct Case {
        const char* name;
        void (*edit)(CurveStakingInput&);
        const char* status;
    };
    // The offset messages contain two spaces before the number, and the expected text must match
    // them exactly. A radius of 0 fails the offset check, because 80% of 0 is 0. "10.60" has sixty
    // minutes and gets only the generic awaiting text.
    const std::vector<Case> cases = {
        {"offset 80% of radius", [](CurveStakingInput& in) { in.radius = "500"; in.offset = "400"; },
         "Offset must be less than  400 (80% of radius)"},
        {"offset 80% of left radius", [](CurveStakingInput& in) { in.radius = "-500"; in.offset = "-400"; },
         "Offset must be less than  400 (80% of radius)"},
        {"radius 0", [](CurveStakingInput& in) { in.radius = "0"; }, "Offset must be less than  0 (80% of radius)"},
        {"delta 360", [](CurveStakingInput& in) { in.delta = "360"; }, "Delta cannot exceed 360 degrees"},
        {"delta 400", [](CurveStakingInput& in) { in.delta = "400"; }, "Delta cannot exceed 360 degrees"},
        {"sixty minutes", [](CurveStakingInput& in) { in.delta = "10.60"; }, "Awaiting valid data entry..."},
        {"signed delta", [](CurveStakingInput& in) { in.delta = "-10"; }, "Awaiting valid data entry..."},
        {"station -1", [](CurveStakingInput& in) { in.beginningStation = "-1"; }, "Station must be between 0 and 999999"},
        {"station 1000000", [](CurveStakingInput& in) { in.beginningStation = "1000000"; },
         "Station must be between 0 and 999999"},
        {"empty entry", [](CurveStakingInput& in) { in.occupiedStation = ""; }, "Awaiting valid data entry..."},
        {"interval 0", [](CurveStakingInput& in) { in.interval = "0"; }, "Awaiting valid data entry..."},
        {"interval negative", [](CurveStakingInput& in) { in.interval = "-50"; }, "Awaiting valid data entry..."},
        {"occupied before PC", [](CurveStakingInput& in) { in.occupiedStation = "1079.99"; },
         "Occupied station must be on curve. Between 1080 and 1234.56"},
    };
    // Each case starts again from Example(), so one case's edit never carries into the next.
    // SCOPED_TRACE labels any failure with the case name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = Example();
        c.edit(in);
        const auto r = CalculateCurveStaking(in);
        EXPECT_FALSE(r.succeeded);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.rows.empty());
    }
}

// With a zero interval the PC and PT are still written, but the radius field is never set.
TEST(CurveStaking, IntervalZeroStillShowsPCAndPT) {
    auto in = Example();
    in.interval = "0";
    const auto r = CalculateCurveStaking(in);
    EXPECT_EQ(r.fields.pcStation, "10+80.00");
    EXPECT_EQ(r.fields.ptStation, "12+34.56");
    EXPECT_FALSE(r.fields.radius.has_value());
}

// A zero Delta gives a zero length. The PC row is written before the refusal, so exactly one row
// survives a failed result.
TEST(CurveStaking, ZeroDeltaWritesThePCRowThenFails) {
    auto in = Example();
    in.delta = "0";
    in.occupiedStation = "1080";
    const auto r = CalculateCurveStaking(in);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.status, "Awaiting valid data entry...");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].station, "10+80.00");
    EXPECT_EQ(r.fields.length, "0.00");
}

// Tangent = R·tan(Δ/2). For Δ 270, tan 135° = −1, so R 100 gives −100.00. For Δ 180, tan 90° is
// reported as the word "INFINITE" instead of a number.
TEST(CurveStaking, DeltaAbove180GivesANegativeTangentAndAHalfTurnAnInfiniteOne) {
    auto in = Example();
    in.radius = "100";
    in.delta = "270";
    in.occupiedStation = "1080";
    auto r = CalculateCurveStaking(in);
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.fields.tangent, "-100.00");
    in.delta = "180";
    r = CalculateCurveStaking(in);
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.fields.tangent, "INFINITE");
}

TEST(CurveStaking, CustomStationsMergeAndMetricFormats) {
    auto in = Example();
    // 10+00 lies before the PC and 13+00 past the PT, so neither appears. 11+30 equals the
    // occupied station and appears once. 10+90 and 11+75.50 slot in among the multiples in station
    // order.
    in.customStations = {"10+00.00", "10+90.00", "11+30.00", "11+75.50", "13+00.00"};
    auto r = CalculateCurveStaking(in);
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(Column(r, 0), (std::vector<std::string>{"10+80.00", "10+90.00", "11+00.00", "11+30.00", "11+50.00",
                                                      "11+75.50", "12+00.00", "12+34.56"}));
    // System 2 writes stations with three digits after the plus and three decimals. The same
    // numbers then show as 1+080.000 and 1+234.559, and the first chord as 49.993.
    in.system = 2;
    in.customStations.clear();
    r = CalculateCurveStaking(in);
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.fields.pcStation, "1+080.000");
    EXPECT_EQ(r.rows.back().station, "1+234.559");
    EXPECT_EQ(r.rows[0].chordFromOccupied, "49.993");
}

TEST(CurveStaking, RepeatedRunsReadTheirOwnShownDelta) {
    auto in = Example();
    const auto first = CalculateCurveStaking(in);
    // The Delta shown by the first run, in degree-minute-second form, is read back as the next
    // run's input. It must give the same deflections.
    in.delta = *first.fields.deltaEntry;
    const auto again = CalculateCurveStaking(in);
    ASSERT_TRUE(again.succeeded);
    EXPECT_EQ(Column(again, 1), Column(first, 1));
}

TEST(CurveStaking, SmallIntervalsAreBoundedAndHostileEntriesStayFinite) {
    auto in = Example();
    // Rows closer than the shown hundredth would all read the same: no table.
    for (const char* tiny : {"0.001", "0.0099", "1e-300"}) {
        in.interval = tiny;
        const auto r = CalculateCurveStaking(in);
        EXPECT_FALSE(r.succeeded) << tiny;
        EXPECT_EQ(r.status, "Interval must be at least 0.01") << tiny;
        EXPECT_TRUE(r.rows.empty()) << tiny;
        EXPECT_EQ(r.fields.ptStation, "12+34.56") << tiny;
    }
    in.system = 2;
    in.interval = "0.0009";
    EXPECT_EQ(CalculateCurveStaking(in).status, "Interval must be at least 0.001");
    in.interval = "0.001";
    EXPECT_TRUE(CalculateCurveStaking(in).succeeded);
    in.system = 1;
    in.interval = "0.01";
    EXPECT_TRUE(CalculateCurveStaking(in).succeeded);
    // A long curve at the smallest interval stops at the row cap.
    in.radius = "50000";
    in.delta = "90.0000";
    in.interval = "0.5";
    in.occupiedStation = "1080";
    auto r = CalculateCurveStaking(in);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.status, std::string(TableCapText));
    EXPECT_EQ(static_cast<std::int64_t>(r.rows.size()), TableRowCap);

    // Inputs include zero, negative values, overflow-sized values, a 400-digit number, a lone
    // sign, "nan" and Deltas at or near 180 and 360. Each one is written into each of the six
    // entry fields in turn.
    const std::vector<std::string> values = {"0", "-1", "1e308", std::string(400, '9'), "0.000001", "999999", "-",
                                             "nan", "179.5959", "359.5959", "360"};
    for (int field = 0; field < 6; ++field) {
        for (const auto& v : values) {
            in = Example();
            // The index order of these slots matches the field counter: radius, delta, beginning
            // station, interval, offset, occupied station.
            std::string* slots[] = {&in.radius, &in.delta, &in.beginningStation, &in.interval, &in.offset,
                                    &in.occupiedStation};
            *slots[field] = v;
            r = CalculateCurveStaking(in);
            // Every outcome, success or refusal, must carry some status text and stay within the
            // row cap.
            EXPECT_FALSE(r.status.empty());
            EXPECT_LE(static_cast<std::int64_t>(r.rows.size()), TableRowCap);
            for (const auto& row : r.rows) {
                for (const auto* s : {&row.station, &row.deflection, &row.chordFromOccupied, &row.chordFromPrevious})
                    EXPECT_FALSE(Bad(*s)) << *s;
            }
            for (const auto* f : {&r.fields.pcStation, &r.fields.ptStation, &r.fields.radius, &r.fields.length,
                                  &r.fields.tangent, &r.fields.chord, &r.fields.offset})
                if (f->has_value()) {
                    EXPECT_FALSE(Bad(**f)) << **f;
                }
        }
    }
}

TEST(CurveStaking, RefusedShownDeltaIsLeftInItsTypedForm) {
    auto in = Example();
    // Delta typed in the shown form with its marks. The refused result still writes deltaEntry,
    // and does so as the d.mmss text "360.0000".
    in.delta = "360" + Deg + "00'00\"";
    const auto r = CalculateCurveStaking(in);
    EXPECT_EQ(r.status, "Delta cannot exceed 360 degrees");
    EXPECT_EQ(r.fields.deltaEntry, "360.0000");
}

namespace {

TEST(CurveStaking, RadiusTooLargeToStakeIsRefusedBeforeAnyStationIsShown) {
    CurveStakingInput in = Example();
    // A radius this large is refused with the generic text before the PT or radius field is
    // written and before any row is produced.
    in.radius = "999999999999999999999";
    CurveStakingResult r = CalculateCurveStaking(in);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.status, "Awaiting valid data entry...");
    EXPECT_FALSE(r.fields.ptStation.has_value());
    EXPECT_FALSE(r.fields.radius.has_value());
    EXPECT_TRUE(r.rows.empty());
    in.radius = "-1000000000000";  // the largest still staked
    in.occupiedStation = "1080";
    // An interval of 1e9 with the occupied station at the PC keeps the table to the PC and PT
    // rows, even for this radius.
    in.interval = "1000000000";
    r = CalculateCurveStaking(in);
    EXPECT_TRUE(r.succeeded) << r.status;
}

}  // namespace

// The deflection between PC and PT is half of Delta. With an odd number of
// seconds in Delta that is a true half second, which shows as the second
// above (carried into minutes and degrees) at any station, seen from the PC
// to the PT and from the PT back to the PC.
TEST(CurveStaking, HalfOfAnOddSecondDeltaShowsTheSecondAbove) {
    struct Case {
        const char* radius;
        const char* delta;
        const char* pc;
        const char* half;  // Delta / 2 rounded half up
    };
    // Example: Δ 30.0003 is 30°00'03", whose half is 15°00'01.5", shown as 15°00'02". Δ 1.5959
    // halves to 0°59'59.5", which carries all the way to 1°00'00".
    const Case cases[] = {
        {"500", "30.0003", "1000", "15" "\xC2\xB0" "00'02\""},
        {"500", "30.0003", "990000", "15" "\xC2\xB0" "00'02\""},
        {"885.56", "10.0001", "990000", "5" "\xC2\xB0" "00'01\""},
        {"1000", "45.3059", "0", "22" "\xC2\xB0" "45'30\""},
        {"250", "1.5959", "12345.67", "1" "\xC2\xB0" "00'00\""},  // 0°59'59.5"
        {"5729.58", "0.5959", "990000", "0" "\xC2\xB0" "30'00\""},  // 0°29'59.5"
        {"300.5", "89.5959", "999999", "45" "\xC2\xB0" "00'00\""},
        {"1432.39", "120.0001", "990000", "60" "\xC2\xB0" "00'01\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.radius) + " " + c.delta + " " + c.pc);
        CurveStakingInput in = Example();
        in.radius = c.radius;
        in.delta = c.delta;
        in.beginningStation = c.pc;
        in.occupiedStation = c.pc;
        // Occupied at the PC, so the last row, the PT, shows the deflection of the whole curve,
        // which is half of Delta.
        const auto fromPc = CalculateCurveStaking(in);
        ASSERT_TRUE(fromPc.succeeded) << fromPc.status;
        EXPECT_EQ(fromPc.rows.back().deflection, c.half);
        // The PT as the window shows it, typed as the occupied station.
        in.occupiedStation = *fromPc.fields.ptStation;
        // Occupied at the PT as shown to a hundredth, so the first row, the PC, must show the same
        // half-Delta. The PT row becomes the occupied row.
        const auto fromPt = CalculateCurveStaking(in);
        ASSERT_TRUE(fromPt.succeeded) << fromPt.status;
        EXPECT_EQ(fromPt.rows.front().deflection, c.half);
        EXPECT_EQ(fromPt.rows.back().deflection, "Occupied");
    }
}

// Deflections and chords are worked from the arcs measured from the PC: the
// same curve far along the line stakes the same figures.
TEST(CurveStaking, TheSameCurveAtALargeStationStakesTheSameFigures) {
    // Runs once on the centerline and once on an offset line of −12.5.
    for (const char* offset : {"0", "-12.5"}) {
        CurveStakingInput early = Example();
        early.radius = "500";
        early.delta = "30.0003";
        early.offset = offset;
        early.beginningStation = "1000";
        early.occupiedStation = "1100";
        CurveStakingInput late = early;
        // Both the PC and the occupied station are shifted by 990000. Only the station column may
        // differ, so columns 1 to 3 are compared.
        late.beginningStation = "991000";
        late.occupiedStation = "991100";
        const auto a = CalculateCurveStaking(early);
        const auto b = CalculateCurveStaking(late);
        ASSERT_TRUE(a.succeeded && b.succeeded) << offset;
        for (int col = 1; col <= 3; ++col) EXPECT_EQ(Column(a, col), Column(b, col)) << offset << " column " << col;
    }
}

// A 90 degree curve's tangent is its radius, and a half circle's chord its
// diameter, for radii typed to a thousandth ending in 5, near 1 and near 1e5:
// the shown halves round alike. Tan on the 15-digit Pi showed Radius 72131.27
// beside Tangent 72131.26.
TEST(CurveStaking, QuarterTurnTangentIsTheRadiusAndHalfTurnChordTheDiameter) {
    struct Case {
        const char* radius;
        const char* shown;
    };
    // Each radius ends in a thousandth of 5. The shown radius and the tangent, R·tan 45°, must
    // round the same way, for example 72131.265 to 72131.27.
    const Case quarter[] = {{"72131.265", "72131.27"}, {"0.995", "1.00"},       {"1.005", "1.01"},
                            {"99999.995", "100000.00"}, {"1000.005", "1000.01"}, {"0.015", "0.02"}};
    auto in = Example();
    in.beginningStation = "1000";
    in.occupiedStation = "1000";
    // An interval far longer than any of these curves, with the occupied station at the PC, keeps
    // each table to its end rows.
    in.interval = "100000";
    for (const Case& c : quarter) {
        SCOPED_TRACE(c.radius);
        in.radius = c.radius;
        in.delta = "90";
        const auto r = CalculateCurveStaking(in);
        ASSERT_TRUE(r.succeeded) << r.status;
        EXPECT_EQ(r.fields.radius, c.shown);
        EXPECT_EQ(r.fields.tangent, c.shown);
    }
    // For Δ 180 the chord is 2R·sin 90° = 2R. 36065.6325 doubles to 72131.265, which must show as
    // 72131.27, the same as the quarter-turn radius.
    const Case half[] = {{"36065.6325", "72131.27"}, {"0.4975", "1.00"}, {"0.5025", "1.01"}, {"49999.9975", "100000.00"}};
    for (const Case& c : half) {
        SCOPED_TRACE(c.radius);
        in.radius = c.radius;
        in.delta = "180";
        const auto r = CalculateCurveStaking(in);
        ASSERT_TRUE(r.succeeded) << r.status;
        EXPECT_EQ(r.fields.chord, c.shown);
        EXPECT_EQ(r.fields.tangent, "INFINITE");
    }
}

// Moved along the line by a whole number of intervals, a curve stakes the
// same arcs: every deflection and chord is the same near the origin and at
// survey stations, for intervals ending in 5 whose chords lie a hair under a
// half of the shown unit (0.675 of arc on R 46395.19 has a chord of
// 0.674999999994, 0.67).
TEST(CurveStaking, ACurveMovedByWholeIntervalsStakesTheSameFigures) {
    struct Case {
        const char *radius, *delta, *interval, *offset;
        const char *pc[2], *occupied[2];
        int system;
        const char* chord;  // between two multiples
    };
    // Each far PC is the near one plus a whole number of intervals: 530550 = 786000 × 0.675,
    // 700400 = 800000 × 0.8755 and 900000 = 6,000,000 × 0.15. The occupied stations move by the
    // same amounts.
    const Case cases[] = {
        {"-46395.19", "0.3000", "0.675", "0", {"1000.33", "531550.33"}, {"1100.55", "531650.55"}, 1, "0.67"},
        {"30000.5", "0.3000", "0.8755", "0", {"1000.6785", "701400.6785"}, {"1050.1255", "701450.1255"}, 2, "0.875"},
        // An offset line inside, at 9/10 of the radius: chords of 0.135 less 5e-14.
        {"50000", "0.2000", "0.15", "5000", {"10.005", "900010.005"}, {"10.005", "900010.005"}, 1, "0.13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pc[1]) + " every " + c.interval);
        CurveStakingResult r[2];
        for (int at = 0; at < 2; ++at) {
            CurveStakingInput in = Example();
            in.radius = c.radius;
            in.delta = c.delta;
            in.interval = c.interval;
            in.offset = c.offset;
            in.beginningStation = c.pc[at];
            in.occupiedStation = c.occupied[at];
            in.system = c.system;
            r[at] = CalculateCurveStaking(in);
            ASSERT_TRUE(r[at].succeeded) << r[at].status;
        }
        // More than 100 rows, so the chord check below covers many interior rows.
        ASSERT_GT(r[1].rows.size(), 100u);
        for (int col = 1; col <= 3; ++col) EXPECT_EQ(Column(r[0], col), Column(r[1], col)) << "column " << col;
        // Every chord between two multiples, away from the ends and the
        // occupied row.
        const auto chords = Column(r[1], 3);
        // Starting at index 2 skips the PC row and the first partial interval. Stopping before the
        // last index skips the PT row. Rows at or just after the occupied row are skipped because
        // their chords span only part of an interval.
        for (std::size_t i = 2; i + 1 < chords.size(); ++i) {
            if (r[1].rows[i].deflection == "Occupied" || r[1].rows[i - 1].deflection == "Occupied") continue;
            EXPECT_EQ(chords[i], c.chord) << "row " << i;
        }
    }
}

// The rows either side of the occupied point are its arcs' chords, alike on
// both sides: 0.675 of arc on R 46395.19 is 0.67, 2.025 is 2.02 and 3.375 is
// 3.37, where the arc's binary stations made one side a unit high.
TEST(CurveStaking, ChordsFromTheOccupiedPointAreAlikeOnBothSides) {
    CurveStakingInput in = Example();
    in.radius = "-46395.19";
    in.delta = "0.0300";
    // The PC 534960.33 is not a multiple of 0.675. The occupied station 534969.9 = 792548 × 0.675
    // is a multiple, so rows on either side of it are whole intervals away.
    in.beginningStation = "534960.33";
    in.interval = "0.675";
    in.offset = "0";
    in.occupiedStation = "534969.9";  // a multiple of the interval
    const auto r = CalculateCurveStaking(in);
    ASSERT_TRUE(r.succeeded) << r.status;
    std::size_t o = 0;
    while (o < r.rows.size() && r.rows[o].deflection != "Occupied") ++o;
    ASSERT_EQ(r.rows[o].station, "5349+69.90");
    ASSERT_LT(o + 5, r.rows.size());
    // The rows j steps either side of the occupied row have arcs of j × 0.675: 0.675, 1.35, 2.025,
    // 2.7 and 3.375. Each chord lies just under its arc, so the ones ending in 5 round down.
    const char* chords[] = {"0.67", "1.35", "2.02", "2.70", "3.37"};
    for (std::size_t j = 1; j <= 5; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(r.rows[o - j].chordFromOccupied, chords[j - 1]);
        EXPECT_EQ(r.rows[o + j].chordFromOccupied, chords[j - 1]);
        EXPECT_EQ(r.rows[o - j].deflection, r.rows[o + j].deflection);
        // Each of the five rows before the occupied row, and the occupied row itself, lies a whole
        // interval after its predecessor. Each must show the single-interval chord, 0.67.
        EXPECT_EQ(r.rows[o - j + 1].chordFromPrevious, "0.67");
        EXPECT_EQ(r.rows[o + j].chordFromPrevious, "0.67");
    }
}
