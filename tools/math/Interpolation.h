#pragma once
// The "Interpolation" window: a line through two points, and a grid in which
// either coordinate of a row gives the other one. A point change clears the
// table or recomputes it from its X or its Y values, as the option says; the
// grid is locked while a point is missing.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/math/InterpolationCalc.h"

class QRadioButton;

namespace velmora {

class GridFamilies;

class Interpolation : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit Interpolation(QWidget* parent = nullptr);

    QRadioButton* optNone() const { return optNone_; }
    QRadioButton* optHoldX() const { return optHoldX_; }
    QRadioButton* optHoldY() const { return optHoldY_; }
    GridFamilies* Families() const { return families_; }

    // A grid cell's accepted edit (solved only when typed into: Qt opens the
    // next cell's editor after a Tab, and leaving it untouched is no edit),
    // and the Delete Row that follows the families' own.
    void AfterCellEdit(int row, int column, bool typed);
    void AfterDeleteRow();

    void WriteReport(ReportWriter& writer) override;

protected:
    // The table's answer to a point entry left: RecalculateTable.
    void Calculate() override;
    void OnLoad() override;

private:
    void RecalculateTable();
    // Works each row whose figure is gone (a refusal took it) from the cell
    // typed in it, on the points as they stand. False on a failure.
    bool WorkRowsWithoutFigures();
    void SolveFocusedRow(int row, int column);
    void LockOrOpenGrid();
    // No row of the table holds a value.
    bool TableEmpty() const;
    PointChangeRule Rule() const;
    InterpolationPoints Points() const;
    // The first point entry's refusal message, when one holds a text that is not a number.
    QString PointRefusal() const;

    QRadioButton* optNone_ = nullptr;
    QRadioButton* optHoldX_ = nullptr;
    QRadioButton* optHoldY_ = nullptr;
    QLabel* label1_ = nullptr;
    GridFamilies* families_ = nullptr;
    // The points the table was last worked with: a point entry left with its
    // value as it was (the focus passing through) changes no row.
    QStringList tablePoints_;
    // The row solve RunCalculation is asked for; -1 for the table step.
    int solveRow_ = -1;
    int solveColumn_ = -1;
};

QWidget* CreateInterpolation();

}  // namespace velmora
