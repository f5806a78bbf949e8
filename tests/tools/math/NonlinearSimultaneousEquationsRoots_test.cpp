// Which root the non-linear window shows, and that every digit it shows is a
// root's. Seeded generators draw systems of three kinds: well-conditioned
// systems whose roots are partly negative, systems whose root has one
// vanishingly small unknown, and wide-range systems (roots from 1E-06 to
// 1E+09, right sides to 15 digits) where doubles run short. Each system's
// roots are worked in long double by Newton on the typed equations; a shown
// value must be a root's digits to the decimals it is shown to, and a
// well-conditioned system with a real root must get an answer.
#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include "tests/support/CalcTestSupport.h"
#include "tests/tools/math/NonlinearCalcTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::nonlinear_simultaneous_equations_roots_test {
namespace {

using namespace nonlinear_test;
using Texts = std::vector<std::string>;

EquationSolution Solve(int n, Texts terms, Texts rightSides) {
    return SolveNonlinearEquations({n, std::move(terms), std::move(rightSides)});
}

// --- The long-double reference -------------------------------------------

// The typed equations at x in long double: each residual, the sum of its
// terms' sizes, and the slopes (row by row); false where a term is not real.
bool Residuals(const TypedSystem& s, const std::vector<Real>& x, std::vector<Real>& f, std::vector<Real>& sizes,
               std::vector<Real>& slopes) {
    const int n = s.n;
    for (int i = 0; i < n; ++i) {
        Real sum = -static_cast<Real>(s.b[static_cast<std::size_t>(i)]);
        Real size = std::fabs(static_cast<Real>(s.b[static_cast<std::size_t>(i)]));
        for (int j = 0; j < n; ++j) {
            const std::size_t k = static_cast<std::size_t>(i * n + j);
            slopes[k] = 0;
            if (s.c[k] == 0) continue;
            const Real xj = x[static_cast<std::size_t>(j)];
            const Real term = s.c[k] * std::pow(xj, static_cast<Real>(s.p[k]));
            sum += term;
            size += std::fabs(term);
            slopes[k] = xj != 0 ? s.p[k] * term / xj : s.c[k] * s.p[k] * std::pow(xj, static_cast<Real>(s.p[k] - 1));
        }
        f[static_cast<std::size_t>(i)] = sum;
        sizes[static_cast<std::size_t>(i)] = size;
        if (!std::isfinite(sum) || !std::isfinite(size)) return false;
    }
    return true;
}

// Damped Newton in long double on the typed equations from x (each step
// halved until the residuals, scaled by their sizes, shrink; an unknown
// with a fractional power kept above 0), then a few full steps: the root it
// settles on, where every equation then holds to 1E-16 of its terms' sizes
// (long double holds some thousand times closer), or none.
std::optional<std::vector<Real>> Damped(const TypedSystem& s, std::vector<Real> x) {
    const int n = s.n;
    const std::size_t un = static_cast<std::size_t>(n);
    std::vector<Real> f(un), sizes(un), slopes(un * un), tf(un), tsizes(un), tslopes(un * un);
    std::vector<bool> positive(un, false);
    for (std::size_t k = 0; k < un * un; ++k)
        if (s.c[k] != 0 && s.p[k] != std::trunc(s.p[k])) positive[k % un] = true;
    const auto norm = [un](const std::vector<Real>& r, const std::vector<Real>& z) {
        Real sum = 0;
        for (std::size_t i = 0; i < un; ++i) sum += (r[i] / z[i]) * (r[i] / z[i]);
        return sum;
    };
    if (!Residuals(s, x, f, sizes, slopes)) return std::nullopt;
    for (int pass = 0; pass < 200; ++pass) {
        bool held = true;
        for (std::size_t i = 0; i < un; ++i) {
            if (sizes[i] == 0) sizes[i] = 1;
            held = held && std::fabs(f[i]) <= 1e-18L * sizes[i];
        }
        if (held) break;
        const std::optional<LuFactors> lu = LuFactors::Of(n, slopes);
        if (!lu) return std::nullopt;
        const std::vector<Real> d = lu->Solve(f);
        const Real before = norm(f, sizes);
        if (pass >= 60 && before > 1e-20L) return std::nullopt;  // no root in reach
        Real share = 1;
        std::vector<Real> trial(un);
        bool moved = false;
        for (int halving = 0; halving < 40 && !moved; ++halving, share /= 2) {
            for (std::size_t j = 0; j < un; ++j) {
                trial[j] = x[j] - share * d[j];
                // An unknown with a fractional power stays above 0: a step
                // beyond it goes a tenth of the way there instead.
                if (positive[j] && !(trial[j] > 0)) trial[j] = x[j] / 10;
            }
            moved = Residuals(s, trial, tf, tsizes, tslopes) && norm(tf, sizes) < before;
        }
        if (!moved) break;
        bool settled = true;
        for (std::size_t j = 0; j < un; ++j) settled = settled && trial[j] == x[j];
        if (settled) break;
        x = trial;
        f = tf;
        slopes = tslopes;
        sizes = tsizes;
    }
    // Near the root, a few full steps: an unknown whose last place moves
    // its equation more than rounding does stops the damped steps short of
    // the others' roots.
    for (int pass = 0; pass < 3; ++pass) {
        const std::optional<LuFactors> lu = LuFactors::Of(n, slopes);
        if (!lu) break;
        std::vector<Real> trial(x);
        const std::vector<Real> d = lu->Solve(f);
        for (std::size_t j = 0; j < un; ++j) trial[j] -= d[j];
        if (!Residuals(s, trial, tf, tsizes, tslopes)) break;
        x = trial;
        f = tf;
        slopes = tslopes;
        sizes = tsizes;
    }
    for (std::size_t i = 0; i < un; ++i)
        if (!(std::fabs(f[i]) <= 1e-16L * sizes[i])) return std::nullopt;
    return x;
}

// Newton's full steps from x, for a start already near a root, where
// halving steps by their residuals can stall (one equation's cancelling sums
// dominate them). Settled where every equation holds to what long double's
// rounding of all the sums leaves in it through the slopes (sums of 1E+18
// beside an equation of 1E-10 leave that one no closer), or else the damped
// steps.
std::optional<std::vector<Real>> Polish(const TypedSystem& s, const std::vector<Real>& start) {
    const int n = s.n;
    const std::size_t un = static_cast<std::size_t>(n);
    std::vector<Real> x(start), f(un), sizes(un), slopes(un * un);
    for (int pass = 0; pass < 40 && Residuals(s, x, f, sizes, slopes); ++pass) {
        const std::optional<LuFactors> lu = LuFactors::Of(n, slopes);
        if (!lu) break;
        std::vector<Real> reach(un, 0);
        for (std::size_t k = 0; k < un; ++k) {
            const std::vector<Real> column = lu->InverseColumn(static_cast<int>(k));
            for (std::size_t j = 0; j < un; ++j)
                reach[j] += std::fabs(column[j]) * std::numeric_limits<Real>::epsilon() * sizes[k];
        }
        bool held = true;
        for (std::size_t i = 0; i < un; ++i) {
            Real level = std::numeric_limits<Real>::epsilon() * sizes[i];
            for (std::size_t j = 0; j < un; ++j) level += std::fabs(slopes[i * un + j]) * reach[j];
            held = held && std::fabs(f[i]) <= 64 * level;
        }
        if (held && pass > 0) return x;
        const std::vector<Real> d = lu->Solve(f);
        for (std::size_t j = 0; j < un; ++j) x[j] -= d[j];
    }
    return Damped(s, start);
}


// The shown value is the root's to the decimals it is shown to.
bool ShowsDigitsOf(const EquationSolution& s, const std::vector<Real>& root) {
    for (std::size_t j = 0; j < root.size(); ++j)
        if (RoundHalfEvenReadFurther(static_cast<double>(root[j]), s.decimals[j]) != s.values[j]) return false;
    return true;
}

// Every shown digit is a root's: the typed system's root near the one it was
// built on, or the one Newton in long double settles on from the shown values.
bool ShowsARoot(const TypedSystem& s, const std::vector<Real>& built, const std::optional<std::vector<Real>>& root,
                const EquationSolution& shown) {
    if (root && ShowsDigitsOf(shown, *root)) return true;
    // An unknown shown as 0 starts from the built root's value, or from
    // sizes in decades below half a unit of its last shown place, either sign.
    for (int k = 0; k < 19; ++k) {
        std::vector<Real> start(built);
        for (std::size_t j = 0; j < start.size(); ++j) {
            if (shown.values[j] != 0) start[j] = shown.values[j];
            else if (k > 0) start[j] = (k % 2 ? 0.5L : -0.5L) * std::pow(10.0L, -shown.decimals[j] - (k - 1) / 2);
        }
        const std::optional<std::vector<Real>> near = Polish(s, start);
        if (near && ShowsDigitsOf(shown, *near)) return true;
    }
    return false;
}

// --- The generators --------------------------------------------------------

std::string TermText(double c, double p, int digits) {
    std::string t = c == 0 ? "0" : Plain(c, digits);
    if (p != 1) t += "+" + Plain(p, 6);
    return t;
}

enum class Kind {
    NegativeRoots,   // partly negative roots, whole powers, scaled condition 4 to 16
    OneTinyUnknown,  // one unknown from 1E-15 to 1E-07, the rest 0.01 to 10,000, condition below 50
    WideRange        // roots 1E-06 to 1E+09, small typed coefficients, right sides to 15 digits
};

struct Drawn {
    TypedSystem system;
    std::vector<Real> built;            // the root the system was built on
    std::optional<std::vector<Real>> root;  // the typed system's root near it, where it has one
};

class Generator {
public:
    Generator(Kind kind, std::uint64_t seed) : kind_(kind), random_(seed) {}

