#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include "frame/core/LinearSolver.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

constexpr double EstimateTolerance = 1e-9;
constexpr double EquationTolerance = 1e-6;

// A part of a term: ParseNumber gives an infinity for a number beyond a double's range.
double TermPart(std::string_view text) { return Finite(ParseNumber(text)); }

// A Newton step this small (against the unknown's size, or 1 near zero)
// leaves every shown decimal where the exact root has it.
constexpr double NewtonSettled = 1e-13;
// A settled estimate is this close to its root already; a larger step means
// Newton has left the root's neighbourhood and is not followed.
constexpr double NewtonReach = 1e-3;

// The settling test compares successive estimates of a slowly converging
// iteration: near a root of some thousands the last shown decimal may still
// be moving. Newton steps on the same equations, with their real powers,
// settle it; from a settled estimate they converge in a handful of steps, and
// are bounded like the iteration. They are not passes of the iteration, so a
// system settled in its last pass is refined too. A step that cannot be made,
// or that does not shrink, ends the refinement and keeps the last estimate:
// which systems are solved, and in how many passes, never changes.
void RefineByNewton(int n, const std::vector<EquationTerm>& terms, const std::vector<double>& rightSides,
                    std::vector<double>& x) {
    const std::size_t un = static_cast<std::size_t>(n);
    double lastStep = NewtonReach;
    for (int step = 0; step < NonlinearPassLimit; ++step) {
        std::array<double, MaxUnknowns * MaxUnknowns> jacobian{};
        std::vector<double> change(un);
        for (int i = 0; i < n; ++i) {
            double residual = -rightSides[static_cast<std::size_t>(i)];
            for (int j = 0; j < n; ++j) {
                const EquationTerm& t = terms[static_cast<std::size_t>(i * n + j)];
                const double xj = x[static_cast<std::size_t>(j)];
                if (t.coefficient == 0) continue;
                const double slope = t.power == 0 ? 0 : t.coefficient * t.power * std::pow(xj, t.power - 1);
                residual += t.coefficient * std::pow(xj, t.power);
                if (!std::isfinite(slope)) return;
                jacobian[static_cast<std::size_t>(j * n + i)] = slope;
            }
            if (!std::isfinite(residual)) return;
            change[static_cast<std::size_t>(i)] = residual;
        }
        try {
            if (SolveLinearSystem(jacobian, change, n) != LinearSystemResult::Solved) return;
        } catch (const CalcError&) {
            return;
        }
        double size = 0;
        std::vector<double> next(un);
        for (std::size_t j = 0; j < un; ++j) {
            next[j] = x[j] - change[j];
            if (!std::isfinite(next[j])) return;
            size = std::max(size, std::fabs(change[j]) / std::max(std::fabs(x[j]), 1.0));
        }
        if (!(size < lastStep)) return;
        x = std::move(next);
        if (size <= NewtonSettled) return;
        lastStep = size;
    }
}

}  // namespace

EquationTerm ReadEquationTerm(std::string_view text) {
    EquationTerm term;
    if (text.empty()) return {0, 1};
    const std::size_t plus = text.rfind('+');
    if (plus == std::string_view::npos) {
        term.coefficient = TermPart(text);
        return term;
    }
    term.coefficient = plus == 0 ? 0 : TermPart(text.substr(0, plus));
    term.power = plus + 1 == text.size() ? 1 : TermPart(text.substr(plus + 1));
    return term;
}

bool EquationsSettled(int n, const std::vector<EquationTerm>& terms,
                      const std::vector<double>& rightSides, const std::vector<double>& x,
                      const std::vector<double>& previous) {
    for (int j = 0; j < n; ++j) {
        const double now = x[static_cast<std::size_t>(j)];
        const double tolerance = now == 0 ? EstimateTolerance : std::fabs(now) * EstimateTolerance;
        if (!(std::fabs(previous[static_cast<std::size_t>(j)] - now) <= tolerance)) return false;
    }
    for (int i = 0; i < n; ++i) {
        double sum = 0, size = 0;
        for (int j = 0; j < n; ++j) {
            const EquationTerm& t = terms[static_cast<std::size_t>(i * n + j)];
            // std::pow gives NaN for a negative base with a fractional power: not settled.
            const double term = t.coefficient * std::pow(x[static_cast<std::size_t>(j)], t.power);
            if (!std::isfinite(term)) return false;
            sum += term;
            size += std::fabs(term);
        }
        const double b = rightSides[static_cast<std::size_t>(i)];
        const double residual = std::fabs(sum - b);
        if (!std::isfinite(residual) || !(residual <= EquationTolerance * std::max(std::fabs(b), size))) return false;
    }
    return true;
}

EquationSolution SolveNonlinearEquations(const EquationTexts& texts) {
    CheckEquationShape(texts);
    const int n = texts.n;
    const std::size_t un = static_cast<std::size_t>(n);
    // Terms row by row (equation i, unknown j at i*n + j); the matrices column by column.
    std::vector<EquationTerm> terms(un * un);
    std::vector<double> rightSides(un);
    EquationSolution out;
    bool linear = true;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            EquationTerm& t = terms[static_cast<std::size_t>(i * n + j)];
            t = ReadEquationTerm(texts.Coefficient(i, j));
            linear = linear && t.power == 1;
        }
        double& b = rightSides[static_cast<std::size_t>(i)];
        b = ReadEquationNumber(texts.rightSides[static_cast<std::size_t>(i)]);
        if (b == 0) out.zeroCells.emplace_back(i, n);
    }

    std::array<double, MaxUnknowns * MaxUnknowns> a{};
    std::vector<double> x(un, 0.0), previous(un, 0.0);
    const auto solve = [&] {
        previous = x;
        x = rightSides;
        return SolveLinearSystem(a, x, n) == LinearSystemResult::Solved;
    };

    // Every power taken as 1 first: for a linear system that is the answer.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) a[static_cast<std::size_t>(j * n + i)] = terms[static_cast<std::size_t>(i * n + j)].coefficient;
    if (!solve()) return out;
    bool settled = linear;
    while (!settled) {
        if (out.passes == NonlinearPassLimit) {
            out.outcome = EquationSolution::NotSettled;
            return out;
        }
        ++out.passes;
        // The powers folded in about each unknown's size: in the first two passes
        // its last estimate, later the mean of its last two, which damps the swing.
        for (int j = 0; j < n; ++j) {
            const std::size_t uj = static_cast<std::size_t>(j);
            const double w = out.passes <= 2 ? std::fabs(x[uj]) : (std::fabs(x[uj]) + std::fabs(previous[uj])) * 0.5;
            for (int i = 0; i < n; ++i) {
                const EquationTerm& t = terms[static_cast<std::size_t>(i * n + j)];
                a[static_cast<std::size_t>(j * n + i)] = Finite(t.coefficient * CheckedPow(w, t.power - 1));
            }
        }
        if (!solve()) return out;
        settled = EquationsSettled(n, terms, rightSides, x, previous);
    }
    if (!linear) RefineByNewton(n, terms, rightSides, x);
    for (double v : x) {
        const double shown = MathShown(RoundHalfEven(v, 5));
        out.values.push_back(shown);
        out.texts.push_back(GeneralText(shown));
    }
    out.outcome = EquationSolution::Solved;
    return out;
}

}  // namespace velmora
