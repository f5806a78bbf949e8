#include "tools/math/NonlinearSearchCalc.h"

#include "frame/core/LinearSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace velmora::nonlinear {

namespace {

// Where a double at the unknown's size holds no fifth decimal (above about
// 1e10), this many units in its last place are rounding alone.
constexpr double LastPlaceUnits = 8;
// A residual within this many times what rounding may leave in it is at
// rounding level.
constexpr double ResidualRoundingUnits = 4;
// Unknowns are shown to this many decimals where the equations decide them,
// rounded by the frame's rule with the root's own digits read on where the
// 15-digit text runs out before two digits beyond them.
constexpr int ShownDecimals = 5;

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

// The residuals' excess over their rounding in units of it, and the
// changes' excess over what rounding alone may move them, worked in the
// precision of the step and compared in doubles. An excess where rounding
// leaves nothing (an equation whose sums lie below the smallest unit) counts
// as the largest double, as does one beyond a double's range: no division
// by 0, and no conversion of a long double a double cannot hold.
template <class Real>
NewtonProgress ProgressBeyondRounding(const std::vector<Real>& residuals, const std::vector<Real>& rounding,
                                      const std::vector<Real>& changes, const std::vector<Real>& changeRounding) {
    constexpr Real largest = std::numeric_limits<double>::max();
    NewtonProgress progress;
    for (std::size_t i = 0; i < residuals.size(); ++i) {
        const Real excess = std::fabs(residuals[i]) - rounding[i];
        if (!(excess > 0)) continue;
        const Real units = rounding[i] > 0 ? std::min(excess / rounding[i], largest) : largest;
        progress.residual = std::max(progress.residual, static_cast<double>(units));
    }
    for (std::size_t j = 0; j < changes.size(); ++j) {
        const Real excess = std::fabs(changes[j]) - changeRounding[j];
        if (excess > 0) progress.change = std::max(progress.change, static_cast<double>(std::min(excess, largest)));
    }
    return progress;
}

NewtonProgress ProgressAt(const EquationsAt& at, const NewtonStep& step) {
    return ProgressBeyondRounding(at.residuals, at.rounding, step.change, step.reach);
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

// The unknowns that some term raises to a power other than a whole number:
// they have no real value below 0.
std::vector<bool> AboveZeroOnly(int n, const std::vector<EquationTerm>& terms) {
    std::vector<bool> positive(static_cast<std::size_t>(n), false);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const EquationTerm& t = terms[static_cast<std::size_t>(i * n + j)];
            if (t.coefficient != 0 && t.power != std::trunc(t.power)) positive[static_cast<std::size_t>(j)] = true;
        }
    return positive;
}

// A Newton step that would take an unknown with no real value below 0 past
// 0 takes it to this share of its value instead: near 0 a fractional power's
// slope changes too fast for the linearisation (x^0.5 = 1E-05 from x = 1E-04
// overshoots), and the step falls short of the root by decades at a time.
constexpr double PastZeroShare = 0.1;

// Newton's steps from x, in doubles or long doubles, while each brings the
// residual or the step down (the first always goes): x ends at the last
// estimate taken, with the equations and the step worked there; nothing when
// the start itself cannot be worked.
template <class Real, class EvaluateAt, class LineariseAt, class ProgressOf>
auto NewtonSteps(std::vector<Real>& x, const std::vector<bool>& positive, EvaluateAt evaluate, LineariseAt linearise,
                 ProgressOf progressAt) {
    using At = typename decltype(evaluate(x))::value_type;
    using Step = typename decltype(linearise(std::declval<const At&>()))::value_type;
    std::optional<std::pair<At, Step>> end;
    std::optional<At> at = evaluate(x);
    if (!at) return end;
    std::optional<Step> step = linearise(*at);
    if (!step) return end;
    NewtonProgress progress = progressAt(*at, *step);
    for (int k = 0; k < NonlinearPassLimit && (progress.residual > 0 || progress.change > 0); ++k) {
        std::vector<Real> next(x.size());
        bool finite = true;
        for (std::size_t j = 0; j < x.size(); ++j) {
            next[j] = x[j] - step->change[j];
            if (positive[j] && x[j] > 0 && !(next[j] > 0)) next[j] = x[j] * PastZeroShare;
            finite = finite && std::isfinite(next[j]);
        }
        if (!finite) break;
        std::optional<At> nextAt = evaluate(next);
        if (!nextAt) break;
        std::optional<Step> nextStep = linearise(*nextAt);
        if (!nextStep) break;
        const NewtonProgress nextProgress = progressAt(*nextAt, *nextStep);
        if (k > 0 && !(nextProgress.residual < progress.residual) && !(nextProgress.change < progress.change)) break;
        x = std::move(next);
        at = std::move(nextAt);
        step = std::move(nextStep);
        progress = nextProgress;
    }
    end.emplace(std::move(*at), std::move(*step));
    return end;
}

// As many decimals as every value within off of the root shows alike, at
// most `decimals`; none when not even the units are held.
std::optional<int> DecimalsHeld(double root, double off, int decimals) {
    double half = 0.5 * std::pow(10.0, -decimals);
    while (decimals >= 0 &&
           !(off < half && RoundHalfEvenReadFurther(root - off, decimals) == RoundHalfEvenReadFurther(root + off, decimals))) {
        --decimals;
        half *= 10;
    }
    if (decimals < 0) return std::nullopt;
    return decimals;
}

// An unknown as shown, where the root lies within off of `root`: within a
// few units in the last place the double itself is the limit, and the root
// is rounded to `most` decimals even beside a tie; otherwise every value
// within off must show the same digits, to as many decimals as that holds.
// None when not even the units are held.
struct ShownDigits {
    double value;
    int decimals;
};

std::optional<ShownDigits> RoundedAsShown(double root, double off, int most) {
    int decimals = most;
    if (!(off <= LastPlaceUnits * LastPlace(root))) {
        const std::optional<int> held = DecimalsHeld(root, off, most);
        if (!held) return std::nullopt;
        decimals = *held;
    }
    return ShownDigits{RoundHalfEvenReadFurther(root, decimals), decimals};
}

// The settling test compares successive estimates and holds each equation to
// 1E-06 of its size, which an unknown whose terms are small beside the rest
// of its equations passes while still far from its root. Newton on the same
// equations, with their real powers, is followed from the estimate: its first
// correction whatever its size, then for as long as it converges, its
// residuals or its changes shrinking. The estimate stands only where every
// equation holds to rounding; each unknown is then shown to the decimals
// that the last correction and the reach of rounding together leave in
// place: all five where both lie below half a unit of the fifth (or within a
// few units in the last place where a double at that size holds no fifth
// decimal), fewer where rounding of the typed values leaves the fifth open,
// and none at all where not even the units are decided. The steps are not
// passes of the iteration, so which systems settle, and in how many passes,
// does not change. x ends at the last estimate Newton reached.
std::optional<Shown> ConfirmByNewton(int n, const std::vector<EquationTerm>& terms,
                                     const std::vector<double>& rightSides, std::vector<double>& x) {
    const std::vector<bool> positive = AboveZeroOnly(n, terms);
    auto end = NewtonSteps(
        x, positive, [&](const std::vector<double>& v) { return Evaluate(n, terms, rightSides, v); },
        [&](const EquationsAt& a) { return Linearise(n, a); }, ProgressAt);
    if (!end) return std::nullopt;
    const auto& [at, step] = *end;
    if (!ResidualsAtRounding(n, at, step, x)) return std::nullopt;
    Shown shown{std::vector<double>(x.size()), std::vector<int>(x.size(), ShownDecimals)};
    for (std::size_t j = 0; j < x.size(); ++j) {
        const std::optional<ShownDigits> digits =
            RoundedAsShown(x[j], std::fabs(step.change[j]) + step.reach[j], DecimalsOf(x[j]));
        if (!digits) return std::nullopt;
        shown.values[j] = digits->value;
        shown.decimals[j] = digits->decimals;
    }
    return shown;
}

// Doubles locate a root only as closely as their sums' rounding lets Newton
// go, and where large terms cancel (sums of 1E+09 leaving an unknown's terms
// of 1E-05) that is not closely enough to tell one shown digit from the next,
// or a root from a near miss where the equations have none. The root the
// double check confirmed is therefore settled once more in long double, with
// its some 2,000 times finer rounding: Newton from it must bring every
// equation to what that rounding leaves, and each unknown keeps only the
// decimals on which every value within reach of the root agrees. The reach
// counts the typed values themselves, each a double within half a unit
// of its last place of the number typed (coefficient, power and right side),
// carried through the inverse of the slopes, with the rounding of the long
// double sums and Newton's last correction. An unknown is never shown to
// more decimals than the double check gave it.
using Wide = long double;
// Where long double is double itself (as on some compilers and machines),
// the confirmation would repeat the double check and pass every root it
// passed: the build stops rather than confirm nothing.
static_assert(std::numeric_limits<Wide>::digits > std::numeric_limits<double>::digits,
              "the long-double confirmation needs a long double with more mantissa digits than double");

struct WideAt {
    std::array<Wide, MaxUnknowns * MaxUnknowns> slopes{};  // row by row
    std::vector<Wide> residuals;
    std::vector<Wide> rounding;  // what the long double sums may leave in each residual
    std::vector<Wide> typed;     // what the typed values' rounding to doubles may move it by
};

// None where a term or a slope is not finite.
std::optional<WideAt> EvaluateWide(int n, const std::vector<EquationTerm>& terms, const std::vector<double>& rightSides,
                                   const std::vector<Wide>& x) {
    constexpr Wide wideUnit = std::numeric_limits<Wide>::epsilon();
    constexpr Wide halfDoubleUnit = std::numeric_limits<double>::epsilon() / 2;
    WideAt at;
    for (int i = 0; i < n; ++i) {
        const Wide b = rightSides[static_cast<std::size_t>(i)];
        Wide residual = -b, rounding = 0, typed = std::fabs(b);
        for (int j = 0; j < n; ++j) {
            const EquationTerm& t = terms[static_cast<std::size_t>(i * n + j)];
            if (t.coefficient == 0) continue;
            const Wide xj = x[static_cast<std::size_t>(j)];
            const Wide p = t.power;
            const Wide term = t.coefficient * std::pow(xj, p);
            const Wide slope = t.power == 0 ? 0 : t.coefficient * p * std::pow(xj, p - 1);
            if (!std::isfinite(term) || !std::isfinite(slope)) return std::nullopt;
            residual += term;
            rounding += std::fabs(term) * (1 + std::fabs(p) / 2) + std::fabs(residual) / 2;
            // The coefficient's half unit, and the power's, which moves the
            // term by its logarithm's share; a power in sixty-fourths (2,
            // 0.5, 1.5, -4.875) is the double of its short decimal text exactly.
            if (term != 0) {
                const bool exactPower = std::trunc(t.power * 64) == t.power * 64;
                typed += std::fabs(term) * (1 + (exactPower ? 0 : std::fabs(p * std::log(std::fabs(xj)))));
            }
            at.slopes[static_cast<std::size_t>(i * n + j)] = slope;
        }
        rounding *= wideUnit;
        typed *= halfDoubleUnit;
        if (!std::isfinite(residual) || !std::isfinite(rounding) || !std::isfinite(typed)) return std::nullopt;
        at.residuals.push_back(residual);
        at.rounding.push_back(rounding);
        at.typed.push_back(typed);
    }
    return at;
}

// The inverse of the slopes (row by row) by Gauss-Jordan elimination with
// partial pivoting; none where a pivot is zero or the inverse not finite.
std::optional<std::array<Wide, MaxUnknowns * MaxUnknowns>> InverseWide(int n,
                                                                       std::array<Wide, MaxUnknowns * MaxUnknowns> a) {
    const auto at = [n](int i, int j) { return static_cast<std::size_t>(i * n + j); };
    std::array<Wide, MaxUnknowns * MaxUnknowns> inv{};
    for (int i = 0; i < n; ++i) inv[at(i, i)] = 1;
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(a[at(i, k)]) > std::fabs(a[at(pivot, k)])) pivot = i;
        if (a[at(pivot, k)] == 0) return std::nullopt;
        for (int j = 0; j < n; ++j) {
            std::swap(a[at(k, j)], a[at(pivot, j)]);
            std::swap(inv[at(k, j)], inv[at(pivot, j)]);
        }
        const Wide d = a[at(k, k)];
        for (int j = 0; j < n; ++j) {
            a[at(k, j)] /= d;
            inv[at(k, j)] /= d;
        }
        for (int i = 0; i < n; ++i) {
            const Wide f = a[at(i, k)];
            if (i == k || f == 0) continue;
            for (int j = 0; j < n; ++j) {
                a[at(i, j)] -= f * a[at(k, j)];
                inv[at(i, j)] -= f * inv[at(k, j)];
            }
        }
    }
    for (int k = 0; k < n * n; ++k)
        if (!std::isfinite(inv[static_cast<std::size_t>(k)])) return std::nullopt;
    return inv;
}

