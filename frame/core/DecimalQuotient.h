#pragma once
// The quotient of two exact decimals as the nearest double. A figure that is
// a ratio of typed decimals (a circle's centre, a crossing of two lines) is
// worked as one numerator over one denominator on the decimals; dividing
// their doubles would add up to a unit and a half in the last place, and
// summing the parts in binary cancels. Here the one rounding is the last.
#include "frame/core/TypedDecimal.h"

namespace velmora {

// numerator / denominator rounded to the nearest double, a tie to the even
// one, as IEEE division rounds: into the subnormal doubles at the small end
// (a quotient of at most half the smallest of them is a zero of the
// quotient's sign), up to the largest double at the large end. Either value
// may lie beyond the double range. A zero denominator, or a quotient that
// rounds beyond the largest double (from 2^1024 less half a unit in its last
// place on), throws CalcError.
double NearestQuotient(const Decimal& numerator, const Decimal& denominator);

// The exact decimal value of a finite double (every double is a decimal of at
// most 767 significant digits); a non-finite value throws CalcError.
Decimal ExactDecimalOf(double value);

}  // namespace velmora
