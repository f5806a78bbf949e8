#include "tools/cogo/ThreePointCurveCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"

#include <cmath>

namespace velmora {

namespace {

// Doubles no longer carry the three decimals the fields show beyond this.
constexpr double kLargestShown = 1e12;

double Shown(double value) {
    if (!(std::fabs(Finite(value)) <= kLargestShown)) throw CalcError("result out of range");
    return value;
}

// A course between two of the points; coincident points have none.
struct PointsIdentical {};
Course Between(double n1, double e1, double n2, double e2) {
    const double dN = Finite(n2 - n1);
    const double dE = Finite(e2 - e1);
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
        const Course c23 = Between(n2, e2, n3, e3);
        const double s = std::fabs(std::sin(c12.Azimuth - c13.Azimuth));
        if (s < 0.000005) {
            r.status = ThreePointCollinearText;
            return r;
        }
        // The chord from the 2nd to the 3rd point over twice the sine of the angle at the 1st.
        const double radius = Finite(CheckedDiv(c23.Distance, 2 * s));
        // The angle at the 1st point between the chord to the 2nd and the radius to the centre.
        const double theta = ClampedArcCos(CheckedDiv(c12.Distance / 2, radius), HalfPiOfPi);
        const double cn1 = Finite(n1 + radius * std::cos(c12.Azimuth + theta));
        const double ce1 = Finite(e1 + radius * std::sin(c12.Azimuth + theta));
        const double cn2 = Finite(n1 + radius * std::cos(c12.Azimuth - theta));
        const double ce2 = Finite(e1 + radius * std::sin(c12.Azimuth - theta));
        // The centre is the candidate whose distance to the 3rd point is nearer the
        // radius: a fixed tolerance picks the wrong one on small and on flat curves.
        const double miss1 = std::fabs(Finite(std::hypot(n3 - cn1, e3 - ce1)) - radius);
        const double miss2 = std::fabs(Finite(std::hypot(n3 - cn2, e3 - ce2)) - radius);
        const bool firstFits = miss1 <= miss2;
        r.centreNorth = Shown(firstFits ? cn1 : cn2);
        r.centreEast = Shown(firstFits ? ce1 : ce2);
        r.radius = Shown(radius);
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
