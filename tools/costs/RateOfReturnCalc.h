#pragma once
// Rate of return: the rate per period at which a cash flow's present worth is
// zero, found by bisection between 0.001 % and 200 % per period; a rate
// between 0 and 0.001 %, which that bisection cannot reach, is found by the
// settling search that follows it.
#include "tools/costs/CashFlowCalc.h"

#include <string>

namespace velmora {

inline constexpr const char* RateUndeterminedText = "Undetermined within 500 iterations";
inline constexpr const char* RateNetLossText = "Net loss";
inline constexpr const char* RateNoAmountsText = "No amounts";
inline constexpr const char* RateAllPositiveText = "Amounts all positive";
inline constexpr int RateOfReturnPasses = 500;

struct RateOfReturnResult {
    enum Outcome { Rate, Undetermined, NetLoss, NoAmounts, AllPositive } outcome = NoAmounts;
    double rate = 0;  // a fraction per period
    int passes = 0;   // bisection passes until the present worth was within its tolerance
};

// Throws CalcError on an overflow.
RateOfReturnResult SolveRateOfReturn(const CashFlowTable& rows);

// The rate as the "Percent" format shows it: 0.15 gives "15.00%".
std::string PercentText(double rate);

}  // namespace velmora
