#include "tools/math/TriangleSolutionCalc.h"

#include "frame/core/Checked.h"
#include "tests/support/CalcTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using test::Dms;
using Texts = std::vector<std::string>;

Texts AsVector(const TriangleColumnTexts& t) { return Texts(t.begin(), t.end()); }

struct SolvedCase {
    TriangleMode mode;
    std::array<std::string, 3> entries;
    Texts first;
    Texts second;  // empty: hidden
};

TEST(TriangleSolutionCalc, SolvesTheWorkedTrianglesOfEveryMode) {
    const auto S = TriangleMode::SSS, A = TriangleMode::ASA, AA = TriangleMode::SAA, AS = TriangleMode::SAS,
               SA = TriangleMode::SSA;
    const std::vector<SolvedCase> cases = {
        {S, {"3", "4", "5"}, {"3.000", Dms(36, 52, 12), "4.000", Dms(53, 7, 48), "5.000", Dms(90, 0, 0), "6.000"}, {}},
        {S, {"1", "1", "1"}, {"1.000", Dms(60, 0, 0), "1.000", Dms(60, 0, 0), "1.000", Dms(60, 0, 0), "0.433"}, {}},
        {AS, {"3", "90", "4"}, {"3.000", Dms(36, 52, 12), "4.000", Dms(53, 7, 48), "5.000", Dms(90, 0, 0), "6.000"}, {}},
        {A, {"30", "10", "60"}, {"5.000", Dms(30, 0, 0), "8.660", Dms(60, 0, 0), "10.000", Dms(90, 0, 0), "21.651"}, {}},
        {AA, {"10", "30", "60"}, {"10.000", Dms(30, 0, 0), "20.000", Dms(90, 0, 0), "17.321", Dms(60, 0, 0), "86.603"}, {}},
        {SA,
         {"6", "8", "40"},
         {"6.000", Dms(40, 0, 0), "8.000", Dms(58, 59, 13), "9.220", Dms(81, 0, 47), "23.705"},
         {"6.000", Dms(40, 0, 0), "8.000", Dms(121, 0, 47), "3.037", Dms(18, 59, 13), "7.808"}},
        {SA, {"8", "6", "40"}, {"8.000", Dms(40, 0, 0), "6.000", Dms(28, 49, 19), "11.605", Dms(111, 10, 41), "22.379"}, {}},
        {SA, {"6", "6.1", "40"}, {"6.000", Dms(40, 0, 0), "6.100", Dms(40, 48, 22), "9.214", Dms(99, 11, 38), "18.065"}, {}},
        // The exact arc-cosine: a truncated quarter turn gave 38°12'47" and an area 11258.912.
        {AS, {"5", "60", "8"}, {"5.000", Dms(38, 12, 48), "8.000", Dms(81, 47, 12), "7.000", Dms(60, 0, 0), "17.321"}, {}},
        {S, {"125.4", "210.75", "180.2"}, {}, {}},
        // b sin A = a: one right triangle, shown once.
        {SA, {"4", "8", "30"}, {"4.000", Dms(30, 0, 0), "8.000", Dms(90, 0, 0), "6.928", Dms(60, 0, 0), "13.856"}, {}},
        // An obtuse angle 1 opposite the longer side: one triangle.
        {SA, {"8", "5", "100"}, {"8.000", Dms(100, 0, 0), "5.000", Dms(37, 59, 19), "5.437", Dms(42, 0, 41), "13.386"}, {}},
        // Angles as the window shows them after the entry check.
        {A, {"30\xC2\xB0" "00'00\"", "10", "60\xC2\xB0" "00'00\""},
         {"5.000", Dms(30, 0, 0), "8.660", Dms(60, 0, 0), "10.000", Dms(90, 0, 0), "21.651"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries[0] + ", " + c.entries[1] + ", " + c.entries[2]);
        const TriangleResult s = SolveTriangle(c.mode, c.entries);
        ASSERT_EQ(s.outcome, TriangleResult::Solved);
        if (!c.first.empty()) {
            EXPECT_EQ(AsVector(s.first), c.first);
        }
        if (c.second.empty()) {
            EXPECT_FALSE(s.second.has_value());
        } else {
            ASSERT_TRUE(s.second.has_value());
            EXPECT_EQ(AsVector(*s.second), c.second);
        }
    }
    EXPECT_EQ(SolveTriangle(S, {"125.4", "210.75", "180.2"}).first[6], "11258.917");
}

TEST(TriangleSolutionCalc, RefusesPartsThatMakeNoTriangle) {
    const std::vector<std::pair<TriangleMode, std::array<std::string, 3>>> cases = {
        {TriangleMode::SSS, {"1", "2", "3"}},      // flat
        {TriangleMode::SSS, {"1", "1", "5"}},
        {TriangleMode::ASA, {"90", "10", "90"}},   // angles of 180
        {TriangleMode::ASA, {"120.2", "10", "59.4"}},
        {TriangleMode::SAA, {"10", "100", "80"}},
        {TriangleMode::SAS, {"3", "180", "4"}},
        {TriangleMode::SSA, {"1", "2", "40"}},     // side 1 cannot reach
        {TriangleMode::SSA, {"5", "5", "90"}},     // right angle opposite a side no longer than side 2
        {TriangleMode::SSA, {"5", "6", "120"}},
        // Zero sides and angles: a flat triangle or a division by zero.
        {TriangleMode::SAS, {"3", "0", "5"}},
        {TriangleMode::ASA, {"0", "10", "60"}},
        {TriangleMode::SSA, {"0", "5", "30"}},
        {TriangleMode::SAA, {"10", "0", "30"}},
        {TriangleMode::SAS, {"5", "0", "5"}},
        {TriangleMode::SSS, {"0", "0", "0"}},
        {TriangleMode::SSS, {"abc", "4", "5"}},
        {TriangleMode::SSS, {"-3", "4", "5"}},
    };
    for (const auto& [mode, entries] : cases) {
        SCOPED_TRACE(entries[0] + ", " + entries[1] + ", " + entries[2]);
        EXPECT_EQ(SolveTriangle(mode, entries).outcome, TriangleResult::NoTriangle);
    }
}

TEST(TriangleSolutionCalc, ReadsAngleTextsUpTo180Degrees) {
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("12.3"), 12.5);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("12.30"), 12.5);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("12.345"), 12 + 34.0 / 60 + 50.0 / 3600);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("0.30"), 0.5);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("12."), 12);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("180"), 180);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("12\xC2\xB0" "30'00\""), 12.5);
    for (const char* refused : {"200", "180.0001", "12.75", "12.3060", "", "-5", "abc", "12.34567", "1.2.3", ".", "-.",
                                "4..5", "1-2", "0.."})
        EXPECT_FALSE(TriangleAngleDegrees(refused).has_value()) << refused;
    const auto unreadable = SolveTriangle(TriangleMode::SAA, {"10", "200", "30"});
    EXPECT_EQ(unreadable.outcome, TriangleResult::AngleUnreadable);
    // A point alone is no angle of 0, which would make no triangle: it is not read at all.
    EXPECT_EQ(SolveTriangle(TriangleMode::ASA, {".", "10", "60"}).outcome, TriangleResult::AngleUnreadable);
    EXPECT_EQ(SolveTriangle(TriangleMode::SAS, {"3", "4..5", "5"}).outcome, TriangleResult::AngleUnreadable);
}

