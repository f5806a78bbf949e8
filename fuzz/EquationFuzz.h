#pragma once
// The equation systems of the equation-window fuzz targets: a byte for the
// number of unknowns (0 to 9, one past each end), then each coefficient cell
// row after row and each right side, as MathGridFuzz's cells (a length byte,
// then that many raw bytes), so a seed spells out its cells as text.
#include "MathGridFuzz.h"
#include "tools/math/EquationSystem.h"
#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace velmora::fuzz {

inline EquationTexts Equations(Input& in) {
    EquationTexts texts;
    texts.n = in.Byte() % 10;
    for (int k = 0; k < texts.n * texts.n; ++k) texts.coefficients.push_back(Cell(in));
    for (int k = 0; k < texts.n; ++k) texts.rightSides.push_back(Cell(in));
    return texts;
}

// What every outcome keeps: zero cells inside the grid, and unknowns only
// when solved, each finite, shown no larger than 1e12, as its general text.
inline void CheckEquationSolution(const EquationTexts& texts, const EquationSolution& s) {
    for (const auto& [row, column] : s.zeroCells)
        if (row < 0 || row >= texts.n || column < 0 || column > texts.n) Fail("zero cell outside the grid", "");
    if (s.outcome != EquationSolution::Solved) {
        if (!s.texts.empty() || !s.values.empty()) Fail("unknowns without a solution", "");
        return;
    }
    if (static_cast<int>(s.texts.size()) != texts.n || s.values.size() != s.texts.size())
        Fail("not one unknown per equation", "");
    for (std::size_t i = 0; i < s.texts.size(); ++i) {
        CheckShown(s.values[i], "unknown");
        CheckGeneralText(s.texts[i], s.values[i], "unknown's text");
    }
}

// Half a unit of the last digit an unknown's text shows (the last decimal it
// is rounded to, or from 1e10 the fifteenth significant digit where that is
// the coarser), with some
// units in the last place of the double for a root a double cannot hold more
// closely.
inline double ShownHalfUnit(double x, int decimals) {
    const double size = std::fabs(x);
    double half = 0.5 * std::pow(10.0, -decimals);
    if (size >= 1e10) half = std::max(half, 0.5 * std::pow(10.0, std::floor(std::log10(size)) - 14));
    return half + 16 * std::fabs(std::nextafter(x, HUGE_VAL) - x);
}

// Each unknown's root lies within half a unit of its shown value, so each
// term at the shown value differs from its value at the root by no more than
// its largest change across that span (x^p is monotonic on each side of 0);
// the residual at the shown values is bounded by the sum of those changes
// and the rounding of the sums. The window confirms its roots in long
// double, so the check is made in long double too, with long double's
// rounding: a near miss that doubles could not tell from a root (sums of
// 1E+09 cancelling to 0.05) fails it. An equation whose terms are unbounded
// or undefined across the span has no such bound and is not checked.
inline void CheckShownValuesSatisfyTheEquations(const EquationTexts& texts, const std::vector<double>& values,
                                                const std::vector<int>& decimals) {
    using Wide = long double;
    const int n = texts.n;
    constexpr Wide unit = std::numeric_limits<Wide>::epsilon();
    for (int i = 0; i < n; ++i) {
        const Wide b = ReadEquationNumber(texts.rightSides[static_cast<std::size_t>(i)]);
        Wide residual = -b, bound = 0, size = std::fabs(b);
        bool bounded = true;
        for (int j = 0; j < n && bounded; ++j) {
            const EquationTerm t = ReadEquationTerm(texts.Coefficient(i, j));
            const Wide x = values[static_cast<std::size_t>(j)];
            const Wide half = ShownHalfUnit(values[static_cast<std::size_t>(j)], decimals[static_cast<std::size_t>(j)]);
            const Wide c = t.coefficient, p = t.power;
            const Wide at = c * std::pow(x, p);
            if (!std::isfinite(at)) {
                bounded = false;
                break;
            }
            residual += at;
            std::vector<Wide> ends = {x - half, x + half};
            if (x - half < 0 && x + half > 0) ends.push_back(0);
            Wide change = 0, largest = std::fabs(at);
            for (Wide y : ends) {
                const Wide there = c * std::pow(y, p);
                if (std::isnan(there)) continue;  // a negative base with a fractional power: no root there
                if (!std::isfinite(there)) bounded = false;
                change = std::max(change, std::fabs(there - at));
                largest = std::max(largest, std::fabs(there));
            }
            bound += change;
            size += largest;
        }
        if (!bounded) continue;
        const Wide slack = 64 * (n + 2) * unit * size;
        if (!(std::fabs(residual) <= bound + slack))
            fuzz::Fail("shown unknowns miss an equation by more than their digits allow",
                       texts.rightSides[static_cast<std::size_t>(i)]);
    }
}

}  // namespace velmora::fuzz
