#pragma once
// Exact ratios of whole numbers for oracles that work a formula as written,
// with no rounding until the shown digits: a typed decimal is a ratio over a
// power of ten, and sums, products and quotients of a few of them stay
// within 128 bits when reduced. A result that would not fits nothing an
// oracle may claim: it throws RatioOverflow. Free of the test framework, so
// the fuzz targets use it too.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::test {

__extension__ typedef __int128 Whole;

struct RatioOverflow : std::overflow_error {
    RatioOverflow() : std::overflow_error("a ratio beyond 128 bits") {}
};

inline Whole WholeAbs(Whole a) { return a < 0 ? -a : a; }

inline Whole Gcd(Whole a, Whole b) {
    a = WholeAbs(a);
    b = WholeAbs(b);
    while (b != 0) {
        const Whole t = a % b;
        a = b;
        b = t;
    }
    return a;
}

inline Whole CheckedMul(Whole a, Whole b) {
    Whole r;
    if (__builtin_mul_overflow(a, b, &r)) throw RatioOverflow();
    return r;
}

inline Whole CheckedAdd(Whole a, Whole b) {
    Whole r;
    if (__builtin_add_overflow(a, b, &r)) throw RatioOverflow();
    return r;
}

inline Whole TenTo(int k) {
    Whole p = 1;
    for (int i = 0; i < k; ++i) p = CheckedMul(p, 10);
    return p;
}

