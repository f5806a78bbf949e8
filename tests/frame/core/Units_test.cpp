/*
 * Checks the unit-system tables and the value conversions used when the user switches between
 * English (system 1, key "miEnglish") and Metric (system 2, key "miMetric"). The numbered systems,
 * the key strings and the value kinds all lead into one label and format table. Conversion runs at
 * two levels. ConvertText scales a number text by a factor and rounds it to a count of decimals.
 * ConvertValueForSwitch decides, from the kind and the target key against the current system,
 * whether a stored value must change. It can report the value as converted, out of range, or left
 * alone.
 */
#include "frame/core/Units.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

using namespace velmora;

// Only 1 and 2 have names. A system outside them gets the empty name, but its key and station
// format fall to the metric ones, as 5 and 0 show.
TEST(Units, SystemNamesAndKeys) {
    EXPECT_EQ(SystemName(1), "English");
    EXPECT_EQ(SystemName(2), "Metric");
    EXPECT_EQ(SystemName(0), "");
    EXPECT_EQ(SystemKey(1), "miEnglish");
    EXPECT_EQ(SystemKey(2), "miMetric");
    EXPECT_EQ(SystemKey(5), "miMetric");
    EXPECT_EQ(StationFormat(1), "0+00.00");
    EXPECT_EQ(StationFormat(2), "0+000.000");
    EXPECT_EQ(StationFormat(0), "0+000.000");
}

TEST(Units, LabelsAndFormatsOfEveryKind) {
    struct Row { const char* kind; const char* en; const char* me; const char* enFmt; const char* meFmt; };
    const Row rows[] = {
        {"Length", "ft", "m", "###0.00", "###0.000"},
        {"Station", "ft", "m", "0+00.00", "0+000.000"},
        {"Elevation", "ft", "m", "###0.00", "###0.000"},
        {"IntegerLength", "ft", "m", "#.", "#."},
        {"SmallLength", "in", "mm", "#0.00", "#0.000"},
        {"Flow", "cfs", "cms", "#0.00", "#0.000"},
        {"SmallFlow", "gpm", "L/m", "#0.00", "#0.000"},
        {"Speed", "mph", "kph", "###0.00", "###0.000"},
        {"SmallSpeed", "fps", "m/s", "#0.00", "#0.000"},
        {"Area", "sq ft", "sq m", "#0.00", "#0.000"},
        {"Volume", "cu yd", "cu m", "#0.00", "#0.000"},
        {"Pressure", "ksi", "MPa", "#0.00", "#0.000"},
        {"MediumPressure", "psf", "kg/sm", "#0.00", "#0.000"},
        {"SmallPressure", "psi", "kPa", "#0.00", "#0.000"},
        {"Force", "lbs", "kg", "#0.00", "#0.000"},
        {"Slope", "H:V", "H:V", "#0.0000", "#0.0000"},
        {"Grade", "%", "%", "#0.00", "#0.00"},
        {"Percent", "%", "%", "#0.00", "#0.00"},
        {"PositivePercent", "", "", "#0.00", "#0.000"},
        {"Angle", "d.mmss", "d.mmss", "#0.0000", "#0.0000"},
        {"PositiveAngle", "", "", "#0.00", "#0.000"},
        {"Bearing", "", "", "#0.00", "#0.000"},
        {"Time", "min", "min", "#0.00", "#0.000"},
        {"Friction", "", "", "#0.000", "#0.000"},
        {"PumpFriction", "", "", "#0.000000", "#0.000000"},
        {"Integer", "", "", "#", "#"},
        {"PositiveInteger", "", "", "#0.00", "#0.000"},
        {"MathNumber", "", "", "#0.00", "#0.000"},
        {"Money", "", "", "#,##0.00", "#,##0.00"},
        {"Misc", "", "", "#0.00", "#0.000"},
        {"LargeArea", "", "", "#0.00", "#0.000"},
        {"", "", "", "#0.00", "#0.000"},
        {"length", "", "", "#0.00", "#0.000"},  // kinds are compared with their letter case
    };
    for (const Row& r : rows) {
        EXPECT_EQ(UnitLabel("miEnglish", r.kind), r.en) << r.kind;
        EXPECT_EQ(UnitLabel("miMetric", r.kind), r.me) << r.kind;
        // A key that is neither of the two reads as English, so any unknown key gets the English
        // label.
        EXPECT_EQ(UnitLabel("other", r.kind), r.en) << r.kind;
        EXPECT_EQ(UnitLabelFor(1, r.kind), r.en) << r.kind;
        EXPECT_EQ(UnitLabelFor(2, r.kind), r.me) << r.kind;
        EXPECT_EQ(DisplayFormatFor(1, r.kind), r.enFmt) << r.kind;
        EXPECT_EQ(DisplayFormatFor(2, r.kind), r.meFmt) << r.kind;
        // System 3 has no format for any kind, not even the default one.
        EXPECT_EQ(DisplayFormatFor(3, r.kind), "") << r.kind;
    }
    // With no kind given, the metric default is the Length format.
    EXPECT_EQ(DisplayFormatFor(2), "###0.000");
    // Four of the rows are not entries of the table. The set below fails a row whose kind is
    // already in the table, so each kind appears there once.
    EXPECT_EQ(ValueKindTable().size(), std::size(rows) - 4);
    std::set<std::string_view> kinds;
    for (const ValueKindInfo& k : ValueKindTable()) EXPECT_TRUE(kinds.insert(k.kind).second) << k.kind;
    EXPECT_TRUE(IsRelabelledTag("Length"));
    EXPECT_FALSE(IsRelabelledTag("Misc"));
    EXPECT_FALSE(IsRelabelledTag(""));
}