    Drawn Next() {
        for (;;)
            if (std::optional<Drawn> d = Draw()) return *d;
    }

private:
    std::optional<Drawn> Draw() {
        const int n = 2 + static_cast<int>(Uniform() * 3);
        std::vector<double> root(static_cast<std::size_t>(n));
        const int tiny = static_cast<int>(Uniform() * n);
        // Half the tiny unknowns have terms of their own size in their
        // equations, half ordinary coefficients, which leave their terms
        // negligible there.
        const bool negligible = Uniform() < 0.5;
        bool negative = false;
        for (int j = 0; j < n; ++j) {
            double& r = root[static_cast<std::size_t>(j)];
            switch (kind_) {
            case Kind::NegativeRoots:
                r = std::pow(10.0, -1 + 3 * Uniform());
                if (Uniform() < 0.5) {
                    r = -r;
                    negative = true;
                }
                break;
            case Kind::OneTinyUnknown: r = std::pow(10.0, j == tiny ? -30 + 23 * Uniform() : -2 + 6 * Uniform()); break;
            case Kind::WideRange: r = std::pow(10.0, -6 + 15 * Uniform()); break;
            }
        }
        if (kind_ == Kind::NegativeRoots && !negative) return std::nullopt;
        TypedSystem s;
        s.n = n;
        s.c.assign(static_cast<std::size_t>(n * n), 0);
        s.p.assign(static_cast<std::size_t>(n * n), 1);
        bool linear = true;
        for (int i = 0; i < n; ++i) {
            const double scale = std::pow(10.0, -1 + 6 * Uniform());
            for (int j = 0; j < n; ++j) {
                const std::size_t k = static_cast<std::size_t>(i * n + j);
                const double r = root[static_cast<std::size_t>(j)];
                if (kind_ == Kind::WideRange) {
                    // Coefficients as typed by hand: halves up to 4, some absent.
                    static constexpr double powers[] = {0.5, 1, 1.5, 2, 3};
                    s.p[k] = powers[static_cast<int>(Uniform() * std::size(powers))];
                    s.c[k] = i != j && Uniform() < 0.3 ? 0 : 0.5 * (1 + static_cast<int>(Uniform() * 8));
                } else {
                    if (i != j && Uniform() < 0.25) continue;
                    static constexpr double whole[] = {1, 2, 3, -1, 2, 3};
                    static constexpr double mixed[] = {2, 1.852, 0.5, 1.5, 2.5, 3, -1, 1};
                    s.p[k] = kind_ == Kind::NegativeRoots ? whole[static_cast<int>(Uniform() * std::size(whole))]
                                                          : mixed[static_cast<int>(Uniform() * std::size(mixed))];
                    const double size = scale * std::pow(10.0, i == j ? 0.3 + 0.7 * Uniform() : -1 + 1.3 * Uniform());
                    const bool ordinary = kind_ == Kind::OneTinyUnknown && negligible && j == tiny;
                    double c = size / (ordinary ? 1 : std::fabs(std::pow(r, s.p[k])));
                    if (Uniform() < 0.3) c = -c;
                    s.c[k] = test::ReadNumber(Plain(c, 4));
                }
                linear = linear && (s.c[k] == 0 || s.p[k] == 1);
            }
        }
        if (linear) return std::nullopt;
        s.b.assign(static_cast<std::size_t>(n), 0);
        for (int i = 0; i < n; ++i) {
            const auto [sum, size] = RowAt(s, i, root);
            if (size == 0) return std::nullopt;
            if (kind_ != Kind::WideRange && std::fabs(sum) < 0.25L * size) return std::nullopt;  // cancellation
            s.b[static_cast<std::size_t>(i)] = test::ReadNumber(Plain(static_cast<double>(sum), kind_ == Kind::WideRange ? 15 : 8));
        }
        s.texts.n = n;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const std::size_t k = static_cast<std::size_t>(i * n + j);
                s.texts.coefficients.push_back(TermText(s.c[k], s.p[k], kind_ == Kind::WideRange ? 2 : 4));
            }
            s.texts.rightSides.push_back(Plain(s.b[static_cast<std::size_t>(i)], 15));
        }
        if (kind_ == Kind::WideRange) {
            // Wide-range systems are kept whether or not a root survives the
            // right sides' rounding: the window must then fail.
            const std::vector<Real> built(root.begin(), root.end());
            return Drawn{s, built, Polish(s, built)};
        }
        const std::optional<std::vector<Real>> exact = Polish(s, std::vector<Real>(root.begin(), root.end()));
        if (!exact) return std::nullopt;
        for (int j = 0; j < n; ++j)
            if (!(std::fabs((*exact)[static_cast<std::size_t>(j)] - root[static_cast<std::size_t>(j)]) <
                  0.01L * std::max(std::fabs(root[static_cast<std::size_t>(j)]), 1e-5)))
                return std::nullopt;
        const Real condition = ScaledCondition(s, 1e-5L, *exact);
        if (kind_ == Kind::NegativeRoots && !(condition >= 4 && condition <= 16)) return std::nullopt;
        if (kind_ == Kind::OneTinyUnknown && !(condition < 50)) return std::nullopt;
        return Drawn{s, std::vector<Real>(root.begin(), root.end()), exact};
    }

    double Uniform() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

    Kind kind_;
    std::mt19937_64 random_;
};

