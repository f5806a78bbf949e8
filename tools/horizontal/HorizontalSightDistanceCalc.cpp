/*
 * Works one row of the sight-distance grid. RequestHorizontalSightRow turns the two cell texts
 * into numbers or returns a waiting result, then CalculateHorizontalSightRow checks and solves
 * them. Refuse and Fail build the two kinds of unsolved result, and both turn Print off.
 * ConvertHorizontalSightCell stands apart: on a units switch it restates one cell value and its
 * shown text in the other system.
 */
#include "tools/horizontal/HorizontalSightDistanceCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/SurveyGeometry.h"

namespace velmora {

namespace {

HorizontalSightResult Refuse(const std::string& status) {
    HorizontalSightResult out;
    out.outcome = HorizontalSightResult::Outcome::Refused;
    out.status = status;
    out.printEnabled = false;
    return out;
}

HorizontalSightResult Fail() {
    HorizontalSightResult out;
    out.outcome = HorizontalSightResult::Outcome::Failed;
    out.status = CalculationErrorText;
    out.printEnabled = false;
    return out;
}

}  // namespace

HorizontalSightResult CalculateHorizontalSightRow(double radius, double distance, int system) {
    try {
        // Every value is shown: one beyond the shown bound fails like an overflow.
        const double r = CheckedShown(radius);
        const double m = CheckedShown(distance);
        // The zero checks come before the 90% test, so a zero radius gets its own message rather
        // than the percentage one.
        if (r == 0.0) return Refuse(HorizontalSightRadiusText);
        if (m == 0.0) return Refuse(HorizontalSightDistanceText);
        // 90% of the radius against the distance on their decimals: a distance
        // the user typed as exactly 90% is refused wherever binary noise puts
        // the product.
        const Decimal exactLimit = Decimal::Exact(9, -1) * Decimal::Of(r);
        const double limit = Finite(exactLimit.ToDouble());
        // Written as "not greater" so that an equal distance is refused too: with R = 500 the
        // limit shows 450.00, M = 450 is refused and M = 449.99 passes.
        if (!(exactLimit > Decimal::Of(m)))
            return Refuse("Distance to obstacle must be less than 90% of Centerline Radius (" +
                          FormatPattern(limit, "#0.00") + ")");
        HorizontalSightResult out;
        out.radius = r;
        out.distance = m;
        // R^2 - (R - M)^2 written as M (2R - M): the same value, without the
        // cancellation that loses M against a very large radius.
        out.halfChord = CheckedSqrt(Finite(m * Finite(2.0 * r - m)));
        // With R = 500 and M = 20 the half chord is sqrt(20 × 980) = 140, the angle asin(140 /
        // 500) ≈ 0.2838 rad, the arc 2 × 500 × 0.2838 ≈ 283.79 and the chord 280.
        out.angle = ClampedArcSin(CheckedDiv(out.halfChord, r));
        out.arc = Finite(2.0 * r * out.angle);
        out.chord = Finite(2.0 * out.halfChord);
        // The texts are cut to the system's pattern (two decimals English, three Metric), while
        // the doubles above stay unrounded.
        out.radiusText = FormatPattern(CheckedShown(r), HorizontalSightCellPattern(system));
        out.distanceText = FormatPattern(CheckedShown(m), HorizontalSightCellPattern(system));
        out.arcText = FormatPattern(CheckedShown(out.arc), HorizontalSightCellPattern(system));
        out.chordText = FormatPattern(CheckedShown(out.chord), HorizontalSightCellPattern(system));
        out.outcome = HorizontalSightResult::Outcome::Solved;
        out.status = HorizontalSightOkText;
        out.printEnabled = true;
        return out;
    } catch (const CalcError&) {
        return Fail();
    }
}

HorizontalSightResult RequestHorizontalSightRow(std::string_view radiusCell, std::string_view distanceCell,
                                                int system) {
    // One empty cell leaves the outcome Waiting and printEnabled empty, so the window keeps Print
    // as it was, and no text is read as a number.
    if (radiusCell.empty() || distanceCell.empty()) {
        HorizontalSightResult out;
        out.status = HorizontalSightWaitingText;
        return out;
    }
    const std::optional<double> r = ReadNumericText(radiusCell);
    const std::optional<double> m = ReadNumericText(distanceCell);
    // Text that does not read as a number is a failure, not a wait.
    if (!r || !m) return Fail();
    return CalculateHorizontalSightRow(*r, *m, system);
}

SightCellValue ConvertHorizontalSightCell(double value, int newSystem) {
    SightCellValue out;
    // Only system 1 is English; any other value converts to Metric. 100 m to English gives
    // 328.084, shown "328.08"; 100 ft to Metric gives 30.48, shown "30.480".
    if (newSystem == 1) {
        out.value = value * (1.0 / MetresPerFoot);
        out.text = FormatPattern(out.value, HorizontalSightCellPattern(newSystem));
    } else {
        out.value = value * MetresPerFoot;
        out.text = FormatPattern(out.value, HorizontalSightCellPattern(newSystem));
    }
    return out;
}

}  // namespace velmora
