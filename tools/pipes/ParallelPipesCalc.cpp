/*
 * Divides a total flow among parallel pipes. The flow and diameters are first converted into
 * FullPipeManning's base units and each pipe's resistance r is worked out. A linearized system is
 * then solved pass after pass until every flow settles. The iteration acts as a gate: a singular
 * pass or a run that never settles returns that outcome with no flows. After a converged run, the
 * flows are replaced by the closed-form equal-loss split, and every reported figure passes
 * ShownPipeFigure.
 */
#include "tools/pipes/ParallelPipesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/FullPipeManning.h"
#include "frame/core/LinearSolver.h"

#include <cmath>

namespace velmora {

namespace {

// The exact equal-loss split: every pipe loses r·q·|q| = H and the flows add
// up to Q, so q_i is Q·(1/√r_i) / Σ(1/√r_j). The passes have already shown
// that this split is the one they approach; it settles every shown digit.
std::vector<double> EqualLossSplit(double Q, const std::vector<double>& r) {
    // For r = {1, 4} the conductances are 1 and 0.5 with a sum of 1.5, so Q = 3 splits as 2 and 1,
    // and both pipes lose 1·2² = 4·1² = 4. An r of 0 makes CheckedDiv throw.
    std::vector<double> conductance(r.size());
    double sum = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        conductance[i] = CheckedDiv(1, CheckedSqrt(r[i]));
        sum = Finite(sum + conductance[i]);
    }
    std::vector<double> q(r.size());
    for (size_t i = 0; i < r.size(); ++i) q[i] = Finite(Q * CheckedDiv(conductance[i], sum));
    return q;
}

}  // namespace

ParallelPipesSolution SolveParallelPipes(double flow, const std::vector<PipeEntry>& pipes, MeasurementSystem system) {
    const int m = static_cast<int>(pipes.size());
    // The count is checked before any conversion or resistance is worked.
    if (m < 1 || m > ParallelPipesMaxPipes) throw CalcError("one to ten pipes");
    const FullPipeManning pipe(system);
    // The given flow is in small-flow units (gpm or L/m); dividing gives the base flow used by the
    // resistances.
    const double Q = CheckedDiv(ShownPipeFigure(flow), pipe.SmallFlowPerFlow());

    std::vector<double> D(pipes.size()), r(pipes.size());
    for (int i = 0; i < m; ++i) {
        D[i] = CheckedDiv(pipes[i].diameter, pipe.SmallLengthPerLength());
        r[i] = pipe.PipeResistance(D[i], pipes[i].length, pipes[i].n, pipes[i].k);
    }
    ParallelPipesSolution out;
    // The tolerance is relative: Q = 2 gives 2e-6. A negative Q makes it negative, so no pass can
    // converge.
    const double tolerance = Q / 1000000;
    // This check follows the resistance loop, so a zero diameter still throws before a zero flow
    // is reported.
    if (Q == 0) {
        out.outcome = ParallelPipesSolution::Outcome::NoFlow;
        return out;
    }

    // Every pipe starts at a flow of 1, and previous at 0.
    std::vector<double> current(pipes.size(), 1.0), previous(pipes.size(), 0.0);
    std::vector<double> A(static_cast<size_t>(m) * m), B(static_cast<size_t>(m));
    bool converged = false;
    for (int pass = 1; pass <= ParallelPipesMaxPasses && !converged; ++pass) {
        out.passes = pass;
        std::vector<double> w(pipes.size());
        for (int i = 0; i < m; ++i)
            w[i] = pass <= 2 ? std::fabs(current[i]) : (std::fabs(current[i]) + std::fabs(previous[i])) / 2;
        std::fill(A.begin(), A.end(), 0.0);
        std::fill(B.begin(), B.end(), 0.0);
        // Equation i (0-based) for pipe j sits at A[j*m + i].
        for (int i = 0; i + 1 < m; ++i) {
            A[static_cast<size_t>(i) * m + i] = Finite(w[i] * r[i]);
            A[static_cast<size_t>(i + 1) * m + i] = Finite(-(w[i + 1] * r[i + 1]));
        }
        for (int j = 0; j < m; ++j) A[static_cast<size_t>(j) * m + (m - 1)] = 1;
        // With one pipe the only equation is q = Q.
        B[static_cast<size_t>(m - 1)] = Q;
        // Saved before the solve because the new flows are read back out of B.
        previous = current;
        if (SolveLinearSystem(A, B, m) == LinearSystemResult::Singular) {
            out.outcome = ParallelPipesSolution::Outcome::Singular;
            return out;
        }
        for (int i = 0; i < m; ++i) current[i] = Finite(B[static_cast<size_t>(i)]);
        converged = true;
        // Convergence needs every pipe's change within the tolerance; a NaN change fails the
        // comparison.
        for (int i = 0; i < m; ++i)
            if (!(std::fabs(previous[i] - current[i]) <= tolerance)) converged = false;
    }
    if (!converged) {
        out.outcome = ParallelPipesSolution::Outcome::NoConvergence;
        return out;
    }

    // The iterated flows serve only to admit the result; the shown flows come from the closed
    // form.
    const std::vector<double> q = EqualLossSplit(Q, r);
    out.pipes.reserve(pipes.size());
    for (int i = 0; i < m; ++i) {
        ParallelPipeFlow f;
        f.flow = ShownPipeFigure(q[i] * pipe.SmallFlowPerFlow());
        f.velocity = ShownPipeFigure(pipe.PipeVelocity(q[i], D[i]));
        // The head loss is r·q², the same loss for every pipe by construction of the split.
        f.headLoss = ShownPipeFigure(r[i] * q[i] * q[i]);
        out.pipes.push_back(f);
    }
    return out;
}

}  // namespace velmora
