#pragma once
// The "Curve Calculations" window: a simple circular curve solved from two
// ticked elements (radius and delta, or either with one of length, tangent,
// chord and external).
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/horizontal/CurveCalculationsCalc.h"

#include <array>

class QCheckBox;

namespace velmora {

class MemoEditor;

class CurveCalculations : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit CurveCalculations(QWidget* parent = nullptr);

    QCheckBox* Check1(int i) const;
    MemoEditor* dxMemoEdit1() const { return memo_; }

    // The tick rules: which boxes and entries the ticks leave enabled.
    void enableControls();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    // The solved elements, the results and the known values.
    void ClearShownResults() override;

private:
    void syncKnownEntries();
    // A usable entry is editable; one that is not is read-only, and looks
    // disabled only while it holds nothing (a solved value stays readable).
    void ShowEntry(int index, bool usable);
    void CheckClicked(int index);
    void DeltaLeft(Qt::FocusReason reason);
    CurveTicks Ticks() const;

    std::array<QCheckBox*, CurveRowCount> checks_{};
    MemoEditor* memo_ = nullptr;
};

QWidget* CreateCurveCalculations();

}  // namespace velmora
