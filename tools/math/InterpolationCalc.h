#pragma once
// Linear interpolation on the line through two points: a grid row's typed
// coordinate gives the other one, and a change of a point recomputes the
// rows from their X or their Y values.
#include "tools/math/MathGridRows.h"

#include <array>
#include <string>
#include <vector>

namespace velmora {

// Written by a row solve and by the table's recalculation (the two differ in case).
inline constexpr const char* InterpolationRowNoSolution = "No solution";
inline constexpr const char* InterpolationTableNoSolution = "no solution";
inline constexpr const char* InterpolationOkText = "Data Entry OK";
inline constexpr const char* InterpolationWaitingText = "Awaiting valid data ...";
inline constexpr const char* InterpolationLockedText = "Complete point data first to define interpolation line.";
inline constexpr const char* InterpolationOpenText =
    "Enter either value and the other coordinate will be interpolated.";
// A cell's stored number, and the pattern it is shown with.
inline constexpr const char* InterpolationCellPattern = "0.00000";
inline constexpr const char* InterpolationShownPattern = "0.00";

struct InterpolationPoints {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// X1, Y1, X2, Y2 from the entries' texts; an empty text reads as 0.
InterpolationPoints ReadInterpolationPoints(const std::array<std::string, 4>& texts);

enum class InterpolationColumn { X = 0, Y = 1 };

// Solves a row (X text, Y text) from the cell typed in: the other cell gets
// the coordinate on the line (or "No solution" when the line gives none), the
// typed cell its number in "0.00000". Gives false, and changes nothing, when
// the typed cell is empty. Throws CalcError, changing nothing, when a value
// (a point among them) is not finite or would be shown larger than 1e12.
bool SolveInterpolationRow(const InterpolationPoints& points, InterpolationColumn typed, MathTextRow& row);

enum class PointChangeRule { ClearTable, HoldX, HoldY };

// The table's answer to a changed point, for HoldX or HoldY: every row whose
// held cell is numeric gets the other coordinate (or "no solution") and the
// held cell in "0.00000"; other rows stay. Rows are rewritten in order; on
// CalcError the rows before the failing one keep their new texts. With
// `rewritten`, it is sized to the rows and marks each row rewritten as it is
// done, so after a failure it names exactly the rows this run worked.
void RecalculateInterpolationRows(const InterpolationPoints& points, PointChangeRule rule,
                                  std::vector<MathTextRow>& rows, std::vector<bool>* rewritten = nullptr);

}  // namespace velmora
