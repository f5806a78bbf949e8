#include "tools/channels/BackwaterFlowCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "tools/channels/ManMadeChannelsCalc.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int kPasses = 50;
constexpr double kEnergyTolerance = 0.001;
// Substitutions after the 0.001 test is met, until the depth settles.
constexpr int kSettlePasses = 200;
constexpr double kSettleTolerance = 1e-9;
constexpr int kRowsBeforeStopRule = 11;
constexpr double kUniformFlowBand = 0.05;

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

}  // namespace

BackwaterProfile ComputeBackwater(const BackwaterInput& in, MeasurementSystem system) {
    const ChannelConstants c = ChannelConstantsFor(system);
    for (double v : {in.flow, in.bottomWidth, in.sideSlope, in.channelSlope, in.roughness, in.surface, in.invert,
                     in.interval})
        Finite(v);
    if (!(in.interval > 0)) throw CalcError("the interval must be above 0");
    BackwaterProfile out;

    // The starting section decides whether there is a backwater profile at all.
    const double y0 = Finite(in.surface - in.invert);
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
    double energyPrev = s.energy;
    double slopePrev = s.frictionSlope;
    double y = y0;

    for (int k = 1; k < BackwaterMaxRows; ++k) {
        const double x = Finite(k * in.interval);
        const double bed = Finite(in.invert + Finite(x * in.channelSlope));
        bool accepted = false;
        double required = 0;
        for (int pass = 1; pass <= kPasses && !accepted; ++pass) {
            s = SectionAt(in, c, y, bed);
            required = Finite(energyPrev + Finite(in.interval * (slopePrev + s.frictionSlope) / 2));
            if (std::abs(required - s.energy) < kEnergyTolerance) {
                accepted = true;
                if (k == 1) out.secondRowPasses = pass;
            } else {
                y = Finite(required - bed - s.velocityHead);
            }
        }
        if (!accepted) {
            out.outcome = BackwaterOutcome::NoSolution;
            out.rows.clear();
            return out;
        }
        // The station has its depth; the same substitution goes on until the
        // shown digits are those of the balanced depth.
        for (int extra = 0; extra < kSettlePasses; ++extra) {
            const double next = Finite(required - bed - s.velocityHead);
            const bool agreed = std::abs(next - y) <= kSettleTolerance * std::abs(next);
            y = next;
            s = SectionAt(in, c, y, bed);
            required = Finite(energyPrev + Finite(in.interval * (slopePrev + s.frictionSlope) / 2));
            if (agreed) break;
        }
        out.rows.push_back(ShownRow(x, y, bed, s));
        energyPrev = required;
        slopePrev = s.frictionSlope;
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
    case BackwaterOutcome::NoSolution: return "Solution not determined in 50 iterations.";
    case BackwaterOutcome::Profile: break;
    }
    return "";
}

std::vector<std::string> BackwaterRowTexts(const BackwaterRow& row, MeasurementSystem system) {
    return {FormatLength(system, row.x), FormatLength(system, row.surface), FormatLength(system, row.depth),
            FormatLength(system, row.velocity), FormatPattern(row.frictionSlope, "#0.0000")};
}

}  // namespace velmora
