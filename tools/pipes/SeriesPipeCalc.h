#pragma once
// Pipes in series: one flow through a chain of pipes. Each pipe's friction
// and minor head loss and velocity, the three totals, and the diameter of the
// equivalent pipe (1000 ft or m long, N 0.010) that loses the same head.
#include "frame/core/Units.h"
#include "tools/pipes/PipeRowsCalc.h"

#include <string>
#include <vector>

namespace velmora {

struct SeriesPipeLosses {
    double frictionLoss = 0;  // ft or m
    double minorLoss = 0;     // ft or m
    double velocity = 0;      // ft/s or m/s
};

struct SeriesPipesSolution {
    std::vector<SeriesPipeLosses> pipes;
    // The sums in full; only the total boxes round them.
    double frictionTotal = 0;
    double minorTotal = 0;
    double totalLoss = 0;
    double equivalentDiameter = 0;  // in or mm
};

// flow in gpm or L/m. No pipe at all, a zero diameter, a series without
// resistance (every N and K zero), or a flow or figure beyond 1e12 throws
// CalcError.
SeriesPipesSolution SolveSeriesPipes(double flow, const std::vector<PipeEntry>& pipes, MeasurementSystem system);

// "If this series of pipes was represented by a single pipe, 1000 ft long with
// a Manning's N of 0.010, the pipe diameter would be 7.79  in ."
std::string EquivalentPipeSentence(double equivalentDiameter, MeasurementSystem system);

// The grid's seven columns: the entries (diameter, length, N, K), then the
// friction head loss, minor head loss and velocity.
inline constexpr int SeriesPipeColumns = 7;
// How a cell is written: the report prints it so (the grid shows it rounded further).
std::string SeriesWrittenFormat(int column, MeasurementSystem system);

}  // namespace velmora
