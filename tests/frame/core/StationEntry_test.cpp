// Stations go in as they come out: a station field takes a station typed or
// pasted as the program writes it in the window's system ("10+50" English,
// "1+050" Metric), read as the station it names; a "+" that can never make a
// station is refused at the key, a station finished in another form when the
// field is left.
#include "frame/core/CustomStations.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace velmora;

namespace {
constexpr int E = EnglishSystem;
constexpr int M = MetricSystem;
}  // namespace

TEST(StationEntry, AStationOfTheSystemIsTheNumberItNamesDigitForDigit) {
    struct Row {
        int system;
        const char* text;
        std::optional<std::string> number;
    };
    const Row rows[] = {
        {E, "10+50", "1050"},
        {E, "10+50.00", "1050.00"},
        {E, "10+00.00", "1000.00"},
        {E, "-12+34.56", "-1234.56"},
        {E, "-0+50", "-50"},
        {E, "0+05.00", "5.00"},
        {E, "0+00", "0"},
        {E, "10+50.", "1050."},
        {E, " 10+50\t", "1050"},
        {E, "123456+78.9012", "12345678.9012"},
        {M, "1+050", "1050"},
        {M, "1+050.000", "1050.000"},
        {M, "-0+500", "-500"},
        {M, "32+123.456", "32123.456"},
        // Another system's form, or no station at all.
        {E, "1+5", std::nullopt},
        {E, "10+5", std::nullopt},
        {E, "10+505", std::nullopt},
        {E, "1+050", std::nullopt},
        {M, "10+50", std::nullopt},
        {M, "1+5", std::nullopt},
        {E, "+50", std::nullopt},
        {E, "-+50", std::nullopt},
        {E, "10++50", std::nullopt},
        {E, "1+23+45", std::nullopt},
        {E, "10+-50", std::nullopt},
        {E, "10.5+50", std::nullopt},
        {E, "10+50.5.5", std::nullopt},
        {E, "10+50-", std::nullopt},
        {E, "10+ 50", std::nullopt},
        {E, "1050", std::nullopt},
        {E, "1e+5", std::nullopt},
        {E, "", std::nullopt},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(StationAsNumber(r.text, r.system), r.number) << r.text << " system " << r.system;
        // The number is the one the calculations' reading of the station text gives.
        if (r.number) {
            EXPECT_EQ(*ReadNumericText(*r.number), ParseNumber(r.text)) << r.text;
        }
    }
    // Every station the program writes reads back in its own system, and only there.
    for (double v : {0.0, 5.0, 1050.0, -1234.56, 1234567.891, -0.004, 999999999999.99}) {
        for (int system : {E, M}) {
            const std::string shown = FormatStation(system, v);
            const std::optional<std::string> number = StationAsNumber(shown, system);
            ASSERT_TRUE(number) << shown;
            EXPECT_EQ(FormatStation(system, *ReadNumericText(*number)), shown);
            EXPECT_FALSE(StationAsNumber(shown, system == E ? M : E)) << shown;
        }
    }
}

TEST(StationEntry, AStationEntryChecksAStationAsTheNumberItNamesAndRefusesOtherForms) {
    using O = EntryCheck::Outcome;
    // One word for every text that is no station, whatever its shape.
    const std::string noStation = "Invalid station: Must be numeric.";
    struct Row {
        int system;
        const char* text;
        O outcome;
        std::string result;  // the value accepted, or the refusal's word
    };
    const Row rows[] = {
        {E, "10+50", O::Accepted, "1050"},
        {E, "10+50.00", O::Accepted, "1050"},
        {E, "-12+34.56", O::Accepted, "-1234.56"},
        {E, "-0+05.5", O::Accepted, "-5.5"},
        {E, "10+50.1235", O::Accepted, "1050.124"},  // rounded as a plain station is
        {M, "1+050", O::Accepted, "1050"},
        {M, "1+050.125", O::Accepted, "1050.125"},
        {M, "-2+345.6785", O::Accepted, "-2345.678"},
        {E, "1050", O::Accepted, "1050"},
        // Finished in another form, or no number at all: the kind's word.
        {E, "1+5", O::Refused, noStation},
        {E, "10+5", O::Refused, noStation},
        {E, "10+505", O::Refused, noStation},
        {E, "10+", O::Refused, noStation},
        {E, "1+050", O::Refused, noStation},
        {M, "10+50", O::Refused, noStation},
        {M, "1+05.5", O::Refused, noStation},
        {E, "10++50", O::Refused, noStation},
        {E, "10.5+50", O::Refused, noStation},
        // A number text is read whole, exponent included.
        {E, "1e+3", O::Accepted, "1000"},
        {M, "-2.5E+2", O::Accepted, "-250"},
        {E, "1-2.3.4", O::Refused, noStation},
        {M, "4..5", O::Refused, noStation},
        {E, "", O::Accepted, ""},
    };
    for (const Row& r : rows) {
        const EntryCheck c = CheckEntry("Station", r.text, "Occupied Station", r.system);
        EXPECT_EQ(c.outcome, r.outcome) << r.text << " system " << r.system;
        EXPECT_EQ(r.outcome == O::Accepted ? c.newValue : c.message, r.result) << r.text << " system " << r.system;
        // Every text the entry refuses as no number the frame refuses too.
        EXPECT_EQ(IsMalformedStation(r.text, r.system), r.outcome == O::Refused) << r.text << " system " << r.system;
    }
    // A station too large for any field is refused as too large, the bound in the station's own form.
    const EntryCheck large = CheckEntry("Station", "10000000000+00.01", "Beginning Station", E);
    EXPECT_TRUE(large.tooLarge);
    EXPECT_EQ(large.message,
              "Invalid value: too large. Values this entry takes lie between -10,000,000,000+00.00 and 10,000,000,000+00.00.");
    EXPECT_TRUE(CheckEntry("Station", "1000000000+000.001", {}, M).tooLarge);
    EXPECT_EQ(CheckEntry("Station", "9999999999+99.99", {}, E).newValue, "999999999999.99");
    // Only station kinds read a "+": elsewhere it is no number, as before.
    EXPECT_EQ(CheckEntry("Length", "10+50", "Radius", E).message, "Invalid value: must be positive and numeric.");
    EXPECT_EQ(CheckEntry("Elevation", "10+50", "Offset", E).message, "Invalid grade: Must be numeric.");
    EXPECT_FALSE(IsMalformedStation("1+a", E));  // letters are the key filter's
    EXPECT_FALSE(IsMalformedStation("  ", E));
}

