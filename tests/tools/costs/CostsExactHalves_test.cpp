// Amounts the user typed are decimals: a zero-rate worth, the undiscounted
// totals and a break-even are decided on them, near zero and among amounts of
// a billion alike, never by the binary error of the amounts that cancel.
#include "tools/costs/BenefitCostRatioCalc.h"
#include "tools/costs/RateOfReturnCalc.h"
#include "tools/costs/WorthAnalysisCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

struct WorthHalf {
    CashFlowTable rows;
    double duration;
    const char *presentValue, *increment;
};

// Each present value is exactly a half cent, which goes away from zero.
TEST(CostsExactHalves, AZeroRateWorthOfAmountsThatCancelRoundsItsHalfCent) {
    const std::vector<WorthHalf> cases = {
        {{{1.005, 0, 0}, {-1, 1, 1}}, 1, "0.01", "0.01"},
        {{{632.537, 0, 0}, {-632.532, 2, 2}}, 1, "0.01", "0.01"},
        {{{1000000000.005, 0, 0}, {-1000000000, 1, 1}}, 1, "0.01", "0.01"},
        {{{5000009545.098, 0, 0}, {-5000009545.093, 2, 2}}, 1, "0.01", "0.01"},
        {{{-1000000000.005, 0, 0}, {1000000000, 1, 1}}, 1, "-0.01", "-0.01"},
        // A series: four payments of 250,000,000.00125 less a billion.
        {{{250000000.00125, 1, 4}, {-1000000000, 0, 0}}, 1, "0.01", "0.01"},
        // 2.01 over two periods is 1.005 a period.
        {{{1000000002.01, 0, 0}, {-1000000000, 3, 3}}, 2, "2.01", "1.01"},
    };
    for (const WorthHalf& c : cases) {
        SCOPED_TRACE(c.presentValue + std::string(" from ") + std::to_string(c.rows[0].amount));
        const WorthTexts t = WorthResultTexts(SolveWorth(c.duration, 0, c.rows));
        EXPECT_EQ(t.presentValue, c.presentValue);
        EXPECT_EQ(t.increment, c.increment);
        EXPECT_EQ(t.futureWorth, c.presentValue);
    }
}

TEST(CostsExactHalves, TotalsOfTypedAmountsAreTheirDecimals) {
    const CashFlowTotals t = UndiscountedTotals({{-0.1, 1, 1}, {-0.2, 2, 2}, {0.3, 3, 3}, {1000000000.1, 4, 6}});
    EXPECT_EQ(t.negative, 0.3);
    EXPECT_EQ(t.positive, 3000000000.6);
    EXPECT_EQ(t.balance, 1);
    EXPECT_EQ(UndiscountedTotals({{-0.1, 1, 1}, {-0.2, 2, 2}, {0.3, 3, 3}}).balance, 0);
    EXPECT_EQ(UndiscountedTotals({{-0.1, 1, 1}, {-0.2, 2, 2}, {0.29999999999999, 3, 3}}).balance, -1);
    EXPECT_EQ(PresentWorth({{0.1, 1, 1}, {0.2, 2, 2}, {-0.3, 3, 3}}, 0), 0);
}

// Costs the user made equal to the benefits break even at 0 %, whatever their
// binary sums say; a cent less of benefit is a net loss.
TEST(CostsExactHalves, ABreakEvenTheAmountsMakeIsARateOfZero) {
    const std::vector<CashFlowTable> even = {
        {{-0.1, 1, 1}, {-0.2, 2, 2}, {0.3, 3, 3}},
        {{-1000000000.1, 1, 1}, {-0.2, 2, 2}, {1000000000.3, 3, 3}},
        {{-5000000.135, 0, 0}, {1666666.711666, 1, 2}, {1666666.711668, 3, 3}},
        {{-0.7, 0, 0}, {0.1, 1, 7}},
    };
    for (const CashFlowTable& rows : even) {
        const RateOfReturnResult r = SolveRateOfReturn(rows);
        EXPECT_EQ(r.outcome, RateOfReturnResult::Rate);
        EXPECT_EQ(PercentText(r.rate), "0.00%");
    }
    EXPECT_EQ(SolveRateOfReturn({{-1000000000.1, 1, 1}, {-0.2, 2, 2}, {1000000000.29, 3, 3}}).outcome,
              RateOfReturnResult::NetLoss);
}

TEST(CostsExactHalves, AZeroRateRatioIsWorkedFromTheExactTotals) {
    // 0.1 + 0.2 of costs against 0.3 of benefits is 1 exactly; 2,000.1 of
    // benefits against 2,000 of costs is 1.00005, a half that goes up.
    EXPECT_EQ(RatioText(SolveBenefitCost(0, {{-0.1, 1, 1}, {-0.2, 2, 2}, {0.3, 3, 3}}).ratio), "1.0000");
    const BenefitCostResult r = SolveBenefitCost(0, {{-1000.1, 1, 1}, {-999.9, 2, 2}, {2000.1, 3, 3}});
    EXPECT_EQ(r.costs, 2000);
    EXPECT_EQ(RatioText(r.ratio), "1.0001");
}

}  // namespace
}  // namespace velmora
