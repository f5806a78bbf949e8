#pragma once
// Solving one grid row of a relation among four quantities, one quantity per
// column: the cell to solve after an accepted edit, whether an edit changed
// the row, and the cells a solve writes back. Each calculator that solves in
// its grid supplies its own instance data; the grid handlers that use it
// live beside the grid in the frame.
#include "frame/core/Units.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

inline constexpr int RowSolverColumns = 4;
using RowCells = std::array<std::string, RowSolverColumns>;
using RowNumbers = std::array<double, RowSolverColumns>;

// What a calculator supplies.
struct InGridRowInstance {
    // The column's quantity from the other three, in the window's system
    // (throws CalcError). The value in the solved cell must play no part.
    std::function<double(int column, const RowNumbers& row, MeasurementSystem system)> relation;
    // The display pattern of a cell written after a solve.
    std::function<std::string(int column, MeasurementSystem system)> cellFormat;
    // All four cells rewritten after a solve, or only the solved one.
    bool writesAllCells = true;
    // A test run before solving: the message of its refusal, or none.
    std::function<std::optional<std::string>(int column, const RowNumbers& row)> refusal;
    // The row check after an accepted edit enables Print whether or not it solved.
    bool rowCheckEnablesPrint = false;
    // The focused row is not copied into the entries while Add writes a row.
    bool rowCopySuppressedWhileAdding = false;
};

// A cell counts as filled when its text has one or more characters (a cell
// of blanks included).
bool RowCellFilled(const std::string& cell);
// The column to solve after an accepted edit: the one cell not filled when
// exactly three are.
std::optional<int> CellToSolve(const RowCells& cells);
// Whether an accepted edit changed the row: any cell differs from its text
// when editing started.
bool RowChanged(const RowCells& before, const RowCells& after);
// The row's numbers: each cell read as a number, a blank one as 0.
RowNumbers ReadRowNumbers(const RowCells& cells);

// One cell as a solve writes it: the full value and the text it is shown as.
struct RowCellWrite {
    std::string value;
    std::string text;
};
struct RowSolveOutcome {
    std::optional<std::string> refusal;  // nothing written
    std::array<std::optional<RowCellWrite>, RowSolverColumns> writes;
};

// Solves the row for the column. Throws CalcError on any arithmetic failure
// and when a written figure is not finite or would be shown beyond 1e12.
RowSolveOutcome SolveRowCells(const InGridRowInstance& instance, const RowCells& cells, int column,
                              MeasurementSystem system);

}  // namespace velmora
