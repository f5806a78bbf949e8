/*
 * Double arithmetic is wrapped so that a domain error, a division by zero or a non-finite result
 * throws CalcError with a short reason instead of giving inf or NaN. Each operation tests its
 * inputs' domain first, then passes its result through Finite. Narrowing to integers rounds half
 * to even and fails out of range.
 */
#include "frame/core/Checked.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {
[[noreturn]] void Fail(const char* what) { throw CalcError(what); }

template <typename Int>
Int Narrow(double x, const char* what) {
    if (!std::isfinite(x)) Fail(what);
    // Half to even: 2.5 gives 2 and 3.5 gives 4, so for 16 bits 32767.4 fits but 32767.5 rounds to
    // 32768 and fails.
    const double r = std::nearbyint(x);  // default rounding mode: half to even
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        Fail(what);
    return static_cast<Int>(r);
}
}  // namespace

double Finite(double x) {
    if (!std::isfinite(x)) Fail("result is not a finite number");
    return x;
}

double ShownResult(double x) {
    // Finite runs first, so NaN and inf fail with its message; a size of exactly 1e12 still
    // passes.
    if (!(std::fabs(Finite(x)) <= LargestShownValue)) Fail("result too large to show");
    return x;
}

double CheckedDiv(double numerator, double denominator) {
    if (denominator == 0.0) Fail("division by zero");
    return Finite(numerator / denominator);
}

double CheckedSqrt(double x) {
    // Written as a negated test so NaN also fails here; -0.0 passes.
    if (!(x >= 0.0)) Fail("square root of a negative number");
    return Finite(std::sqrt(x));
}

double CheckedLog(double x) {
    if (!(x > 0.0)) Fail("logarithm of a number not above zero");
    return Finite(std::log(x));
}

double CheckedLog10(double x) {
    if (!(x > 0.0)) Fail("logarithm of a number not above zero");
    return Finite(std::log10(x));
}

double CheckedExp(double x) { return Finite(std::exp(Finite(x))); }

double CheckedPow(double base, double exponent) {
    // Both inputs are checked first, so NaN never reaches the domain tests below, where every
    // comparison would be false.
    Finite(base);
    Finite(exponent);
    if (base == 0.0 && exponent < 0.0) Fail("zero raised to a negative power");
    // (-8)^2 passes, (-8)^0.5 fails.
    if (base < 0.0 && exponent != std::trunc(exponent)) Fail("negative number raised to a fractional power");
    return Finite(std::pow(base, exponent));
}

double CheckedAsin(double x) {
    if (!(x >= -1.0 && x <= 1.0)) Fail("arcsine outside -1 to 1");
    // An input from -1 to 1 gives a finite result, so no Finite wrap follows.
    return std::asin(x);
}

double CheckedAcos(double x) {
    if (!(x >= -1.0 && x <= 1.0)) Fail("arccosine outside -1 to 1");
    return std::acos(x);
}

double CheckedAtan2(double y, double x) { return std::atan2(Finite(y), Finite(x)); }

std::int16_t ToInt16(double x) { return Narrow<std::int16_t>(x, "value does not fit 16 bits"); }
std::int32_t ToInt32(double x) { return Narrow<std::int32_t>(x, "value does not fit 32 bits"); }
std::int64_t ToInt64(double x) {
    // The bound 9.2e18 lies a little under the int64 limit of about 9.22e18, so the rounded value
    // always fits the cast.
    if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) Fail("value does not fit 64 bits");
    return static_cast<std::int64_t>(std::nearbyint(x));
}

}  // namespace velmora
