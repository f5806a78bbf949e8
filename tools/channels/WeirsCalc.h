#pragma once
// The discharge over a weir, Q = C·L·H^1.5, with the weir coefficient C
// typed by the user: of flow, weir length, coefficient and head any one is
// solved from the other three, in the entries or in a row of the table.
// C has the units of √g (length^½ per second), so it changes with the
// measurement system by √0.3048.
#include "frame/core/InGridRowSolver.h"
#include "tools/channels/SolveTableCalc.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum WeirQuantity { WrFlow = 0, WrLength = 1, WrCoefficient = 2, WrHead = 3 };

inline constexpr const char* WeirHeadRefusal = "Head cannot be zero or less.";

// English coefficient per Metric coefficient: 1 / √0.3048.
inline const double WeirCoefficientFactor = 1.0 / std::sqrt(MetresPerFoot);

// The refusal of a solve: a head not above 0 while the head is not sought.
std::optional<std::string> WeirRefusal(int quantity, const RowNumbers& values);

// The quantity from the other three (its own slot is not read). Throws
// CalcError on a division by zero, a power out of domain, or a result that
// is not finite or lies beyond the largest shown value.
double SolveWeir(int quantity, const RowNumbers& values);

// The format a row solve writes a column in: flow in the "Flow" format of
// the system, length and head in the "Length" format, C in "#0.000".
std::string WeirCellFormat(int column, MeasurementSystem system);

// The in-grid instance: the solved cell alone is written, the head refusal
// is asked first, and Add's row move copies nothing into the entries.
InGridRowInstance WeirRowInstance();

// A units switch of one cell: flow, length and head by their factors in the
// target system's formats, the coefficient by √0.3048 in "#0.000"; blank
// and non-numeric cells give none.
std::optional<ConvertedCell> ConvertWeirCell(int column, std::string_view text, MeasurementSystem towards);

}  // namespace velmora
