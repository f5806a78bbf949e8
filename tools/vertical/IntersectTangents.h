#pragma once
// The "Intersect Tangents" window: the point of intersection of two grade
// lines, each given by a station, an elevation and a grade at one end.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

namespace velmora {

class IntersectTangents : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit IntersectTangents(QWidget* parent = nullptr);

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
};

QWidget* CreateIntersectTangents();

}  // namespace velmora
