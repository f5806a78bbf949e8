// Loan payments: whatever the four entries hold, only CalcError escapes, and
// a payment is a whole number of cents shown, with the others, as plain text.
// A tiny rate pays what no rate pays, to the cent a tie may round either way.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/costs/CashFlowCalc.h"
#include "tools/costs/PaymentsAnalysisCalc.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    double entries[4];
    for (double& e : entries) e = ParseNumber(fuzz::RawText(in, 24));
    fuzz::OnlyCalcError([&] {
        const PaymentsResult r = SolvePayments(entries[0], entries[1], entries[2], entries[3]);
        if (!r.financed) return;
        for (double v : {r.financedAmount, r.payment, r.interest}) {
            fuzz::CheckFinite(v, "payments result");
            fuzz::CheckShownText(StandardText(v), "payments text");
        }
        if (r.financedAmount <= 0) fuzz::Fail("financed nothing", "");
        const double cents = r.payment * 100;
        if (std::fabs(cents - std::round(cents)) > 1e-6 * std::max(1.0, std::fabs(cents)))
            fuzz::Fail("payment not in whole cents", StandardText(r.payment));
    });
    const double rate = entries[1];
    if (rate == 0 || !(std::fabs(rate) <= 1e-10) || !(entries[0] > 0 && entries[0] <= 1e6)) return 0;
    PaymentsResult zero;
    try {
        zero = SolvePayments(entries[0], 0, entries[2], entries[3]);
    } catch (const CalcError&) {
        return 0;
    }
    if (!zero.financed || !(zero.financedAmount < 1e11)) return 0;
    PaymentsResult tiny;
    try {
        tiny = SolvePayments(entries[0], rate, entries[2], entries[3]);
    } catch (const CalcError&) {
        fuzz::Fail("a tiny rate fails where no rate succeeds", "");
    }
    // At most 1e-12 a period over at most 1e6 periods moves the payment by 1e-6 of itself.
    if (!(std::fabs(tiny.payment - zero.payment) <= 0.01 + 2e-6 * zero.payment))
        fuzz::Fail("a tiny rate strays from the zero rate's payment", StandardText(tiny.payment));
    return 0;
}
