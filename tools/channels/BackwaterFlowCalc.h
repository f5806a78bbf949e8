#pragma once
// The water-surface profile of gradually varied flow upstream of a known
// water surface in a prismatic trapezoidal channel: the standard step at
// fixed stations x = k·dx (k = 0 to 100), the energy balance with the mean
// friction slope, the depth at each station its subcritical root, bracketed
// above critical depth. The profile ends at the first station after the tenth
// whose friction slope is within 5 % of the channel slope, or at x = 100·dx;
// it fails where no depth above critical balances a station's energy.
#include "frame/core/Units.h"

#include <string>
#include <vector>

namespace velmora {

struct BackwaterInput {
    double flow = 0;           // Q, cfs or cms
    double bottomWidth = 0;    // b
    double sideSlope = 0;      // z, H:V
    double channelSlope = 0;   // S0, V:H
    double roughness = 0;      // n
    double surface = 0;        // WS0, the water surface at the starting section
    double invert = 0;         // z0, the channel bed there
    double interval = 0;       // dx, above 0
};

struct BackwaterRow {
    double x = 0;              // distance upstream of the starting section
    double surface = 0;        // y + z0 + x·S0
    double depth = 0;
    double velocity = 0;
    double frictionSlope = 0;
};

enum class BackwaterOutcome { Profile, SuperCritical, BelowNormalDepth, CriticalDepth };

struct BackwaterProfile {
    BackwaterOutcome outcome = BackwaterOutcome::Profile;
    std::vector<BackwaterRow> rows;  // empty unless the outcome is Profile
};

// The most stations a profile holds.
inline constexpr int BackwaterMaxRows = 101;

// An interval that is not above 0, any other relation without a value (a
// water surface below the invert, a slope of 0 met by the stop rule), or a
// figure beyond 1e12 throws CalcError.
BackwaterProfile ComputeBackwater(const BackwaterInput& in, MeasurementSystem system);

// The status text of an outcome other than Profile ("" for Profile).
std::string BackwaterMessage(BackwaterOutcome outcome);

// The five cell texts of a row in the system's formats.
std::vector<std::string> BackwaterRowTexts(const BackwaterRow& row, MeasurementSystem system);

}  // namespace velmora
