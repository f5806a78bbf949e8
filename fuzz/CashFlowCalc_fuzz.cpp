// Cash-flow rows: whatever the cells hold and whatever the rate, only
// CalcError escapes, a row's worth is finite, its payments number at least
// one, and the undiscounted totals are finite and not negative. A series
// factor lies between its number of payments discounted from the last one and
// that number, and tends to the number as the rate tends to 0: at a tiny rate
// nothing cancels. The totals and the zero-rate worth are the typed amounts'
// exact sums: the rows in the other order give the same doubles.
#include "CashFlowFuzzInput.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const std::vector<CashFlowCells> cells = fuzz::CashFlowCellsFrom(in);
    const double rate = in.Number();
    const CollectedCashFlow collected = CollectCashFlowRows(cells);
    if (collected.rows.size() > cells.size()) fuzz::Fail("more rows than cells", "");
    for (const CashFlowRow& row : collected.rows) {
        fuzz::CheckFinite(row.amount, "amount");
        const double count = RowPeriodCount(row.begin, row.end);
        if (!(count >= 1) && std::isfinite(count)) fuzz::Fail("fewer than one payment", "");
        fuzz::OnlyCalcError([&] { fuzz::CheckFinite(RowPresentWorth(row, rate), "row worth"); });
        if (!(count >= 1 && count <= 1e6)) continue;
        fuzz::OnlyCalcError([&] {
            const double f = SeriesPresentWorthFactor(rate, count);
            fuzz::CheckFinite(f, "series factor");
            if (rate > 0 && !(f <= count * (1 + 1e-15) && f >= count * DiscountFactor(rate, count) * (1 - 1e-12)))
                fuzz::Fail("series factor outside its bounds", "");
            if (rate != 0 && std::fabs(rate) <= 1e-12 &&
                !(std::fabs(f - count) <= count * (count + 1) * std::fabs(rate) + count * 1e-15))
                fuzz::Fail("series factor cancels at a tiny rate", "");
        });
    }
    fuzz::OnlyCalcError([&] {
        const CashFlowTotals t = UndiscountedTotals(collected.rows);
        fuzz::CheckFinite(t.positive, "P+");
        fuzz::CheckFinite(t.negative, "P-");
        if (t.positive < 0 || t.negative < 0) fuzz::Fail("negative total", "");
        if (t.positive != t.negative && t.balance != (t.positive > t.negative ? 1 : -1))
            fuzz::Fail("balance against the totals", "");
        CashFlowTable reversed = collected.rows;
        std::reverse(reversed.begin(), reversed.end());
        const CashFlowTotals r = UndiscountedTotals(reversed);
        if (r.positive != t.positive || r.negative != t.negative || r.balance != t.balance)
            fuzz::Fail("totals depend on the order of the rows", "");
        if (PresentWorth(reversed, 0) != PresentWorth(collected.rows, 0))
            fuzz::Fail("zero-rate worth depends on the order of the rows", "");
    });
    fuzz::OnlyCalcError([&] { fuzz::CheckMoneyText(StandardText(rate), "standard text"); });
    return 0;
}
