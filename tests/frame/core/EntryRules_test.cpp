#include "frame/core/EntryRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmora;

TEST(EntryRules, KeyFilters) {
    EXPECT_EQ(AllowUnsignedDecimal(u'7'), u'7');
    EXPECT_EQ(AllowUnsignedDecimal(u'.'), u'.');
    EXPECT_EQ(AllowUnsignedDecimal(u'-'), 0);
    EXPECT_EQ(AllowUnsignedDecimal(KeyBackspace), KeyBackspace);
    EXPECT_EQ(AllowSignedDecimal(u'-'), u'-');
    EXPECT_EQ(AllowSignedDecimal(u'+'), 0);
    EXPECT_EQ(AllowSignedDecimal(u'e'), 0);
    EXPECT_EQ(AllowUnsignedInteger(u'.'), 0);
    EXPECT_EQ(AllowUnsignedInteger(u'5'), u'5');
    EXPECT_EQ(AllowUnsignedInteger(KeyBackspace), KeyBackspace);

    // kind, then whether "5", "-", "." and "a" may be typed.
    struct Row { const char* kind; bool digit, minus, point; };
    const Row rows[] = {
        {"Length", true, false, true},    {"Station", true, true, true},   {"Elevation", true, true, true},
        {"Angle", true, true, true},      {"PositiveAngle", true, false, true},
        {"Bearing", true, true, true},    {"Integer", true, false, false}, {"IntegerLength", true, false, false},
        {"PositiveInteger", true, false, true}, {"Money", true, true, true}, {"Friction", true, false, true},
        {"PumpFriction", true, true, true}, {"SmallSpeed", true, false, true},
        {"Time", false, false, false},    {"Misc", false, false, false},   {"LargeArea", false, false, false},
        {"", false, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FilterKey(r.kind, u'5') != 0, r.digit) << r.kind;
        EXPECT_EQ(FilterKey(r.kind, u'-') != 0, r.minus) << r.kind;
        EXPECT_EQ(FilterKey(r.kind, u'.') != 0, r.point) << r.kind;
        EXPECT_EQ(FilterKey(r.kind, u'a'), 0) << r.kind;
        EXPECT_EQ(FilterKey(r.kind, KeyBackspace), KeyBackspace) << r.kind;
        EXPECT_EQ(FilterKey(r.kind, KeyEnter), 0) << r.kind;
        EXPECT_EQ(FilterKey(r.kind, 3), 0) << r.kind;   // Ctrl+C
        EXPECT_EQ(FilterKey(r.kind, 22), 0) << r.kind;  // Ctrl+V
        EXPECT_EQ(FilterKey(r.kind, u'\u00B0'), 0) << r.kind;
    }
    // Sets say which characters, not where: a malformed station types freely.
    for (char c : std::string("1-2.3.4")) EXPECT_EQ(FilterKey("Station", c), c) << c;
    EXPECT_TRUE(IsEnterKey(KeyEnter));
    EXPECT_FALSE(IsEnterKey(KeyTab));
}

