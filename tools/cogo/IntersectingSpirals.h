#pragma once
// The "Spiral Intersection" window: the point of a clothoid spiral, or of the
// line beside it at an offset, at a given distance from an external point or
// on a line of given azimuth through it.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/cogo/IntersectingSpiralsCalc.h"

#include <array>

class QRadioButton;

namespace velmora {

class IntersectingSpirals : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit IntersectingSpirals(QWidget* parent = nullptr);

    QRadioButton* Option1(int index) const;
    SpiralSearchMode Mode() const { return mode_; }
    // The mode switch: as a click on Option1(index).
    void Option1Click(int index);
    // Results L to Y and the grid's values to ""; the side and the labels of
    // rows 0 to 2 stay.
    void ClearSpiralResults();
    // Points the last search evaluated.
    int SearchPasses() const { return passes_; }

    void WriteReport(ReportWriter& writer) override;

protected:
    void ClearShownResults() override;
    void Calculate() override;
    void OnLoad() override;

private:
    SpiralSearchMode mode_ = SpiralSearchMode::Distance;
    std::array<QRadioButton*, 2> options_{};
    int passes_ = 0;
};

QWidget* CreateIntersectingSpirals();

}  // namespace velmora
