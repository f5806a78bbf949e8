// Angles go in as they come out: an angle field reads the program's own
// shown form of an angle ("30°15'20"", "-12°30'45"") as the d.mmss text it
// names, takes its marks at the keys only where they can make that form, and
// refuses any other text with them in the angle kind's word (minutes or
// seconds of 60 or more in the word on them).
#include "frame/core/AngleText.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

using namespace velmora;

namespace {

// A text written with "d" for the degree sign and "q" for the double-quote mark.
std::string A(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == 'd') out += "\u00B0";
        else if (c == 'q') out += '"';
        else out += c;
    }
    return out;
}

const std::string kNoAngle = "Invalid Angle: Must be in d.mmss format.";
const std::string kSixty = "Invalid Angle: Minutes and seconds must be less than 60.";

}  // namespace

TEST(ShownAngleEntry, EveryShownAngleReadsAsItsDmmssAndNothingElseDoes) {
    struct Row {
        std::string text;
        std::optional<std::string> entry;
    };
    const Row rows[] = {
        {A("30d15'20q"), "30.1520"},
        {A("0d00'05q"), "0.0005"},
        {A("-12d30'45q"), "-12.3045"},
        {A("359d59'59q"), "359.5959"},
        {A("400d00'00q"), "400.0000"},  // read; the field's range judges it
        // No angle is shown with 60 minutes or seconds: such a text names none.
        {A("30d60'00q"), std::nullopt},
        {A("10d20'60q"), std::nullopt},
        {A("10d5'75q"), std::nullopt},
        {A("-10d99'99q"), std::nullopt},
        // Minutes or seconds written with one digit are that many: 5' is 05'.
        {A("30d5'20q"), "30.0520"},
        {A("30d15'2q"), "30.1502"},
        {A("30d5'7q"), "30.0507"},
        {A("-3d0'0q"), "-3.0000"},
        // Cut forms, points, blanks, signs out of place, doubled marks.
        {A("30d"), std::nullopt},
        {A("30d15'"), std::nullopt},
        {A("30d15'20"), std::nullopt},
        {A("30d5'"), std::nullopt},
        {A("30d5'7"), std::nullopt},
        {A("30d1520q"), std::nullopt},
        {A("30d'20q"), std::nullopt},
        {A("30d5'q"), std::nullopt},
        {A("30d015'20q"), std::nullopt},
        {A("30d15'020q"), std::nullopt},
        {A("30.5d15'20q"), std::nullopt},
        {A("30d15'20.5q"), std::nullopt},
        {A(" 30d15'20q"), std::nullopt},
        {A("30 d15'20q"), std::nullopt},
        {A("--30d15'20q"), std::nullopt},
        {A("+30d15'20q"), std::nullopt},
        {A("d15'20q"), std::nullopt},
        {A("-d15'20q"), std::nullopt},
        {A("30dd15'20q"), std::nullopt},
        {A("30d15''20q"), std::nullopt},
        {A("30d15'20qq"), std::nullopt},
        {A("30'15d20q"), std::nullopt},
        {A("NE 30d15'20q"), std::nullopt},
        {"30.1520", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(ShownAngleAsEntry(r.text), r.entry) << r.text;
}

// The marks typed so far must still make a shown angle; digits typed before
// a mark (as when the marks are put into "301520") may be more than two.
TEST(ShownAngleEntry, MarksFitOnlyWhereTheyMakeTheShownForm) {
    for (const std::string& text : {A("30d"), A("-30d"), A("0d"), A("30d1"), A("30d1520"), A("30d15'"),
                                    A("30d15'2"), A("30d15'20q"), A("-12d30'45q"), std::string("3015"),
                                    std::string("-3"), A("3000d"), A("30d60'"), A("30d1'"), A("30d5'7q"),
                                    A("30d15'2q"), A("30d5'07q")})
        EXPECT_TRUE(AngleMarksFit(text)) << text;
    for (const std::string& text : {A("30dd"), A("30'"), A("30'00d"), A("d"), A("-d"), A("30d'"), A("30d152'"),
                                    A("30d5'q"), A("30d15'20q'"), A("30d15'20q0"), A("30d15q"), A("30.5d"),
                                    A("30d15.5'"), A("30d152030"), A("30d15'203"), std::string("30.5"),
                                    std::string("")})
        EXPECT_FALSE(AngleMarksFit(text)) << text;
    for (char16_t key : {u'\u00B0', u'\'', u'"'}) EXPECT_TRUE(IsAngleMark(key));
    for (char16_t key : {u'.', u'-', u'0', u'`', u'\u2032'}) EXPECT_FALSE(IsAngleMark(key));
}

// Every angle kind checks a shown angle as its d.mmss text and shows it so;
// any other text with the marks is no angle, unless its minutes or seconds,
// typed between their marks, are 60 or more.
TEST(ShownAngleEntry, AngleFieldsCheckAShownAngleAsTheAngleItNames) {
    for (const char* kind : {"Angle", "PositiveAngle", "Bearing"}) {
        for (const std::string& text : {A("30d15'20q"), A("0d00'05q"), A("-12d30'45q"), A("359d59'59q")}) {
            const EntryCheck shown = CheckEntry(kind, text);
            const EntryCheck entry = CheckEntry(kind, *ShownAngleAsEntry(text));
            EXPECT_EQ(shown.outcome, EntryCheck::Accepted) << kind << " " << text;
            EXPECT_EQ(shown.newValue, entry.newValue) << kind << " " << text;
            EXPECT_EQ(shown.newValue, text) << kind << " " << text;
        }
        // One-digit minutes or seconds are shown with their two.
        for (const auto& [typed, shown] : {std::pair{A("30d5'7q"), A("30d05'07q")}, std::pair{A("30d5'20q"), A("30d05'20q")},
                                           std::pair{A("30d15'2q"), A("30d15'02q")}}) {
            const EntryCheck c = CheckEntry(kind, typed);
            EXPECT_EQ(c.outcome, EntryCheck::Accepted) << kind << " " << typed;
            EXPECT_EQ(c.newValue, shown) << kind << " " << typed;
        }
        struct Row {
            std::string text;
            std::string word;
        };
        const Row refused[] = {
            {A("30dd"), kNoAngle},          {A("30'00d"), kNoAngle},         {A("3000d"), kNoAngle},
            {A("30d"), kNoAngle},           {A("30d15'"), kNoAngle},         {A("30d1520"), kNoAngle},
            {A("30d15'20"), kNoAngle},      {A("30.5d15'20q"), kNoAngle},    {A("30d60'"), kSixty},
            {A("30d60"), kSixty},           {A("30d75'00q"), kSixty},        {A("30d15'60q"), kSixty},
            {A("30d15'99"), kSixty},        {A("400d00'00q"), "Invalid Angle: Must be less than 360."},
            {A("30d5'"), kNoAngle},         {A("30d5"), kNoAngle},           {A("30d5'7"), kNoAngle},
            {A("30d5'75q"), kSixty},        {A("30d5'75"), kSixty},
        };
        for (const Row& r : refused) {
            const EntryCheck c = CheckEntry(kind, r.text);
            EXPECT_EQ(c.outcome, EntryCheck::Refused) << kind << " " << r.text;
            EXPECT_EQ(c.message, r.word) << kind << " " << r.text;
            if (!ShownAngleAsEntry(r.text)) {
                EXPECT_EQ(ShownAngleRefusal(r.text), r.word) << r.text;
            }
        }
    }
    EXPECT_EQ(ShownAngleRefusal(A("30d15'20q")), "");
    // A kind that holds no angle reads no marks.
    EXPECT_NE(CheckEntry("Length", A("30d15'20q")).outcome, EntryCheck::Accepted);
}

// A pasted shown angle goes in as its d.mmss; a text that is no shown angle
// stays as it is, for the paste to be refused whole.
TEST(ShownAngleEntry, APastedShownAngleIsItsDmmssOnlyWhole) {
    EXPECT_EQ(PastedEntryText("PositiveAngle", A(" 30d15'20q "), 1), "30.1520");
    EXPECT_EQ(PastedEntryText("Angle", A("-0d00'05q"), 2), "-0.0005");
    EXPECT_EQ(PastedEntryText("Bearing", A("30d5'7q"), 1), "30.0507");
    for (const std::string& text : {A("30dd"), A("30'00d"), A("30d60'"), A("30d15'20"), A("30d5'"), A("30d15'60q")})
        EXPECT_EQ(PastedEntryText("Bearing", text, 1), text) << text;
}

// No text becomes another angle on its way to d.mmss: a shown angle (its
// minutes or seconds in one digit or two) goes to the d.mmss it names, and
// any other text with the marks, cut or refused, stays as it was, so no
// reading of d.mmss takes it ("30d5" would read as 30.5, which is 30d50').
TEST(ShownAngleEntry, NoTextTurnsIntoAnotherAngle) {
    struct Row {
        std::string text;
        std::string entry;  // StripDmsMarks', the sign kept
    };
    const Row rows[] = {
        {A("30d5'7q"), "30.0507"},     {A("-30d5'7q"), "-30.0507"},  {A("30d15'20q"), "30.1520"},
        {A("30d5"), A("30d5")},        {A("30d5'"), A("30d5'")},     {A("30d05'"), A("30d05'")},
        {A("30d"), A("30d")},          {A("30d5'7"), A("30d5'7")},   {A("30d1520"), A("30d1520")},
        {A("-30d5"), A("-30d5")},      {A("30dd"), A("30dd")},       {"30.0507", "30.0507"},
        {A("10d20'60q"), A("10d20'60q")}, {A("10d60'00q"), A("10d60'00q")}, {A("10d5'60q"), A("10d5'60q")},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(StripDmsMarks(r.text), r.entry) << r.text;
        const std::string unsigned_ = !r.entry.empty() && r.entry[0] == '-' && r.entry != r.text ? r.entry.substr(1) : r.entry;
        if (r.text.find("\u00B0") != std::string::npos) {
            EXPECT_EQ(DmsDisplayToEntry(r.text), unsigned_) << r.text;
            EXPECT_EQ(NormalizeAngleText(r.text), unsigned_) << r.text;
        }
        for (const char* kind : {"Angle", "PositiveAngle", "Bearing"})
            EXPECT_EQ(TextForEditing(kind, r.text), r.entry) << kind << " " << r.text;
        // A text that is no shown angle reads as no angle at all.
        if (!ShownAngleAsEntry(r.text) && r.text != r.entry) ADD_FAILURE() << r.text;
        if (!ShownAngleAsEntry(r.text) && HasAngleMark(r.text)) {
            EXPECT_FALSE(DmsEntryToDegrees(NormalizeAngleText(r.text))) << r.text;
            EXPECT_FALSE(DmsEntryToDegrees(StripDmsMarks(r.text))) << r.text;
        }
    }
}
