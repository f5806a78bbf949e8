#include "tools/math/TriangleSolutionCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/PowersOfTen.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>

namespace velmora {

namespace {

// Every angle text names whole seconds (d.mmss), so sums and supplements of the
// typed angles are taken exactly on them, and an angle near 180 degrees keeps the
// digits of its small supplement.
constexpr std::int64_t kHalfTurnSeconds = SecondsPerTurn / 2;
constexpr std::int64_t kQuarterTurnSeconds = SecondsPerQuarterTurn;
constexpr std::int64_t kThirtyDegreeSeconds = SecondsPerQuarterTurn / 3;

// The library's full pi, not the program's 15-digit Pi: atan2 gives its angles on
// the full one, and a sum of angles mixing the two is off by 3e-15, which turns an
// angle of a few 1e-15 radians (a needle's) negative.
constexpr double kPi = std::numbers::pi;

double Degrees(double radians) { return radians * 180 / kPi; }
double DegreesOfSeconds(std::int64_t seconds) { return static_cast<double>(seconds) / 3600; }
double RadiansOfSeconds(std::int64_t seconds) { return static_cast<double>(seconds) * kPi / kHalfTurnSeconds; }
std::int64_t WholeSeconds(double degrees) { return std::llround(degrees * 3600); }

// Sines and cosines of the typed angles come from the frame's exact reduction
// to the quadrant (ComponentsOfSeconds): 30 and 90 degrees give exactly 1/2
// and 1, so a side that equals the height on another is seen to equal it.

// x·10^power in steps of powers of ten that are exact in a double: one
// rounding where |power| is at most 22, as it is for sides typed to 3 decimals.
double TimesPowerOfTen(double x, int power) {
    constexpr const auto& kExact = ExactPowersOfTen;
    for (; power > 22; power -= 22) x *= kExact[22];
    for (; power < -22; power += 22) x /= kExact[22];
    return power >= 0 ? x * kExact[static_cast<std::size_t>(power)] : x / kExact[static_cast<std::size_t>(-power)];
}

// kx·x + ky·y on the typed decimals: 0.1 + 0.2 is 0.3 here, as on paper.
double TypedSum(double x, double y, int kx, int ky) {
    return (Decimal::Exact(kx) * Decimal::Of(x) + Decimal::Exact(ky) * Decimal::Of(y)).ToDouble();
}

std::string LengthText(double value) {
    if (!(std::fabs(Finite(value)) <= LargestShownValue)) throw CalcError("value too large to show");
    return FormatPattern(value, "####0.000");
}

// A shown angle reads as its whole degrees.
double ReadsAs(const std::string& angleText) { return LeadingNumber(angleText); }

bool IsAngleKind(const char* kind) { return std::strcmp(kind, "PositiveAngle") == 0; }

}  // namespace

const std::array<TriangleModeInfo, TriangleModeCount>& TriangleModes() {
    static const std::array<TriangleModeInfo, TriangleModeCount> modes = {{
        {"SSS (All three sides known)", "SSS", {{{"Side 1 ", "Length"}, {"Side 2 ", "Length"}, {"Side 3 ", "Length"}}}},
        {"ASA (Two angles and included side)",
         "ASA",
         {{{"Angle 1 ", "PositiveAngle"}, {"Side 3 ", "Length"}, {"Angle 2 ", "PositiveAngle"}}}},
        {"SAA (Two angles and adjacent side)",
         "SAA",
         {{{"Side 1 ", "Length"}, {"Angle 1 ", "PositiveAngle"}, {"Angle 3 ", "PositiveAngle"}}}},
        {"SAS (Two sides and included angle)",
         "SAS",
         {{{"Side 1 ", "Length"}, {"Angle 3 ", "PositiveAngle"}, {"Side 2 ", "Length"}}}},
        {"SSA (Two sides and adjacent angle)",
         "SSA",
         {{{"Side 1 ", "Length"}, {"Side 2 ", "Length"}, {"Angle 1 ", "PositiveAngle"}}}},
    }};
    return modes;
}

const std::array<const char*, TriangleRowCount>& TriangleRowNames() {
    static const std::array<const char*, TriangleRowCount> names = {"Side 1", "Angle 1", "Side 2", "Angle 2",
                                                                    "Side 3", "Angle 3", "Area"};
    return names;
}

std::optional<double> TriangleAngleDegrees(std::string_view text) {
    // "." and "4..5" are no angle, though the d.mmss reading would make 0 or 4 of them.
    if (IsMalformedNumber(text)) return std::nullopt;
    return DmsEntryToDegrees(NormalizeAngleText(text), 180.0);
}

TriangleResult SolveTriangle(TriangleMode mode, const std::array<std::string, 3>& entries) {
    TriangleResult out;
    const TriangleModeInfo& info = TriangleModes()[static_cast<std::size_t>(mode)];

    // Sides as numbers, angles in degrees, in entry order.
    std::array<double, 3> v{};
    bool zeroOrNegative = false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (IsAngleKind(info.entries[i].kind)) {
            const std::optional<double> degrees = TriangleAngleDegrees(entries[i]);
            if (!degrees) {
                out.outcome = TriangleResult::AngleUnreadable;
                return out;
            }
            v[i] = *degrees;
        } else {
            // A number in exponent form is read whole; any other text keeps its digits.
            const std::optional<double> whole = ReadNumericText(entries[i]);
            v[i] = Finite(whole ? *whole : ParseNumber(entries[i]));
            if (v[i] > LargestShownValue) throw CalcError("side too large to show");
        }
        // A zero side or angle makes no triangle, only a flat one or a division by zero.
        if (!(v[i] > 0)) zeroOrNegative = true;
    }
    const auto noTriangle = [&out] {
        out.outcome = TriangleResult::NoTriangle;
        return out;
    };
    if (zeroOrNegative) return noTriangle();

