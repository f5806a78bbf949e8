#include "tools/costs/BenefitCostRatioCalc.h"
#include "tools/costs/CashFlowCalc.h"
#include "tools/costs/PaymentsAnalysisCalc.h"
#include "tools/costs/RateOfReturnCalc.h"
#include "tools/costs/WorthAnalysisCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/TypedDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora {
namespace {

// -100 now, then 30 at the end of periods 1 to 5: the cash flow of most examples.
const CashFlowTable kInvestment = {{-100, 0, 0}, {30, 1, 5}};

TEST(CashFlow, RowPresentWorthAndPeriodCount) {
    struct Case {
        double a, b, e, i, worth, count;
    };
    const Case cases[] = {
        {100, 0, 3, 0.10, 248.68519909842223, 3},  // a series from 0 pays from period 1
        {100, 2, 4, 0.10, 226.07745372583838, 3},
        {100, 3, 3, 0.10, 75.131480090157776, 1},
        {100, 0, 0, 0.10, 100, 1},
        {100, 0, 0, 0.37, 100, 1},
        {0, 1, 50, 0, 0, 50},                      // a zero row adds nothing, also at 0 %
        {100, 3, 3, 0, 100, 1},                    // a zero rate is a rate: the amount itself
        {-300, 1, 4, 0, -1200, 4},                 // and a series A times its payments
        {-300, 0, 4, 0, -1200, 4},
        {50, -3, 2, 0, 100, 2},                    // a start before 0 also moves to 1
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(RowPresentWorth(c.a, c.b, c.e, c.i), c.worth, 1e-9) << c.a << " " << c.b << " " << c.e;
        EXPECT_EQ(RowPeriodCount(c.b, c.e), c.count) << c.b << " " << c.e;
    }
}

TEST(CashFlow, OverflowIsAnErrorNotAnInfinity) {
    EXPECT_THROW(RowPresentWorth(100, 1, 99999999, 0.10), CalcError);
    EXPECT_THROW(RowPresentWorth(100, 99999999, 99999999, 0.10), CalcError);
    EXPECT_THROW(UndiscountedTotals({{1e300, 1, 1e300}}), CalcError);
}

// (1+i)^n - 1 cancels as i approaches 0: the factors must keep every digit
// down to the zero-rate limit. Against their expansions in powers of i.
TEST(CashFlow, InterestFactorsKeepTheirDigitsAtTinyRates) {
    for (double n : {1.0, 5.0, 360.0}) {
        for (double i : {1e-8, 1e-12, 1e-16, 1e-300}) {
            SCOPED_TRACE(std::to_string(n) + " periods at " + std::to_string(i));
            const double series = n - n * (n + 1) / 2 * i + n * (n + 1) * (n + 2) / 6 * i * i;
            EXPECT_NEAR(SeriesPresentWorthFactor(i, n), series, 4e-16 * n);
            const double uniform = 1 / n + (n + 1) / (2 * n) * i + (n * n - 1) / (12 * n) * i * i;
            EXPECT_NEAR(EquivalentUniformAmount(1e6, i, n), 1e6 * uniform, 1e-9);
            EXPECT_NEAR(CompoundAmountFactor(i, n), 1 + n * i + n * (n - 1) / 2 * i * i, 1e-15);
            EXPECT_NEAR(DiscountFactor(i, n), 1 - n * i + n * (n + 1) / 2 * i * i, 1e-15);
        }
        EXPECT_EQ(SeriesPresentWorthFactor(0, n), n);
        EXPECT_EQ(EquivalentUniformAmount(1e6, 0, n), 1e6 / n);
    }
    // A duration so short that n ln(1+i) underflows: the factors are n and
    // 1/n, scaled by i / ln(1+i), never a division by nothing.
    for (double n : {1e-200, 2e-308}) {
        for (double i : {1e-92, 1e-12, 0.05}) {
            SCOPED_TRACE(std::to_string(i));
            const double ratio = i / std::log1p(i);
            EXPECT_DOUBLE_EQ(SeriesPresentWorthFactor(i, n), n / ratio);
            EXPECT_DOUBLE_EQ(EquivalentUniformAmount(1e-300, i, n), 1e-300 * ratio / n);
        }
    }
    EXPECT_THROW(SeriesPresentWorthFactor(-1, 5), CalcError);
    EXPECT_THROW(CompoundAmountFactor(-2, 5), CalcError);
    EXPECT_THROW(DiscountFactor(0.10, 1e5), CalcError);  // 1.1^100000 is beyond a double
    EXPECT_THROW(EquivalentUniformAmount(100, 0, 0), CalcError);
}

TEST(CashFlow, CollectsCompleteRowsAndSpotsPartlyFilledOnes) {
    const std::vector<CashFlowCells> cells = {
        {"1,234.50", "0", "0"}, {"", "", ""},    {".50", "1", "2"},   {"-20.00", "3", "3"},
        {"100", "3", ""},       {"abc", "1", "1"}, {" 7 ", " 1", "1 "},
    };
    const CollectedCashFlow collected = CollectCashFlowRows(cells);
    ASSERT_EQ(collected.rows.size(), 4u);
    EXPECT_EQ(collected.rows[0].amount, 1234.5);
    EXPECT_EQ(collected.rows[1].amount, 0.5);
    EXPECT_EQ(collected.rows[2].amount, -20);
    EXPECT_EQ(collected.rows[3].amount, 7);
    EXPECT_TRUE(collected.partlyFilled);
    EXPECT_FALSE(CollectCashFlowRows({{"1", "2", "3"}, {"", " ", ""}}).partlyFilled);
    EXPECT_FALSE(CashFlowCellNumber(std::string(400, '9')));  // beyond a double: not a number
}

TEST(CashFlow, PeriodsAreWholeNumbersFromZero) {
    // A series wholly before period 1 would pay nothing or a negative count.
    const CollectedCashFlow collected = CollectCashFlowRows(
        {{"-99", "-99", "0"}, {"100", "-5", "-2"}, {"100", "0", "0.5"}, {"100", "0.5", "3"}, {"100", "0", "3"}});
    ASSERT_EQ(collected.rows.size(), 1u);
    EXPECT_EQ(RowPeriodCount(collected.rows[0].begin, collected.rows[0].end), 3);
    const CashFlowTotals t = UndiscountedTotals(CollectCashFlowRows({{"100", "-9", "-5"}, {"10", "1", "1"}}).rows);
    EXPECT_EQ(t.positive, 10);
}

TEST(CashFlow, NoRowLimit) {
    std::vector<CashFlowCells> cells(150, CashFlowCells{"10", "1", "1"});
    EXPECT_EQ(CollectCashFlowRows(cells).rows.size(), 150u);
}

TEST(CashFlow, TotalsCountEachDirection) {
    const CashFlowTotals t = UndiscountedTotals({{-100, 0, 0}, {30, 1, 5}, {-20, 1, 2}, {0, 1, 9}});
    EXPECT_EQ(t.positive, 150);
    EXPECT_EQ(t.negative, 140);
}

struct WorthCase {
    double n, rate;
    CashFlowTable rows;
    const char *pw, *increment, *future;
};

TEST(Worth, ReproducesTheWorkedExamples) {
    const WorthCase cases[] = {
        {3, 10, {{100, 0, 0}}, "100.00", "40.21", "133.10"},
        {5, 10, kInvestment, "13.72", "3.62", "22.10"},
        {3, 10, kInvestment, "13.72", "5.52", "18.27"},  // the series counts beyond the duration
        {3, 10, {}, "0.00", "0.00", "0.00"},
        {4, 0, {{-1000, 0, 0}, {300, 1, 4}}, "200.00", "50.00", "200.00"},
        {1, 10, {{100000, 0, 0}}, "100,000.00", "110,000.00", "110,000.00"},
    };
    for (const WorthCase& c : cases) {
        const WorthTexts t = WorthResultTexts(SolveWorth(c.n, c.rate, c.rows));
        EXPECT_EQ(t.presentValue, c.pw);
        EXPECT_EQ(t.increment, c.increment);
        EXPECT_EQ(t.futureWorth, c.future);
    }
}

TEST(Worth, TinyRatesGiveTheZeroRateFigures) {
    // -100 now, 100 at the end of periods 1 to 5: 400 now, 80 a period, 400 at the end.
    const CashFlowTable rows = {{-100, 0, 0}, {100, 1, 5}};
    for (double rate : {1e-8, 1e-10, 1e-14, 1e-20, 0.0}) {
        const WorthTexts t = WorthResultTexts(SolveWorth(5, rate, rows));
        EXPECT_EQ(t.presentValue, "400.00") << rate;
        EXPECT_EQ(t.increment, "80.00") << rate;
        EXPECT_EQ(t.futureWorth, "400.00") << rate;
    }
}

TEST(Worth, RefusedDurationsAndOverflowsThrow) {
    EXPECT_THROW(SolveWorth(0, 10, kInvestment), CalcError);
    EXPECT_THROW(SolveWorth(-3, 10, kInvestment), CalcError);
    EXPECT_THROW(SolveWorth(99999999, 10, kInvestment), CalcError);
    EXPECT_THROW(SolveWorth(3, 10, {{1e13, 0, 0}}), CalcError);  // beyond the digits a double carries
}

TEST(RateOfReturn, ReproducesTheWorkedExamples) {
    struct Case {
        CashFlowTable rows;
        RateOfReturnResult::Outcome outcome;
        const char* text;
    };
    const Case cases[] = {
        {kInvestment, RateOfReturnResult::Rate, "15.24%"},
        {{{-100, 0, 0}, {110, 1, 1}}, RateOfReturnResult::Rate, "10.00%"},
        {{{-100, 0, 0}, {100, 1, 1}}, RateOfReturnResult::Rate, "0.00%"},
        {{{110, 0, 0}, {-100, 1, 1}}, RateOfReturnResult::Undetermined, nullptr},
        {{{-100, 0, 0}, {150, 0, 0}}, RateOfReturnResult::Undetermined, nullptr},
        {{{-100, 0, 0}}, RateOfReturnResult::NetLoss, nullptr},
        {{{100, 0, 0}}, RateOfReturnResult::AllPositive, nullptr},
        {{}, RateOfReturnResult::NoAmounts, nullptr},
        {{{0, 0, 0}}, RateOfReturnResult::NoAmounts, nullptr},
    };
    for (const Case& c : cases) {
        const RateOfReturnResult r = SolveRateOfReturn(c.rows);
        EXPECT_EQ(r.outcome, c.outcome);
        if (c.text) {
            EXPECT_EQ(PercentText(r.rate), c.text);
        }
    }
    EXPECT_EQ(SolveRateOfReturn(kInvestment).passes, 20);
    EXPECT_EQ(SolveRateOfReturn({{-100, 0, 0}, {110, 1, 1}}).passes, 17);
}

TEST(RateOfReturn, TheRateIsSettledToTheRoot) {
    // The tolerance on the present worth alone leaves the rate loose in its fifth digit.
    const RateOfReturnResult r = SolveRateOfReturn(kInvestment);
    EXPECT_NEAR(PresentWorth(kInvestment, r.rate), 0, 1e-8);
}

TEST(RateOfReturn, RatesOnAHalfHundredthShowTheRootsDigits) {
    // Roots on (or a hair beside) a half in the shown hundredths of a percent:
    // a rate left 1e-12 short of its root shows the digit below. The figures
    // are those of the same present worth solved in extended precision.
    struct Case {
        CashFlowTable rows;
        const char* text;
        int passes;
    };
    const Case cases[] = {
        {{{-100, 0, 0}, {110.125, 1, 1}}, "10.13%", 17},
        {{{-100, 0, 0}, {121.27515625, 2, 2}}, "10.13%", 20},
        {{{-1000, 0, 0}, {1232.15, 1, 1}}, "23.22%", 18},
        {{{-2000, 0, 0}, {3972.5, 1, 1}}, "98.63%", 18},
        {{{-100, 0, 0}, {-50, 1, 1}, {40, 2, 8}}, "15.24%", 18},
        {kInvestment, "15.24%", 20},
    };
    for (const Case& c : cases) {
        const RateOfReturnResult r = SolveRateOfReturn(c.rows);
        ASSERT_EQ(r.outcome, RateOfReturnResult::Rate);
        EXPECT_EQ(PercentText(r.rate), c.text) << c.rows.back().amount;
        EXPECT_EQ(r.passes, c.passes) << c.rows.back().amount;
        // The present worth changes sign between the rate and a neighbouring double.
        const double at = PresentWorth(c.rows, r.rate);
        const double below = PresentWorth(c.rows, std::nextafter(r.rate, 0.0));
        const double above = PresentWorth(c.rows, std::nextafter(r.rate, 2.0));
        EXPECT_TRUE(at == 0 || (at > 0) != (below > 0) || (at > 0) != (above > 0)) << c.rows.back().amount;
    }
}

// A flow that barely pays has its rate below the bisection's start of
// 0.001 % a period: the search that follows reaches down to just above 0. The
// rates are the roots of the same present worths in 60-digit arithmetic. Below
// zero there is nothing to search: costs above the returns are a net loss.
TEST(RateOfReturn, RatesBetweenZeroAndTheBisectionsStartAreFound) {
    struct Case {
        CashFlowTable rows;
        double rate;
        const char* text;
    };
    const Case cases[] = {
        {{{-100000, 0, 0}, {3333.59, 1, 30}}, 4.96762266228474529654e-06, "0.00%"},
        {{{-100000, 0, 0}, {100000.9, 1, 1}}, 9.0e-06, "0.00%"},
        {{{-1000, 0, 0}, {1000.01, 2, 2}}, 4.99998750006249955465e-06, "0.00%"},
        {{{-1000000, 0, 0}, {1000000.01, 1, 1}}, 1.0e-08, "0.00%"},
        {{{-100, 0, 0}, {100.0015, 1, 1}}, 1.5e-05, "0.00%"},  // above the start: the bisection's own
    };
    for (const Case& c : cases) {
        const RateOfReturnResult r = SolveRateOfReturn(c.rows);
        SCOPED_TRACE(c.rows.back().amount);
        ASSERT_EQ(r.outcome, RateOfReturnResult::Rate);
        // Within the binary reading of the amounts (1000000.01 moves its root by 4e-9 of itself).
        EXPECT_NEAR(r.rate, c.rate, c.rate * 1e-7);
        EXPECT_EQ(PercentText(r.rate), c.text);
    }
    EXPECT_EQ(SolveRateOfReturn({{-100000, 0, 0}, {3333.33, 1, 30}}).outcome, RateOfReturnResult::NetLoss);
}

// The 10^-6 T test accepts a rate beside 200 % where late flows leave the
// worth small, although the only root lies above the range: no rate shows,
// as for a worth that stays positive. A root inside the range still shows.
TEST(RateOfReturn, ARateShowsOnlyWhereTheWorthChangesSignInTheRange) {
    struct Case {
        CashFlowTable rows;
        const char* text;  // none: undetermined
    };
    const Case cases[] = {
        {{{-135.61, 11, 11}, {650.37, 12, 12}}, nullptr},  // root 379.59 %
        {{{-100, 12, 12}, {500, 13, 13}}, nullptr},        // 400 %
        {{{-50, 15, 15}, {300, 16, 16}}, nullptr},         // 500 %
        {{{-10, 10, 11}, {150, 12, 12}}, nullptr},  // a series before: 240 %
        {{{-100, 11, 11}, {299, 12, 12}}, "199.00%"},
        {{{-135.61, 1, 1}, {650.37, 2, 2}}, nullptr},  // the same flows early: never accepted
        // A worth within the tolerance at 100 % that stays positive, and
        // overflows at the higher rates: no root to settle.
        {{{-105, 928, 10}, {10, 15, 298}}, nullptr},
        {{{-100, 0, 0}, {30, 1, 5}}, "15.24%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.back().amount);
        const RateOfReturnResult r = SolveRateOfReturn(c.rows);
        if (!c.text) {
            EXPECT_EQ(r.outcome, RateOfReturnResult::Undetermined) << PercentText(r.rate);
            continue;
        }
        ASSERT_EQ(r.outcome, RateOfReturnResult::Rate);
        EXPECT_EQ(PercentText(r.rate), c.text);
    }
}

TEST(BenefitCost, ReproducesTheWorkedExamples) {
    struct Case {
        double rate;
        CashFlowTable rows;
        BenefitCostResult::Outcome outcome;
        const char* text;
    };
    const Case cases[] = {
        {10, kInvestment, BenefitCostResult::Ratio, "1.1372"},
        {0, kInvestment, BenefitCostResult::Ratio, "1.5000"},
        {10, {{-100, 0, 0}, {-20, 1, 2}, {30, 1, 5}}, BenefitCostResult::Ratio, "0.8442"},
        {10, {{100, 0, 0}}, BenefitCostResult::AllPositive, nullptr},
        {10, {{-100, 0, 0}}, BenefitCostResult::AllNegative, nullptr},
        {10, {}, BenefitCostResult::Undetermined, nullptr},
    };
    for (const Case& c : cases) {
        const BenefitCostResult r = SolveBenefitCost(c.rate, c.rows);
        EXPECT_EQ(r.outcome, c.outcome);
        if (c.text) {
            EXPECT_EQ(RatioText(r.ratio), c.text);
        }
    }
    EXPECT_THROW(SolveBenefitCost(10, {{-100, 99999999, 99999999}, {30, 1, 5}}), CalcError);
}

TEST(Payments, ReproducesTheWorkedExamples) {
    struct Case {
        double n, rate, cost, down;
        std::string financed, payment, interest;
    };
    const Case cases[] = {
        {5, 6, 250, 50, "200.00", "47.48", "37.40"},
        {60, 0.5, 250, 50, "200.00", "3.87", "32.20"},
        {1, 10, 100, 0, "100.00", "110.00", "10.00"},
        {12, 0, 1200, 0, "1,200.00", "100.00", "0.00"},  // 0 % financing is a loan like any other
        {3, 0, 100, 0, "100.00", "33.33", "-0.01"},
    };
    for (const Case& c : cases) {
        const PaymentsResult r = SolvePayments(c.n, c.rate, c.cost, c.down);
        ASSERT_TRUE(r.financed);
        EXPECT_EQ(StandardText(r.financedAmount), c.financed);
        EXPECT_EQ(StandardText(r.payment), c.payment);
        EXPECT_EQ(StandardText(r.interest), c.interest);
    }
    EXPECT_FALSE(SolvePayments(5, 6, 250, 250).financed);
    EXPECT_FALSE(SolvePayments(5, 6, 250, 300).financed);
    EXPECT_THROW(SolvePayments(0, 6, 250, 50), CalcError);
    EXPECT_THROW(SolvePayments(99999999, 10, 250, 50), CalcError);
    // A tiny rate is the interest-free loan, not a division of nothing by nothing.
    for (double rate : {1e-10, 1e-14, 1e-17}) {
        const PaymentsResult r = SolvePayments(12, rate, 1200, 0);
        EXPECT_EQ(StandardText(r.payment), "100.00") << rate;
        EXPECT_EQ(StandardText(r.interest), "0.00") << rate;
    }
    EXPECT_EQ(RoundCentHalfUp(0.125), 0.13);
    // A duration of a hair pays the loan at once, at any rate: 3e-310 over
    // 2e-308 is a half cent, 0.015.
    EXPECT_EQ(StandardText(SolvePayments(2e-308, 2e-90, 3e-310, 0).payment), "0.02");
}

// A payment that is a true half cent goes up, however the compounding's
// binary error leaves it: 2 years at 6 % on 128.75 is exactly 70.225.
TEST(Payments, AHalfCentIsJudgedOnThePaymentsFifteenDigits) {
    struct Case {
        double n, rate, cost, down;
        const char *payment, *interest;
    };
    const Case cases[] = {
        {2, 6, 128.75, 0, "70.23", "11.71"},      // 70.225, held as 70.22499999999999
        {1, 5, 1004.5, 1000, "4.73", "0.23"},      // 4.725, its hundredfold 472.49999999999994
        {2, 50, 10.45, 0, "9.41", "8.37"},         // 9.405
        {5, 6, 250, 50, "47.48", "37.40"},         // no tie
        {3, 0, 100, 0, "33.33", "-0.01"},
    };
    for (const Case& c : cases) {
        const PaymentsResult r = SolvePayments(c.n, c.rate, c.cost, c.down);
        ASSERT_TRUE(r.financed);
        EXPECT_EQ(StandardText(r.payment), c.payment) << c.cost;
        EXPECT_EQ(StandardText(r.interest), c.interest) << c.cost;
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The amount financed, and the interest n x payment - amount, are taken on
// the typed decimals and the cent payment: a true half cent then rounds up
// however large the amounts. 133182.30 - 130682.30 is 2500 exactly, not
// 2499.9999999999854, so one year at 8.233 % pays exactly 2705.825.
TEST(Payments, TypedAmountsAreTakenOnTheirDecimals) {
    struct Case {
        double n, rate, cost, down;
        const char *financed, *payment, *interest;
    };
    const Case cases[] = {
        {1, 8.233, 133182.30, 130682.30, "2,500.00", "2,705.83", "205.83"},
        {1, 8.233, 2500, 0, "2,500.00", "2,705.83", "205.83"},
        // 5.75 x 31,411.74 - 179,531.39 = 1,086.115
        {5.75, 0.179, 179531.39, 0, "179,531.39", "31,411.74", "1,086.12"},
        {0.5, 5.25, 695833.17, 552358.01, "143,475.16", "298,200.81", "5,625.25"},
        {1.5, 3.813, 420918679.79, 45322029.72, "375,596,650.07", "262,369,564.47", "17,957,696.64"},
        {2.5, 7.589, 85994652879.67, 28323906909.98, "57,670,745,969.69", "26,187,930,246.51",
         "7,799,079,646.59"},
        {2.5, 3.633, 71343699840.27, 0, "71,343,699,840.27", "30,368,005,555.69", "4,576,314,048.96"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " at " << c.rate << " on " << c.cost << " less " << c.down);
        const PaymentsResult r = SolvePayments(c.n, c.rate, c.cost, c.down);
        ASSERT_TRUE(r.financed);
        EXPECT_EQ(StandardText(r.financedAmount), c.financed);
        EXPECT_EQ(StandardText(r.payment), c.payment);
        EXPECT_EQ(StandardText(r.interest), c.interest);
    }
    // A down payment a cent short of the cost finances that cent, whatever the size.
    for (double cost : {0.31, 1234567.89, 99999999999.99}) {
        const PaymentsResult r = SolvePayments(1, 0, cost, DecimalDifference(cost, 0.01));
        ASSERT_TRUE(r.financed) << cost;
        EXPECT_EQ(r.financedAmount, 0.01) << cost;
    }
}

}  // namespace
}  // namespace velmora
