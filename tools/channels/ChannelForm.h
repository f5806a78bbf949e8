#pragma once
// What the channel windows share: their entry declarations, a result table
// written whole as texts, the read-only result grid laid out beside the
// entries, and the report of the entries and that grid.
#include "frame/ui/ToolForm.h"

#include <initializer_list>

#include <string>
#include <vector>

namespace velmora {

class Grid;
class ReportWriter;

// The side-slope and channel-slope entries: kind "Slope", a fixed unit
// caption ("H:V", "V:H"), and digits and the point only.
EntryDecl ChannelSlopeEntry(const char* description, const char* unitCaption,
                            LeaveRule leave = LeaveRule::CheckThenCalculate);

// Replaces every row of the grid with these rows of cell texts, in one batch.
void ShowTextRows(Grid& grid, const std::vector<std::vector<std::string>>& rows);

// The result grid moves to the right of the entries under a bold "Results"
// label, with a divider line between, and cannot be edited.
void PlaceResultGridBesideEntries(ToolForm& form);

// "Data Entered" with every entry (those listed without their unit), then
// "Results" with the grid.
void WriteEntriesThenGrid(ReportWriter& writer, ToolForm& form, std::initializer_list<int> withoutUnit);

}  // namespace velmora