// Newton's correction at an estimate, how far the long double rounding alone
// may leave each unknown from the root, and how far that and the typed
// values' rounding together may.
struct WideStep {
    std::vector<Wide> change, rounding, reach;
};

std::optional<WideStep> LineariseWide(int n, const WideAt& at) {
    const std::optional<std::array<Wide, MaxUnknowns * MaxUnknowns>> inv = InverseWide(n, at.slopes);
    if (!inv) return std::nullopt;
    const std::size_t un = static_cast<std::size_t>(n);
    WideStep step{std::vector<Wide>(un, 0), std::vector<Wide>(un, 0), std::vector<Wide>(un, 0)};
    for (std::size_t j = 0; j < un; ++j) {
        for (std::size_t i = 0; i < un; ++i) {
            const Wide weight = (*inv)[j * un + i];
            step.change[j] += weight * at.residuals[i];
            step.rounding[j] += std::fabs(weight) * at.rounding[i];
            step.reach[j] += std::fabs(weight) * (at.rounding[i] + at.typed[i]);
        }
        if (!std::isfinite(step.change[j]) || !std::isfinite(step.reach[j])) return std::nullopt;
    }
    return step;
}

Wide WideLastPlace(Wide x) { return std::fabs(std::nextafter(x, static_cast<Wide>(HUGE_VALL)) - x); }

