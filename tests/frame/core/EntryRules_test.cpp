#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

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
        // Beyond 1e12 no result field could show the value: refused as too
        // large, with the bound in the kind's form (the window gives its own).
        {"Length", "1.7976931348623157e308", O::Refused, "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.00."},
        {"Grade", "-1.7976931348623157e308", O::Refused, "Invalid value: too large. Values this entry takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00."},
        {"Length", "1e12", O::Accepted, "1000000000000"},
        {"Length", "1000000000000.001", O::Refused, "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.00."},
        {"Length", "-1e13", O::Refused, "Invalid value: must be positive and numeric."},
        {"Elevation", "123456789012345678901234567890", O::Refused, "Invalid value: too large. Values this entry takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00."},
        {"Station", "-1e300", O::Refused,
         "Invalid value: too large. Values this entry takes lie between -10,000,000,000+00.00 and 10,000,000,000+00.00."},
        {"Grade", "-999999999999.999999", O::Accepted, "-1000000000000"},
        {"PositiveInteger", "1000000000001", O::Refused,
         "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000."},
        {"Money", "1e13", O::Refused,
         "Invalid value: too large. Values this entry takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00."},
        {"Angle", "10000000000000", O::Refused, "Invalid Angle: Must be less than 360."},
        {"MathNumber", "-1e12", O::Accepted, "-1e12"},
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
        {"Angle", "1.2.30", O::Refused, "Invalid Angle: Must be in d.mmss format."},
        {"Angle", "-359.5959", O::Accepted, "-359\u00B059'59\""},
        {"Bearing", "-359.5959", O::Accepted, "-359\u00B059'59\""},
        {"Angle", "12.5959", O::Accepted, "12\u00B059'59\""},
        {"PositiveAngle", "45.7000", O::Refused, "Invalid Angle: Minutes and seconds must be less than 60."},
        {"Angle", "12.60", O::Refused, "Invalid Angle: Minutes and seconds must be less than 60."},
        {"Angle", "-12.0060", O::Refused, "Invalid Angle: Minutes and seconds must be less than 60."},
        {"Bearing", "0.5960", O::Refused, "Invalid Angle: Minutes and seconds must be less than 60."},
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

// Digits, points and minus signs that make no number, in every shape, are one
// refusal: a number kind says it in its own words, an angle kind in its word
// for a text that is no angle (though some shapes pass its d.mmss form test),
// a kind without a check of its own names the field. The windows' walk types
// two of these shapes; the others take the same path.
TEST(EntryRules, MalformedNumbersAreRefusedWhateverTheirShape) {
    for (const char* text : {"4..5", "12.312.3", "1-2", "-", ".", "1.2.", "--3", "-.", "1.-2", " 4..5 ", "0.."}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(IsMalformedNumber(text));
        const EntryCheck friction = CheckEntry("Friction", text, "Manning's N");
        EXPECT_EQ(friction.outcome, EntryCheck::Refused);
        EXPECT_EQ(friction.message, "Invalid Manning's N: Must be numeric.");
        const EntryCheck grade = CheckEntry("Grade", text, "Beginning Grade");
        EXPECT_EQ(grade.outcome, EntryCheck::Refused);
        EXPECT_EQ(grade.message, "Invalid grade: Must be numeric.");
        for (const char* kind : {"Angle", "PositiveAngle", "Bearing"}) {
            const EntryCheck angle = CheckEntry(kind, text, "Delta");
            EXPECT_EQ(angle.outcome, EntryCheck::Refused) << kind;
            EXPECT_EQ(angle.message, NotAnAngleMessage()) << kind;
        }
    }
    // Numbers, blanks, and texts with other characters (read their own way by
    // the fields that let them through) are not malformed numbers.
    for (const char* text : {"", "  ", "4.5", "-3", ".5", "-0", "1e3", "abc", "10+50", "1,234.5", "N45.30E"}) {
        EXPECT_FALSE(IsMalformedNumber(text)) << text;
    }
    EXPECT_EQ(CheckEntry("Friction", "1..2").message, "Invalid value: Must be numeric.");
}

