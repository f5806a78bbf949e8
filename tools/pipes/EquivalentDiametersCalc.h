#pragma once
// One circular pipe flowing full: its area, wetted perimeter and hydraulic
// radius, and the diameter each of 1 to 10 equal pipes needs to match it by
// equal hydraulic radius, equal area or equal conveyance A·R^(2/3).
#include "frame/core/Units.h"

#include <array>

namespace velmora {

inline constexpr int EquivalentPipeCounts = 10;
inline constexpr int EquivalentMethods = 3;

struct EquivalentDiametersResult {
    double area;       // sq ft or sq m
    double perimeter;  // ft or m
    double radius;     // ft or m
    // [method][N - 1], in the diameter's unit (in or mm).
    std::array<std::array<double, EquivalentPipeCounts>, EquivalentMethods> diameters;
};

// D in inches or millimetres. Throws CalcError when a figure is not finite or
// would be shown beyond 1e12.
EquivalentDiametersResult SolveEquivalentDiameters(double diameter, MeasurementSystem system);

}  // namespace velmora
