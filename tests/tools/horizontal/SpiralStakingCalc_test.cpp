/*
 * Checks the spiral-staking calculation without its window. Each test fills a SpiralStakingInput,
 * calls CalculateSpiralStaking with or without the elements-only flag, and compares the status,
 * the element fields and the row strings it returns. Example gives a spiral of length 200 on
 * radius 500, staked every 50 from station 1000, and most tests change one entry of it to reach a
 * branch. Table flattens the result rows so a whole table can be compared in one assertion.
 * Refusal tests also check that a failed run leaves print disabled, no rows and unset element
 * fields.
 */
#include "CalcTestSupport.h"
#include "frame/core/SurveyGeometry.h"
#include "tools/horizontal/SpiralStakingCalc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace velmora::spiral_staking_calc_test {
namespace {

using test::Dms;

// Every entry is text, as the window would pass it. Only the occupied station is a parameter, so
// tests can move the instrument along the same spiral. Length 200 and interval 50 give stations
// 1000, 1050, 1100, 1150 and 1200, so five rows.
SpiralStakingInput Example(std::string occupied = "1000") {
    SpiralStakingInput in;
    in.spiralLength = "200";
    in.radius = "500";
    in.beginningStation = "1000";
    in.interval = "50";
    in.offset = "0";
    in.occupiedStation = std::move(occupied);
    return in;
}

using Rows = std::vector<std::vector<std::string>>;

// Columns follow the window's grid order: station, deflection, chord from occupied point, chord
// from previous point. The first row has no previous point, so its last cell is an empty string.
Rows Table(const SpiralStakingResult& r) {
    Rows out;
    for (const auto& row : r.rows)
        out.push_back({row.station, row.deflection, row.chordFromOccupied, row.chordFromPrevious});
    return out;
}

TEST(SpiralStaking, OccupiedAtTheTangentEnd) {
    const auto r = CalculateSpiralStaking(Example(), false);
    ASSERT_TRUE(r.succeeded) << r.status;
    EXPECT_EQ(r.status, "Data entry okay");
    EXPECT_EQ(r.printEnabled, true);
    EXPECT_EQ(r.fields.firstEndCaption, "P.S. Station");
    EXPECT_EQ(r.fields.secondEndCaption, "P.S.C. Station");
    EXPECT_EQ(r.fields.firstEnd, "1000.000");
    EXPECT_EQ(r.fields.secondEnd, "1200.000");
    EXPECT_EQ(r.fields.length, "200.00");
    // The spiral angle is Ls/(2R) = 200/1000 = 0.2 rad = 11.4592 degrees, which reads as
    // 11°27'33".
    EXPECT_EQ(r.fields.spiralAngle, Dms(11, 27, 33));
    // From the series, X = 200(0.2/3 - 0.2³/42) ≈ 13.30 and Y = 200(1 - 0.2²/10) ≈ 199.20.
    EXPECT_EQ(r.fields.x, "13.30");
    EXPECT_EQ(r.fields.y, "199.20");
    EXPECT_EQ(r.fields.offset, "CENTERLINE DATA");
    EXPECT_EQ(r.fields.direction, "From PS to PSC");
    // The occupied row puts the words Occupied and Station where a deflection and a chord would
    // go. The deflection at 1200, 3°49'06", is close to a third of the 11°27'33" spiral angle.
    // Chords fall just under 50 as the curve sharpens.
    EXPECT_EQ(Table(r), (Rows{{"10+00.00", "Occupied", "Station", ""},
                              {"10+50.00", Dms(0, 14, 19), "50.00", "50.00"},
                              {"11+00.00", Dms(0, 57, 18), "99.99", "50.00"},
                              {"11+50.00", Dms(2, 8, 54), "149.92", "49.99"},
                              {"12+00.00", Dms(3, 49, 6), "199.64", "49.98"}}));
}

// With the instrument at 1100, the deflections and the chords from the occupied point change. Each
// chord from the previous point stays as in the tangent-end table, since it depends only on
// neighbouring stations.
TEST(SpiralStaking, OccupiedInsideTheSpiral) {
    const auto r = CalculateSpiralStaking(Example("1100"), false);
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(Table(r), (Rows{{"10+00.00", Dms(1, 54, 36), "99.99", ""},
                              {"10+50.00", Dms(1, 11, 37), "50.00", "50.00"},
                              {"11+00.00", "Occupied", "Station", "50.00"},
                              {"11+50.00", Dms(1, 40, 16), "49.99", "49.99"},
                              {"12+00.00", Dms(3, 49, 10), "99.91", "49.98"}}));
}

// Each value lies no more than 0.001 from 1100, which is a multiple of the interval. The occupied
// point takes over that row rather than adding a sixth row beside it.
TEST(SpiralStaking, OccupiedWithinAThousandthOfAMultipleIsOneRow) {
    for (const char* occupied : {"1100.001", "1099.9995", "1100.0004"}) {
        const auto r = CalculateSpiralStaking(Example(occupied), false);
        ASSERT_TRUE(r.succeeded) << occupied;
        ASSERT_EQ(r.rows.size(), 5u) << occupied;
        EXPECT_EQ(Table(r)[2], (std::vector<std::string>{"11+00.00", "Occupied", "Station", "50.00"})) << occupied;
        EXPECT_EQ(r.rows[3].station, "11+50.00") << occupied;
    }
}

TEST(SpiralStaking, SpiralAngleBeyondAQuarterTurnIsRefused) {
    // R 100 with Ls 1000 is a spiral angle of 286 degrees: the series would
    // give X 307.78 for the true 261.16.
    auto in = Example("1000");
    in.radius = "100";
    in.spiralLength = "1000";
    auto r = CalculateSpiralStaking(in, false);
    // The refusal comes before any element is filled in, so X stays unset along with the empty
    // rows.
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.status, SpiralAngleTooLargeText);
    EXPECT_EQ(r.printEnabled, false);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_FALSE(r.fields.x.has_value());
    // A quarter turn is Ls = Pi R: 314 is just inside, 315 just beyond.
    in.spiralLength = "314";
    // Ls/(2R) is 314/200 = 1.570 here and 315/200 = 1.575 below, either side of pi/2 ≈ 1.5708.
    EXPECT_TRUE(CalculateSpiralStaking(in, false).succeeded);
    in.spiralLength = "315";
    EXPECT_EQ(CalculateSpiralStaking(in, false).status, SpiralAngleTooLargeText);
}

