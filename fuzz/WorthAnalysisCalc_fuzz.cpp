// Worth analysis: whatever the duration, rate and cells, only CalcError
// escapes and the three results are plain texts of at most 1e12. A tiny rate
// gives the zero rate's results, and fails only where they fail: nothing
// cancels on the way to the zero-rate limit.
#include "CashFlowFuzzInput.h"
#include "frame/core/NumberText.h"
#include "tools/costs/WorthAnalysisCalc.h"

#include <algorithm>
#include <cmath>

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
    if (rate == 0 || !(std::fabs(rate) <= 1e-10) || !(duration > 0 && duration <= 1e6)) return 0;
    double scale = 0;  // the money moved, without interest
    for (const CashFlowRow& row : collected.rows) {
        if (std::max(row.begin, row.end) > 1e6) return 0;
        scale += std::fabs(row.amount) * RowPeriodCount(row.begin, row.end);
    }
    if (!(scale < 1e11)) return 0;
    WorthResult zero;
    try {
        zero = SolveWorth(duration, 0, collected.rows);
    } catch (const CalcError&) {
        return 0;
    }
    WorthResult tiny;
    try {
        tiny = SolveWorth(duration, rate, collected.rows);
    } catch (const CalcError&) {
        fuzz::Fail("a tiny rate fails where no rate succeeds", "");
    }
    // At most 1e-12 a period over at most 1e6 periods moves every figure by 1e-6 of the money.
    const double tolerance = 1e-5 * scale + 1e-9;
    // The increment spreads the worth over the duration: under one period it
    // is the worth divided by the duration, and so is what the rate adds
    // (about i/2 of it), which is no fault of the factors.
    const double incrementTolerance = tolerance / std::min(1.0, duration);
    if (!(std::fabs(tiny.presentValue - zero.presentValue) <= tolerance &&
          std::fabs(tiny.increment - zero.increment) <= incrementTolerance &&
          std::fabs(tiny.futureWorth - zero.futureWorth) <= tolerance))
        fuzz::Fail("a tiny rate strays from the zero rate's figures", StandardText(tiny.presentValue));
    return 0;
}