std::string Trace(const EquationTexts& t) {
    std::string trace;
    for (int i = 0; i < t.n; ++i) {
        for (int j = 0; j < t.n; ++j) trace += "\"" + t.Coefficient(i, j) + "\" ";
        trace += "= " + t.rightSides[static_cast<std::size_t>(i)] + "; ";
    }
    return trace;
}

struct Tally {
    int systems = 0, solved = 0, unsolved = 0, wrong = 0;
};

Tally Sweep(Kind kind, std::uint64_t seed, int count, bool mustSolve) {
    Generator generator(kind, seed);
    Tally tally;
    for (; tally.systems < count; ++tally.systems) {
        const Drawn d = generator.Next();
        EquationSolution shown;
        try {
            shown = SolveNonlinearEquations(d.system.texts);
        } catch (const CalcError&) {
            shown.outcome = EquationSolution::Singular;  // an overflow: no answer
        }
        if (shown.outcome != EquationSolution::Solved) {
            ++tally.unsolved;
            if (mustSolve) ADD_FAILURE() << "no answer: " << Trace(d.system.texts);
            continue;
        }
        if (ShowsARoot(d.system, d.built, d.root, shown)) {
            ++tally.solved;
        } else {
            ++tally.wrong;
            std::string texts;
            for (std::size_t j = 0; j < shown.texts.size(); ++j)
                texts += shown.texts[j] + " (" + std::to_string(shown.decimals[j]) + ") ";
            ADD_FAILURE() << "digits of no root (" << texts << "): " << Trace(d.system.texts);
        }
    }
    return tally;
}

