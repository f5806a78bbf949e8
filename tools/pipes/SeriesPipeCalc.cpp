/*
 * Computes a flow through pipes in series. The flow is converted from its small unit once. Then
 * each pipe contributes its friction loss, velocity and minor loss, and its friction and minor
 * resistances are added into `r`. The equivalent diameter comes from the total `r` and is
 * converted back to the small length unit. Each per-pipe figure passes ShownPipeFigure, and each
 * running sum passes Finite.
 */
#include "tools/pipes/SeriesPipeCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/FullPipeManning.h"
#include "frame/core/NumberText.h"

namespace velmora {

SeriesPipesSolution SolveSeriesPipes(double flow, const std::vector<PipeEntry>& pipes, MeasurementSystem system) {
    const FullPipeManning pipe(system);
    // The flow entry is checked against the shown range before it is divided by SmallFlowPerFlow;
    // a zero divisor throws.
    const double Q = CheckedDiv(ShownPipeFigure(flow), pipe.SmallFlowPerFlow());
    SeriesPipesSolution out;
    out.pipes.reserve(pipes.size());
    double frictionSum = 0;
    double minorSum = 0;
    double r = 0;
    for (const PipeEntry& p : pipes) {
        const double D = CheckedDiv(p.diameter, pipe.SmallLengthPerLength());
        SeriesPipeLosses losses;
        losses.frictionLoss = ShownPipeFigure(pipe.FrictionHeadLoss(Q, D, p.length, p.n));
        r = Finite(r + pipe.FrictionResistance(D, p.length, p.n));
        losses.velocity = ShownPipeFigure(pipe.PipeVelocity(Q, D));
        // The minor loss uses the velocity after ShownPipeFigure, the same figure the grid shows.
        losses.minorLoss = ShownPipeFigure(pipe.MinorHeadLoss(losses.velocity, p.k));
        r = Finite(r + pipe.MinorResistance(D, p.k));
        frictionSum = Finite(frictionSum + losses.frictionLoss);
        minorSum = Finite(minorSum + losses.minorLoss);
        out.pipes.push_back(losses);
    }
    // Kept whole: the boxes round once, to the digits they show.
    out.frictionTotal = ShownPipeFigure(frictionSum);
    out.minorTotal = ShownPipeFigure(minorSum);
    out.totalLoss = ShownPipeFigure(Finite(minorSum + frictionSum));
    // EquivalentPipeDiameter works in the pipe length unit; multiplying by SmallLengthPerLength
    // gives in or mm.
    out.equivalentDiameter =
        ShownPipeFigure(Finite(pipe.EquivalentPipeDiameter(r) * pipe.SmallLengthPerLength()));
    return out;
}

std::string EquivalentPipeSentence(double equivalentDiameter, MeasurementSystem system) {
    const bool english = system == EnglishSystem;
    return std::string("If this series of pipes was represented by a single pipe, ") + (english ? "1000 ft" : "1000 m") +
           " long with a Manning's N of " + "0.010, the pipe diameter would be " +
           FormatLength(system, equivalentDiameter) + "  " + (english ? "in" : "mm") + " .";
}

// Columns 2, 3 and 5 use the Friction pattern and 6 the Speed pattern. Columns 0, 1, 4 and any
// others use Length.
std::string SeriesWrittenFormat(int column, MeasurementSystem system) {
    switch (column) {
    case 2:
    case 3:
    case 5: return DisplayFormatFor(system, "Friction");
    case 6: return DisplayFormatFor(system, "Speed");
    default: return DisplayFormatFor(system, "Length");
    }
}

}  // namespace velmora
