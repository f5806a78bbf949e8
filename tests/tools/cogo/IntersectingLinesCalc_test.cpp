/*
 * Checks CalculateIntersectingLines directly, without a window: each case passes six entries
 * through Solve and compares the status text, the solved and hasSecond flags and the seven-row
 * grid of text cells. The entries are beginning north and east, end north and east, then two
 * azimuths or distances chosen by the mode. In the grids checked here, row 0 holds the first
 * solution's caption, rows 1 and 2 its figures from the beginning and from the end, and rows 4 to
 * 6 repeat that layout for a second solution. Each row holds a label, an azimuth, a distance, a
 * northing and an easting, the last three to three decimals.
 */
#include "tools/cogo/IntersectingLinesCalc.h"

#include "CalcTestSupport.h"
#include "frame/core/TypedDecimal.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::intersecting_lines_calc_test {
namespace {
using test::Dms;

using Row = std::array<std::string, IntersectGridColumns>;
// One blank grid row, with an empty cell for each of the five columns: label, azimuth, distance,
// northing and easting.
const Row kBlank = {"", "", "", "", ""};

// Builds the input from a mode and the six entry texts and returns the calculator's whole result.
// The entries are beginning north, beginning east, end north, end east, then the two values the
// mode asks for.
IntersectingLinesResult Solve(IntersectMode mode, std::array<std::string, 6> entries) {
    IntersectingLinesInput in;
    in.mode = mode;
    in.entries = std::move(entries);
    return CalculateIntersectingLines(in);
}

// Short names for the three modes: two azimuths, an azimuth and a distance, or two distances.
constexpr auto BB = IntersectMode::BearingBearing;
constexpr auto BD = IntersectMode::BearingDistance;
constexpr auto DD = IntersectMode::DistanceDistance;

// Row numbers are ints so the callers can list them in braces; the cast indexes the grid's row
// array.
void ExpectRowsBlank(const IntersectingLinesResult& r, std::initializer_list<int> rows) {
    for (int row : rows) EXPECT_EQ(r.cells[static_cast<size_t>(row)], kBlank) << "row " << row;
}

TEST(IntersectingLinesCalc, TwoRaysMeetAheadOfBothPoints) {
    // Beginning at the origin and end 100 east: the 45° ray from the beginning and the 315° ray
    // from the end meet at north 50, east 50. That point is 50·√2 = 70.711 from each point.
    const auto r = Solve(BB, {"0", "0", "0", "100", Dms(45, 0, 0), Dms(315, 0, 0)});
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.status, "Data entry okay");
    EXPECT_EQ(r.cells[1], (Row{"From Beginning", Dms(45, 0, 0), "70.711", "50.000", "50.000"}));
    EXPECT_EQ(r.cells[2], (Row{"From End", Dms(315, 0, 0), "70.711", "50.000", "50.000"}));
    ExpectRowsBlank(r, {0, 3, 4, 5, 6});
    EXPECT_FALSE(r.hasSecond);
    // The entries may also hold d.mmss texts.
    EXPECT_EQ(Solve(BB, {"0", "0", "0", "100", "45", "315"}).cells, r.cells);
}