// With a negative length, the beginning station 1200 is the far tangent end. The spiral runs from
// 1000 up to 1200, the captions switch to P.T. and P.C.S., and the occupied point at 1200 is the
// last row. Rows stay in ascending station order, so the first row, 200 from the instrument, shows
// the same 3°49'06" and 199.64 as the last row of the forward case.
TEST(SpiralStaking, NegativeLengthStakesBackwardsFromTheTangentEnd) {
    auto in = Example("1200");
    in.spiralLength = "-200";
    in.beginningStation = "1200";
    const auto r = CalculateSpiralStaking(in, false);
    ASSERT_TRUE(r.succeeded) << r.status;
    EXPECT_EQ(r.fields.firstEndCaption, "P.T. Station");
    EXPECT_EQ(r.fields.secondEndCaption, "P.C.S. Station");
    EXPECT_EQ(r.fields.firstEnd, "1200.000");
    EXPECT_EQ(r.fields.secondEnd, "1000.000");
    EXPECT_EQ(r.fields.direction, "From PCS to PT");
    ASSERT_EQ(r.rows.size(), 5u);
    EXPECT_EQ(r.rows[0].station, "10+00.00");
    EXPECT_EQ(r.rows[0].deflection, Dms(3, 49, 6));
    EXPECT_EQ(r.rows[0].chordFromOccupied, "199.64");
    EXPECT_EQ(r.rows[4].station, "12+00.00");
    EXPECT_EQ(r.rows[4].deflection, "Occupied");
}

