#pragma once
// What the two vertical-curve windows share beyond the frame's list of
// additional stations: writing a station table into the grid and the shape
// of their reports (the entries above the additional station, the results,
// then the station table).
#include <QString>

#include <array>
#include <string>
#include <vector>

namespace velmora {

class Grid;
class ReportWriter;
class ToolForm;

using StationTableTexts = std::vector<std::array<std::string, 3>>;

// Replaces the grid's rows with the texts (station, elevation, grade), shown
// once at the end.
void ShowStationTable(Grid& grid, const StationTableTexts& rows);

// "Data Entered" with entries 0 to lastEntry, "Results" with every result
// beside its own unit label, then the station table.
void WriteStationCurveReport(ToolForm& form, ReportWriter& writer, int lastEntry);

}  // namespace velmora
