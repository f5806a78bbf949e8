#pragma once
// The "Triangle Solution" window: a plane triangle from three known parts in
// one of five modes, with the second triangle of the ambiguous case beside
// the first.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/math/TriangleSolutionCalc.h"

class QGroupBox;
class QRadioButton;

namespace velmora {

class TriangleSolution : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit TriangleSolution(QWidget* parent = nullptr);

    QRadioButton* Option1(int i) const;
    QGroupBox* Frame1() const { return frame1_; }
    // The hidden mode text field, dxTextEdit1(3).
    ValueEditor* ModeField() const { return dxTextEdit1(0); }
    // The selected mode; SSS when no option is selected.
    TriangleMode Mode() const;

    // The click of Option1(i).
    void ModeChanged(int i);

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;

private:
    QGroupBox* frame1_ = nullptr;
    std::vector<QRadioButton*> options_;
};

QWidget* CreateTriangleSolution();

}  // namespace velmora
