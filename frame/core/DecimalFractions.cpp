/*
 * Each fraction is a function-local static, built exactly from a whole count and a power of ten on
 * the first call.
 */
#include "frame/core/DecimalFractions.h"

namespace velmora {

const Decimal& ExactHalf() {
    static const Decimal half = Decimal::Exact(5, -1);
    return half;
}

const Decimal& ExactEighth() {
    // 125 times 10^-3 is exactly one eighth.
    static const Decimal eighth = Decimal::Exact(125, -3);
    return eighth;
}

const Decimal& ExactHundredth() {
    static const Decimal hundredth = Decimal::Exact(1, -2);
    return hundredth;
}

const Decimal& ExactThousandth() {
    static const Decimal thousandth = Decimal::Exact(1, -3);
    return thousandth;
}

}  // namespace velmora
