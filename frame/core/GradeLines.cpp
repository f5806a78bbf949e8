#include "frame/core/GradeLines.h"

#include "frame/core/Checked.h"

#include <cmath>

namespace velmora {

namespace {

// The chord grade from the beginning point to the end point, taken as g2 or
// g1 when it lies within GradeTolerance of it; nothing when it lies below
// both grades or above both (the lines do not meet between the points).
std::optional<double> MeetingChordGrade(double dx, double dy, double g1, double g2) {
    double s = CheckedDiv(Finite(dy), Finite(dx));
    // A point on a grade line must count as on it. The ending grade is tried
    // first so that two equal grades on one line give the beginning point.
    if (std::fabs(s - g2) <= GradeTolerance)
        s = g2;
    else if (std::fabs(s - g1) <= GradeTolerance)
        s = g1;
    if ((s < g1 && s < g2) || (s > g1 && s > g2)) return std::nullopt;
    return s;
}

}  // namespace

std::optional<GradeCrossing> GradeLineCrossing(const Decimal& dx, const Decimal& dy, const Decimal& g1,
                                               const Decimal& g2) {
    const double run = dx.ToDouble(), rise = dy.ToDouble();
    const double back = g1.ToDouble(), ahead = g2.ToDouble();
    const std::optional<double> s = MeetingChordGrade(run, rise, back, ahead);
    if (!s) return std::nullopt;
    if (*s == ahead) return GradeCrossing{0.0, run, 0.0};  // the beginning point lies on the ahead line
    if (*s == back) return GradeCrossing{run, 0.0, rise};  // the end point lies on the back line
    // The grades differ here: the chord grade lies strictly between them. The
    // crossing's run is (dy - g2 dx) / (g1 - g2) from the beginning point and
    // (g1 dx - dy) / (g1 - g2) back from the end point.
    const double closing = (g1 - g2).ToDouble();
    const double fromBeginning = CheckedDiv((dy - g2 * dx).ToDouble(), closing);
    const double toEnd = CheckedDiv((g1 * dx - dy).ToDouble(), closing);
    return GradeCrossing{fromBeginning, toEnd, Finite(back * fromBeginning)};
}

}  // namespace velmora
