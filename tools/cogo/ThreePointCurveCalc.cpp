#include "tools/cogo/ThreePointCurveCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {


double Shown(double value) {
    if (!(std::fabs(Finite(value)) <= LargestShownValue)) throw CalcError("result out of range");
    return value;
}

// A course between two of the points; coincident points have none.
struct PointsIdentical {};
Course Between(double n1, double e1, double n2, double e2) {
    const double dN = DecimalDifference(n2, n1);
    const double dE = DecimalDifference(e2, e1);
    if (dN == 0 && dE == 0) throw PointsIdentical{};
    return InverseCourse(dN, dE);
}

}  // namespace

ThreePointCurveResult CalculateThreePointCurve(const ThreePointCurveInput& in) {
    ThreePointCurveResult r;
    r.status = ThreePointWaitingText;
    for (const std::string& e : in.entries) {
        if (IsEntryEmpty(e)) return r;
    }
    try {
        std::array<double, 6> v{};
        for (size_t i = 0; i < v.size(); ++i) v[i] = Finite(ParseNumber(in.entries[i]));
        const auto [n1, e1, n2, e2, n3, e3] = v;
        const Course c12 = Between(n1, e1, n2, e2);
        const Course c13 = Between(n1, e1, n3, e3);
        Between(n2, e2, n3, e3);
        const double s = std::fabs(SinOfDirection(c12.Azimuth - c13.Azimuth));
        if (s < 0.000005) {
            r.status = ThreePointCollinearText;
            return r;
        }
        // The centre where the perpendicular bisectors of the chords from the
        // 1st point meet. It is the circle of the chord-and-angle construction
        // (radius = chord 2-3 over twice the sine of the angle at the 1st
        // point, the centre turned off chord 1-2), without that construction's
        // loss of digits: its arc cosine of nearly 1 and the azimuths of nearly
        // north-south courses cost up to half the digits on large circles.
        // With the chords b and c from the 1st point the centre lies at
        //   (c_e |b|^2 - b_e |c|^2, b_n |c|^2 - c_n |b|^2) / (2 (b_n c_e - b_e c_n))
        // from it: a ratio of the typed decimals, worked exactly here and
        // divided once, the 1st point's coordinates taken into the numerator
        // so no binary sum cancels (a centre on an exact half of the shown
        // unit rounds as a half wherever the points are placed). Nothing is
        // squared in binary, so points a hair apart or far apart keep their
        // digits too.
        const Decimal N1 = Decimal::Of(n1), E1 = Decimal::Of(e1);
        const Decimal bn = Decimal::Of(n2) - N1, be = Decimal::Of(e2) - E1;
        const Decimal cn = Decimal::Of(n3) - N1, ce = Decimal::Of(e3) - E1;
        const Decimal b2 = bn * bn + be * be;
        const Decimal c2 = cn * cn + ce * ce;
        const Decimal twiceArea = Decimal::Exact(2) * (bn * ce - be * cn);
        const Decimal towardNorth = ce * b2 - be * c2;
        const Decimal towardEast = bn * c2 - cn * b2;
        const double un = NearestQuotient(towardNorth, twiceArea);
        const double ue = NearestQuotient(towardEast, twiceArea);
        r.radius = Shown(std::hypot(un, ue));
        r.centreNorth = Shown(NearestQuotient(N1 * twiceArea + towardNorth, twiceArea));
        r.centreEast = Shown(NearestQuotient(E1 * twiceArea + towardEast, twiceArea));
    } catch (const PointsIdentical&) {
        r.status = ThreePointIdenticalText;
        return r;
    } catch (const CalcError&) {
        r.status = CalculationErrorText;
        return r;
    }
    r.texts = {FormatPattern(r.centreNorth, ThreePointResultFormat), FormatPattern(r.centreEast, ThreePointResultFormat),
               FormatPattern(r.radius, ThreePointResultFormat)};
    r.solved = true;
    r.status = ThreePointOkText;
    return r;
}

}  // namespace velmora
