#pragma once
// The weighted average of the complete (weight, value) rows of a grid: how
// many there are, the sum of their weights and the average of their values
// weighted by them.
#include "tools/math/MathGridRows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr const char* WeightedIncompleteText = "Incomplete Row ...";
inline constexpr const char* WeightedErrorText = "There was an error in calculation...";

struct WeightedAverageResult {
    enum Outcome {
        Solved,
        IncompleteRow,  // a row with only one of its cells numeric: no results at all
        NoWeight        // the weights add up to 0 (or there is no complete row): no results, no message
    } outcome = NoWeight;
    std::int64_t count = 0;
    double totalWeight = 0;
    double average = 0;
    std::string countText;    // "#####0.00": 2 shows 2.00
    std::string totalText;    // the weight sum, plain
    std::string averageText;  // "#####0.000"
};

// Rows are (weight text, value text) in grid order. Throws CalcError when the
// sums are not finite or a result would be shown larger than 1e12.
WeightedAverageResult CalculateWeightedAverage(const std::vector<MathTextRow>& rows);

}  // namespace velmora
