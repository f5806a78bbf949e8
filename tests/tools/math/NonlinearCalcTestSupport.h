#pragma once
// What the non-linear window's long-double reference checks share: the typed
// equations as read from their texts, a number written as a term takes it,
// and the inverse and condition number of a long-double matrix.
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

// The inverse of an n x n matrix (row by row), or none when singular.
inline std::optional<std::vector<Real>> Inverse(int n, std::vector<Real> a) {
    const auto at = [n](int i, int j) { return static_cast<std::size_t>(i * n + j); };
    std::vector<Real> inv(static_cast<std::size_t>(n * n), 0);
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
        const Real d = a[at(k, k)];
        for (int j = 0; j < n; ++j) {
            a[at(k, j)] /= d;
            inv[at(k, j)] /= d;
        }
        for (int i = 0; i < n; ++i) {
            const Real f = a[at(i, k)];
            if (i == k || f == 0) continue;
            for (int j = 0; j < n; ++j) {
                a[at(i, j)] -= f * a[at(k, j)];
                inv[at(i, j)] -= f * inv[at(k, j)];
            }
        }
    }
    return inv;
}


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
    const std::optional<std::vector<Real>> inv = Inverse(n, slopes);
    if (!inv) return INFINITY;
    const auto norm = [n](const std::vector<Real>& m) {
        Real largest = 0;
        for (int j = 0; j < n; ++j) {
            Real column = 0;
            for (int i = 0; i < n; ++i) column += std::fabs(m[static_cast<std::size_t>(i * n + j)]);
            largest = std::max(largest, column);
        }
        return largest;
    };
    return norm(slopes) * norm(*inv);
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