// How far Newton has still to go in long double, as NewtonProgress: the
// changes beyond what the long double sums' rounding alone may move them.
NewtonProgress WideProgressAt(const WideAt& at, const WideStep& step) {
    return ProgressBeyondRounding(at.residuals, at.rounding, step.change, step.rounding);
}

std::optional<Shown> ConfirmInLongDouble(int n, const std::vector<EquationTerm>& terms,
                                         const std::vector<double>& rightSides, const std::vector<double>& estimate,
                                         const Shown& narrow) {
    const std::vector<bool> positive = AboveZeroOnly(n, terms);
    std::vector<Wide> x(estimate.begin(), estimate.end());
    auto end = NewtonSteps(
        x, positive, [&](const std::vector<Wide>& v) { return EvaluateWide(n, terms, rightSides, v); },
        [&](const WideAt& a) { return LineariseWide(n, a); }, WideProgressAt);
    if (!end) return std::nullopt;
    const auto& [at, step] = *end;
    // Every equation holds to what the long double sums leave in it, with the
    // unknowns anywhere that rounding alone may leave them (the rounding of an
    // equation of cancelling sums moves the unknowns of the others): a system
    // with no real root stops short of that, however close doubles came. Each
    // term's share is its whole change across that span, not its slope's, which
    // grows without bound for a fractional power near 0.
    const std::size_t un = x.size();
    for (std::size_t i = 0; i < un; ++i) {
        Wide level = at.rounding[i];
        for (std::size_t j = 0; j < un; ++j) {
            const EquationTerm& t = terms[i * un + j];
            if (t.coefficient == 0) continue;
            // An unknown that rounding leaves wholly open (its span wider than
            // itself) explains no residual: its terms are what the equations
            // cannot see.
            const Wide span =
                (step.rounding[j] <= std::fabs(x[j]) ? step.rounding[j] : 0) + WideLastPlace(x[j]);
            const Wide p = t.power;
            const Wide here = t.coefficient * std::pow(x[j], p);
            Wide change = 0;
            for (Wide y : {x[j] - span, x[j] + span}) {
                if (positive[j] && y < 0) y = 0;
                const Wide there = t.coefficient * std::pow(y, p);
                change = std::max(change, std::isfinite(there) ? std::fabs(there - here)
                                                               : std::fabs(at.slopes[i * un + j]) * span);
            }
            level += change;
        }
        if (!(std::fabs(at.residuals[i]) <= ResidualRoundingUnits * level)) return std::nullopt;
    }
    Shown shown{std::vector<double>(un), narrow.decimals};
    for (std::size_t j = 0; j < un; ++j) {
        const double root = static_cast<double>(x[j]);
        const double off = static_cast<double>(std::fabs(step.change[j]) + step.reach[j]) + LastPlace(root);
        const std::optional<ShownDigits> digits =
            RoundedAsShown(root, off, std::min(narrow.decimals[j], DecimalsOf(root)));
        if (!digits) return std::nullopt;
        shown.values[j] = digits->value;
        shown.decimals[j] = digits->decimals;
    }
    return shown;
}

