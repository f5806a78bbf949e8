#include "tools/cogo/AreaBySpiralsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/VectorState.h"
#include "tools/cogo/PolygonAreaCalc.h"

#include <cmath>

namespace velmora {

double DefaultSpiralStep(double span) {
    const double n = std::floor(span / 100);
    if (!(n >= 1)) return 1;
    return n > 9 ? 9 : n;
}

namespace {

SpiralAreaResult Ended(SpiralAreaOutcome outcome, const char* status) {
    SpiralAreaResult r;
    r.outcome = outcome;
    r.status = status;
    return r;
}

// The spiral point at length l in the window's local frame: the tangent at
// the origin points North and the spiral turns toward East whatever the sign
// of a; a positive offset lies inside. The clothoid series is that of
// ClothoidSeries, nested so that 100,001 points stay quick.
AreaCorner SpiralAreaPoint(double a, double l, double offset) {
    const double t = std::fabs(a) * l * l / 20000 * Pi / 180;
    const double t2 = t * t;
    constexpr auto& dx = ClothoidXDivisors;
    constexpr auto& dy = ClothoidYDivisors;
    const double x = l * t * (1.0 / dx[0] - t2 * (1.0 / dx[1] - t2 * (1.0 / dx[2] - t2 * (1.0 / dx[3] - t2 / dx[4]))));
    const double y = l * (1 - t2 * (1.0 / dy[1] - t2 * (1.0 / dy[2] - t2 * (1.0 / dy[3] - t2 / dy[4]))));
    AreaCorner p{y, x};
    if (offset != 0) {
        // Square to the spiral's tangent, by quadrant: cos(90 + t) = -sin t.
        const DirectionComponents square = ComponentsOfDirection(Pi / 2 + t);
        p.north += offset * square.Cos;
        p.east += offset * square.Sin;
    }
    // A point that is not finite makes the sum so, and the sum is checked.
    return p;
}

}  // namespace

SpiralAreaResult CalculateSpiralArea(const SpiralAreaInput& in) {
    for (int i = 0; i <= 3; ++i)
        if (IsEntryEmpty(in.entries[static_cast<size_t>(i)])) return Ended(SpiralAreaOutcome::Missing, SpiralAreaWaitingText);
    try {
        const double ls = Finite(ReadEntryNumber(in.entries[0]));
        const double radius = Finite(ReadEntryNumber(in.entries[1]));
        const double l1 = Finite(ReadEntryNumber(in.entries[2]));
        const double l2 = Finite(ReadEntryNumber(in.entries[3]));
        const double a = Finite(CheckedDiv(1800000, Finite(radius * Pi * ls)));
        if (!(l2 > l1)) return Ended(SpiralAreaOutcome::LengthOrder, SpiralLengthOrderText);
        // The series drifts beyond a quarter turn, on the spiral and on any
        // point of its continuation the stretch reaches.
        const double reach = std::fmax(std::fabs(ls), std::fmax(std::fabs(l1), std::fabs(l2)));
        if (!SpiralAngleInRange(SpiralAngleDegrees(std::fabs(a), reach)))
            return Ended(SpiralAreaOutcome::Failed, SpiralAngleTooLargeText);
        const double span = Finite(l2 - l1);

        // An empty, unreadable, zero or negative interval takes the default one.
        double step = DefaultSpiralStep(span);
        if (!in.entries[4].empty()) {
            const double typed = ReadEntryNumber(in.entries[4]);
            if (typed > 0) step = typed;
        }
        if (span < step) step = span;
        const double offset = in.entries[5].empty() ? 0.0 : Finite(ReadEntryNumber(in.entries[5]));

        // Points at l1 + k*step below l2, then l2 itself; one within a hair of
        // l2 is l2. The count is known before any point is computed.
        const double steps = std::floor(span / step);
        if (!(steps <= static_cast<double>(MaxSpiralAreaPoints))) return Ended(SpiralAreaOutcome::Failed, SpiralAreaWaitingText);
        const double hair = 1e-9 * std::fmax(1.0, std::fabs(l2));
        std::int64_t inner = static_cast<std::int64_t>(steps);
        while (inner > 0 && l1 + static_cast<double>(inner) * step >= l2 - hair) --inner;
        const std::int64_t points = inner + 2;
        if (points > MaxSpiralAreaPoints) return Ended(SpiralAreaOutcome::Failed, SpiralAreaWaitingText);

        // Up to 100,001 points: the loop must not pay for vector state left by others.
        ClearVectorUpperState();
        const AreaCorner first = SpiralAreaPoint(a, l1, offset);
        double sum = 0, prevN = 0, prevE = 0;
        auto add = [&](double l) {
            const AreaCorner p = SpiralAreaPoint(a, l, offset);
            const double n = p.north - first.north, e = p.east - first.east;
            sum += ShoelaceTerm(prevN, prevE, n, e);
            prevN = n;
            prevE = e;
        };
        for (std::int64_t k = 1; k <= inner; ++k) add(l1 + static_cast<double>(k) * step);
        add(l2);

        SpiralAreaResult r;
        r.area = std::fabs(Finite(sum)) / 2;
        AreaTexts texts = AreaResultTexts(r.area, in.system);
        r.outcome = SpiralAreaOutcome::Measured;
        r.status = SpiralAreaOkText;
        r.results[0] = std::move(texts.area);
        r.results[1] = std::move(texts.large);
        r.step = step;
        r.points = points;
        return r;
    } catch (const CalcError&) {
        return Ended(SpiralAreaOutcome::Failed, SpiralAreaWaitingText);
    }
}

}  // namespace velmora
