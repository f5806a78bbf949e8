#pragma once
// What the sewer-pipe, orifice and weir tables share: the unit factors of
// their columns and the conversion of one cell between systems. A converted
// cell keeps its full value and is shown in the target system's format, so
// a switch to Metric and back gives each cell its value again.
#include "frame/core/Constants.h"
#include "frame/core/Units.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// English units per Metric unit.
inline constexpr double FlowFactor = 35.3146667215;          // cfs per cms
inline constexpr double SmallLengthFactor = 0.0393700787402;  // in per mm
inline constexpr double LengthFactor = 1.0 / MetresPerFoot;   // ft per m
inline constexpr double AreaFactor = 10.7639104167;          // sq ft per sq m

// One cell as a conversion writes it: its full value and its shown text.
struct ConvertedCell {
    std::string value;
    std::string text;
};

// The shortest plain text that reads back as exactly this double (no
// exponent; a tiny value runs long). Kept as a converted cell's value, so a
// switch there and back loses nothing the display could show.
std::string FullText(double value);

// A number converted towards a system: multiplied by the factor towards
// English, divided by it towards Metric; written as its full value and shown
// through the format. None when the system is neither or the result is not
// finite or would be shown beyond the largest shown value.
std::optional<ConvertedCell> ConvertNumber(double value, double factor, MeasurementSystem towards,
                                           std::string_view format);
// The same for a cell's text; a blank or non-numeric text gives none.
std::optional<ConvertedCell> ConvertNumericCell(std::string_view text, double factor, MeasurementSystem towards,
                                                std::string_view format);

}  // namespace velmora
