#pragma once
// What the area windows' grids share: length cells converted on a real change
// of system at full precision, and the two area texts written into a window's
// result fields.
#include <QString>

#include <initializer_list>

namespace velmora {

class Grid;
class ToolForm;
struct AreaTexts;

// Every cell of the columns that reads as a number becomes its converted
// value, kept whole and shown through the pattern; other cells stay.
void ConvertLengthCells(Grid& grid, std::initializer_list<int> columns, bool toMetric, const QString& pattern);

// Both result fields of an area window to the texts ("" to clear them).
void ShowAreaTexts(ToolForm& form, const QString& area, const QString& large);

}  // namespace velmora
