#pragma once
// Staking a circular curve by deflection angles and chords from an
// instrument set up on the curve, on a line offset from the centreline.
#include "tools/horizontal/StationListCalc.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The entries as the window holds them (texts, read here).
struct CurveStakingInput {
    std::string radius;            // signed: negative = curve to the left
    std::string delta;             // d.mmss, or the shown text of an earlier run
    std::string beginningStation;  // PC
    std::string interval;
    std::string offset;            // signed: negative = left
    std::string occupiedStation;
    std::vector<std::string> customStations;  // the list's items
    std::int32_t system = 1;
};

// What a run wrote. A field left empty (nullopt) keeps its old text: a
// refusal part-way leaves the earlier fields as they were written.
struct CurveStakingFields {
    std::optional<std::string> deltaEntry;  // the Delta entry rewritten (typed form, then shown angle)
    std::optional<std::string> pcStation;   // result 5
    std::optional<std::string> ptStation;   // result 6
    std::optional<std::string> radius;      // result 8, |R|
    std::optional<std::string> length;      // result 9
    std::optional<std::string> tangent;     // result 10
    std::optional<std::string> delta;       // result 11
    std::optional<std::string> chord;       // result 12
    std::optional<std::string> offset;      // result 13, |o| or "Centerline"
    // Appended to the plain length label of the radius and of the offset:
    // " Left" or " Right"; "" puts the plain label back.
    std::optional<std::string> radiusSide;
    std::optional<std::string> offsetSide;
};

struct CurveStakingResult {
    bool succeeded = false;  // Print enabled, Calculated set, caption "Recalculate"
    std::string status;
    CurveStakingFields fields;
    std::vector<StakingRow> rows;  // the grid, rebuilt by every run
};

inline constexpr std::string_view StakingStatusAwaiting = "Awaiting valid data entry...";
inline constexpr std::string_view StakingStatusOk = "Data entry okay";
// A larger radius is refused like an empty entry: its stations could not be
// shown to the hundredth.
inline constexpr double CurveStakingMaxRadius = 1e12;

// The whole calculation, guard included. Never throws.
CurveStakingResult CalculateCurveStaking(const CurveStakingInput& in);

// The offset radius: the offset line's radius, shorter when the offset lies
// towards the centre of the curve (left of a left curve, right of a right one).
double CurveOffsetRadius(double signedRadius, double signedOffset);

}  // namespace velmora