// n / d, reduced, d > 0.
class Ratio {
public:
    Ratio(Whole n = 0) : n_(n) {}  // a whole number
    Ratio(Whole n, Whole d) {
        if (d == 0) throw std::domain_error("a ratio over zero");
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const Whole g = Gcd(n, d);
        n_ = n / g;
        d_ = d / g;
    }
    // units x 10^-decimals: Decimal(-70925, 3) is -70.925.
    static Ratio Decimal(std::int64_t units, int decimals) { return Ratio(units, TenTo(decimals)); }
    // A plain decimal text, "-695.028" or "6018": an optional minus, digits,
    // an optional point and digits; then optionally an exponent, "E-05" or
    // "e+20".
    static Ratio OfText(std::string_view text) {
        Whole units = 0, scale = 1;
        bool negative = false, point = false;
        std::size_t i = 0;
        for (; i < text.size(); ++i) {
            const char ch = text[i];
            if (ch == '-' && units == 0 && !point && !negative) {
                negative = true;
            } else if (ch == '.' && !point) {
                point = true;
            } else if (ch >= '0' && ch <= '9') {
                units = CheckedAdd(CheckedMul(units, 10), ch - '0');
                if (point) scale = CheckedMul(scale, 10);
            } else if (ch == 'E' || ch == 'e') {
                break;
            } else {
                throw std::invalid_argument("not a plain decimal text");
            }
        }
        const Ratio mantissa(negative ? -units : units, scale);
        if (i == text.size()) return mantissa;
        int exponent = 0;
        bool negativeExponent = false;
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) negativeExponent = text[j++] == '-';
        if (j == text.size()) throw std::invalid_argument("an exponent without digits");
        for (; j < text.size(); ++j) {
            if (text[j] < '0' || text[j] > '9' || exponent > 100) throw std::invalid_argument("not an exponent");
            exponent = exponent * 10 + (text[j] - '0');
        }
        return negativeExponent ? mantissa / Ratio(TenTo(exponent)) : mantissa * Ratio(TenTo(exponent));
    }

    Whole Num() const { return n_; }
    Whole Den() const { return d_; }
    int Sign() const { return n_ < 0 ? -1 : (n_ > 0 ? 1 : 0); }
    Ratio Abs() const { return n_ < 0 ? -*this : *this; }

    Ratio operator-() const {
        Ratio r = *this;
        r.n_ = -r.n_;
        return r;
    }
    friend Ratio operator+(const Ratio& a, const Ratio& b) {
        const Whole g = Gcd(a.d_, b.d_);
        return Ratio(CheckedAdd(CheckedMul(a.n_, b.d_ / g), CheckedMul(b.n_, a.d_ / g)), CheckedMul(a.d_ / g, b.d_));
    }
    friend Ratio operator-(const Ratio& a, const Ratio& b) { return a + -b; }
    friend Ratio operator*(const Ratio& a, const Ratio& b) {
        if (a.n_ == 0 || b.n_ == 0) return Ratio();
        const Whole g1 = Gcd(a.n_, b.d_), g2 = Gcd(b.n_, a.d_);
        return Ratio(CheckedMul(a.n_ / g1, b.n_ / g2), CheckedMul(a.d_ / g2, b.d_ / g1));
    }
    friend Ratio operator/(const Ratio& a, const Ratio& b) {
        if (b.n_ == 0) throw std::domain_error("a ratio over zero");
        return a * Ratio(b.d_, b.n_);
    }
    friend bool operator==(const Ratio& a, const Ratio& b) { return a.n_ == b.n_ && a.d_ == b.d_; }
    friend bool operator<(const Ratio& a, const Ratio& b) { return (a - b).n_ < 0; }
    friend bool operator>(const Ratio& a, const Ratio& b) { return b < a; }
    friend bool operator<=(const Ratio& a, const Ratio& b) { return !(b < a); }
    friend bool operator>=(const Ratio& a, const Ratio& b) { return !(a < b); }

    // The largest whole number not above the ratio.
    Whole Floor() const {
        const Whole q = n_ / d_;
        return (n_ % d_ != 0 && n_ < 0) ? q - 1 : q;
    }
    // The power of ten of the first digit of a ratio that is not zero: 2 for
    // 123.4, -3 for 0.00567.
    int LeadingPower() const {
        const Whole a = WholeAbs(n_);
        if (a >= d_) {
            int p = 0;
            for (Whole w = a / d_; w >= 10; w /= 10) ++p;
            return p;
        }
        int p = 0;
        for (Whole scaled = a; scaled < d_; --p) scaled = CheckedMul(scaled, 10);
        return p;
    }
    // The ratio in whole units of 10^-decimals, a half away from zero, as
    // every display format of the program rounds: a value is read to fifteen
    // significant digits first, so one within half a unit of the fifteenth
    // digit of a half is that half.
    Whole Rounded(int decimals) const {
        if (n_ == 0) return 0;
        const Whole scaled = CheckedMul(WholeAbs(n_), TenTo(decimals));
        const Whole q = scaled / d_, rest = scaled % d_;
        // |rest / d - 1/2| against half a unit of the fifteenth digit,
        // 10^(p + decimals - 14) / 2 in units of 10^-decimals.
        const Whole offHalf = WholeAbs(CheckedMul(rest, 2) - d_);  // over 2 d
        const int shift = 14 - LeadingPower() - decimals;
        bool half = offHalf == 0;
        if (!half && shift >= 0) {
            Whole lhs;
            half = !__builtin_mul_overflow(offHalf, TenTo(shift), &lhs) && lhs < d_;
        }
        const Whole magnitude = half || CheckedMul(rest, 2) > d_ ? q + 1 : q;
        return n_ < 0 ? -magnitude : magnitude;
    }

private:
    Whole n_ = 0;
    Whole d_ = 1;
};

// Whether the ratio is a half of a unit of 10^-decimals: 0.5625 at three
// decimals, -0.575 at two.
inline bool IsHalf(const Ratio& value, int decimals) {
    const Ratio twice = value * Ratio(CheckedMul(TenTo(decimals), 2));
    return twice.Den() == 1 && twice.Num() % 2 != 0;
}

