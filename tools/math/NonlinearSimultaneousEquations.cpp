#include "tools/math/NonlinearSimultaneousEquations.h"

#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

namespace velmora {

NonlinearSimultaneousEquations::NonlinearSimultaneousEquations(QWidget* parent)
    : EquationGrid(EquationGridDeclaration("Non-linear Simultaneous Equations", "MathNonlinearSimultaneousEquations",
                                           "nonlinearsimultaneousequations.html", QSize(7170 / 15, 6300 / 15)),
                   NonlinearCountText, /*plusInCells=*/true, 2055 / 15, parent) {
    setObjectName("NonlinearSimultaneousEquations");
    // A coefficient cell holds a term, each of whose parts keeps the rule
    // for numbers: "1+2..5" is refused as "4..5" is. The right sides are
    // plain numbers, judged as any number cell is.
    dxGrid1()->cellMalformed = [this](int column, const QString& text) {
        const std::optional<int> n = BuiltUnknowns();
        return n && column < *n && IsMalformedTerm(Std(text));
    };
}

EquationSolution NonlinearSimultaneousEquations::Solve(const EquationTexts& texts) {
    return SolveNonlinearEquations(texts);
}

QWidget* CreateNonlinearSimultaneousEquations() { return new NonlinearSimultaneousEquations(); }

}  // namespace velmora
