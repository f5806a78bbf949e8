#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Texts = std::vector<std::string>;

EquationSolution Solve(int n, Texts terms, Texts rightSides) {
    return SolveNonlinearEquations({n, std::move(terms), std::move(rightSides)});
}

TEST(NonlinearSimultaneousEquationsCalc, ReadsTermTextsByTheirLastPlus) {
    struct Case {
        const char* text;
        double c, p;
    };
    for (const Case& k : {Case{"3", 3, 1}, Case{"3+2", 3, 2}, Case{"4+", 4, 1}, Case{"+2", 0, 2}, Case{"2+-1", 2, -1},
                          Case{"-2.5+0.5", -2.5, 0.5}, Case{"1+2+3", 12, 3}, Case{"+", 0, 1}, Case{"", 0, 1},
                          Case{"abc", 0, 1}, Case{"-", 0, 1}, Case{"1E+200", 1, 200}}) {
        const EquationTerm t = ReadEquationTerm(k.text);
        EXPECT_EQ(t.coefficient, k.c) << k.text;
        EXPECT_EQ(t.power, k.p) << k.text;
    }
    EXPECT_THROW(ReadEquationTerm(std::string(400, '9')), CalcError);
    EXPECT_THROW(ReadEquationTerm("1+" + std::string(400, '9')), CalcError);
}

TEST(NonlinearSimultaneousEquationsCalc, SettlesOnTheRootsToFiveDecimals) {
    struct Case {
        int n;
        Texts terms, b, shown;
    };
    for (const Case& k : {Case{1, {"3"}, {"1"}, {"0.33333"}},           // linear: one solve
                          Case{1, {"1+2"}, {"4"}, {"2"}},               // x^2 = 4
                          Case{1, {"1+0.5"}, {"3"}, {"9"}},             // x^0.5 = 3
                          Case{2, {"1+2", "1", "1", "-1"}, {"6", "0"}, {"2", "2"}}}) {  // x^2 + y = 6, x - y = 0
        const EquationSolution s = Solve(k.n, k.terms, k.b);
        ASSERT_EQ(s.outcome, EquationSolution::Solved) << k.terms[0];
        EXPECT_EQ(s.texts, k.shown) << k.terms[0];
        EXPECT_LT(s.passes, NonlinearPassLimit);
    }
    EXPECT_EQ(Solve(1, {"3"}, {"1"}).passes, 0);
}

// Roots of some thousands: two estimates within 1E-09 of each other are not
// yet within the fifth decimal of the root, so the last shown digit is
// settled on the equations themselves.
TEST(NonlinearSimultaneousEquationsCalc, LargeRootsShowEveryDecimalOfTheExactRoot) {
    struct Case {
        int n;
        Texts terms, b, shown;
    };
    for (const Case& k : {
             Case{1, {"1+0.5"}, {"1000"}, {"1000000"}},  // the iteration alone stops at 999999.99868
             Case{1, {"1+0.5"}, {"150"}, {"22500"}},
             Case{1, {"1+1.5"}, {"3000000"}, {"20800.83823"}},
             Case{1, {"4+2"}, {"86957.7530"}, {"147.443"}},
             // Exact roots (12345.6780000025, 6789.0123399999) and (11111.1111102007, 17654.32098422).
             Case{2, {"1+1.5", "1", "1", "-2+1.5"}, {"1378530.956099", "-1106421.953536"}, {"12345.678", "6789.01234"}},
             Case{2, {"1+1.5", "2", "1", "1+0.5"}, {"1206522.590035", "11243.980674"}, {"11111.11111", "17654.32098"}},
             // Exact roots 15000.1230000023, 8765.4320999993, 2500.5000000008.
             Case{3, {"1+1.5", "0.5", "0.25", "0.5", "1+1.5", "0.5", "0.25", "0.5", "1+1.5"},
                  {"1842147.744727", "829404.130460", "133170.248675"}, {"15000.123", "8765.4321", "2500.5"}},
         }) {
        const EquationSolution s = Solve(k.n, k.terms, k.b);
        ASSERT_EQ(s.outcome, EquationSolution::Solved) << k.b[0];
        EXPECT_EQ(s.texts, k.shown) << k.b[0];
        EXPECT_LE(s.passes, NonlinearPassLimit);
    }
}

