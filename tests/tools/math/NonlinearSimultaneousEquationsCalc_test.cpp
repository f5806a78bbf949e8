#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::nonlinear_simultaneous_equations_calc_test {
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
                          Case{"-2.5+0.5", -2.5, 0.5}, Case{"1+2+3", 12, 3}, Case{"+-2+3", -2, 3}, Case{"1.+.5", 1, 0.5},
                          Case{"+", 0, 1}, Case{"", 0, 1}, Case{"abc", 0, 1}, Case{"1E+200", 1, 200}}) {
        const EquationTerm t = ReadEquationTerm(k.text);
        EXPECT_EQ(t.coefficient, k.c) << k.text;
        EXPECT_EQ(t.power, k.p) << k.text;
    }
    EXPECT_THROW(ReadEquationTerm(std::string(400, '9')), CalcError);
    EXPECT_THROW(ReadEquationTerm("1+" + std::string(400, '9')), CalcError);
}

// Each part of a term keeps the rule for numbers: a coefficient (earlier "+"
// dropped, as it is read) or a power written with digits, points and minus
// signs that make no number is refused, and a system holding such a term
// fails rather than read it as another number. An empty part, and a part
// with other characters (which the reading takes by its digits), are not
// malformed.
TEST(NonlinearSimultaneousEquationsCalc, TermsWithAMalformedPartAreRefused) {
    for (const char* bad : {"1+2..5", "1+2.2.", "1+-", "1..2+3", "-+2", "1+.", "4..5", "-", ".", "1-2+3", "1+2-",
                            "1.+2.+3", "+-", "+.+2"}) {
        EXPECT_TRUE(IsMalformedTerm(bad)) << bad;
        EXPECT_THROW(ReadEquationTerm(bad), CalcError) << bad;
        EXPECT_THROW(Solve(1, {bad}, {"1"}), CalcError) << bad;
    }
    for (const char* good : {"", "3", "-2.5", "4+", "+2", "+", "2+-1", "1+2+3", "+-2+3", "1.+.5", "1E+200", "abc", "1+2x"})
        EXPECT_FALSE(IsMalformedTerm(good)) << good;
    // Wherever it stands among well-formed terms.
    EXPECT_THROW(Solve(2, {"1+2", "1", "1", "1+2..5"}, {"6", "0"}), CalcError);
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
// rounding of the typed values leaves its fifth decimal open, the unknown
// shows the decimals that are decided, which every value within that reach
// rounds to, and no digit beyond them.
TEST(NonlinearSimultaneousEquationsCalc, DigitsThatRoundingLeavesOpenAreNotShown) {
    struct Case {
        int n;
        Texts terms, b, shown;
    };
    for (const Case& c : {
             // 2A + B^2 = 1.2e11 with B^2 within 100 of it: A is 48.23664, the
             // sums hold it to some units of the fifth decimal.
             Case{2, {"2", "1+2", "0+0.5", "0.5+0.5"}, {"121359189263.425", "295.112884399458"}, {"48.237", "348366.45815"}},
             // B^0.5 = 18.8 out of 1.2e11: B is 355.25448, held only to some thousandths.
             Case{2, {"1+1.5", "0+1.5", "2+2", "1+0.5"}, {"124636968.976607", "124516193101.762"}, {"249515.72404", "355"}},
             // The doubles of the right sides move A by about 1E-05: A is 814.458995...
             Case{2, {"3+0.5", "-2+3", "0+2.5", "2"}, {"-1314541472.97539", "1738.914"}, {"814.459", "869.457"}},
         }) {
        const EquationSolution s = Solve(c.n, c.terms, c.b);
        ASSERT_EQ(s.outcome, EquationSolution::Solved) << c.b[0];
        EXPECT_EQ(s.texts, c.shown) << c.b[0];
        EXPECT_LT(s.passes, NonlinearPassLimit);
    }
}

// Where the iteration ends without a confirmed root (its passes run out, a
// term overflows inside it, its matrix turns singular, or Newton cannot move
// an unknown at 0 whose slopes vanish), the search finds the root the
// equations have. Exact roots: (1.9079984450, 350.5198775397),
// (113.0999568, 1680.0007412), (3.606, 0.0001091...), 2.
TEST(NonlinearSimultaneousEquationsCalc, TheSearchFindsTheRootWhereTheIterationGivesNone) {
    struct Case {
        int n;
        Texts terms, b, shown;
    };
    for (const Case& c : {
             Case{2, {"5853+1.852", "0.5173+1.5", "-4200+2", "0.02676+2.5"}, {"22759.4", "46265.7"}, {"1.908", "350.51988"}},
             Case{2, {"27.77+-1", "0.002381+0.5", "150.3+-1", "0.2308+0.5"}, {"0.343127", "10.7889"}, {"113.09996", "1680.00074"}},
             Case{2, {"1", "0+3", "3", "4+3"}, {"3.606", "10.8180000000052"}, {"3.606", "0.00011"}},
             Case{1, {"1+3"}, {"8"}, {"2"}},
         }) {
        const EquationSolution s = Solve(c.n, c.terms, c.b);
        ASSERT_EQ(s.outcome, EquationSolution::Solved) << c.terms[0];
        EXPECT_EQ(s.texts, c.shown) << c.terms[0];
        EXPECT_GT(s.searchSteps, 0) << c.terms[0];
        // The same typed system always shows the same root.
        EXPECT_EQ(Solve(c.n, c.terms, c.b).values, s.values) << c.terms[0];
    }
    // x^3 = 8 still ends its iteration singular after 14 passes before the search.
    EXPECT_EQ(Solve(1, {"1+3"}, {"8"}).passes, 14);
}

// Systems of the kinds engineers type: pipe losses (1.852), weirs and
// orifices (1.5, 0.5, 2.5), channels (1.6667), velocity heads and
// reciprocals (-2, -1), pipe diameters (-4.87), cubes, with right sides to
// six digits. Each shows its exact root's digits (roots worked to 20 digits).
TEST(NonlinearSimultaneousEquationsCalc, EngineeringSystemsShowTheirRootsDigits) {
    struct Case {
        int n;
        Texts terms, b, shown;
    };
    const std::vector<Case> cases = {
        // 0.3100000046, 0.4399999954
        {2, {"1250+1.852", "-830+1.852", "1", "1"}, {"-38.5877", "0.75"}, {"0.31", "0.44"}},
        // 0.8500004683, 2.6000021550
        {2, {"3.33+1.5", "-1", "0.62+0.5", "0.04"}, {"0.00959206", "0.675612"}, {"0.85", "2.6"}},
        // 3.3999920069, 18.2000200856, 0.9500048013
        {3, {"1.486+1.6667", "0.5", "0", "0.0021+2", "1", "3.2+-1", "0", "2.75+0.5", "4.2+-2"},
         {"20.5244", "21.5927", "16.3856"}, {"3.39999", "18.20002", "0.95"}},
        // 0.4199999188, 0.8999998564, 0.6100000624
        {3, {"0.0286+-4.87", "0.00412+1.852", "0", "1", "-1", "-1", "0", "0.00873+1.852", "0.0531+-4.87"},
         {"1.95837", "-1.09", "0.596756"}, {"0.42", "0.9", "0.61"}},
        // 1.9200010520, 2.4499981866, 1.9099909017, 4.2400002999
        {4, {"2.49+2.5", "0.75", "0", "0", "0", "3.1+3", "-12.5", "0", "1", "0", "0.9+0.5", "0.35+-1", "0", "0.044+2", "0", "1.2+1.852"},
         {"14.5565", "21.714", "3.24637", "17.6847"}, {"1.92", "2.45", "1.90999", "4.24"}},
        // 0.0137000010, 1843.1978918971, 26.5102034817
        {3, {"7.5+-1", "0.0032+1.5", "0", "0", "2.2+0.5", "0.0041+2", "18+-2", "0", "1.1+1.6667"},
         {"800.671", "97.3329", "96162.1"}, {"0.0137", "1843.19789", "26.5102"}},
        // 61.3000239244, 0.0519999823
        {2, {"0.018+2.5", "450+-1", "0.9+3", "-0.0075+1.852"}, {"9183.42", "207312"}, {"61.30002", "0.052"}},
    };
    for (const Case& c : cases) {
        const EquationSolution s = Solve(c.n, c.terms, c.b);
        ASSERT_EQ(s.outcome, EquationSolution::Solved) << c.terms[0];
        EXPECT_EQ(s.texts, c.shown) << c.terms[0];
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

// A root within rounding of a decimal half is that half, and goes to the
// even digit whichever side of it its double falls.
TEST(NonlinearSimultaneousEquationsCalc, RootsAtADecimalHalfGoToTheEvenDigit) {
    struct Case {
        Texts terms, b, shown;
    };
    for (const Case& c : {
             Case{{"3"}, {"0.056205"}, {"0.01874"}},          // 0.018735
             Case{{"7"}, {"0.002975"}, {"0.00042"}},          // 0.000425
             Case{{"-4"}, {"0.00017"}, {"-4E-05"}},            // -0.0000425
             Case{{"1+2"}, {"0.000351000225"}, {"0.01874"}},  // 0.018735 squared
             Case{{"1+2"}, {"4.000020000025"}, {"2"}},        // 2.000005
             Case{{"1+2"}, {"1.000030000225"}, {"1.00002"}},  // 1.000015
             Case{{"1+-1"}, {"16000"}, {"6E-05"}},            // 0.0000625
         }) {
        const EquationSolution s = Solve(1, c.terms, c.b);
        ASSERT_EQ(s.outcome, EquationSolution::Solved) << c.terms[0] << " | " << c.b[0];
        EXPECT_EQ(s.texts, c.shown) << c.terms[0] << " | " << c.b[0];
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

// Where neither the iteration nor the search finds a root, the iteration's
// own ending is shown, and "not determined in 100 iterations" only where 100
// iterations or more ran, passes and search steps together.
TEST(NonlinearSimultaneousEquationsCalc, FailuresEndWithTheirOwnOutcome) {
    // x^2 = 0: the linearised column is zero at once, and 0 is no root Newton can confirm.
    EXPECT_EQ(Solve(1, {"1+2"}, {"0"}).outcome, EquationSolution::Singular);
    EXPECT_EQ(Solve(1, {"+2"}, {"1"}).outcome, EquationSolution::Singular);
    // x^2 = -4 has no real root: never reported as a success.
    const EquationSolution none = Solve(1, {"1+2"}, {"-4"});
    EXPECT_EQ(none.outcome, EquationSolution::NotSettled);
    EXPECT_EQ(none.passes, NonlinearPassLimit);
    EXPECT_TRUE(none.texts.empty());
    // Eight unknowns, each x^2 = -4 in its own equation.
    Texts squares(64, "0");
    for (int i = 0; i < 8; ++i) squares[static_cast<std::size_t>(i * 9)] = "1+2";
    const EquationSolution eight = Solve(8, squares, Texts(8, "-4"));
    EXPECT_EQ(eight.outcome, EquationSolution::NotSettled);
    EXPECT_GE(eight.passes + eight.searchSteps, NonlinearPassLimit);
    // Systems without a real root: x^0.5 = -3 (a negative x has no square
    // root), x^0.5 + y = -5 with x^3 + y = -6, two sums of squares below 0.
    for (const auto& [n, terms, b] : std::vector<std::tuple<int, Texts, Texts>>{
             {1, {"1+2"}, {"-4"}}, {1, {"1+0.5"}, {"-3"}}, {2, {"1+0.5", "1", "1+3", "1"}, {"-5", "-6"}},
             {2, {"1+2", "1+2", "1+2", "1+2"}, {"-1", "-2"}}}) {
        const EquationSolution s = Solve(n, terms, b);
        EXPECT_NE(s.outcome, EquationSolution::Solved) << terms[0] << " | " << b[0];
        if (s.outcome == EquationSolution::NotSettled) {
            EXPECT_GE(s.passes + s.searchSteps, NonlinearPassLimit);
        }
    }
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
}  // namespace velmora::nonlinear_simultaneous_equations_calc_test
