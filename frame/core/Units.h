#pragma once
// Measurement systems and the one table of value kinds: unit labels, display
// formats, conversion between systems, accepted keys and the check on leaving.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

using MeasurementSystem = std::int32_t;
inline constexpr MeasurementSystem EnglishSystem = 1;
inline constexpr MeasurementSystem MetricSystem = 2;

inline constexpr std::string_view EnglishKey = "miEnglish";
inline constexpr std::string_view MetricKey = "miMetric";

// "English" for 1, "Metric" for 2, "" otherwise.
std::string SystemName(MeasurementSystem system);
// "miEnglish" for 1, "miMetric" for any other value.
std::string SystemKey(MeasurementSystem system);
// 1 for "miEnglish", 2 for "miMetric", 0 for any other key.
MeasurementSystem SystemOfUnitKey(std::string_view key);

// Station: the signed decimals and the "+" of a station ("10+50").
enum class KeySet { None, Unsigned, Signed, Integer, Station };
enum class EntryCheckKind { None, PositiveNumber, PositiveInteger, Angle, Number, Money };

// Conversion of a value into a system: multiply by factor, round half to even
// to decimals.
struct UnitConversion {
    double factor;
    int decimals;
};

struct ValueKindInfo {
    std::string_view kind;
    std::string_view englishLabel;
    std::string_view metricLabel;
    std::string_view englishFormat;
    std::string_view metricFormat;
    std::optional<UnitConversion> toEnglish;  // from Metric
    std::optional<UnitConversion> toMetric;   // from English
    KeySet keys;
    EntryCheckKind check;
    std::string_view noun;         // of the number check: "grade", "station", "number"
    std::optional<int> rounding;   // decimals of the accepted value, half to even
};

// The whole table, one row per kind, in a fixed order.
std::span<const ValueKindInfo> ValueKindTable();
// The row of a kind (compared exactly, letter case included); a kind not in
// the table gets the fallback row (no labels, no keys, no check).
const ValueKindInfo& KindInfo(std::string_view kind);
bool IsKnownKind(std::string_view kind);
bool IsAngleKind(std::string_view kind);  // "Angle", "PositiveAngle", "Bearing"
// A kind whose fields take a station typed as the program writes it ("Station").
bool IsStationKind(std::string_view kind);

// The kind's label: Metric column when the key is exactly "miMetric".
std::string UnitLabel(std::string_view key, std::string_view kind);
std::string UnitLabelFor(MeasurementSystem system, std::string_view kind);
// Whether a unit label with this tag is relabelled (neither "" nor "Misc").
bool IsRelabelledTag(std::string_view tag);
// The kind's display format for system 1 or 2; "" for any other system.
std::string DisplayFormatFor(MeasurementSystem system, std::string_view kind = "Length");
// "0+00.00" for 1, "0+000.000" for any other value.
std::string StationFormat(MeasurementSystem system);

// The conversion of a kind's value into the system of key ("miEnglish" or
// "miMetric"); empty when the kind has none or the key is neither.
std::optional<UnitConversion> ConversionFor(std::string_view kind, std::string_view key);

// "" when the text is blank or not numeric; otherwise its number (read whole,
// exponent included) times factor, rounded half to even to decimals, as the
// shortest text. A product beyond the range of a double gives "".
std::string ConvertText(std::string_view text, double factor, int decimals);

// The value a units switch gives: value times factor at full precision;
// empty when the product is not finite or lies beyond LargestShownValue, so
// that no field could show it.
std::optional<double> SwitchedNumber(double value, double factor);

// What a units switch does to one editor's value or grid cell. isEnglish is
// the window's system before the switch.
struct SwitchedValue {
    enum class Outcome {
        Kept,        // same system, kind without factor, empty value, unknown key
        Converted,   // text is the new value ("" for a text that is not a number)
        OutOfRange,  // the converted value is not finite or too large to show
    };
    Outcome outcome = Outcome::Kept;
    std::string text;
    bool operator==(const SwitchedValue&) const = default;
};
// The value is converted at full precision (kept as SwitchedText); only
// "IntegerLength" is rounded, to its whole numbers, with the "1" rule
// towards Metric.
SwitchedValue ConvertValueForSwitch(std::string_view kind, std::string_view valueText, std::string_view newKey,
                                    bool isEnglish);

// What a units switch does to one custom-station list item: its new station
// text, or empty when it stays (same system, unknown key).
std::optional<std::string> ConvertCustomStationItem(std::string_view item, std::string_view newKey,
                                                    bool isEnglish);

}  // namespace velmora
