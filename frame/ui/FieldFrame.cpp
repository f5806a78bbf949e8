/*
 * Gathers the rows of the given editors out of the grid layouts under a window into a new
 * captioned group box with its own grid, then appends the box to a vertical layout; each row keeps
 * its first three columns and is packed in the order the editors are given.
 */
#include "frame/ui/FieldFrame.h"

#include "frame/ui/ValueEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QWidget>

namespace velmora {

QGroupBox* FrameFields(QWidget* parent, QVBoxLayout* into, const QString& caption,
                       const std::vector<ValueEditor*>& editors) {
    auto* box = new QGroupBox(caption, parent);
    auto* rows = new QGridLayout(box);
    rows->setHorizontalSpacing(8);
    rows->setVerticalSpacing(4);
    rows->setColumnStretch(1, 1);
    // Searched recursively, so this also finds the new box's own grid, which the loop skips; an
    // editor held in no other grid is passed over without using a row.
    const auto grids = parent->findChildren<QGridLayout*>();
    int next = 0;
    for (ValueEditor* editor : editors) {
        for (QGridLayout* grid : grids) {
            const int at = grid->indexOf(editor);
            if (at < 0 || grid == rows) continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
            QWidget* cells[3] = {};
            for (int c = 0; c < 3; ++c) {
                if (QLayoutItem* item = grid->itemAtPosition(row, c)) cells[c] = item->widget();
            }
            for (int c = 0; c < 3; ++c) {
                if (!cells[c]) continue;
                grid->removeWidget(cells[c]);
                rows->addWidget(cells[c], next, c);
            }
            ++next;
            break;
        }
    }
    into->addWidget(box);
    return box;
}

}  // namespace velmora
