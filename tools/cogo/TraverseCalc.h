#pragma once
// The open traverse of the Traverse/Inverse window: one press of
// "2. Add && Calculate" takes a course, an inverse, a curve from its PC, a
// spiral or a direction reset from the data entries, moves the current point
// and direction, and gives the rows it appends to the running log.
#include "tools/cogo/DirectionsCalc.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The current point (in the window's length unit) and direction, and how
// directions are written.
struct TraverseState {
    double north = 0;
    double east = 0;
    double azimuth = NoDirection;
    bool bearings = true;
};

// The data entries as they hold their values: the angle or first value, the
// distance or second value, and the vertical angle ("" when not given).
struct TraverseEntries {
    std::string first;
    std::string second;
    std::string vertical;
};

// The log's number columns: distance, northing and easting (or their like).
inline constexpr std::array<int, 3> TraverseValueColumns = {4, 6, 8};
inline constexpr int TraverseColumnCount = 10;

// One log row: the texts of its ten columns (the number columns left empty)
// and the numbers of columns 4, 6 and 8 (none for a reset row).
struct TraverseRow {
    std::array<std::string, TraverseColumnCount> texts;
    std::array<std::optional<double>, 3> values;
};

inline constexpr const char* TraverseOkText = "Data entry okay";
inline constexpr const char* ImproperAngleText = "Improper Angle";
inline constexpr const char* NoBearingYetText = "Bearing must be 0 or greater.";
inline constexpr const char* SpiralLengthText = "Angle must be greater than 0.";

enum class TraverseOutcome {
    Appended,  // rows to append; the entries are emptied
    Reset,     // a new direction without a row of its own; the entries are emptied
    Refused,   // a message, nothing changed; the run's ending follows
    Stopped,   // "Input Error": nothing changed and no ending at all
    Failed,    // arithmetic failed: the shared calculation-error text, nothing changed
};

struct TraverseStep {
    TraverseOutcome outcome = TraverseOutcome::Refused;
    std::string status;
    // The messages of the vertical-angle check, one message box each.
    std::vector<std::string> angleFaults;
    // False only when the vertical-angle check refused: the modes are then
    // not all opened.
    bool modesOpened = true;
    std::vector<TraverseRow> rows;
    TraverseState state;  // the state after the run

    bool Ends() const { return outcome != TraverseOutcome::Stopped; }
    bool Changed() const { return outcome == TraverseOutcome::Appended || outcome == TraverseOutcome::Reset; }
};

// Tags of the mode options: "1" to "9" the courses, "I" the inverse, "C" the
// curve from PC, "S" the spiral, "R1" to "R5" the resets to NE, SE, SW, NW, AZ.
bool IsResetTag(std::string_view tag);

// One run of the calculation. Never throws: arithmetic that fails, and any
// number the log would show beyond 1e12 in magnitude, give Failed.
TraverseStep AddCourseStep(const TraverseState& state, std::string_view tag, const TraverseEntries& entries);

// The row a reset appends: the direction's code and angle only.
TraverseRow DirectionRow(double azimuth, bool bearings);

// The decimal degrees of an angle entry or cell: an empty text reads 0; a text
// the angle reading refuses has no value. Directions and central angles are
// never negative: a minus sign, which the shown form would drop, is refused.
std::optional<double> AngleEntryDegrees(std::string_view text, bool allowSign = false);

// A number column's shown text in a system (1 English, 2 Metric).
std::string TraverseValueText(double value, std::int32_t system);
// The kept text of a number column: full precision, never in exponent form.
std::string TraverseValueKept(double value);

// The radius of a spiral's chord row as typed: a blank before it unless it is
// negative, up to 15 significant digits.
std::string SpiralRadiusText(double radius);

// A number column's value in another system: times feet per metre towards
// English, divided by it towards Metric.
double ConvertTraverseLength(double value, bool toEnglish);

}  // namespace velmora
