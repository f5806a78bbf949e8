#pragma once
// The bold headings over a window's groups ("Results", "Data Entered") and the
// sunken divider lines between them.
#include <QString>
#include <Qt>

class QFrame;
class QLabel;
class QWidget;

namespace velmora {

QLabel* NewHeading(const QString& text, const QString& objectName, QWidget* parent);
QFrame* NewDivider(const QString& objectName, Qt::Orientation orientation, QWidget* parent);

}  // namespace velmora
