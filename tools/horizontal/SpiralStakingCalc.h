#pragma once
// Staking a clothoid spiral by deflection angles and chords from an
// instrument set up on the spiral, in the spiral's own frame.
#include "tools/horizontal/StationListCalc.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct SpiralStakingInput {
    std::string spiralLength;      // negative: staked backwards from the tangent end
    std::string radius;
    std::string beginningStation;  // the spiral's tangent end
    std::string interval;
    std::string offset;            // positive inside the turn
    std::string occupiedStation;
    std::vector<std::string> customStations;
    std::int32_t system = 1;
};

// What a run wrote; an empty field keeps its old text.
struct SpiralStakingFields {
    std::optional<std::string> firstEndCaption;   // "P.S. Station" or "P.T. Station"
    std::optional<std::string> secondEndCaption;  // "P.S.C. Station" or "P.C.S. Station"
    std::optional<std::string> firstEnd;          // result 5, "#####0.000"
    std::optional<std::string> secondEnd;         // result 6
    std::optional<std::string> length;            // result 8, |Ls|
    std::optional<std::string> parameter;         // result 9, the spiral rate a (hidden)
    std::optional<std::string> spiralAngle;       // result 10
    std::optional<std::string> x;                 // result 11
    std::optional<std::string> y;                 // result 12
    std::optional<std::string> offset;            // result 13
    std::optional<std::string> direction;         // result 14 (hidden)
};

struct SpiralStakingResult {
    bool succeeded = false;  // Print enabled, Calculated set, caption "Recalculate"
    std::string status;      // empty: an elements-only run that reached its end
    // Print: true or false when the run sets it, empty when it leaves it.
    std::optional<bool> printEnabled;
    SpiralStakingFields fields;
    std::vector<StakingRow> rows;
    bool rowsCleared = false;  // the run emptied the grid (rows then holds the new ones)
};

inline constexpr std::string_view SpiralStakingIntervalAtLeastOne = "Interval must be at least 1";

// The calculation. elementsOnly stops once the two end stations are written
// (the first of the two runs made when an entry is left). Never throws.
SpiralStakingResult CalculateSpiralStaking(const SpiralStakingInput& in, bool elementsOnly);

}  // namespace velmora
