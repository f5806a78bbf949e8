#include "tools/pipes/ThrustForcesCalc.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Outcome = ThrustResult::Outcome;

ThrustResult Thrust(const std::string& p, const std::vector<ThrustLegCells>& legs, MeasurementSystem s = EnglishSystem) {
    return CalculateThrust(p, legs, s);
}

std::vector<std::string> Shown(const ThrustResult& r) {
    return {r.totalText, r.horizontalText, r.verticalText, r.horizontalAngleText, r.verticalAngleText};
}

TEST(ThrustForcesCalc, WorkedExamples) {
    struct Case {
        const char* name;
        std::string pressure;
        std::vector<ThrustLegCells> legs;
        MeasurementSystem system;
        std::vector<std::string> shown;
    } cases[] = {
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
        {"vertical leg alone", "100", {{"12", "0", "90"}}, EnglishSystem,
         {"11,309.73", "0.00", "11,309.73", "180°00'00\"", "-90°00'00\""}},
        {"downward leg", "100", {{"12", "0", "-90"}}, EnglishSystem,
         {"11,309.73", "0.00", "11,309.73", "180°00'00\"", "90°00'00\""}},
        {"straight run", "100", {{"12", "0", "0"}, {"12", "180", "0"}}, EnglishSystem,
         {"0.00", "0.00", "0.00", "", ""}},
        {"reducer", "100", {{"12", "0", "0"}, {"8", "180", "0"}}, EnglishSystem,
         {"6,283.19", "6,283.19", "0.00", "180°00'00\"", "0°00'00\""}},
        {"blank row between legs", "100", {{"12", "0", "0"}, {"", "", ""}, {"12", "90", "0"}}, EnglishSystem,
         {"15,994.38", "15,994.38", "0.00", "225°00'00\"", "0°00'00\""}},
        {"bounds accepted", "100", {{"12", "360", "-90"}}, EnglishSystem,
         {"11,309.73", "0.00", "11,309.73", "180°00'00\"", "90°00'00\""}},
    };
    for (const Case& c : cases) {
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
        {{"0", "0", "0"}},             // no force: no horizontal direction
        {{"1e200", "0", "0"}},         // overflow
        {{"1e6", "0", "0"}},           // beyond 1e12 lbs
    };
    for (const auto& legs : failing) EXPECT_THROW(Thrust("100", legs), CalcError) << legs[0].diameter;
    // Read as the entry reads it: "1e308" is 1308, a run of 400 digits is beyond a double.
    EXPECT_THROW(Thrust(std::string(400, '9'), {{"12", "0", "0"}}), CalcError);
}

TEST(ThrustForcesCalc, SignedVerticalAngles) {
    EXPECT_DOUBLE_EQ(SignedDmsDegrees("-45.3000"), -45.5);
    EXPECT_DOUBLE_EQ(SignedDmsDegrees(" 12.3000 "), 12.5);
    EXPECT_THROW(SignedDmsDegrees("--1"), CalcError);
    EXPECT_THROW(SignedDmsDegrees("-"), CalcError);
}

}  // namespace
}  // namespace velmora
