#pragma once
// What the non-linear window's long-double reference checks share: the typed
// equations as read from their texts, a number written as a term takes it,
// and an elimination and condition number of a long-double matrix.
#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include "tests/support/CalcTestSupport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::nonlinear_test {

using Real = long double;

struct TypedSystem {
    int n = 0;
    std::vector<double> c, p, b;  // as read from the texts, row by row
    EquationTexts texts;
};

inline TypedSystem Read(const EquationTexts& texts) {
    TypedSystem s;
    s.n = texts.n;
    s.texts = texts;
    for (int i = 0; i < texts.n; ++i) {
        for (int j = 0; j < texts.n; ++j) {
            const EquationTerm t = ReadEquationTerm(texts.Coefficient(i, j));
            s.c.push_back(t.coefficient);
            s.p.push_back(t.power);
        }
        s.b.push_back(test::ReadNumber(texts.rightSides[static_cast<std::size_t>(i)]));
    }
    return s;
}

// A number written plainly (no exponent: a term text reads its last "+") to
// the given significant digits, read and written without the locale.
inline std::string Plain(double v, int digits) {
    const double r = test::ReadNumber(test::ScientificText(v, digits - 1));
    if (r == 0) return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(r))));
    std::string t = test::FixedText(r, std::max(0, digits - 1 - exponent));
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

// The reference's own elimination, written apart from the window's (a
// Gauss-Jordan inverse with row exchanges) so that a fault there shows here:
// LU factors with complete pivoting, each step taking the largest entry left
// in the whole remaining block, rows and columns exchanged to bring it to the
// diagonal; a system is then solved by forward and back substitution.
class LuFactors {
public:
    // The factors of an n x n matrix (row by row); none when a pivot is 0.
    static std::optional<LuFactors> Of(int n, std::vector<Real> a) {
        LuFactors f;
        f.n_ = n;
        for (int k = 0; k < n; ++k) {
            f.rows_.push_back(k);
            f.columns_.push_back(k);
        }
        const auto at = [n](int i, int j) { return static_cast<std::size_t>(i * n + j); };
        for (int k = 0; k < n; ++k) {
            int row = k, column = k;
            for (int i = k; i < n; ++i)
                for (int j = k; j < n; ++j)
                    if (std::fabs(a[at(i, j)]) > std::fabs(a[at(row, column)])) {
                        row = i;
                        column = j;
                    }
            if (a[at(row, column)] == 0) return std::nullopt;
            for (int j = 0; j < n; ++j) std::swap(a[at(k, j)], a[at(row, j)]);
            for (int i = 0; i < n; ++i) std::swap(a[at(i, k)], a[at(i, column)]);
            std::swap(f.rows_[static_cast<std::size_t>(k)], f.rows_[static_cast<std::size_t>(row)]);
            std::swap(f.columns_[static_cast<std::size_t>(k)], f.columns_[static_cast<std::size_t>(column)]);
            for (int i = k + 1; i < n; ++i) {
                const Real l = a[at(i, k)] /= a[at(k, k)];
                for (int j = k + 1; j < n; ++j) a[at(i, j)] -= l * a[at(k, j)];
            }
        }
        f.lu_ = std::move(a);
        return f;
    }

    // The x with A x = b.
    std::vector<Real> Solve(const std::vector<Real>& b) const {
        const auto at = [this](int i, int j) { return lu_[static_cast<std::size_t>(i * n_ + j)]; };
        std::vector<Real> y(static_cast<std::size_t>(n_));
        for (int i = 0; i < n_; ++i) {
            Real sum = b[static_cast<std::size_t>(rows_[static_cast<std::size_t>(i)])];
            for (int j = 0; j < i; ++j) sum -= at(i, j) * y[static_cast<std::size_t>(j)];
            y[static_cast<std::size_t>(i)] = sum;
        }
        std::vector<Real> x(static_cast<std::size_t>(n_));
        for (int i = n_ - 1; i >= 0; --i) {
            Real sum = y[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < n_; ++j) sum -= at(i, j) * y[static_cast<std::size_t>(j)];
            y[static_cast<std::size_t>(i)] = sum / at(i, i);
            x[static_cast<std::size_t>(columns_[static_cast<std::size_t>(i)])] = y[static_cast<std::size_t>(i)];
        }
        return x;
    }

    // Column k of the inverse.
    std::vector<Real> InverseColumn(int k) const {
        std::vector<Real> unit(static_cast<std::size_t>(n_), 0);
        unit[static_cast<std::size_t>(k)] = 1;
        return Solve(unit);
    }

private:
    int n_ = 0;
    std::vector<Real> lu_;             // L below the diagonal (its unit diagonal left out), U on and above it
    std::vector<int> rows_, columns_;  // the matrix's row and column at each place of the factors
};


// Row i of the typed equations at a root, in long double: the sum of its
// terms and the sum of their sizes.
inline std::pair<Real, Real> RowAt(const TypedSystem& s, int i, const std::vector<double>& root) {
    Real sum = 0, size = 0;
    for (int j = 0; j < s.n; ++j) {
        const std::size_t k = static_cast<std::size_t>(i * s.n + j);
        const Real term = s.c[k] * std::pow(static_cast<Real>(root[static_cast<std::size_t>(j)]), static_cast<Real>(s.p[k]));
        sum += term;
        size += std::fabs(term);
    }
    return {sum, size};
}

// The condition number (column-sum norm) of a scaled slope matrix; infinite
// when it is singular.
inline Real ConditionNumber(int n, const std::vector<Real>& slopes) {
    const std::optional<LuFactors> lu = LuFactors::Of(n, slopes);
    if (!lu) return INFINITY;
    Real norm = 0, inverseNorm = 0;
    for (int j = 0; j < n; ++j) {
        Real column = 0, inverseColumn = 0;
        for (int i = 0; i < n; ++i) column += std::fabs(slopes[static_cast<std::size_t>(i * n + j)]);
        for (Real v : lu->InverseColumn(j)) inverseColumn += std::fabs(v);
        norm = std::max(norm, column);
        inverseNorm = std::max(inverseNorm, inverseColumn);
    }
    return norm * inverseNorm;
}

// The 1-norm condition number of the slopes at x, each equation scaled by its
// size and each unknown by its own, or by `floor` where it is smaller (the
// unknowns as the window shows them).
inline Real ScaledCondition(const TypedSystem& s, Real floor, const std::vector<Real>& x) {
    const int n = s.n;
    std::vector<Real> slopes(static_cast<std::size_t>(n * n), 0);
    for (int i = 0; i < n; ++i) {
        Real size = std::fabs(static_cast<Real>(s.b[static_cast<std::size_t>(i)])), terms = 0;
        for (int j = 0; j < n; ++j) {
            const std::size_t k = static_cast<std::size_t>(i * n + j);
            if (s.c[k] != 0) terms += std::fabs(s.c[k] * std::pow(x[static_cast<std::size_t>(j)], static_cast<Real>(s.p[k])));
        }
        size = std::max(size, terms);
        for (int j = 0; j < n; ++j) {
            const std::size_t k = static_cast<std::size_t>(i * n + j);
            const Real xj = x[static_cast<std::size_t>(j)];
            if (s.c[k] != 0)
                slopes[k] = s.c[k] * s.p[k] * std::pow(xj, static_cast<Real>(s.p[k] - 1)) * std::max(std::fabs(xj), floor) / size;
        }
    }
    return ConditionNumber(n, slopes);
}

}  // namespace velmora::nonlinear_test
