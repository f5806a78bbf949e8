#pragma once
// The discharge through an orifice, Q = C·A·√(2·g·h), the head h measured
// from the headwater elevation down to the orifice's centre or, when the
// tailwater stands higher, down to the tailwater. Of flow, area, coefficient
// and headwater elevation any one is solved from the other three; the
// centre and tailwater elevations are always given.
#include "tools/channels/SolveTableCalc.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum OrificeQuantity {
    OrFlow = 0,
    OrArea = 1,
    OrCoefficient = 2,
    OrHeadwater = 3,
    OrCentre = 4,
    OrTailwater = 5
};

inline constexpr const char* OrificeCoefficientRefusal = "Oriface Coeficient must be > 0";

using OrificeTexts = std::array<std::string, 6>;

// The refusal of a solve: the coefficient, read from its text (blank reads
// 0), not above 0 while it is not the sought quantity.
std::optional<std::string> OrificeRefusal(int quantity, std::string_view coefficientText);

struct OrificeSolution {
    double value;      // the sought quantity
    double centre;     // the centre elevation as read
    double tailwater;  // the governing elevation: the higher of centre and tailwater
};

// Solves for the quantity from the entries' texts (the sought one is not
// read). Throws CalcError when a text the computation needs is not a number,
// on a negative head under the root, a division by zero, or a result that is
// not finite or lies beyond the largest shown value.
OrificeSolution SolveOrifice(int quantity, const OrificeTexts& texts, MeasurementSystem system);

// The table's format of a column: flow, area, headwater and tailwater in the
// "Length" format of the system, coefficient and centre in "#0.000".
std::string OrificeCellFormat(int column, MeasurementSystem system);

// A units switch of one cell: columns 0, 1, 3, 4 and 5 converted when
// numeric and written in the "Length" format of the target system; the
// coefficient column and blank or non-numeric cells give none.
std::optional<ConvertedCell> ConvertOrificeCell(int column, std::string_view text, MeasurementSystem towards);

}  // namespace velmora
