#include "tools/cogo/IntersectingLinesCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/PlaneGeometry.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

namespace velmora {

namespace {


std::string ShownNumber(double value) {
    if (!(std::fabs(Finite(value)) <= LargestShownValue)) throw CalcError("result out of range");
    return FormatPattern(value, "######0.000");
}

// The number of an angle text: its d.mmss digits read as one decimal number.
double AngleNumber(std::string_view text) { return ParseNumber(NormalizeAngleText(text)); }

struct ShownCourse {
    std::string azimuth;  // as shown: d°mm'ss"
    double number = 0;    // its d.mmss digits as one number
    double distance = 0;
};

ShownCourse CourseOf(double dN, double dE) {
    const Course c = InverseCourse(dN, dE);
    ShownCourse s;
    s.azimuth = DirectionToDmsDisplay(c.Azimuth * 180 / Pi);
    s.number = AngleNumber(s.azimuth);
    s.distance = c.Distance;
    return s;
}

void WriteRow(IntersectGrid& cells, int row, const char* caption, const std::string& azimuth, double distance,
              IntersectPoint p) {
    // Every number is formatted before anything is written, so a row is whole or blank.
    std::array<std::string, IntersectGridColumns> texts = {caption, azimuth, ShownNumber(distance),
                                                           ShownNumber(p.north), ShownNumber(p.east)};
    cells[static_cast<size_t>(row)] = texts;
}

class Run {
public:
    explicit Run(const IntersectingLinesInput& in) : in_(in) {}

    IntersectingLinesResult Result() {
        try {
            Steps();
        } catch (const CalcError&) {
            // Rows already written stay; Print goes off with the failure.
            Stop(IntersectWaitingText);
        }
        return r_;
    }

private:
    void Stop(const char* text) {
        r_.solved = false;
        r_.status = text;
    }
    void ClearResults() { r_.cells = IntersectGrid{}; }
    bool Rays() const { return in_.mode != IntersectMode::DistanceDistance; }
    const std::string& Entry(int i) const { return in_.entries[static_cast<size_t>(i)]; }

