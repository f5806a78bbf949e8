#include "tools/costs/RateOfReturnCalc.h"

#include "frame/core/NumberText.h"
#include "frame/core/SettleRoot.h"

#include <cmath>

namespace velmora {

RateOfReturnResult SolveRateOfReturn(const CashFlowTable& rows) {
    RateOfReturnResult result;
    const CashFlowTotals totals = UndiscountedTotals(rows);
    const double p = totals.positive, m = totals.negative;
    // Net loss or break-even is decided on the typed amounts, not on their
    // binary sums: -0.10, -0.20 and +0.30 break even.
    if (!(m > 0 && totals.balance >= 0)) {
        if (totals.balance < 0) result.outcome = RateOfReturnResult::NetLoss;
        else if (p == 0 && m == 0) result.outcome = RateOfReturnResult::NoAmounts;
        else result.outcome = RateOfReturnResult::AllPositive;
        return result;
    }
    result.outcome = RateOfReturnResult::Rate;
    if (totals.balance == 0) return result;
    const double tolerance = 1e-6 * (p + m);
    const auto side = [&](double trial) { return SideOfRising(0, PresentWorth(rows, trial)); };
    constexpr double start = 0.00001;
    double lo = start, hi = 2, previous = -1;
    int ran = 0;
    for (int passes = 1; passes <= RateOfReturnPasses; ++passes) {
        const double r = (lo + hi) / 2;
        // A midpoint that no longer moves will not move in the passes left either.
        if (r == previous) break;
        previous = r;
        ran = passes;
        const double npv = PresentWorth(rows, r);
        if (std::fabs(npv) < tolerance) {
            result.passes = passes;
            if (npv == 0) {
                result.rate = r;
                return result;
            }
            // The tolerance on the present worth leaves the rate loose in its
            // shown digits: the same halving goes on to neighbouring doubles.
            // The present worth falls as the rate rises. Beside worths that are
            // small at the end of the range the tolerance also accepts a rate
            // with no root near it: without a sign change across the bracket
            // no rate in the range gives a worth of 0.
            const SettledBracket settled = SettleBracket(lo, hi, side);
            if (!settled.bracketed) break;
            result.rate = settled.RootOr(r);
            return result;
        }
        if (npv < 0) hi = r; else lo = r;
    }
    result.passes = ran;
    // The bisection starts at 0.001 % a period, so a flow that barely pays
    // (its rate between 0 and that start) leaves it without an answer although
    // the worth has a root. The search goes on from the bracket the bisection
    // reached, down to 0 where its lower end never rose: there the worth is
    // P+ - P-, above 0 here. The root is shown only where the worth there
    // passes the bisection's own test.
    const SettledBracket follow = SettleBracket(lo == start ? 0.0 : lo, hi, side);
    if (follow.bracketed && follow.last > 0 && std::fabs(PresentWorth(rows, follow.last)) < tolerance) {
        result.rate = follow.last;
        return result;
    }
    result.outcome = RateOfReturnResult::Undetermined;
    return result;
}

std::string PercentText(double rate) { return FormatPattern(rate * 100, "0.00") + "%"; }

}  // namespace velmora
