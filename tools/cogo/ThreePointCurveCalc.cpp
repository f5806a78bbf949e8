#include "tools/cogo/ThreePointCurveCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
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
        // 1st point meet, worked relative to the 1st point. It is the circle of
        // the chord-and-angle construction (radius = chord 2-3 over twice the
        // sine of the angle at the 1st point, the centre turned off chord 1-2),
        // without that construction's loss of digits: its arc cosine of nearly 1
        // (the first two points nearly opposite) and the azimuths of nearly
        // north-south courses cost up to half the digits on large circles.
        // The chords from the 1st point on the typed decimals: far from the
        // origin a binary difference carries both coordinates' error into
        // every figure of the circle.
        const double dn2 = DecimalDifference(n2, n1), de2 = DecimalDifference(e2, e1);
        const double dn3 = DecimalDifference(n3, n1), de3 = DecimalDifference(e3, e1);
        const double chord12 = std::hypot(dn2, de2);
        const double chord13 = std::hypot(dn3, de3);
        double un = 0, ue = 0;
        if (std::min(chord12, chord13) >= std::ldexp(std::max(chord12, chord13), -400)) {
            // The differences are scaled by a power of two (exactly) to the
            // size of the largest, so their squares neither underflow for
            // points a hair apart nor overflow for points far apart.
            const double largest =
                std::max({std::fabs(dn2), std::fabs(de2), std::fabs(dn3), std::fabs(de3)});
            const int scale = std::ilogb(Finite(largest));
            const double bn = std::ldexp(dn2, -scale);
            const double be = std::ldexp(de2, -scale);
            const double cn = std::ldexp(dn3, -scale);
            const double ce = std::ldexp(de3, -scale);
            const double b2 = Finite(bn * bn + be * be);
            const double c2 = Finite(cn * cn + ce * ce);
            const double twiceArea = Finite(2 * (bn * ce - be * cn));
            un = Finite(std::ldexp(CheckedDiv(ce * b2 - be * c2, twiceArea), scale));
            ue = Finite(std::ldexp(CheckedDiv(bn * c2 - cn * b2, twiceArea), scale));
        } else {
            // One chord so much shorter than the other that squaring it would
            // lose its digits: the same bisectors written with the chords'
            // directions and lengths, where nothing is squared.
            const double bn = dn2 / chord12, be = de2 / chord12;
            const double cn = dn3 / chord13, ce = de3 / chord13;
            const double twiceSine = Finite(2 * (bn * ce - be * cn));
            un = Finite(CheckedDiv(chord12 * ce - chord13 * be, twiceSine));
            ue = Finite(CheckedDiv(bn * chord13 - cn * chord12, twiceSine));
        }
        r.radius = Shown(std::hypot(un, ue));
        r.centreNorth = Shown(n1 + un);
        r.centreEast = Shown(e1 + ue);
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
