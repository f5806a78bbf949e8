#pragma once
// What the two vertical-curve targets share: entries read as the plain
// decimals the exact oracle works with, and its verdict on a shown figure.
#include "FuzzSupport.h"
#include "frame/core/TypedDecimal.h"
#include "tests/support/VerticalCurveOracle.h"

#include <cmath>
#include <optional>
#include <string>

namespace velmora::fuzz {

// The value as the decimal the calculation reads it as, when it is a plain
// one the oracle can work with: at most six decimals, below 10^9, and the
// double that decimal names (so two values compare as their decimals do).
inline std::optional<test::Ratio> PlainDecimal(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 1e9) return std::nullopt;
    const Decimal d = Decimal::Of(v);
    if (d.Power() < -6 || d.ToDouble() != v) return std::nullopt;
    return test::Ratio::OfText(d.Text());
}

// A shown figure differs from the exact one's only where the exact value
// lies beside a half, inside the fifteenth digit the program reads, or where
// a half of the shown unit lies beyond that digit (a figure of 1e11 shown to
// the thousandth): the reading cannot hold it, and the figure's double decides.
inline void CheckShownAsExact(const std::string& shown, const std::string& exact, const test::Ratio& value,
                              int decimals, const char* what) {
    const bool halfBeyondTheReading = value.Sign() != 0 && value.LeadingPower() + decimals >= 14;
    if (shown != exact && !test::BesideHalf(value, decimals) && !halfBeyondTheReading)
        Fail(what, shown + " for " + exact);
}

}  // namespace velmora::fuzz
