#pragma once
// What the grid calculators of the Math group share: a grid row as its two
// cell texts, the pairs read from complete rows, the reading of a point or
// cell text, and the largest value these windows show.
#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

using MathTextRow = std::array<std::string, 2>;


// The value, when it is finite and no larger than a window may show; CalcError otherwise.
inline double MathShown(double x) {
    if (!std::isfinite(x) || std::fabs(x) > LargestShownValue) throw CalcError("value out of the shown range");
    return x;
}

// The complete rows' numbers in grid order; `incomplete` is set (and the pairs left
// short) at the first row with exactly one numeric cell. Rows with no numeric cell are skipped.
struct MathNumberPairs {
    std::vector<std::pair<double, double>> pairs;
    bool incomplete = false;
};
inline MathNumberPairs ReadNumberPairs(const std::vector<MathTextRow>& rows) {
    MathNumberPairs out;
    out.pairs.reserve(rows.size());
    for (const MathTextRow& row : rows) {
        const std::optional<double> a = ReadNumericText(row[0]);
        const std::optional<double> b = ReadNumericText(row[1]);
        if (a && b) {
            out.pairs.emplace_back(*a, *b);
        } else if (a || b) {
            out.incomplete = true;
            return out;
        }
    }
    return out;
}

// A point entry or a cell as a number: a numeric text read whole (an exponent
// included), any other text by its digits, "-" and "." (empty gives 0).
inline double ReadMathNumber(std::string_view text) {
    if (const std::optional<double> v = ReadNumericText(text)) return *v;
    return ParseNumber(text);
}

}  // namespace velmora
