#pragma once
// Small routines of plane surveying shared by the alignment, coordinate-geometry,
// pipe and math tools. Points are (North, East) pairs; azimuths are radians
// measured clockwise from North, so the unit step along az is (cos az) North and
// (sin az) East and az + pi/2 points to the right of az.
//
// Every routine is a pure function. A non-finite argument, a zero-length course
// or a result beyond the double range throws CalcError, so the calling
// calculation ends on its own failure path instead of showing inf or NaN.
#include "frame/core/Constants.h"

#include <optional>
#include <string_view>

namespace velmora {

// The quarter turn, for every caller: a truncated constant (1.570796 or
// 1.570796327) moves results in their last shown digit, and with 1.570796 a
// cosine just below 1 gives a tiny negative angle.
inline constexpr double HalfPiOfPi = Pi / 2;

// The sine and cosine of a direction, taken by exact reduction to its quadrant,
// as a degree-argument sine does. The angle is recovered in seconds of arc,
// the nearest quarter turn taken off in whole seconds; a remainder within the
// rounding the conversion to radians leaves (a few 1e-10 seconds) is no
// remainder (an angle that close to a whole second is that second), so 0, 90, 180 and 270 degrees give exactly 0 and +-1 and a course
// along an axis moves only its own coordinate; 30 degrees either side of an
// axis gives exactly 1/2 and the rounding of its other part, 45 degrees equal
// parts (the rounding of the root of a half). Any other remainder keeps every
// digit: its sine and cosine, turned by the quadrant. The program's 15-digit Pi
// would otherwise leave cos 90 degrees at 6e-17 and sin 180 degrees at 3e-15.
struct DirectionComponents {
    double Sin = 0;  // the East part of a unit course along the direction
    double Cos = 1;  // the North part
};

// An angle in radians as the program holds it (degrees * Pi / 180, Pi the
// program's 15-digit constant), of any size and sign. A non-finite angle
// throws CalcError.
DirectionComponents ComponentsOfDirection(double radians);
// The same for an angle in decimal degrees.
DirectionComponents ComponentsOfDegrees(double degrees);

// The same for an angle in seconds of arc, whole or not.
DirectionComponents ComponentsOfSeconds(double seconds);

// The tangent of half an angle, from the angle's components above: the one
// source of every tangent and external of a curve (R tan(delta/2), T tan(delta/4),
// (R + p) tan(delta/2) + q), so that a quarter turn gives exactly 1 (a 90 degree
// curve's tangent is its radius) and no turn exactly 0, where the program's
// 15-digit Pi left tan 45 degrees at 0.9999999999999983. A half turn (and any
// odd number of half turns) has none: its tangents are parallel. Every
// caller keeps its own path for that case.
std::optional<double> TanOfHalf(DirectionComponents turn);
std::optional<double> TanOfHalfDirection(double radians);  // the angle in radians (degrees * Pi / 180)
std::optional<double> TanOfHalfDegrees(double degrees);
// The same where a half turn is a failure of the calculation: CalcError.
double CheckedTanOfHalfDirection(double radians);
double CheckedTanOfHalfDegrees(double degrees);

inline double SinOfDirection(double radians) { return ComponentsOfDirection(radians).Sin; }
inline double CosOfDirection(double radians) { return ComponentsOfDirection(radians).Cos; }

// Inverse cosine in radians that absorbs arguments a little beyond +-1:
// 1 gives 0, -1 gives Pi, any other x gives halfPi - atan(x / sqrt(1 - x*x)).
double ClampedArcCos(double x, double halfPi = HalfPiOfPi);

// Inverse sine in radians, -Pi/2 to Pi/2, with the argument clamped to -1..1.
double ClampedArcSin(double x);

// The angle of an entry text (typed d.mmss or shown d°mm'ss") in radians. A
// text the angle reading refuses (minutes or seconds of 60 or more, beyond a
// whole turn) throws CalcError: it is never read as 0 or as an older value.
double AngleEntryRadians(std::string_view text);

struct Course {
    double Azimuth = 0;   // 0 <= Azimuth < 2*Pi
    double Distance = 0;  // >= 0
};

// Direction (by the arc tangent of both differences) and distance from a first
// point to a second, given dN = N2 - N1 and dE = E2 - E1. Coincident points
// have no direction: CalcError.
Course InverseCourse(double dN, double dE);

// The rounding a plane construction leaves on values of this magnitude: 8
// units of epsilon (2^-52, one unit in the last place of 1) times it. Two
// computed figures closer than the rounding of the largest magnitude a problem
// works with are one figure (a solution on a given point, a circle touching
// another, a ray through a centre). Such a figure is worked from azimuths'
// sines and cosines or a square root, never exact, so no comparison of
// decimals can decide it. Eight units cover what such a figure carries,
// with a margin of almost two: each of its few roundings (a difference of
// coordinates, each product with a unit vector's part, their sum or
// difference) is at most half a unit of the largest magnitude, and a sine or
// cosine of a direction is within a unit in its last place of the true one,
// a unit of the distance it multiplies; about 4.5 units in all. Equalities
// of typed values are decided exactly on their decimals instead (Decimal,
// TypedDecimal.h).
double RoundingOf(double magnitude);

// Clothoid spiral quantities for a spiral of length Ls joining a tangent to a
// circular curve of radius R (degrees of curve per 100 units of arc).
double DegreeOfCurve(double R);                    // D = 18000/(Pi*R)
double SpiralRate(double D, double Ls);            // a = 100*D/Ls
double SpiralRateFromRadius(double R, double Ls);  // a = 1800000/(Pi*R*Ls)
double SpiralAngleDegrees(double a, double l);     // theta = a*l^2/20000, the angle at l
double SpiralAngleToRadians(double degrees);       // t = theta*Pi/180, the argument of ClothoidSeries

// Tangent offsets of a clothoid at length l and spiral angle t (radians):
// X the offset square to the initial tangent, Y the distance along it, P the
// shift of the circular curve, Q the distance to the point opposite its start.
struct ClothoidOffsets {
    double X = 0;
    double Y = 0;
    double P = 0;
    double Q = 0;
};

// The divisors of the five-term series, in the order of their terms:
// X = l (t/3 - t^3/42 + t^5/1320 - t^7/75600 + t^9/6894720) and
// Y = l (1 - t^2/10 + t^4/216 - t^6/9360 + t^8/685440).
inline constexpr double ClothoidXDivisors[5] = {3, 42, 1320, 75600, 6894720};
inline constexpr double ClothoidYDivisors[5] = {1, 10, 216, 9360, 685440};

// Whether a length of 0 or less short-cuts the series to all zeros (the shared
// form) or is put through it like any other (the spiral-calculation and CoGo tools).
enum class ClothoidLengthTest { ZeroWhenNotPositive, None };

// The five-term series holds for spiral angles up to a quarter turn; beyond
// it X and Y drift from the true clothoid (R 100 with Ls 1000 gives X 307.78
// for the true 261.16), so a spiral with a larger angle is refused.
inline constexpr double LargestSpiralAngleDegrees = 90;
inline constexpr const char* SpiralAngleTooLargeText =
    "Spiral too long: spiral angle exceeds 90 degrees";
// Whether a spiral angle (degrees, either sign) lies within the series' range.
inline bool SpiralAngleInRange(double degrees) { return degrees >= -LargestSpiralAngleDegrees && degrees <= LargestSpiralAngleDegrees; }

// X, Y, P and Q by the five-term power series.
ClothoidOffsets ClothoidSeries(double l, double t, double R,
                               ClothoidLengthTest test = ClothoidLengthTest::ZeroWhenNotPositive);

// X and Y only, for the tools that only place points: the radius enters only P
// and Q, which are left 0. No length test, as those tools have it.
ClothoidOffsets ClothoidSeries(double l, double t);

struct SpiralPoint {
    double North = 0;        // the point: the offset point, or the spiral point when o = 0
    double East = 0;
    double SpiralNorth = 0;  // the point on the spiral the offset is measured from
    double SpiralEast = 0;
    double T = 0;            // spiral angle at l, radians
    double X = 0;            // tangent offsets at l (ClothoidSeries)
    double Y = 0;
};

// The point at length l along a spiral from its tangent end (tsN, tsE), whose
// initial tangent has azimuth az; k is the spiral rate a carrying the sign of
// the turn (positive right, negative left); o is an offset square to the
// spiral's own tangent, positive to the right of the direction of travel.
SpiralPoint SpiralPointOffset(double tsN, double tsE, double az, double k, double l, double o);

// The same in the spiral's local frame, as spiral staking lays it out: tangent
// end at the origin, "North" along the initial tangent, the spiral drawn turning
// right whatever its real turn, and the offset always added:
// North = Y + o*cos(Pi/2 + t), East = X + o*sin(Pi/2 + t).
SpiralPoint SpiralPointLocal(double a, double l, double o);

// The step from the point at length l1 to the point at length l2 of one
// spiral (SpiralPointLocal's points, offset included), given d = l2 - l1
// worked exactly by the caller; l1 and l2 are not negative. The two points
// are never taken apart: far along a long spiral each carries rounding of
// its own size, about 1e-11 at 5e4, which decided a chord a true half of its
// shown unit apart. Each term of the series is a difference of powers,
// l2^n - l1^n = d (l2^(n-1) + l2^(n-2) l1 + ... + l1^(n-1)), whose terms all
// have one sign, and the offset's part a difference of sines and cosines
// written as a product with the sine of half the turn between the two.
struct PlaneStep {
    double North = 0;
    double East = 0;
};
PlaneStep SpiralStepLocal(double a, double l1, double l2, double d, double o);

}  // namespace velmora
