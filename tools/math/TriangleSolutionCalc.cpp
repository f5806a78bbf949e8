#include "tools/math/TriangleSolutionCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"

#include <cmath>
#include <cstring>

namespace velmora {

namespace {

// Angles are whole seconds (1/3600 degree); sums of them are compared with this slack.
constexpr double kDegreeSlack = 1e-9;

double Radians(double degrees) { return degrees * Pi / 180; }
double Degrees(double radians) { return radians * 180 / Pi; }

// The exact arc-cosine: with a truncated quarter turn every angle came out a fraction of a second small.
double ArcCos(double x) { return ClampedArcCos(x, HalfPiOfPi); }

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

    double a = 0, b = 0, c = 0, A = 0, B = 0, C = 0;
    bool secondComputed = false;
    double B2 = 0, C2 = 0, c2 = 0;
    switch (mode) {
        case TriangleMode::SSS:
            a = v[0], b = v[1], c = v[2];
            if (!(a < b + c && b < c + a && c < a + b)) return noTriangle();
            A = ArcCos(CheckedDiv(b * b + c * c - a * a, 2 * b * c));
            B = ArcCos(CheckedDiv(a * a + c * c - b * b, 2 * a * c));
            C = ArcCos(CheckedDiv(a * a + b * b - c * c, 2 * a * b));
            break;
        case TriangleMode::ASA:
            if (v[0] + v[2] >= 180 - kDegreeSlack) return noTriangle();
            A = Radians(v[0]), c = v[1], B = Radians(v[2]);
            C = Pi - A - B;
            a = CheckedDiv(c * std::sin(A), std::sin(C));
            b = CheckedDiv(c * std::sin(B), std::sin(C));
            break;
        case TriangleMode::SAA:
            if (v[1] + v[2] >= 180 - kDegreeSlack) return noTriangle();
            a = v[0], A = Radians(v[1]), C = Radians(v[2]);
            B = Pi - A - C;
            b = CheckedDiv(a * std::sin(B), std::sin(A));
            c = CheckedDiv(a * std::sin(C), std::sin(A));
            break;
        case TriangleMode::SAS:
            if (v[1] >= 180 - kDegreeSlack) return noTriangle();
            a = v[0], C = Radians(v[1]), b = v[2];
            c = CheckedSqrt(a * a + b * b - 2 * a * b * std::cos(C));
            A = ArcCos(CheckedDiv(b * b + c * c - a * a, 2 * c * b));
            B = Pi - A - C;
            break;
        case TriangleMode::SSA: {
            a = v[0], b = v[1], A = Radians(v[2]);
            const bool acute = v[2] < 90 - kDegreeSlack;
            // A right or obtuse angle 1 stands opposite the longest side; otherwise
            // side 3 comes out as nothing.
            if (!acute && a <= b) return noTriangle();
            const double sinB = CheckedDiv(b * std::sin(A), a);
            // Side 1 too short to reach the other side: the clamp would invent a right angle.
            if (sinB > 1 + 1e-12) return noTriangle();
            B = ClampedArcSin(sinB);
            if (acute) {
                secondComputed = true;
                B2 = Pi - B;
                C2 = Pi - A - B2;
                c2 = CheckedDiv(a * std::sin(C2), std::sin(A));
            }
            C = Pi - A - B;
            c = CheckedDiv(a * std::sin(C), std::sin(A));
            break;
        }
    }

    const double degA = Finite(Degrees(A)), degB = Finite(Degrees(B)), degC = Finite(Degrees(C));
    // A negative angle shows whole degrees below zero however small it is.
    if (a < 0 || b < 0 || c < 0 || degA < 0 || degB < 0 || degC < 0) return noTriangle();
    const std::string textA = DegreesToDmsDisplay(degA);
    const std::string textC = LengthText(c);
    out.first = {LengthText(a), textA,      LengthText(b), DegreesToDmsDisplay(degB),
                 textC,         DegreesToDmsDisplay(degC), LengthText(b * c * std::sin(A) / 2)};

    if (secondComputed) {
        const std::string textB2 = DegreesToDmsDisplay(Finite(Degrees(B2)));
        const std::string textC2 = DegreesToDmsDisplay(Finite(Degrees(C2)));
        if (a > 0 && ReadsAs(textA) > 0 && b > 0 && ReadsAs(textB2) > 0 && c2 > 0 && ReadsAs(textC2) > 0) {
            const std::string textC2Side = LengthText(c2);
            // At b sin A = a both triangles are the same right triangle, apart from rounding.
            if (textC2Side != textC) {
                out.second = TriangleColumnTexts{
                    out.first[0], textA, out.first[2], textB2, textC2Side, textC2, LengthText(b * c2 * std::sin(A) / 2)};
            }
        }
    }
    out.outcome = TriangleResult::Solved;
    return out;
}

}  // namespace velmora
