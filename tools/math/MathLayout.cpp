#include "tools/math/MathLayout.h"

#include "frame/ui/Grid.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

QLabel* AddGridHeading(Grid& grid, const QString& text, const QString& objectName) {
    QWidget* body = grid.parentWidget();
    auto* heading = new QLabel(text, body);
    heading->setObjectName(objectName);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    heading->setBuddy(&grid);
    if (auto* layout = qobject_cast<QBoxLayout*>(body ? body->layout() : nullptr))
        layout->insertWidget(layout->indexOf(&grid), heading);
    return heading;
}

}  // namespace velmora
