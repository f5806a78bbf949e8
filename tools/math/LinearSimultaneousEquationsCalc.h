#pragma once
// N linear equations in N unknowns, typed as numbers into the equation grid,
// solved by the shared Gaussian elimination; the unknowns are shown unrounded
// as general texts ("0.333333333333333", "1E-05").
#include "tools/math/EquationSystem.h"

namespace velmora {

inline constexpr const char* LinearCountText = "You may only calculate with 1 to 8 equations";

// Every coefficient and right side must be a numeric text; one that is not, a
// non-finite step of the solve or an unknown larger than 1e12 throws CalcError.
// Cells equal to zero are listed in zeroCells (Solved and Singular alike).
EquationSolution SolveLinearEquations(const EquationTexts& texts);

}  // namespace velmora
