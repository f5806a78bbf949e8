#pragma once
// Horizontal sight distance: for a centreline radius R and the distance M
// from the centreline to an obstacle inside the curve, the sight distance
// along the arc and along the chord. Qt-free: the window calls
// RequestHorizontalSightRow when a cell edit of a row is accepted.
#include "frame/core/Checked.h"
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct HorizontalSightResult {
    enum class Outcome { Waiting, Refused, Failed, Solved };
    Outcome outcome = Outcome::Waiting;
    std::string status;
    // Print's new state; empty when the request leaves it as it is (a row
    // with one input still missing).
    std::optional<bool> printEnabled;
    // Valid when Solved. The texts are what the four cells show; the cells
    // keep the full values.
    double radius = 0.0;
    double distance = 0.0;
    double halfChord = 0.0;
    double angle = 0.0;  // half the central angle of the sight line, radians
    double arc = 0.0;
    double chord = 0.0;
    std::string radiusText;
    std::string distanceText;
    std::string arcText;
    std::string chordText;
};

// What the four cells show in a system, whoever wrote them: the calculation,
// the user or the units switch ("###0.00" English, "###0.000" Metric).
inline const char* HorizontalSightCellPattern(int system) { return system == 2 ? "###0.000" : "###0.00"; }

inline constexpr const char* HorizontalSightWaitingText = "Awaiting Valid Data Entry ...";
inline constexpr const char* HorizontalSightOkText = "Data OK";
inline constexpr const char* HorizontalSightRadiusText = "Center Line Radius must be larger than 0";
inline constexpr const char* HorizontalSightDistanceText = "Distance to Obstacle must be larger than 0";

// The row calculation on the two inputs, its texts in the system's format.
HorizontalSightResult CalculateHorizontalSightRow(double radius, double distance, int system = 1);

// The request for an edited row, from the texts of its two input cells: a
// missing input waits; a text that is not a number is a calculation error.
HorizontalSightResult RequestHorizontalSightRow(std::string_view radiusCell, std::string_view distanceCell,
                                                int system = 1);

// A cell value in the other system: to Metric times 0.3048, to English
// divided by it, kept in full; the text is what the cell shows in the new
// system (HorizontalSightCellPattern).
struct SightCellValue {
    double value = 0.0;
    std::string text;
};
SightCellValue ConvertHorizontalSightCell(double value, int newSystem);

}  // namespace velmora
