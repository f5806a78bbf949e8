#pragma once
// The least-squares line Y = a + b·X through the complete (X, Y) rows of a
// grid, with the sample standard deviations of X and Y and the magnitude of
// the correlation coefficient.
#include "tools/math/MathGridRows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr const char* RegressionIncompleteText = "Incomplete row found";
inline constexpr const char* RegressionOkText = "Data Entry OK";

struct RegressionResult {
    enum Outcome {
        Solved,
        IncompleteRow,  // a row with only one of its cells numeric
        TooFew          // fewer than two complete rows (or grid rows): no results, no message
    } outcome = TooFew;
    std::int64_t count = 0;
    double intercept = 0, slope = 0, sx = 0, sy = 0, r = 0;
    std::string countText;     // the count after one blank: " 3"
    std::string sxText;        // "###0.000000"
    std::string syText;        // "###0.000000"
    std::string rText;         // |R| as "0.000000"
    std::string equationText;  // "Y = <a> + <b> * X", both "###0.000000"
};

// Rows are (X text, Y text) in grid order. The slope and intercept come from
// the deviations about the means, so large X values keep the slope's digits.
// Throws CalcError when every X is the same, every Y is the same (R would be
// 0/0), a value is not finite, or a result would be shown larger than 1e12.
RegressionResult CalculateRegression(const std::vector<MathTextRow>& rows);

}  // namespace velmora
