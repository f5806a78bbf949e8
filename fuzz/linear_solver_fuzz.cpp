// The linear-system solver: any system of 1 to 8 equations is solved to
// finite values, found singular, or refused with CalcError; a solved system
// of ordinary size satisfies its equations.
#include "FuzzSupport.h"
#include "frame/core/LinearSolver.h"

#include <algorithm>
#include <cmath>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const int n = static_cast<int>(in.Int(0, 8));
    const bool ordinary = in.Bool();
    std::vector<double> A(static_cast<std::size_t>(n * n)), B(static_cast<std::size_t>(n));
    for (double& v : A) v = ordinary ? static_cast<double>(in.Int(-1000, 1000)) : in.Number();
    for (double& v : B) v = ordinary ? static_cast<double>(in.Int(-1000, 1000)) : in.Number();
    const std::vector<double> A0 = A, B0 = B;
    fuzz::OnlyCalcError([&] {
        if (SolveLinearSystem(A, B, n) != LinearSystemResult::Solved) return;
        for (double x : B) fuzz::CheckFinite(x, "SolveLinearSystem");
        if (!ordinary) return;
        // Integer coefficients: the residual is small against the sizes involved,
        // unless the system is nearly singular (huge solution).
        double biggest = 0;
        for (double x : B) biggest = std::max(biggest, std::fabs(x));
        if (biggest > 1e6) return;
        for (int i = 0; i < n; ++i) {
            double sum = 0, scale = std::fabs(B0[static_cast<std::size_t>(i)]);
            for (int j = 0; j < n; ++j) {
                const double term = A0[static_cast<std::size_t>(j * n + i)] * B[static_cast<std::size_t>(j)];
                sum += term;
                scale += std::fabs(term);
            }
            if (std::fabs(sum - B0[static_cast<std::size_t>(i)]) > 1e-6 * std::max(1.0, scale))
                fuzz::Fail("a solved system does not satisfy its equations", "");
        }
    });
    return 0;
}
