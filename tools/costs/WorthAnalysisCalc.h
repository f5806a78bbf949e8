#pragma once
// Worth analysis: a cash flow's present value at a rate per period, its
// equivalent uniform amount over the analysis duration, and its future worth
// at the end of that duration.
#include "tools/costs/CashFlowCalc.h"

#include <string>

namespace velmora {

struct WorthResult {
    double presentValue = 0;
    double increment = 0;    // the uniform amount at the end of each of the n periods
    double futureWorth = 0;
};

// n periods, the rate in percent per period. Every row counts with its full
// worth, also beyond the duration. At a zero rate the increment is PW / n and
// the future worth PW. Throws CalcError for a duration of 0 or less, an
// overflow, or a result too large to show.
WorthResult SolveWorth(double duration, double ratePercent, const CashFlowTable& rows);

// The three results in the "Standard" format.
struct WorthTexts {
    std::string presentValue, increment, futureWorth;
};
WorthTexts WorthResultTexts(const WorthResult& result);

}  // namespace velmora
