#include "frame/core/AngleText.h"

#include "frame/core/EntryRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace velmora;

namespace {
// The closing double-quote mark written out in these tests.
std::string Dms(const char* withoutClosingMark) { return std::string(withoutClosingMark) + "\""; }
}  // namespace

TEST(AngleText, EntryToDegrees) {
    struct Row { const char* text; std::optional<double> degrees; };
    const Row rows[] = {
        {"12.3", 12.5},                          // one digit of minutes counts tens
        {"12.304", 12 + 30.0 / 60 + 40.0 / 3600},
        {"12.3045", 12 + 30.0 / 60 + 45.0 / 3600},
        {"12.30", 12.5},
        {"12.", 12},
        {".30", 0.5},
        {"360", 360},
        {"0", 0},
        {"359.5959", 359 + 59.0 / 60 + 59.0 / 3600},
        {"10.6", std::nullopt},                  // 60 minutes
        {"12.5960", std::nullopt},               // 60 seconds
        {"12.30451", std::nullopt},
        {"-5", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"1.2.30", std::nullopt},
        {"360.30", std::nullopt},                // beyond the bound
        {"361", std::nullopt},
    };
    for (const Row& r : rows) {
        const std::optional<double> got = DmsEntryToDegrees(r.text);
        ASSERT_EQ(got.has_value(), r.degrees.has_value()) << r.text;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *r.degrees) << r.text;
        }
    }
    EXPECT_EQ(DmsEntryToDegrees("180", 180), 180.0);
    EXPECT_EQ(DmsEntryToDegrees("180.0001", 180), std::nullopt);
    EXPECT_EQ(DmsEntryToDegrees("181", 180), std::nullopt);
}

