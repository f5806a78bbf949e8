#pragma once
// The equation systems of the equation-window fuzz targets: a byte for the
// number of unknowns (0 to 9, one past each end), then each coefficient cell
// row after row and each right side, as MathGridFuzz's cells (a length byte,
// then that many raw bytes), so a seed spells out its cells as text.
#include "MathGridFuzz.h"
#include "tools/math/EquationSystem.h"

#include <string>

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

}  // namespace velmora::fuzz
