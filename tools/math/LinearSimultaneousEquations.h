#pragma once
// The "Linear Simultaneous Equations" window: N linear equations in N
// unknowns typed into the equation grid, solved after every accepted cell.
#include "tools/math/EquationGrid.h"

namespace velmora {

class LinearSimultaneousEquations : public EquationGrid {
    Q_OBJECT
public:
    explicit LinearSimultaneousEquations(QWidget* parent = nullptr);

protected:
    EquationSolution Solve(const EquationTexts& texts) override;
};

QWidget* CreateLinearSimultaneousEquations();

}  // namespace velmora
