#include "tools/math/NonlinearSimultaneousEquations.h"

#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

namespace velmora {

NonlinearSimultaneousEquations::NonlinearSimultaneousEquations(QWidget* parent)
    : EquationGrid(EquationGridDeclaration("Non-linear Simultaneous Equations", "MathNonlinearSimultaneousEquations",
                                           "nonlinearsimultaneousequations.html", QSize(7170 / 15, 6300 / 15)),
                   NonlinearCountText, /*plusInCells=*/true, 2055 / 15, parent) {
    setObjectName("NonlinearSimultaneousEquations");
}

EquationSolution NonlinearSimultaneousEquations::Solve(const EquationTexts& texts) {
    return SolveNonlinearEquations(texts);
}

QWidget* CreateNonlinearSimultaneousEquations() { return new NonlinearSimultaneousEquations(); }

}  // namespace velmora
