/*
 * Works from D in small units and L small units per length unit. The area is πD²/(4L²), the
 * perimeter πD/L and the hydraulic radius D/(4L). For n pipes the three methods reduce to D/n,
 * D/√n and D·n^(-3/8).
 */
#include "tools/pipes/EquivalentDiametersCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"

#include <cmath>

namespace velmora {

EquivalentDiametersResult SolveEquivalentDiameters(double D, MeasurementSystem system) {
    const auto perLength = SmallLengthPerLength(static_cast<std::int16_t>(system));
    if (!perLength) throw CalcError("no measurement system");
    const double L = *perLength;
    EquivalentDiametersResult r{};
    r.area = CheckedShown(Pi * D * D / (4.0 * L * L));
    r.perimeter = CheckedShown(Pi * D / L);
    r.radius = CheckedShown(std::abs(D / (4.0 * L)));
    const double conveyance = r.area * CheckedPow(r.radius, 2.0 / 3.0);
    // The conveyance of a unit diameter: C(D) = this·D^(8/3).
    const double unitConveyance = (Pi / (4.0 * L * L)) * CheckedPow(1.0 / (4.0 * L), 2.0 / 3.0);
    for (int n = 1; n <= EquivalentPipeCounts; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        r.diameters[0][i] = CheckedShown(4.0 * L * r.radius / n);
        r.diameters[1][i] = CheckedShown(CheckedSqrt(4.0 * r.area * L * L / (Pi * n)));
        // For D=12 in English units (L=12) and n=4 this gives 12/4^0.375≈7.13, beside 3 by radius
        // and 6 by area.
        r.diameters[2][i] = CheckedShown(CheckedPow(CheckedDiv(conveyance / n, unitConveyance), 3.0 / 8.0));
    }
    return r;
}

}  // namespace velmora