// Starting at 1030, rows fall on the next multiples of 50 (1050, 1100, ...), and the end station
// 1230 closes the table. The custom 10+75.00 is merged between 1050 and 1100. The first step is
// 20, so its chord is 19.99.
TEST(SpiralStaking, OffsetLineWithACustomStation) {
    auto in = Example("1030");
    in.beginningStation = "1030";
    in.offset = "5";
    in.customStations = {"10+75.00"};
    const auto r = CalculateSpiralStaking(in, false);
    ASSERT_TRUE(r.succeeded) << r.status;
    EXPECT_EQ(r.fields.offset, "5.00 inside");
    const Rows t = Table(r);
    std::vector<std::string> stations;
    for (const auto& row : t) stations.push_back(row[0]);
    EXPECT_EQ(stations, (std::vector<std::string>{"10+30.00", "10+50.00", "10+75.00", "11+00.00", "11+50.00",
                                                  "12+00.00", "12+30.00"}));
    EXPECT_EQ(t[1], (std::vector<std::string>{"10+50.00", Dms(0, 2, 17), "19.99", "19.99"}));
    EXPECT_EQ(t[2], (std::vector<std::string>{"10+75.00", Dms(0, 11, 36), "44.95", "24.96"}));
    EXPECT_EQ(t[6], (std::vector<std::string>{"12+30.00", Dms(3, 48, 32), "198.65", "29.72"}));

    in.offset = "-5";
    EXPECT_EQ(CalculateSpiralStaking(in, false).fields.offset, "5.00 outside");
}

// With elementsOnly true, the run writes the end stations and returns before the other elements
// and the table. Even with valid input, the status stays empty, print stays unset and succeeded is
// false.
TEST(SpiralStaking, ElementsOnlyRunStopsAtTheEndStations) {
    auto r = CalculateSpiralStaking(Example(), true);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.status, "");
    EXPECT_FALSE(r.printEnabled.has_value());
    EXPECT_EQ(r.fields.secondEnd, "1200.000");
    EXPECT_FALSE(r.fields.length.has_value());
    EXPECT_TRUE(r.rows.empty());
}

// Interval 1 from 40000 to 40200 inclusive gives 201 rows, which runs the station arithmetic at a
// large magnitude.
TEST(SpiralStaking, LargeStationsStakeWithoutOverflow) {
    auto in = Example("40000");
    in.beginningStation = "40000";
    in.interval = "1";
    const auto r = CalculateSpiralStaking(in, false);
    ASSERT_TRUE(r.succeeded) << r.status;
    EXPECT_EQ(r.rows.size(), 201u);
    EXPECT_EQ(r.rows.back().station, "402+00.00");
}

// 1200.005 and 1199.985 are each taken as the end station's row, so the table keeps five rows.
// 1200.015 lies past the end and is refused, but only after the end stations were already written.
TEST(SpiralStaking, OccupiedStationNearTheCurveEnd) {
    auto at = [](std::string occ) { return CalculateSpiralStaking(Example(std::move(occ)), false); };
    auto r = at("1200.005");
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.rows.back().deflection, "Occupied");
    r = at("1199.985");
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.rows.back().deflection, "Occupied");
    EXPECT_EQ(r.rows.size(), 5u);
    r = at("1200.015");
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.status, "Awaiting valid data entry...");
    EXPECT_EQ(r.fields.secondEnd, "1200.000");  // written before the refusal
}

