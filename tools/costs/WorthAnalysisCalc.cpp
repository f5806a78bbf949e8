#include "tools/costs/WorthAnalysisCalc.h"

#include "frame/core/Checked.h"

namespace velmora {

WorthResult SolveWorth(double duration, double ratePercent, const CashFlowTable& rows) {
    const double n = Finite(duration);
    const double i = Finite(ratePercent) / 100;
    if (!(n > 0)) throw CalcError("no analysis duration");
    WorthResult r;
    r.presentValue = PresentWorth(rows, i);
    if (i == 0) {
        r.increment = CheckedDiv(r.presentValue, n);
        r.futureWorth = r.presentValue;
    } else {
        const double growth = CheckedPow(1 + i, n);
        r.increment = CheckedDiv(r.presentValue * i * growth, growth - 1);
        r.futureWorth = Finite(growth * r.presentValue);
    }
    for (double v : {r.presentValue, r.increment, r.futureWorth}) ShownMoney(v);
    return r;
}

WorthTexts WorthResultTexts(const WorthResult& result) {
    return {StandardText(result.presentValue), StandardText(result.increment), StandardText(result.futureWorth)};
}

}  // namespace velmora
