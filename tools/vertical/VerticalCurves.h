#pragma once
// The "Vertical Curves" window: a symmetric parabolic vertical curve from
// its PI, grades and length, with a station table and additional stations.
#include "frame/ui/ToolForm.h"
#include "tools/vertical/VerticalCurvesCalc.h"

namespace velmora {

class VerticalCurves : public ToolForm {
    Q_OBJECT
public:
    explicit VerticalCurves(QWidget* parent = nullptr);

    // The window's public checks (its own calculation is their only caller).
    bool ValidatePartialInputs();
    bool ValidateInputs();

    // The working values of the last calculation.
    const VerticalCurve& Curve() const { return curve_; }

    void AddCustomStationClicked();
    void DeleteCustomStationsClicked();

protected:
    void Calculate() override;

private:
    void ClearCurveResults();

    VerticalCurve curve_;
    double length_ = 0;
};

QWidget* CreateVerticalCurves();

}  // namespace velmora
