#pragma once
// The speed of a pressure wave in a water-filled pipe from its diameter, wall
// thickness, modulus of elasticity, Poisson's ratio and restraint, and the
// head rise dH = dV·a/g for sixteen multiples of a velocity decrease.
#include "frame/core/Units.h"

#include <vector>

namespace velmora {

inline constexpr int SurgeRowCount = 16;

struct PressureSurgeInput {
    double diameter = 0;   // in or mm
    double thickness = 0;  // in or mm
    double modulus = 0;    // ksi or MPa
    double poisson = 0;
    double step = 0;       // fps or m/s; 0 counts as 1
    int restraint = 1;     // 1 anchored at the upper end, 2 anchored throughout, 3 expansion joints
};

struct SurgeRow {
    double velocityDecrease;
    double headRise;
};

struct PressureSurgeResult {
    double restraintFactor;
    double waveSpeed;  // fps or m/s
    std::vector<SurgeRow> rows;
};

// Throws CalcError on a zero diameter, thickness or modulus, a negative value
// under the root, or any figure that is not finite or would be shown beyond 1e12.
PressureSurgeResult SolvePressureSurge(const PressureSurgeInput& in, MeasurementSystem system);

}  // namespace velmora
