#include "tools/pipes/ThrustForcesCalc.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace velmora::thrust_forces_calc_test {
namespace {

using Outcome = ThrustResult::Outcome;

ThrustResult Thrust(const std::string& p, const std::vector<ThrustLegCells>& legs, MeasurementSystem s = EnglishSystem) {
    return CalculateThrust(p, legs, s);
}

std::vector<std::string> Shown(const ThrustResult& r) {
    return {r.totalText, r.horizontalText, r.verticalText, r.horizontalAngleText, r.verticalAngleText};
}

// A problem of legs and what its five boxes show.
struct ShownCase {
    const char* name;
    std::string pressure;
    std::vector<ThrustLegCells> legs;
    MeasurementSystem system;
    std::vector<std::string> shown;
};

TEST(ThrustForcesCalc, WorkedExamples) {
    const ShownCase cases[] = {
        {"one leg", "100", {{"12", "0", "0"}}, EnglishSystem,
         {"11,309.73", "11,309.73", "0.00", "180°00'00\"", "0°00'00\""}},
        {"90 degree bend", "100", {{"12", "0", "0"}, {"12", "90", "0"}}, EnglishSystem,
         {"15,994.38", "15,994.38", "0.00", "225°00'00\"", "0°00'00\""}},
        {"metric leg", "700", {{"300", "0", "0"}}, MetricSystem,
         {"5,045.56", "5,045.56", "0.00", "180°00'00\"", "0°00'00\""}},
        {"leg at 45 30", "100", {{"12", "45.3000", "0"}}, EnglishSystem,
         {"11,309.73", "11,309.73", "0.00", "225°30'00\"", "0°00'00\""}},
        {"legs at 0 and 45 30", "100", {{"12", "0", "0"}, {"12", "45.3000", "0"}}, EnglishSystem,
         {"20,859.69", "20,859.69", "0.00", "202°45'00\"", "0°00'00\""}},
        {"vertical bend", "100", {{"12", "0", "90"}, {"12", "0", "0"}}, EnglishSystem,
         {"15,994.38", "11,309.73", "11,309.73", "180°00'00\"", "-45°00'00\""}},
        {"straight run", "100", {{"12", "0", "0"}, {"12", "180", "0"}}, EnglishSystem,
         {"0.00", "0.00", "0.00", "", ""}},
        {"reducer", "100", {{"12", "0", "0"}, {"8", "180", "0"}}, EnglishSystem,
         {"6,283.19", "6,283.19", "0.00", "180°00'00\"", "0°00'00\""}},
        {"blank row between legs", "100", {{"12", "0", "0"}, {"", "", ""}, {"12", "90", "0"}}, EnglishSystem,
         {"15,994.38", "15,994.38", "0.00", "225°00'00\"", "0°00'00\""}},
        {"bounds accepted", "100", {{"12", "360", "-0.0001"}}, EnglishSystem,
         {"11,309.73", "11,309.73", "0.05", "180°00'00\"", "0°00'01\""}},
        // A thrust with no part in plan: its figures and its vertical
        // direction, the horizontal direction left empty.
        {"vertical leg alone", "100", {{"12", "0", "90"}}, EnglishSystem,
         {"11,309.73", "0.00", "11,309.73", "", "-90°00'00\""}},
        {"downward leg", "100", {{"12", "0", "-90"}}, EnglishSystem,
         {"11,309.73", "0.00", "11,309.73", "", "90°00'00\""}},
        {"both bounds", "100", {{"12", "360", "-90"}}, EnglishSystem,
         {"11,309.73", "0.00", "11,309.73", "", "90°00'00\""}},
        {"tee with a riser", "100", {{"12", "0", "0"}, {"12", "180", "0"}, {"8", "0", "90"}}, EnglishSystem,
         {"5,026.55", "0.00", "5,026.55", "", "-90°00'00\""}},
        {"riser alone at 150 psi", "150", {{"8", "0", "90"}}, EnglishSystem,
         {"7,539.82", "0.00", "7,539.82", "", "-90°00'00\""}},
        {"metric leg straight down", "700", {{"300", "123.4500", "-90"}}, MetricSystem,
         {"5,045.56", "0.00", "5,045.56", "", "90°00'00\""}},
    };
    for (const ShownCase& c : cases) {
        const ThrustResult r = Thrust(c.pressure, c.legs, c.system);
        EXPECT_EQ(r.outcome, Outcome::Solved) << c.name;
        EXPECT_EQ(Shown(r), c.shown) << c.name;
    }
}

TEST(ThrustForcesCalc, TheFirstLegOutOfRangeReportsHorizontalBeforeVertical) {
    EXPECT_EQ(Thrust("100", {{"12", "360.5", "0"}}).outcome, Outcome::HorizontalOutOfRange);
    EXPECT_EQ(Thrust("100", {{"12", "0", "90.5"}}).outcome, Outcome::VerticalOutOfRange);
    EXPECT_EQ(Thrust("100", {{"12", "0", "-90.5"}}).outcome, Outcome::VerticalOutOfRange);
    EXPECT_EQ(Thrust("100", {{"12", "400", "95"}}).outcome, Outcome::HorizontalOutOfRange);
    EXPECT_EQ(Thrust("100", {{"12", "0", "95"}, {"12", "400", "0"}}).outcome, Outcome::VerticalOutOfRange);
    // The check comes before the pressure is looked at.
    EXPECT_EQ(Thrust("", {{"12", "400", "0"}}).outcome, Outcome::HorizontalOutOfRange);
    // A row with a blank cell is no leg and is not checked.
    EXPECT_EQ(Thrust("100", {{"", "400", "0"}, {"12", "0", "0"}}).outcome, Outcome::Solved);
}

TEST(ThrustForcesCalc, NoPressureOrNoLegGivesNothing) {
    for (const std::string p : {"", "0", ".", "0.000"})
        EXPECT_EQ(Thrust(p, {{"12", "0", "0"}}).outcome, Outcome::NothingToDo) << p;
    EXPECT_EQ(Thrust("100", {}).outcome, Outcome::NothingToDo);
    EXPECT_EQ(Thrust("100", {{"12", "", "0"}, {"-", "0", "0"}, {"12", "0", "."}}).outcome, Outcome::NothingToDo);
}

TEST(ThrustForcesCalc, FailuresThrowCalcError) {
    const std::vector<std::vector<ThrustLegCells>> failing = {
        {{"12", "10.6000", "0"}},      // minutes of 60
        {{"12", "10.0060", "0"}},      // seconds of 60
        {{"12", "10.12345", "0"}},     // five decimals
        {{"0", "0", "0"}},             // no force at all: nothing to resolve
        {{"1e200", "0", "0"}},         // overflow
        {{"1e6", "0", "0"}},           // beyond 1e12 lbs
    };
    for (const auto& legs : failing) EXPECT_THROW(Thrust("100", legs), CalcError) << legs[0].diameter;
    // Read as the entry reads it: "1e308" is 1308, a run of 400 digits is beyond a double.
    EXPECT_THROW(Thrust(std::string(400, '9'), {{"12", "0", "0"}}), CalcError);
}

// The parts of a leg are taken by quadrant: legs along the axes, or straight
// up or down, have no part across; legs typed opposite in plan cancel there
// exactly. A resultant with no horizontal part but enough to be directed
// points straight up or down: its figures and vertical direction are shown
// and its horizontal direction, which does not exist, is left empty.
TEST(ThrustForcesCalc, ResultantsWithNoHorizontalPartPointStraightUpOrDown) {
    const ShownCase cases[] = {
        {"opposite in plan, each 1 second down", "100", {{"8", "359.5959", "-0.0001"}, {"8", "179.5959", "-0.0001"}},
         EnglishSystem, {"0.05", "0.00", "0.05", "", "90°00'00\""}},
        {"opposite in plan, both up", "100", {{"8", "90", "10"}, {"8", "270", "10"}}, EnglishSystem,
         {"1,745.70", "0.00", "1,745.70", "", "-90°00'00\""}},
        {"opposite 1 second either side of East-West", "100", {{"12", "90.0001", "5"}, {"12", "270.0001", "5"}},
         EnglishSystem, {"1,971.42", "0.00", "1,971.42", "", "-90°00'00\""}},
        {"straight up and a straight run", "100", {{"12", "0", "90"}, {"6", "0", "0"}, {"6", "180", "0"}},
         EnglishSystem, {"11,309.73", "0.00", "11,309.73", "", "-90°00'00\""}},
        {"metric, opposite in plan, each 1 second down", "1000",
         {{"300", "359.5959", "-0.0001"}, {"300", "179.5959", "-0.0001"}}, MetricSystem,
         {"0.07", "0.00", "0.07", "", "90°00'00\""}},
    };
    for (const ShownCase& c : cases) {
        const ThrustResult r = Thrust(c.pressure, c.legs, c.system);
        ASSERT_EQ(r.outcome, Outcome::Solved) << c.name;
        EXPECT_EQ(Shown(r), c.shown) << c.name;
        EXPECT_TRUE(r.directed) << c.name;
        EXPECT_FALSE(r.horizontallyDirected) << c.name;
        EXPECT_EQ(std::abs(r.verticalDegrees), 90) << c.name;
    }
    // Opposite legs of one size, level or one up and one down: nothing is
    // left to direct, as in a straight run.
    for (const char* h : {"0", "45", "90", "359.5959"}) {
        const std::string other = std::string(h) == "0"     ? "180"
                                  : std::string(h) == "45"  ? "225"
                                  : std::string(h) == "90"  ? "270"
                                                            : "179.5959";
        for (const auto& [up, down] : {std::pair{"0", "0"}, std::pair{"10", "-10"}}) {
            const ThrustResult r = Thrust("100", {{"8", h, up}, {"8", other.c_str(), down}});
            ASSERT_EQ(r.outcome, Outcome::Solved) << h;
            EXPECT_EQ(Shown(r), (std::vector<std::string>{"0.00", "0.00", "0.00", "", ""})) << h;
        }
    }
}

// The smallest directed force bounds the part in plan as it bounds the
// resultant: legs 120 degrees apart cancel in plan exactly but leave about
// 1e-11 in binary, and a real part below 0.01 has no direction shown either;
// from 0.01 on it has.
TEST(ThrustForcesCalc, APartInPlanBelowTheSmallestDirectedForceHasNoDirection) {
    const ShownCase cases[] = {
        {"three legs 120 apart beside a riser", "100",
         {{"24.5", "90.4259", "0"}, {"24.5", "210.4259", "0"}, {"24.5", "330.4259", "0"}, {"8", "0", "90"}},
         EnglishSystem, {"5,026.55", "0.00", "5,026.55", "", "-90°00'00\""}},
        {"120 apart from a second past North, a leg down", "100",
         {{"12", "0.0001", "0"}, {"12", "120.0001", "0"}, {"12", "240.0001", "0"}, {"6", "0", "-90"}}, EnglishSystem,
         {"2,827.43", "0.00", "2,827.43", "", "90°00'00\""}},
        {"120 apart at 150 psi", "150",
         {{"36", "33.1507", "0"}, {"36", "153.1507", "0"}, {"36", "273.1507", "0"}, {"10", "45", "-90"}},
         EnglishSystem, {"11,780.97", "0.00", "11,780.97", "", "90°00'00\""}},
        {"metric, 120 apart beside a riser", "1000",
         {{"600", "17.2341", "0"}, {"600", "137.2341", "0"}, {"600", "257.2341", "0"}, {"200", "0", "90"}},
         MetricSystem, {"3,203.53", "0.00", "3,203.53", "", "-90°00'00\""}},
        // Real parts: 0.00785 lbs and 1e-7 kg have none, 0.0314 lbs and 0.0128 kg have one.
        {"a riser beside a 0.01 in leg", "100", {{"8", "0", "90"}, {"0.01", "0", "0"}}, EnglishSystem,
         {"5,026.55", "0.01", "5,026.55", "", "-90°00'00\""}},
        {"metric, straight up beside a small leg nearly down", "1000", {{"48", "270", "90"}, {"0.5", "0", "-89.5959"}},
         MetricSystem, {"184.50", "0.00", "184.50", "", "-90°00'00\""}},
        // A part in plan whose square is below the doubles: the thrust is straight down.
        {"a riser beside a leg of 1e-100 in", "100", {{"8", "0", "90"}, {"1e-100", "0", "0"}}, EnglishSystem,
         {"5,026.55", "0.00", "5,026.55", "", "-90°00'00\""}},
        {"a riser beside a 0.02 in leg", "100", {{"8", "0", "90"}, {"0.02", "0", "0"}}, EnglishSystem,
         {"5,026.55", "0.03", "5,026.55", "180°00'00\"", "-89°59'59\""}},
        {"metric, a riser beside a 0.4 mm leg", "1000", {{"200", "0", "90"}, {"0.4", "90", "0"}}, MetricSystem,
         {"3,203.53", "0.01", "3,203.53", "270°00'00\"", "-89°59'59\""}},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ThrustResult r = Thrust(c.pressure, c.legs, c.system);
        ASSERT_EQ(r.outcome, Outcome::Solved);
        EXPECT_EQ(Shown(r), c.shown);
        EXPECT_TRUE(r.directed);
        EXPECT_EQ(r.horizontallyDirected, !c.shown[3].empty());
        EXPECT_LE(std::abs(r.verticalDegrees), 90);
    }
}

TEST(ThrustForcesCalc, AxisLegsGiveAxisDirections) {
    struct Case {
        const char* name;
        std::string pressure;
        std::vector<ThrustLegCells> legs;
        MeasurementSystem system;
        const char *horizontal, *vertical;
    } cases[] = {
        // A leg straight up beside a large one nearly straight down: the
        // horizontal part, 0.03 kg, is the large leg's alone, along its axis.
        {"straight up beside nearly down", "1000", {{"48", "270", "90"}, {"300", "0", "-89.5959"}}, MetricSystem,
         "180°00'00\"", "89°59'59\""},
        {"straight up beside a level leg", "100", {{"12", "90", "90"}, {"2", "90", "0"}}, EnglishSystem,
         "270°00'00\"", "-88°24'32\""},  // atan 36
        {"along each axis", "100", {{"6", "0", "0"}, {"6", "90", "0"}, {"6", "180", "0"}, {"7", "270", "0"}},
         EnglishSystem, "90°00'00\"", "0°00'00\""},
        {"due North pushes South", "100", {{"6", "360", "0"}}, EnglishSystem, "180°00'00\"", "0°00'00\""},
        {"due South pushes North", "100", {{"6", "180", "0"}}, EnglishSystem, "0°00'00\"", "0°00'00\""},
        {"a hair West of South pushes a hair East of North", "100", {{"6", "180.0001", "0"}}, EnglishSystem,
         "0°00'01\"", "0°00'00\""},
        {"a hair East of South pushes a hair West of North", "100", {{"6", "179.5959", "0"}}, EnglishSystem,
         "359°59'59\"", "0°00'00\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ThrustResult r = Thrust(c.pressure, c.legs, c.system);
        ASSERT_EQ(r.outcome, Outcome::Solved);
        EXPECT_EQ(r.horizontalAngleText, c.horizontal);
        EXPECT_EQ(r.verticalAngleText, c.vertical);
    }
}

TEST(ThrustForcesCalc, SignedVerticalAngles) {
    EXPECT_DOUBLE_EQ(SignedDmsDegrees("-45.3000"), -45.5);
    EXPECT_DOUBLE_EQ(SignedDmsDegrees(" 12.3000 "), 12.5);
    EXPECT_THROW(SignedDmsDegrees("--1"), CalcError);
    EXPECT_THROW(SignedDmsDegrees("-"), CalcError);
}

}  // namespace
}  // namespace velmora::thrust_forces_calc_test
