#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include "frame/core/LinearSolver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

namespace {

constexpr double EstimateTolerance = 1e-9;
constexpr double EquationTolerance = 1e-6;

// A part of a term: ParseNumber gives an infinity for a number beyond a double's range.
double TermPart(std::string_view text) { return Finite(ParseNumber(text)); }

// Half a unit of the fifth decimal: how far a shown unknown may lie from its root.
constexpr double ShownHalfUnit = 0.5e-5;
// Where a double at the unknown's size holds no fifth decimal (above about
// 1e10), this many units in its last place are rounding alone.
constexpr double LastPlaceUnits = 8;
// A residual within this many times what rounding may leave in it is at
// rounding level.
constexpr double ResidualRoundingUnits = 4;

// An unknown rounded to 5 decimals, a tie to the even digit. The tie is
// judged on the shortest text that reads back as the same double: below 1e9
// the 15-digit text of a root carries a sixth decimal that is itself rounded,
// and 128339119.17210537 would read as the tie 128339119.172105 and go down.
// From 1e9 the 15-digit text holds no more than the fifth decimal.
double RoundUnknown(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e9) return RoundHalfEven(value, 5);
    constexpr int Decimals = 5;  // as the 1e5 below
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits.push_back(c);
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // Digits kept: those down to the fifth decimal.
    const int kept = exponent + 1 + Decimals;
    if (kept >= static_cast<int>(digits.size())) return value;
    bool up = false;
    if (kept >= 0) {
        const char next = digits[static_cast<std::size_t>(kept)];
        const bool restZero = digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) == std::string::npos;
        const int last = kept > 0 ? digits[static_cast<std::size_t>(kept) - 1] - '0' : 0;
        up = next > '5' || (next == '5' && (!restZero || last % 2 == 1));
    }
    // The kept digits as a count of units of the fifth decimal: below 1e14,
    // exact in a double, and the division gives the double nearest the decimal.
    double units = 0;
    for (int i = 0; i < kept; ++i) units = units * 10 + (digits[static_cast<std::size_t>(i)] - '0');
    if (up) units += 1;
    const double magnitude = units / 1e5;
    return value < 0 ? -magnitude : magnitude;
}

// The equations at an estimate, with their real powers.
struct EquationsAt {
    std::array<double, MaxUnknowns * MaxUnknowns> slopes{};  // column by column, as the solver takes them
    std::vector<double> residuals;  // each equation's terms less its right side
    std::vector<double> rounding;   // what rounding alone may leave in each residual
};

// None where a term or a slope is not finite: a negative base with a
// fractional power, a zero to a negative one, an overflow.
std::optional<EquationsAt> Evaluate(int n, const std::vector<EquationTerm>& terms,
                                    const std::vector<double>& rightSides, const std::vector<double>& x) {
    constexpr double unit = std::numeric_limits<double>::epsilon();
    EquationsAt at;
    for (int i = 0; i < n; ++i) {
        const double b = rightSides[static_cast<std::size_t>(i)];
        double residual = -b;
        // Each term carries the rounding of its power and product, and that
        // of x itself (an unknown half a unit from its root moves a term by
        // half its power's units); each addition rounds its partial sum.
        double rounding = 0;
        for (int j = 0; j < n; ++j) {
            const EquationTerm& t = terms[static_cast<std::size_t>(i * n + j)];
            if (t.coefficient == 0) continue;
            const double xj = x[static_cast<std::size_t>(j)];
            const double term = t.coefficient * std::pow(xj, t.power);
            const double slope = t.power == 0 ? 0 : t.coefficient * t.power * std::pow(xj, t.power - 1);
            if (!std::isfinite(term) || !std::isfinite(slope)) return std::nullopt;
            residual += term;
            rounding += std::fabs(term) * (1 + std::fabs(t.power) / 2) + std::fabs(residual) / 2;
            at.slopes[static_cast<std::size_t>(j * n + i)] = slope;
        }
        rounding *= unit;
        if (!std::isfinite(residual) || !std::isfinite(rounding)) return std::nullopt;
        at.residuals.push_back(residual);
        at.rounding.push_back(rounding);
    }
    return at;
}

// Newton's linearisation at an estimate: the correction (x less it is
// Newton's next estimate) and how far rounding alone may leave each unknown
// from the root, the residuals' rounding carried through the inverse of the
// slopes whatever their signs (an unknown whose terms are small beside its
// equations' others is fixed only this well).
struct NewtonStep {
    std::vector<double> change;
    std::vector<double> reach;
};

// None where the slopes are singular.
std::optional<NewtonStep> Linearise(int n, const EquationsAt& at) {
    const std::size_t un = static_cast<std::size_t>(n);
    NewtonStep step{std::vector<double>(un, 0.0), std::vector<double>(un, 0.0)};
    for (std::size_t i = 0; i < un; ++i) {
        // Column i of the inverse.
        std::array<double, MaxUnknowns * MaxUnknowns> slopes = at.slopes;
        std::vector<double> column(un, 0.0);
        column[i] = 1;
        try {
            if (SolveLinearSystem(slopes, column, n) != LinearSystemResult::Solved) return std::nullopt;
        } catch (const CalcError&) {
            return std::nullopt;
        }
        for (std::size_t j = 0; j < un; ++j) {
            step.change[j] += column[j] * at.residuals[i];
            step.reach[j] += std::fabs(column[j]) * at.rounding[i];
        }
    }
    for (std::size_t j = 0; j < un; ++j)
        if (!std::isfinite(step.change[j]) || !std::isfinite(step.reach[j])) return std::nullopt;
    return step;
}

