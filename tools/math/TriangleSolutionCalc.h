#pragma once
// Plane triangle from three known parts, in five modes. Side i lies opposite
// angle i. Sides are plain numbers; angles are typed as d.mmss (or shown as
// 12°30'00") and read with an upper bound of 180 degrees.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum class TriangleMode { SSS = 0, ASA = 1, SAA = 2, SAS = 3, SSA = 4 };
inline constexpr int TriangleModeCount = 5;

struct TriangleEntryInfo {
    const char* label;  // "Side 1 " (every label ends in one blank)
    const char* kind;   // "Length" or "PositiveAngle"
};

struct TriangleModeInfo {
    const char* caption;   // the option's caption
    const char* modeText;  // its first three letters
    std::array<TriangleEntryInfo, 3> entries;
};

// The five modes in option order.
const std::array<TriangleModeInfo, TriangleModeCount>& TriangleModes();

inline constexpr const char* TriangleNoSolutionText = "No Possible Solution...";
inline constexpr const char* TriangleWaitingText = "Awaiting valid data entry...";

// The grid's rows: "Side 1", "Angle 1", "Side 2", "Angle 2", "Side 3", "Angle 3", "Area".
inline constexpr int TriangleRowCount = 7;
using TriangleColumnTexts = std::array<std::string, TriangleRowCount>;
const std::array<const char*, TriangleRowCount>& TriangleRowNames();

struct TriangleResult {
    enum Outcome {
        Solved,
        NoTriangle,      // the parts admit no triangle
        AngleUnreadable  // an angle text yields no value (over 180, 60 minutes...)
    } outcome = Solved;
    TriangleColumnTexts first;                  // sides and area "####0.000", angles shown d°mm'ss"
    std::optional<TriangleColumnTexts> second;  // the other triangle of SSA, when it is shown
};

// Solves the triangle of the three entry texts in the mode's entry order.
// Throws CalcError when a value is not finite or a side or the area would be
// shown larger than 1e12.
TriangleResult SolveTriangle(TriangleMode mode, const std::array<std::string, 3>& entries);

// The degrees of an angle entry (a d.mmss text or a shown angle), at most 180.
// A text that is no number ("." "-." "4..5" "1-2") gives nothing.
std::optional<double> TriangleAngleDegrees(std::string_view text);

}  // namespace velmora