// The search that follows an iteration ending without a confirmed root:
// Levenberg-Marquardt on the equations, each scaled by its size, from a
// sequence of starts. An unknown that some term raises to a power other than
// a whole number has no real value below 0 and is searched through its
// logarithm, which keeps its powers real and spans small and large roots
// alike; one whose powers are all whole numbers may be negative, and is
// searched through its logarithm with the sign of its start, and through its
// value as well. Every step counts towards a fixed budget, so a system with no
// real root ends within a bounded time; every start takes at least one.
constexpr int SearchStepLimit = 2500;
constexpr int StepsPerStart = 80;
// Starts from the own-term values with turned signs, the fewest turns first:
// every pattern where four unknowns may be negative, the single turns and
// the first paired ones where more may.
constexpr int SignTurns = 15;
// A start ends when its damping has grown this large without a better step.
constexpr double DampingLimit = 1e12;
// The damping a start begins with: small, so the first step is close to
// Gauss-Newton's while the slopes can be trusted, as Marquardt began.
constexpr double FirstDamping = 1e-3;
// The damping never falls below this after good steps: the damped normal
// equations stay apart from the bare ones, which may be singular.
constexpr double LeastDamping = 1e-12;
// A variable whose equations do not feel it yet is damped by this share of
// the largest curvature, so the normal equations keep a diagonal to solve.
constexpr double CurvatureFloor = 1e-20;
// A step through a logarithm changes that logarithm by at most this much, so
// the unknown by at most a factor of e^4 (about 55) up or down: beyond it the
// equations' linearisation says little.
constexpr double LogStepLimit = 4;
// A start whose equations hold to this share of their sizes is handed to the
// Newton check.
constexpr double NearRoot = 1e-6;
// A start whose equations already hold this closely has nothing left for the
// damped steps to do: it goes to the Newton check at once.
constexpr double AtRoot = NearRoot * 1e-6;

