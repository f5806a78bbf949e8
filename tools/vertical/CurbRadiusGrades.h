#pragma once
// The "Curb Radius Grades" window: one or two vertical curves laid into the
// curb profile of a street corner, with the curb elevation at every eighth
// of the return.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/vertical/CurbRadiusGradesCalc.h"

class QCheckBox;

namespace velmora {

class CurbRadiusGrades : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit CurbRadiusGrades(QWidget* parent = nullptr);

    QCheckBox* checkSplitSharpCurve() const { return checkSplitSharpCurve_; }

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;

private:
    void ShowResult(const CurbRadiusGradesResult& result);

    QCheckBox* checkSplitSharpCurve_ = nullptr;
};

QWidget* CreateCurbRadiusGrades();

}  // namespace velmora
