/*
 * Checks SolveLinearSystem, which solves N equations held as a column-major matrix A and a
 * right-hand side B. It writes the solution into B, changes A as it goes, and returns Solved or
 * Singular. It throws CalcError on bad sizes, non-finite entries or overflow. FromRows lays out
 * equations written row by row, and Solve passes a System's own arrays, so each test reads its
 * answers from s.B.
 */
#include "frame/core/LinearSolver.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace velmora;

namespace {

struct System {
    // The element of row i and column j sits at j * N + i.
    std::vector<double> A;  // column after column
    std::vector<double> B;
    int N;
};

// Builds the column-major array from equations written row by row.
System FromRows(const std::vector<std::vector<double>>& rows, const std::vector<double>& rhs) {
    const int n = static_cast<int>(rows.size());
    System s{std::vector<double>(n * n), rhs, n};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) s.A[j * n + i] = rows[i][j];
    return s;
}

// Takes s by non-const reference because the solver overwrites s.A and s.B.
LinearSystemResult Solve(System& s) { return SolveLinearSystem(s.A, s.B, s.N); }

}  // namespace

TEST(SolveLinearSystem, SolvesTheWorkedSystemsExactly) {
    struct Case {
        const char* what;
        std::vector<std::vector<double>> rows;
        std::vector<double> rhs, x;
    };
    const std::vector<Case> cases = {
        {"2x + y = 5, x - y = 1", {{2, 1}, {1, -1}}, {5, 1}, {2, 1}},
        {"the same, other order", {{1, -1}, {2, 1}}, {1, 5}, {2, 1}},
        {"2x + y = 3, x + 3y = 4", {{2, 1}, {1, 3}}, {3, 4}, {1, 1}},
        {"3 x 3", {{1, 4, 7}, {2, 5, 8}, {3, 6, 10}}, {1, 2, 3}, {1, 0, 0}},
        {"zero in the leading place", {{0, 1}, {1, 1}}, {2, 3}, {1, 2}},
        {"N = 1", {{4}}, {2}, {0.5}},
    };
    for (const Case& c : cases) {
        System s = FromRows(c.rows, c.rhs);
        ASSERT_EQ(Solve(s), LinearSystemResult::Solved) << c.what;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            // Exact equality, not a tolerance: these small systems must come out to the last bit.
            EXPECT_EQ(s.B[i], c.x[i]) << c.what << " x" << i;
            // A zero solution must never be shown as "-0".
            EXPECT_FALSE(std::signbit(s.B[i])) << c.what << " x" << i;
        }
    }
}

TEST(SolveLinearSystem, FirstOfEquallyLargeCandidatesIsThePivot) {
    // 3x + y = 4, -3x + 2y = -1: the 3 of the first row is taken, so no rows change places.
    System s = FromRows({{3, 1}, {-3, 2}}, {4, -1});
    ASSERT_EQ(Solve(s), LinearSystemResult::Solved);
    // A[2] is row 0, column 1: it holds 1 / 3 only if the first row stayed on top and was divided
    // by its 3; taking the -3 row would leave 2 / -3 there.
    EXPECT_EQ(s.A[2], 1.0 / 3);  // the first row divided by its own 3
    EXPECT_DOUBLE_EQ(s.B[0], 1);
    EXPECT_DOUBLE_EQ(s.B[1], 1);

    // With the -3 on top it is the pivot in turn.
    System t = FromRows({{-3, 2}, {3, 1}}, {-1, 4});
    ASSERT_EQ(Solve(t), LinearSystemResult::Solved);
    EXPECT_EQ(t.A[2], 2.0 / -3);
}

