#pragma once
// Benefit/cost ratio: the present worth of the benefits (positive amounts)
// over that of the costs (negative amounts); at a zero rate the undiscounted
// totals.
#include "tools/costs/CashFlowCalc.h"

#include <string>

namespace velmora {

inline constexpr const char* BenefitCostPartlyFilledText = "Some rows are not complete ...";
inline constexpr const char* BenefitCostUndeterminedText = "Undetermined";
inline constexpr const char* BenefitCostAllPositiveText = "All positive values";
inline constexpr const char* BenefitCostAllNegativeText = "All negative values";

struct BenefitCostResult {
    enum Outcome { Ratio, Undetermined, AllPositive, AllNegative } outcome = Undetermined;
    double benefits = 0;
    double costs = 0;
    double ratio = 0;
};

// The rate in percent per period. Throws CalcError on an overflow or a ratio
// too large to show.
BenefitCostResult SolveBenefitCost(double ratePercent, const CashFlowTable& rows);

// "###0.0000".
std::string RatioText(double ratio);

}  // namespace velmora
