#pragma once
// The "Area  on Spirals" window: the area between a stretch of a clothoid
// spiral, or a line at an offset from it, and the chord joining its ends.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

namespace velmora {

class AreaBySpirals : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit AreaBySpirals(QWidget* parent = nullptr);

    // Both result fields to "".
    void ClearAreaResults();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
};

QWidget* CreateAreaBySpirals();

}  // namespace velmora
