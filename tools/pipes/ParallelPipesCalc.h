#pragma once
// Pipes in parallel: a total flow divided among up to ten pipes between two
// common points so that every pipe loses the same head. The division is found
// by solving, pass after pass, a linear system whose coefficients are the
// pipes' resistances weighted by their latest flows; once those passes have
// converged, the split is settled exactly on the same equal-loss equations.
#include "frame/core/Units.h"
#include "tools/pipes/PipeRowsCalc.h"

#include <string>
#include <vector>

namespace velmora {

inline constexpr int ParallelPipesMaxPipes = 10;
inline constexpr int ParallelPipesMaxPasses = 50;
inline constexpr const char* ParallelSingularText = "Matrix is singular";

struct ParallelPipeFlow {
    double flow = 0;      // gpm or L/m
    double velocity = 0;  // ft/s or m/s
    double headLoss = 0;  // ft or m, friction and minor losses together
};

struct ParallelPipesSolution {
    enum class Outcome {
        Solved,
        NoFlow,         // the total flow is 0
        Singular,       // a pivot of exactly 0 in some pass
        NoConvergence   // not within the tolerance by the last pass (a negative flow never is)
    } outcome = Outcome::Solved;
    std::vector<ParallelPipeFlow> pipes;
    int passes = 0;  // passes of the weighted iteration
};

// flow in gpm or L/m; one to ten pipes. A zero diameter, more than ten pipes
// or none, or a flow or figure beyond 1e12 throws CalcError.
ParallelPipesSolution SolveParallelPipes(double flow, const std::vector<PipeEntry>& pipes, MeasurementSystem system);

}  // namespace velmora
