// Benefit/cost ratio: whatever the rate and cells, only CalcError escapes,
// and a ratio is positive, finite and shown as a plain text.
#include "CashFlowFuzzInput.h"
#include "frame/core/NumberText.h"
#include "tools/costs/BenefitCostRatioCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const CollectedCashFlow collected = CollectCashFlowRows(fuzz::CashFlowCellsFrom(in));
    const double rate = ParseNumber(fuzz::RawText(in, 24));
    fuzz::OnlyCalcError([&] {
        const BenefitCostResult r = SolveBenefitCost(rate, collected.rows);
        if (r.outcome != BenefitCostResult::Ratio) return;
        fuzz::CheckFinite(r.ratio, "ratio");
        if (!(r.ratio >= 0)) fuzz::Fail("negative ratio", "");
        fuzz::CheckMoneyText(RatioText(r.ratio), "ratio");
    });
    return 0;
}
