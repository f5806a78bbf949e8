#pragma once
// Where two grade lines of a profile cross: Intersect Tangents finds its PI
// with it, Curb Radius Grades the PI of a return.
#include "frame/core/DecimalQuotient.h"

#include <optional>

namespace velmora {

// Where two grade lines cross, measured from the beginning point: the back
// line leaves it on grade g1, the ahead line passes through the end point
// (dx, dy) from it (dx > 0) on grade g2 (grades as fractions, rise over run).
// The inputs are the decimals of the problem (typed figures and their exact
// differences); the runs to the crossing from either point come straight
// from the two lines' equations, each numerator exact on those decimals, so
// a crossing at a decimal half of the entries keeps that half within its
// last digit. Nothing when the lines do not meet between the points (the
// chord grade below both grades or above both); a point on the other line
// (the chord exactly on one grade, decided on the decimals) is the crossing.
// Throws CalcError when dx is 0 or on an arithmetic failure.
struct GradeCrossing {
    // The runs exactly, as ratios of the decimals, for figures worked on from them.
    DecimalRatio exactRun;       // from the beginning point
    DecimalRatio exactRunToEnd;  // from the crossing to the end point
    // Their nearest doubles, and the rise from the beginning point.
    double run = 0.0;
    double runToEnd = 0.0;
    double rise = 0.0;
};
std::optional<GradeCrossing> GradeLineCrossing(const Decimal& dx, const Decimal& dy, const Decimal& g1,
                                               const Decimal& g2);

}  // namespace velmora