// --- The tests -------------------------------------------------------------

// Where the iteration ends without a confirmed root, the search starts from
// its last estimate and finds the root it was approaching, not another root
// of the same equations that an unknown's own term points to. Each system
// has three real roots; the iteration swings about A = 0, B near 0.015 / 0.02.
TEST(NonlinearSimultaneousEquationsRoots, TheSearchFindsTheRootTheIterationWasApproaching) {
    struct Case {
        Texts terms, b, shown;
    };
    for (const Case& c : {
             // Roots A -0.00016, 0.00016 (B 0.015), 0.00562 (B 0.015).
             Case{{"2+3", "3+2", "0.5+2", "4"}, {"0.000675000008821888", "0.060000013448"}, {"-0.00016", "0.015"}},
             // Roots A -0.000195, 0.0002 (B 0.02), 0.00749 (B 0.01999).
             Case{{"2+3", "3+2", "0.5+2", "4"}, {"0.001200000016", "0.08000002"}, {"-0.00019", "0.02"}},
         }) {
        const EquationSolution s = Solve(2, c.terms, c.b);
        ASSERT_EQ(s.outcome, EquationSolution::Solved) << c.b[0];
        EXPECT_EQ(s.texts, c.shown) << c.b[0];
        EXPECT_GT(s.searchSteps, 0) << c.b[0];
    }
}

