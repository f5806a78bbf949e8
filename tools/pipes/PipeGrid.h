#pragma once
// What the series and parallel pipe windows share: the flow entry, the four
// pipe entry columns and their grid families, the Delete Row button, and
// reading the pipe rows.
#include "frame/ui/ToolForm.h"
#include "frame/ui/grid/GridFamilies.h"
#include "tools/pipes/PipeRowsCalc.h"

#include <vector>

class QPushButton;
class QVBoxLayout;

namespace velmora {

class Grid;

// The declaration both windows start from: caption, key, help page, the
// "Flowrate" entry (calculated, then checked, when left), the seven columns
// (diameter, length, N, the minor-loss column captioned minorCaption, then the
// three given result columns), and the failure texts.
ToolDeclaration PipeGridDeclaration(const QString& caption, const QString& toolKey, const QString& helpPage,
                                    const QString& minorCaption, std::vector<GridColumnDecl> resultColumns);

// An entry of a pipe window: its description, kind, unit label tag (with a
// fixed caption for a tag that is never relabelled) and what leaving it does
// (by default the calculation, then the check).
EntryDecl PipeEntryField(const char* description, const char* kind, const char* unitTag,
                         const char* unitCaption = "", LeaveRule leave = LeaveRule::CalculateThenCheck);

// The cell families: unsigned decimals only, the given shown formats, the
// result columns 4 to 6 shaded and skipped by the cursor. Accepted edits are
// the window's own.
GridFamilyDecl PipeGridFamilies(std::vector<CellFormat> formats);

// A right-aligned "Delete Row" button added to the layout.
QPushButton* AddDeleteRowButton(QWidget* parent, QVBoxLayout* into);

// Rows 0 to count - 1 as pipes; a cell that holds no number throws CalcError.
std::vector<PipeEntry> ReadPipeRows(const Grid& grid, int count);

}  // namespace velmora