    // Sides; angles in radians for the arithmetic and in degrees for the texts.
    // Angles that were typed are shown from their whole seconds.
    double a = 0, b = 0, c = 0, A = 0, B = 0, C = 0, area = 0;
    double degA = 0, degB = 0, degC = 0;
    bool secondComputed = false;
    double B2 = 0, C2 = 0, c2 = 0, area2 = 0;
    switch (mode) {
        case TriangleMode::SSS: {
            a = v[0], b = v[1], c = v[2];
            // The half-perimeter's differences, as Heron's factors: a + b + c and
            // b + c - a, c + a - b, a + b - c. Taken on the typed decimals, a side as
            // long as the other two together gives a factor of exactly 0.
            const Decimal da = Decimal::Of(a), db = Decimal::Of(b), dc = Decimal::Of(c);
            const Decimal sum = da + db + dc, sumA = db + dc - da, sumB = dc + da - db, sumC = da + db - dc;
            if (sumA.Sign() <= 0 || sumB.Sign() <= 0 || sumC.Sign() <= 0) return noTriangle();
            // The four in whole units of the sides' last typed place, 10^unit: the
            // ratios of such whole numbers keep every bit even where the sides are
            // tiny, and the area is that of these factors times 10^(2 unit). Sides
            // of very different sizes (1e12 beside 1e-200) take a coarser unit,
            // so a product of two factors stays within the double range.
            const int largestPlace = static_cast<int>(std::floor(std::log10(std::max({a, b, c}))));
            const int unit = std::max(std::min({da.Power(), db.Power(), dc.Power()}), largestPlace - 140);
            const Decimal perUnit = Decimal::Exact(1, -unit);
            const double s = (sum * perUnit).ToDouble(), fa = (sumA * perUnit).ToDouble();
            const double fb = (sumB * perUnit).ToDouble(), fc = (sumC * perUnit).ToDouble();
            area = TimesPowerOfTen(std::sqrt(s * fa) * std::sqrt(fb * fc) / 4, 2 * unit);
            // Half-angle formulas: tan(A/2) = sqrt(fb fc / (s fa)). The cosine law's
            // arc-cosine near 1 lost a small angle's digits.
            const auto angle = [s](double opposite, double adjacent1, double adjacent2) {
                return 2 * std::atan2(std::sqrt(adjacent1) * std::sqrt(adjacent2), std::sqrt(s) * std::sqrt(opposite));
            };
            A = angle(fa, fb, fc), B = angle(fb, fa, fc), C = angle(fc, fa, fb);
            degA = Degrees(A), degB = Degrees(B), degC = Degrees(C);
            break;
        }
        case TriangleMode::ASA: {
            const std::int64_t secA = WholeSeconds(v[0]), secB = WholeSeconds(v[2]);
            c = v[1];
            if (secA + secB >= kHalfTurnSeconds) return noTriangle();
            const std::int64_t secC = kHalfTurnSeconds - secA - secB;
            const double sinA = ComponentsOfSeconds(secA).Sin, sinC = ComponentsOfSeconds(secC).Sin;
            a = CheckedDiv(c * sinA, sinC);
            b = CheckedDiv(c * ComponentsOfSeconds(secB).Sin, sinC);
            area = b * c * sinA / 2;
            degA = DegreesOfSeconds(secA), degB = DegreesOfSeconds(secB), degC = DegreesOfSeconds(secC);
            break;
        }
        case TriangleMode::SAA: {
            a = v[0];
            const std::int64_t secA = WholeSeconds(v[1]), secC = WholeSeconds(v[2]);
            if (secA + secC >= kHalfTurnSeconds) return noTriangle();
            const std::int64_t secB = kHalfTurnSeconds - secA - secC;
            const double sinA = ComponentsOfSeconds(secA).Sin;
            b = CheckedDiv(a * ComponentsOfSeconds(secB).Sin, sinA);
            c = CheckedDiv(a * ComponentsOfSeconds(secC).Sin, sinA);
            area = b * c * sinA / 2;
            degA = DegreesOfSeconds(secA), degB = DegreesOfSeconds(secB), degC = DegreesOfSeconds(secC);
            break;
        }
        case TriangleMode::SAS: {
            a = v[0], b = v[2];
            const std::int64_t secC = WholeSeconds(v[1]);
            if (secC >= kHalfTurnSeconds) return noTriangle();
            C = RadiansOfSeconds(secC);
            const double sinC = ComponentsOfSeconds(secC).Sin;
            const double sinHalfC = ComponentsOfSeconds(static_cast<double>(secC) / 2).Sin;
            const double aLessB = TypedSum(a, b, 1, -1);
            // c^2 = (a - b)^2 + 4ab sin^2(C/2), and b - a cos C = (b - a) + 2a sin^2(C/2):
            // the cosine law's forms cancel where angle 3 is small or angle 1 is.
            c = std::hypot(aLessB, 2 * sinHalfC * std::sqrt(a) * std::sqrt(b));
            A = std::atan2(a * sinC, 2 * a * sinHalfC * sinHalfC - aLessB);
            B = kPi - A - C;
            degA = Degrees(A), degB = Degrees(B), degC = DegreesOfSeconds(secC);
            // Equal sides: angles 1 and 2 are the same half of the rest, shown alike
            // also where that half ends in half a second.
            if (aLessB == 0) degA = degB = DegreesOfSeconds(kHalfTurnSeconds - secC) / 2;
            // From the typed parts alone.
            area = a * b * sinC / 2;
            break;
        }
        case TriangleMode::SSA: {
            a = v[0], b = v[1];
            const std::int64_t secA = WholeSeconds(v[2]);
            const bool acute = secA < kQuarterTurnSeconds;
            // A right or obtuse angle 1 stands opposite the longest side; otherwise
            // side 3 comes out as nothing. An angle of 180 degrees leaves a flat figure.
            if (secA >= kHalfTurnSeconds || (!acute && a <= b)) return noTriangle();
            A = RadiansOfSeconds(secA);
            const DirectionComponents turnA = ComponentsOfSeconds(static_cast<double>(secA));
            const double sinA = turnA.Sin, cosA = turnA.Cos;
            // The height of angle 3's corner over side 3 is h = b sin A; side 1 must
            // reach it. Where sin A is 1 or 1/2 the reach a - h is taken on the typed
            // decimals, so a side equal to the height gives one right triangle.
            const double h = b * sinA;
            double reach = 0;
            if (secA == kQuarterTurnSeconds)
                reach = TypedSum(a, b, 1, -1);
            else if (secA == kThirtyDegreeSeconds || secA == kHalfTurnSeconds - kThirtyDegreeSeconds)
                reach = TypedSum(a, b, 2, -1) / 2;
            else
                reach = (a - h) - std::fma(b, sinA, -h);  // with the rounding of h
            // Side 1 too short to reach the other side.
            if (reach < 0) return noTriangle();
            const double foot = std::sqrt(reach) * std::sqrt(a + h);  // a cos B
            B = std::atan2(h, foot);
            C = kPi - A - B;
            // Side 3 is b cos A + foot, and the second triangle's b cos A - foot;
            // where a sum would cancel it is taken as (b^2 - a^2) over the other.
            const double bLessA = TypedSum(b, a, 1, -1);
            c = cosA >= 0 ? b * cosA + foot : CheckedDiv(-bLessA * (a + b), foot - b * cosA);
            area = b * c * sinA / 2;
            degA = DegreesOfSeconds(secA), degB = Degrees(B), degC = Degrees(C);
            // At foot 0 both triangles are the same right triangle.
            if (acute && foot > 0) {
                secondComputed = true;
                B2 = kPi - B;
                C2 = B - A;
                c2 = CheckedDiv(bLessA * (a + b), b * cosA + foot);
                area2 = b * c2 * sinA / 2;
            }
            break;
        }
    }

