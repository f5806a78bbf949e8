// Worth analysis: whatever the duration, rate and cells, only CalcError
// escapes and the three results are plain texts of at most 1e12.
#include "CashFlowFuzzInput.h"
#include "frame/core/NumberText.h"
#include "tools/costs/WorthAnalysisCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const CollectedCashFlow collected = CollectCashFlowRows(fuzz::CashFlowCellsFrom(in));
    const double duration = ParseNumber(fuzz::RawText(in, 24));
    const double rate = ParseNumber(fuzz::RawText(in, 24));
    fuzz::OnlyCalcError([&] {
        const WorthResult r = SolveWorth(duration, rate, collected.rows);
        for (double v : {r.presentValue, r.increment, r.futureWorth}) {
            fuzz::CheckFinite(v, "worth result");
            if (std::fabs(v) >= LargestShownValue) fuzz::Fail("worth result beyond 1e12", "");
        }
        const WorthTexts t = WorthResultTexts(r);
        for (const std::string* s : {&t.presentValue, &t.increment, &t.futureWorth}) fuzz::CheckMoneyText(*s, "worth");
    });
    return 0;
}
