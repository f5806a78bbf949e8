#pragma once
// Layout helpers the Math windows share.
#include <QString>

class QLabel;

namespace velmora {

class Grid;

// A bold heading placed right above the window's grid ("Results", "Conversions List").
QLabel* AddGridHeading(Grid& grid, const QString& text, const QString& objectName);

}  // namespace velmora