TEST(Units, ConvertText) {
    // 100 / 0.3048 = 328.0839895..., which rounds to 5 decimals as 328.08399. Multiplying back by
    // 0.3048 lands on 100.000000..., and the trailing zeros and point are dropped.
    EXPECT_EQ(ConvertText("100", 1 / 0.3048, 5), "328.08399");
    EXPECT_EQ(ConvertText("328.08399", 0.3048, 5), "100");
    EXPECT_EQ(ConvertText("1E-05", 1000, 5), "0.01");  // the exponent is read, not dropped
    EXPECT_EQ(ConvertText("", 2, 5), "");
    EXPECT_EQ(ConvertText("   ", 2, 5), "");
    EXPECT_EQ(ConvertText("abc", 2, 5), "");
    // A station text is not a plain number, so the conversion gives the empty text, as it does for
    // blank or non-numeric input.
    EXPECT_EQ(ConvertText("12+34.50", 2, 5), "");
    // 1e308 × 10 overflows a double, and an overflowed product gives the empty text rather than a
    // figure.
    EXPECT_EQ(ConvertText("1e308", 10, 5), "");
    // The half-way value comes out at 0.12, not 0.13.
    EXPECT_EQ(ConvertText("0.125", 1, 2), "0.12");
}

// A default SwitchedValue means nothing changes, and the text is left as it stands. A value
// converts only when the key names the other system from the one the isEnglish flag says is
// current. Kinds without a unit (Grade, Slope, Misc) never convert.
TEST(Units, ValueConversionOnSwitch) {
    using O = SwitchedValue::Outcome;
    struct Row {
        const char* kind;
        const char* value;
        const char* key;
        bool isEnglish;
        SwitchedValue expected;
    };
    // IntegerLength results are whole numbers. 3 ft is 0.9144 m, which shows as "1", and 1 m is
    // 3.28 ft, which shows as "3".
    const Row rows[] = {
        {"Length", "100", "miEnglish", false, {O::Converted, "328.0839895013123"}},  // 16 digits to come back
        {"Length", "328.0839895013123", "miMetric", true, {O::Converted, "100"}},
        {"Length", "100", "miEnglish", true, {}},  // already English
        {"Length", "100", "miMetric", false, {}},
        {"Length", "100", "other", true, {}},
        {"Length", "", "miMetric", true, {}},      // empty stays empty
        {"Length", "", "miEnglish", false, {}},
        {"Length", "n/a", "miMetric", true, {O::Converted, ""}},  // not a number: emptied
        {"Length", "1e-300", "miMetric", true, {O::Converted, "0"}},  // never hundreds of zeros
        {"IntegerLength", "3", "miMetric", true, {O::Converted, "1"}},
        {"IntegerLength", "10", "miMetric", true, {O::Converted, "3"}},
        {"IntegerLength", "-4", "miMetric", true, {O::Converted, "1"}},
        {"IntegerLength", "1", "miEnglish", false, {O::Converted, "3"}},
        {"Flow", "1", "miMetric", true, {O::Converted, "0.0283168465919909"}},
        {"Flow", "1", "miEnglish", false, {O::Converted, "35.3146667215"}},
        {"SmallLength", "1", "miMetric", true, {O::Converted, "25.3999999999726"}},
        {"Speed", "60", "miMetric", true, {O::Converted, "96.5606400000519"}},
        {"SmallSpeed", "10", "miMetric", true, {O::Converted, "3.048"}},
        {"Force", "1", "miMetric", true, {O::Converted, "0.453592369999748"}},
        {"Station", "1234.5", "miMetric", true, {O::Converted, "376.2756"}},
        {"Elevation", "-10", "miMetric", true, {O::Converted, "-3.048"}},
        {"Grade", "2.5", "miMetric", true, {}},
        {"Slope", "2.5", "miEnglish", false, {}},
        {"Misc", "2.5", "miMetric", true, {}},
        // What no field could show in the new system is out of range.
        {"Length", "999999999999", "miEnglish", false, {O::OutOfRange, ""}},
        {"Flow", "-30000000000", "miEnglish", false, {O::OutOfRange, ""}},
        {"Length", "1e308", "miEnglish", false, {O::OutOfRange, ""}},
        {"Length", "999999999999", "miMetric", true, {O::Converted, "304799999999.6952"}},
    };
    for (const Row& r : rows) {
        // The outcome and the text are checked apart, so a converted value that should be emptied
        // is told from one left alone.
        const SwitchedValue got = ConvertValueForSwitch(r.kind, r.value, r.key, r.isEnglish);
        EXPECT_EQ(got.outcome, r.expected.outcome) << r.kind << " " << r.value << " " << r.key;
        EXPECT_EQ(got.text, r.expected.text) << r.kind << " " << r.value << " " << r.key;
    }
}

