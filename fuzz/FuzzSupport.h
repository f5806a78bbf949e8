#pragma once
// What every fuzz target shares: a reader that turns the fuzzer's bytes into
// numbers and texts, and the properties every calculation must keep whatever
// it is given. A broken property aborts, so the fuzzer keeps the input.
#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "property broken: %s: [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// Reads the fuzzer's bytes front to back; past the end everything reads as 0 or "".
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool Bool() { return Byte() & 1; }
    // A whole number in [lo, hi].
    long long Int(long long lo, long long hi) {
        unsigned long long v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | Byte();
        const unsigned long long span = static_cast<unsigned long long>(hi - lo) + 1;
        return span == 0 ? lo + static_cast<long long>(v) : lo + static_cast<long long>(v % span);
    }
    // Any double the bit pattern gives: huge, tiny, negative, inf and NaN too.
    double AnyDouble() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | Byte();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // A value users plausibly type: mostly ordinary magnitudes, sometimes
    // extreme ones, zero and negatives.
    double Number() {
        switch (Byte() % 8) {
            case 0: return 0.0;
            case 1: return AnyDouble();
            case 2: return -static_cast<double>(Int(0, 100000)) / 100.0;
            case 3: return static_cast<double>(Int(0, 1000000000000LL)) / 1000.0;
            default: return static_cast<double>(Int(0, 10000000)) / 1000.0;
        }
    }
    // A text of at most maxLength bytes, mostly from the characters of numbers.
    std::string Text(std::size_t maxLength = 24) {
        static constexpr char alphabet[] = "0123456789.-+eE ,1x";
        const std::size_t n = static_cast<std::size_t>(Int(0, static_cast<long long>(maxLength)));
        std::string s;
        for (std::size_t i = 0; i < n && !Empty(); ++i) {
            const std::uint8_t b = Byte();
            s.push_back(b < 200 ? alphabet[b % (sizeof alphabet - 1)] : static_cast<char>(b));
        }
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A text taken byte for byte: a length byte (up to maxLength), then that many
// bytes, any bytes, so a seed file can spell out typed and shown texts as they are.
inline std::string RawText(Input& in, std::size_t maxLength) {
    const std::size_t n = in.Byte() % (maxLength + 1);
    std::string s;
    for (std::size_t i = 0; i < n && !in.Empty(); ++i) s.push_back(static_cast<char>(in.Byte()));
    return s;
}
// The fuzzer's bytes as lines, one entry a line, so a seed is a plain text
// file a person can write ("1000\n30.1530\n..."). Past the end every line
// is "".
class Lines {
public:
    Lines(const std::uint8_t* data, std::size_t size)
        : text_(reinterpret_cast<const char*>(data), data ? size : 0) {}
    bool Empty() const { return pos_ >= text_.size(); }
    std::string Next() {
        if (Empty()) return {};
        const std::size_t end = text_.find('\n', pos_);
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
        std::string line(text_.substr(pos_, stop - pos_));
        pos_ = stop + 1;
        return line;
    }
    // The next line read whole as a number; empty when it is not one.
    std::optional<double> Number() { return ReadNumericText(Next()); }
    double NumberOr(double fallback) { return Number().value_or(fallback); }
    // A small whole number in [lo, hi] from the next line: the line's number
    // when it is one in range ("2" in a seed), else chosen by its first byte.
    int Choice(int lo, int hi) {
        const std::string line = Next();
        if (const auto v = ReadNumericText(line); v && *v >= lo && *v <= hi && *v == static_cast<int>(*v))
            return static_cast<int>(*v);
        const int b = line.empty() ? 0 : static_cast<unsigned char>(line[0]);
        return lo + b % (hi - lo + 1);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

inline void CheckFinite(double x, const char* what) {
    if (!std::isfinite(x)) Fail(what, "not finite");
}

// A number text a window shows: no exponent, no inf or nan, bounded length.
// Letters are allowed only where the text is not a number at all (a status
// word such as "Right" or "Infinite").
inline void CheckPlainText(std::string_view s, const char* what, std::size_t maxLength = 40) {
    if (s.size() > maxLength) Fail(what, s);
    bool digit = false;
    for (char c : s) digit = digit || (c >= '0' && c <= '9');
    if (!digit) return;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool exponent = (c == 'e' || c == 'E') && i + 1 < s.size() &&
                              (s[i + 1] == '+' || s[i + 1] == '-' || (s[i + 1] >= '0' && s[i + 1] <= '9')) &&
                              i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9';
        if (exponent) Fail(what, s);
    }
    for (std::string_view bad : {"inf", "nan", "INF", "NAN", "Inf", "NaN"})
        if (s.find(bad) != std::string_view::npos) Fail(what, s);
}

// The number of a text a calculation wrote as a plain number; a text that is none breaks the property.
inline double WrittenNumber(std::string_view text, const char* what) {
    const auto v = ReadNumericText(text);
    if (!v) Fail(what, text);
    return *v;
}

// Runs a calculation: CalcError is an answer, any other exception a fault.
template <class F>
void OnlyCalcError(F&& f) {
    try {
        f();
    } catch (const CalcError&) {
    } catch (const std::exception& e) {
        Fail("exception other than CalcError", e.what());
    } catch (...) {
        Fail("exception other than CalcError", "unknown");
    }
}

// A number a window shows: finite and within the largest shown value.
inline void CheckShown(double x, const char* what, double largest = 1e12) {
    CheckFinite(x, what);
    if (!(std::fabs(x) <= largest)) Fail(what, "beyond the largest shown value");
}

// The longest number text a result shows: 1e12 with three decimals, a sign,
// grouping and a unit or "+" of a station, with some room to spare.
inline constexpr std::size_t ShownTextLength = 28;

// The number a shown text stands for, read as a person reads the window: the
// first number in it, grouping commas dropped ("1,234.50 sf", "-12.5%",
// the degrees of 12°30'45", "N 12°30'45\" E"); a station ("12+34.56",
// "-1+234.567") counts the part before the "+" in units of ten to the number
// of digits between the "+" and the point. Empty when the text holds no digit.
inline std::optional<double> ShownNumber(std::string_view s) {
    const auto digit = [&](std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
    std::size_t start = 0;
    while (start < s.size() && !digit(start) && !(s[start] == '.' && digit(start + 1))) ++start;
    if (start == s.size()) return std::nullopt;
    const bool negative = start > 0 && s[start - 1] == '-';
    // Digits, commas and at most one point from i on; the plain number text and the digits before its point.
    const auto number = [&](std::size_t& i, std::size_t& whole) {
        std::string plain;
        bool point = false;
        whole = 0;
        for (; i < s.size() && (digit(i) || s[i] == ',' || (s[i] == '.' && !point)); ++i) {
            if (s[i] == ',') continue;
            point = point || s[i] == '.';
            if (!point) ++whole;
            plain.push_back(s[i]);
        }
        return plain;
    };
    // Read in the C locale whatever the process's locale is.
    const auto read = [](const std::string& plain) {
        double v = 0;
        std::from_chars(plain.data(), plain.data() + plain.size(), v);
        return v;
    };
    std::size_t i = start, whole = 0;
    double value = read(number(i, whole));
    if (i + 1 < s.size() && s[i] == '+' && digit(i + 1)) {
        ++i;
        const double rest = read(number(i, whole));
        value = value * std::pow(10.0, static_cast<double>(whole)) + rest;
    }
    return negative ? -value : value;
}

// A number text a window shows (a result field, a grid cell, a converted
// value): plain as CheckPlainText has it, and the number it stands for no
// larger than the largest shown value, 1e12 in its unit, since doubles no
// longer carry the digits such a text shows. A text without digits (a status
// word, an empty cell) passes.
inline void CheckShownText(std::string_view s, const char* what, std::size_t maxLength = 40,
                           double largest = LargestShownValue) {
    CheckPlainText(s, what, maxLength);
    if (const auto v = ShownNumber(s); v && !(std::fabs(*v) <= largest)) Fail(what, s);
}

// Whether a text is the general text of a number as the equation and
// converter windows show it ("1.5E+20"): the value finite and the text
// GeneralText's own, at most a sign, fifteen digits, the point and an
// exponent of three digits, well within the 40 characters of an entry.
inline bool IsGeneralText(std::string_view s, double value) {
    if (!std::isfinite(value) || s.empty() || s.size() > 22 || s != GeneralText(value)) return false;
    for (std::string_view bad : {"inf", "nan", "INF", "NAN"})
        if (s.find(bad) != std::string_view::npos) return false;
    return true;
}

inline void CheckGeneralText(std::string_view s, double value, const char* what) {
    CheckFinite(value, what);
    if (!IsGeneralText(s, value)) Fail(what, s);
}

// A root a search settled: the quantity there is its target, or the target
// lies strictly between it and the quantity at the neighbouring double on the
// target's side. `quantity` rises through the target at the root; where its
// arithmetic fails (CalcError) nothing is claimed.
template <class Quantity>
void CheckSettled(double x, double target, Quantity&& quantity, const char* what) {
    try {
        const double here = quantity(x);
        if (here == target) return;
        const double inf = std::numeric_limits<double>::infinity();
        const double beyond = quantity(std::nextafter(x, here < target ? inf : -inf));
        if (here < target ? beyond > target : beyond < target) return;
    } catch (const CalcError&) {
        return;
    }
    Fail(what, ShortestText(x));
}

}  // namespace velmora::fuzz
