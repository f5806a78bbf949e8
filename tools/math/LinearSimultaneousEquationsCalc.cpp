/*
 * Reads the grid's coefficients and right sides into a fixed matrix and vector, solves them in
 * place with the shared solver, and returns each unknown checked against the shown range with its
 * general text, or Singular.
 */
#include "tools/math/LinearSimultaneousEquationsCalc.h"

#include "frame/core/LinearSolver.h"

#include <array>

namespace velmora {

EquationSolution SolveLinearEquations(const EquationTexts& texts) {
    CheckEquationShape(texts);
    const int n = texts.n;
    // Column-major: row i, column j sits at j*n + i, the layout SolveLinearSystem takes here.
    const auto at = [n](int i, int j) { return static_cast<std::size_t>(j * n + i); };
    std::array<double, MaxUnknowns * MaxUnknowns> a{};
    std::array<double, MaxUnknowns> b{};
    EquationSolution out;
    // Row by row, the right side after the coefficients, as the grid is read.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            a[at(i, j)] = ReadEquationNumber(texts.Coefficient(i, j));
            // Zeros are listed before solving, so a Singular outcome carries them too; the right
            // side counts as column n.
            if (a[at(i, j)] == 0) out.zeroCells.emplace_back(i, j);
        }
        b[static_cast<std::size_t>(i)] = ReadEquationNumber(texts.rightSides[static_cast<std::size_t>(i)]);
        if (b[static_cast<std::size_t>(i)] == 0) out.zeroCells.emplace_back(i, n);
    }
    // The solver overwrites the first n entries of b with the unknowns.
    if (SolveLinearSystem(a, std::span<double>(b.data(), static_cast<std::size_t>(n)), n) ==
        LinearSystemResult::Singular) {
        out.outcome = EquationSolution::Singular;
        return out;
    }
    for (int i = 0; i < n; ++i) {
        const double x = MathShown(b[static_cast<std::size_t>(i)]);
        out.values.push_back(x);
        out.texts.push_back(GeneralText(x));
    }
    out.outcome = EquationSolution::Solved;
    return out;
}

}  // namespace velmora