TEST(IntersectingLinesCalc, RaysThatDoNotMeetAheadAndOtherStops) {
    struct Case {
        const char* what;
        IntersectMode mode;
        std::array<std::string, 6> entries;
        const char* status;
    };
    // Every case stops without a solution. The texts show that entries outside a turn, 60 minutes
    // or 60 seconds, empty entries and unreachable circles end on the waiting text. Geometric
    // misses have their own texts. For example, the 135° ray from (0, 100) heads south-east, while
    // the lines cross at (50, 50), which is behind it.
    const Case cases[] = {
        {"crossing behind the end point", BB, {"0", "0", "0", "100", "45", "135"}, "Rays do not intersect ..."},
        {"crossing behind the beginning point", BB, {"0", "0", "0", "100", "225", "315"}, "Rays do not intersect ..."},
        {"parallel rays", BB, {"0", "0", "0", "100", "45", "45"}, "Parallel lines, no solution"},
        {"one point", BB, {"10", "20", "10", "20", "45", "315"}, "Line definition in Coordinates is a point"},
        {"one point, distances", DD, {"10", "20", "10", "20", "5", "5"}, "Line definition in Coordinates is a point"},
        {"an empty entry", BB, {"0", "0", "0", "", "45", "315"}, "Awaiting valid data entry..."},
        {"beginning azimuth beyond a turn", BB, {"0", "0", "0", "100", "361", "315"}, "Awaiting valid data entry..."},
        {"end azimuth beyond a turn", BB, {"0", "0", "0", "100", "45", "400"}, "Awaiting valid data entry..."},
        {"beginning azimuth beyond a turn, B/D", BD, {"0", "0", "0", "100", "360.0001", "80"},
         "Awaiting valid data entry..."},
        {"sixty minutes", BB, {"0", "0", "0", "100", Dms(44, 60, 0), "315"}, "Awaiting valid data entry..."},
        {"sixty seconds", BD, {"0", "0", "0", "100", "45.0060", "80"}, "Awaiting valid data entry..."},
        {"circles apart", DD, {"0", "0", "0", "100", "30", "30"}, "Awaiting valid data entry..."},
        {"circle inside circle", DD, {"0", "0", "0", "100", "10", "150"}, "Awaiting valid data entry..."},
        {"zero distance", DD, {"0", "0", "0", "100", "0", "150"}, "Awaiting valid data entry..."},
        {"zero end distance", BD, {"0", "0", "0", "100", "45", "0"}, "Awaiting valid data entry..."},
        {"negative end distance", BD, {"0", "0", "0", "100", "45", "-80"}, "Awaiting valid data entry..."},
        {"ray missing the circle", BD, {"0", "0", "0", "100", "0", "99"}, "Awaiting valid data entry..."},
        // The ray through the centre has no triangle to solve.
        {"ray through the centre", BD, {"0", "0", "0", "100", "90", "30"}, "Awaiting valid data entry..."},
        {"both crossings behind", BD, {"0", "0", "0", "100", "270", "30"}, "Rays do not intersect ..."},
    };
    // SCOPED_TRACE names the failing case in each message, because the loop runs every case under
    // one test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = Solve(c.mode, c.entries);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.solved);
        // Only the beginning-side ray test leaves the caption it wrote.
        const bool captioned = c.mode == BD && std::string(c.status) == "Rays do not intersect ...";
        EXPECT_EQ(r.cells[0][0], captioned ? "1st Solution" : "");
        ExpectRowsBlank(r, {1, 2, 3, 4, 5, 6});
    }
}

// Both circles have radius 60 and centres 100 apart, so they cross at east 50, north ±√(3600 −
// 2500) = ±33.166. The northern crossing, on the left when looking from the beginning to the end,
// comes first. From the beginning its azimuth is atan2(50, 33.166) = 56°26'34".
TEST(IntersectingLinesCalc, TwoCirclesGiveTheLeftSolutionFirst) {
    const auto r = Solve(DD, {"0", "0", "0", "100", "60", "60"});
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.cells[0], (Row{"1st Solution", "", "", "", ""}));
    EXPECT_EQ(r.cells[1], (Row{"From Beginning", Dms(56, 26, 34), "60.000", "33.166", "50.000"}));
    EXPECT_EQ(r.cells[2], (Row{"From End", Dms(303, 33, 26), "60.000", "33.166", "50.000"}));
    EXPECT_EQ(r.cells[3], kBlank);
    EXPECT_EQ(r.cells[4], (Row{"2nd Solution", "", "", "", ""}));
    EXPECT_EQ(r.cells[5], (Row{"From Begining", Dms(123, 33, 26), "60.000", "-33.166", "50.000"}));
    EXPECT_EQ(r.cells[6], (Row{"From End", Dms(236, 26, 34), "60.000", "-33.166", "50.000"}));
}

