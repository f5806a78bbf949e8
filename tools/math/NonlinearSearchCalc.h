#pragma once
// The non-linear equations' roots as the window shows them: Newton on the
// equations, in doubles and then in long double, confirms a root and decides
// the decimals each unknown is shown to; a search from a sequence of starts
// follows an iteration that ends without a confirmed root. Only the
// non-linear calculation uses these.
#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include <optional>
#include <vector>

namespace velmora::nonlinear {

// The unknowns as shown, each rounded to its decimals.
struct Shown {
    std::vector<double> values;
    std::vector<int> decimals;
};

// The decimals an unknown is rounded to: five, or from 1e10 those its general
// text holds within 15 significant digits, so the value is the text shown.
int DecimalsOf(double x);

// The root near x that Newton confirms, in doubles and then in long double,
// with the digits every value within reach of it shows; none where Newton
// cannot bring every equation to rounding. x ends where Newton in doubles
// ended.
std::optional<Shown> Confirm(int n, const std::vector<EquationTerm>& terms, const std::vector<double>& rightSides,
                             std::vector<double>& x);

// The first root the starts lead to, the iteration's last estimate first,
// that Confirm confirms within the shown range. A search that finds none has
// spent its whole budget; steps is what it spent, and beyond tells whether it
// confirmed a root larger than the shown range on the way.
std::optional<Shown> SearchForRoot(int n, const std::vector<EquationTerm>& terms,
                                   const std::vector<double>& rightSides, const std::vector<double>& estimate,
                                   int& steps, bool& beyond);

}  // namespace velmora::nonlinear
