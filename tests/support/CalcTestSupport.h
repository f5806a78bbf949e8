#pragma once
// Shared helpers for the Qt-free calculation tests.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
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

// A whole number of units of 10^-decimals as typed: UnitsText(-70925, 3)
// is "-70.925". Exact at any size, unlike a double written at that place.
inline std::string UnitsText(std::int64_t units, int decimals) {
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const std::uint64_t a = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string fraction = std::to_string(a % static_cast<std::uint64_t>(scale));
    std::string out = (units < 0 ? "-" : "") + std::to_string(a / static_cast<std::uint64_t>(scale));
    if (decimals > 0) out += "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    return out;
}

inline std::string ScientificText(double x, int decimals) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, decimals).ptr;
    return std::string(buf, static_cast<std::size_t>(end - buf));
}

// Independent search oracles in long double. `excess(x)` is how far x lies
// beyond its root, signed (the computed quantity less its target for one that
// rises through it): above 0 the root lies lower, below 0 higher.

// [low, high] halved until its ends are neighbouring long doubles or a
// midpoint is the root; the midpoint of what is left.
template <class Excess>
long double ExactHalve(long double low, long double high, Excess&& excess) {
    for (int pass = 0; pass < 400; ++pass) {
        const long double mid = (low + high) / 2;
        if (mid <= low || mid >= high) break;
        const long double e = excess(mid);
        if (e == 0) return mid;
        (e > 0 ? high : low) = mid;
    }
    return (low + high) / 2;
}

// A search's own bracket, halving and stop test (`accepts(x)`, at most
// `passes` times), then halving on to the long double's resolution. None
// where the search finds nothing or accepts a value whose bracket holds no
// sign change: there is no root to show.
template <class Excess, class Accepts>
std::optional<long double> ExactSearchRoot(long double low, long double high, int passes, Excess&& excess,
                                           Accepts&& accepts) {
    for (int pass = 1; pass <= passes; ++pass) {
        const long double x = (low + high) / 2;
        const long double e = excess(x);
        if (accepts(x)) {
            if (e == 0) return x;
            (e > 0 ? high : low) = x;
            if (excess(low) > 0 || excess(high) < 0) return std::nullopt;
            return ExactHalve(low, high, excess);
        }
        (e > 0 ? high : low) = x;
    }
    return std::nullopt;
}

}  // namespace velmora::test
