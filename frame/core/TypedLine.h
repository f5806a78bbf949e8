#pragma once
// The straight line through two typed points, read at a typed abscissa: a
// grid's linear interpolation, a hydrograph between its points.
#include <optional>

namespace velmora {

// The ordinate at `at` of the line through (a1, b1) and (a2, b2), none when
// a1 and a2 are the same decimal. All five are taken as the decimals they
// stand for (Decimal::Of), and the value is the quotient
// (b1 (a2 - a1) + (at - a1)(b2 - b1)) / (a2 - a1) of two exact decimals,
// divided once: abscissas far from 0 keep the digits of their differences,
// and a value that is a true half of its last shown digit stays one. A value
// beyond the double range throws CalcError.
std::optional<double> DecimalLineValue(double a1, double b1, double a2, double b2, double at);

}  // namespace velmora