// An angle field has one word for a text that is no angle, and keeps its
// range word for a number, however large, and its word for 60 minutes.
TEST(EntryRules, AnAngleFieldTellsNoAngleFromAnAngleOutOfRange) {
    const std::string notAnAngle = "Invalid Angle: Must be in d.mmss format.";
    const std::string tooLarge = "Invalid Angle: Must be less than 360.";
    const std::string sixty = "Invalid Angle: Minutes and seconds must be less than 60.";
    EXPECT_EQ(NotAnAngleMessage(), notAnAngle);
    const std::string digits400(400, '9');
    struct Row {
        const char* kind;
        std::string text;
        std::string message;
    };
    const Row rows[] = {
        {"Angle", "abc", notAnAngle},          {"Bearing", "12.3", notAnAngle},
        {"PositiveAngle", "4..5", notAnAngle}, {"Angle", "360", tooLarge},
        {"PositiveAngle", "1e3", tooLarge},    {"Bearing", "-400", tooLarge},
        {"Angle", "1e400", tooLarge},          {"Angle", digits400, tooLarge},
        {"Bearing", "12.60", sixty},           {"PositiveAngle", "0.5960", sixty},
    };
    for (const Row& r : rows) {
        const EntryCheck c = CheckEntry(r.kind, r.text);
        EXPECT_EQ(c.outcome, EntryCheck::Refused) << r.kind << " \"" << r.text.substr(0, 12) << '"';
        EXPECT_EQ(c.message, r.message) << r.kind << " \"" << r.text.substr(0, 12) << '"';
    }
}

// The one check every angle field makes, entry or cell, whatever range and
// d.mmss forms its window reads: minutes or seconds of 60 or more however
// few digits name them, more decimals than seconds, no number, a text with
// marks that is no shown angle. Anything else is the field's own to judge
// (a cell may hold 360 or 12.3 where its window reads them); an entry adds
// the whole turn, and the angle kind its d.mmss form on top. A text refused
// by the shared check gets the same word from the angle kind.
TEST(EntryRules, EveryAngleFieldRefusesWhatNoWindowReadsAsAnAngle) {
    const std::string notAnAngle = "Invalid Angle: Must be in d.mmss format.";
    const std::string tooLarge = "Invalid Angle: Must be less than 360.";
    const std::string sixty = "Invalid Angle: Minutes and seconds must be less than 60.";
    struct Row {
        std::string text;
        std::string field;  // AngleRefusal's word
        std::string entry;  // AngleEntryRefusal's word
        std::string kind;   // an angle kind's check: its word, "" accepted
    };
    const Row rows[] = {
        {"45.7", sixty, sixty, sixty},  // 70 minutes, as a window that reads "12.3" as 12°30' reads it
        {"40.3060", sixty, sixty, sixty},
        {"40.306", sixty, sixty, sixty},
        {"40.6000", sixty, sixty, sixty},
        {"-0.0075", sixty, sixty, sixty},
        {" 10.2060 ", sixty, sixty, sixty},
        {"10.00004", notAnAngle, notAnAngle, notAnAngle},
        {"0.00004", notAnAngle, notAnAngle, notAnAngle},
        {"-0.00004", notAnAngle, notAnAngle, notAnAngle},
        {"12.30000", notAnAngle, notAnAngle, notAnAngle},
        {"4e-5", notAnAngle, notAnAngle, notAnAngle},
        {"4..5", notAnAngle, notAnAngle, notAnAngle},
        {".", notAnAngle, notAnAngle, notAnAngle},
        {"30\u00B020'60\"", sixty, sixty, sixty},
        {"30\u00B05'", notAnAngle, notAnAngle, notAnAngle},
        {"360", "", tooLarge, tooLarge},
        {"360\u00B000'00\"", "", tooLarge, tooLarge},
        {"360.6000", sixty, tooLarge, tooLarge},  // an entry: out of range first
        {"400.7", sixty, tooLarge, tooLarge},
        {"360.5959", "", tooLarge, tooLarge},
        {"12.3", "", "", notAnAngle},  // a window may read it as 12°30'
        {"12.", "", "", notAnAngle},
        {"12.304", "", "", notAnAngle},
        {"12.3045", "", "", "12\u00B030'45\""},
        {"-359.5959", "", "", "-359\u00B059'59\""},
        {"12\u00B030'45\"", "", "", "12\u00B030'45\""},
        {"abc", "", "", notAnAngle},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(AngleRefusal(r.text), r.field);
        EXPECT_EQ(AngleEntryRefusal(r.text), r.entry);
        for (const char* kind : {"Angle", "Bearing"}) {
            const EntryCheck c = CheckEntry(kind, r.text);
            EXPECT_EQ(c.outcome == EntryCheck::Refused ? c.message : c.newValue, r.kind) << kind;
        }
    }
}

