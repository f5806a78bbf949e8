#pragma once
// The "Traverse/Inverse" window: a results format, a start point locked with
// "1. Lock Coords", then courses, inverses, curves, spirals and direction
// resets added one by one with "2. Add && Calculate" to a running log.
#include "frame/ui/ResultLabel.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/cogo/TraverseCalc.h"

#include <array>
#include <vector>

class QGroupBox;
class QRadioButton;

namespace velmora {

class TraversesInverses : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit TraversesInverses(QWidget* parent = nullptr);

    // Controls by their names.
    ValueEditor* StartNorth() const { return dxSpinEdit1(0); }  // "dxSpinEdit1"
    ValueEditor* StartEast() const { return dxSpinEdit1(1); }   // "dxSpinEdit2"
    ValueEditor* dxSpinEdit3(int i) const { return i >= 0 && i <= 2 ? dxSpinEdit1(i + 2) : nullptr; }
    QLabel* Thing(int i) const { return i >= 0 && i <= 2 ? DescriptionOfEntry(i + 2) : nullptr; }
    QRadioButton* Option1(int i) const;
    QGroupBox* Frame(int i) const;  // Frame1 "Mode" ... Frame4 "Reset"
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    QRadioButton* optHorizontalDist() const { return optHorizontal_; }
    QRadioButton* optSlopeDistance() const { return optSlope_; }
    QLabel* Label2() const { return label2_; }

    // The traverse: the current point and direction, and whether the start point is locked.
    const TraverseState& State() const { return state_; }
    bool Locked() const { return locked_; }

    // The window's procedures.
    void LockStartPoint();
    void AddCourse() { RunCalculation(); }
    void SetUpMode(int index);
    int selectedOption() const;
    void ShowCurrentDirection(double azimuth, bool appendResetRow = false);
    void CheckDataEntry(int index);
    void UpdateAddButton();
    void UpdateLockButton();
    // The units toolbar's click: the frame's switch, then the log, the current
    // point and the mode set-up of the new system (ConvertGrid).
    void ConvertTraverseUnits(const QString& key);
    void HorizontalDistanceSetUp();
    void SlopeDistanceSetUp();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void ConvertGrid(const QString& key) override;

private:
    void BuildLayout();
    void AppendRow(const TraverseRow& row);
    void FitColumns(int fromRow);
    void RefitAllColumns();
    void SetStartCaptions();
    void FocusFirstDataEntry();

    TraverseState state_;
    bool locked_ = false;
    int gridSystem_ = 1;  // the system the log's numbers and the current point are in
    std::array<QRadioButton*, 19> options_{};
    std::array<QGroupBox*, 4> frames_{};
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QRadioButton* optHorizontal_ = nullptr;
    QRadioButton* optSlope_ = nullptr;
    ResultLabel* label2_ = nullptr;
    std::vector<int> columnWidths_;
};

QWidget* CreateTraversesInverses();

}  // namespace velmora
