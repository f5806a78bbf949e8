/*
 * Builds the two small widgets that separate a window's groups: a label in its own inherited font
 * made bold, and a sunken line frame that is horizontal unless Vertical is asked for.
 */
#include "frame/ui/Headings.h"

#include <QFrame>
#include <QLabel>

namespace velmora {

QLabel* NewHeading(const QString& text, const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QFrame* NewDivider(const QString& objectName, Qt::Orientation orientation, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(objectName);
    line->setFrameShape(orientation == Qt::Vertical ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace velmora