// A pasted number in exponent form is the number it names: its d.mmss is
// that number's digits, judged as if typed out, never the digits as pasted.
TEST(EntryRules, AnAngleInExponentFormIsCheckedAsTheNumberItNames) {
    const std::string notAnAngle = "Invalid Angle: Must be in d.mmss format.";
    const std::string sixty = "Invalid Angle: Minutes and seconds must be less than 60.";
    struct Row {
        const char* kind;
        const char* text;
        EntryCheck::Outcome outcome;
        std::string result;  // the shown angle, or the refusal
    };
    const Row rows[] = {
        {"Angle", "3595999e-4", EntryCheck::Refused, sixty},        // 359.5999: 99 seconds
        {"Bearing", "-3595999e-4", EntryCheck::Refused, sixty},
        {"PositiveAngle", "5960e-4", EntryCheck::Refused, sixty},   // 0.596, minutes 59, seconds 60
        {"Angle", "1235999e-6", EntryCheck::Refused, notAnAngle},   // fractions of a second
        {"Angle", "-59996e-5", EntryCheck::Refused, notAnAngle},
        {"Angle", "1e-5", EntryCheck::Refused, notAnAngle},
        {"Angle", "12e-1", EntryCheck::Accepted, "1\u00B020'00\""},
        {"Angle", "1.2e1", EntryCheck::Accepted, "12\u00B000'00\""},
        {"Bearing", "-30305E-3", EntryCheck::Accepted, "-30\u00B030'50\""},
        {"Angle", "-0e3", EntryCheck::Accepted, "0\u00B000'00\""},
        {"Angle", "3.5959e2", EntryCheck::Accepted, "359\u00B059'00\""},
        {"Angle", "3.6e2", EntryCheck::Refused, "Invalid Angle: Must be less than 360."},
    };
    for (const Row& r : rows) {
        const EntryCheck c = CheckEntry(r.kind, r.text);
        EXPECT_EQ(c.outcome, r.outcome) << r.kind << " \"" << r.text << '"';
        EXPECT_EQ(r.outcome == EntryCheck::Refused ? c.message : c.newValue, r.result) << r.kind << " \"" << r.text << '"';
    }
}

TEST(EntryRules, TooLargeSaysSoWithTheBoundInTheFieldsForm) {
    EXPECT_TRUE(CheckEntry("Length", "2000000000000").tooLarge);
    EXPECT_FALSE(CheckEntry("Length", "-2000000000000").tooLarge);
    EXPECT_FALSE(CheckEntry("Length", "12a").tooLarge);
    EXPECT_FALSE(CheckEntry("Angle", "1e13").tooLarge);
    EXPECT_EQ(TooLargeMessage("###0.000", false),
              "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.000.");
    EXPECT_EQ(TooLargeMessage("0+000.000", true),
              "Invalid value: too large. Values this entry takes lie between -1,000,000,000+000.000 and 1,000,000,000+000.000.");
    EXPECT_EQ(TooLargeMessage("", false), "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.");
}

