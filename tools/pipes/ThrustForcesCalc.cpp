#include "tools/pipes/ThrustForcesCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"
#include "tools/pipes/StandardText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace velmora {

namespace {


std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

double Degrees(double radians) { return radians * 180.0 / Pi; }

double Shown(double force) {
    Finite(force);
    if (std::abs(force) > LargestShownValue) throw CalcError("thrust beyond the shown range");
    return force;
}

}  // namespace

double SignedDmsDegrees(std::string_view text) {
    text = Trimmed(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::optional<double> degrees = DmsEntryToDegrees(text);
    if (!degrees) throw CalcError("not an angle");
    return negative ? -*degrees : *degrees;
}

ThrustResult CalculateThrust(std::string_view pressureText, const std::vector<ThrustLegCells>& rows,
                             MeasurementSystem system) {
    ThrustResult result;
    struct Leg {
        double diameter;
        const ThrustLegCells* cells;
    };
    std::vector<Leg> legs;
    for (const ThrustLegCells& row : rows) {
        const auto d = ReadNumericText(Trimmed(row.diameter));
        const auto h = ReadNumericText(Trimmed(row.horizontal));
        const auto v = ReadNumericText(Trimmed(row.vertical));
        if (!d || !h || !v) continue;
        // Tested as typed, before any reading as degrees.
        if (*h < 0 || *h > 360) {
            result.outcome = ThrustResult::Outcome::HorizontalOutOfRange;
            return result;
        }
        if (*v < -90 || *v > 90) {
            result.outcome = ThrustResult::Outcome::VerticalOutOfRange;
            return result;
        }
        legs.push_back({*d, &row});
    }
    const double p = ParseNumber(pressureText);
    if (p == 0 || legs.empty()) return result;
    Finite(p);

    // Each part of the resultant is p*Pi/4 times the sum of the legs' squared
    // sizes times their unit parts. Legs whose unit parts are the same number
    // (along one axis, or typed opposite, which gives exactly the negated
    // parts) are summed first on the decimals of their sizes: 0.3 and 0.4
    // against 0.5 cancel exactly (0.09 + 0.16 - 0.25 is not 0 in binary),
    // and a resultant exactly along an axis has exactly no part across it.
    struct Part {
        std::map<double, Decimal> bySize;  // |unit part| -> signed sum of squared sizes
        void Add(const Decimal& squared, double unit) {
            if (unit != 0) bySize[std::fabs(unit)] += unit < 0 ? -squared : squared;
        }
        double Sum(double scale) const {
            double sum = 0;
            for (const auto& [unit, squared] : bySize) sum = Finite(sum + Finite(scale * squared.ToDouble()) * unit);
            return sum;
        }
    };
    Part partX, partY, partZ;
    bool anyForce = false;
    for (const Leg& leg : legs) {
        const std::optional<double> h = DmsEntryToDegrees(Trimmed(leg.cells->horizontal));
        if (!h) throw CalcError("not an angle");
        const double v = SignedDmsDegrees(leg.cells->vertical);
        // The fitting is pushed away from the leg. The parts are taken by
        // quadrant on the degrees: a leg along an axis, or straight up or
        // down, has exactly no part across it, and legs typed opposite cancel
        // exactly.
        const DirectionComponents hr = ComponentsOfDegrees(*h + 180.0);
        const DirectionComponents vr = ComponentsOfDegrees(-v);
        const Decimal size = Decimal::Of(Finite(leg.diameter));
        const Decimal squared = size * size;
        anyForce = anyForce || !squared.IsZero();
        partX.Add(squared, vr.Cos * hr.Sin);
        partY.Add(squared, vr.Cos * hr.Cos);
        partZ.Add(squared, vr.Sin);
    }
    const double scale = Finite(p * Pi / 4.0);
    double X = partX.Sum(scale), Y = partY.Sum(scale), Z = partZ.Sum(scale);
    // Legs of no size push nothing: there is no resultant to resolve.
    if (!anyForce) throw CalcError("no force");
    double R = CheckedSqrt(Finite(Y * Y + X * X + Z * Z));
    double H = CheckedSqrt(Finite(Y * Y + X * X));
    const double unscaledH = H, absZ = std::fabs(Z);
    if (system == MetricSystem) {
        const double scale = ThrustKgPerNewton / 1000.0;
        R *= scale;
        H *= scale;
        Z *= scale;
    }
    result.outcome = ThrustResult::Outcome::Solved;
    result.legs = static_cast<int>(legs.size());
    result.total = Shown(R);
    result.horizontal = Shown(H);
    result.vertical = Shown(std::abs(Z));
    result.totalText = StandardText(result.total);
    result.horizontalText = StandardText(result.horizontal);
    result.verticalText = StandardText(result.vertical);
    result.directed = result.total >= ThrustSmallestDirected;
    if (!result.directed) return result;
    // The smallest force whose direction is shown bounds the horizontal part
    // too: legs that cancel in plan exactly but not in binary leave a part of
    // about 1e-12, whose direction is noise. Below it the horizontal direction
    // box stays empty, as for a riser, a leg straight down or legs that
    // cancel in plan exactly.
    result.horizontallyDirected = result.horizontal >= ThrustSmallestDirected;
    if (unscaledH == 0) {
        // No part in plan (or one whose square is below the doubles): straight up or down.
        result.verticalDegrees = Z < 0 ? -90.0 : 90.0;
    } else {
        // By the arc tangent: the arc cosine of H/R near 1 would lose a
        // direction a hair off the horizontal. Its quarter turn is the full
        // pi's, which the program's 15-digit Pi turns into 90.00000000000009
        // degrees: a direction is at most straight up or down.
        double av = std::atan2(absZ, unscaledH);
        if (Z < 0) av = -av;
        result.verticalDegrees = std::clamp(Finite(Degrees(av)), -90.0, 90.0);
    }
    result.verticalAngleText = DegreesToDmsDisplay(result.verticalDegrees);
    if (result.horizontallyDirected) {
        // The frame's direction of a course whose North and East differences
        // are the plan parts.
        result.horizontalDegrees = Finite(Degrees(InverseCourse(Y, X).Azimuth));
        result.horizontalAngleText = DirectionToDmsDisplay(result.horizontalDegrees);
    }
    return result;
}

}  // namespace velmora