double LastPlace(double x) { return std::fabs(std::nextafter(x, HUGE_VAL) - x); }

// How far Newton has still to go, in the equations and in the unknowns: the
// largest residual beyond what rounding leaves in it, in units of that
// rounding, and the largest change beyond what rounding alone may move its
// unknown. An unknown held only loosely by its equations changes by rounding
// from step to step, which must not hide the others' progress. Both are 0
// once Newton is down to rounding.
struct NewtonProgress {
    double residual = 0;
    double change = 0;
};

NewtonProgress ProgressAt(const EquationsAt& at, const NewtonStep& step) {
    NewtonProgress progress;
    for (std::size_t i = 0; i < at.residuals.size(); ++i) {
        const double excess = std::max(std::fabs(at.residuals[i]) - at.rounding[i], 0.0);
        if (excess > 0) progress.residual = std::max(progress.residual, excess / at.rounding[i]);
    }
    for (std::size_t j = 0; j < step.change.size(); ++j)
        progress.change = std::max(progress.change, std::max(std::fabs(step.change[j]) - step.reach[j], 0.0));
    return progress;
}

// Every equation holds to what rounding leaves in it, with the unknowns
// where rounding alone may leave them.
bool ResidualsAtRounding(int n, const EquationsAt& at, const NewtonStep& step, const std::vector<double>& x) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        double level = at.rounding[i];
        for (std::size_t j = 0; j < x.size(); ++j)
            level += std::fabs(at.slopes[j * x.size() + i]) * (step.reach[j] + LastPlace(x[j]));
        if (!(std::fabs(at.residuals[i]) <= ResidualRoundingUnits * level)) return false;
    }
    return true;
}

// The settling test compares successive estimates and holds each equation to
// 1E-06 of its size, which an unknown whose terms are small beside the rest
// of its equations passes while still far from its root. Newton on the same
// equations, with their real powers, is followed from the settled estimate:
// its first correction whatever its size, then for as long as it converges,
// its residuals or its changes shrinking. The estimate stands only where
// every equation holds to rounding and, for every unknown, the last
// correction and the reach of rounding together leave each shown decimal in
// place: below half a unit of the fifth, or within a few units in the last
// place where a double at that size holds no fifth decimal. Otherwise the
// system is not settled. The steps are not passes of the iteration, so which
// systems settle, and in how many passes, does not change. x ends at the
// last estimate Newton reached.
bool ConfirmByNewton(int n, const std::vector<EquationTerm>& terms, const std::vector<double>& rightSides,
                     std::vector<double>& x) {
    std::optional<EquationsAt> at = Evaluate(n, terms, rightSides, x);
    if (!at) return false;
    std::optional<NewtonStep> step = Linearise(n, *at);
    if (!step) return false;
    NewtonProgress progress = ProgressAt(*at, *step);
    for (int k = 0; k < NonlinearPassLimit && (progress.residual > 0 || progress.change > 0); ++k) {
        std::vector<double> next(x.size());
        bool finite = true;
        for (std::size_t j = 0; j < x.size(); ++j) {
            next[j] = x[j] - step->change[j];
            finite = finite && std::isfinite(next[j]);
        }
        if (!finite) break;
        std::optional<EquationsAt> nextAt = Evaluate(n, terms, rightSides, next);
        if (!nextAt) break;
        std::optional<NewtonStep> nextStep = Linearise(n, *nextAt);
        if (!nextStep) break;
        const NewtonProgress nextProgress = ProgressAt(*nextAt, *nextStep);
        if (k > 0 && !(nextProgress.residual < progress.residual) && !(nextProgress.change < progress.change)) break;
        x = std::move(next);
        at = std::move(nextAt);
        step = std::move(nextStep);
        progress = nextProgress;
    }
    if (!ResidualsAtRounding(n, *at, *step, x)) return false;
    for (std::size_t j = 0; j < x.size(); ++j) {
        const double off = std::fabs(step->change[j]) + step->reach[j];
        // Within a few units in the last place the double itself is the limit:
        // the estimate is as good as a double holds, even beside a tie.
        if (off <= LastPlaceUnits * LastPlace(x[j])) continue;
        // Otherwise the root lies within off of the estimate, and every value
        // there must show the same fifth decimal.
        if (!(off < ShownHalfUnit) || RoundUnknown(x[j] - off) != RoundUnknown(x[j] + off)) return false;
    }
    return true;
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
    if (!linear && !ConfirmByNewton(n, terms, rightSides, x)) {
        out.outcome = EquationSolution::NotSettled;
        return out;
    }
    for (double v : x) {
        const double shown = MathShown(RoundUnknown(v));
        out.values.push_back(shown);
        out.texts.push_back(GeneralText(shown));
    }
    out.outcome = EquationSolution::Solved;
    return out;
}

}  // namespace velmora
