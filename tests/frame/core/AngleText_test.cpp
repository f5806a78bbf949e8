#include "frame/core/AngleText.h"

#include "frame/core/EntryRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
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

// Each shown direction text is its own exact value rounded, a half second
// up: a bearing's angle on its own, an azimuth on its own. In the SE and NW
// quadrants the angle runs against the azimuth, so at a half second the two
// texts of one line name directions a second apart, each right.
TEST(AngleText, BearingAndAzimuthEachRoundTheirOwnHalfSecond) {
    struct Case {
        double degrees;  // the azimuth
        const char* code;
        const char* angle;
        const char* azimuth;
    };
    const Case cases[] = {
        {12 + 30 / 60.0 + 15.5 / 3600, "NE", "12°30'16\"", "12°30'16\""},
        {134 + 49 / 60.0 + 39.5 / 3600, "SE", "45°10'21\"", "134°49'40\""},  // SE 45°10'20.5"
        {210 + 0.5 / 3600, "SW", "30°00'01\"", "210°00'01\""},
        {307 + 14 / 60.0 + 52.5 / 3600, "NW", "52°45'08\"", "307°14'53\""},  // NW 52°45'07.5"
        // Half a second beside an axis.
        {0.5 / 3600, "NE", "0°00'01\"", "0°00'01\""},
        {90 - 0.5 / 3600, "NE", "90°00'00\"", "90°00'00\""},
        {90 + 0.5 / 3600, "NE", "90°00'00\"", "90°00'01\""},  // SE 89°59'59.5" is East
        {180 - 0.5 / 3600, "SE", "0°00'01\"", "180°00'00\""},
        {270 - 0.5 / 3600, "SW", "90°00'00\"", "270°00'00\""},
        {360 - 0.5 / 3600, "NW", "0°00'01\"", "0°00'00\""},  // 359°59'59.5" is North
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const QuadrantBearingText b = DirectionToBearingDisplay(c.degrees);
        EXPECT_EQ(b.code, c.code);
        EXPECT_EQ(b.angle, c.angle);
        EXPECT_EQ(DirectionToDmsDisplay(c.degrees), c.azimuth);
    }

    // Every so many half seconds round the turn, each text against its own
    // value counted in whole half seconds, rounded up.
    const auto shown = [](std::int64_t seconds) {
        char text[32];
        std::snprintf(text, sizeof text, "%d°%02d'%02d\"", static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60));
        return std::string(text);
    };
    constexpr std::int64_t quarter = 2 * 324000;  // half seconds
    int wrong = 0;
    for (std::int64_t halves = 1; halves < 4 * quarter; halves += 2 * 37) {
        const double degrees = static_cast<double>(halves) / 7200;
        const int quadrant = static_cast<int>(halves / quarter);  // never on an axis
        const std::int64_t angle = quadrant == 0 ? halves
                                   : quadrant == 1 ? 2 * quarter - halves
                                   : quadrant == 2 ? halves - 2 * quarter
                                                   : 4 * quarter - halves;
        const std::int64_t seconds = (angle + 1) / 2;
        std::string code = quadrant == 0 ? "NE" : quadrant == 1 ? "SE" : quadrant == 2 ? "SW" : "NW";
        if (seconds == 0) code = quadrant == 0 || quadrant == 3 ? "NE" : "SE";
        if (seconds == 324000) code = quadrant == 0 || quadrant == 1 ? "NE" : "SW";
        const QuadrantBearingText b = DirectionToBearingDisplay(degrees);
        const std::string azimuth = shown((halves + 1) / 2 % 1296000);
        if (b.code != code || b.angle != shown(seconds) || DirectionToDmsDisplay(degrees) != azimuth) {
            if (++wrong <= 5)
                ADD_FAILURE() << halves << " half seconds: " << b.code << " " << b.angle << " and "
                              << DirectionToDmsDisplay(degrees) << ", not " << code << " " << shown(seconds)
                              << " and " << azimuth;
        }
    }
    EXPECT_EQ(wrong, 0);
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
