#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalFractions.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"
#include "frame/core/TableStations.h"
#include "frame/core/TypedDecimal.h"
#include "tools/vertical/VerticalCurvesCalc.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

// The curve on the decimals of its typed values. With d a station's distance
// past the BVC and e its distance before the EVC, in length units, the two
// branches (in hundreds t = d / 100 or e / 100, with the rates of change
// r1 = (g2 - g1) / L l2 / l1 and r2 = (g2 - g1) / L l1 / l2) give each figure
// as one ratio of exact decimals:
//   first branch (d <= l1):
//     elevation ((100 BVCelev + g1 d) 2 L l1 + A l2 d^2) / (200 L l1)
//     grade     (g1 L l1 + A l2 d) / (L l1)
//   second branch:
//     elevation ((100 EVCelev - g2 e) 2 L l2 + A l1 e^2) / (200 L l2)
//     grade     (g2 L l2 - A l1 e) / (L l2)
// with L, l1 and l2 in length units and A = g2 - g1 in percent. Each figure
// is then rounded once or twice in its last bit, and a true half of a shown
// unit reads as one wherever the curve lies; worked from the rounded rates,
// g1 + r1 t cancelled into the grades near zero.
struct AsymmetricDecimals {
    Decimal bvc, evc, length, l1, l2, g1, g2, A, piElev, bvcElev, evcElev;
    // The numerators as polynomials in d (first branch) and e (second).
    Decimal firstElevation[3], firstGrade[2], secondElevation[3], secondGrade[2];
    // The denominators, exact decimals as their nearest doubles.
    double firstElevationOver, firstGradeOver, secondElevationOver, secondGradeOver;

    AsymmetricDecimals(double pi, double piElevation, double bvcStation, double evcStation, double beginGrade,
                       double endGrade)
        : bvc(Decimal::Of(bvcStation)),
          evc(Decimal::Of(evcStation)),
          length(evc - bvc),
          l1(Decimal::Of(pi) - bvc),
          l2(evc - Decimal::Of(pi)),
          g1(Decimal::Of(beginGrade)),
          g2(Decimal::Of(endGrade)),
          A(g2 - g1),
          piElev(Decimal::Of(piElevation)),
          bvcElev(piElev - g1 * l1 * ExactHundredth()),
          evcElev(piElev + g2 * l2 * ExactHundredth()) {
        // Stations whose doubles differ in digits beyond the fifteenth are one station.
        if (l1.Sign() <= 0 || l2.Sign() <= 0) throw CalcError("a branch of no length");
        const Decimal two = Decimal::Exact(2), twoHundred = Decimal::Exact(200);
        const Decimal Ll1 = length * l1, Ll2 = length * l2;
        firstElevation[0] = twoHundred * Ll1 * bvcElev;
        firstElevation[1] = two * Ll1 * g1;
        firstElevation[2] = A * l2;
        firstGrade[0] = g1 * Ll1;
        firstGrade[1] = A * l2;
        secondElevation[0] = twoHundred * Ll2 * evcElev;
        secondElevation[1] = -(two * Ll2 * g2);
        secondElevation[2] = A * l1;
        secondGrade[0] = g2 * Ll2;
        secondGrade[1] = -(A * l1);
        firstElevationOver = (twoHundred * Ll1).ToDouble();
        firstGradeOver = Ll1.ToDouble();
        secondElevationOver = (twoHundred * Ll2).ToDouble();
        secondGradeOver = Ll2.ToDouble();
    }

    // A row's figure from its exact numerator, on the cheap path; an
    // elevation no field can show fails like an overflow.
    static double Elevation(const Decimal& numerator, double over) { return CheckedShown(QuickQuotient(numerator, over)); }
    static double Grade(const Decimal& numerator, double over) { return QuickQuotient(numerator, over); }

    // Elevation and grade at a station d past the BVC (the PI belongs to the first branch).
    std::pair<double, double> At(const Decimal& d) const {
        if (d <= l1) {
            return {Elevation(firstElevation[0] + (firstElevation[1] + firstElevation[2] * d) * d, firstElevationOver),
                    Grade(firstGrade[0] + firstGrade[1] * d, firstGradeOver)};
        }
        const Decimal e = length - d;
        return {Elevation(secondElevation[0] + (secondElevation[1] + secondElevation[2] * e) * e, secondElevationOver),
                Grade(secondGrade[0] + secondGrade[1] * e, secondGradeOver)};
    }
};

