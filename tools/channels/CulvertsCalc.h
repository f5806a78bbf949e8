#pragma once
// The headwater table of a circular culvert: at sixteen headwater elevations
// the flow under inlet control (the inlet as an orifice) and under outlet
// control (the full barrel's entrance, exit and friction losses, through the
// equivalent pipe); the smaller governs, a tie going to inlet control.
#include "frame/core/Units.h"

#include <string>
#include <vector>

namespace velmora {

// The culvert has always computed with this shorter pi; its last shown digits depend on it.
inline constexpr double CulvertPi = 3.141592654;
inline constexpr int CulvertRows = 16;

struct CulvertInput {
    double diameter = 0;      // D, in or mm
    double length = 0;        // L, ft or m
    double roughness = 0;     // n
    double lossCoefficient = 0;   // Ke, entrance and exit together
    double inletCoefficient = 0;  // Cd
    double invertOut = 0;
    double invertIn = 0;
    double tailwater = 0;
    double increment = 0;     // 0 is taken as 1 (see CulvertIncrement)
};

struct CulvertRow {
    double headwater = 0;
    bool inletControl = false;
    double flow = 0;
};

// The step between headwater rows: an increment of 0 becomes 1.
double CulvertIncrement(double increment);

// Sixteen rows from the highest of the tailwater and the two crowns. A zero
// diameter, a barrel without any loss, an increment below 0, or a figure
// beyond 1e12 throws CalcError.
std::vector<CulvertRow> CulvertTable(const CulvertInput& in, MeasurementSystem system);

// The three cell texts of a row: headwater, "IC" or "OC", flow.
std::vector<std::string> CulvertRowTexts(const CulvertRow& row, MeasurementSystem system);

}  // namespace velmora
