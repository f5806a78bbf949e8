/*
 * Turns a value converted on a units switch into plain decimal text. SwitchedText tries 15, 16,
 * then 17 significant digits, each written out by PlainDigits. It keeps the first text whose
 * reading, times the factor back, shows the source's shortest text again. When none does, it falls
 * back to KeptText of the converted value.
 */
#include "frame/core/SwitchedText.h"

#include "frame/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr int MaxDecimals = 24;

// The value with the given significant digits as a plain decimal text, no
// trailing zeros; empty when it would need more than MaxDecimals decimals.
std::string PlainDigits(double value, int significant) {
    char buf[64];
    // Scientific form with significant - 1 digits after the point gives exactly `significant`
    // digits, e.g. 0.0123 at 3 gives "1.23e-02".
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                   significant - 1);
    if (res.ec != std::errc()) return {};
    const std::string text(buf, res.ptr);
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits.push_back(text[i]);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Digits before the point are the exponent plus one; for "1.23e-02" that is -1, so the text is
    // "0.", one zero, then "123": 0.0123.
    const int intDigits = std::stoi(text.substr(e + 1)) + 1;
    const int decimals = static_cast<int>(digits.size()) - intDigits;
    if (decimals > MaxDecimals) return {};
    std::string out = value < 0 ? "-" : "";
    if (intDigits <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-intDigits), '0');
        out += digits;
    } else if (intDigits >= static_cast<int>(digits.size())) {
        out += digits;
        out.append(static_cast<std::size_t>(intDigits) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(intDigits));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(intDigits));
    }
    return out;
}

}  // namespace

std::string SwitchedText(double source, double converted) {
    // Without a finite, nonzero source and converted value there is no ratio to judge the way back
    // by, so only KeptText applies.
    if (converted == 0 || !std::isfinite(source) || source == 0) return KeptText(converted);
    return SwitchedText(source, converted, source / converted);
}

std::string SwitchedText(double source, double converted, double back) {
    if (!std::isfinite(converted)) return {};
    const std::string fallback = KeptText(converted);
    if (!std::isfinite(source) || !std::isfinite(back)) return fallback;
    const std::string home = ShortestText(source);
    for (int significant = 15; significant <= 17; ++significant) {
        const std::string text = PlainDigits(converted, significant);
        // More digits only add decimals, so a text refused for too many decimals ends the search.
        if (text.empty()) break;
        const std::optional<double> v = ReadNumericText(text);
        if (v && ShortestText(*v * back) == home) return text;
    }
    return fallback;
}

}  // namespace velmora
