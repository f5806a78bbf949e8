#pragma once
// The "Asymmetric Vertical Curves" window: an unsymmetrical parabolic
// vertical curve from its PI, its two ends and grades, with a station table
// and additional stations.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

namespace velmora {

class AsymmetricVerticalCurves : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit AsymmetricVerticalCurves(QWidget* parent = nullptr);

    // The BVC and EVC that the last calculation read (0 in a new window);
    // Add tests additional stations against them.
    double WorkingBvc() const { return bvc_; }
    double WorkingEvc() const { return evc_; }

    void AddCustomStationClicked();
    void DeleteCustomStationsClicked();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnUnitsSwitched(const QString& key) override;

private:
    void ClearResults();

    double bvc_ = 0;
    double evc_ = 0;
};

QWidget* CreateAsymmetricVerticalCurves();

}  // namespace velmora
