/*
 * Turns a course number and angle into an azimuth in radians within one turn, and writes an
 * azimuth as quadrant-bearing or azimuth text. CourseAzimuth returns refusals as text, throwing
 * only for a bad course number or non-finite values.
 */
#include "tools/cogo/DirectionsCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"

#include <cmath>

namespace velmora {

namespace {

constexpr std::string_view kCodes[] = {"NE", "SE", "SW", "NW", "AZ", "IL", "IR", "DL", "DR"};

// Beyond this many turns the remainder is taken in one step, so a huge
// azimuth cannot keep the loops going for long.
constexpr double kTurnsByLoop = 8;

}  // namespace

bool IsQuadrantCourse(int course) { return course >= 1 && course <= 4; }
bool IsTurnedCourse(int course) { return course >= 6 && course <= 9; }

std::string_view CourseCode(int course) {
    return course >= 1 && course <= 9 ? kCodes[course - 1] : std::string_view();
}

CourseAzimuthResult CourseAzimuth(int course, double angleDegrees, double currentAzimuth) {
    // Checks run in order: range and finiteness throw, then a turned course with a negative
    // current azimuth (NoDirection among them) is refused, then a quadrant angle above 90.
    if (course < 1 || course > 9) throw CalcError("course number out of range");
    Finite(angleDegrees);
    Finite(currentAzimuth);
    CourseAzimuthResult r;
    if (IsTurnedCourse(course) && currentAzimuth < 0) {
        r.refusal = InputErrorText;
        return r;
    }
    if (IsQuadrantCourse(course) && angleDegrees > 90) {
        r.refusal = QuadrantLimitText;
        return r;
    }
    const double a = angleDegrees * Pi / 180;
    double az = 0;
    switch (course) {
        case 1: az = a; break;
        case 2: az = (180 - angleDegrees) * Pi / 180; break;
        case 3: az = (180 + angleDegrees) * Pi / 180; break;
        case 4: az = (360 - angleDegrees) * Pi / 180; break;
        case 5: az = a; break;
        // Courses 6 and 7 turn from the current azimuth reversed, hence the added Pi; 8 and 9 turn
        // from it directly. 6 and 8 subtract the angle, 7 and 9 add it.
        case 6: az = Pi + currentAzimuth - a; break;
        case 7: az = Pi + currentAzimuth + a; break;
        case 8: az = currentAzimuth - a; break;
        default: az = currentAzimuth + a; break;
    }
    r.azimuth = NormalizeAzimuth(az);
    return r;
}

double NormalizeAzimuth(double azimuth) {
    double a = Finite(azimuth);
    const double turn = 2 * Pi;
    // For example, -20.25 turns gives fmod's remainder with the sign of a, -0.25 turns, and the
    // first loop then adds one turn to give 0.75.
    if (a < -kTurnsByLoop * turn || a >= kTurnsByLoop * turn) a = std::fmod(a, turn);
    while (a < 0) a += turn;
    while (a >= turn) a -= turn;
    return a;
}

DirectionTexts DirectionText(double azimuth, bool bearings) {
    const double d = Finite(azimuth) * 180 / Pi;
    DirectionTexts t;
    if (!bearings) {
        t.code = "AZ";
        t.angle = DirectionToDmsDisplay(d);
        return t;
    }
    QuadrantBearingText b = DirectionToBearingDisplay(d);
    t.code = std::move(b.code);
    t.angle = std::move(b.angle);
    return t;
}

std::string DirectionLabel(double azimuth, bool bearings) {
    // NoDirection is -1, which a normalised azimuth never equals, so an exact comparison picks out
    // the unset value.
    if (azimuth == NoDirection) return NoBearingText;
    const DirectionTexts t = DirectionText(azimuth, bearings);
    return std::string(bearings ? "Bearing:" : "Azimuth:") + "\n" + t.code + " " + t.angle;
}

}  // namespace velmora