TEST(SpiralStaking, RefusalsWithTheirMessagesDisablePrint) {
    struct Case {
        const char* name;
        void (*edit)(SpiralStakingInput&);
        const char* status;
    };
    // Each case changes one entry of Example. An interval below 1 and a malformed number get their
    // own messages, and an offset of 400, which is 0.8 × 500, is too large on either side. The
    // generic awaiting message covers the rest: a station out of range, a backward spiral of 200
    // from station 100 that would begin at -100, an empty entry, zero length or radius, and an
    // occupied station before the spiral.
    const std::vector<Case> cases = {
        {"interval 0.5", [](SpiralStakingInput& in) { in.interval = "0.5"; }, "Interval must be at least 1"},
        {"interval .5.", [](SpiralStakingInput& in) { in.interval = ".5."; }, "Interval too small"},
        {"offset 0.8R", [](SpiralStakingInput& in) { in.offset = "400"; }, "Offset too large"},
        {"offset -0.8R", [](SpiralStakingInput& in) { in.offset = "-400"; }, "Offset too large"},
        {"station -1", [](SpiralStakingInput& in) { in.beginningStation = "-1"; }, "Awaiting valid data entry..."},
        {"station 1000000", [](SpiralStakingInput& in) { in.beginningStation = "1000000"; },
         "Awaiting valid data entry..."},
        {"backwards past 0", [](SpiralStakingInput& in) { in.spiralLength = "-200"; in.beginningStation = "100"; },
         "Awaiting valid data entry..."},
        {"empty entry", [](SpiralStakingInput& in) { in.radius = ""; }, "Awaiting valid data entry..."},
        {"length 0", [](SpiralStakingInput& in) { in.spiralLength = "0"; }, "Awaiting valid data entry..."},
        {"radius 0", [](SpiralStakingInput& in) { in.radius = "0"; }, "Awaiting valid data entry..."},
        {"occupied before", [](SpiralStakingInput& in) { in.occupiedStation = "999"; }, "Awaiting valid data entry..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = Example();
        c.edit(in);
        const auto r = CalculateSpiralStaking(in, false);
        EXPECT_FALSE(r.succeeded);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.printEnabled, false);
        EXPECT_TRUE(r.rows.empty());
    }
    // A hair inside 0.8R is accepted.
    auto in = Example();
    // 399.999 is 0.001 under 0.8 × 500.
    in.offset = "399.999";
    EXPECT_TRUE(CalculateSpiralStaking(in, false).succeeded);
}

// Every value is tried in each of the six text entries, in both run modes, for 132 runs. The
// checks are that the row count stays within TableRowCap and that no cell spells inf or nan. A
// hang would keep the loop from finishing.
TEST(SpiralStaking, HostileEntriesNeverHangOrShowInfNan) {
    const std::vector<std::string> values = {"0", "-1", "-200", "1e308", std::string(400, '9'), "0.000001",
                                             "999999", "1", "-", "nan", "1.5.5"};
    // Field indexes 0 to 5 follow the slot array below: length, radius, beginning station,
    // interval, offset, occupied station.
    for (int field = 0; field < 6; ++field) {
        for (const auto& v : values) {
            auto in = Example("1100");
            std::string* slots[] = {&in.spiralLength, &in.radius, &in.beginningStation, &in.interval, &in.offset,
                                    &in.occupiedStation};
            *slots[field] = v;
            for (bool elementsOnly : {true, false}) {
                const auto r = CalculateSpiralStaking(in, elementsOnly);
                EXPECT_LE(static_cast<std::int64_t>(r.rows.size()), TableRowCap);
                for (const auto& row : r.rows) {
                    for (const auto* s : {&row.station, &row.deflection, &row.chordFromOccupied, &row.chordFromPrevious}) {
                        EXPECT_EQ(s->find("inf"), std::string::npos) << *s;
                        EXPECT_EQ(s->find("nan"), std::string::npos) << *s;
                    }
                }
            }
        }
    }
}

// On radius 500 these lengths give spiral angles near 1.2e8 and 1e17 radians. They meet the same
// quarter-turn refusal as a spiral just over pi R.
TEST(SpiralStaking, SpiralsTooLongToCarryAnyDigitFailInsteadOfShowing) {
    // Millions of turns: X and Y would read with scores of digits that mean nothing.
    for (const char* length : {"123456789012", "99999999999999999999"}) {
        SpiralStakingInput in = Example();
        in.spiralLength = length;
        const auto r = CalculateSpiralStaking(in, false);
        EXPECT_FALSE(r.succeeded) << length;
        EXPECT_EQ(r.status, SpiralAngleTooLargeText);
        EXPECT_EQ(r.printEnabled, false);
        EXPECT_FALSE(r.fields.x.has_value());
        EXPECT_TRUE(r.rows.empty());
    }
}

