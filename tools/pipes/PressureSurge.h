#pragma once
// The "Pressure Surge" window: the wave speed in a water-filled pipe and the
// head rise for sixteen multiples of a velocity decrease.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

#include <array>

class QRadioButton;

namespace velmora {

class PressureSurge : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit PressureSurge(QWidget* parent = nullptr);

    QRadioButton* Option1(int i) const { return options_.at(static_cast<size_t>(i)); }
    // 1, 2 or 3 by the selected option.
    int RestraintType() const;
    // The grid captions of the window's system.
    void setGridLabels();
    void ClearResults();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void OnUnitsSwitched(const QString& key) override;

private:
    std::array<QRadioButton*, 3> options_{};
};

QWidget* CreatePressureSurge();

}  // namespace velmora
