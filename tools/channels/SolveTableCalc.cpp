/*
 * Converts numbers into table cells between systems. ConvertNumber scales and bounds the figure,
 * FullText keeps its exact value beside the formatted text, and ConvertNumericCell first reads a
 * cell's text.
 */
#include "tools/channels/SolveTableCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <charconv>
#include <cmath>

namespace velmora {

std::string FullText(double value) {
    if (!std::isfinite(value)) return {};
    if (value == 0) return "0";
    // The longest fixed-notation double runs past 300 digits, so 400 chars hold it; any failure
    // falls back to ShortestText.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc()) return ShortestText(value);
    return std::string(buf, res.ptr);
}

std::optional<ConvertedCell> ConvertNumber(double value, double factor, MeasurementSystem towards,
                                           std::string_view format) {
    double converted = 0.0;
    // For example, 2 cms towards English becomes 2 × 35.3146667215 = 70.63 cfs.
    if (towards == EnglishSystem)
        converted = value * factor;
    else if (towards == MetricSystem)
        converted = value / factor;
    else
        return std::nullopt;
    if (!std::isfinite(converted) || std::fabs(converted) > LargestShownValue) return std::nullopt;
    return ConvertedCell{FullText(converted), FormatPattern(converted, format)};
}

std::optional<ConvertedCell> ConvertNumericCell(std::string_view text, double factor, MeasurementSystem towards,
                                                std::string_view format) {
    const std::optional<double> value = ReadNumericText(text);
    if (!value) return std::nullopt;
    return ConvertNumber(*value, factor, towards, format);
}

}  // namespace velmora