TEST(SpiralStaking, LengthsBeyondTheSharedBoundFail) {
    // Spiral angles of a degree or two: only the size of the length decides.
    const std::pair<const char*, const char*> cases[] = {
        {"999999000000", "999999001000.000"},
        {"1000000000000", ""},
        {"2000000000000", ""},
    };
    for (const auto& [length, end] : cases) {
        SpiralStakingInput in = Example();
        in.radius = "100000000000000";
        in.spiralLength = length;
        const auto r = CalculateSpiralStaking(in, true);
        EXPECT_EQ(r.fields.secondEnd.value_or(""), end) << length;
        // An empty expected end selects the awaiting message. An elements-only run that succeeds
        // leaves the status empty.
        EXPECT_EQ(r.status, *end ? "" : "Awaiting valid data entry...") << length;
    }
}

// 0.8 × 1e20 is 8e19, far above both offsets. The test asserts only that the run fails with no
// offset text, no rows and print disabled.
TEST(SpiralStaking, AnOffsetTooLargeToShowFailsEvenOnAHugeRadius) {
    // A radius of 1e20 lets the offset pass the 0.8 R test; the offset line itself cannot be shown.
    SpiralStakingInput in = Example();
    in.radius = "100000000000000000000";
    for (const char* offset : {"2555555555555516000", "2555555555555"}) {
        in.offset = offset;
        const auto r = CalculateSpiralStaking(in, false);
        EXPECT_FALSE(r.succeeded) << offset;
        EXPECT_EQ(r.printEnabled, false);
        EXPECT_FALSE(r.fields.offset.has_value());
        EXPECT_TRUE(r.rows.empty());
    }
}

// Moved along the line by a whole number of intervals, a spiral stakes the
// same lengths: every deflection and chord is the same near the origin and
// at survey stations, for intervals ending in 5 whose chords lie a hair
// under a half of the shown unit (or within the 15th digit of it, near the
// tangent end, where the half itself shows).
TEST(SpiralStaking, ASpiralMovedByWholeIntervalsStakesTheSameFigures) {
    // Index 0 of bs and occupied is the spiral near the origin, and index 1 is the same spiral
    // moved along. system is copied into the input unchanged.
    struct Case {
        const char *length, *radius, *interval, *offset;
        const char *bs[2], *occupied[2];
        int system;
    };
    // The moves are whole intervals: 837500 / 1.675 = 500000, 810200 / 2.0255 = 400000 and 904500
    // / 1.005 = 900000. Each occupied station moves by the same amount as its beginning station.
    const Case cases[] = {
        {"150.5", "60000", "1.675", "0", {"1000.33", "838500.33"}, {"1050.55", "838550.55"}, 1},
        {"-120.25", "9000", "2.0255", "0", {"1200.6785", "811400.6785"}, {"1150.1255", "811350.1255"}, 2},
        {"200", "5000", "1.005", "2.5", {"500.005", "905000.005"}, {"500.005", "905000.005"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bs[1]) + " every " + c.interval);
        Rows t[2];
        for (int at = 0; at < 2; ++at) {
            SpiralStakingInput in = Example();
            in.spiralLength = c.length;
            in.radius = c.radius;
            in.interval = c.interval;
            in.offset = c.offset;
            in.beginningStation = c.bs[at];
            in.occupiedStation = c.occupied[at];
            in.system = c.system;
            const auto r = CalculateSpiralStaking(in, false);
            ASSERT_TRUE(r.succeeded) << r.status;
            t[at] = Table(r);
            for (auto& row : t[at]) row.erase(row.begin());  // the stations differ
        }
        // Over 50 rows makes the comparison cover many intervals, not just the ends. The case
        // lengths divided by their intervals give about 90, 59 and 199 steps.
        ASSERT_GT(t[0].size(), 50u);
        EXPECT_EQ(t[0], t[1]);
    }
}

}  // namespace
}  // namespace velmora::spiral_staking_calc_test
