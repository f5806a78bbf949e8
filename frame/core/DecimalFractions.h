#pragma once
// The exact fractions figures are worked with on the typed decimals: a half
// (a midpoint, half a length), an eighth (a curve's middle ordinate), a
// hundredth (a percent) and a thousandth (a station's tolerance, a friction
// per mile an hour). Held once, built on first use.
#include "frame/core/TypedDecimal.h"

namespace velmora {

const Decimal& ExactHalf();        // 0.5
const Decimal& ExactEighth();      // 0.125
const Decimal& ExactHundredth();   // 0.01
const Decimal& ExactThousandth();  // 0.001

}  // namespace velmora
