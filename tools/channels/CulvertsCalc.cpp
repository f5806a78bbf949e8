#include "tools/channels/CulvertsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/FullPipeManning.h"
#include "frame/core/NumberText.h"
#include "tools/channels/ManMadeChannelsCalc.h"

#include <algorithm>

namespace velmora {

double CulvertIncrement(double increment) { return increment == 0 ? 1 : increment; }

std::vector<CulvertRow> CulvertTable(const CulvertInput& in, MeasurementSystem system) {
    const FullPipeManning pipe(system, CulvertPi);
    for (double v : {in.diameter, in.length, in.roughness, in.lossCoefficient, in.inletCoefficient, in.invertOut,
                     in.invertIn, in.tailwater, in.increment})
        Finite(v);
    const double increment = CulvertIncrement(in.increment);
    // A falling table would start above the heads it is meant to reach.
    if (increment < 0) throw CalcError("the increment must not be below 0");
    const double D = CheckedDiv(in.diameter, pipe.SmallLengthPerLength());
    const double A = pipe.PipeArea(D);
    const double crownOut = Finite(in.invertOut + D);
    const double crownIn = Finite(in.invertIn + D);
    const double firstHeadwater = std::max({in.tailwater, crownOut, crownIn});
    // The inlet orifice's centre, or the tailwater above it; the outlet's crown, or the tailwater above it.
    const double inletLevel = std::max({in.tailwater, Finite(in.invertOut + D / 2), Finite(in.invertIn + D / 2)});
    const double outletLevel = std::max(in.tailwater, crownOut);
    const double orifice = Finite(Finite(in.inletCoefficient * A) * CheckedSqrt(2 * pipe.Gravity()));
    // Head = C·Q² through the barrel: entrance and exit, then friction.
    const double resistance = pipe.PipeResistance(D, in.length, in.roughness, in.lossCoefficient);

    std::vector<CulvertRow> rows;
    rows.reserve(CulvertRows);
    for (int k = 0; k < CulvertRows; ++k) {
        CulvertRow row;
        row.headwater = ShownChannelFigure(Finite(firstHeadwater + Finite(k * increment)));
        const double inletFlow = Finite(orifice * CheckedSqrt(Finite(row.headwater - inletLevel)));
        const double outletFlow = pipe.EquivalentPipeFlow(resistance, Finite(row.headwater - outletLevel));
        row.inletControl = outletFlow >= inletFlow;
        row.flow = ShownChannelFigure(row.inletControl ? inletFlow : outletFlow);
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> CulvertRowTexts(const CulvertRow& row, MeasurementSystem system) {
    return {FormatLength(system, row.headwater), row.inletControl ? "IC" : "OC", FormatLength(system, row.flow)};
}

}  // namespace velmora
