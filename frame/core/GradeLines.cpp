#include "frame/core/GradeLines.h"

#include "frame/core/Checked.h"

#include <utility>

namespace velmora {

namespace {

// The sign of the chord grade dy/dx less the grade g, on the decimals: 0 is a
// point exactly on the grade line through the other point.
int ChordAgainst(const Decimal& dx, const Decimal& dy, const Decimal& g) { return (dy - g * dx).Sign() * dx.Sign(); }

// The crossing from its two runs, exact: the doubles are their nearest, the
// rise that of the back line over the first.
GradeCrossing Crossing(DecimalRatio run, DecimalRatio runToEnd, const Decimal& g1) {
    GradeCrossing c;
    c.run = Finite(run.ToDouble());
    c.runToEnd = Finite(runToEnd.ToDouble());
    c.rise = Finite((run * g1).ToDouble());
    c.exactRun = std::move(run);
    c.exactRunToEnd = std::move(runToEnd);
    return c;
}

}  // namespace

std::optional<GradeCrossing> GradeLineCrossing(const Decimal& dx, const Decimal& dy, const Decimal& g1,
                                               const Decimal& g2) {
    // Two points at one station have no chord grade.
    if (dx.IsZero()) throw CalcError("grade lines from one station");
    // A point on a grade line is on it, decided on the typed decimals. The
    // ending grade is tried first so that two equal grades on one line give
    // the beginning point.
    const int againstAhead = ChordAgainst(dx, dy, g2);
    if (againstAhead == 0) return Crossing(Decimal(), dx, g1);  // the beginning point lies on the ahead line
    const int againstBack = ChordAgainst(dx, dy, g1);
    if (againstBack == 0) return Crossing(dx, Decimal(), g1);  // the end point lies on the back line
    // The chord grade below both grades or above both: the lines do not meet between the points.
    if (againstAhead == againstBack) return std::nullopt;
    // The chord grade lies strictly between the grades, which differ. The
    // crossing's run is (dy - g2 dx) / (g1 - g2) from the beginning point and
    // (g1 dx - dy) / (g1 - g2) back from the end point.
    const Decimal closing = g1 - g2;
    return Crossing(DecimalRatio(dy - g2 * dx, closing), DecimalRatio(g1 * dx - dy, closing), g1);
}

}  // namespace velmora