AsymmetricCurveRow MakeRow(double station, double elevation, double grade, int sys) {
    AsymmetricCurveRow row;
    row.station = station;
    row.elevation = elevation;
    row.grade = grade;
    row.stationText = FormatStationBySystem(station, sys);
    row.elevationText = FormatBySystem(elevation, sys);
    row.gradeText = FormatLength(sys, grade);
    row.gradeText += " %";
    return row;
}

// Fills the table; false when it stopped at the row limit.
bool BuildTable(const AsymmetricDecimals& c, double bvc, double evc, double beginGrade, double endGrade,
                double interval, std::vector<double> custom, int sys, std::vector<AsymmetricCurveRow>& rows) {
    const TableStations stations(bvc, evc, interval, std::move(custom));
    rows.reserve(static_cast<std::size_t>(std::min(stations.RowCount() + 2, TableRowCap)));
    rows.push_back(MakeRow(bvc, CheckedShown(c.bvcElev.ToDouble()), beginGrade, sys));

    // Regular rows step each branch's numerators exactly: d grows by the
    // interval on the first branch, e shrinks by it on the second.
    const Decimal& i = stations.Interval();
    QuadraticSteps firstElevation(c.firstElevation[0], c.firstElevation[1], c.firstElevation[2], i);
    QuadraticSteps firstGrade(c.firstGrade[0], c.firstGrade[1], Decimal(), i);
    QuadraticSteps secondElevation(c.secondElevation[0], c.secondElevation[1], c.secondElevation[2], -i);
    QuadraticSteps secondGrade(c.secondGrade[0], c.secondGrade[1], Decimal(), -i);
    const std::int64_t pastPi = stations.FirstWrittenBeyond(c.l1);
    const bool complete = stations.Walk(
        TableRowCap - 1,
        [&](std::int64_t k, const Decimal& x, double station) {
            if (k < pastPi) {
                const auto d = [&] { return x - c.bvc; };
                rows.push_back(MakeRow(station, c.Elevation(firstElevation.At(k, d), c.firstElevationOver),
                                       c.Grade(firstGrade.At(k, d), c.firstGradeOver), sys));
            } else {
                const auto e = [&] { return c.evc - x; };
                rows.push_back(MakeRow(station, c.Elevation(secondElevation.At(k, e), c.secondElevationOver),
                                       c.Grade(secondGrade.At(k, e), c.secondGradeOver), sys));
            }
        },
        [&](double s) {
            const auto [elevation, grade] = c.At(Decimal::Of(s) - c.bvc);
            rows.push_back(MakeRow(s, elevation, grade, sys));
        });
    // The EVC row too must find room under the cap.
    if (!complete || static_cast<std::int64_t>(rows.size()) >= TableRowCap) return false;
    rows.push_back(MakeRow(evc, CheckedShown(c.evcElev.ToDouble()), endGrade, sys));
    return true;
}

}  // namespace