TEST(AngleText, DegreesToDisplayRoundsAndCarries) {
    struct Row { double degrees; const char* shown; };
    const Row rows[] = {
        {12.5125, "12\u00B030'45"}, {359.99999, "360\u00B000'00"}, {29.999999, "30\u00B000'00"},
        {0.0001, "0\u00B000'00"},   {5 + 3.0 / 60 + 7.0 / 3600, "5\u00B003'07"},
        {0, "0\u00B000'00"},        {123.5, "123\u00B030'00"}, {-12.5125, "-12\u00B030'45"},
        {225, "225\u00B000'00"},
    };
    for (const Row& r : rows) EXPECT_EQ(DegreesToDmsDisplay(r.degrees), Dms(r.shown)) << r.degrees;
    EXPECT_EQ(DegreesToDmsDisplay(std::nan("")), "");
    EXPECT_EQ(DegreesToDmsDisplay(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(DegreesToDmsDisplay(1e20), Dms("100000000000000000000\u00B000'00"));
}

// A signed angle that rounds to zero where it is shown is zero and shows no
// sign, whichever way the text is written: decimal degrees to the whole
// second, d.mmss to its four decimals, an entry as it is taken, a direction
// and a bearing. Half of the last shown unit is no zero and keeps its sign.
TEST(AngleText, ASignedAngleThatRoundsToZeroShowsNoSign) {
    const std::string zero = Dms("0\u00B000'00");
    const std::string oneSecondLeft = Dms("-0\u00B000'01");
    const auto entered = [](const char* text) { return CheckEntry("Angle", text).newValue; };
    struct Case {
        const char* what;
        std::string shown, expected;
    };
    const Case cases[] = {
        {"-0.0 degrees", DegreesToDmsDisplay(-0.0), zero},
        {"-0.00001 degrees (0.036 seconds)", DegreesToDmsDisplay(-0.00001), zero},
        {"just under half a second", DegreesToDmsDisplay(-0.4999 / 3600), zero},
        {"the smallest double below zero", DegreesToDmsDisplay(-std::numeric_limits<double>::denorm_min()), zero},
        {"half a second", DegreesToDmsDisplay(-0.5 / 3600), oneSecondLeft},
        {"a degree and 0.036 seconds", DegreesToDmsDisplay(-1.00001), Dms("-1\u00B000'00")},
        {"d.mmss -0", DmsEntryToDisplay("-0"), zero},
        {"d.mmss -0.0000", DmsEntryToDisplay("-0.0000"), zero},
        {"d.mmss -0.00004 (0.4 seconds)", DmsEntryToDisplay("-0.00004"), zero},
        {"d.mmss -0.00005 (half a second)", DmsEntryToDisplay("-0.00005"), oneSecondLeft},
        {"a shown -0\u00B000'00\" back in its shown form", DmsEntryToDisplay(*ShownAngleAsEntry(Dms("-0\u00B000'00"))), zero},
        {"entry -0.0000", entered("-0.0000"), zero},
        {"entry -0.00", entered("-0.00"), zero},
        {"entry typed as -0\u00B000'00\"", entered("-0\u00B000'00\""), zero},
        {"direction -0.0", DirectionToDmsDisplay(-0.0), zero},
        {"direction -1e-9", DirectionToDmsDisplay(-1e-9), zero},
        {"bearing -0.0", DirectionToBearingDisplay(-0.0).angle, zero},
        {"bearing -1e-9", DirectionToBearingDisplay(-1e-9).angle, zero},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shown, c.expected) << c.what;
        // What is shown reads back as its own d.mmss.
        if (const auto entry = ShownAngleAsEntry(c.shown)) {
            EXPECT_EQ(DmsEntryToDisplay(*entry), c.shown) << c.what;
        }
    }
    // The four decimals given back with the shown form have no sign either.
    std::string four;
    DmsEntryToDisplay("-0.00004", &four);
    EXPECT_EQ(four, "0.0000");
}

TEST(AngleText, EntryToDisplayGivesBackFourDecimals) {
    std::string four;
    EXPECT_EQ(DmsEntryToDisplay("12.3", &four), Dms("12\u00B030'00"));
    EXPECT_EQ(four, "12.3000");
    EXPECT_EQ(DmsEntryToDisplay("12"), Dms("12\u00B000'00"));
    EXPECT_EQ(DmsEntryToDisplay("359.5959"), Dms("359\u00B059'59"));
    EXPECT_EQ(DmsEntryToDisplay("-12.3045"), Dms("-12\u00B030'45"));
    EXPECT_EQ(DmsEntryToDisplay("12.30451", &four), Dms("12\u00B030'45"));
    EXPECT_EQ(four, "12.3045");
    EXPECT_EQ(DmsEntryToDisplay("1.2.3"), "");
    EXPECT_EQ(DmsEntryToDisplay(""), "");
    // Decimals that round up to 60 minutes or seconds write no d.mmss, so
    // no shown angle holds a 60.
    for (const char* sixty : {"12.59996", "-12.59996", "0.59995", "359.59595", "1.00596", "12.6", "12.0060"})
        EXPECT_EQ(DmsEntryToDisplay(sixty), "") << sixty;
}

TEST(AngleText, MarksStrippedAndNormalized) {
    const std::string shown = Dms("12\u00B030'45");
    const std::string negative = "-" + shown;
    EXPECT_EQ(DmsDisplayToEntry(shown), "12.3045");
    EXPECT_EQ(DmsDisplayToEntry(negative), "12.3045");
    EXPECT_EQ(StripDmsMarks(negative), "-12.3045");
    EXPECT_EQ(StripDmsMarks(shown), "12.3045");
    EXPECT_EQ(NormalizeAngleText(shown), "12.3045");
    EXPECT_EQ(NormalizeAngleText("12.3045"), "12.3045");
    EXPECT_EQ(NormalizeAngleText("abc"), "abc");
}

TEST(AngleText, ValidateDmsTextListsEveryFault) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ValidateDmsText("1a.2b"),
              (V{"Entry Error: Invalid Character (A)", "Entry Error: Invalid Character (B)"}));
    EXPECT_EQ(ValidateDmsText("12.3.4"), (V{"Entry Error: Only one decimal point allowed"}));
    EXPECT_EQ(ValidateDmsText("45.7"), (V{"Entry Error: Minutes exceed 59"}));
    EXPECT_EQ(ValidateDmsText("45.3075"), (V{"Entry Error: Seconds exceed 59"}));
    EXPECT_EQ(ValidateDmsText("45.7075"), (V{"Entry Error: Minutes exceed 59", "Entry Error: Seconds exceed 59"}));
    EXPECT_EQ(ValidateDmsText("12.30451"), (V{"Entry Error: Fractions of Seconds not allowed"}));
    EXPECT_EQ(ValidateDmsText("360"), (V{"Entry Error: Value cannot be 360 or greater"}));
    EXPECT_EQ(ValidateDmsText("-5"), (V{"Entry Error: Invalid Character (-)"}));
    EXPECT_EQ(ValidateDmsText("5\u00B0"), (V{"Entry Error: Invalid Character (\u00B0)"}));
    EXPECT_EQ(ValidateDmsText("5\u00E4"), (V{"Entry Error: Invalid Character (\u00C4)"}));
    EXPECT_EQ(ValidateDmsText("400.7x"),
              (V{"Entry Error: Invalid Character (X)", "Entry Error: Value cannot be 360 or greater"}));
    EXPECT_TRUE(ValidateDmsText("12.3045").empty());
    EXPECT_TRUE(ValidateDmsText("359.5959").empty());
}

