#pragma once
// Where two lines fixed at a beginning point and an end point meet. Each line
// is a ray (an azimuth leaving its point) or a circle (a distance about its
// point), as the window's mode says. Qt-free: the window hands over its six
// entry texts and the mode and shows the seven grid rows that come back.
#include <array>
#include <string>

namespace velmora {

enum class IntersectMode {
    BearingBearing = 0,    // "B/B": a ray from each point
    BearingDistance = 1,   // "B/D": a ray from the beginning, a circle about the end
    DistanceDistance = 2,  // "D/D": a circle about each point
};

// The option caption ("B/B") and the mode text the report prints ("Bearing/Bearing").
const char* IntersectModeCaption(IntersectMode mode);
const char* IntersectModeText(IntersectMode mode);

inline constexpr const char* IntersectWaitingText = "Awaiting valid data entry...";
inline constexpr const char* IntersectPointText = "Line definition in Coordinates is a point";
inline constexpr const char* IntersectParallelText = "Parallel lines, no solution";
inline constexpr const char* IntersectNoMeetText = "Rays do not intersect ...";
inline constexpr const char* IntersectOkText = "Data entry okay";

inline constexpr int IntersectGridRows = 7;
inline constexpr int IntersectGridColumns = 5;
// Row captions, then azimuth, distance, northing and easting.
using IntersectGrid = std::array<std::array<std::string, IntersectGridColumns>, IntersectGridRows>;

struct IntersectingLinesInput {
    // The entries as they hold their values: Beg North, Beg East, End North,
    // End East, then the beginning and the end value (an azimuth in shown or
    // d.mmss form, or a distance, by the mode). "" is an empty entry.
    std::array<std::string, 6> entries;
    IntersectMode mode = IntersectMode::BearingBearing;
};

struct IntersectPoint {
    double north = 0;
    double east = 0;
};

struct IntersectingLinesResult {
    bool solved = false;  // Print may be enabled; any other outcome disables it
    std::string status;
    IntersectGrid cells;  // what the grid shows: seven rows, "" where blank
    bool hasFirst = false;
    IntersectPoint first;
    bool hasSecond = false;  // a second solution is shown in rows 4 to 6
    IntersectPoint second;
};

// The whole run on the entries. Never throws: an arithmetic failure ends on
// the waiting text with the rows written before it, and so does a solution on
// a given point (or within rounding of it: its distance shows as 0.000), which
// has no course.
IntersectingLinesResult CalculateIntersectingLines(const IntersectingLinesInput& in);

}  // namespace velmora
