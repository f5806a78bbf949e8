#pragma once
// The "Buoyant Forces" window: the fluid's weight per volume, boxes and
// cylinders listed in two tables (typed in or added through the "New Shape"
// entries), and their weight, buoyant force and factor of safety.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace velmora {

class GridFamilies;

class BuoyantForces : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit BuoyantForces(QWidget* parent = nullptr);

    Grid* dxGridCylinders() const { return cylinders_; }
    QRadioButton* optCube() const { return optCube_; }
    QRadioButton* optCylinder() const { return optCylinder_; }
    QPushButton* AddToTableButton() const { return addButton_; }
    // 0 beside the boxes table, 1 beside the cylinders table.
    QPushButton* DeleteRowButton(int i) const { return i == 0 ? btnDel_[0] : btnDel_[1]; }
    QGroupBox* NewShapeFrame() const { return newShape_; }

    // Converts both tables into the system of the key, then calculates.
    void convertGrid(const QString& key);
    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void OnUnitsSwitched(const QString& key) override;

private:
    BuoyantForces(std::shared_ptr<bool> cylinderChosen, QWidget* parent);
    void ChooseShape(bool cylinder);
    void RowFocused(bool cylinder, int row);
    void AddToTable();
    void SetCylinderCaptions(const QString& key);
    void ConvertShapeEntries(bool towardsMetric);
    void ClearResults();

    std::shared_ptr<bool> cylinderChosen_;
    Grid* cylinders_ = nullptr;
    QGroupBox* newShape_ = nullptr;
    QRadioButton* optCube_ = nullptr;
    QRadioButton* optCylinder_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* btnDel_[2] = {};
    GridFamilies* families_[2] = {};
    int system_ = 0;  // the system the entries and tables hold their numbers in
};

QWidget* CreateBuoyantForces();

}  // namespace velmora
