/*
 * Free helpers over a Grid: clearing cells, testing and finding rows, closing up empty rows,
 * reading a cell as a number, sorting rows on a number column while the focus stays on the moved
 * row, converting a cell to the other unit system, and choosing the text a committed cell shows.
 * Each reads and writes only through the Grid's own cell, row and focus calls and keeps no state
 * of its own.
 */
#include "frame/ui/grid/GridHelpers.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/SwitchedText.h"
#include "frame/core/Units.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace velmora {

void ClearGridCells(Grid& grid) {
    // Every cell's shown text is emptied between BeginUpdate and EndUpdate, which must stay
    // paired.
    grid.BeginUpdate();
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColumnCount(); ++c) grid.SetCellText(r, c, QString());
    grid.EndUpdate();
}

void ClearGridRange(Grid& grid, int firstRow, int lastRow, int firstColumn, int lastColumn) {
    // The range is clamped to the grid: rows 2..10 on a five-row grid clears rows 2..4, and a
    // range with a negative last index, such as a ClearRowCells row of -1, clears nothing.
    const int r0 = std::max(0, firstRow), r1 = std::min(lastRow, grid.RowCount() - 1);
    const int c0 = std::max(0, firstColumn), c1 = std::min(lastColumn, grid.ColumnCount() - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) grid.SetCellValue(r, c, QString());
}

bool IsRowEmpty(const Grid& grid, int row) {
    for (int c = 0; c < grid.ColumnCount(); ++c)
        if (!grid.CellValue(row, c).isEmpty()) return false;
    return true;
}

bool AreRowCellsFilled(const Grid& grid, int row, int firstColumn, int lastColumn) {
    // A row outside the grid counts as not filled. Unlike IsRowEmpty, a cell holding only spaces
    // counts as empty here.
    if (row < 0 || row >= grid.RowCount()) return false;
    for (int c = firstColumn; c <= lastColumn; ++c)
        if (grid.CellValue(row, c).trimmed().isEmpty()) return false;
    return true;
}

int FindFirstEmptyRow(const Grid& grid) {
    for (int r = 0; r < grid.RowCount(); ++r)
        if (IsRowEmpty(grid, r)) return r;
    // With no empty row this also returns 0, the same answer as when row 0 is empty.
    return 0;
}

int FindNextFreeRow(const Grid& grid) {
    if (grid.ColumnCount() == 0) return -1;
    const int rows = grid.RowCount();
    // Only the bottom of the grid counts, not gaps above it. With five rows and row 2 the last
    // that holds anything, the answer is 3. It is -1 when the last row holds something or there
    // are no columns, and 0 when every row is empty.
    for (int r = rows - 1; r >= 0; --r) {
        if (IsRowEmpty(grid, r)) continue;
        return r == rows - 1 ? -1 : r + 1;
    }
    return 0;
}

int CloseUpEmptyRows(Grid& grid) {
    // A focused row with something in it is moved whole, so the focused cell
    // (and an editor still open on it, when an accepted edit closes up) goes
    // with it and the next Tab goes on in the same row. An empty focused row
    // keeps its place: the rows below come up into it.
    const int focused = grid.FocusedRow();
    // With no focused row, rows are moved whole.
    const bool focusFollowsRow = focused < 0 || !IsRowEmpty(grid, focused);
    int filled = 0;
    for (int r = 0; r < grid.RowCount(); ++r) {
        if (IsRowEmpty(grid, r)) continue;
        if (r != filled) {
            if (focusFollowsRow) {
                grid.MoveRow(r, filled);
            } else {
                // The focused row is empty here, so it stays in place. The row's values are copied
                // up and the source row is emptied instead of being moved.
                QStringList values;
                for (int c = 0; c < grid.ColumnCount(); ++c) values << grid.CellValue(r, c);
                grid.SetRowValues(filled, values);
                grid.SetRowValues(r, QStringList(grid.ColumnCount(), QString()));
            }
        }
        ++filled;
    }
    // The count of rows that hold something, which now fill the top of the grid.
    return filled;
}

std::optional<int> FindFirstBlankNode(const Grid& grid, int column) {
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.CellValue(r, column).trimmed().isEmpty()) return r;
    return std::nullopt;
}

