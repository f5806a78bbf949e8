// Loan payments: whatever the four entries hold, only CalcError escapes, and
// a payment is a whole number of cents shown, with the others, as plain text.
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
    return 0;
}
