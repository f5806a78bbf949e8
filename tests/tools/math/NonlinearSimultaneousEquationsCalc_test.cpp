#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The same system with its unknowns in another order: column j of each row
// holds the term of unknown order[j].
EquationSolution SolveReordered(int n, const Texts& terms, const Texts& rightSides, const std::vector<int>& order) {
    Texts moved;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) moved.push_back(terms[static_cast<std::size_t>(i * n + order[static_cast<std::size_t>(j)])]);
    return Solve(n, moved, rightSides);
}

// Systems where one unknown's terms are small beside its equations: the
// settling test passes while that unknown is still far from its root, and
// Newton's first correction is large. In every order of the unknowns these
// reach their roots.
TEST(NonlinearSimultaneousEquationsCalc, AnUnknownSmallBesideItsEquationsShowsItsRootsDigits) {
    struct Case {
        int n;
        Texts terms, b, root;
    };
    const std::vector<Case> cases = {
        // Shown before as 29911302.68348, 0.23381, 9E-05.
        {3,
         {"1", "0.5", "-1+0.5", "3", "3+3", "0+0.5", "0+0.5", "0+1.5", "2+0.5"},
         {"29911302.7908247", "89733918.3057493", "0.0191206694443474"},
         {"29911302", "1.60077", "9E-05"}},
        // Shown before as 1E-05, 2510000.00014.
        {2, {"1+3", "-1", "3+2", "3"}, {"-2509999.99999782", "7530000.00050388"}, {"0.01296", "2510000"}},
        // Shown before with B as 0.
        {2, {"1", "0", "0.5+0.5", "2+2"}, {"2802794.4", "837.077476654545"}, {"2802794.4", "0.00552"}},
    };
    for (const Case& c : cases) {
        std::vector<int> order(static_cast<std::size_t>(c.n));
        for (int j = 0; j < c.n; ++j) order[static_cast<std::size_t>(j)] = j;
        do {
            std::string trace = c.b[0] + " in the order";
            for (int u : order) trace += " " + std::to_string(u);
            SCOPED_TRACE(trace);
            const EquationSolution s = SolveReordered(c.n, c.terms, c.b, order);
            ASSERT_EQ(s.outcome, EquationSolution::Solved);
            for (int j = 0; j < c.n; ++j) {
                const std::size_t u = static_cast<std::size_t>(order[static_cast<std::size_t>(j)]);
                EXPECT_EQ(s.texts[static_cast<std::size_t>(j)], c.root[u]);
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// Where the equations' sums are so large beside an unknown's terms that
// rounding leaves its fifth decimal open, no value is shown for it.
TEST(NonlinearSimultaneousEquationsCalc, DigitsThatRoundingLeavesOpenAreNotSettled) {
    struct Case {
        int n;
        Texts terms, b;
    };
    for (const Case& c : {
             // 2A + B^2 = 1.2e11 with B^2 within 100 of it: A is 48.23664, the
             // sums hold it to about 1E-05 (the iteration stops at 48.23666).
             Case{2, {"2", "1+2", "0+0.5", "0.5+0.5"}, {"121359189263.425", "295.112884399458"}},
             // B^0.5 = 18.8 out of 1.2e11: B is 355.25448 (the iteration stops at 355.25485).
             Case{2, {"1+1.5", "0+1.5", "2+2", "1+0.5"}, {"124636968.976607", "124516193101.762"}},
         }) {
        const EquationSolution s = Solve(c.n, c.terms, c.b);
        EXPECT_EQ(s.outcome, EquationSolution::NotSettled) << c.b[0];
        EXPECT_TRUE(s.texts.empty());
        EXPECT_LT(s.passes, NonlinearPassLimit);
    }
}

// The fifth decimal is rounded from the root's own digits: x^0.5 = 11328.6856771695
// has the root 128339119.1721053727..., whose 15-digit text 128339119.172105
// would read as a tie. A true tie still goes to the even digit.
TEST(NonlinearSimultaneousEquationsCalc, FifthDecimalRoundsFromTheRootsOwnDigits) {
    struct Case {
        Texts terms, b, shown;
    };
    for (const Case& c : {Case{{"1+0.5"}, {"11328.6856771695"}, {"128339119.17211"}},
                          Case{{"1+2"}, {"0.000244140625"}, {"0.01562"}},      // 0.015625 exactly
                          Case{{"1+0.5"}, {"123456.789"}, {"15241578750.1905"}}}) {  // beyond 1e10: 15 digits
        const EquationSolution s = Solve(1, c.terms, c.b);
        ASSERT_EQ(s.outcome, EquationSolution::Solved) << c.b[0];
        EXPECT_EQ(s.texts, c.shown);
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
