#include "tools/vertical/CurbRadiusGradesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/GradeLines.h"

#include <cmath>

namespace velmora {

namespace {


double Shown(double v) {
    if (!(std::fabs(v) < LargestShownValue)) throw CalcError("value beyond the printable range");
    return v;
}

// A curve of the layout with its centre measured from the PC: every station
// of the window is worked relative to the PC and the PC added last, so a
// figure at a decimal half keeps that half within its 15th digit whatever the
// station (a centre taken back out of a large absolute station would not).
struct RelativeCurve {
    double centre = 0.0;  // from the PC
    double elevation = 0.0;
    double backGrade = 0.0;
    double aheadGrade = 0.0;
    double length = 0.0;
    double middleOrdinate = 0.0;
    bool hasHighLow = false;
    double highLow = 0.0;  // from the PC
    double highLowElevation = 0.0;
};

// The layout's curves and the grade lines around them, for the profile;
// stations from the PC.
struct CurbProfile {
    double y1, g1, len, y2, g2;
    std::vector<RelativeCurve> curves;

    double ElevationAt(double t) const {
        const RelativeCurve& k1 = curves[0];
        const double half1 = k1.length / 2.0;
        if (k1.centre - half1 <= t && t <= k1.centre + half1) return OnCurve(k1, t);
        if (curves.size() > 1) {
            const RelativeCurve& k2 = curves[1];
            const double half2 = k2.length / 2.0;
            if (k2.centre - half2 <= t && t <= k2.centre + half2) return OnCurve(k2, t);
        }
        if (t <= k1.centre) return Finite(y1 + t * g1);
        if (curves.size() > 1 && t <= curves[1].centre)
            return Finite(curves[1].elevation + (t - curves[1].centre) * curves[1].backGrade);
        return Finite(y2 - (len - t) * g2);
    }

