#pragma once
// The "Three Point Curve" window: the centre and radius of the circular curve
// through three points.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

namespace velmora {

class ThreePointCurve : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit ThreePointCurve(QWidget* parent = nullptr);

    // Empties the three result fields.
    void ClearResults();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void OnUnitsSwitched(const QString& key) override;

private:
    void KeepResultFormat();
};

QWidget* CreateThreePointCurve();

}  // namespace velmora
