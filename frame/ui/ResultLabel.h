#pragma once
// A label that shows a result (a direction, a sentence a calculation writes).
// Assistive tools read it by what it shows, in step with every new text; what
// it is for goes to its accessible description, never over its text.
#include <QLabel>
#include <QString>

namespace velmora {

class ResultLabel : public QLabel {
    Q_OBJECT
public:
    ResultLabel(const QString& text, const QString& description, QWidget* parent = nullptr);
    // Shows the text and tells assistive tools the label now reads differently
    // (a plain QLabel changes its text silently). Write results through this
    // class, not through a QLabel pointer.
    void setText(const QString& text);
};

}  // namespace velmora
