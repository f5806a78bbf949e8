#pragma once
// The "Culverts" window: the headwater table of a circular culvert, sixteen
// headwater elevations with the governing control and its flow, computed
// whenever an entry is left and again in the new units after a units switch.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

namespace velmora {

class Culverts : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit Culverts(QWidget* parent = nullptr);

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void OnUnitsSwitched(const QString& key) override;
};

QWidget* CreateCulverts();

}  // namespace velmora
