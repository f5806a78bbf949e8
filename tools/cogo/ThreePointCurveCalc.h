#pragma once
// The circular curve through three points given by northing and easting: its
// centre (the "Radius Point") and its radius. Qt-free: the window hands over
// its six entry texts and shows what comes back.
#include <array>
#include <string>

namespace velmora {

inline constexpr const char* ThreePointWaitingText = "Awaiting valid data entry...";
inline constexpr const char* ThreePointCollinearText = "All three points are collinear; circular curve cannot be defined";
inline constexpr const char* ThreePointIdenticalText = "2 or more points are identical";
inline constexpr const char* ThreePointOkText = "Data entry okay";

// The pattern of the three results, in both systems.
inline constexpr const char* ThreePointResultFormat = "######0.000";

struct ThreePointCurveInput {
    // Northing and easting of the 1st, 2nd and 3rd point; "" is an empty entry.
    std::array<std::string, 6> entries;
};

struct ThreePointCurveResult {
    bool solved = false;  // Print enabled; every other outcome disables it
    std::string status;
    // Full-precision results (valid when solved) and their shown texts.
    double centreNorth = 0;
    double centreEast = 0;
    double radius = 0;
    std::array<std::string, 3> texts;  // "" unless solved
};

// Never throws: coincident points end on their own text, any other
// arithmetic failure (a result beyond what the fields can show) on the
// shared calculation-error text.
ThreePointCurveResult CalculateThreePointCurve(const ThreePointCurveInput& in);

}  // namespace velmora
