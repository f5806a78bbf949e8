#include "frame/core/LinearSolver.h"

#include "frame/core/Checked.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace velmora {

LinearSystemResult SolveLinearSystem(std::span<double> A, std::span<double> B, int N) {
    if (N < 1) throw CalcError("a linear system needs at least one equation");
    const std::size_t n = static_cast<std::size_t>(N);
    if (A.size() < n * n || B.size() < n)
        throw CalcError("linear system arrays do not match the number of equations");
    for (std::size_t i = 0; i < n * n; ++i) Finite(A[i]);
    for (std::size_t i = 0; i < n; ++i) Finite(B[i]);

    auto a = [&](std::size_t row, std::size_t col) -> double& { return A[col * n + row]; };
    constexpr double tolerance = 0;

    // Forward solution.
    for (std::size_t j = 0; j < n; ++j) {
        double biggest = 0;
        std::size_t imax = j;
        for (std::size_t i = j; i < n; ++i) {
            // Only a strictly larger magnitude replaces the pivot: the first of equals wins.
            if (std::fabs(biggest) - std::fabs(a(i, j)) < 0) {
                biggest = a(i, j);
                imax = i;
            }
        }
        if (std::fabs(biggest) - tolerance <= 0) return LinearSystemResult::Singular;

        // Exchange the rows from column j on and divide the pivot row through.
        for (std::size_t k = j; k < n; ++k) {
            std::swap(a(j, k), a(imax, k));
            a(j, k) = Finite(a(j, k) / biggest);
        }
        const double kept = B[imax];
        B[imax] = B[j];
        B[j] = Finite(kept / biggest);
        if (j + 1 == n) break;

        // Eliminate unknown j from the rows below; the multipliers stay in place.
        for (std::size_t r = j + 1; r < n; ++r) {
            for (std::size_t c = j + 1; c < n; ++c) a(r, c) = Finite(a(r, c) - a(r, j) * a(j, c));
            B[r] = Finite(B[r] - B[j] * a(r, j));
        }
    }

    // Back solution: the diagonal is 1, so no division follows.
    for (std::size_t t = 1; t < n; ++t) {
        const std::size_t k = n - 1 - t;
        for (std::size_t c = n - 1; c > k; --c) B[k] = Finite(B[k] - a(k, c) * B[c]);
    }

    // A zero solution is shown as "0", never "-0".
    for (std::size_t i = 0; i < n; ++i)
        if (B[i] == 0) B[i] = 0;
    return LinearSystemResult::Solved;
}

}  // namespace velmora
