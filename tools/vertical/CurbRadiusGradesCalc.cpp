#include "tools/vertical/CurbRadiusGradesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalFractions.h"
#include "frame/core/NumberText.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/GradeLines.h"
#include "frame/core/TypedDecimal.h"

#include <cmath>
#include <utility>

namespace velmora {

namespace {

double Shown(double v) {
    if (!(std::fabs(v) < LargestShownValue)) throw CalcError("value beyond the printable range");
    return v;
}

// The nearest double of an exact figure, checked against what a field can show.
double Shown(const DecimalRatio& v) { return Shown(v.ToDouble()); }

// A curve of the layout, every figure an exact ratio of the typed decimals,
// its centre measured from the PC. A figure is rounded once, when it is
// shown, so one that is a true half of its shown unit reads as that half
// wherever the return lies: worked in binary, an elevation or a middle
// ordinate near 0 cancelled the larger values' error into its last digit.
struct RelativeCurve {
    DecimalRatio centre;  // from the PC
    DecimalRatio elevation;
    DecimalRatio backGrade;
    DecimalRatio aheadGrade;
    DecimalRatio length;
    DecimalRatio middleOrdinate;
    bool hasHighLow = false;
    DecimalRatio highLow;  // from the PC
    DecimalRatio highLowElevation;
};

// The layout's curves and the grade lines around them, for the profile;
// stations from the PC, grades as fractions.
struct CurbProfile {
    Decimal y1, g1, len, y2, g2;
    std::vector<RelativeCurve> curves;

    DecimalRatio ElevationAt(const DecimalRatio& t) const {
        const RelativeCurve& k1 = curves[0];
        if (Within(k1, t)) return OnCurve(k1, t);
        if (curves.size() > 1 && Within(curves[1], t)) return OnCurve(curves[1], t);
        if (t <= k1.centre) return y1 + t * g1;
        if (curves.size() > 1 && t <= curves[1].centre)
            return curves[1].elevation + (t - curves[1].centre) * curves[1].backGrade;
        return y2 - (len - t) * g2;
    }

    static bool Within(const RelativeCurve& k, const DecimalRatio& t) {
        const DecimalRatio half = k.length * ExactHalf();
        return k.centre - half <= t && t <= k.centre + half;
    }

