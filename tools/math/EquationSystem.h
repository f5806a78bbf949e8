#pragma once
// What the linear and non-linear equation windows share: the number of
// unknowns as the entry gives it, the grid's texts of one system, the reading
// of a right-hand side and the outcome of a solve.
#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "tools/math/MathGridRows.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

inline constexpr int MaxUnknowns = 8;
inline constexpr const char* EquationSingularText = "Equations can't be solved; matrix is singular";
inline constexpr const char* EquationNotSettledText = "Solution not determined in 100 iterations";

// The number of unknowns in the entry's text: its number rounded half to even
// (2.5 gives 2), when that is 1 to 8; none otherwise.
inline std::optional<int> UnknownCount(std::string_view entryText) {
    const double n = RoundHalfEven(ParseNumber(entryText), 0);
    if (!(n >= 1 && n <= MaxUnknowns)) return std::nullopt;
    return static_cast<int>(n);
}

// One system as typed into the grid: the coefficient texts row after row
// (equation i, unknown j at i*n + j) and the right-hand side of each row.
struct EquationTexts {
    int n = 0;
    std::vector<std::string> coefficients;
    std::vector<std::string> rightSides;

    const std::string& Coefficient(int i, int j) const {
        return coefficients[static_cast<std::size_t>(i) * static_cast<std::size_t>(n) + static_cast<std::size_t>(j)];
    }
};

// A grid cell the solve found equal to zero, to be shown as "0" however it
// was typed; column n stands for the right-hand side.
using EquationCell = std::pair<int, int>;

struct EquationSolution {
    enum Outcome {
        Solved,
        Singular,   // a pivot column exactly zero
        NotSettled  // no root confirmed in 100 iterations or more, passes and search steps together
    } outcome = Singular;
    std::vector<double> values;      // unknown i, when Solved
    std::vector<std::string> texts;  // as shown, when Solved
    std::vector<int> decimals;       // the decimals each unknown is rounded to, in the non-linear window:
                                     // five, fewer where the typed values leave the fifth open
    std::vector<EquationCell> zeroCells;
    int passes = 0;                  // linearised passes of the iteration; 0 for a linear system
    int searchSteps = 0;             // steps of the search that follows an iteration without a root
};

// A cell that must hold a number: the whole numeric text, else CalcError ("-",
// ".", "4+1" and a number beyond the range of a double among them).
inline double ReadEquationNumber(std::string_view text) {
    const std::optional<double> v = ReadNumericText(text);
    if (!v) throw CalcError("a cell of the equations is not a number");
    return *v;
}

// Checks the texts' shape: 1 to 8 unknowns and a text for every cell.
inline void CheckEquationShape(const EquationTexts& texts) {
    if (texts.n < 1 || texts.n > MaxUnknowns ||
        texts.coefficients.size() != static_cast<std::size_t>(texts.n) * static_cast<std::size_t>(texts.n) ||
        texts.rightSides.size() != static_cast<std::size_t>(texts.n))
        throw CalcError("the equations do not match their number of unknowns");
}

}  // namespace velmora
