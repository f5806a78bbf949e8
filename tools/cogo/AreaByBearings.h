#pragma once
// The "Area by Bearing and Distances" window: a closed traverse built one row
// at a time (a quadrant bearing or azimuth with a distance, a curve from its
// PC, or a reset of the direction), walked, closed and measured after every
// Add, cell edit, Delete Row and units switch.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

#include <array>

class QGroupBox;
class QRadioButton;

namespace velmora {

class GridFamilies;

class AreaByBearings : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    static constexpr int CurveMode = 5;
    static constexpr int AzimuthMode = 4;
    static constexpr int ResetAzimuthMode = 10;

    explicit AreaByBearings(QWidget* parent = nullptr);

    // Controls by their names.
    ValueEditor* edtDirection() const { return dxSpinEdit1(0); }
    ValueEditor* edtDistance() const { return dxSpinEdit1(1); }
    QLabel* lblBearing() const { return DescriptionOfEntry(0); }
    QLabel* lblDistance() const { return DescriptionOfEntry(1); }
    QRadioButton* optDir(int index) const;
    QPushButton* btnAddValues() const { return btnAdd_; }
    QPushButton* DeleteRowButton() const { return btnDel_; }
    GridFamilies* Families() const { return families_; }

    // The mode choice: as a click on optDir(index).
    void ChooseMode(int index);
    int CheckedMode() const { return mode_; }
    void checkAddButton();
    void AddValues();
    void DeleteRow();
    // Converts the distances and radii to the window's system when it changed.
    void convertGrid();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void ConvertGrid(const QString& key) override;
    // The closing row is the calculation's, every cell of it: it goes whole.
    void ClearShownResults() override;

private:
    void DirectionLeft(Qt::FocusReason reason);
    // The angle limit of the checked mode: 180, 360 or 90.
    double AngleLimit() const;

    std::array<QRadioButton*, 11> options_{};
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnDel_ = nullptr;
    GridFamilies* families_ = nullptr;
    int mode_ = 0;
    QString modeCode_;
    int gridSystem_ = 1;
    bool keepStatus_ = false;
};

QWidget* CreateAreaByBearings();

}  // namespace velmora
