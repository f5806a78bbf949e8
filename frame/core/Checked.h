#pragma once
// Checked arithmetic. Doubles give inf and NaN where a calculation should
// fail; these helpers throw CalcError instead, so every calculation reaches
// its own failure path (its status text) rather than showing "inf" or "nan".
#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmora {

// The status text a calculation shows when its arithmetic fails and it has
// no text of its own for that failure.
inline constexpr const char* CalculationErrorText =
    "An error has occured during calculation, this is probably due to an improbable or out of range "
    "known value.";

class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string& what) : std::runtime_error(what) {}
};

// Throws CalcError unless x is finite; gives x back so it can wrap a result.
double Finite(double x);

// The largest size a result field shows: beyond it doubles no longer carry
// the digits the field shows, so such a result fails like an overflow.
inline constexpr double LargestShownValue = 1e12;
// Throws CalcError unless x is finite and no larger than LargestShownValue;
// gives x back, so it can wrap every value a calculation writes as text.
double ShownResult(double x);

double CheckedDiv(double numerator, double denominator);  // denominator 0 fails
double CheckedSqrt(double x);                              // x < 0 fails
double CheckedLog(double x);                               // natural log, x <= 0 fails
double CheckedLog10(double x);                             // x <= 0 fails
double CheckedExp(double x);                               // overflow fails
double CheckedPow(double base, double exponent);           // domain error or overflow fails
double CheckedAsin(double x);                              // |x| > 1 fails
double CheckedAcos(double x);                              // |x| > 1 fails
double CheckedAtan2(double y, double x);                   // any non-finite input fails

// Narrowing to 16 and 32 bits, rounding half to even; out of range fails.
std::int16_t ToInt16(double x);
std::int32_t ToInt32(double x);
// Narrowing to 64 bits for counts and stations (rounding half to even).
std::int64_t ToInt64(double x);

}  // namespace velmora
