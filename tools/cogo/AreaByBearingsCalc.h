#pragma once
// The closed traverse of the area-by-bearings window: rows of quadrant
// bearings or azimuths with distances, circular curves and direction resets,
// walked from North 0, East 0, rewritten in their normalised form, closed by a
// closing course when they do not close themselves, and measured. Qt-free.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr const char* ClosingAzimuthKind = "Closing Azimuth";
inline constexpr const char* BearingAreaOkText = "Data entry okay";
inline constexpr const char* BearingAreaWaitingText = "Awaiting valid data entry...";
inline constexpr const char* AzimuthRangeText = "Angle must be between 0 and 360";
inline constexpr const char* QuadrantRangeText = "Angle must be 90 or less.";
inline constexpr const char* NegativeDistanceText = "Distance must be 0 or larger.";
inline constexpr const char* CurveFirstText = "'Curve from PC' cannot be first action...";

inline constexpr int BearingColumnCount = 5;  // kind, bearing, distance, delta, radius

// One grid row: the cell values (full precision) and the texts they are shown
// as ("" where the value is shown as it is).
struct BearingRow {
    std::array<std::string, BearingColumnCount> values;
    std::array<std::string, BearingColumnCount> shown;
};

enum class BearingAreaOutcome {
    Measured,  // closed on a row or by the closing course: Print enabled
    Nothing,   // no figure yet (an empty row, fewer than two rows, no direction)
    Message,   // a refusal with its own text
    Failed     // "Awaiting valid data entry..."
};

struct BearingAreaResult {
    BearingAreaOutcome outcome = BearingAreaOutcome::Nothing;
    std::string status;
    std::string results[2];
    // The rows after the run: every old closing row removed, walked rows
    // rewritten, the new closing row (if any) last.
    std::vector<BearingRow> rows;
    std::vector<int> removedClosingRows;  // ascending indices, in the rows given
    bool closingRowAdded = false;
    int closedOnRow = -1;        // the row the traverse closed on
    double area = 0;
};

// The row kind of an Add in a mode, by the option's index 0 to 10; "" otherwise.
std::string modeCode(int index);

// One run over the rows given (values only). Never throws.
BearingAreaResult CalculateTraverseArea(const std::vector<BearingRow>& rows, std::int32_t system);

}  // namespace velmora