// The radii 40 + 60 equal the spacing of 100, so the circles touch outside at east 40. The radii
// 140 − 40 also equal 100, so they touch inside at east 140, beyond the end point. Each gives one
// solution and leaves the second-solution rows blank.
TEST(IntersectingLinesCalc, TouchingCirclesGiveOneSolution) {
    for (auto entries : {std::array<std::string, 6>{"0", "0", "0", "100", "40", "60"},
                         std::array<std::string, 6>{"0", "0", "0", "100", "140", "40"}}) {
        const auto r = Solve(DD, entries);
        ASSERT_TRUE(r.solved) << entries[4];
        EXPECT_EQ(r.cells[0][0], "1st Solution");
        EXPECT_FALSE(r.hasSecond);
        ExpectRowsBlank(r, {3, 4, 5, 6});
        if (entries[4] == "40") {
            EXPECT_EQ(r.cells[1], (Row{"From Beginning", Dms(90, 0, 0), "40.000", "0.000", "40.000"}));
            EXPECT_EQ(r.cells[2], (Row{"From End", Dms(270, 0, 0), "60.000", "0.000", "40.000"}));
        } else {
            EXPECT_EQ(r.cells[1][3], "0.000");
            EXPECT_EQ(r.cells[1][4], "140.000");
        }
    }
}

// Along the 45° ray, the points t·(0.7071, 0.7071) lie 80 from (0, 100) when t² − 141.421t + 3600
// = 0. That gives t = 108.127 or 33.294, and the larger root is listed first.
TEST(IntersectingLinesCalc, RayAndCircleGiveTheFartherCrossingFirst) {
    const auto r = Solve(BD, {"0", "0", "0", "100", Dms(45, 0, 0), "80"});
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.cells[0][0], "1st Solution");
    EXPECT_EQ(r.cells[1], (Row{"From Beginning", Dms(45, 0, 0), "108.127", "76.458", "76.458"}));
    EXPECT_EQ(r.cells[2][0], "From End");
    EXPECT_EQ(r.cells[2][2], "80.000");
    EXPECT_EQ(r.cells[4][0], "2nd Solution");
    EXPECT_EQ(r.cells[5], (Row{"From Begining", Dms(45, 0, 0), "33.294", "23.542", "23.542"}));
    EXPECT_EQ(r.cells[6][2], "80.000");
    // An end distance is read with its decimals.
    const auto decimals = Solve(BD, {"0", "0", "0", "100", "45", "150.25"});
    ASSERT_TRUE(decimals.solved);
    EXPECT_EQ(decimals.cells[2][2], "150.250");
}

TEST(IntersectingLinesCalc, CircleAroundTheBeginningShowsOnlyTheCrossingAhead) {
    // End 10 east, radius 20 around it: the north ray meets the circle where t² + 100 = 400, so t
    // = ±17.321. Only t = +17.321 is ahead, so there is one solution.
    const auto r = Solve(BD, {"0", "0", "0", "10", "0", "20"});
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.cells[1], (Row{"From Beginning", Dms(0, 0, 0), "17.321", "17.321", "0.000"}));
    EXPECT_FALSE(r.hasSecond);
    ExpectRowsBlank(r, {3, 4, 5, 6});
    // The same with the ray pointing south: the crossing behind it is refused
    // by the ahead test, not by the whole degrees.
    const auto south = Solve(BD, {"0", "0", "0", "10", "180", "20"});
    ASSERT_TRUE(south.solved);
    EXPECT_EQ(south.cells[1][3], "-17.321");
    EXPECT_FALSE(south.hasSecond);
}

TEST(IntersectingLinesCalc, RayGrazingTheCircleWithinAThousandthTouches) {
    // The ray north along easting 0 passes 30 from the centre (50, 30).
    const auto r = Solve(BD, {"0", "0", "50", "30", "0", "29.9995"});
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.cells[1][3], "50.000");
    EXPECT_EQ(r.cells[1][4], "0.000");
    EXPECT_FALSE(r.hasSecond);
    EXPECT_EQ(Solve(BD, {"0", "0", "50", "30", "0", "29.998"}).status, "Awaiting valid data entry...");
}

