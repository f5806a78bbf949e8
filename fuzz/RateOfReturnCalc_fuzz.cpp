// Rate of return: whatever the cells, only CalcError escapes, and a found
// rate lies in the searched range and shows as a plain percentage.
#include "CashFlowFuzzInput.h"
#include "tools/costs/RateOfReturnCalc.h"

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
    });
    return 0;
}
