#include "tools/costs/PaymentsAnalysisCalc.h"

#include "frame/core/Checked.h"
#include "tools/costs/CashFlowCalc.h"

#include <cmath>

namespace velmora {

double RoundCentHalfUp(double amount) { return Finite(std::floor(Finite(100 * amount) + 0.5) / 100); }

PaymentsResult SolvePayments(double duration, double ratePercent, double cost, double downPayment) {
    const double n = Finite(duration);
    const double i = Finite(ratePercent) / 100;
    PaymentsResult r;
    r.financedAmount = Finite(Finite(cost) - Finite(downPayment));
    if (!(r.financedAmount > 0)) return r;
    if (!(n > 0)) throw CalcError("no duration");
    r.payment = RoundCentHalfUp(EquivalentUniformAmount(r.financedAmount, i, n));
    r.interest = Finite(n * r.payment - r.financedAmount);
    for (double v : {r.financedAmount, r.payment, r.interest}) ShownMoney(v);
    r.financed = true;
    return r;
}

}  // namespace velmora