TEST(IntersectingLinesCalc, NorthRaysCountAFullTurnAsNoTurn) {
    // The crossing lies a rounding error west of the north ray.
    const auto r = Solve(BB, {"3834.2", "1930.212", "4344.37", "2104.519", Dms(0, 0, 0), Dms(270, 0, 0)});
    ASSERT_TRUE(r.solved) << r.status;
    EXPECT_EQ(r.cells[1][2], "510.170");
    EXPECT_EQ(r.cells[1][3], "4344.370");
    EXPECT_EQ(r.cells[1][4], "1930.212");
    EXPECT_EQ(r.cells[2], (Row{"From End", Dms(270, 0, 0), "174.307", "4344.370", "1930.212"}));
    // 360° is the north ray too, at either end.
    const auto full = Solve(BB, {"0", "0", "100", "100", Dms(360, 0, 0), Dms(270, 0, 0)});
    ASSERT_TRUE(full.solved) << full.status;
    EXPECT_EQ(full.cells[1][3], "100.000");
    EXPECT_EQ(full.cells[1][4], "0.000");
    const auto southEnd = Solve(BB, {"0", "0", "-100", "100", Dms(90, 0, 0), Dms(360, 0, 0)});
    ASSERT_TRUE(southEnd.solved) << southEnd.status;
    EXPECT_EQ(southEnd.cells[1][3], "0.000");
    EXPECT_EQ(southEnd.cells[1][4], "100.000");
    // A circle crossed by a north ray shows both crossings.
    const auto circle = Solve(BD, {"0", "0", "100", "10", Dms(360, 0, 0), "20"});
    ASSERT_TRUE(circle.solved) << circle.status;
    EXPECT_TRUE(circle.hasSecond);
    EXPECT_EQ(circle.cells[1][3], "117.321");
    EXPECT_EQ(circle.cells[5][3], "82.679");
}

TEST(IntersectingLinesCalc, EndAzimuthsAreReversedWholeWhateverTheirDegrees) {
    // Reversed as numbers, azimuths from 180 to 190 lost their last digits
    // (188.5315 - 180 = 8.531499999999994) and no angle reading took them.
    struct Case {
        // Each case holds the end azimuth as typed and as displayed, then the expected distance,
        // northing and easting of the first solution seen from the beginning.
        const char* begin;
        const char* end;
        std::string shownEnd;
        const char* fromBeginning;
        const char* north;
        const char* east;
    };
    const Case cases[] = {
        {"118.0945", "188.5315", Dms(188, 53, 15), "1046.664", "-493.998", "922.752"},
        {"135", "180.0001", Dms(180, 0, 1), "1414.207", "-999.995", "999.995"},
        {"135", "189.5959", Dms(189, 59, 59), "1202.233", "-850.107", "850.107"},
        {"100.3030", "185.1234", Dms(185, 12, 34), "1000.144", "-182.405", "983.370"},
        {"45", "8.3000", Dms(8, 30, 0), "1662.707", "1175.711", "1175.711"},
        {"45", "350.0001", Dms(350, 0, 1), "1202.233", "850.107", "850.107"},
    };
    for (const Case& c : cases) {
        const auto r = Solve(BB, {"0", "0", "0", "1000", c.begin, c.end});
        ASSERT_TRUE(r.solved) << c.end << ": " << r.status;
        EXPECT_EQ(r.cells[1][2], c.fromBeginning) << c.end;
        EXPECT_EQ(r.cells[1][3], c.north) << c.end;
        EXPECT_EQ(r.cells[1][4], c.east) << c.end;
        EXPECT_EQ(r.cells[2][1], c.shownEnd) << c.end;
    }
    // The end point is 1000 east of the beginning. From the end, the crossing lies 500.001 along
    // the reversed 188°53'15" course.
    EXPECT_EQ(Solve(BB, {"0", "0", "0", "1000", "118.0945", "188.5315"}).cells[2][2], "500.001");
}