    for (const double value : {degA, degB, degC, area}) Finite(value);
    // A negative angle shows whole degrees below zero however small it is.
    if (a < 0 || b < 0 || c < 0 || degA < 0 || degB < 0 || degC < 0) return noTriangle();
    const std::string textA = DegreesToDmsDisplay(degA);
    const std::string textC = LengthText(c);
    out.first = {LengthText(a), textA,      LengthText(b), DegreesToDmsDisplay(degB),
                 textC,         DegreesToDmsDisplay(degC), LengthText(area)};

    if (secondComputed) {
        const std::string textB2 = DegreesToDmsDisplay(Finite(Degrees(B2)));
        const std::string textC2 = DegreesToDmsDisplay(Finite(Degrees(C2)));
        if (a > 0 && ReadsAs(textA) > 0 && b > 0 && ReadsAs(textB2) > 0 && c2 > 0 && ReadsAs(textC2) > 0) {
            const std::string textC2Side = LengthText(c2);
            // Nearly at b sin A = a the two triangles show the same digits: shown once.
            if (textC2Side != textC) {
                out.second = TriangleColumnTexts{
                    out.first[0], textA, out.first[2], textB2, textC2Side, textC2, LengthText(area2)};
            }
        }
    }
    out.outcome = TriangleResult::Solved;
    return out;
}

}  // namespace velmora
