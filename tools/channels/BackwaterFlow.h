#pragma once
// The "Backwater Flow" window: the water-surface profile upstream of a known
// water surface in a trapezoidal channel, one grid row per station, computed
// whenever an entry is left and again in the new units after a units switch.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

namespace velmora {

class BackwaterFlow : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit BackwaterFlow(QWidget* parent = nullptr);

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void OnUnitsSwitched(const QString& key) override;

private:
    void SetColumnCaptions();
};

QWidget* CreateBackwaterFlow();

}  // namespace velmora
