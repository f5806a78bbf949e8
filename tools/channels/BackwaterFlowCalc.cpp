#include "tools/channels/BackwaterFlowCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/SettleRoot.h"
#include "frame/core/TypedDecimal.h"
#include "tools/channels/ManMadeChannelsCalc.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr int kRowsBeforeStopRule = 11;
constexpr double kUniformFlowBand = 0.05;
// A double's range holds fewer doublings than this.
constexpr int kDoublingPasses = 2200;

struct Section {
    double area = 0;
    double velocity = 0;
    double velocityHead = 0;
    double energy = 0;  // y + hv + bed elevation
    double frictionSlope = 0;
};

Section SectionAt(const BackwaterInput& in, const ChannelConstants& c, double y, double bed) {
    Section s;
    s.area = TrapezoidArea(y, in.bottomWidth, in.sideSlope);
    const double P = TrapezoidPerimeter(y, in.bottomWidth, in.sideSlope);
    s.velocity = CheckedDiv(in.flow, s.area);
    s.velocityHead = CheckedDiv(Finite(s.velocity * s.velocity), 2 * c.g);
    s.energy = Finite(y + s.velocityHead + bed);
    s.frictionSlope = ManningSlope(s.area, P, in.flow, in.roughness, c.k);
    return s;
}

BackwaterRow ShownRow(double x, double y, double bed, const Section& s) {
    BackwaterRow row;
    row.x = ShownChannelFigure(x);
    row.surface = ShownChannelFigure(Finite(y + bed));
    row.depth = ShownChannelFigure(y);
    row.velocity = ShownChannelFigure(s.velocity);
    row.frictionSlope = ShownChannelFigure(s.frictionSlope);
    return row;
}

// The least depth at or above critical depth, found between 0 and the starting
// depth (which passed the regime test). Without flow every depth is at or
// above critical: 0.
double CriticalDepthAtOrAbove(const BackwaterInput& in, const ChannelConstants& c, double startDepth) {
    if (in.flow == 0) return 0;
    const double q2 = Finite(in.flow * in.flow);
    const SettledBracket settled = SettleBracket(0, startDepth, [&](double y) {
        const double A = TrapezoidArea(y, in.bottomWidth, in.sideSlope);
        // A flow through no area has no bound on its Froude number, also in a
        // triangle, whose top width is 0 there too.
        if (A == 0) return RootSide::Below;
        const double T = TrapezoidTopWidth(y, in.bottomWidth, in.sideSlope);
        // Fr² = Q²·T / (g·A³) at most 1, without dividing by a vanishing area.
        return q2 * T <= c.g * A * A * A ? RootSide::Above : RootSide::Below;
    });
    // Only rounding can put the starting depth below critical depth once it has
    // passed the regime test: it is then the critical depth.
    if (!settled.bracketed) return startDepth;
    return settled.high;
}

// The energy balance of a station: the section's energy less the energy the
// reach's mean friction slope requires. Above critical depth it grows with the
// depth (the specific energy grows and the friction slope falls), so it has
// at most one root there: the subcritical depth.
struct Balance {
    const BackwaterInput& in;
    const ChannelConstants& c;
    double bed = 0;
    double energyPrev = 0;
    double slopePrev = 0;

    double Required(const Section& s) const {
        return Finite(energyPrev + Finite(in.interval * Finite(slopePrev + s.frictionSlope) / 2));
    }
    double operator()(double y) const {
        if (y == 0) {
            // Only without flow, where the empty section carries no velocity and no friction.
            return Finite(bed - Finite(energyPrev + Finite(in.interval * slopePrev / 2)));
        }
        const Section s = SectionAt(in, c, y, bed);
        return Finite(s.energy - Required(s));
    }
};

