#include "tools/channels/CulvertsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalFractions.h"
#include "frame/core/FullPipeManning.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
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
    // The levels and the headwater rows are sums of typed elevations, the
    // diameter and whole steps, taken on the decimals: a row that is exactly
    // -0.005 or 4.655 ft shows as that half, also where it crosses the datum,
    // and no row falls below a level it equals.
    const Decimal diameter = Decimal::Of(D), radius = diameter * ExactHalf();
    const Decimal tailwater = Decimal::Of(in.tailwater);
    const Decimal invertOut = Decimal::Of(in.invertOut), invertIn = Decimal::Of(in.invertIn);
    const Decimal crownOut = invertOut + diameter;
    const Decimal firstHeadwater = std::max({tailwater, crownOut, invertIn + diameter});
    // The inlet orifice's centre, or the tailwater above it; the outlet's crown, or the tailwater above it.
    const double inletLevel = Finite(std::max({tailwater, invertOut + radius, invertIn + radius}).ToDouble());
    const double outletLevel = Finite(std::max(tailwater, crownOut).ToDouble());
    const Decimal step = Decimal::Of(increment);
    const double orifice = Finite(Finite(in.inletCoefficient * A) * CheckedSqrt(2 * pipe.Gravity()));
    // Head = C·Q² through the barrel: entrance and exit, then friction.
    const double resistance = pipe.PipeResistance(D, in.length, in.roughness, in.lossCoefficient);

    std::vector<CulvertRow> rows;
    rows.reserve(CulvertRows);
    for (int k = 0; k < CulvertRows; ++k) {
        CulvertRow row;
        row.headwater = ShownChannelFigure((firstHeadwater + Decimal::Exact(k) * step).ToDouble());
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
