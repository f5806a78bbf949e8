#pragma once
// An oracle for the crossing test of a closed figure that shares nothing with
// the program's arithmetic: every coordinate's 15-significant-digit reading
// (the digits the program judges a typed value on, here from to_chars) made a
// whole number of one power of ten, and the frame's segment test worked step
// by step on exact fractions of those numbers: the lines through two sides as
// slope and intercept, their crossing point, and whether it lies within the X
// and Y ranges of both sides. Every pair of sides in order. Free of the test
// framework, so the fuzz targets use it too.
#include "frame/core/NumberText.h"
#include "frame/core/PlaneGeometry.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

// A signed whole number of any size: base 2^32 limbs, least significant
// first, no zero limb on top; zero has no limbs and no sign.
class BigWhole {
public:
    BigWhole() = default;

    // A text of decimal digits followed by `zeros` zeros.
    static BigWhole OfDigits(const std::string& digits, int zeros, bool negative) {
        BigWhole r;
        for (char c : digits) r.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
        for (int i = 0; i < zeros; ++i) r.MultiplyAdd(10, 0);
        r.negative_ = negative && !r.limbs_.empty();
        return r;
    }

    int Sign() const { return limbs_.empty() ? 0 : negative_ ? -1 : 1; }

    // The value, when it is below 2^62 in size.
    bool Fits(std::int64_t& out) const {
        if (limbs_.size() > 2 || (limbs_.size() == 2 && limbs_[1] >= (1u << 30))) return false;
        std::uint64_t m = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) m = (m << 32) | limbs_[i];
        out = negative_ ? -static_cast<std::int64_t>(m) : static_cast<std::int64_t>(m);
        return true;
    }

    friend BigWhole operator-(BigWhole a) {
        a.negative_ = !a.negative_ && !a.limbs_.empty();
        return a;
    }
    friend BigWhole operator+(const BigWhole& a, const BigWhole& b) {
        if (a.negative_ == b.negative_) return Signed(Add(a.limbs_, b.limbs_), a.negative_);
        if (CompareMagnitude(a.limbs_, b.limbs_) >= 0) return Signed(Subtract(a.limbs_, b.limbs_), a.negative_);
        return Signed(Subtract(b.limbs_, a.limbs_), b.negative_);
    }
    friend BigWhole operator-(const BigWhole& a, const BigWhole& b) { return a + -b; }
    friend BigWhole operator*(const BigWhole& a, const BigWhole& b) {
        if (a.limbs_.empty() || b.limbs_.empty()) return {};
        std::vector<std::uint32_t> r(a.limbs_.size() + b.limbs_.size(), 0);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
                const std::uint64_t t = std::uint64_t{a.limbs_[i]} * b.limbs_[j] + r[i + j] + carry;
                r[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            r[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        return Signed(std::move(r), a.negative_ != b.negative_);
    }
    // -1, 0 or 1 as a is below, equal to or above b.
    friend int Compare(const BigWhole& a, const BigWhole& b) {
        if (a.Sign() != b.Sign()) return a.Sign() < b.Sign() ? -1 : 1;
        const int m = CompareMagnitude(a.limbs_, b.limbs_);
        return a.negative_ ? -m : m;
    }

private:
    using Limbs = std::vector<std::uint32_t>;

    void MultiplyAdd(std::uint32_t factor, std::uint32_t add) {
        std::uint64_t carry = add;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t t = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    static BigWhole Signed(Limbs limbs, bool negative) {
        while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
        BigWhole r;
        r.limbs_ = std::move(limbs);
        r.negative_ = negative && !r.limbs_.empty();
        return r;
    }
    static int CompareMagnitude(const Limbs& a, const Limbs& b) {
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        for (std::size_t i = a.size(); i-- > 0;)
            if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        return 0;
    }
    static Limbs Add(const Limbs& a, const Limbs& b) {
        Limbs r(std::max(a.size(), b.size()) + 1, 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < r.size(); ++i) {
            const std::uint64_t t = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
            r[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        return r;
    }
    // |a| - |b| for |a| >= |b|.
    static Limbs Subtract(const Limbs& a, const Limbs& b) {
        Limbs r(a.size(), 0);
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            std::int64_t t = std::int64_t{a[i]} - borrow - (i < b.size() ? std::int64_t{b[i]} : 0);
            borrow = t < 0;
            if (t < 0) t += std::int64_t{1} << 32;
            r[i] = static_cast<std::uint32_t>(t);
        }
        return r;
    }

    Limbs limbs_;
    bool negative_ = false;
};

// A fraction with a positive denominator, never reduced.
struct Fraction {
    BigWhole num, den;
};

inline Fraction AsFraction(const BigWhole& v) {
    static const BigWhole one = BigWhole::OfDigits("1", 0, false);
    return {v, one};
}
inline Fraction operator+(const Fraction& a, const Fraction& b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
inline Fraction operator-(const Fraction& a, const Fraction& b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
inline Fraction operator*(const Fraction& a, const Fraction& b) { return {a.num * b.num, a.den * b.den}; }
inline Fraction operator/(const Fraction& a, const Fraction& b) {
    // b is not zero; the sign goes to the numerator.
    return b.num.Sign() > 0 ? Fraction{a.num * b.den, a.den * b.num} : Fraction{-(a.num * b.den), -(a.den * b.num)};
}
inline int Compare(const Fraction& a, const Fraction& b) { return Compare(a.num * b.den, b.num * a.den); }

// A value's 15-significant-digit reading: digits x 10^(exponent - 14).
struct Reading {
    bool negative = false;
    std::string digits;  // 15 digits, or "" for zero
    int exponent = 0;
};

inline Reading ReadingOf(double v) {
    Reading r;
    if (v == 0) return r;
    // to_chars, not printf: the reading must not follow the locale's decimal comma.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, 14);
    const std::string s(text, written.ptr);  // "-1.23456789012345e+06"
    r.negative = s[0] == '-';
    const std::size_t first = r.negative ? 1 : 0, e = s.find('e');
    for (std::size_t i = first; i < e; ++i)
        if (s[i] != '.') r.digits.push_back(s[i]);
    r.exponent = std::atoi(s.c_str() + e + 1);
    return r;
}

struct OraclePoint {
    BigWhole x, y;
    // The same values where both are below 2^62 in size: ranges are then
    // compared as machine integers.
    bool small = false;
    std::int64_t sx = 0, sy = 0;

    OraclePoint(BigWhole x_, BigWhole y_) : x(std::move(x_)), y(std::move(y_)) { small = x.Fits(sx) && y.Fits(sy); }
};

// Every value made a whole number of the smallest power of ten among them.
inline std::vector<BigWhole> WholeOfOnePower(const std::vector<double>& values) {
    std::vector<Reading> readings;
    int lowest = 0;
    bool any = false;
    for (double v : values) {
        readings.push_back(ReadingOf(v));
        if (!readings.back().digits.empty()) {
            lowest = any ? std::min(lowest, readings.back().exponent - 14) : readings.back().exponent - 14;
            any = true;
        }
    }
    std::vector<BigWhole> out;
    for (const Reading& r : readings)
        out.push_back(r.digits.empty() ? BigWhole() : BigWhole::OfDigits(r.digits, r.exponent - 14 - lowest, r.negative));
    return out;
}

struct OracleLine {
    bool vertical = false;
    Fraction slope, intercept, at;
};

// The line through two points, as the frame makes a side's line.
inline OracleLine LineThrough(const OraclePoint& a, const OraclePoint& b) {
    OracleLine l;
    if (Compare(a.x, b.x) == 0) {
        l.vertical = true;
        l.at = AsFraction(a.x);
        return l;
    }
    l.slope = (AsFraction(b.y) - AsFraction(a.y)) / (AsFraction(b.x) - AsFraction(a.x));
    l.intercept = AsFraction(a.y) - l.slope * AsFraction(a.x);
    return l;
}

// A side: its ends, and its line made once.
struct OracleSide {
    OraclePoint a, b;
    OracleLine line;
    OracleSide(OraclePoint a_, OraclePoint b_) : a(std::move(a_)), b(std::move(b_)), line(LineThrough(a, b)) {}
};

// The frame's segment test, literally, on exact values.
class SegmentOracle {
public:
    static bool Intersect(const OracleSide& s1, const OracleSide& s2) {
        const OraclePoint &p1 = s1.a, &p2 = s1.b, &q1 = s2.a, &q2 = s2.b;
        // The crossing must lie within both X ranges and both Y ranges: ranges
        // apart decide at once.
        if (p1.small && p2.small && q1.small && q2.small) {
            if (!RangesMeet(p1.sx, p2.sx, q1.sx, q2.sx) || !RangesMeet(p1.sy, p2.sy, q1.sy, q2.sy)) return false;
        } else if (!RangesMeet(p1.x, p2.x, q1.x, q2.x) || !RangesMeet(p1.y, p2.y, q1.y, q2.y)) {
            return false;
        }
        const OracleLine &l1 = s1.line, &l2 = s2.line;
        Fraction x, y;
        if (l1.vertical && l2.vertical) return false;
        if (l1.vertical) {
            x = l1.at;
            y = x * l2.slope + l2.intercept;
        } else if (l2.vertical) {
            x = l2.at;
            y = x * l1.slope + l1.intercept;
        } else {
            if (Compare(l1.slope, l2.slope) == 0) return false;
            x = (l2.intercept - l1.intercept) / (l1.slope - l2.slope);
            y = x * l1.slope + l1.intercept;
        }
        return InRange(x, p1.x, p2.x) && InRange(x, q1.x, q2.x) && InRange(y, p1.y, p2.y) && InRange(y, q1.y, q2.y);
    }

private:
    // Whether v lies between whole a and b, ends included.
    static bool InRange(const Fraction& v, const BigWhole& a, const BigWhole& b) {
        const bool ordered = Compare(a, b) <= 0;
        const BigWhole& lo = ordered ? a : b;
        const BigWhole& hi = ordered ? b : a;
        return Compare(AsFraction(lo), v) <= 0 && Compare(v, AsFraction(hi)) <= 0;
    }
    static bool RangesMeet(const BigWhole& a1, const BigWhole& a2, const BigWhole& b1, const BigWhole& b2) {
        const bool aOrdered = Compare(a1, a2) <= 0, bOrdered = Compare(b1, b2) <= 0;
        const BigWhole& aLo = aOrdered ? a1 : a2;
        const BigWhole& aHi = aOrdered ? a2 : a1;
        const BigWhole& bLo = bOrdered ? b1 : b2;
        const BigWhole& bHi = bOrdered ? b2 : b1;
        return Compare(aLo, bHi) <= 0 && Compare(bLo, aHi) <= 0;
    }
    static bool RangesMeet(std::int64_t a1, std::int64_t a2, std::int64_t b1, std::int64_t b2) {
        return std::min(a1, a2) <= std::max(b1, b2) && std::min(b1, b2) <= std::max(a1, a2);
    }
};

enum class CrossingVerdict { Simple, Crossing, NoFigure };

inline const char* VerdictName(CrossingVerdict v) {
    return v == CrossingVerdict::Simple ? "simple" : v == CrossingVerdict::Crossing ? "crossing" : "no figure";
}

// Sides given by their ends (x1, y1, x2, y2): every pair that is not a pair of
// neighbours, nor the first with the last, in order.
inline CrossingVerdict OracleVerdict(const std::vector<std::pair<PlanePoint, PlanePoint>>& sides) {
    std::vector<double> values;
    for (const auto& [a, b] : sides) values.insert(values.end(), {a.X, a.Y, b.X, b.Y});
    const std::vector<BigWhole> whole = WholeOfOnePower(values);
    std::vector<OracleSide> exact;
    for (std::size_t i = 0; i < sides.size(); ++i)
        exact.emplace_back(OraclePoint(whole[4 * i], whole[4 * i + 1]), OraclePoint(whole[4 * i + 2], whole[4 * i + 3]));
    const std::size_t n = exact.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the first and the last side meet at the first point
            if (SegmentOracle::Intersect(exact[i], exact[j])) return CrossingVerdict::Crossing;
        }
    return CrossingVerdict::Simple;
}

// The figure Area by Coordinates tests for typed (North, East) rows: East as
// x, North as y, a side from each corner to the next and the closing side
// from the first corner to the last. Rows with no number are passed over;
// NoFigure when a row has one number or there are fewer than three corners.
inline CrossingVerdict OracleVerdictOfRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::vector<PlanePoint> corners;
    for (const auto& [north, east] : rows) {
        const std::optional<double> n = ReadNumericText(north), e = ReadNumericText(east);
        if (n.has_value() != e.has_value()) return CrossingVerdict::NoFigure;
        if (n) corners.push_back({*e, *n});
    }
    if (corners.size() < 3) return CrossingVerdict::NoFigure;
    std::vector<std::pair<PlanePoint, PlanePoint>> sides;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) sides.push_back({corners[i], corners[i + 1]});
    sides.push_back({corners.front(), corners.back()});
    return OracleVerdict(sides);
}

}  // namespace velmora::test
