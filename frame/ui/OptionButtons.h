#pragma once
// A row of option buttons that choose a window's mode ("Distance", "Azimuth").
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QBoxLayout;
class QRadioButton;
class QWidget;

namespace velmora {

// Adds the buttons to the row, left-aligned, named name(0), name(1), ... with
// their captions and accessible names. The first is set, as designed; each
// button that becomes set afterwards runs chosen(its index), so clicking the
// option already set runs nothing.
std::vector<QRadioButton*> AddOptionButtons(QWidget* parent, QBoxLayout* row, const QString& name,
                                            const QStringList& captions, const QStringList& accessibleNames,
                                            const std::function<void(int)>& chosen);

}  // namespace velmora
