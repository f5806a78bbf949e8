#include "tools/math/WeightedAverageCalc.h"

#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"

#include <algorithm>
#include <cmath>

namespace velmora {

WeightedAverageResult CalculateWeightedAverage(const std::vector<MathTextRow>& rows) {
    WeightedAverageResult result;
    const MathNumberPairs read = ReadNumberPairs(rows);
    if (read.incomplete) {
        result.outcome = WeightedAverageResult::IncompleteRow;
        return result;
    }
    // The sums are taken on the typed decimals: weights or products that
    // cancel leave their exact difference, so a total the user's figures make
    // 0.005 shows 0.005 and an average that is a true half rounds as one. The
    // weights are scaled by a power of ten near the largest (exact) before the
    // one division, so weights far below the smallest normal double keep
    // their digits instead of underflowing.
    double largest = 0;
    for (const auto& pair : read.pairs) largest = std::max(largest, std::fabs(pair.first));
    const int shift = largest > 0 && std::isfinite(largest) ? -static_cast<int>(std::floor(std::log10(largest))) : 0;
    const Decimal scale = Decimal::Exact(1, shift);
    Decimal sumW, sumScaledW, sumWV;
    for (const auto& [w, v] : read.pairs) {
        const Decimal weight = Decimal::Of(w);
        const Decimal scaled = weight * scale;
        sumW += weight;
        sumScaledW += scaled;
        sumWV += scaled * Decimal::Of(v);
    }
    if (sumW.IsZero()) return result;
    result.count = static_cast<std::int64_t>(read.pairs.size());
    result.totalWeight = MathShown(sumW.ToDouble());
    result.average = MathShown(NearestQuotient(sumWV, sumScaledW));
    result.countText = FormatPattern(static_cast<double>(result.count), "#####0.00");
    // Plain digits: an editor never shows an exponent.
    result.totalText = KeptText(result.totalWeight);
    result.averageText = FormatPattern(result.average, "#####0.000");
    result.outcome = WeightedAverageResult::Solved;
    return result;
}

}  // namespace velmora
