// A random sweep of the systems engineers type into the non-linear window:
// 2 to 4 unknowns with roots from 0.01 to 10,000, the powers of pipe, weir,
// orifice and channel relations, coefficients to 4 significant digits and
// right sides to 6, no cancellation in any equation and a scaled condition
// number below 50 at the root. Each system's exact root is worked in long
// double by Newton from the root it was built on; the window must show that
// root's digits, or those of another root of the same typed equations, and
// never digits that belong to no root.
#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include "tests/support/CalcTestSupport.h"
#include "tests/tools/math/NonlinearCalcTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace velmora::nonlinear_simultaneous_equations_sweep_test {
namespace {

using namespace nonlinear_test;

// Newton in long double on the typed equations from x; none unless it
// settles on a positive or negative root where every term is real.
std::optional<std::vector<Real>> Polish(const TypedSystem& s, std::vector<Real> x) {
    const int n = s.n;
    for (int pass = 0; pass < 60; ++pass) {
        std::vector<Real> f(static_cast<std::size_t>(n)), slopes(static_cast<std::size_t>(n * n), 0);
        for (int i = 0; i < n; ++i) {
            Real sum = -static_cast<Real>(s.b[static_cast<std::size_t>(i)]);
            for (int j = 0; j < n; ++j) {
                const std::size_t k = static_cast<std::size_t>(i * n + j);
                if (s.c[k] == 0) continue;
                const Real xj = x[static_cast<std::size_t>(j)];
                sum += s.c[k] * std::pow(xj, static_cast<Real>(s.p[k]));
                slopes[k] = s.c[k] * s.p[k] * std::pow(xj, static_cast<Real>(s.p[k] - 1));
            }
            f[static_cast<std::size_t>(i)] = sum;
        }
        const std::optional<LuFactors> lu = LuFactors::Of(n, slopes);
        if (!lu) return std::nullopt;
        const std::vector<Real> d = lu->Solve(f);
        for (std::size_t j = 0; j < x.size(); ++j) x[j] -= d[j];
        for (Real v : x)
            if (!std::isfinite(static_cast<double>(v)) || v == 0) return std::nullopt;
    }
    return x;
}

class Generator {
public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    // One system of the sweep's kind with its exact root, or none where the
    // draw fails the kind's conditions.
    std::optional<std::pair<TypedSystem, std::vector<Real>>> Draw() {
        static constexpr double powers[] = {2, 1.852, 0.5, 1.5, 2.5, 1.6667, 3, -1, -2, -4.87, 1};
        TypedSystem s;
        const int n = 2 + static_cast<int>(Uniform() * 3);
        s.n = n;
        const std::size_t nn = static_cast<std::size_t>(n * n);
        s.c.assign(nn, 0);
        s.p.assign(nn, 1);
        std::vector<double> root(static_cast<std::size_t>(n));
        for (double& r : root) r = std::pow(10.0, -2 + 6 * Uniform());
        for (int i = 0; i < n; ++i) {
            // Each equation's own unknown's term leads; the others are up to
            // ten times smaller or a little larger, some absent, a fifth negative.
            const double scale = std::pow(10.0, -1 + 6 * Uniform());
            for (int j = 0; j < n; ++j) {
                if (i != j && Uniform() < 0.25) continue;
                const double power = powers[static_cast<int>(Uniform() * std::size(powers))];
                const double size = scale * std::pow(10.0, i == j ? 0.3 + 0.7 * Uniform() : -1 + 1.3 * Uniform());
                double c = size / std::pow(root[static_cast<std::size_t>(j)], power);
                if (Uniform() < 0.2) c = -c;
                const std::size_t k = static_cast<std::size_t>(i * n + j);
                s.c[k] = test::ReadNumber(Plain(c, 4));
                s.p[k] = power;
            }
        }
        s.b.assign(static_cast<std::size_t>(n), 0);
        for (int i = 0; i < n; ++i) {
            const auto [sum, size] = RowAt(s, i, root);
            if (std::fabs(sum) < 0.5L * size) return std::nullopt;  // cancellation
            s.b[static_cast<std::size_t>(i)] = test::ReadNumber(Plain(static_cast<double>(sum), 6));
        }
        const std::optional<std::vector<Real>> exact = Polish(s, std::vector<Real>(root.begin(), root.end()));
        if (!exact) return std::nullopt;
        for (int j = 0; j < n; ++j)
            if (!(std::fabs((*exact)[static_cast<std::size_t>(j)] - root[static_cast<std::size_t>(j)]) < 0.01L * root[static_cast<std::size_t>(j)]))
                return std::nullopt;
        if (!(ScaledCondition(s, 0, *exact) < 50)) return std::nullopt;
        s.texts.n = n;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const std::size_t k = static_cast<std::size_t>(i * n + j);
                std::string t = s.c[k] == 0 ? "0" : Plain(s.c[k], 4);
                if (s.c[k] != 0 && s.p[k] != 1) t += "+" + Plain(s.p[k], 6);
                s.texts.coefficients.push_back(t);
            }
            s.texts.rightSides.push_back(Plain(s.b[static_cast<std::size_t>(i)], 6));
        }
        return std::make_pair(s, *exact);
    }

