#include "frame/core/DecimalQuotient.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalFractions.h"
#include "frame/core/NumberText.h"
#include "frame/core/PowersOfTen.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace velmora {

namespace {

Decimal Power(Decimal base, int exponent) {
    Decimal result = Decimal::Exact(1);
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result *= base;
        if (exponent > 1) base *= base;
    }
    return result;
}

// Halfway between two neighbouring doubles, exactly.
Decimal Midpoint(double a, double b) { return (ExactDecimalOf(a) + ExactDecimalOf(b)) * ExactHalf(); }

// Halfway between the largest double and 2^1024, where it would have its
// next neighbour: from there on a quotient rounds beyond the doubles (the
// tie too, as the even neighbour is 2^1024 itself).
Decimal OverflowBound() {
    return ExactDecimalOf(DBL_MAX) + ExactDecimalOf(std::ldexp(1.0, DBL_MAX_EXP - DBL_MANT_DIG - 1));
}

// The last bit of the significand, for normal and subnormal doubles alike.
bool IsOdd(double x) { return (std::bit_cast<std::uint64_t>(x) & 1) != 0; }

std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// a / b for whole a and b (b not zero), rounded to the nearest double.
double WholeQuotient(std::int64_t a, std::int64_t b) {
    const std::uint64_t ua = Magnitude(a), ub = Magnitude(b);
    constexpr std::uint64_t exactWhole = std::uint64_t{1} << 53;
    // Both exact doubles: the division is the one rounding.
    if (ua <= exactWhole && ub <= exactWhole) return static_cast<double>(a) / static_cast<double>(b);
    // The dividend shifted to the top of 128 bits leaves a quotient of at
    // least 64 bits; a remainder sets its last bit (rounding to odd), so the
    // one rounding to 53 bits is the correct rounding of the exact quotient.
    // The power of two that scales it back is exact: a / b lies between
    // 2^-63 and 2^63.
    const int shift = 64 + std::countl_zero(ua);
    const WideWhole top = WideWhole{ua} << shift;
    const WideWhole quotient = top / ub;
    const WideWhole odd = quotient | (quotient * ub != top ? 1 : 0);
    const double magnitude = static_cast<double>(odd) * std::bit_cast<double>(static_cast<std::uint64_t>(1023 - shift) << 52);
    return (a < 0) != (b < 0) ? -magnitude : magnitude;
}

}  // namespace

Decimal ExactDecimalOf(double value) {
    Finite(value);
    if (value == 0) return Decimal();
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    // value = mantissa * 2^exponent with a whole mantissa of 53 bits.
    const auto mantissa = static_cast<long long>(std::ldexp(fraction, 53));
    exponent -= 53;
    if (exponent >= 0) return Decimal::Exact(mantissa) * Power(Decimal::Exact(2), exponent);
    // 2^-k = 5^k / 10^k.
    return Decimal::Exact(mantissa) * Power(Decimal::Exact(5), -exponent) * Decimal::Exact(1, exponent);
}

double NearestQuotient(const Decimal& numerator, const Decimal& denominator) {
    if (denominator.IsZero()) throw CalcError("division by zero");
    if (numerator.IsZero()) return 0.0;
    // Both whole counts of the smaller power of ten: the quotient of the counts.
    const int unit = std::min(numerator.Power(), denominator.Power());
    const std::optional<std::int64_t> a = numerator.UnitsOf(unit), b = denominator.UnitsOf(unit);
    if (a && b) return WholeQuotient(*a, *b);
    // The magnitude is placed against a positive denominator: comparing |n|
    // with m x d places |n / d| against m. The sign is put on at the end.
    const bool negative = (numerator.Sign() < 0) != (denominator.Sign() < 0);
    const auto signed_ = [negative](double magnitude) { return negative ? -magnitude : magnitude; };
    const Decimal n = numerator.Abs(), d = denominator.Abs();
    // The quotient lies within a factor of ten of 10^power. Beyond 10^309 it
    // is past the largest double; below 10^-326, under half the smallest
    // subnormal, it rounds to zero.
    const int pn = n.LeadingPower(), pd = d.LeadingPower();
    const int power = pn - pd;
    if (power > 309) throw CalcError("quotient beyond the double range");
    if (power < -326) return signed_(0.0);
    // Within a few units in the last place, from the two values brought near
    // 1 by powers of ten (either may lie beyond the doubles, their quotient
    // not), and 10^power in two steps, so neither overflows nor loses its
    // digits below the normal doubles. An estimate past the largest double
    // starts from it.
    const double ratio = (n * Decimal::Exact(1, -pn)).ToDouble() / (d * Decimal::Exact(1, -pd)).ToDouble();
    double q = ratio * std::pow(10.0, power / 2) * std::pow(10.0, power - power / 2);
    if (!(q <= DBL_MAX)) q = DBL_MAX;
    // Then moved to the double whose half-unit interval holds the quotient,
    // a tie going to the even significand. Zero has no lower neighbour, and
    // the largest double none above it but the bound of the range.
    for (int pass = 0; pass < 64; ++pass) {
        const double below = q > 0 ? std::nextafter(q, 0.0) : 0.0;
        std::strong_ordering low = std::strong_ordering::greater;
        if (q > 0) {
            low = n <=> Midpoint(below, q) * d;
            if (low < 0) {
                q = below;
                continue;
            }
        }
        const bool top = q == DBL_MAX;
        const double above = top ? q : std::nextafter(q, INFINITY);
        const auto high = n <=> (top ? OverflowBound() : Midpoint(q, above)) * d;
        if (high > 0 || (top && high == 0)) {
            if (top) throw CalcError("quotient beyond the double range");
            q = above;
            continue;
        }
        if (low == 0 && IsOdd(q)) q = below;
        if (high == 0 && IsOdd(q)) q = above;
        return signed_(q);
    }
    throw CalcError("quotient did not settle");
}

