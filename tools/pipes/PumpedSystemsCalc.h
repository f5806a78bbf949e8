#pragma once
// A pump driving water through one pipe against a static head: the flow at
// which the pump head (a quadratic curve in the pump's flow unit) less the
// pipe's friction loss equals the head to overcome, found by bisection.
#include "frame/core/Units.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int PumpedSystemMaxPasses = 100;
inline constexpr double PumpedSystemTolerance = 0.005;  // ft or m of head
inline constexpr double PumpedSystemTopFlow = 100000;   // cfs or cms
inline constexpr const char* PumpedNotFoundText = "Solution not determined in 100 iterations";
inline constexpr const char* PumpedNotAvailableText = "n/a";

// The pump flow per unit of pipe flow: 448.8 (gpm per cfs) for 1, 3600
// (cubic metres per hour per cms) for 2, 0 otherwise.
double LiqNum(std::int16_t un);

struct PumpedSystemInput {
    double diameter = 0;  // in or mm
    double length = 0;    // ft or m
    double n = 0;
    double head = 0;      // head to overcome, ft or m
    double a = 0;         // pump curve H = A·Qp² + B·Qp + H0, Qp in gpm or cu. m/hr
    double b = 0;
    double h0 = 0;
};

struct PumpedSystemSolution {
    bool found = false;
    int passes = 0;        // passes of the search that found (or missed) the point
    double pumpFlow = 0;   // gpm or cu. m/hr
    double pumpHead = 0;   // ft or m
    double pipeLoss = 0;   // ft or m
};

// The search keeps its bracket, its 100 passes and its 0.005 test of whether a
// point exists; a point found is then settled on the same balance until the
// bracket's ends are neighbouring doubles. A zero diameter, an
// overflow, or an entry or figure beyond 1e12 throws CalcError.
PumpedSystemSolution SolvePumpedSystem(const PumpedSystemInput& in, MeasurementSystem system);

// The pump coefficients A, B and H0 (index 0, 1, 2) converted between systems
// at full precision: towards Metric times 5.9086, 1.342 and 0.3048, towards English
// divided by them. "" for an empty or non-numeric text or a figure too large
// to show (beyond 1e12).
std::string ConvertPumpCoefficient(std::string_view text, int coefficient, bool towardsMetric);

}  // namespace velmora