TEST(IntersectingLinesCalc, SolutionOnAnEndPointIsNoSolution) {
    // The crossing is the end point itself: its course to the end has no direction.
    const auto r = Solve(BB, {"0", "0", "100", "0", "0", "90"});
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.status, "Awaiting valid data entry...");
    EXPECT_EQ(r.cells[1], (Row{"From Beginning", Dms(0, 0, 0), "100.000", "100.000", "0.000"}));
    ExpectRowsBlank(r, {2, 3, 4, 5, 6});
    // Off by a rounding error the course is any direction: no solution either way.
    EXPECT_FALSE(Solve(BB, {"0", "0", "50", "50", "45", "315"}).solved);
}

TEST(IntersectingLinesCalc, HugeAndTinyValuesNeverShowUnprintableNumbers) {
    // The entries include twenty-digit and 400-digit coordinates, a nanometre spacing and exponent
    // texts. Every mode runs on every input, solved or not, and no cell may exceed 20 characters
    // or contain an infinity, NaN or exponent.
    const std::array<std::array<std::string, 6>, 6> inputs = {{
        {"12345678901234567890", "0", "0", "100", "45", "315"},
        {"0", "0", "12345678901234567890", "12345678901234567890", "45", "80"},
        {"0", "0", "0", "0.000000001", "45", "315"},
        {"0", "0", "0.000000001", "0.000000001", "0.000000001", "0.000000001"},
        {std::string(400, '9'), "0", "0", "100", "45", "315"},
        {"0", "0", "0", "100", "1e5", "1e5"},
    }};
    for (const auto& entries : inputs) {
        for (IntersectMode mode : {BB, BD, DD}) {
            const auto r = Solve(mode, entries);
            for (const auto& row : r.cells) {
                for (const std::string& cell : row) {
                    EXPECT_LE(cell.size(), 20u) << cell;
                    for (const char* bad : {"inf", "nan", "e+", "e-", "E+", "E-"})
                        EXPECT_EQ(cell.find(bad), std::string::npos) << cell;
                }
            }
        }
    }
}

