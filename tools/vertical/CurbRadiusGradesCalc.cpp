#include "tools/vertical/CurbRadiusGradesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "tools/vertical/IntersectTangentsCalc.h"

#include <cmath>

namespace velmora {

namespace {


double Shown(double v) {
    if (!(std::fabs(v) < LargestShownValue)) throw CalcError("value beyond the printable range");
    return v;
}

// The layout's curves and the grade lines around them, for the profile.
struct CurbProfile {
    double x1, y1, g1, x2, y2, g2;
    std::vector<CurbCurve> curves;

    double ElevationAt(double x) const {
        const CurbCurve& k1 = curves[0];
        const double half1 = k1.length / 2.0;
        if (k1.centre - half1 <= x && x <= k1.centre + half1) return OnCurve(k1, x);
        if (curves.size() > 1) {
            const CurbCurve& k2 = curves[1];
            const double half2 = k2.length / 2.0;
            if (k2.centre - half2 <= x && x <= k2.centre + half2) return OnCurve(k2, x);
        }
        if (x <= k1.centre) return Finite(y1 + (x - x1) * g1);
        if (curves.size() > 1 && x <= curves[1].centre)
            return Finite(curves[1].elevation + (x - curves[1].centre) * curves[1].backGrade);
        return Finite(y2 - (x2 - x) * g2);
    }

