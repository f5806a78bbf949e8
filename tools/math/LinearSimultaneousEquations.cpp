/*
 * Builds the linear-equations window on EquationGrid, passing its title, settings name, help page,
 * size and count message, and hands every solve to SolveLinearEquations;
 * CreateLinearSimultaneousEquations makes one with no parent.
 */
#include "tools/math/LinearSimultaneousEquations.h"

#include "tools/math/LinearSimultaneousEquationsCalc.h"

namespace velmora {

LinearSimultaneousEquations::LinearSimultaneousEquations(QWidget* parent)
    : EquationGrid(EquationGridDeclaration("Linear Simultaneous Equations", "MathLinearSimultaneousEquations",
                                           "linearsimultaneousequations.html", QSize(7170 / 15, 6660 / 15)),
                   LinearCountText, /*plusInCells=*/false, 1575 / 15, parent) {
    setObjectName("LinearSimultaneousEquations");
}

// The grid's texts go unchanged to the calculation, whose CalcError reaches the caller.
EquationSolution LinearSimultaneousEquations::Solve(const EquationTexts& texts) { return SolveLinearEquations(texts); }

QWidget* CreateLinearSimultaneousEquations() { return new LinearSimultaneousEquations(); }

}  // namespace velmora