// Long lines a hair off the meridian (or the parallel): the base line's
// direction keeps its tilt, and every figure is that of the exact solution.
// The expected rows were worked independently to 50 digits.
TEST(IntersectingLinesCalc, LongLinesNearAnAxisKeepEveryDigit) {
    struct Case {
        const char* what;
        IntersectMode mode;
        std::array<std::string, 6> entries;
        Row first, firstFromEnd;
        // Both rows of a second solution are kBlank when the case expects a single crossing.
        Row second, secondFromEnd;  // blank: no second solution
    };
    const Case cases[] = {
        {"distances, nearly north-south",
         DD,
         {"3003970.540", "1029395.339", "2872361.540", "1029395.341", "140575.540", "153044.062"},
         {"From Beginning", Dms(111, 39, 51), "140575.540", "2952074.675", "1160041.049"},
         {"From End", Dms(58, 36, 38), "153044.062", "2952074.675", "1160041.049"},
         {"From Begining", Dms(248, 20, 9), "140575.540", "2952074.671", "898749.630"},
         {"From End", Dms(301, 23, 22), "153044.062", "2952074.671", "898749.630"}},
        {"distances, nearly east-west",
         DD,
         {"0", "0", "0.002", "131609.000", "140575.540", "153044.062"},
         {"From Beginning", Dms(21, 39, 51), "140575.540", "130645.710", "51895.865"},
         {"From End", Dms(328, 36, 38), "153044.062", "130645.710", "51895.865"},
         {"From Begining", Dms(158, 20, 9), "140575.540", "-130645.709", "51895.869"},
         {"From End", Dms(211, 23, 22), "153044.062", "-130645.709", "51895.869"}},
        {"bearing and distance, nearly north-south",
         BD,
         {"3003970.540", "1029395.339", "2872361.540", "1029395.341", "30", "153044.062"},
         {"From Beginning", Dms(30, 0, 0), "24197.981", "3024926.606", "1041494.329"},
         {"From End", Dms(4, 32, 3), "153044.062", "3024926.606", "1041494.329"},
         kBlank,
         kBlank},
        {"bearing and distance, nearly south-north at survey coordinates",
         BD,
         {"5000000.000", "2000000.000", "4868391.000", "2000000.002", "150", "140575.540"},
         {"From Beginning", Dms(150, 0, 0), "238199.323", "4793713.335", "2119099.661"},
         {"From End", Dms(122, 5, 18), "140575.540", "4793713.335", "2119099.661"},
         kBlank,
         kBlank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Row 3 and the captions are not compared here. Only the four figure rows carry the digits
        // under test.
        const auto r = Solve(c.mode, c.entries);
        ASSERT_TRUE(r.solved) << r.status;
        EXPECT_EQ(r.cells[1], c.first);
        EXPECT_EQ(r.cells[2], c.firstFromEnd);
        EXPECT_EQ(r.cells[5], c.second);
        EXPECT_EQ(r.cells[6], c.secondFromEnd);
    }
}

// A solution within rounding of the beginning point is on it, and fails as
// one exactly on it does: the first solution stays, the run ends on the
// waiting text. One a few thousandths away is still shown.
TEST(IntersectingLinesCalc, ASolutionOnTheBeginningPointFailsAsAnExactOne) {
    struct Case {
        const char* what;
        std::array<std::string, 6> entries;
        Row first;
    };
    // Beginning (0, 0), end 1000 east, 30° ray, radius 1000: the points along the ray lie 1000
    // from the end when t² − 1000t = 0. The roots t = 1000 and t = 0 give the first solution
    // (866.025, 500.000) and a second one on the beginning point itself.
    const Case onIt[] = {
        {"exactly on it", {"0", "0", "0", "1000", "30", "1000"},
         {"From Beginning", Dms(30, 0, 0), "1000.000", "866.025", "500.000"}},
        // The exact second solution is 1e-9 ahead of the beginning point.
        {"within rounding", {"1000.001", "1000.000", "1000.000", "2000.000", "30", "1000"},
         {"From Beginning", Dms(30, 0, 0), "999.998", "1866.025", "1499.999"}},
        {"within rounding, survey coordinates",
         {"5001000.001", "2001000.000", "5001000.000", "2002000.000", "30", "1000"},
         {"From Beginning", Dms(30, 0, 0), "999.998", "5001866.025", "2001499.999"}},
    };
    for (const Case& c : onIt) {
        SCOPED_TRACE(c.what);
        const auto r = Solve(BD, c.entries);
        EXPECT_FALSE(r.solved);
        EXPECT_EQ(r.status, "Awaiting valid data entry...");
        EXPECT_EQ(r.cells[0][0], "1st Solution");
        EXPECT_EQ(r.cells[1], c.first);
        EXPECT_EQ(r.cells[2][0], "From End");
        ExpectRowsBlank(r, {3, 4, 5, 6});
        EXPECT_FALSE(r.hasSecond);
    }
    // The second solution 0.002 ahead of the beginning point.
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "survey coordinates" : "near the origin");
        const std::string n = moved ? "5000000" : "0", e = moved ? "2000000" : "0";
        const std::string endEast = moved ? "2001000" : "1000";
        const auto r = Solve(BD, {n, e, n, endEast, "30", "999.999"});
        ASSERT_TRUE(r.solved) << r.status;
        const std::string north = moved ? "5000000.002" : "0.002", east = moved ? "2000000.001" : "0.001";
        EXPECT_EQ(r.cells[5], (Row{"From Begining", Dms(30, 0, 0), "0.002", north, east}));
        EXPECT_EQ(r.cells[6], (Row{"From End", Dms(270, 0, 0), "999.999", north, east}));
    }
}