    static DecimalRatio OnCurve(const RelativeCurve& k, const DecimalRatio& t) {
        const DecimalRatio half = k.length * ExactHalf();
        const DecimalRatio fromBegin = t - (k.centre - half);
        const DecimalRatio q = fromBegin / half;
        return k.elevation - half * k.backGrade + fromBegin * k.backGrade + q * q * k.middleOrdinate;
    }
};

RelativeCurve MakeCurve(DecimalRatio centre, DecimalRatio elevation, DecimalRatio back, DecimalRatio ahead,
                        DecimalRatio length) {
    RelativeCurve k;
    k.middleOrdinate = length * ExactEighth() * (ahead - back);
    k.centre = std::move(centre);
    k.elevation = std::move(elevation);
    k.backGrade = std::move(back);
    k.aheadGrade = std::move(ahead);
    k.length = std::move(length);
    return k;
}

std::string GradeText(int sys, const DecimalRatio& grade) {
    return FormatLength(sys, Shown(grade * Decimal::Exact(100))) + " %";
}

std::array<std::string, 13> CurveColumn(const RelativeCurve& k, const Decimal& pc, int sys) {
    const DecimalRatio half = k.length * ExactHalf();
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

CurbCurve Absolute(const RelativeCurve& k, const Decimal& pc) {
    CurbCurve c;
    c.centre = Finite((pc + k.centre).ToDouble());
    c.elevation = Finite(k.elevation.ToDouble());
    c.backGrade = Finite(k.backGrade.ToDouble());
    c.aheadGrade = Finite(k.aheadGrade.ToDouble());
    c.length = Finite(k.length.ToDouble());
    c.middleOrdinate = Finite(k.middleOrdinate.ToDouble());
    c.hasHighLow = k.hasHighLow;
    if (k.hasHighLow) {
        c.highLowStation = Finite((pc + k.highLow).ToDouble());
        c.highLowElevation = Finite(k.highLowElevation.ToDouble());
    }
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
    const Decimal nearEnd = english ? Decimal::Exact(5) : Decimal::Exact(15, -1);
    const Decimal minLength = english ? Decimal::Exact(10) : Decimal::Exact(3);
    try {
        // Every figure is worked on the entries' decimals: the grades as
        // fractions are their hundredths exactly.
        const Decimal& percent = ExactHundredth();
        const Decimal x1 = Decimal::Of(*in.beginStation);
        CurbProfile p;
        p.y1 = Decimal::Of(*in.beginElevation);
        p.g1 = Decimal::Of(*in.beginGrade) * percent;
        const Decimal len = Decimal::Of(*in.length);
        p.len = len;
        p.y2 = Decimal::Of(*in.endElevation);
        p.g2 = Decimal::Of(*in.endGrade) * percent;
        // A return of no length has no chord; a negative one has no meaning.
        if (len.Sign() < 0) throw CalcError("negative length of curve");

        // The PI straight from the two grade lines, measured from the PC: the
        // angles of the lines would bring their arc-tangent's noise into a
        // middle ordinate that is an exact half.
        const Decimal rise = p.y2 - p.y1;
        const std::optional<GradeCrossing> pi = GradeLineCrossing(len, rise, p.g1, p.g2);
        DecimalRatio c1, c2, l1, l2;
        CurbLayout layout = CurbLayout::QuarterPair;
        if (pi) {
            const DecimalRatio& fromPc = pi->exactRun;
            const DecimalRatio& toPt = pi->exactRunToEnd;
            // The PI's distances from the ends against the near-end distance,
            // exactly: a PI typed to lie 5 from the PC is not near it.
            const bool isNearEnd = fromPc < nearEnd || toPt < nearEnd;
            if (!isNearEnd || in.allowShortCurves) {
                layout = CurbLayout::SingleCurve;
                c1 = fromPc;
                l1 = (fromPc > toPt ? toPt : fromPc) * Decimal::Exact(2);
            } else if (len >= minLength * Decimal::Exact(2)) {
                // Two curves of the minimum length, one at each end; a shorter
                // return would make them overlap.
                layout = CurbLayout::EndPair;
                c1 = nearEnd;
                c2 = len - nearEnd;
                l1 = l2 = minLength;
            }
        }
        if (layout == CurbLayout::QuarterPair) {
            const Decimal quarter = len * Decimal::Exact(25, -2);
            c1 = quarter;
            c2 = len - quarter;
            l1 = l2 = len * ExactHalf();
        }
        DecimalRatio e1 = c1 * p.g1 + p.y1;
        if (layout == CurbLayout::SingleCurve) {
            p.curves.push_back(MakeCurve(c1, std::move(e1), p.g1, p.g2, l1));
        } else {
            DecimalRatio e2 = p.y2 - (len - c2) * p.g2;
            DecimalRatio gm = (e2 - e1) / (c2 - c1);
            p.curves.push_back(MakeCurve(c1, e1, p.g1, gm, l1));
            p.curves.push_back(MakeCurve(c2, std::move(e2), std::move(gm), p.g2, l2));
        }
        out.layout = layout;

        for (RelativeCurve& k : p.curves) {
            const int back = k.backGrade.Sign(), ahead = k.aheadGrade.Sign();
            if (back != 0 && ahead != 0 && back != ahead) {
                k.hasHighLow = true;
                // As the rate of change of grade, which a curve of no length has none of.
                k.highLow = k.centre - k.length * ExactHalf() +
                            k.backGrade.Abs() / ((k.aheadGrade - k.backGrade).Abs() / k.length);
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
            const Decimal t = len * Decimal::Exact(k * 125, -3);
            const DecimalRatio y = k == 0 ? DecimalRatio(p.y1) : k == 8 ? DecimalRatio(p.y2) : p.ElevationAt(t);
            const double x = Shown((x1 + t).ToDouble());
            out.profileStationValues[k] = x;
            out.profileElevationValues[k] = Shown(y);
            out.profileStations[k] = FormatStationBySystem(x, sys);
            out.profileElevations[k] = FormatLength(sys, out.profileElevationValues[k]);
        }

        bool tooShort = false;
        for (const RelativeCurve& k : p.curves)
            if (k.length.Sign() > 0 && k.length < minLength) tooShort = true;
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