// Where doubles cannot tell a root from a near miss, long double does: two
// systems whose cancelling sums leave no real root fail, and two whose
// roots hang on such sums show those roots' digits (each checked by
// Newton in long double from the shown values).
TEST(NonlinearSimultaneousEquationsRoots, CancellingSumsShowARootOrNone) {
    struct Case {
        int n;
        Texts terms, b;
        bool root;
    };
    for (const Case& c : {
             // A^2 would have to be -0.0243.
             Case{3, {"2+2", "3+2", "2", "0", "1+0.5", "0.5", "0", "3", "1"},
                  {"2817275486.27964", "251550156.748655", "503173710.423"}, false},
             // B would have to be -0.0023.
             Case{2, {"0.5+2", "1+0.5", "2.5+1.5", "3"}, {"446835038264628992", "72664605641640.1"}, false},
             // Two roots, B 0.0000293 and 0.000289 (C 56200 both).
             Case{3, {"4+3", "0+0.5", "0+3", "1+1.5", "1+0.5", "3+2", "0+2", "3+3", "1+0.5"},
                  {"0.000000000000000051383142752", "9475320000.00541", "237.065391822594"}, true},
             // B is 0.2375, held by the sums only to some thousandths.
             Case{2, {"0.5+2", "4+1.5", "4+1.5", "4+3"}, {"58761665772379200", "25389436495920.1"}, true},
         }) {
        const EquationSolution s = Solve(c.n, c.terms, c.b);
        const TypedSystem typed = Read({c.n, c.terms, c.b});
        if (!c.root) {
            EXPECT_NE(s.outcome, EquationSolution::Solved) << c.b[0];
            continue;
        }
        ASSERT_EQ(s.outcome, EquationSolution::Solved) << c.b[0];
        std::vector<Real> start(s.values.begin(), s.values.end());
        EXPECT_TRUE(ShowsARoot(typed, start, std::nullopt, s)) << c.b[0];
    }
}

// A root larger than 1E+12 fails as an overflow, whether the iteration
// settles on it or the search finds it.
TEST(NonlinearSimultaneousEquationsRoots, RootsBeyondTheShownRangeFailAsAnOverflow) {
    for (const auto& [n, terms, b] : std::vector<std::tuple<int, Texts, Texts>>{
             {1, {"1+0.5"}, {"2000000"}},                                    // 4E+12, settled
             {1, {"1+3"}, {"8000000000000000000000000000000000000000"}},  // 2E+13, by the search
             {1, {"1+2"}, {"100000000000000000000000000"}},
             {2, {"1+3", "1", "1", "-1"}, {"8000000000000000000000000000000000000000", "0"}},
             {2, {"1+2", "1+2", "1", "-1"}, {"200000000000000000000000000", "0"}}}) {
        EXPECT_THROW(Solve(n, terms, b), CalcError) << b[0];
    }
    // 1E+12 itself is shown.
    EXPECT_EQ(Solve(1, {"1+2"}, {"1000000000000000000000000"}).texts, Texts{"1000000000000"});
}

TEST(NonlinearSimultaneousEquationsRoots, WellConditionedSystemsWithNegativeRootsGetTheirRoot) {
    const Tally t = Sweep(Kind::NegativeRoots, 4711, 600, true);
    EXPECT_EQ(t.wrong, 0);
    EXPECT_EQ(t.unsolved, 0);
}

TEST(NonlinearSimultaneousEquationsRoots, AVanishinglySmallUnknownStillGetsAnAnswer) {
    const Tally t = Sweep(Kind::OneTinyUnknown, 1848, 400, true);
    EXPECT_EQ(t.wrong, 0);
    EXPECT_EQ(t.unsolved, 0);
}

// Where doubles run short (cancelling sums of some 1E+09, unknowns from
// 1E-06), the window shows fewer decimals or fails, never a digit of no root.
TEST(NonlinearSimultaneousEquationsRoots, WideRangeSystemsShowNoDigitOfNoRoot) {
    const Tally t = Sweep(Kind::WideRange, 3141, 1500, false);
    EXPECT_EQ(t.wrong, 0);
    EXPECT_GT(t.solved, t.systems / 2);
}

}  // namespace
}  // namespace velmora::nonlinear_simultaneous_equations_roots_test