std::optional<double> CellNumber(const Grid& grid, int row, int column) {
    // The text is trimmed first. Infinity or NaN reads as no number.
    const std::optional<double> v = ReadNumericText(grid.CellValue(row, column).trimmed().toStdString());
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

void SortRowsByNumber(Grid& grid, int column) {
    grid.SortRows([&grid, column](int row) { return CellNumber(grid, row, column); });
}

namespace {
// Where a row lands in the stable numeric order: rows with a smaller number, or an equal one above it, go
// before it; rows without a number go after every row that has one.
int SortedPosition(const Grid& grid, int row, int column) {
    const std::optional<double> key = CellNumber(grid, row, column);
    int before = 0;
    for (int r = 0; r < grid.RowCount(); ++r) {
        if (r == row) continue;
        const std::optional<double> k = CellNumber(grid, r, column);
        // For example, with numbers 5, 3, none and 3 in rows 0 to 3, row 1 lands at 0. Nothing is
        // smaller than 3, and the other 3 lies below it. A row without a number lands after every
        // numbered row and after the unnumbered rows above it.
        if (key ? (k && (*k < *key || (*k == *key && r < row))) : (k || r < row)) ++before;
    }
    return before;
}

bool InNumericOrder(const Grid& grid, int column) {
    bool numbersEnded = false;
    std::optional<double> previous;
    for (int r = 0; r < grid.RowCount(); ++r) {
        const std::optional<double> k = CellNumber(grid, r, column);
        if (!k) {
            numbersEnded = true;
            continue;
        }
        // Equal numbers keep the order. A number below a blank, or smaller than the one before it,
        // breaks it.
        if (numbersEnded || (previous && *k < *previous)) return false;
        previous = k;
    }
    return true;
}
}  // namespace

void SortRowsByNumberKeepingFocus(Grid& grid, int column) {
    // The open editor's value is committed first, so it takes part in the order check and the
    // sort.
    grid.CommitOpenEditor();
    // A grid already in order is left alone, focus included.
    if (InNumericOrder(grid, column)) return;
    const int row = grid.FocusedRow();
    const int focusedColumn = grid.FocusedColumn();
    // The landing row must be found before the sort, while the row index still names the focused
    // row.
    const int target = row >= 0 ? SortedPosition(grid, row, column) : -1;
    SortRowsByNumber(grid, column);
    if (target >= 0) {
        grid.SetFocusedRow(target);
        grid.SetFocusedColumn(focusedColumn);
    }
}

bool ConvertUnitCell(Grid& grid, int row, int column, double factor, double backFactor, std::string_view format) {
    const std::optional<double> value = CellNumber(grid, row, column);
    // A cell without a number is left as it is and counts as converted.
    if (!value) return true;
    const std::optional<double> converted = SwitchedNumber(*value, factor);
    if (!converted) {
        // When the number cannot be converted, the cell's value and text are both emptied and
        // false reports it.
        grid.SetCell(row, column, QString(), QString());
        return false;
    }
    grid.SetCell(row, column, Qs(SwitchedText(*value, *converted, backFactor)), Qs(FormatPattern(*converted, format)));
    return true;
}

std::optional<QString> PatternCellText(const QString& value, std::string_view pattern) {
    const std::optional<double> v = ReadNumericText(Std(value));
    // There is no text for an empty pattern, a text that is not a number, or a magnitude above
    // LargestShownValue.
    if (pattern.empty() || !v || std::fabs(*v) > LargestShownValue) return std::nullopt;
    return Qs(FormatPattern(*v, pattern));
}

void ShowCommittedCells(Grid& grid, CommittedCellText shown) {
    // This replaces any committedText the grid had. The unit system is read at each commit, not
    // when this is installed.
    grid.committedText = [&grid, shown = std::move(shown)](int, int column, const QString& value) {
        return shown(column, value, grid.UnitSystem());
    };
}

void ShowCommittedCellsThrough(Grid& grid, std::function<std::string(int column, MeasurementSystem system)> pattern) {
    ShowCommittedCells(grid,
                       [pattern = std::move(pattern)](int column, const QString& value, MeasurementSystem system) {
                           // The pattern is asked for each commit, by the cell's column and the
                           // system at that moment.
                           return PatternCellText(value, pattern(column, system));
                       });
}

}  // namespace velmora