std::string GeneralQuotientText(const Decimal& numerator, const Decimal& denominator) {
    if (denominator.IsZero()) throw CalcError("division by zero");
    if (numerator.IsZero()) return "0";
    const bool negative = (numerator.Sign() < 0) != (denominator.Sign() < 0);
    const Decimal n = numerator.Abs(), d = denominator.Abs();
    // The quotient's first digit is at 10^e: the leading powers' difference, or one below.
    const int pn = n.LeadingPower(), pd = d.LeadingPower();
    int e = pn - pd;
    if (n < d * Decimal::Exact(1, e)) --e;
    // Fifteen digits: q = n 10^(14 - e) / d lies in [10^14, 10^15). Its
    // estimate from the two values brought near 1 is within a unit or two;
    // the whole number nearest it, a half up, is then found on the decimals:
    // (2w - 1) d <= 2 n 10^(14 - e) < (2w + 1) d.
    const double estimate = (n * Decimal::Exact(1, -pn)).ToDouble() / (d * Decimal::Exact(1, -pd)).ToDouble() *
                            std::pow(10.0, 14 - e + pn - pd);
    constexpr auto lowest = static_cast<std::int64_t>(100000000000000LL), beyond = 10 * lowest;
    auto w = std::clamp(static_cast<std::int64_t>(std::llround(estimate)), lowest, beyond);
    const Decimal twice = (n + n) * Decimal::Exact(1, 14 - e);
    while (Decimal::Exact(2 * w + 1) * d <= twice) ++w;
    while (Decimal::Exact(2 * w - 1) * d > twice) --w;
    FifteenDigits reading{static_cast<std::uint64_t>(w), e};
    if (w == beyond) reading = {static_cast<std::uint64_t>(lowest), e + 1};  // 9.999...95 and up: the next power
    return GeneralDigitsText(negative, reading);
}

DecimalRatio::DecimalRatio(Decimal numerator, Decimal denominator) {
    if (denominator.IsZero()) throw CalcError("division by zero");
    // The sign is the numerator's, so ratios compare by one cross product.
    if (denominator.Sign() < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    numerator_ = std::move(numerator);
    denominator_ = std::move(denominator);
}

DecimalRatio DecimalRatio::Abs() const { return Sign() < 0 ? -*this : *this; }

DecimalRatio DecimalRatio::operator-() const {
    DecimalRatio r = *this;
    r.numerator_ = -r.numerator_;
    return r;
}

DecimalRatio operator+(const DecimalRatio& a, const DecimalRatio& b) {
    // Over one denominator (a sum of figures on one curve), it stays the same.
    if (a.denominator_ == b.denominator_) return DecimalRatio(a.numerator_ + b.numerator_, a.denominator_);
    return DecimalRatio(a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_, a.denominator_ * b.denominator_);
}

DecimalRatio operator-(const DecimalRatio& a, const DecimalRatio& b) { return a + -b; }

DecimalRatio operator*(const DecimalRatio& a, const DecimalRatio& b) {
    return DecimalRatio(a.numerator_ * b.numerator_, a.denominator_ * b.denominator_);
}

DecimalRatio operator/(const DecimalRatio& a, const DecimalRatio& b) {
    return DecimalRatio(a.numerator_ * b.denominator_, a.denominator_ * b.numerator_);
}

std::strong_ordering operator<=>(const DecimalRatio& a, const DecimalRatio& b) {
    if (a.denominator_ == b.denominator_) return a.numerator_ <=> b.numerator_;
    return a.numerator_ * b.denominator_ <=> b.numerator_ * a.denominator_;
}

double DecimalRatio::ToDouble() const { return NearestQuotient(numerator_, denominator_); }

}  // namespace velmora
