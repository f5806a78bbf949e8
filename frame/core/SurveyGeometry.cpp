#include "frame/core/SurveyGeometry.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <utility>

namespace velmora {

namespace {

void RequireFinite(std::initializer_list<double> values) {
    // Tested here, and failed by Finite: a staking table asks this for
    // every row.
    for (double v : values)
        if (!std::isfinite(v)) Finite(v);
}

// The two series, each term a power of t divided by its constant, summed
// left to right and multiplied by l last. The powers are products of t, the
// same digits on every machine (a library's pow may differ in its last bit),
// and a staking table evaluates them for every row.
ClothoidOffsets SeriesXY(double l, double t) {
    const double t2 = t * t, t3 = t2 * t, t4 = t2 * t2, t5 = t4 * t;
    const double t6 = t4 * t2, t7 = t6 * t, t8 = t4 * t4, t9 = t8 * t;
    RequireFinite({t9, t8});
    constexpr auto& dx = ClothoidXDivisors;
    constexpr auto& dy = ClothoidYDivisors;
    const double sumX = t / dx[0] - t3 / dx[1] + t5 / dx[2] - t7 / dx[3] + t9 / dx[4];
    const double sumY = 1 - t2 / dy[1] + t4 / dy[2] - t6 / dy[3] + t8 / dy[4];
    ClothoidOffsets r;
    r.X = Finite(l * sumX);
    r.Y = Finite(l * sumY);
    return r;
}

double SpiralAngleAt(double k, double l) {
    return SpiralAngleToRadians(SpiralAngleDegrees(std::fabs(k), l));
}

constexpr double kTurnSeconds = SecondsPerTurn;
constexpr double kQuarterSeconds = SecondsPerQuarterTurn;
// The program's radians to seconds of arc, and a remainder back to the
// library's radians: the direction is its degrees, whatever Pi carried it.
constexpr double kSecondsPerRadian = kTurnSeconds / 2 / Pi;
constexpr double kRadiansPerSecond = std::numbers::pi / (kTurnSeconds / 2);
// What the conversions leave on an angle of up to a turn: a typed axis course
// comes back within about 5e-10 seconds, a few turned angles summed within a
// few times that. About 1e-14 radians: a displacement of 1e-10 over a mile.
constexpr double kAxisSeconds = 8 * std::numeric_limits<double>::epsilon() * kTurnSeconds;

}  // namespace

DirectionComponents ComponentsOfSeconds(double seconds) {
    Finite(seconds);
    // The remainder of a division is exact: no rounding moves the quadrant.
    if (std::fabs(seconds) >= kTurnSeconds) seconds = std::fmod(seconds, kTurnSeconds);
    // An angle typed in whole seconds is that whole number of seconds: two
    // legs typed 1" either side of opposite directions then cancel exactly.
    const double whole = std::nearbyint(seconds);
    if (std::fabs(seconds - whole) <= kAxisSeconds) seconds = whole;
    const double quarters = std::nearbyint(seconds / kQuarterSeconds);
    // Exact: the angle lies within half a quarter of a whole number of quarters.
    const double rest = seconds - quarters * kQuarterSeconds;
    double s = 0, c = 1;
    if (std::fabs(rest) == kQuarterSeconds / 2) {
        // Half a quarter: sine and cosine are the same number, as a
        // degree-argument sine gives them, so a point on a line at 45 degrees
        // lies exactly on it, not a rounding to one side.
        c = std::sqrt(0.5);
        s = rest < 0 ? -c : c;
    } else if (std::fabs(rest) == kQuarterSeconds / 3) {
        // A third of a quarter: the sine is exactly a half and the cosine
        // the rounding of its true value, where the arguments' rounding in
        // radians would leave both a unit off (0.49999999999999994).
        c = std::sqrt(0.75);
        s = rest < 0 ? -0.5 : 0.5;
    } else if (std::fabs(rest) > kAxisSeconds) {
        const double r = rest * kRadiansPerSecond;
        s = std::sin(r);
        c = std::cos(r);
    }
    // Turned by the quadrant: each quarter maps (sin, cos) to (cos, -sin).
    const int quadrant = ((static_cast<int>(quarters) % 4) + 4) % 4;
    DirectionComponents out;
    switch (quadrant) {
        case 0: out = {s, c}; break;
        case 1: out = {c, -s}; break;
        case 2: out = {-s, -c}; break;
        default: out = {-c, s}; break;
    }
    // An axis gives +0, never -0, so no shown figure reads "-0.00".
    if (out.Sin == 0) out.Sin = 0;
    if (out.Cos == 0) out.Cos = 0;
    return out;
}

DirectionComponents ComponentsOfDirection(double radians) {
    return ComponentsOfSeconds(Finite(Finite(radians) * kSecondsPerRadian));
}

DirectionComponents ComponentsOfDegrees(double degrees) { return ComponentsOfSeconds(Finite(Finite(degrees) * 3600)); }

std::optional<double> TanOfHalf(DirectionComponents turn) {
    // sin/(1 + cos) while the cosine is not negative: 1 + cos lies in [1, 2].
    // Beyond a quarter 1 + cos cancels towards a half turn, and the
    // equivalent (1 - cos)/sin keeps the digits there instead.
    if (turn.Cos >= 0) return Finite(turn.Sin / (1 + turn.Cos));
    if (turn.Sin == 0) return std::nullopt;
    return Finite((1 - turn.Cos) / turn.Sin);
}

std::optional<double> TanOfHalfDirection(double radians) { return TanOfHalf(ComponentsOfDirection(radians)); }

std::optional<double> TanOfHalfDegrees(double degrees) { return TanOfHalf(ComponentsOfDegrees(degrees)); }

namespace {
double HalfTurnFails(std::optional<double> t) {
    if (!t) throw CalcError("a half turn has no half-angle tangent");
    return *t;
}
}  // namespace

double CheckedTanOfHalfDirection(double radians) { return HalfTurnFails(TanOfHalfDirection(radians)); }

double CheckedTanOfHalfDegrees(double degrees) { return HalfTurnFails(TanOfHalfDegrees(degrees)); }

double ClampedArcCos(double x, double halfPi) {
    RequireFinite({x, halfPi});
    if (x < -1) x = -1;
    if (x > 1) x = 1;
    if (x == 1) return 0;
    if (x == -1) return Pi;
    // |x| < 1 keeps 1 - x*x above zero: the largest double below 1 squares to 1 - 2^-52.
    return halfPi - std::atan(CheckedDiv(x, CheckedSqrt(1 - x * x)));
}

double ClampedArcSin(double x) {
    Finite(x);
    if (x < -1) x = -1;
    if (x > 1) x = 1;
    if (x == 1) return Pi / 2;
    if (x == -1) return -Pi / 2;
    return std::atan(CheckedDiv(x, CheckedSqrt(1 - x * x)));
}

double AngleEntryRadians(std::string_view text) {
    const auto degrees = DmsEntryToDegrees(NormalizeAngleText(text));
    if (!degrees) throw CalcError("not an angle");
    return *degrees * Pi / 180;
}

double RoundingOf(double magnitude) {
    return 8 * std::numeric_limits<double>::epsilon() * std::fabs(Finite(magnitude));
}

Course InverseCourse(double dN, double dE) {
    RequireFinite({dN, dE});
    Course c;
    const double squares = dN * dN + dE * dE;
    // Below the smallest normal double the squares lose their digits, or
    // vanish for two points a hair apart; hypot keeps the distance there.
    c.Distance = squares < std::numeric_limits<double>::min() ? std::hypot(dN, dE) : CheckedSqrt(squares);
    // A zero distance has no direction.
    if (c.Distance == 0) throw CalcError("coincident points have no direction");
    // The angle from the meridian by an arc tangent of the smaller ratio of
    // the two differences: it keeps the digits of a course a hair off North
    // or South, where dN/distance rounds to +-1 and an arc cosine would give
    // exactly 0 or 180 degrees. Measured from the nearer axis, the quarter
    // turns come out as exact multiples of the program's Pi/2.
    const double n = std::fabs(dN), e = std::fabs(dE);
    const double t = e <= n ? std::atan(e / n) : HalfPiOfPi - std::atan(n / e);
    double az = 0;
    if (dN < 0) az = dE < 0 ? Pi + t : Pi - t;
    else az = dE < 0 ? 2 * Pi - t : t;
    // A course a hair west of North (beyond the last digit of a turn) comes
    // out as exactly 2*Pi: the direction is North, and callers rely on
    // 0 <= az < 2*Pi.
    if (az >= 2 * Pi) az = 0;
    c.Azimuth = az;
    return c;
}

double DegreeOfCurve(double R) { return CheckedDiv(18000, Finite(Pi * Finite(R))); }

double SpiralRate(double D, double Ls) { return CheckedDiv(100 * Finite(D), Finite(Ls)); }

double SpiralRateFromRadius(double R, double Ls) {
    RequireFinite({R, Ls});
    return CheckedDiv(1800000, Finite(Pi * R * Ls));
}

double SpiralAngleDegrees(double a, double l) {
    RequireFinite({a, l});
    return Finite(Finite(a * (l * l)) / 20000);
}

double SpiralAngleToRadians(double degrees) { return Finite(Finite(degrees) * Pi) / 180; }

ClothoidOffsets ClothoidSeries(double l, double t, double R, ClothoidLengthTest test) {
    RequireFinite({l, t, R});
    if (test == ClothoidLengthTest::ZeroWhenNotPositive && l <= 0) return {};
    ClothoidOffsets r = SeriesXY(l, t);
    const DirectionComponents turn = ComponentsOfDirection(t);
    r.P = Finite(r.X - Finite(R * (1 - turn.Cos)));
    r.Q = Finite(r.Y - Finite(R * turn.Sin));
    return r;
}

ClothoidOffsets ClothoidSeries(double l, double t) {
    RequireFinite({l, t});
    return SeriesXY(l, t);
}

SpiralPoint SpiralPointOffset(double tsN, double tsE, double az, double k, double l, double o) {
    RequireFinite({tsN, tsE, az, k, l, o});
    SpiralPoint p;
    p.T = SpiralAngleAt(k, l);
    // The radius enters only P and Q; the length test of the shared form stays.
    const ClothoidOffsets xy = l <= 0 ? ClothoidOffsets{} : SeriesXY(l, p.T);
    p.X = xy.X;
    p.Y = xy.Y;
    // Along the tangent, then square to it to the right (a quarter turn on,
    // exactly: cos(az + 90) = -sin az, sin(az + 90) = cos az).
    const DirectionComponents along = ComponentsOfDirection(az);
    double n = tsN + p.Y * along.Cos;
    double e = tsE + p.Y * along.Sin;
    const double s = k < 0 ? -1.0 : 1.0;
    n = n + s * p.X * -along.Sin;
    e = e + s * p.X * along.Cos;
    p.SpiralNorth = Finite(n);
    p.SpiralEast = Finite(e);
    if (o != 0) {
        const DirectionComponents square = ComponentsOfDirection(az + Pi / 2 + s * p.T);
        n = n + o * square.Cos;
        e = e + o * square.Sin;
    }
    p.North = Finite(n);
    p.East = Finite(e);
    return p;
}

SpiralPoint SpiralPointLocal(double a, double l, double o) {
    RequireFinite({a, l, o});
    SpiralPoint p;
    p.T = SpiralAngleAt(a, l);
    const ClothoidOffsets xy = l <= 0 ? ClothoidOffsets{} : SeriesXY(l, p.T);
    p.X = xy.X;
    p.Y = xy.Y;
    p.SpiralNorth = p.Y;
    p.SpiralEast = p.X;
    // cos(90 + t) = -sin t, sin(90 + t) = cos t, by quadrant.
    const DirectionComponents square = ComponentsOfDirection(Pi / 2 + p.T);
    p.North = Finite(p.Y + o * square.Cos);
    p.East = Finite(p.X + o * square.Sin);
    return p;
}

PlaneStep SpiralStepLocal(double a, double l1, double l2, double d, double o) {
    RequireFinite({a, l1, l2, d, o});
    // Worked from the nearer point to the farther and turned round after.
    const double sign = l1 > l2 ? -1.0 : 1.0;
    if (l1 > l2) {
        std::swap(l1, l2);
        d = -d;
    }
    if (!(l2 > 0) || d == 0) return {};
    // With r = l1/l2, l2^n - l1^n = d l2^(n-1) g[n], g[n] = 1 + r + ... + r^(n-1),
    // and c l2^2 is the angle t at l2: the series' terms become
    // d t^k g[n] over their constants.
    const double r = l1 / l2;
    const double t = SpiralAngleAt(a, l2);
    // Only odd n are needed: g[n + 4] = (1 + r + r^2 + r^3) + r^4 g[n], two
    // short chains of positive terms.
    const double r2 = r * r, r4 = r2 * r2;
    const double q = 1 + r + r2 + r2 * r;
    const double g1 = 1, g3 = 1 + r + r2;
    const double g5 = q + r4 * g1, g7 = q + r4 * g3;
    const double g9 = q + r4 * g5, g11 = q + r4 * g7;
    const double g13 = q + r4 * g9, g15 = q + r4 * g11;
    const double g17 = q + r4 * g13, g19 = q + r4 * g15;
    const double t2 = t * t, t3 = t2 * t, t4 = t2 * t2, t5 = t4 * t;
    const double t6 = t4 * t2, t7 = t6 * t, t8 = t4 * t4, t9 = t8 * t;
    constexpr auto& dx = ClothoidXDivisors;
    constexpr auto& dy = ClothoidYDivisors;
    const double sumX = t / dx[0] * g3 - t3 / dx[1] * g7 + t5 / dx[2] * g11 - t7 / dx[3] * g15 + t9 / dx[4] * g19;
    const double sumY = g1 - t2 / dy[1] * g5 + t4 / dy[2] * g9 - t6 / dy[3] * g13 + t8 / dy[4] * g17;
    double north = d * sumY, east = d * sumX;
    if (o != 0) {
        // The point is offset square to the spiral's tangent: North less o
        // sin t, East plus o cos t. sin t2 - sin t1 = 2 cos m sin h and
        // cos t2 - cos t1 = -2 sin m sin h, m the mean angle and h half the
        // turn between, t (1 - r^2) / 2 = t (d / l2) (1 + r) / 2. The angles
        // are the program's radians (degrees * Pi / 180), turned into the
        // library's as SpiralPointLocal's components take them.
        constexpr double kLibraryRadians = std::numbers::pi / Pi;
        const double h = t * (d / l2) * (1 + r) / 2;
        const double m = (t + t * r * r) / 2;
        const double twiceSinH = 2 * std::sin(h * kLibraryRadians);
        north -= o * std::cos(m * kLibraryRadians) * twiceSinH;
        east -= o * std::sin(m * kLibraryRadians) * twiceSinH;
    }
    RequireFinite({north, east});
    return {sign * north, sign * east};
}

}  // namespace velmora
