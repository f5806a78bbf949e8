#pragma once
// The polynomial of degree N - 1 through the N points typed into the first
// rows of a grid: the Vandermonde system of the points solved for the
// coefficients, highest power first, and the polynomial written out as text.
#include "tools/math/MathGridRows.h"

#include <string>
#include <vector>

namespace velmora {

inline constexpr const char* PolynomialIncompleteText = "Incomplete rows";
inline constexpr const char* PolynomialOkText = "Data Entry OK";
inline constexpr const char* PolynomialSingularText = "Equations can not be solved.  Matrix is singular.";
// The grid's rows, and so the most points a polynomial passes through.
inline constexpr int PolynomialRowCount = 10;

struct PolynomialTerm {
    int power = 0;
    double coefficient = 0;
    std::string powerText;  // "X2="
    std::string valueText;  // "0.000000"
};

struct PolynomialResult {
    enum Outcome {
        Solved,
        IncompleteRows,  // some row has exactly one of its two cells empty
        TooFew,          // fewer than two points: no coefficients, yet a success
        Singular         // two points share an X
    } outcome = TooFew;
    std::vector<PolynomialTerm> terms;  // highest power first, the constant last
    std::string equationText;           // "Y =  + 2.000000X^2 - 3.000000X + 1.000000"
};

// Rows are (X text, Y text) in grid order. The points are the rows above the
// first row with an empty cell; rows below it are only checked for
// completeness. A point cell that is not a number, a power or coefficient that
// overflows, or a coefficient that would be shown larger than 1e12 throws
// CalcError.
PolynomialResult CalculatePolynomial(const std::vector<MathTextRow>& rows);

// The equation text of coefficients given highest power first.
std::string PolynomialEquationText(const std::vector<double>& coefficients);

}  // namespace velmora