    void Steps() {
        ClearResults();
        for (const std::string& e : in_.entries) {
            if (IsEntryEmpty(e)) return Stop(IntersectWaitingText);
        }
        const IntersectMode mode = in_.mode;
        // An azimuth beyond a whole turn: nothing to show.
        if (AngleNumber(Entry(4)) > 360 && mode != IntersectMode::DistanceDistance) return Stop(IntersectWaitingText);
        if (AngleNumber(Entry(5)) > 360 && mode == IntersectMode::BearingBearing) return Stop(IntersectWaitingText);

        std::string endText = NormalizeAngleText(Entry(5));
        if (mode == IntersectMode::BearingBearing) {
            AngleEntryRadians(endText);  // the end azimuth as typed must be an angle too
            // The ray from the end point, turned to point back at it.
            endText = ReverseDmsEntry(endText);
        }

        const double n1 = Finite(ParseNumber(Entry(0)));
        const double e1 = Finite(ParseNumber(Entry(1)));
        const double n2 = Finite(ParseNumber(Entry(2)));
        const double e2 = Finite(ParseNumber(Entry(3)));
        if (n1 == n2 && e1 == e2) return Stop(IntersectPointText);
        // Everything is worked relative to the beginning point, with the
        // base line's own unit vector: coordinates far from the origin then
        // lose no digits, and no angle is taken back from a cosine near 1.
        // The base line is the difference of the typed decimals, and the
        // solutions stay relative to the beginning point until they are
        // shown: a crossing 0.1235 from it, placed at 99.878 + 0.1235 and
        // measured back in binary, showed 0.123.
        const double dN = DecimalDifference(n2, n1);
        const double dE = DecimalDifference(e2, e1);
        baseN_ = dN;
        baseE_ = dE;
        const Course base = InverseCourse(dN, dE);
        const double d = base.Distance;
        const std::string begText = NormalizeAngleText(Entry(4));
        largest_ = std::max({std::fabs(n1), std::fabs(e1), std::fabs(n2), std::fabs(e2), d});

        IntersectPoint s1;
        IntersectPoint s2;
        const bool second = mode != IntersectMode::BearingBearing;
        bool single = false;
        double az1 = 0;
        // Where a solution lies along the beginning ray (from the beginning
        // point, negative behind it), and in B/B along the end ray reversed
        // (positive behind the end point).
        double firstAlong = 0;
        double behindEnd = 0;
        const auto at = [&](double along, double uN, double uE) {
            return IntersectPoint{Finite(along * uN), Finite(along * uE)};
        };
        switch (mode) {
        case IntersectMode::BearingBearing: {
            az1 = AngleEntryRadians(begText);
            const double az2 = AngleEntryRadians(endText);
            if (std::fabs(SinOfDirection(az2 - az1)) < 0.00001) return Stop(IntersectParallelText);
            // Beginning + s*u1 = end + t*u2: s from the cross products.
            const DirectionComponents u1 = ComponentsOfDirection(az1), u2 = ComponentsOfDirection(az2);
            const double u1N = u1.Cos, u1E = u1.Sin;
            const double u2N = u2.Cos, u2E = u2.Sin;
            const double cross = u1N * u2E - u1E * u2N;
            const double s = CheckedDiv(dN * u2E - dE * u2N, cross);
            behindEnd = CheckedDiv(dN * u1E - dE * u1N, cross);
            firstAlong = s;
            behindTolerance_ = RoundingOf(largest_);
            s1 = at(s, u1N, u1E);
            break;
        }
        case IntersectMode::BearingDistance: {
            az1 = AngleEntryRadians(begText);
            const double d2 = Finite(ParseNumber(endText));
            // A refused negative distance left in the entry is no circle either.
            if (d2 <= 0) return Stop(IntersectWaitingText);
            largest_ = std::max(largest_, d2);
            const DirectionComponents u = ComponentsOfDirection(az1);
            const double uN = u.Cos, uE = u.Sin;
            // The end point's distance along the ray and its distance off it.
            const double along = dN * uN + dE * uE;
            const double off = std::fabs(dN * uE - dE * uN);
            // The ray misses the circle by more than 0.001.
            if (d2 + 0.001 < off) return Stop(IntersectWaitingText);
            // A ray aimed at the circle's centre fails, as it always has: the
            // triangle of the beginning point, the centre and a crossing is
            // flat there, and the sine rule that placed the crossings divided
            // by the sine of its angle at the crossing, 0. (Aimed away from
            // the centre the old arithmetic never met that zero: the one
            // crossing ahead is shown.) Within rounding is such an aim: the
            // offset is worked from the azimuth's sine and cosine.
            if (off <= RoundingOf(largest_) && along > 0) throw CalcError("ray through the circle's centre");
            // The two crossings along the ray, the farther first. A ray that
            // misses by less than 0.001 touches: both are the foot.
            double l1 = along, l2 = along;
            if (d2 > off) {
                const double half = CheckedSqrt((d2 - off) * (d2 + off));
                // The crossing nearer the beginning point from the product of
                // the two, d^2 - d2^2, not from a difference that cancels: on
                // the typed decimals, so a circle through the beginning point
                // gives exactly 0 there wherever the problem lies.
                const Decimal north = Decimal::Of(n2) - Decimal::Of(n1), east = Decimal::Of(e2) - Decimal::Of(e1);
                const double product = (north * north + east * east - Decimal::Of(d2) * Decimal::Of(d2)).ToDouble();
                if (along >= 0) {
                    l1 = along + half;
                    l2 = CheckedDiv(product, l1);
                } else {
                    l2 = along - half;
                    l1 = CheckedDiv(product, l2);
                }
            }
            s1 = at(Finite(l1), uN, uE);
            s2 = at(Finite(l2), uN, uE);
            firstAlong = l1;
            secondAlong_ = l2;
            // The product of the two distances along the ray is exact, so is
            // the sign of each: behind is behind, by however little.
            behindTolerance_ = 0;
            break;
        }
        case IntersectMode::DistanceDistance: {
            const double d1 = Finite(ParseNumber(begText));
            if (d1 <= 0) return Stop(IntersectWaitingText);
            const double d2 = Finite(ParseNumber(endText));
            if (d2 <= 0) return Stop(IntersectWaitingText);
            largest_ = std::max({largest_, d1, d2});
            // Circles apart or one inside the other by more than the rounding
            // do not meet; within it they touch, at one point.
            const double tolerance = RoundingOf(largest_);
            const double apart = d - (d1 + d2);
            const double inside = std::fabs(d1 - d2) - d;
            if (apart > tolerance || inside > tolerance) return Stop(IntersectWaitingText);
            single = std::fabs(apart) <= tolerance || std::fabs(inside) <= tolerance;
            // The crossing's distance along the base line and its offset, each
            // from products of sums and differences, which do not cancel.
            const double along = Finite(CheckedDiv((d1 - d2) * (d1 + d2), 2 * d) + d / 2);
            const double rest = single ? 0.0 : (d1 - along) * (d1 + along);
            const double offset = rest > 0 ? std::sqrt(rest) : 0.0;
            const double uN = dN / d, uE = dE / d;
            // The first to the left of the line from the beginning to the end.
            s1 = {Finite(along * uN + offset * uE), Finite(along * uE - offset * uN)};
            s2 = {Finite(along * uN - offset * uE), Finite(along * uE + offset * uN)};
            break;
        }
        }

        // The solutions as shown: the beginning point plus their offsets from
        // it, on the decimals.
        const IntersectPoint rel1 = s1, rel2 = s2;
        s1 = Placed(n1, e1, rel1);
        s2 = Placed(n1, e1, rel2);
        if (second) r_.cells[0][0] = "1st Solution";
        // A crossing behind the beginning point is no solution, however near
        // the point: decided before the test for a solution on it.
        if (Rays() && IsBehind(firstAlong)) return Stop(IntersectNoMeetText);
        const ShownCourse a = Inverse(rel1, false, false);
        // The first solution must lie ahead on the beginning ray. Whole
        // degrees are compared on the circle, so 360°00'00" counts as 0°.
        if (Rays() && WithinOneTurn(std::floor(a.number)) != WithinOneTurn(std::floor(AngleNumber(begText))))
            return Stop(IntersectNoMeetText);
        WriteRow(r_.cells, 1, "From Beginning", a.azimuth, a.distance, s1);
        r_.hasFirst = true;
        r_.first = s1;

        if (mode == IntersectMode::BearingBearing && IsBehind(-behindEnd)) {
            ClearResults();
            r_.hasFirst = false;
            return Stop(IntersectNoMeetText);
        }
        const ShownCourse toEnd = Inverse(rel1, true, true);
        if (mode == IntersectMode::BearingBearing) {
            // ... and ahead on the end ray: the course from it to the end
            // point is the end azimuth as typed, reversed.
            const double y = AngleNumber(Entry(5));
            if (WithinOneTurn(std::floor(toEnd.number - std::floor(y))) != 180) {
                ClearResults();
                r_.hasFirst = false;
                return Stop(IntersectNoMeetText);
            }
        }
        WriteRow(r_.cells, 2, "From End", ReverseAzimuth(toEnd.azimuth), toEnd.distance, s1);

        if (second && !single) ShowSecond(az1, s1, s2, rel2, begText);
        r_.solved = true;
        r_.status = IntersectOkText;
    }