struct Search {
    int n;
    const std::vector<EquationTerm>& terms;
    const std::vector<double>& rightSides;
    std::vector<bool> mayBeNegative;
    int steps = 0;
};

// How a start moves each unknown: through its logarithm (x = sign * e^u) or through its value.
struct StartPoint {
    std::vector<double> x;
    std::vector<bool> byValue;
};

// The search's view of the equations at one estimate: every term (row i,
// column j at i*n + j), each equation's terms less its right side, and its size.
struct TermsAt {
    std::vector<double> terms;
    std::vector<double> sums;
    std::vector<double> sizes;  // the larger of the right side and the sum of the terms' sizes
};

// False where a term is undefined or not finite.
bool TermsAtEstimate(const Search& s, const std::vector<double>& x, TermsAt& at) {
    const int n = s.n;
    const std::size_t un = static_cast<std::size_t>(n);
    at.terms.assign(un * un, 0.0);
    at.sums.assign(un, 0.0);
    at.sizes.assign(un, 0.0);
    for (std::size_t i = 0; i < un; ++i) {
        const double b = s.rightSides[i];
        double sum = -b, size = 0;
        for (std::size_t j = 0; j < un; ++j) {
            const EquationTerm& t = s.terms[i * un + j];
            if (t.coefficient == 0) continue;
            // The plain products are exact where pow is: the linear and square
            // terms engineers type most are worked without it. Only the search
            // uses these; the check works every term with pow.
            const double power = t.power == 1 ? x[j] : t.power == 2 ? x[j] * x[j] : std::pow(x[j], t.power);
            const double term = t.coefficient * power;
            if (!std::isfinite(term)) return false;
            at.terms[i * un + j] = term;
            sum += term;
            size += std::fabs(term);
        }
        size = std::max(size, std::fabs(b));
        if (!std::isfinite(sum) || !std::isfinite(size)) return false;
        at.sums[i] = sum;
        at.sizes[i] = size > 0 ? size : 1;
    }
    return true;
}

// The residuals over the scale given.
void ScaledResiduals(const TermsAt& at, const std::vector<double>& scale, std::vector<double>& residual) {
    for (std::size_t i = 0; i < residual.size(); ++i) residual[i] = at.sums[i] / scale[i];
}

