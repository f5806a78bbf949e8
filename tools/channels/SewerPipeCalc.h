#pragma once
// A circular sewer pipe flowing full under Manning's formula: of flow,
// inside diameter (in or mm), Manning's n and slope (in percent) any one is
// solved from the other three, and each solved set gets its mean velocity.
#include "frame/core/InGridRowSolver.h"
#include "frame/core/Units.h"
#include "tools/channels/SolveTableCalc.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum SewerPipeQuantity { SpFlow = 0, SpDiameter = 1, SpRoughness = 2, SpSlope = 3 };

inline constexpr const char* SewerRoughnessRefusal = "Mannings N must be greater than 0";

// An entry as the solve reads it: a numeric text gives its value, any other 0.
double SewerEntryNumber(std::string_view text);

// The refusal of a solve: n not above 0 while n is not the sought quantity.
std::optional<std::string> SewerPipeRefusal(int quantity, const RowNumbers& values);

// The quantity from the other three (its own slot is not read): flow in cfs
// or cms, diameter in in or mm, slope in percent. Throws CalcError on a
// division by zero, a root or power out of domain, or a result that is not
// finite or lies beyond the largest shown value.
double SolveSewerPipe(int quantity, const RowNumbers& values, MeasurementSystem system);

// The mean velocity of the full pipe, ft/s or m/s (throws CalcError, as a
// diameter of 0 does).
double SewerPipeVelocity(double flow, double diameter, MeasurementSystem system);
// The velocity as the table writes it: two decimals in both systems.
std::string SewerVelocityText(double velocity);

// The shown format of the table's columns 0 to 3 in a system.
std::string SewerCellFormat(int column, MeasurementSystem system);

// A units switch of one row with a flow: flow, diameter and velocity, each
// read as a number (blank reads 0) and written with three decimals towards
// Metric, two towards English. None when the flow cell is blank or the
// system is neither; a cell that would be shown beyond the largest shown
// value has no conversion.
struct SewerRowConversion {
    std::optional<ConvertedCell> flow, diameter, velocity;
};
std::optional<SewerRowConversion> ConvertSewerRow(std::string_view flow, std::string_view diameter,
                                                  std::string_view velocity, MeasurementSystem towards);

}  // namespace velmora