TEST(EntryRules, CheckOnLeaving) {
    using O = EntryCheck::Outcome;
    struct Row { const char* kind; const char* text; O outcome; const char* result; };
    // result: the new value when accepted, the message when refused.
    const Row rows[] = {
        {"Length", "", O::Accepted, ""},
        {"Length", "0", O::Accepted, "0"},
        {"Length", "12.34567", O::Accepted, "12.346"},
        {"Length", "0.0125", O::Accepted, "0.012"},
        {"Length", "1e2", O::Accepted, "100"},
        {"Length", "-1", O::Refused, "Invalid value: must be positive and numeric."},
        // Next to the largest double the rounding lies beyond it: refused, never emptied.
        {"Length", "1.7976931348623157e308", O::Refused, "Invalid value: must be positive and numeric."},
        {"Grade", "-1.7976931348623157e308", O::Refused, "Invalid grade: Must be numeric."},
        {"Length", "1-2", O::Refused, "Invalid value: must be positive and numeric."},
        {"Length", "  ", O::SilentFalse, ""},
        {"Flow", " 3.5 ", O::Accepted, "3.5"},
        {"SmallSpeed", "2.0005", O::Accepted, "2"},
        {"SmallSpeed", "-2", O::Refused, "Invalid value: must be positive and numeric."},
        {"Station", "1-2.3.4", O::Refused, "Invalid station: Must be numeric."},
        {"Station", "-1234.56789", O::Accepted, "-1234.568"},
        {"Grade", "2.123456", O::Accepted, "2.12346"},
        {"Grade", "x", O::Refused, "Invalid grade: Must be numeric."},
        {"Volume", "-5", O::Accepted, "-5"},
        {"MathNumber", "1.23456789", O::Accepted, "1.23456789"},
        {"MathNumber", "1..2", O::Refused, "Invalid number: Must be numeric."},
        {"Integer", "12", O::Accepted, "12"},
        {"PositiveInteger", "2.0", O::Accepted, "2.0"},
        {"PositiveInteger", "2.5", O::Refused, "Invalid value: must be positive and integer."},
        {"IntegerLength", "-3", O::Refused, "Invalid value: must be positive and integer."},
        {"Integer", "1e999", O::Refused, "Invalid value: must be positive and integer."},
        {"Money", "1234.5", O::Accepted, "1234.5"},
        {"Money", "12a", O::Refused, "Invalid 12a: Must be numeric."},
        {"Angle", "12.30", O::Accepted, "12\u00B030'00\""},
        {"Angle", "12.3045", O::Accepted, "12\u00B030'45\""},
        {"Angle", "12", O::Accepted, "12\u00B000'00\""},
        {"Angle", "12.304", O::Refused, "Invalid Angle: Must be in d.mmss format."},
        {"Angle", "12.3", O::Refused, "Invalid Angle: Must be in d.mmss format."},
        {"Angle", "360", O::Refused, "Invalid Angle: Must be less than 360."},
        {"Angle", "1.2.30", O::Refused, "Invalid Angle: Must be less than 360."},
        {"Angle", "-359.5959", O::Accepted, "-359\u00B059'59\""},
        {"Bearing", "-359.5959", O::Accepted, "-359\u00B059'59\""},
        {"PositiveAngle", "45.7000", O::Accepted, "45\u00B070'00\""},  // the angle reading refuses it later
        {"Friction", "0.0123456", O::SilentFalse, ""},
        {"Time", "5", O::SilentFalse, ""},
        {"Misc", "5", O::SilentFalse, ""},
        {"", "5", O::SilentFalse, ""},
    };
    for (const Row& r : rows) {
        const EntryCheck c = CheckEntry(r.kind, r.text);
        EXPECT_EQ(c.outcome, r.outcome) << r.kind << " \"" << r.text << '"';
        if (r.outcome == O::Refused) {
            EXPECT_EQ(c.message, r.result) << r.kind << " \"" << r.text << '"';
        } else if (r.outcome == O::Accepted) {
            EXPECT_EQ(c.newValue, r.result) << r.kind << " \"" << r.text << '"';
            EXPECT_TRUE(c.message.empty());
        }
    }
}

TEST(EntryRules, FocusTextAndEmptinessTests) {
    EXPECT_EQ(TextForEditing("Angle", "-12\u00B030'45\""), "-12.3045");
    EXPECT_EQ(TextForEditing("Bearing", "12\u00B030'45\""), "12.3045");
    EXPECT_EQ(TextForEditing("Angle", "12.3045"), "12.3045");
    EXPECT_EQ(TextForEditing("Length", "12\u00B0"), "12\u00B0");
    EXPECT_TRUE(IsEntryEmpty(""));
    EXPECT_FALSE(IsEntryEmpty(" "));
    EXPECT_TRUE(IsEntryInvalid(""));
    EXPECT_TRUE(IsEntryInvalid("abc"));
    EXPECT_TRUE(IsEntryInvalid("12+34.50"));
    EXPECT_FALSE(IsEntryInvalid(" 1e-5 "));
}
