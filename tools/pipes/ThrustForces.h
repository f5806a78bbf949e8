#pragma once
// The "Thrust Forces" window: the internal pressure, up to ten pipe legs
// leaving a fitting, and the resultant thrust with its components and
// directions.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

class QPushButton;

namespace velmora {

class GridFamilies;

class ThrustForces : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit ThrustForces(QWidget* parent = nullptr);

    QPushButton* DeleteRowButton() const { return btnDel_; }
    GridFamilies* Families() const { return families_; }

    void WriteReport(ReportWriter& writer) override;
    // Prints the legs table with its angles in shown form; the angle columns
    // keep their shorter captions on screen afterwards.
    void CustomPrintGrid(ReportWriter& writer);

protected:
    void Calculate() override;
    void OnLoad() override;

private:
    QPushButton* btnDel_ = nullptr;
    GridFamilies* families_ = nullptr;
};

QWidget* CreateThrustForces();

}  // namespace velmora
