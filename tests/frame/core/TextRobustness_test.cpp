// Every text routine on hostile input: huge, tiny, non-finite values and long
// garbage texts. Each must return promptly, never crash, and never write
// "inf", "nan" or an exponent.
#include "frame/core/AngleText.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// Returns false as soon as any listed piece appears, so an empty text passes; the "e+" and "e-"
// pieces catch exponent notation, so "1e+308" fails while a lone "e" does not.
bool LooksSane(const std::string& s) {
    for (const char* bad : {"inf", "nan", "INF", "NAN", "e+", "e-", "E+", "E-"}) {
        if (s.find(bad) != std::string::npos) return false;
    }
    return true;
}

// Signed zeros, the largest, lowest and smallest subnormal doubles, both infinities, NaN, and
// 9007199254740993.0, which rounds to 2^53 because a double cannot hold every integer past that.
std::vector<double> HostileValues() {
    const double inf = std::numeric_limits<double>::infinity();
    return {0.0, -0.0, 1e308, -1e308, std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
            std::numeric_limits<double>::denorm_min(), 1e-300, -1e-300, 9.999999999999999e22, 0.5, -0.5,
            inf, -inf, std::nan(""), 9007199254740993.0, 2.5e15, -123456789.987654321};
}

// The "a\0b" text is built with an explicit length of 3 so its embedded NUL is kept instead of
// ending the string.
std::vector<std::string> HostileTexts() {
    std::vector<std::string> t = {
        "", " ", "-", ".", "+", "e", "1e", "1e+", "--1", "..", "1.2.3.4", "1e999", "-1e999", "1e-999",
        "nan", "inf", "-inf", "0x1p3", "1,2,3", "12+", "+12", "12++3", "1+2+3", "\xC2\xB0", "\xC2",
        "12\xC2\xB0" "30'45\"", "-12\xC2\xB0" "30'45\"", "\xE2\x82\xAC", "360.5959", "99999999999999999999+1",
        std::string(5000, '9'), std::string(5000, '.'), std::string(5000, '-'), "1" + std::string(400, '0'),
        "0." + std::string(400, '0') + "1", std::string("a\0b", 3), std::string(3000, '+'),
    };
    std::string garbage;
    // Since 37 and 256 share no factor, each run of 256 steps yields every byte value once, so the
    // 4000-byte text holds every byte, NUL included.
    for (int i = 0; i < 4000; ++i) garbage.push_back(static_cast<char>((i * 37 + 11) % 256));
    t.push_back(garbage);
    return t;
}

// Malformed patterns such as empty, a lone backslash or letters sit beside the valid ones,
// including an escaped plus.
const char* kPatterns[] = {"#", "0", "#.", "#.0", "#0.00", "###0.000", "0+00.00", "0+000.000",
                           "####0\\+00.00", "#,###.00", "#,###,##0.0", "", ".", "\\", ",,,", "abc", "0.####"};

}  // namespace

TEST(TextRobustness, NumbersNeverGiveNonFiniteTexts) {
    for (double v : HostileValues()) {
        for (const char* p : kPatterns) EXPECT_TRUE(LooksSane(FormatPattern(v, p))) << v << " " << p;
        EXPECT_TRUE(LooksSane(ShortestText(v))) << v;
        EXPECT_TRUE(LooksSane(FormatStation(1, v))) << v;
        EXPECT_TRUE(LooksSane(FormatStation(2, v))) << v;
        EXPECT_TRUE(LooksSane(FormatLength(0, v))) << v;
        EXPECT_TRUE(LooksSane(FormatBySystem(v, 2))) << v;
        EXPECT_TRUE(LooksSane(DegreesToDmsDisplay(v))) << v;
        for (int d : {-5, 0, 3, 15, 400, 100000}) {
            const double r = RoundHalfEven(v, d);
            // RoundHalfEven must give NaN exactly when the input is NaN, at negative, zero and
            // very large digit counts alike.
            EXPECT_TRUE(std::isnan(v) ? std::isnan(r) : !std::isnan(r)) << v << " " << d;
        }
    }
}

// Results cast to void are never inspected: these calls only have to return without crashing.
TEST(TextRobustness, TextsOfAnyShapeAreHandled) {
    for (const std::string& t : HostileTexts()) {
        (void)IsNumericText(t);
        (void)LeadingNumber(t);
        (void)ParseNumber(t);
        for (const char* p : kPatterns) (void)FormatPattern(t, p);
        (void)FormatMoney(t);
        (void)StationTextToNumber(t, 1);
        (void)StationTextToNumber(t, 2);
        (void)DmsDisplayToEntry(t);
        (void)NormalizeAngleText(t);
        (void)StripDmsMarks(t);
        (void)DmsEntryToDisplay(t);
        (void)ValidateDmsText(t);
        (void)DmsEntryToDegrees(t);
        (void)IsEntryInvalid(t);
        EXPECT_TRUE(LooksSane(ConvertText(t, 1e300, 5)));
        for (const ValueKindInfo& k : ValueKindTable()) {
            const EntryCheck c = CheckEntry(k.kind, t);
            // Only accepted, non-empty entries of kinds that round carry a newValue worth
            // checking.
            if (c.outcome == EntryCheck::Accepted && !t.empty() && k.rounding) {
                EXPECT_TRUE(LooksSane(c.newValue)) << k.kind;
            }
            (void)ConvertValueForSwitch(k.kind, t, "miMetric", true);
            (void)ConvertValueForSwitch(k.kind, t, "miEnglish", false);
            (void)TextForEditing(k.kind, t);
        }
        (void)ConvertCustomStationItem(t, "miMetric", true);
        (void)ConvertCustomStationItem(t, "miEnglish", false);
    }
}

TEST(TextRobustness, OverflowingNumbersAreNotNumeric) {
    EXPECT_FALSE(IsNumericText("1e999"));
    EXPECT_FALSE(IsNumericText("1" + std::string(400, '0')));
    // Overflow makes a text non-numeric, while underflow does not.
    EXPECT_TRUE(IsNumericText("1e-999"));  // underflows to 0, still a number
    EXPECT_EQ(ReadNumericText("1e-999"), 0.0);
    // The English-units switch refuses the value as OutOfRange instead of converting it.
    EXPECT_EQ(ConvertValueForSwitch("Length", "1e308", "miEnglish", false).outcome, SwitchedValue::Outcome::OutOfRange);
    // A station whose digits overflow is handed back unchanged rather than turned into a number.
    EXPECT_EQ(StationTextToNumber("1+" + std::string(400, '9'), 1), "1+" + std::string(400, '9'));
}
