#pragma once
// The grid handlers of in-grid row solving: the row is remembered when a cell
// editor opens; an accepted edit that changed the row solves its one empty
// cell; a cell's edit button solves that cell from the other three; a newly
// focused row is copied into the window's four entries. The arithmetic and
// the instance data are Qt-free (frame/core/InGridRowSolver.h).
#include "frame/core/InGridRowSolver.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

namespace velmora {

class Grid;
class ToolForm;
class ValueEditor;

class GridRowSolver : public QObject {
    Q_OBJECT
public:
    // Columns 0 to 3 of the grid get edit buttons; entries[i] shows column i.
    GridRowSolver(ToolForm& form, Grid& grid, InGridRowInstance instance, std::array<ValueEditor*, 4> entries);

    // Counts the focused row's filled cells and solves the one empty cell
    // when exactly three are filled; Print as the instance says.
    void SolveRowIfOneBlank();
    // Solves the focused row for the column; false when it failed or was refused.
    bool SolveGridRow(int column);
    // Copies a row's four cells into the entries (the focused-row handler's step).
    void CopyRowToEntries(int row);
    // Set while the window writes a row from its entries.
    void SetAdding(bool adding) { adding_ = adding; }
    const RowCells& RowBeforeEdit() const { return rowBeforeEdit_; }
    // Shows a refusal; a message box by default.
    std::function<void(const QString&)> showRefusal;
    // Runs after a failed row solve has shown its text (a window that
    // disables Print on every failure says so here).
    std::function<void()> onFailure;

private:
    RowCells Row(int row) const;
    void EditStarting(int row);
    void EditAccepted(int row);
    void EditButtonClicked(int row, int column);

    QPointer<ToolForm> form_;
    Grid& grid_;
    InGridRowInstance instance_;
    std::array<ValueEditor*, 4> entries_;
    RowCells rowBeforeEdit_;
    bool adding_ = false;
    bool solving_ = false;
};

}  // namespace velmora