// A ray leaving straight away from the centre of a circle that encloses the
// beginning point meets it once ahead, at the circle's radius less the
// distance between the points; near that aim the figures do not jump.
TEST(IntersectingLinesCalc, ARayAwayFromTheCentreMeetsTheCircleAhead) {
    // The west ray from the origin reaches radius 150 around (0, 100) where t + 100 = 150, so t =
    // 50. From the end, the same point is 150 due west.
    auto r = Solve(BD, {"0", "0", "0", "100", "270", "150"});
    ASSERT_TRUE(r.solved) << r.status;
    EXPECT_EQ(r.cells[1], (Row{"From Beginning", Dms(270, 0, 0), "50.000", "0.000", "-50.000"}));
    EXPECT_EQ(r.cells[2], (Row{"From End", Dms(270, 0, 0), "150.000", "0.000", "-50.000"}));
    ExpectRowsBlank(r, {4, 5, 6});
    // A one-second tilt at survey coordinates must give the same 50.000 as the exact west ray, not
    // a jump in the figures.
    r = Solve(BD, {"5000000", "2000000", "5000000", "2000100", "270.0001", "150"});
    ASSERT_TRUE(r.solved) << r.status;
    EXPECT_EQ(r.cells[1], (Row{"From Beginning", Dms(270, 0, 1), "50.000", "5000000.000", "1999950.000"}));
}

// A crossing behind the beginning point is no solution and fails nothing,
// however near the point it lies; one as near ahead of it is on the point
// (its distance shows as 0.000) and fails; a little farther it is shown. The
// same near the origin and at survey coordinates. In B/B the crossing of the
// rays is also judged against the end ray.
TEST(IntersectingLinesCalc, BehindTheRayIsDecidedBeforeOnThePoint) {
    const char* ok = "Data entry okay";
    const char* waiting = "Awaiting valid data entry...";
    const char* noMeet = "Rays do not intersect ...";
    struct Case {
        const char* what;
        IntersectMode mode;
        const char *n2, *e2, *begin, *end;
        const char* status;
        const char* first;   // the first solution's distance from the beginning ("" none)
        const char* second;  // the second's ("" none)
    };
    const Case cases[] = {
        {"circle's other crossing 0.000125 behind", BD, "10", "1", "0", "10.05", ok, "20.000", ""},
        {"circle's other crossing 0.0011 behind", BD, "10", "1", "0", "10.051", ok, "20.001", ""},
        {"circle's other crossing 0.00008 ahead", BD, "10", "1", "0", "10.0498", waiting, "20.000", ""},
        {"circle's other crossing 0.0009 ahead", BD, "10", "1", "0", "10.049", ok, "19.999", "0.001"},
        {"rays crossing 0.0004 behind the beginning", BB, "9.9996", "10", "0", "225", noMeet, "", ""},
        {"rays crossing 0.0004 ahead of the beginning", BB, "10.0004", "10", "0", "225", waiting, "", ""},
        {"rays crossing 0.001 ahead of the beginning", BB, "10.001", "10", "0", "225", ok, "0.001", ""},
        {"rays crossing 0.0004 behind the end", BB, "10", "10.0004", "45", "90", noMeet, "", ""},
        {"rays crossing 0.0004 ahead of the end", BB, "10", "9.9996", "45", "90", waiting, "14.142", ""},
    };
    for (const bool moved : {false, true}) {
        // Shifts a coordinate text by an origin through Decimal rather than double, so the shifted
        // text keeps every digit the case typed.
        const auto at = [moved](const char* text, double origin) {
            return moved ? (Decimal::Of(test::ReadNumber(text)) + Decimal::Of(origin)).Text() : std::string(text);
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (moved ? ", survey coordinates" : ", near the origin"));
            const auto r = Solve(c.mode, {at("0", 5000000), at("0", 2000000), at(c.n2, 5000000), at(c.e2, 2000000),
                                          c.begin, c.end});
            EXPECT_EQ(r.status, c.status);
            // Solved and Print-worthy only on the success text; the two empty distance
            // expectations mean no first or second solution row is filled.
            EXPECT_EQ(r.solved, c.status == std::string(ok));
            EXPECT_EQ(r.cells[1][2], c.first);
            EXPECT_EQ(r.cells[5][2], c.second);
            // An empty expected second distance means hasSecond must be false.
            EXPECT_EQ(r.hasSecond, *c.second != '\0');
        }
    }
}

}  // namespace
}  // namespace velmora::intersecting_lines_calc_test
