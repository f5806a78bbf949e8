#include "tools/math/WeightedAverageCalc.h"

#include "frame/core/NumberText.h"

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
    // The products are summed with the weights scaled by a power of two near
    // the largest: exact for ordinary weights, and weights far below the
    // smallest normal double keep their digits instead of underflowing.
    double largest = 0;
    for (const auto& pair : read.pairs) largest = std::max(largest, std::fabs(pair.first));
    const int shift = largest > 0 && std::isfinite(largest) ? -std::ilogb(largest) : 0;
    double sumW = 0, sumScaledW = 0, sumWV = 0;
    for (const auto& [w, v] : read.pairs) {
        const double scaled = std::ldexp(w, shift);
        sumWV = Finite(sumWV + v * scaled);
        sumScaledW = Finite(sumScaledW + scaled);
        sumW = Finite(sumW + w);
    }
    if (sumScaledW == 0) return result;
    result.count = static_cast<std::int64_t>(read.pairs.size());
    result.totalWeight = MathShown(sumW);
    result.average = MathShown(CheckedDiv(sumWV, sumScaledW));
    result.countText = FormatPattern(static_cast<double>(result.count), "#####0.00");
    // Plain digits: an editor never shows an exponent.
    result.totalText = KeptText(result.totalWeight);
    result.averageText = FormatPattern(result.average, "#####0.000");
    result.outcome = WeightedAverageResult::Solved;
    return result;
}

}  // namespace velmora