TEST(StationEntry, APlusIsTypedOnlyWhereItCanMakeAStation) {
    EXPECT_EQ(FilterKey("Station", u'+'), u'+');
    EXPECT_EQ(AllowStationKey(u'+'), u'+');
    for (const char* kind : {"Length", "Elevation", "MathNumber", "Money", "Angle", ""})
        EXPECT_EQ(FilterKey(kind, u'+'), 0) << kind;
    // The word on a key a station field refuses names the "+" among the keys it takes.
    EXPECT_EQ(KeysTakenMessage([](char16_t k) { return FilterKey("Station", k); }, FieldWord::Entry),
              "This entry takes only digits, \"+\", \"-\" and \".\".");
    // A "+" it refuses for its place says where it goes, with a station the field takes.
    struct Word {
        FieldWord field;
        int system;
        const char* message;
    };
    const Word words[] = {
        {FieldWord::Entry, E, "This entry takes \"+\" only where a station writes it, as in \"10+50\"."},
        {FieldWord::Entry, M, "This entry takes \"+\" only where a station writes it, as in \"1+050\"."},
        {FieldWord::Cell, E, "This cell takes \"+\" only where a station writes it, as in \"10+50\"."},
        {FieldWord::Cell, M, "This cell takes \"+\" only where a station writes it, as in \"1+050\"."},
    };
    for (const Word& w : words) {
        const std::string message = MisplacedPlusMessage(w.field, w.system);
        EXPECT_EQ(message, w.message);
        // Its example is a station of that system, typed "+" and all.
        const std::size_t open = message.rfind(" \"") + 2;
        const std::string example = message.substr(open, message.size() - open - 2);
        EXPECT_TRUE(StationAsNumber(example, w.system)) << example;
        EXPECT_TRUE(StationPlusFits(example)) << example;
    }
    EXPECT_TRUE(IsStationKind("Station"));
    EXPECT_FALSE(IsStationKind("Length"));

    // What the field would hold with the "+" typed (at the end, in the middle, over a selection).
    for (const char* fits : {"1+", "10+", "-1+", "0+", "10+50", "-12+34.56", "007+", "10+5.5"})
        EXPECT_TRUE(StationPlusFits(fits)) << fits;
    for (const char* never : {"+", "+10", "-+", "-+10", "10++", "10+50+", "1+0+5", "10.5+", "1-2+", ".+5", "1e+"})
        EXPECT_FALSE(StationPlusFits(never)) << never;
    // Typed key by key, a station of either system passes every "+" it has.
    for (const char* station : {"10+50.00", "-0+05", "1+050.000", "123+456"}) {
        const std::string text(station);
        EXPECT_TRUE(StationPlusFits(text.substr(0, text.find('+') + 1))) << station;
    }
}

TEST(StationEntry, AStationNotYetLeftIsConvertedAndAddedAsTheStationItNames) {
    // A units switch before the entry was left converts the station it holds.
    EXPECT_EQ(ConvertValueForSwitch("Station", "10+50", MetricKey, true).text, "320.04");
    EXPECT_EQ(ConvertValueForSwitch("Station", "0+320.040", EnglishKey, false).text, "1050");
    EXPECT_EQ(ConvertValueForSwitch("Station", "10+50", EnglishKey, false).text, "");  // not a Metric station

    std::vector<std::string> items;
    EXPECT_EQ(AddCustomStation(items, "10+50", E), StationAddOutcome::Added);
    EXPECT_EQ(AddCustomStation(items, "-0+50.5", E), StationAddOutcome::Added);
    EXPECT_EQ(AddCustomStation(items, "1+5", E), StationAddOutcome::NotANumber);
    EXPECT_EQ(AddCustomStation(items, "1+050", E), StationAddOutcome::NotANumber);
    EXPECT_EQ(items, (std::vector<std::string>{"-0+50.50", "10+50.00"}));
    items.clear();
    EXPECT_EQ(AddCustomStation(items, "1+050", M), StationAddOutcome::Added);
    EXPECT_EQ(AddCustomStation(items, "10+50", M), StationAddOutcome::NotANumber);
    EXPECT_EQ(items, std::vector<std::string>{"1+050.000"});
}
