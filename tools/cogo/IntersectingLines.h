#pragma once
// The "Intersecting Lines" window: where two lines fixed at a beginning and an
// end point meet, each line a ray (azimuth) or a circle (distance) by the mode.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/cogo/IntersectingLinesCalc.h"

#include <array>

class QRadioButton;

namespace velmora {

class IntersectingLines : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit IntersectingLines(QWidget* parent = nullptr);

    QRadioButton* Option1(int index) const;
    IntersectMode Mode() const { return mode_; }
    // The mode switch: as a click on Option1(index).
    void Option1Click(int index);
    // Seven empty rows.
    void ClearResults();
    // The hidden mode text the report prints, and its label.
    ValueEditor* ModeText() const { return modeText_; }
    QLabel* ModeLabel() const { return modeLabel_; }

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;

private:
    IntersectMode mode_ = IntersectMode::BearingBearing;
    std::array<QRadioButton*, 3> options_{};
    ValueEditor* modeText_ = nullptr;
    QLabel* modeLabel_ = nullptr;
};

QWidget* CreateIntersectingLines();

}  // namespace velmora