    static double OnCurve(const CurbCurve& k, double x) {
        const double b = k.centre - k.length / 2.0;
        const double eb = k.elevation - (k.centre - b) * k.backGrade;
        const double m = (k.length / 8.0) * (k.aheadGrade - k.backGrade);
        const double q = CheckedDiv(x - b, k.length / 2.0);
        return Finite(eb + (x - b) * k.backGrade + q * q * m);
    }
};

CurbCurve MakeCurve(double centre, double elevation, double back, double ahead, double length) {
    CurbCurve k;
    k.centre = centre;
    k.elevation = elevation;
    k.backGrade = back;
    k.aheadGrade = ahead;
    k.length = length;
    k.middleOrdinate = Finite((length / 8.0) * (ahead - back));
    return k;
}

std::string GradeText(int sys, double grade) { return FormatLength(sys, Shown(100.0 * grade)) + " %"; }

std::array<std::string, 13> CurveColumn(const CurbCurve& k, int sys) {
    const double half = k.length / 2.0;
    std::array<std::string, 13> col;
    col[0] = FormatStationBySystem(Shown(k.centre - half), sys);
    col[1] = FormatLength(sys, Shown(k.elevation - half * k.backGrade));
    col[2] = FormatLength(sys, Shown(k.length));
    col[3] = FormatLength(sys, Shown(k.middleOrdinate));
    col[4] = GradeText(sys, k.backGrade);
    col[5] = GradeText(sys, k.aheadGrade);
    col[6] = FormatStationBySystem(Shown(k.centre), sys);
    col[7] = FormatLength(sys, Shown(k.elevation));
    col[8] = FormatLength(sys, Shown(k.elevation + k.middleOrdinate));
    col[9] = k.hasHighLow ? FormatStation(sys, Shown(k.highLowStation)) : "None";
    col[10] = k.hasHighLow ? FormatLength(sys, Shown(k.highLowElevation)) : "None";
    col[11] = FormatStation(sys, Shown(k.centre + half));
    col[12] = FormatLength(sys, Shown(k.elevation + half * k.aheadGrade));
    return col;
}

}  // namespace

CurbRadiusGradesResult CalculateCurbRadiusGrades(const CurbRadiusGradesInput& in) {
    CurbRadiusGradesResult out;
    out.status = CurbWaitingText;
    if (!in.beginStation || !in.beginElevation || !in.beginGrade || !in.length || !in.endElevation ||
        !in.endGrade)
        return out;

    const int sys = in.system;
    const bool english = sys == 1;
    const double nearEnd = english ? 5.0 : 1.5;
    const double minLength = english ? 10.0 : 3.0;
    try {
        CurbProfile p;
        p.x1 = Finite(*in.beginStation);
        p.y1 = Finite(*in.beginElevation);
        p.g1 = Finite(*in.beginGrade / 100.0);
        const double len = Finite(*in.length);
        p.y2 = Finite(*in.endElevation);
        p.g2 = Finite(*in.endGrade / 100.0);
        p.x2 = Finite(p.x1 + len);
        // A return of no length has no chord; a negative one has no meaning.
        if (len < 0.0) throw CalcError("negative length of curve");

        const std::optional<ProfilePoint> pi =
            GradeLineIntersection(p.x1, p.y1, p.g1, p.x2, p.y2, p.g2, GradeAngleUnit::Radians);
        double c1 = 0, c2 = 0, l1 = 0, l2 = 0;
        CurbLayout layout = CurbLayout::QuarterPair;
        if (pi) {
            const double fromPc = pi->station - p.x1;
            const double toPt = p.x2 - pi->station;
            const bool isNearEnd = fromPc < nearEnd || toPt < nearEnd;
            if (!isNearEnd || in.allowShortCurves) {
                layout = CurbLayout::SingleCurve;
                c1 = pi->station;
                l1 = fromPc > toPt ? 2.0 * toPt : 2.0 * fromPc;
            } else if (len >= 2.0 * minLength) {
                // Two curves of the minimum length, one at each end; a shorter
                // return would make them overlap.
                layout = CurbLayout::EndPair;
                c1 = p.x1 + nearEnd;
                c2 = p.x2 - nearEnd;
                l1 = l2 = minLength;
            }
        }
        if (layout == CurbLayout::QuarterPair) {
            c1 = p.x1 + len / 4.0;
            c2 = p.x2 - len / 4.0;
            l1 = l2 = len / 2.0;
        }
        const double e1 = Finite((c1 - p.x1) * p.g1 + p.y1);
        if (layout == CurbLayout::SingleCurve) {
            p.curves.push_back(MakeCurve(c1, e1, p.g1, p.g2, l1));
        } else {
            const double e2 = Finite(p.y2 - (p.x2 - c2) * p.g2);
            const double gm = CheckedDiv(e2 - e1, c2 - c1);
            p.curves.push_back(MakeCurve(c1, e1, p.g1, gm, l1));
            p.curves.push_back(MakeCurve(c2, e2, gm, p.g2, l2));
        }
        out.layout = layout;

        for (std::size_t i = 0; i < p.curves.size(); ++i) {
            CurbCurve& k = p.curves[i];
            const double gB = k.backGrade, gA = k.aheadGrade;
            if (gB != 0.0 && gA != 0.0 && ((gB < 0.0) != (gA < 0.0))) {
                k.hasHighLow = true;
                k.highLowStation =
                    Finite((k.centre - k.length / 2.0) + std::fabs(gB) / CheckedDiv(std::fabs(gA - gB), k.length));
            }
        }
        for (std::size_t i = 0; i < p.curves.size(); ++i) {
            CurbCurve& k = p.curves[i];
            if (k.hasHighLow) k.highLowElevation = p.ElevationAt(k.highLowStation);
            (i == 0 ? out.column1 : out.column2) = CurveColumn(k, sys);
            if (i == 0) out.secondColumnVisible = p.curves.size() > 1;
        }
        out.curves = p.curves;

        for (int k = 0; k <= 8; ++k) {
            const double x = k == 8 ? p.x2 : Finite(p.x1 + k * (len / 8.0));
            const double y = k == 0 ? p.y1 : k == 8 ? p.y2 : p.ElevationAt(x);
            out.profileStationValues[k] = x;
            out.profileElevationValues[k] = y;
            out.profileStations[k] = FormatStationBySystem(Shown(x), sys);
            out.profileElevations[k] = FormatLength(sys, Shown(y));
        }

        bool tooShort = false;
        for (const CurbCurve& k : p.curves)
            if (k.length > 0.0 && k.length < minLength) tooShort = true;
        if (tooShort && !in.allowShortCurves) {
            CurbRadiusGradesResult refused;
            refused.status = std::string(CurbShortCurveText) + (english ? "10" : "3");
            refused.layout = layout;
            refused.secondColumnVisible = out.secondColumnVisible;
            return refused;
        }
    } catch (const CalcError&) {
        out.status = CurbWaitingText;
        out.printEnabled = false;
        return out;
    }
    out.solved = true;
    out.printEnabled = true;
    out.status = CurbOkText;
    return out;
}

}  // namespace velmora
