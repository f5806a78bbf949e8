#include "tools/costs/PaymentsAnalysisCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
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
    // The amount financed and the interest are worked on the decimals typed
    // and the payment's cents: in binary 133182.30 less 130682.30 is not
    // 2500, and its half-cent payment would go down.
    const Decimal financed = Decimal::Of(Finite(cost)) - Decimal::Of(Finite(downPayment));
    r.financedAmount = financed.ToDouble();
    if (financed.Sign() <= 0) return r;
    if (!(n > 0)) throw CalcError("no duration");
    r.payment = RoundCentHalfUp(EquivalentUniformAmount(r.financedAmount, i, n));
    r.interest = (Decimal::Of(n) * Decimal::Of(r.payment) - financed).ToDouble();
    for (double v : {r.financedAmount, r.payment, r.interest}) ShownMoney(v);
    r.financed = true;
    return r;
}

}  // namespace velmora