// One message for entries and cells: the bound as the field shows a value, its
// whole digits in groups of three, the range when the field's keys take a minus.
TEST(EntryRules, TheTooLargeMessageIsOneForEntriesAndCells) {
    struct Row {
        const char* format;
        bool minus;
        FieldWord field;
        const char* message;
    };
    const Row rows[] = {
        {"0.000", false, FieldWord::Entry, "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.000."},
        {"###0.00", true, FieldWord::Cell,
         "Invalid value: too large. Values this cell takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00."},
        {"####0\\+00.00", true, FieldWord::Cell,
         "Invalid value: too large. Values this cell takes lie between -10,000,000,000+00.00 and 10,000,000,000+00.00."},
        {"#,###.00", false, FieldWord::Entry, "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.00."},
        {"0", false, FieldWord::Cell, "Invalid value: too large. The largest value this cell takes is 1,000,000,000,000."},
    };
    for (const Row& r : rows) EXPECT_EQ(TooLargeMessage(r.format, r.minus, r.field), r.message) << r.format;
    // A cell shows the bound as its column shows any value.
    const auto shown = [](double v) { return FormatPattern(v, "0.0") + " sf"; };
    EXPECT_EQ(TooLargeMessage(shown, false, FieldWord::Cell),
              "Invalid value: too large. The largest value this cell takes is 1,000,000,000,000.0 sf.");
    // Whether the field takes a minus is its key filter's answer, for the core's check too.
    EXPECT_TRUE(TakesMinus([](char16_t k) { return AllowSignedDecimal(k); }));
    EXPECT_FALSE(TakesMinus([](char16_t k) { return AllowUnsignedDecimal(k); }));
    EXPECT_TRUE(TakesMinus({}));
    EXPECT_EQ(CheckEntry("Length", "2e12").message, TooLargeMessage("###0.00", false, FieldWord::Entry));
    EXPECT_EQ(CheckEntry("Elevation", "2e12").message, TooLargeMessage("###0.00", true, FieldWord::Entry));
}

TEST(EntryRules, GroupingTouchesOnlyTheLeadingWholeDigits) {
    const std::pair<const char*, const char*> rows[] = {
        {"1000000000000.000", "1,000,000,000,000.000"}, {"-1000000000000", "-1,000,000,000,000"},
        {"10000000000+00.00", "10,000,000,000+00.00"},  {"123.4567", "123.4567"},
        {"1,000,000.00", "1,000,000.00"},                {"abc1000", "abc1000"},
        {"", ""},                                       {"1234", "1,234"},
    };
    for (const auto& [shown, grouped] : rows) EXPECT_EQ(GroupLeadingDigits(shown), grouped) << shown;
}

TEST(EntryRules, AKeyTheFieldDoesNotTakeSaysWhichItTakes) {
    EXPECT_EQ(KeysTakenMessage([](char16_t k) { return AllowSignedDecimal(k); }, FieldWord::Entry),
              "This entry takes only digits, \"-\" and \".\".");
    EXPECT_EQ(KeysTakenMessage([](char16_t k) { return FilterKey("Length", k); }, FieldWord::Cell),
              "This cell takes only digits and \".\".");
    EXPECT_EQ(KeysTakenMessage([](char16_t k) { return AllowUnsignedInteger(k); }, FieldWord::Entry),
              "This entry takes only digits.");
    EXPECT_EQ(KeysTakenMessage([](char16_t k) { return k == u'+' ? k : AllowSignedDecimal(k); }, FieldWord::Cell),
              "This cell takes only digits, \"+\", \"-\" and \".\".");
}

// The word is read from the keys the field takes as typed, for every kind:
// an angle kind's marks are among them, a station's "+", a whole number's
// digits alone. Every character it names is taken and no other.
TEST(EntryRules, EveryKindsKeyWordNamesTheKeysItTakes) {
    const std::string marks = "an angle's marks (\u00B0, ' and \")";
    const std::pair<const char*, std::string> words[] = {
        {"Angle", "This entry takes only digits, \"-\", \".\" and " + marks + "."},
        {"Bearing", "This entry takes only digits, \"-\", \".\" and " + marks + "."},
        {"PositiveAngle", "This entry takes only digits, \".\" and " + marks + "."},
        {"Station", "This entry takes only digits, \"+\", \"-\" and \".\"."},
        {"Length", "This entry takes only digits and \".\"."},
        {"Elevation", "This entry takes only digits, \"-\" and \".\"."},
        {"Money", "This entry takes only digits, \"-\" and \".\"."},
        {"Integer", "This entry takes only digits."},
        {"IntegerLength", "This entry takes only digits."},
        {"Time", "This entry takes no typing."},
    };
    const auto typed = [](const std::string& kind) {
        const KeyFilter keys = [kind](char16_t k) { return FilterKey(kind, k); };
        return IsAngleKind(kind) ? WithAngleMarks(keys) : keys;
    };
    for (const auto& [kind, word] : words) EXPECT_EQ(KeysTakenMessage(typed(kind), FieldWord::Entry), word) << kind;
    for (const ValueKindInfo& info : ValueKindTable()) {
        const std::string kind(info.kind);
        const std::string word = KeysTakenMessage(typed(kind), FieldWord::Cell);
        EXPECT_EQ(word.find("an angle's marks") != std::string::npos, IsAngleKind(kind)) << kind;
        for (char16_t c = 32; c < 127; ++c) {
            if (c >= u'0' && c <= u'9') continue;
            const bool named = word.find("\"" + std::string(1, static_cast<char>(c)) + "\"") != std::string::npos ||
                               (IsAngleKind(kind) && (c == u'\'' || c == u'"'));
            EXPECT_EQ(named, typed(kind)(c) != 0) << kind << " '" << static_cast<char>(c) << "': " << word;
        }
        EXPECT_EQ(IsAngleKind(kind), typed(kind)(u'\u00B0') != 0) << kind;
    }
}