    static double OnCurve(const RelativeCurve& k, double t) {
        const double half = k.length / 2.0;
        const double b = k.centre - half;
        const double eb = k.elevation - half * k.backGrade;
        const double q = CheckedDiv(t - b, half);
        return Finite(eb + (t - b) * k.backGrade + q * q * k.middleOrdinate);
    }
};

RelativeCurve MakeCurve(double centre, double elevation, double back, double ahead, double length) {
    RelativeCurve k;
    k.centre = centre;
    k.elevation = elevation;
    k.backGrade = back;
    k.aheadGrade = ahead;
    k.length = length;
    k.middleOrdinate = Finite((length / 8.0) * (ahead - back));
    return k;
}

std::string GradeText(int sys, double grade) { return FormatLength(sys, Shown(100.0 * grade)) + " %"; }

std::array<std::string, 13> CurveColumn(const RelativeCurve& k, double pc, int sys) {
    const double half = k.length / 2.0;
    std::array<std::string, 13> col;
    col[0] = FormatStationBySystem(Shown(pc + (k.centre - half)), sys);
    col[1] = FormatLength(sys, Shown(k.elevation - half * k.backGrade));
    col[2] = FormatLength(sys, Shown(k.length));
    col[3] = FormatLength(sys, Shown(k.middleOrdinate));
    col[4] = GradeText(sys, k.backGrade);
    col[5] = GradeText(sys, k.aheadGrade);
    col[6] = FormatStationBySystem(Shown(pc + k.centre), sys);
    col[7] = FormatLength(sys, Shown(k.elevation));
    col[8] = FormatLength(sys, Shown(k.elevation + k.middleOrdinate));
    col[9] = k.hasHighLow ? FormatStation(sys, Shown(pc + k.highLow)) : "None";
    col[10] = k.hasHighLow ? FormatLength(sys, Shown(k.highLowElevation)) : "None";
    col[11] = FormatStation(sys, Shown(pc + (k.centre + half)));
    col[12] = FormatLength(sys, Shown(k.elevation + half * k.aheadGrade));
    return col;
}

CurbCurve Absolute(const RelativeCurve& k, double pc) {
    CurbCurve c;
    c.centre = pc + k.centre;
    c.elevation = k.elevation;
    c.backGrade = k.backGrade;
    c.aheadGrade = k.aheadGrade;
    c.length = k.length;
    c.middleOrdinate = k.middleOrdinate;
    c.hasHighLow = k.hasHighLow;
    c.highLowStation = pc + k.highLow;
    c.highLowElevation = k.highLowElevation;
    return c;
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
        const double x1 = Finite(*in.beginStation);
        p.y1 = Finite(*in.beginElevation);
        p.g1 = Finite(*in.beginGrade / 100.0);
        const double len = Finite(*in.length);
        p.len = len;
        p.y2 = Finite(*in.endElevation);
        p.g2 = Finite(*in.endGrade / 100.0);
        const double x2 = Finite(x1 + len);
        // A return of no length has no chord; a negative one has no meaning.
        if (len < 0.0) throw CalcError("negative length of curve");

        // The PI straight from the two grade lines, measured from the PC: the
        // angles of the lines would bring their arc-tangent's noise into a
        // middle ordinate that is an exact half. The rise of the return is
        // that of the typed elevations, without their binary error.
        const Decimal rise = Decimal::Of(p.y2) - Decimal::Of(p.y1);
        const Decimal backGrade = Decimal::Of(*in.beginGrade) * Decimal::Exact(1, -2);
        const Decimal aheadGrade = Decimal::Of(*in.endGrade) * Decimal::Exact(1, -2);
        const std::optional<GradeCrossing> pi = GradeLineCrossing(Decimal::Of(len), rise, backGrade, aheadGrade);
        double c1 = 0, c2 = 0, l1 = 0, l2 = 0;
        CurbLayout layout = CurbLayout::QuarterPair;
        if (pi) {
            const double fromPc = pi->run;
            const double toPt = pi->runToEnd;
            const bool isNearEnd = fromPc < nearEnd || toPt < nearEnd;
            if (!isNearEnd || in.allowShortCurves) {
                layout = CurbLayout::SingleCurve;
                c1 = fromPc;
                l1 = fromPc > toPt ? 2.0 * toPt : 2.0 * fromPc;
            } else if (len >= 2.0 * minLength) {
                // Two curves of the minimum length, one at each end; a shorter
                // return would make them overlap.
                layout = CurbLayout::EndPair;
                c1 = nearEnd;
                c2 = len - nearEnd;
                l1 = l2 = minLength;
            }
        }
        if (layout == CurbLayout::QuarterPair) {
            c1 = len / 4.0;
            c2 = len - len / 4.0;
            l1 = l2 = len / 2.0;
        }
        const double e1 = Finite(c1 * p.g1 + p.y1);
        if (layout == CurbLayout::SingleCurve) {
            p.curves.push_back(MakeCurve(c1, e1, p.g1, p.g2, l1));
        } else {
            const double e2 = Finite(p.y2 - (len - c2) * p.g2);
            // Both layouts set the centres as far from their ends (len - c2 is
            // c1), so the tangents' rise between the centres is the return's
            // rise less c1 on each grade: worked on the decimals it stands
            // for, not from e2 - e1, where the elevations' binary error would
            // decide a grade on a half.
            const Decimal grades = backGrade + aheadGrade;
            const double gm = CheckedDiv((rise - Decimal::Of(c1) * grades).ToDouble(), c2 - c1);
            p.curves.push_back(MakeCurve(c1, e1, p.g1, gm, l1));
            p.curves.push_back(MakeCurve(c2, e2, gm, p.g2, l2));
        }
        out.layout = layout;

        for (RelativeCurve& k : p.curves) {
            const double gB = k.backGrade, gA = k.aheadGrade;
            if (gB != 0.0 && gA != 0.0 && ((gB < 0.0) != (gA < 0.0))) {
                k.hasHighLow = true;
                k.highLow = Finite((k.centre - k.length / 2.0) + std::fabs(gB) / CheckedDiv(std::fabs(gA - gB), k.length));
            }
        }
        for (std::size_t i = 0; i < p.curves.size(); ++i) {
            RelativeCurve& k = p.curves[i];
            if (k.hasHighLow) k.highLowElevation = p.ElevationAt(k.highLow);
            (i == 0 ? out.column1 : out.column2) = CurveColumn(k, x1, sys);
            if (i == 0) out.secondColumnVisible = p.curves.size() > 1;
        }
        for (const RelativeCurve& k : p.curves) out.curves.push_back(Absolute(k, x1));

        for (int k = 0; k <= 8; ++k) {
            const double t = k == 8 ? len : k * (len / 8.0);
            const double x = k == 8 ? x2 : Finite(x1 + t);
            const double y = k == 0 ? p.y1 : k == 8 ? p.y2 : p.ElevationAt(t);
            out.profileStationValues[k] = x;
            out.profileElevationValues[k] = y;
            out.profileStations[k] = FormatStationBySystem(Shown(x), sys);
            out.profileElevations[k] = FormatLength(sys, Shown(y));
        }

        bool tooShort = false;
        for (const RelativeCurve& k : p.curves)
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
