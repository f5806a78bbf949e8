/*
 * This is the grid side that the cash-flow windows share. It declares the columns and hands the
 * key and edit rules to GridFamilies. It places an instructions label and a Delete Row button
 * above the grid, and reads the cell texts for CollectCashFlowRows. Delete Row behaves differently
 * for each window kind, on an empty grid and after a deletion.
 */
#include "tools/costs/CashFlowGrid.h"

#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

QString PeriodName(int k) {
    static const char* names[] = {"Day", "Month", "Year"};
    // Any index outside 0..2 falls back to "Year", so PeriodName(7) equals PeriodName(2).
    return k >= 0 && k < 3 ? names[k] : "Year";
}

std::vector<GridColumnDecl> CashFlowColumns(bool periodCaptions) {
    // The "Year" captions match CashFlowForm::OnLoad, which presses index 2 and relabels through
    // SetPeriodCaptions.
    const QString begin = periodCaptions ? "Begin (Year)" : "Begin";
    const QString end = periodCaptions ? "End (Year)" : "End";
    return {{"Amount ($)", {}, 110, false}, {begin, {}, 90, false}, {end, {}, 90, false}};
}

namespace {

GridFamilyDecl CashFlowFamilies(CashFlowWindow kind) {
    GridFamilyDecl d;
    d.keys = {CellKeys::SignedDecimal, CellKeys::UnsignedInteger};
    d.afterEdit = AfterEdit::MoneyRowThenCalculate;
    // Only the benefit/cost window treats the period cells as whole numbers.
    d.yearsAsWholeNumbers = kind == CashFlowWindow::BenefitCost;
    d.deleteRow = DeleteRowRule::DeleteAndAppend;
    d.deleteCalculates = true;
    return d;
}

}  // namespace

CashFlowGrid::CashFlowGrid(ToolForm& form, CashFlowWindow kind, const QString& instructions)
    : QObject(&form), form_(form), grid_(*form.dxGrid1()), kind_(kind) {
    families_ = new GridFamilies(form, grid_, CashFlowFamilies(kind));

    QWidget* body = grid_.parentWidget();
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(instructions, body);
    label->setObjectName("Label5");
    label->setWordWrap(true);
    row->addWidget(label, 1);
    btnDel_ = NewDeleteRowButton(body);
    row->addWidget(btnDel_, 0, Qt::AlignRight | Qt::AlignBottom);
    // The row is inserted just before the grid in the body's box layout, so it sits above it.
    if (auto* layout = qobject_cast<QBoxLayout*>(body ? body->layout() : nullptr))
        layout->insertLayout(layout->indexOf(&grid_), row);
    connect(btnDel_, &QPushButton::clicked, this, &CashFlowGrid::DeleteRow);

}

void CashFlowGrid::AppendRows(int count) {
    grid_.BeginUpdate();
    for (int k = 0; k < count; ++k) grid_.AppendRow();
    grid_.EndUpdate();
}

void CashFlowGrid::SetPeriodCaptions(const QString& period) {
    grid_.SetColumnCaption(1, "Begin (" + period + ")");
    grid_.SetColumnCaption(2, "End (" + period + ")");
}

std::vector<CashFlowCells> CashFlowGrid::Cells() const {
    // Every grid row is read, empty ones too. CollectCashFlowRows skips rows with fewer than three
    // filled cells.
    std::vector<CashFlowCells> cells(static_cast<size_t>(grid_.RowCount()));
    for (int r = 0; r < grid_.RowCount(); ++r)
        for (int c = 0; c < 3; ++c) cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = Std(grid_.CellValue(r, c));
    return cells;
}

void CashFlowGrid::DeleteRow() {
    // On an empty grid Delete Row only adds one row back. Outside the rate-of-return window it
    // also disables Print; in that window it recalculates instead.
    const bool empty = grid_.RowCount() == 0;
    if (empty && kind_ != CashFlowWindow::RateOfReturn) form_.btnPrint()->setEnabled(false);
    if (empty) {
        grid_.AppendRow();
        if (kind_ == CashFlowWindow::RateOfReturn) form_.RunCalculation();
        return;
    }
    families_->DeleteRow();
    // The worth-analysis grid grows by one row at every deletion.
    if (kind_ == CashFlowWindow::Worth) grid_.AppendRow();
}

}  // namespace velmora
