#pragma once
// Shared procedures on a calculator window's grid: clearing, finding the
// first empty or next free row, row checks and the numeric row order.
// A cell is empty when its text is "".
#include "frame/core/Units.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class Grid;

// Every cell of every row to "", shown once at the end.
void ClearGridCells(Grid& grid);
// The cells of the rectangle, both ends included, to ""; the part outside the grid is ignored.
void ClearGridRange(Grid& grid, int firstRow, int lastRow, int firstColumn, int lastColumn);

// The topmost row all of whose cells are empty; 0 when no row is wholly empty (or there are no rows).
int FindFirstEmptyRow(const Grid& grid);
// Scanning from the last row up, the first row with a non-empty cell: its index + 1, or -1 when that is
// the last row; 0 when every cell is empty; -1 when the grid has no columns.
int FindNextFreeRow(const Grid& grid);
// The first row whose cell in the column is blank after trimming; none when every row has text there.
std::optional<int> FindFirstBlankNode(const Grid& grid, int column);

// Closes up the wholly empty rows: the other rows move up in their order, all
// their cells with them, and the empty rows gather at the bottom. The focused
// cell moves with its row; on an empty row it keeps its place. Gives the
// number of rows that are not wholly empty.
int CloseUpEmptyRows(Grid& grid);

// Every cell of the row is empty.
bool IsRowEmpty(const Grid& grid, int row);
// Every cell of the row from firstColumn to lastColumn holds text (blanks trimmed).
bool AreRowCellsFilled(const Grid& grid, int row, int firstColumn, int lastColumn);

// The number in the column's cell when its text is numeric (read whole, C conventions); none otherwise.
std::optional<double> CellNumber(const Grid& grid, int row, int column);
// Rows in ascending order of the number in the column; rows without a number (empty ones among them)
// gather at the end; equal numbers and the rows at the end keep their order.
void SortRowsByNumber(Grid& grid, int column);
// The same order, with the focused cell kept on the row it was on wherever that row lands (an open cell
// editor is committed first). Rows already in order are not touched, so the focus does not move at all.
void SortRowsByNumberKeepingFocus(Grid& grid, int column);

// A units switch's conversion of one cell: a numeric cell becomes its value
// times factor, kept at full precision (so that the switch back, times
// backFactor, gives the value again) and shown through the display format;
// empty and non-numeric cells stay as they are. False when the converted
// value could not be shown (not finite, or beyond the largest shown value):
// the cell is emptied then rather than left in the old unit.
bool ConvertUnitCell(Grid& grid, int row, int column, double factor, double backFactor, std::string_view format);

// A cell's number shown through a display pattern, as a window writes its
// cells: none for a text that is no number, or a number beyond what a cell
// shows, which stay as typed.
std::optional<QString> PatternCellText(const QString& value, std::string_view pattern);

// How a value the user commits in a column is shown in a system; none: as typed.
using CommittedCellText =
    std::function<std::optional<QString>(int column, const QString& value, MeasurementSystem system)>;
// The grid shows each value the user commits as `shown` gives it in the
// grid's unit system of the moment (Grid::UnitSystem), and keeps the value as
// typed (Grid::committedText).
void ShowCommittedCells(Grid& grid, CommittedCellText shown);
// The same through a display pattern by column and system ("" for as typed).
void ShowCommittedCellsThrough(Grid& grid, std::function<std::string(int column, MeasurementSystem system)> pattern);

}  // namespace velmora
