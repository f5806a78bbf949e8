#include "tools/cogo/OffsetsCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/Units.h"

#include <cmath>
#include <limits>
#include <optional>

namespace velmora {

namespace {

constexpr const char* kEntryFormat = "######0.000";
// A point this far behind the beginning, along the forward tangent, is behind it.
constexpr double kBehindTolerance = 0.001;
// The search accepts a spiral point whose foot lies within this distance of it.
constexpr double kFootTolerance = 0.002;
constexpr int kSearchPasses = 99;
// The found length is then settled on the same condition.
constexpr int kRefineSteps = 20;
constexpr double kRefineTolerance = 1e-8;
// Within this angle of the normal to the right, a point is on the right.
constexpr double kRightTolerance = 0.01;
// Relative to the radius: closer to the centre than this is on it.
constexpr double kCentreTolerance = 1e-12;

std::int32_t OutputSystem(std::int32_t system) { return system == EnglishSystem ? EnglishSystem : MetricSystem; }

// The spiral point at length l, its right-hand normal, and the course from it to the point.
struct SpiralFoot {
    double l = 0;
    double distance = 0;  // dp
    double azimuth = 0;   // from the spiral point to the point
    double normal = 0;    // nu, not reduced to one turn
    double along = 0;     // the point's distance ahead of the spiral point along its tangent
};

// The point (north, east) is relative to the baseline's start, as the spiral point is.
SpiralFoot FootAt(const Baseline& b, double north, double east, double l) {
    const SpiralPoint p = SpiralPointOffset(0, 0, b.azimuth, b.spiralA, l, 0);
    const double turn = b.spiralA < 0 ? -1.0 : 1.0;
    SpiralFoot f;
    f.l = l;
    f.normal = b.azimuth + HalfPiOfPi + turn * p.T;
    const Course c = InverseCourse(north - p.SpiralNorth, east - p.SpiralEast);
    f.distance = c.Distance;
    f.azimuth = c.Azimuth;
    f.along = Finite(c.Distance * SinOfDirection(f.normal - c.Azimuth));
    return f;
}

// Secant steps on the along-tangent distance from the found length; the found
// foot stays when they do not settle or leave the spiral.
SpiralFoot Settle(const Baseline& b, double north, double east, const SpiralFoot& found) {
    try {
        double l0 = found.l, g0 = found.along;
        double l1 = l0 + g0;
        for (int step = 0; step < kRefineSteps; ++step) {
            if (!(l1 >= 0) || !std::isfinite(l1)) return found;
            const SpiralFoot f1 = FootAt(b, north, east, l1);
            if (std::fabs(l1 - l0) < kRefineTolerance) return f1;
            if (f1.along == g0) return found;
            const double l2 = l1 - f1.along * (l1 - l0) / (f1.along - g0);
            l0 = l1;
            g0 = f1.along;
            l1 = l2;
        }
    } catch (const CalcError&) {
        // A step onto the point itself: the found foot is the answer.
    }
    return found;
}

void MarkOutOfRange(OffsetRow& row, OffsetOutcome outcome) {
    row.outcome = outcome;
    row.stationText = OutOfText;
    row.offsetText = outcome == OffsetOutcome::OutOfRange ? RangeBeepText : RangeText;
    row.sideText.clear();
}

}  // namespace

OffsetRow ComputeStationOffset(const Baseline& b, std::string_view northText, std::string_view eastText,
                               std::int32_t system) {
    system = OutputSystem(system);
    const std::string lengthFormat = DisplayFormatFor(system, "Length");
    OffsetRow row;
    row.north = CheckedShown(ReadEntryNumber(northText));
    row.east = CheckedShown(ReadEntryNumber(eastText));
    row.northText = FormatPattern(row.north, lengthFormat);
    row.eastText = FormatPattern(row.east, lengthFormat);

    const double az = b.azimuth;
    // Everything is worked relative to the baseline's start: far from the
    // origin (survey coordinates) a spiral's offset near its start is below
    // the coordinates' rounding, and the difference of two such points would
    // be rounding alone. The difference of the typed point and the start
    // keeps every digit the two share, taken on their decimals: in binary it
    // carries both readings' error (0.135 is 0.1350000007 at N 5,000,000).
    const double dN = DecimalDifference(row.north, b.north);
    const double dE = DecimalDifference(row.east, b.east);
    // The point's start has no direction to it: that fails.
    InverseCourse(dN, dE);
    // Ahead along the forward tangent and square to it (right positive), by
    // the tangent's unit parts: along an axis one part is exactly 0 and the
    // other +-1, so a typed point's distances from the line are its typed
    // differences exactly (12.345 ahead and 0.135 left, never 0.13499999).
    const DirectionComponents unit = ComponentsOfDirection(az);
    const double ahead = Finite(dN * unit.Cos + dE * unit.Sin);
    const double across = Finite(dE * unit.Cos - dN * unit.Sin);
    if (ahead < -kBehindTolerance) {
        MarkOutOfRange(row, OffsetOutcome::OutOfRange);
        return row;
    }

    double s = 0, o = 0;
    switch (b.kind) {
    case BaselineKind::Tangent: {
        s = ahead;
        o = across;
        break;
    }
    case BaselineKind::CircularCurve: {
        const double R = b.radius;
        const DirectionComponents square = ComponentsOfDirection(az + HalfPiOfPi);
        const double centreNorth = R * square.Cos;
        const double centreEast = R * square.Sin;
        const Course fromCentre = InverseCourse(dN - centreNorth, dE - centreEast);
        // The centre itself has no direction from the centre; the last bits of the
        // centre's cosines must not pick one.
        if (fromCentre.Distance <= kCentreTolerance * std::fabs(R)) throw CalcError("point on the curve's centre");
        // The angle at the centre from the start to the point, 0 to a half
        // turn, by the arc tangent of the cross and dot products of the two
        // radii: an arc sine of a sine near 1 would lose the digits of a
        // point near a quarter turn round.
        const double toStartN = -centreNorth, toStartE = -centreEast;
        const double toPointN = dN - centreNorth, toPointE = dE - centreEast;
        const double delta = std::fabs(std::atan2(toStartN * toPointE - toStartE * toPointN,
                                                  toStartN * toPointN + toStartE * toPointE));
        s = std::fabs(R) * delta;
        // R - d cancels for a point near the curve (100 less 100.005 is
        // 0.0049999999999955 in binary). As (R^2 - d^2) / (R + d), with
        // R^2 - d^2 taken exactly on the decimals of the radius, the point's
        // differences and the centre (exact along an axis), it keeps a true half.
        const Decimal radius = Decimal::Of(std::fabs(R));
        const Decimal x = Decimal::Of(dN) - Decimal::Of(centreNorth);
        const Decimal y = Decimal::Of(dE) - Decimal::Of(centreEast);
        o = QuickQuotient(radius * radius - x * x - y * y, std::fabs(R) + fromCentre.Distance);
        if (R < 0) o = -o;
        break;
    }
    case BaselineKind::Spiral: {
        double l = 0;
        SpiralFoot found;
        bool converged = false;
        for (int pass = 1; pass <= kSearchPasses && !converged; ++pass) {
            row.passes = pass;
            l = std::fabs(l);
            const SpiralFoot f = FootAt(b, dN, dE, l);
            if (std::fabs(SinOfDirection(f.azimuth - f.normal)) < CheckedDiv(kFootTolerance, f.distance)) {
                found = f;
                converged = true;
            } else {
                l = Finite(l + f.along);
            }
        }
        if (!converged) {
            MarkOutOfRange(row, OffsetOutcome::OutOfRange);
            return row;
        }
        const SpiralFoot foot = Settle(b, dN, dE, found);
        s = foot.l;
        // The side: the normal to the right points at the point, within a hundredth of a radian.
        const bool right = std::fabs(std::remainder(foot.normal - foot.azimuth, 2 * Pi)) <= kRightTolerance;
        o = right ? foot.distance : -foot.distance;
        break;
    }
    }

    row.along = Finite(s);
    // The station as a decimal sum, so an exact distance from a typed
    // station keeps a true half of the station's last shown digit.
    row.station = CheckedShown(DecimalSum(b.station, b.stationSign * s));
    row.offset = CheckedShown(std::fabs(o));
    row.right = !(o < 0);

    bool beyond = false;
    if (b.kind == BaselineKind::Spiral) {
        beyond = s > b.spiralLength;
    } else if (b.stationSign > 0) {
        // The end's station on its decimals: 999.90 + 0.3 in binary is
        // 1000.1999999999999, and a point exactly at the end was beyond it.
        beyond = row.station > DecimalSum(b.endStation, b.endLength);
    } else {
        beyond = row.station < DecimalDifference(b.endStation, b.endLength);
    }
    if (beyond) {
        MarkOutOfRange(row, OffsetOutcome::BeyondEnd);
        return row;
    }
    row.outcome = OffsetOutcome::Located;
    row.stationText = FormatStationBySystem(row.station, system);
    row.offsetText = FormatPattern(row.offset, lengthFormat);
    row.sideText = row.right ? "Right" : "Left";
    return row;
}

LockResult LockBaseline(const BaselineEntries& entries, bool rangeChecks) {
    const auto& t = entries.texts;
    LockResult r;
    const auto refuse = [&r](int entry, const char* status) {
        r.outcome = LockOutcome::Refused;
        r.focusEntry = entry;
        r.status = status;
        return r;
    };
    if (rangeChecks && entries.kind == BaselineKind::CircularCurve &&
        LeadingNumber(t[5]) > std::fabs(LeadingNumber(t[4])) * Pi)
        return refuse(5, CurveLengthRangeText);

    // Only values a row can show results for, on a re-lock too: a converted
    // value too large to show fails like an overflow.
    const auto usable = [](double v) { return std::isfinite(v) && std::fabs(v) <= LargestShownValue; };

    Baseline& b = r.baseline;
    b.kind = entries.kind;
    b.north = ParseNumber(t[0]);
    b.east = ParseNumber(t[1]);
    b.station = ParseNumber(t[2]);
    for (int i = 0; i < 3; ++i)
        if (!usable(ParseNumber(t[static_cast<size_t>(i)]))) return refuse(i, OffsetsWaitingText);
    const std::optional<double> degrees = DmsEntryToDegrees(NormalizeAngleText(t[3]));
    if (!degrees) return refuse(3, OffsetsWaitingText);
    b.azimuth = *degrees * Pi / 180;
    b.stationSign = entries.increasing ? 1 : -1;

    switch (entries.kind) {
    case BaselineKind::CircularCurve:
        b.radius = ParseNumber(t[4]);
        if (b.radius == 0 || !usable(b.radius)) return refuse(4, OffsetsWaitingText);
        break;
    case BaselineKind::Spiral: {
        b.spiralLength = ParseNumber(t[4]);
        const double R = ParseNumber(t[5]);
        if (!(b.spiralLength > 0) || !usable(b.spiralLength)) return refuse(4, OffsetsWaitingText);
        if (R == 0 || !usable(R)) return refuse(5, OffsetsWaitingText);
        try {
            b.spiralA = SpiralRateFromRadius(R, b.spiralLength);
            if (rangeChecks && !SpiralAngleInRange(SpiralAngleDegrees(b.spiralA, b.spiralLength)))
                return refuse(4, SpiralAngleTooLargeText);
        } catch (const CalcError&) {
            return refuse(5, OffsetsWaitingText);
        }
        break;
    }
    case BaselineKind::Tangent:
        break;
    }
    if (entries.kind != BaselineKind::Spiral && !usable(LeadingNumber(t[5]))) return refuse(5, OffsetsWaitingText);

    r.rewritten[0] = FormatPattern(b.north, kEntryFormat);
    r.rewritten[1] = FormatPattern(b.east, kEntryFormat);
    r.rewritten[3] = DirectionToDmsDisplay(b.azimuth * 180 / Pi);
    r.rewritten[2] = FormatPattern(b.station, kEntryFormat);
    if (entries.kind == BaselineKind::CircularCurve) r.rewritten[4] = FormatPattern(b.radius, kEntryFormat);
    if (entries.kind == BaselineKind::Spiral) {
        r.rewritten[4] = FormatPattern(b.spiralLength, kEntryFormat);
        r.rewritten[5] = FormatPattern(ParseNumber(t[5]), kEntryFormat);
    }
    // The end of a tangent or curve: the station entry as rewritten, and the length as typed.
    // A spiral's entry 5 is its radius, so its end is its own length.
    b.endStation = LeadingNumber(r.rewritten[2]);
    b.endLength = entries.kind == BaselineKind::Spiral ? b.spiralLength : LeadingNumber(t[5]);
    r.outcome = LockOutcome::Locked;
    return r;
}

std::string CurveLengthHint(std::string_view radiusText, std::int32_t system) {
    if (radiusText.empty()) return {};
    const double halfCircle = std::fabs(LeadingNumber(radiusText)) * Pi;
    if (!std::isfinite(halfCircle) || halfCircle > LargestShownValue) return {};
    return "Curve length must be less than " + FormatPattern(halfCircle, DisplayFormatFor(OutputSystem(system), "Length"));
}

}  // namespace velmora
