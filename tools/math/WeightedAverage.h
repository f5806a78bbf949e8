#pragma once
// The "Weighted Average" window: (weight, value) pairs typed into a grid,
// with their count, weight sum and weighted average after every edit.
#include "tools/math/PairGridForm.h"

namespace velmora {

class WeightedAverage : public PairGridForm {
    Q_OBJECT
public:
    explicit WeightedAverage(QWidget* parent = nullptr);

protected:
    void Calculate() override;
};

QWidget* CreateWeightedAverage();

}  // namespace velmora