private:
    double Uniform() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }


    std::mt19937_64 random_;
};

// The shown value is the root's to the decimals it is shown to.
bool ShowsDigitsOf(const EquationSolution& s, int j, Real root) {
    const std::size_t u = static_cast<std::size_t>(j);
    return RoundHalfEvenReadFurther(static_cast<double>(root), s.decimals[u]) == s.values[u];
}

// The reference's own elimination, which a fault would leave silently
// dropping the systems it cannot polish: a system whose largest entries lie
// off the diagonal (rows and columns both exchanged), random systems of
// eight, a singular matrix, and a condition number worked by hand.
TEST(NonlinearLongDoubleReference, EliminatesWithRowAndColumnExchanges) {
    const std::optional<LuFactors> three = LuFactors::Of(3, {0, 2, 1, 1, 0, 3, 4, 1, 0});
    ASSERT_TRUE(three.has_value());
    const std::vector<Real> x = three->Solve({-1, 10, 2});
    const std::vector<Real> root = {1, -2, 3};
    for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(static_cast<double>(x[j]), static_cast<double>(root[j]), 1e-15);

    std::mt19937_64 random(7);
    const auto draw = [&random] { return static_cast<Real>(random() >> 11) * 0x1.0p-53L - 0.5L; };
    for (int k = 0; k < 20; ++k) {
        std::vector<Real> a(64), b(8);
        for (Real& v : a) v = draw();
        for (Real& v : b) v = draw();
        const std::optional<LuFactors> lu = LuFactors::Of(8, a);
        ASSERT_TRUE(lu.has_value());
        const std::vector<Real> solved = lu->Solve(b);
        for (int i = 0; i < 8; ++i) {
            Real sum = -b[static_cast<std::size_t>(i)];
            for (int j = 0; j < 8; ++j) sum += a[static_cast<std::size_t>(i * 8 + j)] * solved[static_cast<std::size_t>(j)];
            EXPECT_LT(std::fabs(static_cast<double>(sum)), 1e-14) << k;
        }
    }

    EXPECT_FALSE(LuFactors::Of(2, {1, 2, 2, 4}).has_value());
    // [1 2; 3 4]: column sums 4 and 6; its inverse [-2 1; 1.5 -0.5], 3.5 and 1.5.
    EXPECT_NEAR(static_cast<double>(ConditionNumber(2, {1, 2, 3, 4})), 21, 1e-13);
}

TEST(NonlinearSimultaneousEquationsSweep, EngineeringSystemsShowTheirRootsDigits) {
    Generator generator(20261215);
    int systems = 0, solved = 0, wrong = 0;
    while (systems < 600) {
        const auto drawn = generator.Draw();
        if (!drawn) continue;
        const auto& [s, root] = *drawn;
        ++systems;
        std::string trace;
        for (int i = 0; i < s.n; ++i) {
            for (int j = 0; j < s.n; ++j) trace += s.texts.Coefficient(i, j) + " ";
            trace += "| " + s.texts.rightSides[static_cast<std::size_t>(i)] + "; ";
        }
        EquationSolution shown;
        try {
            shown = SolveNonlinearEquations(s.texts);
        } catch (const CalcError&) {
            continue;
        }
        if (shown.outcome != EquationSolution::Solved) continue;
        bool own = true;
        for (int j = 0; j < s.n; ++j)
            own = own && ShowsDigitsOf(shown, j, root[static_cast<std::size_t>(j)]);
        // Another root of the same typed equations (a reciprocal beside a
        // power can give two) is a root too: Newton from the shown values
        // must settle on one whose digits they are.
        bool other = false;
        if (!own) {
            const std::optional<std::vector<Real>> near =
                Polish(s, std::vector<Real>(shown.values.begin(), shown.values.end()));
            other = near.has_value();
            for (int j = 0; other && j < s.n; ++j)
                other = ShowsDigitsOf(shown, j, (*near)[static_cast<std::size_t>(j)]);
        }
        if (own || other) {
            ++solved;
        } else {
            ++wrong;
            ADD_FAILURE() << "digits of no root: " << trace;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(solved, systems * 99 / 100) << solved << " of " << systems;
}

}  // namespace
}  // namespace velmora::nonlinear_simultaneous_equations_sweep_test
