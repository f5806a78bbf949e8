#pragma once
// Titled frames of fields: a window whose fields stand in groups ("1st Point",
// "Coordinates") moves the rows the frame laid out for it into such frames.
#include <QString>

#include <vector>

class QGroupBox;
class QVBoxLayout;
class QWidget;

namespace velmora {

class ValueEditor;

// Moves the row of each editor (its description label, the editor and its
// unit label) out of the grid layout that holds it under parent into a new
// frame with the caption, in the order given, and adds the frame to `into`.
QGroupBox* FrameFields(QWidget* parent, QVBoxLayout* into, const QString& caption,
                       const std::vector<ValueEditor*>& editors);

}  // namespace velmora
