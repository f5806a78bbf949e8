#pragma once
// The "Spiral Calculation" window: the elements of one clothoid spiral or of
// a circular curve with spirals (two equal, two unequal, one end only),
// shown in a banded result grid.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/horizontal/SpiralCalculationCalc.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace velmora {

class SpiralCalculation : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit SpiralCalculation(QWidget* parent = nullptr);

    // The selected mode, 1 to 4.
    int Mode() const { return mode_; }
    // The option of a mode (1 to 4); null for any other index.
    QRadioButton* optMode(int index) const;
    QLabel* lblDeltaWarning() const { return lblDeltaWarning_; }
    // The hidden text box that holds the mode's caption for the report.
    QLineEdit* edtData4() const { return edtData4_; }
    QLabel* What4() const { return what4_; }

    // Switches the mode: empties the entries and the grid, sets the bands,
    // the open entries and the warning label, disables Print.
    void optModeClick(int index);
    void ClearResultGrid();

    // The report: the mode and the entries in use, then the banded grid.
    void WriteReport(ReportWriter& writer) override;

protected:
    void ClearShownResults() override;
    void Calculate() override;
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyColumnWidths();
    std::array<std::string, SpiralBandCount> BandCaptionTexts() const;
    std::array<bool, SpiralBandCount> BandsVisible() const;

    int mode_ = 1;
    std::array<QRadioButton*, 5> options_{};
    QLabel* lblDeltaWarning_ = nullptr;
    QLineEdit* edtData4_ = nullptr;
    QLabel* what4_ = nullptr;
};

QWidget* CreateSpiralCalculation();

}  // namespace velmora