// Whether the ratio lies beside a half of 10^-decimals, within a unit of its
// fifteenth significant digit but not on it: a figure whose shown digit the
// program's reading to fifteen digits of a rounded double decides, and an
// exact reading may decide the other way.
inline bool BesideHalf(const Ratio& value, int decimals) {
    if (value.Sign() == 0) return false;
    const Whole n = WholeAbs(value.Num()), d = value.Den();
    const Whole rest = CheckedMul(n % d, TenTo(decimals)) % d;  // the fraction of n / d x 10^decimals, over d
    const Whole offHalf = WholeAbs(CheckedMul(rest, 2) - d);   // over 2 d
    const int shift = 14 - value.LeadingPower() - decimals;
    if (offHalf == 0) return false;
    if (shift < 0) return true;
    Whole lhs;
    return !__builtin_mul_overflow(offHalf, TenTo(shift), &lhs) && lhs < CheckedMul(d, 2);
}

// The general text of a ratio, as C's "%.15G" writes a number: fifteen
// significant digits, here the exact ratio's with a half going up (the
// sixteenth digit decides: 5 or more is half a unit or more), trailing zeros
// and point dropped, exponent form ("1.5E+20", "4E-05") when the rounded
// value's first digit lies below 10^-4 or at 10^15 and above.
inline std::string GeneralRatioText(const Ratio& value) {
    if (value.Sign() == 0) return "0";
    const Whole n = WholeAbs(value.Num()), d = value.Den();
    // Sixteen significant digits by long division, and the power of the first.
    std::string digits;
    int exponent = -1;
    const Whole whole = n / d;
    Whole rest = n % d;
    for (Whole w = whole; w > 0; w /= 10) digits.insert(digits.begin(), char('0' + int(w % 10)));
    exponent = static_cast<int>(digits.size()) - 1;
    while (digits.size() < 16) {
        rest = CheckedMul(rest, 10);
        const int next = static_cast<int>(rest / d);
        rest %= d;
        if (digits.empty() && next == 0) {
            --exponent;
            continue;
        }
        digits.push_back(char('0' + next));
    }
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int i = 14;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = value.Sign() < 0 ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent < -4 || exponent >= 15) {
        out += digits.substr(0, 1);
        if (count > 1) out += "." + digits.substr(1);
        const int size = exponent < 0 ? -exponent : exponent;
        out += std::string("E") + (exponent < 0 ? "-" : "+") + (size < 10 ? "0" : "") + std::to_string(size);
    } else if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (count <= exponent + 1) {
        out += digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." + digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

// Whole units of 10^-decimals as a fixed text: FixedText(-5625, 4) is
// "-0.5625"; no minus sign on zero.
inline std::string FixedText(Whole units, int decimals) {
    const Whole a = WholeAbs(units), scale = TenTo(decimals);
    std::string whole, fraction;
    for (Whole w = a / scale; w > 0 || whole.empty(); w /= 10) whole.insert(whole.begin(), char('0' + int(w % 10)));
    Whole f = a % scale;
    for (int i = 0; i < decimals; ++i, f /= 10) fraction.insert(fraction.begin(), char('0' + int(f % 10)));
    return (units < 0 ? "-" : "") + whole + (decimals > 0 ? "." + fraction : "");
}

// A value rounded to the decimals, as the display formats write it.
inline std::string ShownText(const Ratio& value, int decimals) { return FixedText(value.Rounded(decimals), decimals); }

// A station as the program writes it in a system: hundreds of feet and two
// decimals (system 1, "10+50.00"), else thousands of metres and three
// ("1+050.000"). Stations at or above zero.
inline std::string ShownStation(const Ratio& station, int system) {
    const int decimals = system == 1 ? 2 : 3;
    const Whole units = station.Rounded(decimals);
    const Whole per = TenTo(system == 1 ? 2 + decimals : 3 + decimals);
    const std::string rest = FixedText(per + units % per, decimals).substr(1);  // the leading 1 dropped
    return FixedText(units / per, 0) + "+" + rest;
}

}  // namespace velmora::test
