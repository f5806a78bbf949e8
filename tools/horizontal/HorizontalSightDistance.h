#pragma once
// The "Horizontal Sight Distance" window: a grid of up to 100 cases, each a
// centreline radius and the distance from the centreline to an obstacle
// inside the curve, completed with the sight distance along the arc and
// along the chord. The grid is the whole problem: there are no entry or
// result fields, and the window converts its own grid on a units switch.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

#include <vector>

class QLabel;

namespace velmora {

class GridFamilies;

class HorizontalSightDistance : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit HorizontalSightDistance(QWidget* parent = nullptr);

    static constexpr int RowCountAtLoad = 100;

    // The four column captions with a length unit label ("ft" or "m").
    void SetGridUnits(const QString& unittext);

    // The row calculation request for an accepted edit of a cell.
    void CellEdited(int row, int column);

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void ConvertGrid(const QString& key) override;

private:
    void ConvertCells(int newSystem);
    // A row a refusal emptied shows its figures again once no refusal stands
    // in it: they were worked from the values its cells still hold.
    void ShowWorkedRowsAgain();

    QLabel* label1_ = nullptr;
    GridFamilies* families_ = nullptr;
    // The system the grid's numbers are in; a units click converts only when it changes.
    int gridSystem_ = 1;
    // What Print says of the last row calculated, whatever a refusal took
    // meanwhile: a row left waiting shows it again once nothing holds it off.
    bool lastRowPrints_ = false;
    // The rows whose last calculation succeeded.
    std::vector<bool> rowWorked_ = std::vector<bool>(RowCountAtLoad, false);
    // The cell whose edit the calculation answers.
    int editedRow_ = -1;
    int editedColumn_ = -1;
};

QWidget* CreateHorizontalSightDistance();

}  // namespace velmora
