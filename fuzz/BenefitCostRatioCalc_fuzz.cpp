// Benefit/cost ratio: whatever the rate and cells, only CalcError escapes,
// and a ratio is positive, finite and shown as a plain text. A tiny rate
// gives the undiscounted ratio of a zero rate.
#include "CashFlowFuzzInput.h"
#include "frame/core/NumberText.h"
#include "tools/costs/BenefitCostRatioCalc.h"

#include <algorithm>
#include <cmath>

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
    if (!(rate > 0 && rate <= 1e-10)) return 0;
    for (const CashFlowRow& row : collected.rows)
        if (std::max(row.begin, row.end) > 1e6) return 0;
    BenefitCostResult zero;
    try {
        zero = SolveBenefitCost(0, collected.rows);
    } catch (const CalcError&) {
        return 0;
    }
    if (zero.outcome != BenefitCostResult::Ratio) return 0;
    BenefitCostResult tiny;
    try {
        tiny = SolveBenefitCost(rate, collected.rows);
    } catch (const CalcError&) {
        fuzz::Fail("a tiny rate fails where no rate succeeds", "");
    }
    // At most 1e-12 a period over at most 1e6 periods: 1e-6 of each total.
    if (!(std::fabs(tiny.ratio - zero.ratio) <= 1e-5 * zero.ratio))
        fuzz::Fail("a tiny rate strays from the undiscounted ratio", RatioText(tiny.ratio));
    return 0;
}
