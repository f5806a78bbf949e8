#pragma once
// Earth volumes by average end areas between cross-sections, with swell of
// the cut, shrinkage of the fill and a running mass balance. Qt-free: the
// window hands over its entries and the station, cut-area and fill-area
// texts of its grid rows (already in station order), and writes back the
// texts that come out. Nothing here converts units.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

inline constexpr const char* VolBelowBeginningText = "Stations must be greater than beginning station";
inline constexpr const char* VolIncompleteText = "Incomplete Rows";
inline constexpr const char* VolNotAbovePreviousText = "Station must be greater than previous";
inline constexpr const char* VolOkText = "Data Entry OK";

// The format the calculation writes volumes in, and the formats they are shown in.
inline constexpr const char* VolWrittenFormat = "#,###,##0.0";
inline constexpr const char* VolCellFormat = "#.0";
inline constexpr const char* VolBoxFormat = "#0.0";

// Grid columns: 0 station, 1 cut area, 2 fill area, then the computed ones.
inline constexpr int VolCutVolumeColumn = 3;
inline constexpr int VolAdjCutColumn = 4;
inline constexpr int VolFillVolumeColumn = 5;
inline constexpr int VolAdjFillColumn = 6;
inline constexpr int VolStationBalanceColumn = 7;
inline constexpr int VolNetBalanceColumn = 8;
inline constexpr int VolColumnCount = 9;


// The four entries the calculation reads, as typed.
struct VolEntries {
    std::string beginStation;
    std::string beginBalance;
    std::string shrinkagePercent;  // of the fill
    std::string swellPercent;      // of the cut
};

// One grid row's input cells: station, cut area, fill area.
using VolCellRow = std::array<std::string, 3>;

// What a run writes into one row's computed columns 3 to 8: a text to put
// there ("" empties the cell), or nothing to leave the cell as it is.
struct VolRowWrite {
    int row = 0;
    std::array<std::optional<std::string>, 6> cells;
};

enum class VolOutcome { Computed, BelowBeginningStation, IncompleteRows, StationNotAbovePrevious, Error };

struct VolSolution {
    VolOutcome outcome = VolOutcome::Computed;
    // In row order, up to the row where a failure stopped the run.
    std::vector<VolRowWrite> writes;
    int failingRow = -1;
    // A row after the start row was computed; the totals are then those up to the last one.
    bool anyComputed = false;
    // Total cut, total adjusted cut, total fill, total adjusted fill, net balance, as written.
    std::array<std::string, 5> totals;
};

// 54 for English (square feet times feet to cubic yards, halved), 2 for Metric, 0 otherwise.
double EndAreaDivisor(int system);
// A percentage as a factor: 12.5 gives 0.125, 125 gives 1.25.
double FactorFromPercent(double percent);
// A row's station, cut area and fill area all hold numbers.
bool IsCompleteRow(const VolCellRow& row);

// One run over rows sorted by station: the checks of every row first (a
// station below the beginning station, then a station with only one area),
// then the volumes. The first complete row is the start row: it carries the
// beginning balance and no volumes; every later complete row gets its
// volumes from the complete row before it. Rows that are not complete get
// their computed cells emptied, and an adjusted column whose factor is 0 is
// emptied. Arithmetic that fails, or a shown value beyond
// LargestShownValue, ends the run with the outcome Error, keeping the
// writes made up to there.
VolSolution CalculateVolumes(const VolEntries& entries, const std::vector<VolCellRow>& rows, int system);

// The status text of a failed outcome ("" for Computed and Error).
const char* VolumeStatusText(VolOutcome outcome);

}  // namespace velmora
