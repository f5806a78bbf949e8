#pragma once
// The "Offsets" window: a baseline element (circular curve, spiral or tangent)
// is typed and locked; then every grid row that receives a Northing and an
// Easting gets the station of its foot on the element, its offset and side.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/cogo/OffsetsCalc.h"

#include <QPushButton>

#include <array>

class QGroupBox;
class QRadioButton;

namespace velmora {

class GridFamilies;

class Offsets : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit Offsets(QWidget* parent = nullptr);

    QRadioButton* Option2(int i) const;  // 0 "Circular Curve", 1 "Spiral", 2 "Tangent"
    QRadioButton* Option1(int i) const;  // 0 "Increase", 1 "Decrease"
    QPushButton* btnLock() const { return lock_; }
    QPushButton* DeleteRowButton() const { return delete_; }
    QLabel* lblCurveMsg() const { return curveMsg_; }
    QGroupBox* Frame1() const { return frame1_; }

    BaselineKind Kind() const;
    bool BaselineLocked() const { return locked_; }
    const Baseline& LockedBaseline() const { return baseline_; }

    // A "Baseline Type" option chosen: entries 4 and 5 take that type's meaning, emptied.
    void BaselineTypeClicked(int i);
    // The Lock button: the entries become the baseline, the grid opens for input.
    void LockClicked();
    // The focused row against the baseline.
    void ComputeStationOffset();
    // Column captions with the unit of the window's system.
    void setGridLabels();
    // The typed Northings and Eastings into the key's system, every complete row recalculated.
    void convertGrid(const QString& tounits);
    // The focused row, or the last one when none is focused; nothing is recalculated.
    void DeleteRow();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void ConvertGrid(const QString& key) override;
    void OnUnitsSwitched(const QString& key) override;

private:
    void BuildLayout();
    void EntryValueChanged();
    void ShowCurveHint();
    void CellEdited(int row, int column);
    void CalculateRow(int row);
    // The Lock procedure; a re-lock after a units switch takes the converted values unchecked.
    bool LockBaseline(bool afterUnitsSwitch);

    std::array<QRadioButton*, 3> types_{};
    std::array<QRadioButton*, 2> directions_{};
    QGroupBox* frame1_ = nullptr;
    QPushButton* lock_ = nullptr;
    QPushButton* delete_ = nullptr;
    QLabel* curveMsg_ = nullptr;
    GridFamilies* families_ = nullptr;
    Baseline baseline_;
    bool locked_ = false;
    // False when a re-lock could not compute the converted baseline: rows then fail.
    bool baselineUsable_ = false;
    bool rowBusy_ = false;
    int gridSystem_ = 1;  // the system the grid's Northings and Eastings are in
};

QWidget* CreateOffsets();

}  // namespace velmora
