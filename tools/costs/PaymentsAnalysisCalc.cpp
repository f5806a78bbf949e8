#include "tools/costs/PaymentsAnalysisCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "tools/costs/CashFlowCalc.h"

#include <cmath>

namespace velmora {

// A half cent is judged on the payment's 15-digit text: the compounding's
// binary error must not take a true half cent down.
double RoundCentHalfUp(double amount) { return RoundHalfUp(Finite(amount), 2); }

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
