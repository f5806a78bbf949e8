/*
 * Helpers shared by the two-column Math windows: a heading above the grid, the grid filled with
 * its starting rows and given its handler families, the first cell focused, and the first two
 * columns copied out as MathTextRow vectors and back, so a calculator can read rows, change them
 * and write them back.
 */
#include "tools/math/MathLayout.h"

#include "frame/ui/Grid.h"
#include "frame/ui/Headings.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/grid/GridFamilies.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

QLabel* AddGridHeading(Grid& grid, const QString& text, const QString& objectName) {
    QWidget* body = grid.parentWidget();
    auto* heading = NewHeading(text, objectName, body);
    // As the label's buddy, the grid takes the focus when the heading's mnemonic is used.
    heading->setBuddy(&grid);
    // Only a box layout on the grid's parent gets the heading, inserted at the grid's index so it
    // lands just above; otherwise it stays unplaced.
    if (auto* layout = qobject_cast<QBoxLayout*>(body ? body->layout() : nullptr))
        layout->insertWidget(layout->indexOf(&grid), heading);
    return heading;
}

GridFamilies* SetUpTwoColumnGrid(ToolForm& form, QLayout* extras, const QString& instruction, GridFamilyDecl families) {
    auto* label = new QLabel(instruction, &form);
    label->setObjectName("Label3");
    label->setWordWrap(true);
    if (extras) extras->addWidget(label);
    Grid& grid = *form.dxGrid1();
    grid.BeginUpdate();
    for (int r = 0; r < MathGridRowsAtLoad; ++r) grid.AppendRow();
    grid.EndUpdate();
    auto* attached = new GridFamilies(form, grid, std::move(families));
    attached->AddDeleteRowButton();
    return attached;
}

void FocusGridStart(Grid& grid) {
    grid.setFocus(Qt::OtherFocusReason);
    grid.SetFocusedRow(0);
    grid.SetFocusedColumn(0);
}

std::vector<MathTextRow> GridTextRows(const Grid& grid) {
    std::vector<MathTextRow> rows(static_cast<size_t>(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r)
        rows[static_cast<size_t>(r)] = {Std(grid.CellValue(r, 0)), Std(grid.CellValue(r, 1))};
    return rows;
}

void WriteGridTextRows(Grid& grid, const std::vector<MathTextRow>& rows) {
    // Cell by cell, not as a batch: a batch resets the view and with it the focused cell.
    for (int r = 0; r < grid.RowCount() && r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 2; ++c) {
            const QString text = Qs(rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            // Cells whose text already matches are not rewritten.
            if (grid.CellValue(r, c) != text) grid.SetCellValue(r, c, text);
        }
}

}  // namespace velmora
