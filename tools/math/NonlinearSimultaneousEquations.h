#pragma once
// The "Non-linear Simultaneous Equations" window: N equations whose terms are
// typed as "c" or "c+p" (c times the unknown to the power p) into the
// equation grid, solved by successive linearisation after every accepted cell.
#include "tools/math/EquationGrid.h"

namespace velmora {

class NonlinearSimultaneousEquations : public EquationGrid {
    Q_OBJECT
public:
    explicit NonlinearSimultaneousEquations(QWidget* parent = nullptr);

protected:
    EquationSolution Solve(const EquationTexts& texts) override;
};

QWidget* CreateNonlinearSimultaneousEquations();

}  // namespace velmora
