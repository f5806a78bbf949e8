#include "frame/ui/grid/GridRowSolver.h"

#include "frame/core/Checked.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/ValueEditor.h"
#include "frame/ui/grid/GridHelpers.h"

#include <QMessageBox>

#include <cstdint>

namespace velmora {

namespace {
// The mark of a solve's cells: no run's (runs count up from 1), nor KeepMarks.
constexpr std::uint64_t kRowSolveMark = Grid::KeepMarks - 1;
}  // namespace

GridRowSolver::GridRowSolver(ToolForm& form, Grid& grid, InGridRowInstance instance,
                             std::array<ValueEditor*, 4> entries)
    : QObject(&grid), form_(&form), grid_(grid), instance_(std::move(instance)), entries_(entries) {
    for (int c = 0; c < RowSolverColumns && c < grid.ColumnCount(); ++c) {
        grid.SetColumnEditButton(c, true);
        grid.SetColumnNumeric(c, true);
    }
    // The window is going: an editor still open commits while the window is
    // no longer a ToolForm, and no handler here may run for it.
    connect(&form, &ToolForm::Destroying, this, [this] {
        grid_.disconnect(this);
        form_ = nullptr;
    });
    // A typed cell shows the format a solve writes its column in, whether or not the row solves.
    if (instance_.cellFormat) ShowCommittedCellsThrough(grid, instance_.cellFormat);
    connect(&grid, &Grid::CellEditStarting, this, [this](int row, int) { EditStarting(row); });
    connect(&grid, &Grid::CellEditAccepted, this, [this](int row, int) { EditAccepted(row); });
    connect(&grid, &Grid::CellEditButtonClicked, this, &GridRowSolver::EditButtonClicked);
    connect(&grid, &Grid::FocusedRowChanged, this, [this](int, int newRow) {
        if (!(adding_ && instance_.rowCopySuppressedWhileAdding)) CopyRowToEntries(newRow);
    });
    showRefusal = [this](const QString& message) {
        // Application-modal; the window may be gone once the box closes.
        QPointer<ToolForm> form = form_;
        QMessageBox box(QMessageBox::NoIcon, form ? form->windowTitle() : QString(), message, QMessageBox::Ok,
                        form.data());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    };
}

RowCells GridRowSolver::Row(int row) const {
    RowCells cells;
    for (int c = 0; c < RowSolverColumns; ++c) cells[static_cast<size_t>(c)] = Std(grid_.CellValue(row, c));
    return cells;
}

void GridRowSolver::EditStarting(int row) { rowBeforeEdit_ = Row(row); }

void GridRowSolver::EditAccepted(int row) {
    if (solving_ || !form_) return;
    if (RowChanged(rowBeforeEdit_, Row(row))) SolveRowIfOneBlank();
}

void GridRowSolver::EditButtonClicked(int row, int column) {
    if (solving_ || !form_) return;
    // A cell still being typed is taken first; its own accepted edit may solve the row.
    grid_.CommitOpenEditor();
    if (!form_) return;
    if (grid_.FocusedRow() != row) grid_.SetFocusedRow(row);
    SolveGridRow(column);
}

void GridRowSolver::CopyRowToEntries(int row) {
    if (form_) form_->CopyRowToEntries(grid_, row, std::vector<ValueEditor*>(entries_.begin(), entries_.end()));
}

void GridRowSolver::SolveRowIfOneBlank() {
    // Nothing is solved from what a refusing cell kept while its word stands.
    const int row = grid_.FocusedRow();
    if (!form_ || form_->RowHeldBack(row)) return;
    if (row >= 0) {
        if (const std::optional<int> column = CellToSolve(Row(row))) SolveGridRow(*column);
    }
    if (instance_.rowCheckEnablesPrint && form_) form_->EnablePrint();
}

bool GridRowSolver::SolveGridRow(int column) {
    if (!form_ || solving_) return false;
    const int row = grid_.FocusedRow();
    if (row < 0) return false;
    RowSolveOutcome outcome;
    try {
        outcome = SolveRowCells(instance_, Row(row), column, form_->mese);
    } catch (const CalcError&) {
        // The row keeps its text.
        form_->SetStatusText(QString::fromUtf8(CalculationErrorText));
        if (onFailure) onFailure();
        return false;
    }
    if (outcome.refusal) {
        if (showRefusal) showRefusal(Qs(*outcome.refusal));
        return false;
    }
    solving_ = true;
    // What the solve worked out is a figure of its row, as a calculation's
    // is: it carries a mark, so a refusal in another cell of the row empties
    // it. A typed value the solve rewrites in its column's format is still
    // what it was (the user's carries none).
    const std::uint64_t mark = grid_.WriteMark();
    // Cell by cell: a batch update would reset the grid and lose the focused cell.
    for (int c = 0; c < RowSolverColumns; ++c)
        if (const auto& write = outcome.writes[static_cast<size_t>(c)]) {
            const GridMarkScope marks(grid_, mark != 0 ? mark : c == column ? kRowSolveMark : Grid::KeepMarks);
            grid_.SetCell(row, c, Qs(write->value), Qs(write->text));
        }
    solving_ = false;
    form_->EnablePrint();
    return true;
}

}  // namespace velmora
