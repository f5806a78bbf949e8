#pragma once
// The resultant thrust of internal pressure on a pipe fitting where up to ten
// legs meet. Each leg's pressure force acts on its full cross-section and
// pushes the fitting away from the leg; the forces are added as vectors.
#include "frame/core/Units.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr int ThrustLegRows = 10;
inline constexpr const char* ThrustHorizontalRangeText = "Horizontal Angle must be between 0 and 360";
inline constexpr const char* ThrustVerticalRangeText = "Vertical Angle must be between -90 and 90";
// Kilograms-force per newton; with kPa on mm² the force is in thousandths of newtons.
inline constexpr double ThrustKgPerNewton = 0.101971621298;
// The smallest resultant, in the window's force unit, whose directions are shown.
inline constexpr double ThrustSmallestDirected = 0.01;

// One table row as typed: the diameter (in or mm) and the two angles as d.mmss.
struct ThrustLegCells {
    std::string diameter;
    std::string horizontal;
    std::string vertical;
};

struct ThrustResult {
    enum class Outcome {
        Solved,
        NothingToDo,        // no pressure or no complete row: no results
        HorizontalOutOfRange,
        VerticalOutOfRange
    } outcome = Outcome::NothingToDo;
    int legs = 0;
    // Force unit: lbs (English) or kg (Metric).
    double total = 0;
    double horizontal = 0;
    double vertical = 0;            // the size of the vertical part
    double horizontalDegrees = 0;   // 0 to just under 360, in the legs' convention (0 when not horizontally directed)
    double verticalDegrees = 0;     // -90 to 90, positive upward (0 when not directed)
    bool directed = false;          // the total reaches ThrustSmallestDirected
    // Directed with a part in plan that reaches ThrustSmallestDirected too; a
    // directed thrust without one shows only its vertical direction (straight
    // up or down where there is no part in plan at all).
    bool horizontallyDirected = false;
    // The shown texts: forces in "Standard" form, directions as d°mm'ss" ("" when not directed).
    std::string totalText;
    std::string horizontalText;
    std::string verticalText;
    std::string horizontalAngleText;
    std::string verticalAngleText;
};

// The pressure is read as the entry reads it (an empty text is 0). A row is a
// leg when all three cells hold numbers; the range checks of its angles come
// in row order before anything is computed. An angle cell that does not read
// as d.mmss (minutes or seconds of 60, more than four decimals, a sign other
// than a vertical angle's leading minus), legs of no force at all, a
// non-finite figure or a force beyond 1e12 throws CalcError. A directed
// resultant whose horizontal part is below ThrustSmallestDirected (legs that
// cancel in plan, a thrust straight up or down) is solved with an empty
// horizontal direction text; with exactly no horizontal part its vertical
// direction is +-90 degrees.
ThrustResult CalculateThrust(std::string_view pressureText, const std::vector<ThrustLegCells>& rows,
                             MeasurementSystem system);

// Decimal degrees of a vertical angle typed as d.mmss with an optional
// leading minus; CalcError when the rest is not a valid angle.
double SignedDmsDegrees(std::string_view text);

}  // namespace velmora
