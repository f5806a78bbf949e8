#pragma once
// The "Equivalent Diameters" window: one full pipe's area, perimeter and
// hydraulic radius, and the diameters of 1 to 10 equal pipes that match it
// by hydraulic radius, by area and by conveyance.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

class QLabel;

namespace velmora {

class EquivalentDiameters : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit EquivalentDiameters(QWidget* parent = nullptr);

    QLabel* NumberOfPipesLabel() const { return lblPipes_; }
    void ClearResults();
    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblPipes_ = nullptr;
};

QWidget* CreateEquivalentDiameters();

}  // namespace velmora
