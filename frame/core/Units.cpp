/*
 * Describes every value kind in one table row (labels, display formats, conversions each way,
 * keys, entry check, noun and rounding) and converts typed values when the measurement system is
 * switched. Each kind lookup scans the table and falls back to a blank row for any unknown kind,
 * so callers always get a row. A switch reads the value text, multiplies it by the kind's factor
 * into the new system and bounds the product. It then writes an integer kind rounded, and any
 * other kind through SwitchedText with the factor back. System names, keys and unit keys are
 * mapped both ways here too.
 */
#include "frame/core/Units.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/SwitchedText.h"

#include <array>
#include <cmath>

namespace velmora {

namespace {

using K = KeySet;
using C = EntryCheckKind;

// Kept as the reciprocal of MetresPerFoot, so metres become feet by this factor and feet become
// metres by MetresPerFoot. It is also the number of feet in one metre, used as the threshold for
// an IntegerLength below one metre.
constexpr double FeetPerMetre = 1.0 / MetresPerFoot;

// A kind whose English value is the Metric one times c (and back divided).
constexpr std::optional<UnitConversion> Times(double c, int decimals) { return UnitConversion{c, decimals}; }
// Stores 1/c, so a kind built with Times(c) to English and Over(c) to Metric multiplies by c one
// way and divides by it the other.
constexpr std::optional<UnitConversion> Over(double c, int decimals) { return UnitConversion{1.0 / c, decimals}; }
constexpr std::optional<UnitConversion> None() { return std::nullopt; }
// The digits the accepted value is rounded to; NoRound leaves the accepted value as typed.
constexpr std::optional<int> Round(int d) { return d; }
constexpr std::optional<int> NoRound() { return std::nullopt; }

// kind, labels (English, Metric), formats (English, Metric), to English,
// to Metric, keys, check, noun, rounding of the accepted value.
constexpr std::array<ValueKindInfo, 29> Table{{
    {"Length", "ft", "m", "###0.00", "###0.000", Times(FeetPerMetre, 5), Times(MetresPerFoot, 5), K::Unsigned, C::PositiveNumber, "", Round(3)},
    {"Station", "ft", "m", "0+00.00", "0+000.000", Times(FeetPerMetre, 5), Times(MetresPerFoot, 5), K::Station, C::Number, "station", Round(3)},
    {"Elevation", "ft", "m", "###0.00", "###0.000", Times(FeetPerMetre, 5), Times(MetresPerFoot, 5), K::Signed, C::Number, "grade", Round(5)},
    {"IntegerLength", "ft", "m", "#.", "#.", Times(FeetPerMetre, 0), Times(MetresPerFoot, 0), K::Integer, C::PositiveInteger, "", NoRound()},
    {"SmallLength", "in", "mm", "#0.00", "#0.000", Times(0.0393700787402, 5), Over(0.0393700787402, 5), K::Unsigned, C::PositiveNumber, "", Round(3)},
    {"Flow", "cfs", "cms", "#0.00", "#0.000", Times(35.3146667215, 5), Over(35.3146667215, 7), K::Unsigned, C::PositiveNumber, "", Round(3)},
    {"SmallFlow", "gpm", "L/m", "#0.00", "#0.000", Times(0.264172052358, 5), Over(0.264172052358, 5), K::Unsigned, C::PositiveNumber, "", Round(3)},
    {"Speed", "mph", "kph", "###0.00", "###0.000", Times(0.621371192237, 5), Over(0.621371192237, 5), K::Unsigned, C::PositiveNumber, "", Round(3)},
    // Typed and checked like "Speed": otherwise nothing could be entered.
    {"SmallSpeed", "fps", "m/s", "#0.00", "#0.000", Times(FeetPerMetre, 5), Times(MetresPerFoot, 5), K::Unsigned, C::PositiveNumber, "", Round(3)},
    {"Area", "sq ft", "sq m", "#0.00", "#0.000", Times(10.7639104167, 5), Over(10.7639104167, 5), K::Unsigned, C::PositiveNumber, "", Round(3)},
    {"Volume", "cu yd", "cu m", "#0.00", "#0.000", Times(1.30795061931, 5), Over(1.30795061931, 5), K::Signed, C::Number, "grade", Round(5)},
    {"Pressure", "ksi", "MPa", "#0.00", "#0.000", Times(0.14503773773, 5), Over(0.14503773773, 5), K::Unsigned, C::PositiveNumber, "", Round(3)},
    {"MediumPressure", "psf", "kg/sm", "#0.00", "#0.000", Times(0.2048161436228204, 5), Over(0.2048161436228204, 5), K::Unsigned, C::PositiveNumber, "", Round(3)},
    {"SmallPressure", "psi", "kPa", "#0.00", "#0.000", Times(0.14503773773, 5), Over(0.14503773773, 5), K::Signed, C::Number, "grade", Round(5)},
    {"Force", "lbs", "kg", "#0.00", "#0.000", Times(2.20462262185, 6), Over(2.20462262185, 6), K::Unsigned, C::PositiveNumber, "", Round(3)},
    {"Slope", "H:V", "H:V", "#0.0000", "#0.0000", None(), None(), K::Signed, C::Number, "grade", Round(5)},
    {"Grade", "%", "%", "#0.00", "#0.00", None(), None(), K::Signed, C::Number, "grade", Round(5)},
    {"Percent", "%", "%", "#0.00", "#0.00", None(), None(), K::Signed, C::Number, "grade", Round(5)},
    {"PositivePercent", "", "", "#0.00", "#0.000", None(), None(), K::Unsigned, C::PositiveNumber, "", Round(3)},
    {"Angle", "d.mmss", "d.mmss", "#0.0000", "#0.0000", None(), None(), K::Signed, C::Angle, "", Round(6)},
    {"PositiveAngle", "", "", "#0.00", "#0.000", None(), None(), K::Unsigned, C::Angle, "", Round(6)},
    {"Bearing", "", "", "#0.00", "#0.000", None(), None(), K::Signed, C::Angle, "", Round(6)},
    {"Time", "min", "min", "#0.00", "#0.000", None(), None(), K::None, C::None, "", NoRound()},
    {"Friction", "", "", "#0.000", "#0.000", None(), None(), K::Unsigned, C::None, "", NoRound()},
    {"PumpFriction", "", "", "#0.000000", "#0.000000", None(), None(), K::Signed, C::None, "", NoRound()},
    {"Integer", "", "", "#", "#", None(), None(), K::Integer, C::PositiveInteger, "", NoRound()},
    {"PositiveInteger", "", "", "#0.00", "#0.000", None(), None(), K::Unsigned, C::PositiveInteger, "", NoRound()},
    {"MathNumber", "", "", "#0.00", "#0.000", None(), None(), K::Signed, C::Number, "number", NoRound()},
    {"Money", "", "", "#,##0.00", "#,##0.00", None(), None(), K::Signed, C::Money, "", NoRound()},
}};

// Every other text ("Misc", "LargeArea", "", ...).
constexpr ValueKindInfo Fallback{"", "", "", "#0.00", "#0.000", None(), None(), K::None, C::None, "", NoRound()};

}  // namespace

// Any system other than the two gives an empty name.
std::string SystemName(MeasurementSystem system) {
    if (system == EnglishSystem) return "English";
    if (system == MetricSystem) return "Metric";
    return {};
}

// Unlike SystemName, any system that is not EnglishSystem gives MetricKey.
std::string SystemKey(MeasurementSystem system) {
    return std::string(system == EnglishSystem ? EnglishKey : MetricKey);
}

// Any other key, including an empty one, gives 0.
MeasurementSystem SystemOfUnitKey(std::string_view key) {
    if (key == EnglishKey) return EnglishSystem;
    if (key == MetricKey) return MetricSystem;
    return 0;
}

std::span<const ValueKindInfo> ValueKindTable() { return Table; }

// First matching row wins; an unknown kind gets Fallback itself, not a copy, which is what
// IsKnownKind tests.
const ValueKindInfo& KindInfo(std::string_view kind) {
    for (const ValueKindInfo& row : Table) {
        if (row.kind == kind) return row;
    }
    return Fallback;
}

// Compares addresses, not contents: Fallback is the one row outside Table.
bool IsKnownKind(std::string_view kind) { return &KindInfo(kind) != &Fallback; }

bool IsAngleKind(std::string_view kind) { return KindInfo(kind).check == EntryCheckKind::Angle; }

bool IsStationKind(std::string_view kind) { return KindInfo(kind).keys == KeySet::Station; }

// Any key other than MetricKey, unknown ones included, gives the English label.
std::string UnitLabel(std::string_view key, std::string_view kind) {
    const ValueKindInfo& k = KindInfo(kind);
    return std::string(key == MetricKey ? k.metricLabel : k.englishLabel);
}

std::string UnitLabelFor(MeasurementSystem system, std::string_view kind) {
    return UnitLabel(SystemKey(system), kind);
}

// Only an empty tag and "Misc" are left unrelabelled.
bool IsRelabelledTag(std::string_view tag) { return !tag.empty() && tag != "Misc"; }

// An unknown system gives an empty format rather than either one.
std::string DisplayFormatFor(MeasurementSystem system, std::string_view kind) {
    const ValueKindInfo& k = KindInfo(kind);
    if (system == EnglishSystem) return std::string(k.englishFormat);
    if (system == MetricSystem) return std::string(k.metricFormat);
    return {};
}

// Fixed here, not read from the table, though it matches the Station row's two formats.
std::string StationFormat(MeasurementSystem system) {
    return system == EnglishSystem ? "0+00.00" : "0+000.000";
}

// Gives the conversion into the system the key names: Length with EnglishKey multiplies by
// FeetPerMetre to 5 decimals. A kind without factors, or any other key, gives none.
std::optional<UnitConversion> ConversionFor(std::string_view kind, std::string_view key) {
    const ValueKindInfo& k = KindInfo(kind);
    if (key == EnglishKey) return k.toEnglish;
    if (key == MetricKey) return k.toMetric;
    return std::nullopt;
}

// Empty when the text does not read as a number or the product is not finite. With factor 2 and 1
// decimal, "1.26" gives 2.52, rounded to "2.5".
std::string ConvertText(std::string_view text, double factor, int decimals) {
    const std::optional<double> v = ReadNumericText(text);
    if (!v) return {};
    const double product = *v * factor;
    if (!std::isfinite(product)) return {};
    return ShortestText(RoundHalfEven(product, decimals));
}

// None when the product overflows or exceeds LargestShownValue in magnitude, so a switched value
// can still be shown.
std::optional<double> SwitchedNumber(double value, double factor) {
    const double product = value * factor;
    if (!std::isfinite(product) || std::fabs(product) > LargestShownValue) return std::nullopt;
    return product;
}

// A default result (empty text) leaves the value as it was: no text, no change of system, or a
// kind with no conversion.
SwitchedValue ConvertValueForSwitch(std::string_view kind, std::string_view valueText, std::string_view newKey,
                                    bool isEnglish) {
    using Outcome = SwitchedValue::Outcome;
    if (valueText.empty()) return {};
    const bool toEnglish = newKey == EnglishKey && !isEnglish;
    const bool toMetric = newKey == MetricKey && isEnglish;
    if (!toEnglish && !toMetric) return {};
    const std::optional<UnitConversion> c = ConversionFor(kind, newKey);
    if (!c) return {};
    const bool integer = kind == "IntegerLength";
    // An integer length is at least one metre: "3" feet is below FeetPerMetre and becomes "1"
    // rather than a rounded 0 or 1.
    if (toMetric && integer && LeadingNumber(valueText) < FeetPerMetre) {
        return {Outcome::Converted, "1"};  // less than one metre still counts as one
    }
    // A station text that is not a plain number is read through StationAsNumber in the old system
    // before conversion.
    std::optional<double> v = ReadNumericText(valueText);
    // A station typed as the old system writes it ("10+50") and not yet left.
    if (const auto station = IsStationKind(kind) && !v ? StationAsNumber(valueText, isEnglish ? EnglishSystem : MetricSystem)
                                                       : std::nullopt)
        v = ReadNumericText(*station);
    // A text that still cannot be read is converted to empty text, not reported out of range.
    if (!v) return {Outcome::Converted, {}};
    const std::optional<double> converted = SwitchedNumber(*v, c->factor);
    if (!converted) return {Outcome::OutOfRange, {}};
    // Every Table row has both conversions or neither, so once c exists the conversion back does
    // too and back may be dereferenced.
    const std::optional<UnitConversion> back = ConversionFor(kind, toEnglish ? MetricKey : EnglishKey);
    // Rounding a converted value would move it on every switch there and back;
    // only an integer kind holds whole numbers.
    return {Outcome::Converted, integer ? ShortestText(RoundHalfEven(*converted, c->decimals)) : SwitchedText(*v, *converted, back->factor)};
}

// A custom station item is parsed as a number, changed between feet and metres and written in the
// new system's station format; none when the switch does not change the system.
std::optional<std::string> ConvertCustomStationItem(std::string_view item, std::string_view newKey,
                                                    bool isEnglish) {
    if (newKey == EnglishKey && !isEnglish) return FormatStation(EnglishSystem, ParseNumber(item) / MetresPerFoot);
    if (newKey == MetricKey && isEnglish) return FormatStation(MetricSystem, ParseNumber(item) * MetresPerFoot);
    return std::nullopt;
}

}  // namespace velmora