TEST(NonlinearSimultaneousEquationsCalc, SettledMeansTheEquationsHoldNotOnlyThatTwoEstimatesAgree) {
    const std::vector<EquationTerm> square = {{1, 2}};
    // Two equal estimates that do not satisfy x^2 = 4.
    EXPECT_FALSE(EquationsSettled(1, square, {4}, {2.1}, {2.1}));
    EXPECT_TRUE(EquationsSettled(1, square, {4}, {2}, {2}));
    EXPECT_FALSE(EquationsSettled(1, square, {4}, {2}, {2.0001}));
    // Exactly 0 against 1E-09 absolute.
    EXPECT_TRUE(EquationsSettled(1, {{1, 1}}, {0}, {0}, {1e-10}));
    EXPECT_FALSE(EquationsSettled(1, {{1, 1}}, {0}, {0}, {1e-8}));
    // A negative base with a fractional power, and a zero to a negative power, never settle.
    EXPECT_FALSE(EquationsSettled(1, {{1, 0.5}}, {-1}, {-1}, {-1}));
    EXPECT_FALSE(EquationsSettled(1, {{1, -1}}, {1}, {0}, {0}));
}

TEST(NonlinearSimultaneousEquationsCalc, FailuresEndWithTheirOwnOutcome) {
    // x^3 = 8: the iteration drives x to an underflow and the matrix turns singular.
    EXPECT_EQ(Solve(1, {"1+3"}, {"8"}).outcome, EquationSolution::Singular);
    // x^2 = 0: the linearised column is zero at once.
    EXPECT_EQ(Solve(1, {"1+2"}, {"0"}).outcome, EquationSolution::Singular);
    // x^2 = -4 has no real root: never reported as a success.
    const EquationSolution none = Solve(1, {"1+2"}, {"-4"});
    EXPECT_EQ(none.outcome, EquationSolution::NotSettled);
    EXPECT_EQ(none.passes, NonlinearPassLimit);
    EXPECT_TRUE(none.texts.empty());
    EXPECT_EQ(Solve(8, Texts(64, "0"), Texts(8, "0")).outcome, EquationSolution::Singular);
    // A zero right side is listed for its "0".
    EXPECT_EQ(Solve(1, {"1+2"}, {"0.00"}).zeroCells, (std::vector<EquationCell>{{0, 1}}));
}

TEST(NonlinearSimultaneousEquationsCalc, UnreadableRightSidesAndBadPowersThrow) {
    for (const char* bad : {"4+1", "-", ".", "abc", ""}) EXPECT_THROW(Solve(1, {"1+2"}, {bad}), CalcError) << bad;
    // x^-1 = 0: the first solve gives 0, which cannot be raised to -2.
    EXPECT_THROW(Solve(1, {"1+-1"}, {"0"}), CalcError);
    EXPECT_THROW(Solve(1, {std::string(400, '9')}, {"1"}), CalcError);
}

TEST(NonlinearSimultaneousEquationsCalc, HostileSystemsEndWithinThePassLimit) {
    Texts huge;
    for (int i = 0; i < 64; ++i) huge.push_back(i % 9 == 0 ? "1E+200" : "1");
    for (const auto& [n, terms, b] : std::vector<std::tuple<int, Texts, Texts>>{
             {8, huge, Texts(8, "1")},
             {8, Texts(64, "1+2"), Texts(8, "3")},
             {1, {"1E+200"}, {"1"}},
             {2, {"1+0.5", "1", "1", "1+3"}, {"-5", "2"}}}) {
        try {
            const EquationSolution s = Solve(n, terms, b);
            EXPECT_LE(s.passes, NonlinearPassLimit);
            for (double v : s.values) EXPECT_TRUE(std::isfinite(v) && std::fabs(v) <= 1e12);
        } catch (const CalcError&) {
        }
    }
}

}  // namespace
}  // namespace velmora
