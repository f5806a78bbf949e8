#pragma once
// Layout helpers the Math windows share.
#include "tools/math/MathGridRows.h"

#include <QString>

#include <vector>

class QLabel;
class QLayout;

namespace velmora {

class Grid;
class GridFamilies;
struct GridFamilyDecl;
class ToolForm;

// A bold heading placed right above the window's grid ("Results", "Conversions List").
QLabel* AddGridHeading(Grid& grid, const QString& text, const QString& objectName);

// The grid windows of two number columns: rows the designed one and 100 more,
// the handler families attached with a "Delete Row" button, and the
// instruction label in the entry panel's extras.
inline constexpr int MathGridRowsAtLoad = 101;
GridFamilies* SetUpTwoColumnGrid(ToolForm& form, QLayout* extras, const QString& instruction, GridFamilyDecl families);
// The first row and column focused and the grid given the input focus (the end of the load).
void FocusGridStart(Grid& grid);

// The first two cells' stored texts of every row, and the same written back.
std::vector<MathTextRow> GridTextRows(const Grid& grid);
void WriteGridTextRows(Grid& grid, const std::vector<MathTextRow>& rows);

}  // namespace velmora
