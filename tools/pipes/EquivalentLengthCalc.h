#pragma once
// The equivalent length of a minor loss: the length of the same full pipe
// whose Manning friction loss equals K velocity heads,
//   Le = K·k²·R^(4/3) / (2g·n²),  R = D / (4c),
// solved for any of the four quantities from the other three. D is in inches
// or millimetres, Le in feet or metres.
#include "frame/core/InGridRowSolver.h"
#include "frame/core/Units.h"

#include <optional>
#include <string>

namespace velmora {

enum EquivalentLengthQuantity { ElDiameter = 0, ElRoughness = 1, ElMinorLoss = 2, ElLength = 3 };

// The quantity from the other three (its own slot is not read). Throws
// CalcError on a division by zero, a root or power out of domain, or a
// result that is not finite or lies beyond 1e12.
double SolveEquivalentLength(int quantity, const RowNumbers& values, MeasurementSystem system);

// The cells' formats after an in-grid solve: D, K and Le in the Length
// format of the system, N in "####0.00000".
std::string EquivalentLengthSolvedFormat(int column, MeasurementSystem system);
// The cells' formats when Add writes the entries: D and Le in the Length
// format, N and K in the "Friction" format.
std::string EquivalentLengthAddedFormat(int column, MeasurementSystem system);
// A units switch of one row: the diameter and length cells of a row with a
// diameter, converted towards the system and written in its formats; a
// length that is blank or not a number stays as it is. A cell too large to
// show in the new system (beyond 1e12) is emptied and marks the row
// unshowable. Gives none when the row stays.
struct ConvertedLengthRow {
    std::string diameterValue, diameterText;
    std::optional<std::string> lengthValue, lengthText;
    bool unshowable = false;
};
std::optional<ConvertedLengthRow> ConvertEquivalentLengthRow(const std::string& diameter, const std::string& length,
                                                             MeasurementSystem towards);

// The in-grid instance: all four cells rewritten, Print enabled by every row check.
InGridRowInstance EquivalentLengthRowInstance();

}  // namespace velmora
