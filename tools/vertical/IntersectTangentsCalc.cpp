#include "tools/vertical/IntersectTangentsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
#include "tools/vertical/VerticalCurvesCalc.h"

#include <cmath>
#include <utility>

namespace velmora {

std::optional<ProfilePoint> GradeLineIntersection(double x1, double y1, double g1, double x2, double y2,
                                                  double g2) {
    for (double v : {x1, y1, g1, x2, y2, g2}) Finite(v);
    // Measured from the lower station, so a PI behind the typed beginning is
    // found where the lines really cross.
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        std::swap(g1, g2);
    }
    // Straight from the lines' equations: the triangle of their angles would
    // bring the arc-tangents' and sines' noise into a PI on a decimal half.
    // The PI is then placed from the beginning point on the decimals too:
    // added in binary, an elevation near 0 from a larger one cancelled their
    // error into a figure that was a true half.
    const Decimal station = Decimal::Of(x1), elevation = Decimal::Of(y1), grade = Decimal::Of(g1);
    const std::optional<GradeCrossing> crossing =
        GradeLineCrossing(Decimal::Of(x2) - station, Decimal::Of(y2) - elevation, grade, Decimal::Of(g2));
    if (!crossing) return std::nullopt;
    return ProfilePoint{Finite((station + crossing->exactRun).ToDouble()),
                        Finite((elevation + crossing->exactRun * grade).ToDouble())};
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
