#pragma once
// The "Equivalent Lengths" window: diameter, Manning's N, minor-loss
// coefficient and equivalent length, any one solved from the other three,
// in the entries with a Solve button each and row by row in a 100-row table.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

#include <array>

class QLabel;
class QPushButton;

namespace velmora {

class GridFamilies;
class GridRowSolver;

class EquivalentLength : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit EquivalentLength(QWidget* parent = nullptr);
    ~EquivalentLength() override;

    static constexpr int RowCountAtLoad = 100;

    ValueEditor* edtDiameter() const { return dxSpinEdit1(0); }
    ValueEditor* edtRoughness() const { return dxSpinEdit1(1); }
    ValueEditor* edtMinorLoss() const { return dxSpinEdit1(2); }
    ValueEditor* edtEquivalentLength() const { return dxSpinEdit1(3); }
    QPushButton* Command1(int i) const { return solve_.at(static_cast<size_t>(i)); }
    QPushButton* btnAddValues() const { return btnAddValues_; }
    QPushButton* DeleteRowButton() const { return btnDel_; }
    GridRowSolver& RowSolver() const { return *solver_; }

    // A Solve button: the quantity from the other three entries.
    void Solve(int quantity);
    // Add: the entries into the focused row, the row solved when one cell is
    // blank, then the first row without a diameter focused.
    void AddValues();
    void DeleteRow();
    // Each Solve button enabled when the other three entries hold text; Add disabled.
    void UpdateSolveButtons();
    // The rows with a diameter converted towards the unit key's system.
    void convertGrid(const QString& tounits);

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override {}
    void OnLoad() override;
    void OnUnitsSwitching(const QString& key) override;
    void ConvertGrid(const QString& key) override;

private:
    std::array<QPushButton*, 4> solve_{};
    QPushButton* btnAddValues_ = nullptr;
    QPushButton* btnDel_ = nullptr;
    GridFamilies* families_ = nullptr;
    GridRowSolver* solver_ = nullptr;
    bool wasEnglish_ = true;
};

QWidget* CreateEquivalentLength();

}  // namespace velmora