// The subcritical depth that balances the station's energy, or none when even
// the critical depth holds as much energy as the reach leaves.
std::optional<double> SubcriticalDepth(const Balance& balance, double criticalDepth, double depthBefore) {
    const auto side = [&](double y) { return SideOfRising(balance(y), 0); };
    double lo = criticalDepth;
    double hi = std::max(depthBefore, lo);
    if (hi <= lo) hi = lo > 0 ? 2 * lo : 1;
    // A depth that balances exactly (the depth before, once the profile has
    // come to normal depth) ends the widening: it is the root.
    int doublings = 0;
    while (side(hi) == RootSide::Below) {
        if (++doublings > kDoublingPasses) throw CalcError("no depth above the energy required");
        lo = hi;
        hi = Finite(2 * hi);
    }
    const SettledBracket settled = SettleBracket(lo, hi, side);
    if (!settled.bracketed || (settled.exact && settled.last == criticalDepth)) return std::nullopt;
    // Without a midpoint placed, the bracket was already neighbouring doubles.
    return settled.RootOr(settled.high);
}

}  // namespace

BackwaterProfile ComputeBackwater(const BackwaterInput& in, MeasurementSystem system) {
    const ChannelConstants c = ChannelConstantsFor(system);
    for (double v : {in.flow, in.bottomWidth, in.sideSlope, in.channelSlope, in.roughness, in.surface, in.invert,
                     in.interval})
        Finite(v);
    if (!(in.interval > 0)) throw CalcError("the interval must be above 0");
    BackwaterProfile out;

    // The starting section decides whether there is a backwater profile at all.
    // Both are typed elevations: their difference is taken on the decimals,
    // so a depth of exactly 4.655 at elevation 5000 shows as one.
    const double y0 = DecimalDifference(in.surface, in.invert);
    const double A0 = TrapezoidArea(y0, in.bottomWidth, in.sideSlope);
    const double P0 = TrapezoidPerimeter(y0, in.bottomWidth, in.sideSlope);
    const double T0 = TrapezoidTopWidth(y0, in.bottomWidth, in.sideSlope);
    const double froude2 = CheckedDiv(Finite(Finite(in.flow * in.flow) * T0), Finite(c.g * CheckedPow(A0, 3)));
    if (froude2 > 1) {
        out.outcome = BackwaterOutcome::SuperCritical;
        return out;
    }
    if (ManningFlow(A0, P0, in.channelSlope, in.roughness, c.k) < in.flow) {
        out.outcome = BackwaterOutcome::BelowNormalDepth;
        return out;
    }

    // The first station: its friction slope is the one its depth gives, and
    // the first reach averages it with the second station's.
    Section s = SectionAt(in, c, y0, in.invert);
    out.rows.push_back(ShownRow(0, y0, in.invert, s));
    Balance balance{in, c, in.invert, s.energy, s.frictionSlope};
    const double criticalDepth = CriticalDepthAtOrAbove(in, c, y0);
    double y = y0;

    for (int k = 1; k < BackwaterMaxRows; ++k) {
        const double x = Finite(k * in.interval);
        balance.bed = Finite(in.invert + Finite(x * in.channelSlope));
        const std::optional<double> depth = SubcriticalDepth(balance, criticalDepth, y);
        if (!depth) {
            out.outcome = BackwaterOutcome::CriticalDepth;
            out.rows.clear();
            return out;
        }
        y = *depth;
        s = SectionAt(in, c, y, balance.bed);
        out.rows.push_back(ShownRow(x, y, balance.bed, s));
        balance.energyPrev = balance.Required(s);
        balance.slopePrev = s.frictionSlope;
        if (static_cast<int>(out.rows.size()) >= kRowsBeforeStopRule &&
            std::abs(CheckedDiv(s.frictionSlope - in.channelSlope, in.channelSlope)) < kUniformFlowBand)
            break;
    }
    return out;
}

std::string BackwaterMessage(BackwaterOutcome outcome) {
    switch (outcome) {
    case BackwaterOutcome::SuperCritical: return "Flow regime is super-critical flow.";
    case BackwaterOutcome::BelowNormalDepth: return "Flow begins below normal depth.";
    case BackwaterOutcome::CriticalDepth: return "Flow reaches critical depth.";
    case BackwaterOutcome::Profile: break;
    }
    return "";
}

std::vector<std::string> BackwaterRowTexts(const BackwaterRow& row, MeasurementSystem system) {
    return {FormatLength(system, row.x), FormatLength(system, row.surface), FormatLength(system, row.depth),
            FormatLength(system, row.velocity), FormatPattern(row.frictionSlope, "#0.0000")};
}

}  // namespace velmora