// The scaled residuals' slopes with respect to the search's variables: a
// term's slope through its unknown's logarithm is its power times the term.
// False where one is not finite (an unknown at 0 under a power below 1).
bool ScaledSlopes(const Search& s, const TermsAt& at, const std::vector<double>& x, const std::vector<bool>& byValue,
                  std::vector<double>& slopes) {
    const std::size_t un = static_cast<std::size_t>(s.n);
    for (std::size_t i = 0; i < un; ++i) {
        for (std::size_t j = 0; j < un; ++j) {
            const EquationTerm& t = s.terms[i * un + j];
            double slope = 0;
            if (t.coefficient != 0 && t.power != 0) {
                if (!byValue[j]) slope = t.power * at.terms[i * un + j];
                else if (x[j] != 0) slope = t.power * at.terms[i * un + j] / x[j];
                else slope = t.coefficient * t.power * std::pow(x[j], t.power - 1);
            }
            slope /= at.sizes[i];
            if (!std::isfinite(slope)) return false;
            slopes[i * un + j] = slope;
        }
    }
    return true;
}

double SumOfSquares(const std::vector<double>& r) {
    double sum = 0;
    for (double v : r) sum += v * v;
    return sum;
}

// One start's Levenberg-Marquardt: the damping scaled by the largest
// curvature each variable has shown, as MINPACK scales it, and each equation
// by its size at the step's estimate. Gives the estimate it ends at when its
// equations hold to NearRoot of their sizes.
std::optional<std::vector<double>> Descend(Search& s, const StartPoint& start) {
    const int n = s.n;
    const std::size_t un = static_cast<std::size_t>(n);
    std::vector<double> x = start.x;
    const std::vector<bool>& byValue = start.byValue;
    std::vector<double> u(un), sign(un, 1.0);
    for (std::size_t j = 0; j < un; ++j) {
        if (byValue[j]) {
            u[j] = x[j];
        } else {
            sign[j] = x[j] < 0 ? -1 : 1;
            u[j] = std::log(std::fabs(x[j]));
        }
    }
    TermsAt at, trial;
    if (!TermsAtEstimate(s, x, at)) {
        ++s.steps;
        return std::nullopt;
    }
    std::vector<double> residual(un), slopes(un * un), trialResidual(un), curvature(un, 0.0);
    double damping = FirstDamping;
    int taken = 0;
    bool fresh = true;  // the slopes belong to the current x
    double cost = 0;
    while (taken < StepsPerStart && s.steps < SearchStepLimit) {
        ++taken;
        ++s.steps;
        if (fresh) {
            ScaledResiduals(at, at.sizes, residual);
            if (!ScaledSlopes(s, at, x, byValue, slopes)) return std::nullopt;
            cost = SumOfSquares(residual);
            fresh = false;
            double largest = 0;
            for (double r : residual) largest = std::max(largest, std::fabs(r));
            if (largest <= AtRoot) return x;
        }
        // The normal equations, damped: (JtJ + damping * D) step = -Jt r.
        std::array<double, MaxUnknowns * MaxUnknowns> normal{};
        std::vector<double> gradient(un, 0.0);
        double largestCurvature = 0;
        for (std::size_t a = 0; a < un; ++a) {
            for (std::size_t b = 0; b < un; ++b) {
                double sum = 0;
                for (std::size_t i = 0; i < un; ++i) sum += slopes[i * un + a] * slopes[i * un + b];
                normal[b * un + a] = sum;
            }
            for (std::size_t i = 0; i < un; ++i) gradient[a] -= slopes[i * un + a] * residual[i];
            curvature[a] = std::max(curvature[a], normal[a * un + a]);
            largestCurvature = std::max(largestCurvature, curvature[a]);
        }
        if (!(largestCurvature > 0) || !std::isfinite(largestCurvature)) break;
        for (std::size_t a = 0; a < un; ++a)
            normal[a * un + a] += damping * std::max(curvature[a], CurvatureFloor * largestCurvature);
        std::vector<double> step = gradient;
        try {
            if (SolveLinearSystem(normal, step, n) != LinearSystemResult::Solved) {
                damping *= 10;
                if (damping > DampingLimit) break;
                continue;
            }
        } catch (const CalcError&) {
            break;
        }
        std::vector<double> trialU(un), trialX(un);
        for (std::size_t j = 0; j < un; ++j) {
            double d = step[j];
            if (!byValue[j]) d = std::clamp(d, -LogStepLimit, LogStepLimit);
            trialU[j] = u[j] + d;
            trialX[j] = byValue[j] ? trialU[j] : sign[j] * std::exp(trialU[j]);
        }
        bool better = false;
        if (std::all_of(trialX.begin(), trialX.end(), [](double v) { return std::isfinite(v); }) &&
            TermsAtEstimate(s, trialX, trial)) {
            // Judged on the current scale, so the two costs compare.
            ScaledResiduals(trial, at.sizes, trialResidual);
            better = SumOfSquares(trialResidual) < cost;
        }
        if (better) {
            u = std::move(trialU);
            x = std::move(trialX);
            std::swap(at, trial);
            fresh = true;
            damping = std::max(damping / 10, LeastDamping);
        } else {
            damping *= 10;
            if (damping > DampingLimit) break;
        }
    }
    for (std::size_t i = 0; i < un; ++i)
        if (!(std::fabs(at.sums[i]) <= NearRoot * at.sizes[i])) return std::nullopt;
    return x;
}

