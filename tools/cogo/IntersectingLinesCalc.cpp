#include "tools/cogo/IntersectingLinesCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/PlaneGeometry.h"
#include "frame/core/SurveyGeometry.h"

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

// Whole degrees are compared on the circle, so 360°00'00" counts as 0°.
double Mod360(double x) {
    double r = std::fmod(x, 360.0);
    if (r < 0) r += 360.0;
    return r;
}

struct ShownCourse {
    std::string azimuth;  // as shown: d°mm'ss"
    double number = 0;    // its d.mmss digits as one number
    double distance = 0;
};

ShownCourse Inverse(double dN, double dE) {
    const Course c = InverseCourse(dN, dE);
    ShownCourse s;
    s.azimuth = DegreesToDmsDisplay(c.Azimuth * 180 / Pi);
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
        const Course base = InverseCourse(n2 - n1, e2 - e1);
        const double az = base.Azimuth;
        const double d = base.Distance;
        const std::string begText = NormalizeAngleText(Entry(4));

        IntersectPoint s1;
        IntersectPoint s2;
        const bool second = mode != IntersectMode::BearingBearing;
        bool single = false;
        double az1 = 0;
        switch (mode) {
        case IntersectMode::BearingBearing: {
            az1 = AngleEntryRadians(begText);
            const double az2 = AngleEntryRadians(endText);
            if (std::fabs(std::sin(az2 - az1)) < 0.00001) return Stop(IntersectParallelText);
            const double t1 = std::tan(az1);
            const double t2 = std::tan(az2);
            s1.north = Finite(CheckedDiv(t1 * n1 - t2 * n2 + e2 - e1, t1 - t2));
            s1.east = Finite(CheckedDiv(t1 * t2 * n1 - t1 * t2 * n2 + t1 * e2 - t2 * e1, t1 - t2));
            break;
        }
        case IntersectMode::BearingDistance: {
            az1 = AngleEntryRadians(begText);
            const double d2 = Finite(ParseNumber(endText));
            // A refused negative distance left in the entry is no circle either.
            if (d2 <= 0) return Stop(IntersectWaitingText);
            const double beta = ClampedArcCos(std::cos(az1 - az), HalfPiOfPi);
            // The ray misses the circle by more than 0.001.
            if (d2 + 0.001 < std::fabs(d * std::sin(beta))) return Stop(IntersectWaitingText);
            const double gamma = ClampedArcSin(CheckedDiv(d * std::sin(beta), d2));
            const double delta = (Pi - beta) - gamma;
            const double l1 = Finite(CheckedDiv(std::sin(delta) * d, std::sin(gamma)));
            s1 = {Finite(n1 + l1 * std::cos(az1)), Finite(e1 + l1 * std::sin(az1))};
            const double gamma2 = Pi - gamma;
            const double delta2 = (Pi - beta) - gamma2;
            const double l2 = Finite(CheckedDiv(std::sin(delta2) * d, std::sin(gamma2)));
            s2 = {Finite(n1 + l2 * std::cos(az1)), Finite(e1 + l2 * std::sin(az1))};
            break;
        }
        case IntersectMode::DistanceDistance: {
            const double d1 = Finite(ParseNumber(begText));
            if (d1 <= 0) return Stop(IntersectWaitingText);
            const double d2 = Finite(ParseNumber(endText));
            if (d2 <= 0) return Stop(IntersectWaitingText);
            single = d1 + d2 == d || std::fabs(d1 - d2) >= d;
            if (!(d1 + d2 >= d && std::fabs(d1 - d2) <= d)) return Stop(IntersectWaitingText);
            const double alpha = ClampedArcCos(CheckedDiv(d1 * d1 + d * d - d2 * d2, 2 * d1 * d), HalfPiOfPi);
            s1 = {Finite(n1 + d1 * std::cos(az - alpha)), Finite(e1 + d1 * std::sin(az - alpha))};
            s2 = {Finite(n1 + d1 * std::cos(az + alpha)), Finite(e1 + d1 * std::sin(az + alpha))};
            break;
        }
        }

        if (second) r_.cells[0][0] = "1st Solution";
        const ShownCourse a = Inverse(s1.north - n1, s1.east - e1);
        // The first solution must lie ahead on the beginning ray.
        if (Rays() && Mod360(std::floor(a.number)) != Mod360(std::floor(AngleNumber(begText))))
            return Stop(IntersectNoMeetText);
        WriteRow(r_.cells, 1, "From Beginning", a.azimuth, a.distance, s1);
        r_.hasFirst = true;
        r_.first = s1;

        const ShownCourse toEnd = Inverse(n2 - s1.north, e2 - s1.east);
        if (mode == IntersectMode::BearingBearing) {
            // ... and ahead on the end ray: the course from it to the end
            // point is the end azimuth as typed, reversed.
            const double y = AngleNumber(Entry(5));
            if (Mod360(std::floor(toEnd.number - std::floor(y))) != 180) {
                ClearResults();
                r_.hasFirst = false;
                return Stop(IntersectNoMeetText);
            }
        }
        WriteRow(r_.cells, 2, "From End", ReverseAzimuth(toEnd.azimuth), toEnd.distance, s1);

        if (second && !single) ShowSecond(n1, e1, n2, e2, az1, s1, s2, begText);
        r_.solved = true;
        r_.status = IntersectOkText;
    }

    void ShowSecond(double n1, double e1, double n2, double e2, double az1, IntersectPoint s1, IntersectPoint s2,
                    const std::string& begText) {
        const ShownCourse a2 = Inverse(s2.north - n1, s2.east - e1);
        if (in_.mode == IntersectMode::BearingDistance) {
            // Behind the beginning point: the course differs from the ray's by a half turn.
            double diff = Mod360(a2.number - AngleNumber(begText));
            if (diff > 180) diff -= 360;
            if (diff > 1.0) return;
            if (!IsAheadOnAzimuth(n1, e1, s2.north, s2.east, az1)) return;
        }
        if (s2.north == s1.north && s2.east == s1.east) return;
        const ShownCourse toEnd = Inverse(n2 - s2.north, e2 - s2.east);
        // Formatted whole before the rows are written.
        IntersectGrid cells = r_.cells;
        cells[4][0] = "2nd Solution";
        WriteRow(cells, 5, "From Begining", a2.azimuth, a2.distance, s2);
        WriteRow(cells, 6, "From End", ReverseAzimuth(toEnd.azimuth), toEnd.distance, s2);
        r_.cells = cells;
        r_.hasSecond = true;
        r_.second = s2;
    }

    const IntersectingLinesInput& in_;
    IntersectingLinesResult r_;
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
