/*
 * Computes the ratio in three steps: check that the undiscounted totals move money both ways,
 * discount benefits and costs separately at the rate as a fraction, then divide.
 */
#include "tools/costs/BenefitCostRatioCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <cmath>

namespace velmora {

BenefitCostResult SolveBenefitCost(double ratePercent, const CashFlowTable& rows) {
    BenefitCostResult result;
    const CashFlowTotals totals = UndiscountedTotals(rows);
    // Money must move both ways. Rows with only positive amounts give AllPositive, and rows with
    // no nonzero amount give Undetermined.
    if (!(totals.positive > 0 && totals.negative > 0)) {
        if (totals.positive > 0) result.outcome = BenefitCostResult::AllPositive;
        else if (totals.negative > 0) result.outcome = BenefitCostResult::AllNegative;
        else result.outcome = BenefitCostResult::Undetermined;
        return result;
    }
    const double rate = Finite(ratePercent);
    // A zero or negative rate uses the undiscounted totals, so -5 % gives the same ratio as 0 %.
    if (rate > 0) {
        result.benefits = PresentWorth(rows, rate / 100, +1);
        result.costs = std::fabs(PresentWorth(rows, rate / 100, -1));
    } else {
        result.benefits = totals.positive;
        result.costs = totals.negative;
    }
    result.ratio = ShownMoney(CheckedDiv(result.benefits, result.costs));
    result.outcome = BenefitCostResult::Ratio;
    return result;
}

std::string RatioText(double ratio) { return FormatPattern(ratio, "###0.0000"); }

}  // namespace velmora