// Going to metric and back must give the exact text typed. The metric side must therefore keep
// enough digits for the return trip to land on the same decimal.
TEST(Units, SwitchingThereAndBackKeepsTheValue) {
    for (const char* kind : {"Length", "Flow", "SmallFlow", "Area", "Volume", "Force", "MediumPressure"}) {
        for (const char* value : {"0.987654321", "123456.789012", "0.000123456789", "-7.25"}) {
            const SwitchedValue metric = ConvertValueForSwitch(kind, value, "miMetric", true);
            ASSERT_EQ(metric.outcome, SwitchedValue::Outcome::Converted) << kind << " " << value;
            const SwitchedValue back = ConvertValueForSwitch(kind, metric.text, "miEnglish", false);
            EXPECT_EQ(back.text, value) << kind;
        }
    }
}

// A custom station converts through its full length. 12+34.50 ft is 1234.50 ft, and × 0.3048 that
// is 376.2756 m, which becomes "0+376.276" in the three-decimal metric station format. No change
// is due when the key matches the current system or is unknown, and those cases give nullopt.
TEST(Units, CustomStationItemsOnSwitch) {
    EXPECT_EQ(ConvertCustomStationItem("12+34.50", "miMetric", true), "0+376.276");
    EXPECT_EQ(ConvertCustomStationItem("0+376.276", "miEnglish", false), "12+34.50");
    EXPECT_EQ(ConvertCustomStationItem("12+34.50", "miMetric", false), std::nullopt);
    EXPECT_EQ(ConvertCustomStationItem("12+34.50", "miEnglish", true), std::nullopt);
    EXPECT_EQ(ConvertCustomStationItem("12+34.50", "x", true), std::nullopt);
}

// Only the exact key strings are read, and any other text, "Metric" included, gives 0.
TEST(Units, SystemOfUnitKeyReadsOnlyTheTwoKeys) {
    EXPECT_EQ(velmora::SystemOfUnitKey("miEnglish"), 1);
    EXPECT_EQ(velmora::SystemOfUnitKey("miMetric"), 2);
    EXPECT_EQ(velmora::SystemOfUnitKey("Metric"), 0);
    EXPECT_EQ(velmora::SystemOfUnitKey(""), 0);
}