TEST(SolveLinearSystem, ExactlyZeroColumnsAreSingular) {
    struct Case {
        const char* what;
        std::vector<std::vector<double>> rows;
        std::vector<double> rhs;
    };
    const std::vector<Case> cases = {
        {"N = 1, A = 0", {{0}}, {2}},
        {"two identical equations", {{1, 2}, {1, 2}}, {3, 3}},
        {"one equation twice the other", {{1, 2}, {2, 4}}, {3, 6}},
        {"a column of zeros", {{1, 0, 2}, {3, 0, 1}, {4, 0, 5}}, {1, 2, 3}},
        {"first column zero", {{0, 1}, {0, 2}}, {1, 2}},
        {"all zero", {{0, 0}, {0, 0}}, {0, 0}},
    };
    for (const Case& c : cases) {
        System s = FromRows(c.rows, c.rhs);
        // No tolerance decides singularity: only an exactly zero column counts, so the 1e-300
        // pivot below still solves.
        EXPECT_EQ(Solve(s), LinearSystemResult::Singular) << c.what;
    }
}

TEST(SolveLinearSystem, TinyPivotIsUsedAndOverflowFails) {
    System tiny = FromRows({{1e-300, 0}, {0, 1}}, {1, 1});
    ASSERT_EQ(Solve(tiny), LinearSystemResult::Solved);
    EXPECT_DOUBLE_EQ(tiny.B[0], 1e300);
    EXPECT_EQ(tiny.B[1], 1.0);

    System overflow = FromRows({{1e-300, 0}, {0, 1}}, {1e10, 1});
    // 1e10 / 1e-300 is 1e310, beyond the largest double near 1.8e308, so the solver throws instead
    // of returning infinity.
    EXPECT_THROW(Solve(overflow), CalcError);

    // Overflow in the elimination itself, not only in the final division.
    System elimination = FromRows({{1, 1e308}, {1, -1e308}}, {1, 1});
    // Taking the first row from the second gives -1e308 - 1e308 = -2e308 in column 1, which
    // overflows.
    EXPECT_THROW(Solve(elimination), CalcError);
}

TEST(SolveLinearSystem, LargerSystemSatisfiesItsEquations) {
    const std::vector<std::vector<double>> rows = {
        {10, 2, -1, 0, 3, 1, 0, 2},  {1, 12, 3, -2, 0, 1, 4, 0}, {2, -1, 9, 1, 1, 0, -3, 1},
        {0, 3, 1, 11, -2, 2, 1, 0},  {4, 0, 2, 1, 13, -1, 0, 2}, {1, 1, 0, 3, 2, 8, 1, -1},
        {-2, 0, 1, 0, 1, 3, 10, 2}, {3, 1, -1, 2, 0, 0, 1, 9},
    };
    const std::vector<double> x = {1, -2, 3, -4, 5, -6, 7, -8};
    std::vector<double> rhs(8, 0);
    // The right-hand side is built from the chosen x, so the answer is known; 1e-12 allows
    // rounding over eight unknowns.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) rhs[i] += rows[i][j] * x[j];
    System s = FromRows(rows, rhs);
    ASSERT_EQ(Solve(s), LinearSystemResult::Solved);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(s.B[i], x[i], 1e-12) << i;
}

TEST(SolveLinearSystem, BadArgumentsFailInsteadOfReadingPastTheArrays) {
    std::vector<double> A = {1, 2, 3, 4}, B = {1, 2};
    EXPECT_THROW(SolveLinearSystem(A, B, 0), CalcError);
    EXPECT_THROW(SolveLinearSystem(A, B, -3), CalcError);
    // N = 3 needs nine entries in A and three in B, more than given.
    EXPECT_THROW(SolveLinearSystem(A, B, 3), CalcError);
    std::vector<double> shortB = {1};
    EXPECT_THROW(SolveLinearSystem(A, shortB, 2), CalcError);

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double bad : {nan, inf, -inf}) {
        for (int i = 0; i < 6; ++i) {
            std::vector<double> a = {2, 1, 1, -1}, b = {5, 1};
            (i < 4 ? a[i] : b[i - 4]) = bad;
            EXPECT_THROW(SolveLinearSystem(a, b, 2), CalcError) << i << " = " << bad;
        }
    }
}
