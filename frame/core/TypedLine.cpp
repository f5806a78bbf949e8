#include "frame/core/TypedLine.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/TypedDecimal.h"

#include <cmath>

namespace velmora {

std::optional<double> DecimalLineValue(double a1, double b1, double a2, double b2, double at) {
    const Decimal A1 = Decimal::Of(a1), B1 = Decimal::Of(b1);
    const Decimal run = Decimal::Of(a2) - A1;
    if (run.IsZero()) return std::nullopt;
    const Decimal rise = (Decimal::Of(at) - A1) * (Decimal::Of(b2) - B1);
    // Both scaled by the power of ten of the divisor (exact), so that neither
    // underflows where the points lie very close together.
    const double near = std::fabs(run.ToDouble());
    const Decimal scale = Decimal::Exact(1, near > 0 ? -static_cast<int>(std::floor(std::log10(near))) : 0);
    // Worked for rows (an interpolation grid, a routing's steps): the cheap quotient.
    return QuickQuotient((B1 * run + rise) * scale, (run * scale).ToDouble());
}

}  // namespace velmora