    void ShowSecond(double az1, IntersectPoint s1, IntersectPoint s2, IntersectPoint rel2, const std::string& begText) {
        // Behind the beginning point the ray has no second crossing, however
        // near the point it lies: that decides before the test for a solution
        // on the point (a circle whose other crossing is 0.000125 behind the
        // beginning point fails nothing).
        if (in_.mode == IntersectMode::BearingDistance && IsBehind(secondAlong_)) return;
        const ShownCourse a2 = Inverse(rel2, false, false);
        if (in_.mode == IntersectMode::BearingDistance) {
            // Behind the beginning point: the course differs from the ray's by a half turn.
            double diff = WithinOneTurn(a2.number - AngleNumber(begText));
            if (diff > 180) diff -= 360;
            if (diff > 1.0) return;
            if (!IsAheadOnAzimuth(0, 0, rel2.north, rel2.east, az1)) return;
        }
        if (s2.north == s1.north && s2.east == s1.east) return;
        const ShownCourse toEnd = Inverse(rel2, true, true);
        // Formatted whole before the rows are written.
        IntersectGrid cells = r_.cells;
        cells[4][0] = "2nd Solution";
        WriteRow(cells, 5, "From Begining", a2.azimuth, a2.distance, s2);
        WriteRow(cells, 6, "From End", ReverseAzimuth(toEnd.azimuth), toEnd.distance, s2);
        r_.cells = cells;
        r_.hasSecond = true;
        r_.second = s2;
    }

