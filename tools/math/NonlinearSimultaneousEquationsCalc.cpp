#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include "frame/core/EntryRules.h"
#include "frame/core/LinearSolver.h"
#include "tools/math/NonlinearSearchCalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

using nonlinear::Confirm;
using nonlinear::DecimalsOf;
using nonlinear::SearchForRoot;
using nonlinear::Shown;

namespace {

constexpr double EstimateTolerance = 1e-9;
constexpr double EquationTolerance = 1e-6;

// A part of a term: ParseNumber gives an infinity for a number beyond a double's range.
double TermPart(std::string_view text) { return Finite(ParseNumber(text)); }

// A term text about its last "+": the coefficient's text before it and the
// power's after it; without a "+" the whole text is the coefficient's.
struct TermTexts {
    std::string_view coefficient;
    std::optional<std::string_view> power;
};

TermTexts SplitTerm(std::string_view text) {
    const std::size_t plus = text.rfind('+');
    if (plus == std::string_view::npos) return {text, std::nullopt};
    return {text.substr(0, plus), text.substr(plus + 1)};
}

}  // namespace

bool IsMalformedTerm(std::string_view text) {
    const TermTexts parts = SplitTerm(text);
    std::string coefficient(parts.coefficient);
    std::erase(coefficient, '+');
    return IsMalformedNumber(coefficient) || (parts.power && IsMalformedNumber(*parts.power));
}

EquationTerm ReadEquationTerm(std::string_view text) {
    if (IsMalformedTerm(text)) throw CalcError("a term of the equations is not a number");
    const TermTexts parts = SplitTerm(text);
    EquationTerm term;
    term.coefficient = parts.coefficient.empty() ? 0 : TermPart(parts.coefficient);
    if (parts.power && !parts.power->empty()) term.power = TermPart(*parts.power);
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
    if (linear) {
        if (!solve()) return out;
        for (double v : x) {
            const double shown = MathShown(RoundHalfEvenReadFurther(v, DecimalsOf(v)));
            out.values.push_back(shown);
            out.texts.push_back(GeneralText(shown));
            out.decimals.push_back(DecimalsOf(v));
        }
        out.outcome = EquationSolution::Solved;
        return out;
    }

    // How the iteration ended where it gave no confirmed root: the outcome
    // shown when the search finds none either.
    enum class Ending { Confirmed, Singular, Overflow, NotSettled } ending = Ending::NotSettled;
    std::optional<CalcError> overflow;
    std::optional<Shown> shown;
    try {
        bool settled = false;
        if (!solve()) {
            ending = Ending::Singular;
        } else {
            while (!settled) {
                if (out.passes == NonlinearPassLimit) break;
                ++out.passes;
                // The powers folded in about each unknown's size: in the first two passes
                // its last estimate, later the mean of its last two, which damps the swing.
                for (int j = 0; j < n; ++j) {
                    const std::size_t uj = static_cast<std::size_t>(j);
                    const double w =
                        out.passes <= 2 ? std::fabs(x[uj]) : (std::fabs(x[uj]) + std::fabs(previous[uj])) * 0.5;
                    for (int i = 0; i < n; ++i) {
                        const EquationTerm& t = terms[static_cast<std::size_t>(i * n + j)];
                        a[static_cast<std::size_t>(j * n + i)] = Finite(t.coefficient * CheckedPow(w, t.power - 1));
                    }
                }
                if (!solve()) {
                    ending = Ending::Singular;
                    break;
                }
                settled = EquationsSettled(n, terms, rightSides, x, previous);
            }
        }
        if (settled) {
            // Newton moves its own copy: where it confirms nothing, the
            // search starts from where the iteration stopped, not from
            // wherever Newton went.
            std::vector<double> newton = x;
            shown = Confirm(n, terms, rightSides, newton);
            ending = shown ? Ending::Confirmed : Ending::NotSettled;
        }
    } catch (const CalcError& e) {
        ending = Ending::Overflow;
        overflow = e;
    }

    if (ending != Ending::Confirmed) {
        int steps = 0;
        bool beyond = false;
        shown = SearchForRoot(n, terms, rightSides, x, steps, beyond);
        out.searchSteps = steps;
        // A root the equations have, but larger than a double carries the
        // shown digits of, fails as an overflow does.
        if (!shown && beyond) throw CalcError("the root lies beyond the shown range");
        if (!shown) {
            switch (ending) {
            case Ending::Singular: out.outcome = EquationSolution::Singular; return out;
            case Ending::Overflow: throw *overflow;
            default: out.outcome = EquationSolution::NotSettled; return out;
            }
        }
    }
    for (double v : shown->values) {
        const double value = MathShown(v);
        out.values.push_back(value);
        out.texts.push_back(GeneralText(value));
    }
    out.decimals = shown->decimals;
    out.outcome = EquationSolution::Solved;
    return out;
}

}  // namespace velmora
