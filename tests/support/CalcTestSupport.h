#pragma once
// Shared helpers for the Qt-free calculation tests.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace velmora::test {

// An angle as the program writes it: degrees, the degree sign, two-digit
// minutes and seconds.
inline std::string Dms(int d, int m, int s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d\xC2\xB0%02d'%02d\"", d, m, s);
    return buf;
}

// A number text read and written with "." whatever the locale: the test
// programs run under a locale with a decimal comma too.
inline double ReadNumber(std::string_view text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

inline std::string FixedText(double x, int decimals) {
    char buf[400];
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals).ptr;
    return std::string(buf, static_cast<std::size_t>(end - buf));
}

inline std::string ScientificText(double x, int decimals) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, decimals).ptr;
    return std::string(buf, static_cast<std::size_t>(end - buf));
}

}  // namespace velmora::test
