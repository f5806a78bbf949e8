#pragma once
// What the three cash-flow windows share: the grid (Amount, Begin, End), its key filter, row
// edit, Delete Row button and the reading of its rows.
#include "frame/ui/ToolForm.h"
#include "frame/ui/grid/GridFamilies.h"
#include "tools/costs/CashFlowCalc.h"

#include <QObject>
#include <QString>

#include <vector>

class QPushButton;

namespace velmora {

// "Day", "Month", "Year".
QString PeriodName(int k);

// The three cash-flow columns; Begin and End captioned with the period when periodCaptions.
std::vector<GridColumnDecl> CashFlowColumns(bool periodCaptions);

enum class CashFlowWindow { Worth, RateOfReturn, BenefitCost };

class CashFlowGrid : public QObject {
    Q_OBJECT
public:
    // instructions: the label beside the Delete Row button, above the grid.
    CashFlowGrid(ToolForm& form, CashFlowWindow kind, const QString& instructions);

    QPushButton* btnDel() const { return btnDel_; }
    GridFamilies& Families() const { return *families_; }
    void AppendRows(int count);
    // Begin and End captioned with the period ("Begin (Month)").
    void SetPeriodCaptions(const QString& period);
    // The cell texts of every row, top to bottom.
    std::vector<CashFlowCells> Cells() const;
    CollectedCashFlow Collect() const { return CollectCashFlowRows(Cells()); }
    // Delete Row as the window does it.
    void DeleteRow();

private:
    ToolForm& form_;
    Grid& grid_;
    CashFlowWindow kind_;
    GridFamilies* families_ = nullptr;
    QPushButton* btnDel_ = nullptr;
};

}  // namespace velmora
