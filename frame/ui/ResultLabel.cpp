#include "frame/ui/ResultLabel.h"

#include <QAccessible>

namespace velmora {

ResultLabel::ResultLabel(const QString& text, const QString& description, QWidget* parent) : QLabel(text, parent) {
    // No accessible name: a label without one is read by its text.
    setAccessibleDescription(description);
    // Shown as written: a result is never taken for markup.
    setTextFormat(Qt::PlainText);
}

void ResultLabel::setText(const QString& text) {
    if (text == QLabel::text()) return;
    QLabel::setText(text);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace velmora
