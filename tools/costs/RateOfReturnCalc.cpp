#include "tools/costs/RateOfReturnCalc.h"

#include "frame/core/NumberText.h"

#include <cmath>

namespace velmora {

namespace {

// After the tolerance on the present worth is met the bracket is narrowed on
// the same sign rule until the rate itself is settled, so every shown digit
// is that of the root.
double SettleRate(const CashFlowTable& rows, double lo, double hi, double r) {
    for (int pass = 0; pass < 200; ++pass) {
        const double npv = PresentWorth(rows, r);
        if (npv == 0) break;
        if (npv < 0) hi = r; else lo = r;
        const double next = (lo + hi) / 2;
        if (next == r || hi - lo <= 1e-12 * std::fabs(r)) return next;
        r = next;
    }
    return r;
}

}  // namespace

RateOfReturnResult SolveRateOfReturn(const CashFlowTable& rows) {
    RateOfReturnResult result;
    const CashFlowTotals totals = UndiscountedTotals(rows);
    const double p = totals.positive, m = totals.negative;
    if (!(m > 0 && m <= p)) {
        if (m > p) result.outcome = RateOfReturnResult::NetLoss;
        else if (p == 0 && m == 0) result.outcome = RateOfReturnResult::NoAmounts;
        else result.outcome = RateOfReturnResult::AllPositive;
        return result;
    }
    result.outcome = RateOfReturnResult::Rate;
    if (p == m) return result;
    const double tolerance = 1e-6 * (p + m);
    double lo = 0.00001, hi = 2, previous = -1;
    for (int passes = 1; passes <= RateOfReturnPasses; ++passes) {
        const double r = (lo + hi) / 2;
        // A midpoint that no longer moves will not move in the passes left either.
        if (r == previous) break;
        previous = r;
        const double npv = PresentWorth(rows, r);
        if (std::fabs(npv) < tolerance) {
            result.passes = passes;
            result.rate = SettleRate(rows, lo, hi, r);
            return result;
        }
        if (npv < 0) hi = r; else lo = r;
    }
    result.outcome = RateOfReturnResult::Undetermined;
    return result;
}

std::string PercentText(double rate) { return FormatPattern(rate * 100, "0.00") + "%"; }

}  // namespace velmora
