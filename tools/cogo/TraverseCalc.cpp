#include "tools/cogo/TraverseCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/Units.h"

#include <cfloat>
#include <cmath>

namespace velmora {

std::optional<double> AngleEntryDegrees(std::string_view text, bool allowSign) {
    if (!allowSign && text.find('-') != std::string_view::npos) return std::nullopt;
    const std::string t = NormalizeAngleText(text);
    if (t.empty()) return 0.0;
    return DmsEntryToDegrees(t);
}

namespace {


double Shown(double v) {
    Finite(v);
    if (std::fabs(v) > LargestShownValue) throw CalcError("value too large to show");
    return v;
}

// The number of an entry. A text in exponent form is read whole (dropping
// its "e" would turn 1e400 into 1400); one beyond the range of a double is no
// number and fails. Any other text is read as the program always reads it.
double EntryNumber(std::string_view text) { return ReadEntryNumber(text); }

std::optional<double> EntryDegrees(std::string_view text, bool allowSign = false) {
    return AngleEntryDegrees(text, allowSign);
}

double Sign(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

TraverseRow Row(const DirectionTexts& direction, const char* distanceCaption, double distance, double north,
                double east, std::string last) {
    TraverseRow row;
    row.texts[1] = direction.code;
    row.texts[2] = direction.angle;
    row.texts[3] = distanceCaption;
    row.texts[5] = "N=";
    row.texts[7] = "E=";
    row.texts[9] = std::move(last);
    row.values = {Shown(distance), Shown(north), Shown(east)};
    return row;
}

// The point moved by a course's parts. The sum is taken on the decimals the
// point and the parts stand for: a course along an axis moves by the typed
// distance exactly, so 1000 less 999.995 is 0.005 (0.01 as shown), not the
// 0.0049999999999955 binary leaves of it.
void Move(TraverseState& s, double dN, double dE) {
    s.north = DecimalSum(s.north, dN);
    s.east = DecimalSum(s.east, dE);
}

void MarkTwoRowStep(std::vector<TraverseRow>& rows) {
    rows[0].texts[0] = "/";
    rows[1].texts[0] = "\\";
}

struct Run {
    TraverseStep step;
    TraverseState& s = step.state;

    void Refuse(const std::string& text) {
        step.outcome = TraverseOutcome::Refused;
        step.status = text;
    }
    void Succeed(TraverseOutcome outcome) {
        step.outcome = outcome;
        step.status = TraverseOkText;
    }
};

void QuadrantOrTurnedCourse(Run& run, int course, const TraverseEntries& e) {
    TraverseState& s = run.s;
    const std::optional<double> angle = EntryDegrees(e.first);
    if (!angle) return run.Refuse(ImproperAngleText);
    const CourseAzimuthResult to = CourseAzimuth(course, *angle, s.azimuth);
    if (to.Refused()) return run.Refuse(to.refusal);
    const double d = EntryNumber(e.second);
    const std::optional<double> vertical = EntryDegrees(e.vertical, true);
    if (!vertical) return run.Refuse(ImproperAngleText);
    const double v = *vertical * Pi / 180;
    // The larger of the two reduces a slope distance whether the angle is
    // measured from the horizontal or from the zenith.
    const DirectionComponents slope = ComponentsOfDirection(v);
    const double sinV = std::fabs(slope.Sin);
    const double cosV = std::fabs(slope.Cos);
    const double h = Finite(std::fabs(d) * (sinV >= cosV ? sinV : cosV));
    s.azimuth = to.azimuth;
    const DirectionComponents unit = ComponentsOfDirection(to.azimuth);
    Move(s, h * unit.Cos, h * unit.Sin);
    run.step.rows.push_back(Row(DirectionText(s.azimuth, s.bearings), "D=", h, s.north, s.east, " "));
    run.Succeed(TraverseOutcome::Appended);
}

void Inverse(Run& run, const TraverseEntries& e) {
    TraverseState& s = run.s;
    const double n2 = EntryNumber(NormalizeAngleText(e.first));
    const double e2 = EntryNumber(e.second);
    // Coincident points have no direction: InverseCourse fails. The
    // differences are those of the decimals the two points stand for (typed,
    // or a computed point's 15-digit reading): in binary they carry both
    // readings' error, which decides a distance that is a true half.
    const Course c = InverseCourse(DecimalDifference(n2, s.north), DecimalDifference(e2, s.east));
    const double az = NormalizeAzimuth(c.Azimuth);
    s.azimuth = az;
    // The point typed is the new point: moving along the course would leave
    // a rounding residue, and an inverse back to the shown point would then
    // give a meaningless direction instead of refusing coincident points.
    s.north = n2;
    s.east = e2;
    run.step.rows.push_back(Row(DirectionText(az, s.bearings), "D=", c.Distance, s.north, s.east, "Inverse"));
    run.Succeed(TraverseOutcome::Appended);
}

void Curve(Run& run, const TraverseEntries& e) {
    TraverseState& s = run.s;
    if (s.azimuth < 0) return run.Refuse(NoBearingYetText);
    const std::optional<double> deltaDegrees = EntryDegrees(e.first);
    if (!deltaDegrees) return run.Refuse(ImproperAngleText);
    const double delta = *deltaDegrees * Pi / 180;
    double r = Finite(EntryNumber(e.second));
    const double side = Sign(r);
    r = std::fabs(r);
    const double length = Finite(r * delta);
    const double chord = Finite(2 * r * SinOfDirection(delta / 2));
    // At a half circle there is no tangent, and near one it runs away: it is shown as 0.
    const std::optional<double> halfTangent = TanOfHalfDirection(delta);
    double tangent = halfTangent ? Finite(r * *halfTangent) : 0.0;
    const double size = std::fabs(tangent);
    if (size > FLT_MAX || static_cast<float>(size) > 100000.0f) tangent = 0;

    TraverseRow first;
    first.texts[1] = "D=";
    first.texts[2] = DegreesToDmsDisplay(delta * 180 / Pi);
    first.texts[3] = "R=";
    first.texts[5] = "L=";
    first.texts[7] = "T=";
    first.texts[9] = side == 1 ? "CV Right" : "CV Left";
    first.values = {Shown(r), Shown(length), Shown(tangent)};

    const double chordAzimuth = NormalizeAzimuth(s.azimuth + side * delta / 2);
    const DirectionComponents unit = ComponentsOfDirection(chordAzimuth);
    Move(s, chord * unit.Cos, chord * unit.Sin);
    TraverseRow second = Row(DirectionText(chordAzimuth, s.bearings), "C=", chord, s.north, s.east, "CV Chord");
    s.azimuth = NormalizeAzimuth(s.azimuth + side * delta);
    run.step.rows = {first, second};
    MarkTwoRowStep(run.step.rows);
    run.Succeed(TraverseOutcome::Appended);
}

void Spiral(Run& run, const TraverseEntries& e) {
    TraverseState& s = run.s;
    if (s.azimuth < 0) return run.Refuse(NoBearingYetText);
    const double ls = Finite(EntryNumber(NormalizeAngleText(e.first)));
    if (ls <= 0) return run.Refuse(SpiralLengthText);
    const double r = Finite(EntryNumber(e.second));
    // A radius of 0 fails here, as a division by zero.
    double k = SpiralRateFromRadius(r, ls);
    const double side = Sign(k);
    k = std::fabs(k);
    const double thetaDegrees = SpiralAngleDegrees(k, ls);
    if (!SpiralAngleInRange(thetaDegrees)) return run.Refuse(SpiralAngleTooLargeText);
    const double theta = SpiralAngleToRadians(thetaDegrees);
    const ClothoidOffsets xy = ClothoidSeries(ls, theta);

    TraverseRow first;
    first.texts[1] = "S=";
    first.texts[2] = DegreesToDmsDisplay(Shown(thetaDegrees));
    first.texts[3] = "L=";
    first.texts[5] = "X=";
    first.texts[7] = "Y=";
    first.texts[9] = side == 1 ? "SP Right" : "SP Left";
    first.values = {Shown(ls), Shown(xy.X), Shown(xy.Y)};

    // The SC is reached along the chord from the TS.
    const double chordAzimuth = NormalizeAzimuth(s.azimuth + side * std::atan(CheckedDiv(xy.X, xy.Y)));
    const double chord = CheckedSqrt(Finite(xy.X * xy.X + xy.Y * xy.Y));
    const DirectionComponents unit = ComponentsOfDirection(chordAzimuth);
    Move(s, chord * unit.Cos, chord * unit.Sin);
    TraverseRow second = Row(DirectionText(chordAzimuth, s.bearings), "C=", chord, s.north, s.east,
                             "R=" + SpiralRadiusText(Shown(r)));
    s.azimuth = NormalizeAzimuth(s.azimuth + side * theta);
    run.step.rows = {first, second};
    MarkTwoRowStep(run.step.rows);
    run.Succeed(TraverseOutcome::Appended);
}

void Reset(Run& run, int course, const TraverseEntries& e) {
    const std::optional<double> angle = EntryDegrees(e.first);
    if (!angle) return run.Refuse(ImproperAngleText);
    const CourseAzimuthResult to = CourseAzimuth(course, *angle, run.s.azimuth);
    if (to.Refused()) return run.Refuse(to.refusal);
    run.s.azimuth = to.azimuth;
    run.Succeed(TraverseOutcome::Reset);
}

}  // namespace

bool IsResetTag(std::string_view tag) { return !tag.empty() && tag[0] == 'R'; }

TraverseStep AddCourseStep(const TraverseState& state, std::string_view tag, const TraverseEntries& entries) {
    Run run;
    run.step.state = state;
    TraverseEntries e = entries;

    // The vertical angle first; its faults are shown one message box each.
    run.step.angleFaults = ValidateDmsText(NormalizeAngleText(e.vertical));
    if (!run.step.angleFaults.empty()) {
        run.step.modesOpened = false;
        run.Refuse(ImproperAngleText);
        return run.step;
    }
    if (e.vertical.empty()) e.vertical = "0";

    const char mode = tag.empty() ? '\0' : tag[0];
    if (mode >= '1' && mode <= '9' && IsTurnedCourse(mode - '0') && state.azimuth < 0) {
        // Nothing to turn from: the run stops at once.
        run.step.outcome = TraverseOutcome::Stopped;
        run.step.status = InputErrorText;
        return run.step;
    }
    try {
        if (mode >= '1' && mode <= '9') {
            QuadrantOrTurnedCourse(run, mode - '0', e);
        } else if (mode == 'I') {
            Inverse(run, e);
        } else if (mode == 'C') {
            Curve(run, e);
        } else if (mode == 'S') {
            Spiral(run, e);
        } else if (mode == 'R' && tag.size() == 2 && tag[1] >= '1' && tag[1] <= '5') {
            Reset(run, tag[1] - '0', e);
        } else {
            throw CalcError("unknown mode");
        }
    } catch (const CalcError&) {
        // Nothing of a failed run is kept: the state is the one it started from.
        run.step.outcome = TraverseOutcome::Failed;
        run.step.status = CalculationErrorText;
        run.step.rows.clear();
        run.step.state = state;
    }
    if (run.step.outcome == TraverseOutcome::Refused) run.step.state = state;
    return run.step;
}

TraverseRow DirectionRow(double azimuth, bool bearings) {
    const DirectionTexts t = DirectionText(azimuth, bearings);
    TraverseRow row;
    row.texts[1] = t.code;
    row.texts[2] = t.angle;
    return row;
}

std::string TraverseValueText(double value, std::int32_t system) {
    return FormatPattern(value, DisplayFormatFor(system, "Length"));
}

std::string TraverseValueKept(double value) { return ShortestText(value); }

std::string SpiralRadiusText(double radius) {
    const std::string text = ShortestText(radius);
    return radius < 0 ? text : " " + text;
}

double ConvertTraverseLength(double value, bool toEnglish) {
    return toEnglish ? value * (1.0 / MetresPerFoot) : value * MetresPerFoot;
}

}  // namespace velmora