// The value at which one term alone meets its equation's right side, where
// it has one (a negative value only for an unknown that may be negative and
// an odd whole power).
std::optional<double> TermAlone(const Search& s, int i, int j) {
    const EquationTerm& t = s.terms[static_cast<std::size_t>(i * s.n + j)];
    const double b = s.rightSides[static_cast<std::size_t>(i)];
    if (t.coefficient == 0 || t.power == 0 || b == 0) return std::nullopt;
    const double ratio = b / t.coefficient;
    double v = std::pow(std::fabs(ratio), 1 / t.power);
    if (ratio < 0) {
        if (!s.mayBeNegative[static_cast<std::size_t>(j)] || std::fmod(t.power, 2) == 0) return std::nullopt;
        v = -v;
    }
    if (!std::isfinite(v) || v == 0) return std::nullopt;
    return v;
}

// The starts in their fixed order: the iteration's last estimate, so that
// the root shown is the one the iteration was approaching wherever the
// search from there confirms one (an unknown whose estimate is not finite,
// or not above 0 where it cannot be negative, from its own-term value); each
// unknown where its own term (the equation of its row) alone meets that
// equation's right side; the same own-term start with every unknown
// through its value where it may be negative; the own-term start with the
// signs of unknowns that may be negative turned; every unknown at one size in
// decades from 1 to 1E+04 and down to 0.01; every other pairing of unknowns
// with equations (up to four unknowns); then sizes drawn from a fixed
// sequence across 0.01 to 1E+04.
class Starts {
public:
    Starts(const Search& s, const std::vector<double>& estimate) : s_(s), estimate_(estimate) {
        const std::size_t un = static_cast<std::size_t>(s.n);
        own_.assign(un, 1.0);
        for (int j = 0; j < s.n; ++j) {
            std::optional<double> v = TermAlone(s, j, j);
            for (int i = 0; i < s.n && !v; ++i) v = TermAlone(s, i, j);
            if (v) own_[static_cast<std::size_t>(j)] = *v;
        }
        // Turned signs in order of how many turn, the first unknowns first.
        unsigned negative = 0;
        for (int j = 0; j < s.n; ++j)
            if (s.mayBeNegative[static_cast<std::size_t>(j)]) negative |= 1u << j;
        for (int count = 1; count <= s.n && static_cast<int>(flips_.size()) < SignTurns; ++count)
            for (unsigned flip = 1; flip < (1u << s.n) && static_cast<int>(flips_.size()) < SignTurns; ++flip)
                if ((flip & ~negative) == 0 && std::popcount(flip) == count) flips_.push_back(flip);
        if (s.n <= 4) {
            std::vector<int> pairing(un);
            for (int j = 0; j < s.n; ++j) pairing[static_cast<std::size_t>(j)] = j;
            while (std::next_permutation(pairing.begin(), pairing.end())) pairings_.push_back(pairing);
        }
    }

