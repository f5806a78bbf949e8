#include "frame/core/DecimalQuotient.h"

#include "frame/core/Checked.h"

#include <cmath>
#include <cstdint>
#include <string>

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
Decimal Midpoint(double a, double b) { return (ExactDecimalOf(a) + ExactDecimalOf(b)) * Decimal::Exact(5, -1); }

// The power of ten of a non-zero decimal's leading digit: 0 for 4.5, -3 for 0.0012.
int LeadingPower(const Decimal& x) {
    const std::string text = x.Abs().Text();
    const std::size_t point = text.find('.');
    const std::size_t first = text.find_first_not_of("0.");
    const std::size_t whole = point == std::string::npos ? text.size() : point;
    if (first < whole) return static_cast<int>(whole - first) - 1;
    return -static_cast<int>(first - whole);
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
    // With a positive denominator, comparing numerator with m x denominator
    // places the quotient against m.
    const bool flip = denominator.Sign() < 0;
    const Decimal n = flip ? -numerator : numerator;
    const Decimal d = flip ? -denominator : denominator;
    // Within a few units in the last place of the quotient, from the two
    // values brought near 1 by powers of ten (either may lie beyond the
    // doubles, their quotient not); then moved to the double whose half-unit
    // interval holds it.
    const int pn = LeadingPower(n), pd = LeadingPower(d);
    const int power = pn - pd;
    if (power > 310) throw CalcError("quotient beyond the double range");
    if (power < -330) return numerator.Sign() * denominator.Sign() < 0 ? -0.0 : 0.0;
    const double ratio = (n * Decimal::Exact(1, -pn)).ToDouble() / (d * Decimal::Exact(1, -pd)).ToDouble();
    // 10^power in two steps, so neither overflows nor loses its digits below the normal doubles.
    double q = Finite(ratio * std::pow(10.0, power / 2) * std::pow(10.0, power - power / 2));
    if (q == 0) return q;
    for (int pass = 0; pass < 64; ++pass) {
        const double below = std::nextafter(q, -INFINITY), above = std::nextafter(q, INFINITY);
        const auto low = n <=> Midpoint(below, q) * d;
        if (low < 0) {
            q = Finite(below);
            continue;
        }
        const auto high = n <=> Midpoint(q, above) * d;
        if (high > 0) {
            q = Finite(above);
            continue;
        }
        // On a midpoint: the neighbour with the even mantissa.
        if (low == 0 || high == 0) {
            const double other = low == 0 ? below : above;
            int e = 0;
            const auto bits = static_cast<std::int64_t>(std::ldexp(std::frexp(q, &e), 53));
            if (bits % 2 != 0) q = other;
        }
        return Finite(q);
    }
    throw CalcError("quotient did not settle");
}

}  // namespace velmora
