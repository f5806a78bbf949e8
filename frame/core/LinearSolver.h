#pragma once
// Square linear systems A*x = b by Gaussian elimination with partial pivoting
// and back substitution, in the column-major layout and the exact order of
// operations the equation, polynomial and parallel-pipe tools have always used:
// their results are shown to 15 significant digits, and that order fixes the
// last of them.
#include <span>

namespace velmora {

enum class LinearSystemResult { Solved, Singular };

// A holds N*N coefficients column after column: the coefficient of unknown j
// in equation i (both counted from 0) is A[j*N + i]. B holds the N right-hand
// sides and, when Solved, the solution (x_i in B[i], a zero always +0).
// A and B are overwritten; after Singular both hold partly reduced values.
//
// The pivot of a column is the first candidate of largest magnitude; only an
// exactly zero column (from the diagonal down) is Singular, so a tiny pivot is
// used and may give huge values. N < 1, arrays shorter than N*N and N, a
// non-finite coefficient or an overflow in the arithmetic throw CalcError.
LinearSystemResult SolveLinearSystem(std::span<double> A, std::span<double> B, int N);

}  // namespace velmora
