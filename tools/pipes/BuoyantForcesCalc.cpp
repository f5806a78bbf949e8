/*
 * Reads the box and cylinder rows as numbers and sums each complete shape's displaced volume and
 * its wall weight plus added weight. It then sets that weight against the buoyant force, which is
 * the fluid's weight per volume times the summed volume, to give a factor of safety. Rows that are
 * short or hold a non-numeric cell are skipped. Each product and sum goes through Finite, and
 * shown figures also go through a range check, so an overflow throws CalcError. The column helpers
 * tell the unit switch which factor each shape cell and the fluid weight take.
 */
#include "tools/pipes/BuoyantForcesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/SwitchedText.h"
#include "tools/pipes/StandardText.h"

#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr double kFeetPerMetre = 1.0 / MetresPerFoot;
constexpr double kEnglishWater = 62.4;
constexpr double kMetricWater = 1000;

// Returns x unchanged after the finiteness check and a check against LargestShownValue, so it can
// wrap a figure where it is stored.
double Shown(double x) {
    Finite(x);
    if (std::abs(x) > LargestShownValue) throw CalcError("beyond the shown range");
    return x;
}

// Only the first count cells are read and extra cells are ignored. A short row or any unreadable
// cell among them gives nullopt, so a partly typed row is not a shape.
std::optional<std::vector<double>> Numbers(const std::vector<std::string>& cells, int count) {
    if (static_cast<int>(cells.size()) < count) return std::nullopt;
    std::vector<double> out;
    for (int i = 0; i < count; ++i) {
        const auto v = ReadNumericText(cells[static_cast<size_t>(i)]);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

}  // namespace

BuoyantResult CalculateBuoyancy(std::string_view fluidWeightText,
                                const std::vector<std::vector<std::string>>& boxRows,
                                const std::vector<std::vector<std::string>>& cylinderRows) {
    BuoyantResult r;
    double sumV = 0, sumG = 0;
    for (const auto& row : boxRows) {
        const auto n = Numbers(row, BuoyantBoxCells);
        if (!n) continue;
        const double L = (*n)[0], W = (*n)[1], T = (*n)[2], w = (*n)[3], a = (*n)[4];
        const double V = Finite(Finite(L * W) * T);
        // All six faces count: two each of W·T, L·W and L·T. For L=2, W=3, T=4 the volume is 24
        // and the surface is 2·(12+6+8)=52; with w=10 and a=5 the weight is 52·10+5=525.
        const double S = Finite(2.0 * Finite(Finite(W * T) + Finite(L * W) + Finite(L * T)));
        sumV = Finite(sumV + V);
        sumG = Finite(sumG + Finite(Finite(S * w) + a));
        ++r.boxes;
    }
    for (const auto& row : cylinderRows) {
        const auto n = Numbers(row, BuoyantCylinderCells);
        if (!n) continue;
        const double radius = (*n)[0], T = (*n)[1], w = (*n)[2], a = (*n)[3];
        const double rr = Finite(radius * radius);
        const double V = Finite(Pi * rr * T);
        // Two end discs plus the side wall. For radius 1 and T 2 the volume is 2π≈6.28 and the
        // surface is 2π+4π≈18.85.
        const double S = Finite(Finite(2.0 * Pi * rr) + Finite(2.0 * Pi * radius * T));
        sumV = Finite(sumV + V);
        sumG = Finite(sumG + Finite(Finite(S * w) + a));
        ++r.cylinders;
    }
    // With no complete row the outcome stays NoShape and the volume and weight stay 0.
    if (r.boxes + r.cylinders == 0) return r;
    r.volume = sumV;
    r.weight = sumG;
    // This is checked before the fluid weight is read, so a zero sum reports ZeroSum whatever the
    // fluid entry holds, and it keeps the sums.
    if (sumV == 0 || sumG == 0) {
        r.outcome = BuoyantResult::Outcome::ZeroSum;
        return r;
    }
    const double gamma = Finite(ParseNumber(fluidWeightText));
    // For the box above in water at 62.4, the buoyant force is 24·62.4=1497.6 and the factor is
    // 525/1497.6≈0.35.
    r.buoyantForce = Shown(sumV * gamma);
    r.weight = Shown(sumG);
    r.factorOfSafety = Shown(CheckedDiv(sumG, r.buoyantForce));
    r.weightText = StandardText(r.weight);
    r.buoyantText = StandardText(r.buoyantForce);
    r.factorText = StandardText(r.factorOfSafety);
    r.outcome = BuoyantResult::Outcome::Solved;
    return r;
}

ShapeQuantity BoxColumnQuantity(int column) {
    // Box columns 0 to 2 are lengths. Any column not named here, in either helper, falls to
    // Length.
    if (column == 3) return ShapeQuantity::WeightPerArea;
    if (column == 4) return ShapeQuantity::AddedWeight;
    return ShapeQuantity::Length;
}

ShapeQuantity CylinderColumnQuantity(int column) {
    if (column == 2) return ShapeQuantity::WeightPerArea;
    if (column == 3) return ShapeQuantity::AddedWeight;
    return ShapeQuantity::Length;
}

std::string ConvertShapeValue(std::string_view text, ShapeQuantity quantity, bool towardsMetric) {
    const auto v = ReadNumericText(text);
    // Unreadable text converts to an empty text rather than to 0.
    if (!v) return {};
    double x = *v;
    switch (quantity) {
    case ShapeQuantity::Length: x *= towardsMetric ? MetresPerFoot : kFeetPerMetre; break;
    case ShapeQuantity::WeightPerArea:
        x = towardsMetric ? x * (1.0 / PsfPerKgPerSquareMetre) : x * PsfPerKgPerSquareMetre;
        break;
    case ShapeQuantity::AddedWeight:
        x = towardsMetric ? x * (1.0 / PoundsPerKilogram) : x * PoundsPerKilogram;
        break;
    }
    // A value too large to show fails like an overflow.
    if (!(std::abs(x) <= LargestShownValue)) return {};
    // Full precision: a switch there and back gives the value typed.
    return SwitchedText(*v, x);
}

std::string ConvertFluidWeight(std::string_view text, bool towardsMetric) {
    // An empty entry stays empty instead of converting as 0.
    if (text.empty()) return {};
    const double cube = kFeetPerMetre * kFeetPerMetre * kFeetPerMetre;
    const double g = ParseNumber(text);
    // cube is cubic feet per cubic metre. Going towards metric, pounds become kilograms per cubic
    // foot and then per cubic metre.
    double x = towardsMetric ? g / PoundsPerKilogram * cube : g * PoundsPerKilogram / cube;
    if (!(std::abs(x) <= LargestShownValue)) return {};
    // 62.4 pcf converts to about 999.55 and snaps to 1000; 1000 converts back to about 62.43 and
    // snaps to 62.4. So the standard water weights survive a switch.
    if (towardsMetric && std::abs(x - kMetricWater) < 1) x = kMetricWater;
    if (!towardsMetric && std::abs(x - kEnglishWater) < 0.1) x = kEnglishWater;
    return ShortestText(x);
}

}  // namespace velmora