// Seconds are rounded on the whole angle by the frame's rule: an angle within
// its 15th digit of a half second shows the second above, with its carries,
// whatever binary noise the angle's degrees carry.
TEST(AngleText, HalfSecondsShowTheSecondAbove) {
    struct Row { double degrees; const char* shown; };
    const Row rows[] = {
        {15 + 1.5 / 3600, "15\u00B000'02"},
        {0.5 / 3600, "0\u00B000'01"},
        {59.5 / 3600, "0\u00B001'00"},
        {(59 * 60 + 59.5) / 3600, "1\u00B000'00"},
        {359 + (59 * 60 + 59.5) / 3600, "360\u00B000'00"},
        {-(15 + 1.5 / 3600), "-15\u00B000'02"},
        {-(0.5 / 3600), "-0\u00B000'01"},
        {15 + 1.4999 / 3600, "15\u00B000'01"},
        {15 + 1.5001 / 3600, "15\u00B000'02"},
    };
    for (const Row& r : rows) EXPECT_EQ(DegreesToDmsDisplay(r.degrees), Dms(r.shown)) << r.degrees;

    // Half of an odd-second angle read from its text, as a curve's deflection
    // to its PT is half its Delta: the second above, by whole-second arithmetic.
    std::vector<std::string> wrong;
    for (int d = 0; d < 360; ++d) {
        for (int m : {0, 29, 59}) {
            for (int s = 1; s < 60; s += 2) {
                char text[16];
                std::snprintf(text, sizeof text, "%d.%02d%02d", d, m, s);
                const int half = (d * 3600 + m * 60 + s + 1) / 2;
                char shown[32];
                std::snprintf(shown, sizeof shown, "%d\u00B0%02d'%02d\"", half / 3600, half % 3600 / 60, half % 60);
                if (DegreesToDmsDisplay(*DmsEntryToDegrees(text) / 2) != shown) wrong.push_back(text);
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " halves shown a second low, first " << wrong.front();
}

TEST(AngleText, DirectionsShowWithinOneTurn) {
    struct Case {
        double degrees;
        const char* shown;
    };
    const Case cases[] = {{0, "0°00'00\""},           {359.99999, "0°00'00\""},   {360, "0°00'00\""},
                          {359.99972222222222, "359°59'59\""}, {-1e-12, "0°00'00\""}, {-90, "270°00'00\""},
                          {450, "90°00'00\""},        {179.99999999999997, "180°00'00\""}, {12.5, "12°30'00\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(DirectionToDmsDisplay(c.degrees), c.shown);
    }
    EXPECT_EQ(DirectionToDmsDisplay(std::numeric_limits<double>::infinity()), "");
    // The degrees themselves: whole turns off exactly, a hair below 0 is 0, never 360.
    EXPECT_EQ(WithinOneTurn(725), 5);
    EXPECT_EQ(WithinOneTurn(-90), 270);
    EXPECT_EQ(WithinOneTurn(360), 0);
    EXPECT_EQ(WithinOneTurn(-1e-20), 0);
    EXPECT_EQ(WithinOneTurn(-720.25), 359.75);
}

// A line's bearing names the same direction as its shown azimuth, at half
// seconds too (each rounded on its own, 100°00'00.5" showed 100°00'01" but
// S 80°00'00" E), on the axes and a whole turn on.
TEST(AngleText, BearingAgreesWithTheShownAzimuth) {
    // Whole seconds of a shown d°mm'ss" text.
    auto seconds = [](const std::string& shown) {
        const std::optional<std::string> entry = ShownAngleAsEntry(shown);
        EXPECT_TRUE(entry) << shown;
        const std::string e = entry.value_or("0.0000");
        const std::size_t dot = e.find('.');
        return std::stoll(e.substr(0, dot)) * 3600 + std::stoll(e.substr(dot + 1, 2)) * 60 + std::stoll(e.substr(dot + 3, 2));
    };
    std::vector<double> directions;
    for (double whole : {0.0, 1.0, 45.0, 89.0, 90.0, 100.0, 179.0, 180.0, 190.0, 269.0, 270.0, 280.0, 359.0, 360.0, 719.0})
        for (double part : {0.0, 0.5, 59.5, 3599.5, 3599.4, 3599.6, 1799.5})
            for (double sign : {1.0, -1.0}) directions.push_back(sign * (whole + part / 3600));
    for (const double d : directions) {
        SCOPED_TRACE(d);
        const std::int64_t azimuth = seconds(DirectionToDmsDisplay(d));
        const QuadrantBearingText b = DirectionToBearingDisplay(d);
        const std::int64_t angle = seconds(b.angle);
        const std::int64_t fromBearing = b.code == "NE"   ? angle
                                         : b.code == "SE" ? 648000 - angle
                                         : b.code == "SW" ? 648000 + angle
                                                          : (1296000 - angle) % 1296000;
        EXPECT_EQ(fromBearing, azimuth) << b.code << " " << b.angle;
    }
}

TEST(AngleText, BearingsOfTheAxesTakeTheLowerQuadrant) {
    struct Case {
        double degrees;
        const char* code;
        const char* angle;
    };
    const Case cases[] = {
        // North, from either side and a whole turn on.
        {0, "NE", "0°00'00\""},
        {359.99999, "NE", "0°00'00\""},
        {360 - 1e-13, "NE", "0°00'00\""},
        {360, "NE", "0°00'00\""},
        // East, South and West a hair either side.
        {90, "NE", "90°00'00\""},
        {90.00001, "NE", "90°00'00\""},
        {179.99999, "SE", "0°00'00\""},
        {180.00001, "SE", "0°00'00\""},
        {269.99999, "SW", "90°00'00\""},
        {270.00001, "SW", "90°00'00\""},
        // Off the axes, each quadrant as before.
        {359.9916666666667, "NW", "0°00'30\""},
        {100, "SE", "80°00'00\""},
        {200, "SW", "20°00'00\""},
        {45, "NE", "45°00'00\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const QuadrantBearingText b = DirectionToBearingDisplay(c.degrees);
        EXPECT_EQ(b.code, c.code);
        EXPECT_EQ(b.angle, c.angle);
    }
}
