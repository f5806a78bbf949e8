#include "tools/math/WeightedAverageCalc.h"

#include "frame/core/NumberText.h"

namespace velmora {

WeightedAverageResult CalculateWeightedAverage(const std::vector<MathTextRow>& rows) {
    WeightedAverageResult result;
    const MathNumberPairs read = ReadNumberPairs(rows);
    if (read.incomplete) {
        result.outcome = WeightedAverageResult::IncompleteRow;
        return result;
    }
    double sumW = 0, sumWV = 0;
    for (const auto& [w, v] : read.pairs) {
        sumWV = Finite(sumWV + v * w);
        sumW = Finite(sumW + w);
    }
    if (sumW == 0) return result;
    result.count = static_cast<std::int64_t>(read.pairs.size());
    result.totalWeight = MathShown(sumW);
    result.average = MathShown(CheckedDiv(sumWV, sumW));
    result.countText = FormatPattern(static_cast<double>(result.count), "#####0.00");
    // Plain digits: an editor never shows an exponent.
    result.totalText = KeptText(result.totalWeight);
    result.averageText = FormatPattern(result.average, "#####0.000");
    result.outcome = WeightedAverageResult::Solved;
    return result;
}

}  // namespace velmora