// Thousands separators count only in their places: groups of three, or none.
TEST(EntryRules, ThousandsSeparatorsCountOnlyInTheirPlaces) {
    struct Row {
        const char* text;
        std::optional<std::string> plain;
    };
    const Row rows[] = {
        {"1,234.5", "1234.5"},         {"-1,234,567.25", "-1234567.25"}, {"  12,345", "  12345"},
        {"1234.5", "1234.5"},          {"3001,234.5", std::nullopt},     {"1,23", std::nullopt},
        {"1,,234", std::nullopt},      {"12.3,4", std::nullopt},         {",123", std::nullopt},
        {"1,234,", std::nullopt},      {"1,2345", std::nullopt},         {"1,234.5,6", std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(WithoutGroupSeparators(r.text), r.plain) << r.text;
    // Every reading agrees: what the display shows, what a calculation reads, what a paste takes.
    EXPECT_EQ(FormatPattern("3001,234.5", "0.00"), "3001,234.5");
    EXPECT_EQ(ParseNumber("3001,234.5"), 3001);
    EXPECT_EQ(PastedEntryText("Length", "3001,234.5", 1), "3001,234.5");
    EXPECT_EQ(FormatPattern("1,234.5", "0.00"), "1234.50");
    EXPECT_EQ(ParseNumber("1,234.5"), 1234.5);
    EXPECT_EQ(PastedEntryText("Length", "1,234.5", 1), "1234.5");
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

TEST(EntryRules, PastedTextIsReadAsTheNumberItShows) {
    struct Row { const char* kind; const char* text; int system; const char* taken; };
    const Row rows[] = {
        {"Length", " \t12.5\r\n", 1, "12.5"},
        {"Length", "\xC2\xA0" "7\xC2\xA0", 1, "7"},  // no-break spaces of a copy from elsewhere
        {"Money", "280,000.00", 1, "280000.00"},
        {"Grade", "-1,234,567.5", 2, "-1234567.5"},
        {"Length", "1,234.", 1, "1234."},
        {"Length", "999,999", 1, "999999"},
        // Commas out of their places stay, for the key filter to refuse.
        {"Length", "1,23", 1, "1,23"},
        {"Length", "1234,567", 1, "1234,567"},
        {"Length", ",123", 1, ",123"},
        {"Length", "1,234,", 1, "1,234,"},
        {"Length", "1,234.5,6", 1, "1,234.5,6"},
        // Stations of the window's system, and only in station entries.
        {"Station", "12+34.56", 1, "1234.56"},
        {"Station", "0+05.00", 1, "5.00"},
        {"Station", "-0+05", 1, "-5"},
        {"Station", "0+00.00", 1, "0.00"},
        {"Station", "1+234.567", 2, "1234.567"},
        {"Station", "1+234.567", 1, "1+234.567"},
        {"Station", "12+34.56", 2, "12+34.56"},
        {"Station", "+34.56", 1, "+34.56"},
        {"Station", "12+34.5.6", 1, "12+34.5.6"},
        {"Length", "12+34.56", 1, "12+34.56"},
        // Shown angles in angle entries, the sign kept.
        {"Angle", "-12\xC2\xB0" "30'45\"", 1, "-12.3045"},
        {"Bearing", " 5\xC2\xB0" "03'07\" ", 2, "5.0307"},
        {"Length", "12\xC2\xB0" "30'", 1, "12\xC2\xB0" "30'"},
        {"Angle", "2.5abc", 1, "2.5abc"},
        {"Angle", "", 1, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(PastedEntryText(r.kind, r.text, r.system), r.taken) << r.kind << " \"" << r.text << '"';
}