    StartPoint Next() {
        const std::size_t un = static_cast<std::size_t>(s_.n);
        StartPoint p{own_, std::vector<bool>(un, false)};
        const int k = index_++;
        if (k == FromEstimate) {
            for (std::size_t j = 0; j < un; ++j) {
                const double e = estimate_[j];
                if (s_.mayBeNegative[j] && std::isfinite(e)) {
                    p.x[j] = e;
                    p.byValue[j] = true;
                } else if (std::isfinite(e) && e > 0) {
                    p.x[j] = e;
                }
            }
            return p;
        }
        if (k == FromOwnTerms) return p;
        if (k == FromOwnTermsByValue) {
            for (std::size_t j = 0; j < un; ++j) p.byValue[j] = s_.mayBeNegative[j];
            return p;
        }
        // The own-term values with the signs of some unknowns that may be
        // negative turned: an even power meets its right side on either side
        // of 0, and a search through logarithms keeps each unknown's sign.
        const int turn = k - FixedStarts;
        const int turns = static_cast<int>(flips_.size());
        if (turn < turns) {
            const unsigned flip = flips_[static_cast<std::size_t>(turn)];
            for (std::size_t j = 0; j < un; ++j)
                if (flip & (1u << j)) p.x[j] = -p.x[j];
            return p;
        }
        static constexpr double sizes[] = {1, 10, 100, 1000, 10000, 0.1, 0.01};
        constexpr int sizeCount = static_cast<int>(std::size(sizes));
        const int sized = turn - turns;
        if (sized < sizeCount) {
            for (std::size_t j = 0; j < un; ++j) p.x[j] = std::copysign(sizes[sized], own_[j]);
            return p;
        }
        const int pairing = sized - sizeCount;
        if (pairing < static_cast<int>(pairings_.size())) {
            const std::vector<int>& with = pairings_[static_cast<std::size_t>(pairing)];
            for (int j = 0; j < s_.n; ++j) {
                const std::optional<double> v = TermAlone(s_, with[static_cast<std::size_t>(j)], j);
                if (v) p.x[static_cast<std::size_t>(j)] = *v;
            }
            return p;
        }
        // Drawn sizes, the same sequence for every system: log-uniform over
        // 0.01 to 1E+04, a sign drawn too for an unknown that may be negative,
        // and every other such start through the values.
        const bool byValue = (k % 2) == 0;
        for (std::size_t j = 0; j < un; ++j) {
            p.x[j] = std::pow(10.0, -2 + 6 * Draw());
            if (s_.mayBeNegative[j]) {
                if (Draw() < 0.5) p.x[j] = -p.x[j];
                p.byValue[j] = byValue;
            }
        }
        return p;
    }

private:
    // The starts before the turned signs, in their order.
    enum FixedStart { FromEstimate, FromOwnTerms, FromOwnTermsByValue, FixedStarts };

    // A fixed linear congruential sequence in [0, 1).
    double Draw() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }

    const Search& s_;
    const std::vector<double>& estimate_;
    std::vector<double> own_;
    std::vector<std::vector<int>> pairings_;
    std::vector<unsigned> flips_;
    int index_ = 0;
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

}  // namespace

int DecimalsOf(double x) {
    const double size = std::fabs(x);
    if (!(size >= 1e10) || !std::isfinite(size)) return ShownDecimals;
    const int wholeDigits = static_cast<int>(std::floor(std::log10(size))) + 1;
    return std::clamp(15 - wholeDigits, 0, ShownDecimals);
}

std::optional<Shown> Confirm(int n, const std::vector<EquationTerm>& terms, const std::vector<double>& rightSides,
                             std::vector<double>& x) {
    const std::optional<Shown> narrow = ConfirmByNewton(n, terms, rightSides, x);
    if (!narrow) return std::nullopt;
    return ConfirmInLongDouble(n, terms, rightSides, x, *narrow);
}

std::optional<Shown> SearchForRoot(int n, const std::vector<EquationTerm>& terms,
                                   const std::vector<double>& rightSides, const std::vector<double>& estimate,
                                   int& steps, bool& beyond) {
    Search s{n, terms, rightSides, AboveZeroOnly(n, terms)};
    s.mayBeNegative.flip();
    Starts starts(s, estimate);
    std::optional<Shown> found;
    while (!found && s.steps < SearchStepLimit) {
        const StartPoint start = starts.Next();
        const int before = s.steps;
        std::optional<std::vector<double>> near = Descend(s, start);
        if (s.steps == before) ++s.steps;  // every start counts
        if (!near) continue;
        std::vector<double> x = *near;
        ++s.steps;  // the check, so a run of starts that each end near no confirmed root stays within the budget
        std::optional<Shown> shown = Confirm(n, terms, rightSides, x);
        if (!shown) continue;
        if (std::all_of(x.begin(), x.end(), [](double v) { return std::fabs(v) <= LargestShownValue; }))
            found = std::move(shown);
        else
            beyond = true;
    }
    steps = s.steps;
    return found;
}

}  // namespace velmora::nonlinear
