#include "tools/vertical/IntersectTangentsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "tools/vertical/VerticalCurvesCalc.h"

#include <cmath>
#include <utility>

namespace velmora {

namespace {

double RadiansToDegrees(double r) { return Finite(r * 180.0 / Pi); }
double DegreesToRadians(double d) { return Finite(Pi * d / 180.0); }

}  // namespace

std::optional<ProfilePoint> GradeLineIntersection(double x1, double y1, double g1, double x2, double y2,
                                                  double g2, GradeAngleUnit unit) {
    for (double v : {x1, y1, g1, x2, y2, g2}) Finite(v);
    // Measured from the lower station, so a PI behind the typed beginning is
    // found where the lines really cross.
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        std::swap(g1, g2);
    }
    double s = CheckedDiv(Finite(y2 - y1), Finite(x2 - x1));
    // A point on a grade line must count as on it. The ending grade is tried
    // first so that two equal grades on one line give the beginning point.
    if (std::fabs(s - g2) <= GradeTolerance)
        s = g2;
    else if (std::fabs(s - g1) <= GradeTolerance)
        s = g1;
    if ((s < g1 && s < g2) || (s > g1 && s > g2)) return std::nullopt;

    const double dx = Finite(x2 - x1);
    const double dy = Finite(y2 - y1);
    const double c = CheckedSqrt(Finite(Finite(dy * dy) + Finite(dx * dx)));
    ProfilePoint pi;
    if (unit == GradeAngleUnit::Degrees) {
        const double a1 = RadiansToDegrees(std::atan(g1));
        const double a2 = RadiansToDegrees(std::atan(g2));
        const double ac = RadiansToDegrees(std::atan(s));
        const double alpha1 = std::fabs(ac - a1);
        const double alpha2 = std::fabs(ac - a2);
        const double gamma = 180.0 - alpha1 - alpha2;
        const double r = std::fabs(CheckedDiv(c, std::sin(DegreesToRadians(gamma))));
        const double d = Finite(std::sin(DegreesToRadians(alpha2)) * r);
        pi.elevation = Finite(std::sin(DegreesToRadians(a1)) * d + y1);
        pi.station = Finite(std::fabs(std::sin(DegreesToRadians(90.0 - a1)) * d) + x1);
    } else {
        const double a1 = std::atan(g1);
        const double a2 = std::atan(g2);
        const double ac = std::atan(s);
        const double alpha1 = std::fabs(ac - a1);
        const double alpha2 = std::fabs(ac - a2);
        const double gamma = Pi - alpha1 - alpha2;
        const double r = std::fabs(CheckedDiv(c, std::sin(gamma)));
        const double d = Finite(r * std::sin(alpha2));
        pi.elevation = Finite(d * std::sin(a1) + y1);
        pi.station = Finite(std::fabs(d * std::cos(a1)) + x1);
    }
    return pi;
}

IntersectTangentsResult CalculateIntersectTangents(const IntersectTangentsInput& in) {
    IntersectTangentsResult out;
    out.status = IntersectTangentsWaitingText;
    if (!in.beginStation || !in.beginElevation || !in.beginGrade || !in.endStation || !in.endElevation ||
        !in.endGrade)
        return out;

    const double x1 = *in.beginStation;
    const double y1 = *in.beginElevation;
    const double g1 = *in.beginGrade / 100.0;
    const double x2 = *in.endStation;
    const double y2 = *in.endElevation;
    const double g2 = *in.endGrade / 100.0;
    try {
        // Beyond this the texts of a station, an elevation or a grade carry
        // no meaningful digits: a failure rather than such a PI.
        for (double v : {x1, y1, *in.beginGrade, x2, y2, *in.endGrade}) {
            if (!(std::fabs(v) <= LargestStation)) throw CalcError("value out of range");
        }
        const std::optional<ProfilePoint> pi = GradeLineIntersection(x1, y1, g1, x2, y2, g2);
        if (!pi) {
            out.outcome = IntersectTangentsResult::Outcome::NoIntersection;
            out.status = IntersectTangentsNoMeetText;
            return out;
        }
        const int sys = in.system;
        std::array<std::array<std::string, 3>, 5> cells;
        cells[0][0] = FormatStationBySystem(x1, sys);
        cells[0][2] = FormatLength(sys, y1);
        // Steep grades can put the PI far beyond the entries.
        cells[2][0] = FormatStationBySystem(CheckedShown(pi->station), sys);
        cells[2][2] = FormatLength(sys, CheckedShown(pi->elevation));
        cells[4][0] = FormatStationBySystem(x2, sys);
        cells[4][2] = FormatLength(sys, y2);
        cells[1][1] = FormatLength(sys, Finite(100.0 * g1));
        cells[3][1] = FormatLength(sys, Finite(100.0 * g2));
        out.cells = std::move(cells);
        out.pi = *pi;
    } catch (const CalcError&) {
        out.outcome = IntersectTangentsResult::Outcome::Failed;
        out.status = IntersectTangentsFailedText;
        return out;
    }
    out.outcome = IntersectTangentsResult::Outcome::Solved;
    out.status = IntersectTangentsOkText;
    out.printEnabled = true;
    return out;
}

}  // namespace velmora
