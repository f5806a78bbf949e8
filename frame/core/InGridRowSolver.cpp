/*
 * Solves one four-column grid row without keeping state between calls: CellToSolve picks the
 * single blank column once three cells hold text, ReadRowNumbers parses all four cells, and
 * SolveRowCells runs the refusal test, then the relation, then builds each written cell's value
 * and shown text.
 */
#include "frame/core/InGridRowSolver.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

namespace velmora {

bool RowCellFilled(const std::string& cell) { return !cell.empty(); }

// Cells {"2", "", "5", "7"} give 3 filled and blank 1; with two blanks nothing is returned.
std::optional<int> CellToSolve(const RowCells& cells) {
    int filled = 0;
    int blank = -1;
    for (int c = 0; c < RowSolverColumns; ++c) {
        if (RowCellFilled(cells[static_cast<size_t>(c)]))
            ++filled;
        else
            blank = c;
    }
    if (filled != RowSolverColumns - 1) return std::nullopt;
    return blank;
}

bool RowChanged(const RowCells& before, const RowCells& after) { return before != after; }

RowNumbers ReadRowNumbers(const RowCells& cells) {
    RowNumbers numbers{};
    for (int c = 0; c < RowSolverColumns; ++c) numbers[static_cast<size_t>(c)] = ParseNumber(cells[static_cast<size_t>(c)]);
    return numbers;
}

RowSolveOutcome SolveRowCells(const InGridRowInstance& instance, const RowCells& cells, int column,
                              MeasurementSystem system) {
    RowSolveOutcome outcome;
    // An out-of-range column or a missing relation gives neither a refusal nor any write.
    if (column < 0 || column >= RowSolverColumns || !instance.relation) return outcome;
    RowNumbers numbers = ReadRowNumbers(cells);
    if (instance.refusal) {
        outcome.refusal = instance.refusal(column, numbers);
        if (outcome.refusal) return outcome;
    }
    // Storing the solved value first makes the loop write it for its column, and the parsed
    // figures for the others.
    numbers[static_cast<size_t>(column)] = CheckedShown(instance.relation(column, numbers, system));
    for (int c = 0; c < RowSolverColumns; ++c) {
        if (!instance.writesAllCells && c != column) continue;
        const double v = CheckedShown(numbers[static_cast<size_t>(c)]);
        const std::string format = instance.cellFormat ? instance.cellFormat(c, system) : std::string();
        RowCellWrite write{ShortestText(v), format.empty() ? ShortestText(v) : FormatPattern(v, format)};
        outcome.writes[static_cast<size_t>(c)] = write;
    }
    return outcome;
}

}  // namespace velmora
