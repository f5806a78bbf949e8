#include "tools/math/PolynomialEquationsCalc.h"

#include "frame/core/LinearSolver.h"

#include <cmath>
#include <cstddef>

namespace velmora {

namespace {

double ReadPoint(const std::string& text) {
    const std::optional<double> v = ReadNumericText(text);
    // "-" alone, "1.2.3" and numbers past a double's range are no point.
    if (!v) throw CalcError("a point cell is not a number");
    return *v;
}

}  // namespace

std::string PolynomialEquationText(const std::vector<double>& coefficients) {
    const std::size_t n = coefficients.size();
    std::string text = "Y = ";
    for (std::size_t i = 0; i < n; ++i) {
        const double c = coefficients[i];
        // A zero takes " - " too: the sign shows only whether it is above 0.
        text += c > 0 ? " + " : " - ";
        text += FormatPattern(RoundHalfEven(std::fabs(c), 6), "0.000000");
        const std::size_t power = n - 1 - i;
        if (power == 1) text += "X";
        else if (power > 1) text += "X^" + std::to_string(power);
    }
    return text;
}

PolynomialResult CalculatePolynomial(const std::vector<MathTextRow>& rows) {
    PolynomialResult result;
    for (const MathTextRow& row : rows) {
        if (row[0].empty() != row[1].empty()) {
            result.outcome = PolynomialResult::IncompleteRows;
            return result;
        }
    }
    std::vector<double> x, y;
    for (const MathTextRow& row : rows) {
        if (row[0].empty() || row[1].empty()) break;
        // A point that is no number fails even alone, so no success stands beside it.
        x.push_back(ReadPoint(row[0]));
        y.push_back(ReadPoint(row[1]));
    }
    const int n = static_cast<int>(x.size());
    if (n < 2) return result;

    // Column j holds the power N - 1 - j: the highest first, the constant last.
    std::vector<double> a(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            a[static_cast<std::size_t>(j * n + i)] = CheckedPow(x[static_cast<std::size_t>(i)], n - 1 - j);
    std::vector<double> b = y;
    if (SolveLinearSystem(a, b, n) == LinearSystemResult::Singular) {
        result.outcome = PolynomialResult::Singular;
        return result;
    }
    result.terms.reserve(b.size());
    for (int i = 0; i < n; ++i) {
        PolynomialTerm term;
        term.power = n - 1 - i;
        term.coefficient = MathShown(b[static_cast<std::size_t>(i)]);
        term.powerText = "X" + std::to_string(term.power) + "=";
        term.valueText = FormatPattern(term.coefficient, "0.000000");
        result.terms.push_back(std::move(term));
    }
    result.equationText = PolynomialEquationText(b);
    result.outcome = PolynomialResult::Solved;
    return result;
}

}  // namespace velmora
