#pragma once
// Layout help for the windows whose grid stands beside their panels rather
// than below them (a low, wide window with a short table).
class QLabel;

namespace velmora {

class Grid;

// Moves the window's grid from below the entry and result panels into a
// column of its own at their right, under the heading when one is given. The
// grid keeps taking the window's growth.
void PlaceGridBeside(Grid* grid, QLabel* heading = nullptr);

}  // namespace velmora
