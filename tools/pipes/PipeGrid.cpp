/*
 * Builds what the pipe windows start from: a tool declaration with the Flowrate entry, four entry
 * columns and the caller's result columns appended after them, plus the grid families. It also
 * provides the entry builder, the Delete Row button row, and reading grid rows into PipeEntry
 * values. The families shade fixed columns 4 to 6, which are the positions of three result columns
 * following the four entries.
 */
#include "tools/pipes/PipeGrid.h"

#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

ToolDeclaration PipeGridDeclaration(const QString& caption, const QString& toolKey, const QString& helpPage,
                                    const QString& minorCaption, std::vector<GridColumnDecl> resultColumns) {
    // One text serves as both the guard and the trap text, so either failure shows the same
    // prompt.
    const QString waiting = QStringLiteral("Awaiting valid data entry...");
    ToolDeclaration d;
    d.caption = caption;
    d.toolKey = toolKey;
    d.helpPage = helpPage;
    d.entries = {PipeEntryField("Flowrate", "SmallFlow", "SmallFlow")};
    // The unit kinds convert the cells on a change of system.
    d.gridColumns = {{"Diameter", "SmallLength", 95, false, true},
                     {"Length", "Length", 85, false, true},
                     {"Manning's N", {}, 90, false},
                     {minorCaption, {}, minorCaption.size() > 14 ? 155 : 100, false}};
    // This is 4, the index of the first result column.
    const int firstResult = static_cast<int>(d.gridColumns.size());
    d.gridColumns.insert(d.gridColumns.end(), resultColumns.begin(), resultColumns.end());
    d.hasGrid = true;
    // Three result columns give the result indices 4, 5 and 6.
    for (int c = firstResult; c < static_cast<int>(d.gridColumns.size()); ++c) d.gridResultColumns.push_back(c);
    // Each column as wide as its caption; the window is made wide enough for all of them.
    d.gridStretchColumns = false;
    d.guardText = waiting;
    d.trapText = waiting;
    return d;
}

GridFamilyDecl PipeGridFamilies(std::vector<CellFormat> formats) {
    GridFamilyDecl families;
    families.keys = {CellKeys::UnsignedDecimal};
    families.formats = std::move(formats);
    families.formatNumberColumnsOnly = false;
    families.shadedColumns = {4, 5, 6};
    // The edited row is taken from the edit itself: the focus may already have moved on.
    families.afterEdit = AfterEdit::Nothing;
    families.wrapAfterColumn = 4;
    families.deleteRow = DeleteRowRule::None;
    return families;
}

EntryDecl PipeEntryField(const char* description, const char* kind, const char* unitTag, const char* unitCaption,
                         LeaveRule leave) {
    return {description, kind, unitTag, {}, unitCaption, {.leave = leave}};
}

QPushButton* AddDeleteRowButton(QWidget* parent, QVBoxLayout* into) {
    auto* button = NewDeleteRowButton(parent);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    row->addWidget(button);
    into->addLayout(row);
    return button;
}

std::vector<PipeEntry> ReadPipeRows(const Grid& grid, int count) {
    std::vector<PipeEntry> pipes;
    // The max keeps a negative count from turning into a huge size_t reservation.
    pipes.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int r = 0; r < count; ++r) {
        std::array<std::string, 4> cells;
        // Cells are trimmed first, so surrounding spaces alone do not make a cell fail as
        // non-numeric.
        for (int c = 0; c < 4; ++c) cells[static_cast<size_t>(c)] = Std(grid.CellValue(r, c).trimmed());
        pipes.push_back(ReadPipeCells(cells));
    }
    return pipes;
}

}  // namespace velmora
