#pragma once
// N equations in N unknowns whose terms are each a coefficient times a power
// of one unknown, sum over j of c(i,j)*x(j)^p(i,j) = b(i), solved by
// successive linearisation: each pass folds the powers into the coefficients
// through the current estimate and solves the linear system that gives.
#include "tools/math/EquationSystem.h"

#include <string_view>

namespace velmora {

inline constexpr const char* NonlinearCountText = "You may only calculate with 1 to 8 equations.";
inline constexpr int NonlinearPassLimit = 100;

// A term text "c" or "c+p": only the last "+" separates, each part read by
// ParseNumber ("4+" is 4x, "+2" is 0x^2, "1+2+3" is 12x^3). An empty text is
// 0x. A malformed term (IsMalformedTerm) throws CalcError: it is never read
// as another number.
struct EquationTerm {
    double coefficient = 0;
    double power = 1;
};
EquationTerm ReadEquationTerm(std::string_view text);

// A term text with a part written as a number that is none, the rule for
// numbers held to each part: the coefficient (any "+" before the last
// dropped, as the reading drops it) or the power is digits, points and
// minus signs that make no number ("1+2..5", "1+-", "-+2", "1..2+3"). An
// empty part ("4+", "+2", "+") is not malformed; a part with other
// characters is the reading's to judge.
bool IsMalformedTerm(std::string_view text);

// A pass has settled when every unknown agrees with its previous estimate
// within 1E-09 of its size (1E-09 at 0) and every equation holds within 1E-06
// of the larger of its right side and the sum of its terms' sizes, each term
// taken with its real power. An undefined power or a term that is not finite
// is not settled.
bool EquationsSettled(int n, const std::vector<EquationTerm>& terms,
                      const std::vector<double>& rightSides, const std::vector<double>& x,
                      const std::vector<double>& previous);

// Terms with a malformed part or a part beyond the range of a double, and a
// right side that is not a numeric text ("4+1"), throw CalcError, and so does a
// root larger than 1e12, whether the iteration settles on it or the search
// finds it. A settled system is solved only where Newton on its equations, in
// doubles and then in long double, confirms the shown digits of each unknown.
// Where the iteration ends without a confirmed root (its passes run out, its
// matrix turns singular, a power overflows or meets a zero it cannot take, or
// Newton cannot confirm it), a search for a root of the same equations follows,
// starting from the iteration's last estimate, and its root is shown when
// confirmed the same way. Where that search finds none too, the iteration's own
// ending decides: singular, CalcError for an overflow, or NotSettled, which
// always follows 100 iterations or more, passes and search steps together.
// Unknowns are rounded to 5 decimals by the frame's rule, to fewer where the
// typed values leave the fifth open, and shown as general texts. Right sides
// equal to zero are listed in zeroCells.
EquationSolution SolveNonlinearEquations(const EquationTexts& texts);

}  // namespace velmora
