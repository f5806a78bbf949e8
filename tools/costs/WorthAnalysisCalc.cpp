/*
 * Works out the worth results in a chain: the rows' present worth at the rate, that worth spread
 * over n periods as a uniform amount, and the worth carried to the end by the compound amount
 * factor. ShownMoney checks each value.
 */
#include "tools/costs/WorthAnalysisCalc.h"

#include "frame/core/Checked.h"

namespace velmora {

WorthResult SolveWorth(double duration, double ratePercent, const CashFlowTable& rows) {
    const double n = Finite(duration);
    const double i = Finite(ratePercent) / 100;
    if (!(n > 0)) throw CalcError("no analysis duration");
    WorthResult r;
    r.presentValue = PresentWorth(rows, i);
    r.increment = EquivalentUniformAmount(r.presentValue, i, n);
    r.futureWorth = Finite(r.presentValue * CompoundAmountFactor(i, n));
    for (double v : {r.presentValue, r.increment, r.futureWorth}) ShownMoney(v);
    return r;
}

WorthTexts WorthResultTexts(const WorthResult& result) {
    return {StandardText(result.presentValue), StandardText(result.increment), StandardText(result.futureWorth)};
}

}  // namespace velmora
