#pragma once
// The quotient of two exact decimals as the nearest double. A figure that is
// a ratio of typed decimals (a circle's centre, a crossing of two lines) is
// worked as one numerator over one denominator on the decimals; dividing
// their doubles would add up to a unit and a half in the last place, and
// summing the parts in binary cancels. Here the one rounding is the last.
#include "frame/core/TypedDecimal.h"

namespace velmora {

// numerator / denominator rounded to the nearest double, a tie to the even
// one. A zero denominator, or a quotient (or either value) beyond the double
// range, throws CalcError.
double NearestQuotient(const Decimal& numerator, const Decimal& denominator);

// The exact decimal value of a finite double (every double is a decimal of at
// most 767 significant digits); a non-finite value throws CalcError.
Decimal ExactDecimalOf(double value);

}  // namespace velmora
