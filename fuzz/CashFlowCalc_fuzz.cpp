// Cash-flow rows: whatever the cells hold and whatever the rate, only
// CalcError escapes, a row's worth is finite, its payments number at least
// one, and the undiscounted totals are finite and not negative.
#include "CashFlowFuzzInput.h"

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
    }
    fuzz::OnlyCalcError([&] {
        const CashFlowTotals t = UndiscountedTotals(collected.rows);
        fuzz::CheckFinite(t.positive, "P+");
        fuzz::CheckFinite(t.negative, "P-");
        if (t.positive < 0 || t.negative < 0) fuzz::Fail("negative total", "");
    });
    fuzz::OnlyCalcError([&] { fuzz::CheckMoneyText(StandardText(rate), "standard text"); });
    return 0;
}