    // A distance along a ray that lies behind its point. Two rays' crossing
    // is worked from the azimuths' sines and cosines: within the rounding of
    // that construction it is on the point, not behind it.
    bool IsBehind(double along) const { return along < -behindTolerance_; }

    // The course between a solution and a given point (from the point, or to
    // it). A solution on the point has none, and one within rounding of it is
    // on it: the direction of what is left is rounding alone. Within rounding
    // is nearer than the rounding of the largest magnitude of the problem, or
    // so near that the distance shows as 0.000 in the three decimals shown.
    // The solution is given by its offsets from the beginning point; the
    // course is taken from the beginning point or the end point.
    ShownCourse Inverse(IntersectPoint rel, bool fromEnd, bool toPoint) const {
        // From the end point on the decimals: a crossing beside it is the
        // difference of two figures far larger than their distance (a circle
        // of radius 0.0025 1234.5 along the ray showed 0.002 for 0.003).
        const double dN = fromEnd ? DecimalDifference(rel.north, baseN_) : rel.north;
        const double dE = fromEnd ? DecimalDifference(rel.east, baseE_) : rel.east;
        const ShownCourse c = toPoint ? CourseOf(-dN, -dE) : CourseOf(dN, dE);
        if (c.distance <= RoundingOf(largest_) || ShownNumber(c.distance) == ShownNumber(0))
            throw CalcError("solution on a given point");
        return c;
    }

    const IntersectingLinesInput& in_;
    IntersectingLinesResult r_;
    static IntersectPoint Placed(double n1, double e1, IntersectPoint rel) {
        return {Finite(DecimalSum(n1, rel.north)), Finite(DecimalSum(e1, rel.east))};
    }

    double largest_ = 0;  // the largest magnitude of the problem: coordinates and distances
    double baseN_ = 0, baseE_ = 0;  // the end point less the beginning point
    double secondAlong_ = 0;  // B/D: the second crossing's distance along the ray
    double behindTolerance_ = 0;  // how far behind a point a solution is still on it
};

}  // namespace

namespace {
struct ModeNames {
    const char* caption;
    const char* text;
};
constexpr ModeNames kModeNames[] = {
    {"B/B", "Bearing/Bearing"}, {"B/D", "Bearing/Distance"}, {"D/D", "Distance/Distance"}};
const ModeNames& NamesOf(IntersectMode mode) {
    const auto i = static_cast<size_t>(mode);
    return kModeNames[i < std::size(kModeNames) ? i : 0];
}
}  // namespace

const char* IntersectModeCaption(IntersectMode mode) { return NamesOf(mode).caption; }
const char* IntersectModeText(IntersectMode mode) { return NamesOf(mode).text; }

IntersectingLinesResult CalculateIntersectingLines(const IntersectingLinesInput& in) { return Run(in).Result(); }

}  // namespace velmora
