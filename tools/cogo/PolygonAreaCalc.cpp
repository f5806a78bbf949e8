#include "tools/cogo/PolygonAreaCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/Units.h"

#include <cmath>
#include <vector>

namespace velmora {

Decimal ShoelaceSum(std::span<const ExactCorner> corners) {
    Decimal sum;
    if (corners.size() < 3) return sum;
    // Offsets from the first corner: the products stay the size of the figure.
    const ExactCorner& origin = corners.front();
    Decimal prevN, prevE;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Decimal n = corners[i].north - origin.north;
        const Decimal e = corners[i].east - origin.east;
        sum += prevN * e - prevE * n;
        prevN = n;
        prevE = e;
    }
    return sum;
}

double ShoelaceSum(std::span<const AreaCorner> corners) {
    if (corners.size() < 3) return 0;
    // The typed corners' decimals: the offsets, their products and the sum
    // are exact, so an area that is a true half is that half however far
    // from the origin the figure lies and whichever way it is travelled.
    std::vector<ExactCorner> typed;
    typed.reserve(corners.size());
    for (const AreaCorner& c : corners) typed.push_back({Decimal::Of(c.north), Decimal::Of(c.east)});
    return Finite(ShoelaceSum(std::span<const ExactCorner>(typed)).ToDouble());
}

namespace {

// delta - sin(delta) for a central angle. Below half a radian the difference
// cancels, and more so where the sine is taken on another scale of Pi than
// delta: there its series, whose terms fall at least 80-fold each, keeps the
// digits and the sign of a sliver.
double AngleLessSine(double delta) {
    // The sine from the angle's exact components: a half circle's is 0, and
    // its segment is exactly half the circle of the program's Pi.
    if (std::fabs(delta) >= 0.5) return delta - SinOfDirection(delta);
    const double square = delta * delta;
    double term = delta * square / 6, sum = 0;
    for (int k = 1; k <= 12; ++k) {
        sum += term;
        term = -term * square / ((2 * k + 2) * (2 * k + 3));
    }
    return sum;
}

}  // namespace

double ArcSegmentArea(double radius, double delta) {
    const double sign = radius > 0 ? 1.0 : radius < 0 ? -1.0 : 0.0;
    return Finite(sign * radius * radius * AngleLessSine(Finite(delta)) / 2);
}

double RoundTraverseArea(double area) {
    // From 2^52 on a double holds no fractions: the area is already whole,
    // and its 15-digit text would drop whole units of it.
    if (std::fabs(Finite(area)) >= 0x1p52) return area;
    return RoundHalfUp(area, 1);
}

AreaTexts AreaResultTexts(double area, std::int32_t system) {
    if (!std::isfinite(area) || area < 0 || area > LargestShownValue) throw CalcError("area out of range");
    const bool english = system == EnglishSystem;
    const double divisor = english ? 43560.0 : 10000.0;
    const std::int32_t shown = english ? EnglishSystem : MetricSystem;
    return {FormatLength(shown, area) + (english ? " sf" : " sm"),
            FormatLength(shown, area / divisor) + (english ? " acres" : " ha")};
}

std::optional<double> ConvertLengthCell(std::string_view text, bool toMetric) {
    const std::optional<double> v = ReadNumericText(text);
    if (!v) return std::nullopt;
    const double converted = toMetric ? *v * MetresPerFoot : *v / MetresPerFoot;
    if (!std::isfinite(converted)) return std::nullopt;
    return converted;
}

}  // namespace velmora
