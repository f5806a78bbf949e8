#pragma once
// The "Linear Regression" window: (X, Y) pairs typed into a grid and the
// least-squares line through them after every edit.
#include "tools/math/PairGridForm.h"

namespace velmora {

class LinearRegression : public PairGridForm {
    Q_OBJECT
public:
    explicit LinearRegression(QWidget* parent = nullptr);

protected:
    void Calculate() override;
};

QWidget* CreateLinearRegression();

}  // namespace velmora
