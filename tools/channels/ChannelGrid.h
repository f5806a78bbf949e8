#pragma once
// What the backwater and culvert windows share: a result table written whole
// as texts, and the read-only result grid laid out beside the entries.
#include "frame/ui/ToolForm.h"

#include <string>
#include <vector>

namespace velmora {

class Grid;

// Replaces every row of the grid with these rows of cell texts, in one batch.
void ShowTextRows(Grid& grid, const std::vector<std::vector<std::string>>& rows);

// The result grid moves to the right of the entries under a bold "Results"
// label, with a divider line between, and cannot be edited.
void PlaceResultGridBesideEntries(ToolForm& form);

}  // namespace velmora
