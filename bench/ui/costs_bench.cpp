// Opening the four Costs windows; a 1000-row cash flow recalculated in the
// worth-analysis and benefit/cost windows, and the rate-of-return bisection on
// it, once converging and once undetermined.
#include "BenchSupport.h"
#include "frame/ui/Grid.h"
#include "tools/costs/BenefitCostRatio.h"
#include "tools/costs/RateOfReturn.h"
#include "tools/costs/WorthAnalysis.h"

#include <string>

namespace velmora {
namespace {

using bench::OpenWindow;
BENCHMARK_CAPTURE(OpenWindow, WorthAnalysis, "CostsWorthAnalysis")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, RateOfReturn, "CostsRateOfReturn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, BenefitCostRatio, "CostsBenefitCostRatio")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWindow, PaymentsAnalysis, "CostsPaymentsAnalysis")->Unit(benchmark::kMillisecond);

// 1000 rows: a cost now, then returns as single amounts and series; with
// `returnsFirst` the returns come first and the costs after them, which no
// rate of the search can balance.
void FillCashFlow(Grid& grid, bool returnsFirst = false) {
    while (grid.RowCount() < 1001) grid.AppendRow();
    grid.SetRowValues(0, {returnsFirst ? "110,000.00" : "-100,000.00", "0", "0"});
    for (int r = 1; r < 1000; ++r) {
        const QString begin = QString::number(1 + r % 40);
        const QString end = QString::number(1 + r % 40 + (r % 3 == 0 ? 10 : 0));
        grid.SetRowValues(r, {returnsFirst ? "-10.00" : "25.50", begin, end});
    }
}

// A benchmark whose window did not reach the expected outcome times nothing worth keeping.
void ExpectStatus(benchmark::State& state, const ToolForm& w, const QString& status) {
    static std::string message;
    if (w.StatusText() == status) return;
    message = "status: " + w.StatusText().toStdString();
    state.SkipWithError(message.c_str());
}

void WorthAnalysisThousandRows(benchmark::State& state) {
    auto* w = bench::OpenForBench<WorthAnalysis>("CostsWorthAnalysis");
    w->EnsureLoaded();
    bench::SetFields(*w, {0, 1}, {"40", "8"});
    FillCashFlow(*w->dxGrid1());
    bench::Recalculate(state, *w);
    ExpectStatus(state, *w, "Data entry okay");
    delete w;
}
BENCHMARK(WorthAnalysisThousandRows)->Unit(benchmark::kMillisecond);

void BenefitCostThousandRows(benchmark::State& state) {
    auto* w = bench::OpenForBench<BenefitCostRatio>("CostsBenefitCostRatio");
    w->EnsureLoaded();
    bench::SetFields(*w, {0}, {"8"});
    FillCashFlow(*w->dxGrid1());
    bench::Recalculate(state, *w);
    ExpectStatus(state, *w, "Data entry okay");
    delete w;
}
BENCHMARK(BenefitCostThousandRows)->Unit(benchmark::kMillisecond);

void RateOfReturnThousandRows(benchmark::State& state) {
    auto* w = bench::OpenForBench<RateOfReturn>("CostsRateOfReturn");
    w->EnsureLoaded();
    FillCashFlow(*w->dxGrid1(), state.range(0) != 0);
    bench::Recalculate(state, *w);
    ExpectStatus(state, *w, state.range(0) != 0 ? "Undetermined within 500 iterations" : "Data entry okay");
    delete w;
}
// 0: the bisection converges; 1: it runs out of passes ("Undetermined within 500 iterations").
BENCHMARK(RateOfReturnThousandRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
