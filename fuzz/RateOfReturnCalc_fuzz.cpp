// Rate of return: whatever the cells, only CalcError escapes, and a found
// rate lies in the searched range, shows as a plain percentage and is a root
// the search bracketed: the present worth there is within the search's
// tolerance of 0 and changes sign between it and a neighbouring double, so no
// end of the range shows where the root lies beyond it.
#include "CashFlowFuzzInput.h"
#include "tools/costs/RateOfReturnCalc.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const CollectedCashFlow collected = CollectCashFlowRows(fuzz::CashFlowCellsFrom(in));
    fuzz::OnlyCalcError([&] {
        const RateOfReturnResult r = SolveRateOfReturn(collected.rows);
        if (r.outcome != RateOfReturnResult::Rate) return;
        if (!(r.rate >= 0 && r.rate <= 2)) fuzz::Fail("rate outside 0 to 200 %", "");
        if (r.passes > RateOfReturnPasses) fuzz::Fail("more passes than the bound", "");
        fuzz::CheckMoneyText(PercentText(r.rate), "rate");
        if (r.rate == 0) return;  // equal totals: no search
        const double below = std::nextafter(r.rate, 0.0), above = std::nextafter(r.rate, 2.0);
        const double at = PresentWorth(collected.rows, r.rate);
        const CashFlowTotals totals = UndiscountedTotals(collected.rows);
        if (!(std::fabs(at) < 1e-6 * (totals.positive + totals.negative))) fuzz::Fail("worth at the rate not 0", "");
        if (at != 0 && (at > 0) == (PresentWorth(collected.rows, below) > 0) &&
            (at > 0) == (PresentWorth(collected.rows, above) > 0))
            fuzz::Fail("rate not settled to the root", "");
    });
    return 0;
}