TEST(TriangleSolutionCalc, ResultsTooLargeToShowFailAsCalcErrors) {
    EXPECT_THROW(SolveTriangle(TriangleMode::SSS, {"1E+300", "1E+300", "1E+300"}), CalcError);
    EXPECT_THROW(SolveTriangle(TriangleMode::SSS, {std::string(400, '9'), "4", "5"}), CalcError);
    // Sides that show, an area that does not.
    EXPECT_THROW(SolveTriangle(TriangleMode::SSS, {"2000000", "2000000", "2000000"}), CalcError);
    // A nearly flat ASA triangle whose sides run off.
    EXPECT_THROW(SolveTriangle(TriangleMode::ASA, {"179.5958", "1000000000000", "0.0001"}), CalcError);
}

TEST(TriangleSolutionCalc, ModesCarryTheirCaptionsLabelsAndKinds) {
    const auto& modes = TriangleModes();
    EXPECT_STREQ(modes[4].caption, "SSA (Two sides and adjacent angle)");
    EXPECT_STREQ(modes[1].modeText, "ASA");
    EXPECT_STREQ(modes[3].entries[1].label, "Angle 3 ");
    EXPECT_STREQ(modes[3].entries[1].kind, "PositiveAngle");
    for (const auto& m : modes) EXPECT_EQ(std::string(m.caption).substr(0, 3), m.modeText);
}

}  // namespace
}  // namespace velmora