AsymmetricCurveResult CalculateAsymmetricVerticalCurve(const AsymmetricCurveInput& in) {
    AsymmetricCurveResult out;
    out.status = AsymmetricCurveWaitingText;
    if (!in.piStation || !in.piElevation || !in.beginStation || !in.beginGrade || !in.endStation ||
        !in.endGrade || !in.interval)
        return out;
    // A zero, negative or unreadable interval can make no table.
    if (!(*in.interval > 0.0) || !std::isfinite(*in.interval)) return out;

    const int sys = in.system;
    try {
        const double pi = Finite(*in.piStation);
        const double piElev = Finite(*in.piElevation);
        const double bvc = Finite(*in.beginStation);
        out.workingBvc = bvc;
        if (bvc >= pi) return out;
        const double g1 = Finite(*in.beginGrade);
        const double evc = Finite(*in.endStation);
        out.workingEvc = evc;
        if (evc <= pi) return out;
        const double g2 = Finite(*in.endGrade);
        // Beyond this a station or elevation has no digits left to tell
        // stations a thousandth apart, and its texts would be meaningless.
        for (double v : {pi, piElev, bvc, evc}) {
            if (std::fabs(v) > LargestStation) throw CalcError("value out of range");
        }
        // The lengths, the grades' change and the elevations of the ends are
        // worked on the typed decimals: a difference of stations or grades
        // taken in binary carries both values' error, about 1e-10 at survey
        // size, and a true half of a shown figure went whichever way it said.
        const AsymmetricDecimals c(pi, piElev, bvc, evc, g1, g2);
        const double interval = *in.interval;

        if (g1 < -25.0 || g1 > 25.0 || g2 < -25.0 || g2 > 25.0) {
            out.status = AsymmetricCurveGradeRangeText;
            return out;
        }

        // The high or low point lies where the slope passes through zero,
        // d = -g1 L l1 / (A l2) past the BVC on the first branch or, when
        // that lies beyond the PI, e = g2 L l2 / (A l1) before the EVC on
        // the second; the elevation there is BVCelev + g1 d / 200, or
        // EVCelev - g2 e / 200. Each is one ratio of exact decimals, and the
        // branch is decided on them.
        if (g1 != 0.0 && g2 != 0.0 && ((g1 < 0.0) != (g2 < 0.0))) {
            out.hasExtreme = true;
            const Decimal twoHundred = Decimal::Exact(200);
            // -g1 L / (A l2) > 1, the denominator's sign taken out.
            const bool flip = c.A.Sign() < 0;
            const Decimal ratioOver = flip ? -(c.A * c.l2) : c.A * c.l2;
            const Decimal ratio = flip ? c.g1 * c.length : -(c.g1 * c.length);
            Decimal elevation, over;
            if (ratio > ratioOver) {
                over = c.A * c.l1;
                out.extremeStation = Finite(NearestQuotient(c.evc * over - c.g2 * c.length * c.l2, over));
                elevation = twoHundred * over * c.evcElev - c.g2 * c.g2 * c.length * c.l2;
            } else {
                over = c.A * c.l2;
                out.extremeStation = Finite(NearestQuotient(c.bvc * over - c.g1 * c.length * c.l1, over));
                elevation = twoHundred * over * c.bvcElev - c.g1 * c.g1 * c.length * c.l1;
            }
            over *= twoHundred;
            out.extremeElevation = CheckedShown(NearestQuotient(elevation, over));
            // Above the PI's elevation it is a low point; decided on the decimals.
            out.extremeIsLow = over.Sign() > 0 ? elevation > c.piElev * over : elevation < c.piElev * over;
        }

        // Each station is within the bound, but the length between them
        // need not be: one beyond what a field shows fails like an overflow.
        out.length = CheckedShown(c.length.ToDouble());
        out.lengthText = FormatLength(sys, out.length);
        if (out.hasExtreme) {
            const std::string word = out.extremeIsLow ? "Low" : "High";
            out.extremeStationCaption = word + " Station";
            out.extremeElevationCaption = word + " Elevation";
            out.extremeStationText = FormatLength(sys, out.extremeStation);
            out.extremeElevationText = FormatLength(sys, out.extremeElevation);
        } else {
            out.extremeStationText = "No Extreme";
            out.extremeElevationText = "No Extreme";
        }

        // The correction is shown as rounded to the system's decimals.
        // The curve's offset from the PI, l1 l2 (g2 - g1) / 200 L: the
        // elevation there less the PI's would cancel the elevation's error
        // into it.
        const double v = CheckedShown(NearestQuotient(c.l1 * c.l2 * c.A, Decimal::Exact(200) * c.length));
        out.correction = ParseNumber(FormatBySystem(v, sys));
        out.correctionText = FormatLength(sys, out.correction);

        // Rows closer than the shown precision would all read the same: no table.
        if (IntervalTooSmall(interval, sys)) {
            out.status = IntervalTooSmallText(sys);
            return out;
        }
        if (!BuildTable(c, bvc, evc, g1, g2, interval, in.customStations, sys, out.rows)) {
            out.rowsCapped = true;
            out.status = TableCapText;
            return out;
        }
    } catch (const CalcError&) {
        out.status = CalculationErrorText;
        out.printEnabled = false;
        return out;
    }
    out.solved = true;
    out.printEnabled = true;
    out.status = AsymmetricCurveOkText;
    return out;
}

CustomStationAdd AddAsymmetricCustomStation(std::vector<std::string>& items, double s, double workingBvc,
                                            double workingEvc, int system) {
    if (!std::isfinite(s) || !(workingBvc < s && s < workingEvc)) return CustomStationAdd::Ignored;
    const std::string text = FormatStation(system, s);
    if (text.empty()) return CustomStationAdd::Ignored;
    if (std::find(items.begin(), items.end(), text) != items.end()) return CustomStationAdd::AlreadyListed;
    const double value = ParseNumber(text);
    auto at = std::find_if(items.begin(), items.end(),
                           [value](const std::string& item) { return ParseNumber(item) > value; });
    items.insert(at, text);
    return CustomStationAdd::Added;
}

}  // namespace velmora
