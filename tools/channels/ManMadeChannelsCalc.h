#pragma once
// Uniform flow in a prismatic trapezoidal channel: the section's area,
// wetted perimeter and top width, Manning's equation both ways, the Froude
// number, and the solve for any one of the six quantities (depth, flowrate,
// bottom width, side slope, channel slope, roughness) from the other five.
// The backwater profile steps through the same relations.
//
// Quantities are in the base units of the measurement system (ft, cfs, ft/s
// or m, cms, m/s); the side slope is H:V, the channel slope V:H. Every
// relation throws CalcError instead of giving an infinity or a NaN.
#include "frame/core/Units.h"

#include <array>
#include <optional>
#include <string>

namespace velmora {

// Manning's factor k (1.486 or 1) and gravity g (32.2 or 9.81) of the system;
// any system but 1 and 2 throws CalcError.
struct ChannelConstants {
    double k = 0;
    double g = 0;
};
ChannelConstants ChannelConstantsFor(MeasurementSystem system);

double TrapezoidArea(double y, double b, double z);       // z·y² + b·y
double TrapezoidPerimeter(double y, double b, double z);  // 2·y·√(z² + 1) + b
double TrapezoidTopWidth(double y, double b, double z);   // 2·z·y + b
// Q = (k / n)·A^(5/3)·S^0.5 / P^(2/3)
double ManningFlow(double A, double P, double S, double n, double k);
// S = (n·Q·P^(2/3) / (k·A^(5/3)))²
double ManningSlope(double A, double P, double Q, double n, double k);
// Fr = √(Q²·T / (g·A³))
double FroudeNumber(double Q, double T, double A, double g);

// Gives the value back; throws CalcError when it is not finite or beyond
// LargestShownValue.
double ShownChannelFigure(double value);

// The six quantities in the order of the window's rows.
enum ChannelQuantity { FlowDepth = 0, Flowrate = 1, BottomWidth = 2, SideSlope = 3, ChannelSlope = 4, Roughness = 5 };
using ChannelQuantities = std::array<double, 6>;

// The solve for one quantity. A search (depth, bottom width, side slope)
// bisects [0, 500] until the flow is within 0.005 of Q in at most 50 passes,
// then settles on the exact root; a search that finds nothing gives its
// message instead of a value.
struct ChannelSolve {
    std::optional<double> value;
    std::string message;
};
ChannelSolve SolveChannelQuantity(const ChannelQuantities& q, ChannelQuantity sought, MeasurementSystem system);

// The passes a search takes before its value is settled (its own test met).
struct ChannelSearch {
    std::optional<double> value;
    int passes = 0;  // of the 50-pass search
};
ChannelSearch SearchChannelQuantity(const ChannelQuantities& q, ChannelQuantity sought, MeasurementSystem system);

// The format a solve writes the sought quantity in.
std::string SolvedQuantityFormat(ChannelQuantity sought);

// What a complete set of six quantities gives.
struct ChannelResults {
    double area = 0;
    double perimeter = 0;
    double velocity = 0;
    double froude = 0;
    std::string regime;  // "Sub-Critical", "Critical" or "Super-Critical"
};
ChannelResults ComputeChannelResults(const ChannelQuantities& q, MeasurementSystem system);
std::string FlowRegime(double froude);

}  // namespace velmora
