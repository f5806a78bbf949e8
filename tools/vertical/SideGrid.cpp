/*
 * Moves a grid out of its body's box layout into a new column added to the body's first item,
 * taken as the panels row, behind a vertical divider and under an optional heading. Panel columns
 * that hold no widgets lose their stretch, so the grid's column, at stretch 2, takes that room.
 * Nothing changes when the grid has no parent, when the body's layout is not a non-empty box
 * layout, or when its first item is not a box layout.
 */
#include "tools/vertical/SideGrid.h"

#include "frame/ui/Grid.h"
#include "frame/ui/Headings.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

namespace velmora {

namespace {

// Searches nested layouts too, so a layout holding only spacers or empty sublayouts counts as
// holding no widgets.
bool HoldsWidgets(QLayout* layout) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget()) return true;
        if (item->layout() && HoldsWidgets(item->layout())) return true;
    }
    return false;
}

}  // namespace

void PlaceGridBeside(Grid* grid, QLabel* heading) {
    QWidget* body = grid ? grid->parentWidget() : nullptr;
    auto* bodyLayout = body ? qobject_cast<QBoxLayout*>(body->layout()) : nullptr;
    if (!bodyLayout || bodyLayout->count() == 0) return;
    auto* panels = qobject_cast<QBoxLayout*>(bodyLayout->itemAt(0)->layout());
    if (!panels) return;
    bodyLayout->removeWidget(grid);
    // An empty results panel gives its room to the grid.
    for (int i = 0; i < panels->count(); ++i) {
        if (QLayout* column = panels->itemAt(i)->layout(); column && !HoldsWidgets(column)) panels->setStretch(i, 0);
    }
    auto* line = NewDivider("Line2", Qt::Vertical, body);
    panels->addWidget(line);
    auto* column = new QVBoxLayout();
    if (heading) column->addWidget(heading);
    column->addWidget(grid, 1);
    panels->addLayout(column, 2);
    bodyLayout->setStretch(0, 1);
}

}  // namespace velmora
