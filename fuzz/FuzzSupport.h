#pragma once
// What every fuzz target shares: a reader that turns the fuzzer's bytes into
// numbers and texts, and the properties every calculation must keep whatever
// it is given. A broken property aborts, so the fuzzer keeps the input.
#include "frame/core/Checked.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

}  // namespace velmora::fuzz
