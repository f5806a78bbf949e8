/*
 * Works out the wave speed as the rigid-pipe speed in water reduced by the pipe's elasticity. That
 * elasticity term uses a restraint factor chosen by type and, when D/t is at most 20, a
 * wall-thickness correction. The head rise is then dv·a/g for each successive multiple of the
 * velocity step.
 */
#include "tools/pipes/PressureSurgeCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"

#include <cmath>

namespace velmora {

namespace {

// A pipe thinner than this diameter-to-thickness ratio counts as thin-walled.
constexpr double ThinWallLimit = 20.0;

}  // namespace

PressureSurgeResult SolvePressureSurge(const PressureSurgeInput& in, MeasurementSystem system) {
    const bool english = system == EnglishSystem;
    if (!english && system != MetricSystem) throw CalcError("no measurement system");
    // Bulk modulus of water, and the wave speed in water in a rigid pipe.
    const double bulk = english ? 300.0 : 2068.41;
    const double rigidSpeed = english ? 4720.0 : 4720.0 * MetresPerFoot;
    const double g = *GravityFor(static_cast<std::int16_t>(system));
    // A step of 0 is taken as 1, so the rows never all come out zero.
    const double step = in.step == 0 ? 1.0 : in.step;
    const double mu = in.poisson;

    double restraint = 0.0;
    switch (in.restraint) {
    case 1: restraint = 1.25 - mu; break;
    case 2: restraint = 1.0 - mu * mu; break;
    case 3: restraint = 1.0; break;
    default: throw CalcError("no such restraint");
    }
    const double ratio = CheckedDiv(in.diameter, in.thickness);
    double c1 = restraint;
    // For example, D = 10 and t = 1 give ratio 10 and r = 0.1; with type 3 and μ = 0.3, c1 =
    // 0.2·1.3 + 1/1.1 ≈ 1.169.
    if (ratio <= ThinWallLimit) {
        const double r = CheckedDiv(in.thickness, in.diameter);
        c1 = 2.0 * r * (1.0 + mu) + CheckedDiv(restraint, 1.0 + r);
    }
    PressureSurgeResult out;
    out.restraintFactor = Finite(c1);
    out.waveSpeed = CheckedShown(CheckedDiv(rigidSpeed, CheckedSqrt(1.0 + CheckedDiv(bulk, in.modulus) * ratio * c1)));
    out.rows.reserve(SurgeRowCount);
    for (int k = 1; k <= SurgeRowCount; ++k) {
        // Row k holds k·step: a step of 2 gives 2, 4, 6 and so on, each checked before its head
        // rise is worked.
        const double dv = CheckedShown(k * step);
        out.rows.push_back({dv, CheckedShown(dv * out.waveSpeed / g)});
    }
    return out;
}

}  // namespace velmora
