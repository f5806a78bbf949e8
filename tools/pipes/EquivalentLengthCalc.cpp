/*
 * Solves the equivalent-length relation for whichever of diameter, roughness, minor-loss
 * coefficient or length is asked, from the other three numbers of the row, using per-system
 * constants that ConstantsFor looks up first. EquivalentLengthRowInstance hands this solver and
 * the solved-cell formats to the in-grid row solver. ConvertEquivalentLengthRow separately
 * rewrites a row's diameter and length text when the measurement system switches, marking the row
 * unshowable when a converted value is too large.
 */
#include "tools/pipes/EquivalentLengthCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/SwitchedText.h"

#include <cmath>

namespace velmora {

namespace {

// The three per-system figures the four rearrangements need; g is filled from GravityFor and k
// from ManningK.
struct Constants {
    double c;  // small lengths per length
    double g;
    double k;
};

// Fails with CalcError when any of the three lookups gives none, so a solve either starts with all
// three constants or stops before reading a value.
Constants ConstantsFor(MeasurementSystem system) {
    const auto s = static_cast<std::int16_t>(system);
    const auto c = SmallLengthPerLength(s);
    const auto g = GravityFor(s);
    const auto k = ManningK(s);
    if (!c || !g || !k) throw CalcError("no measurement system");
    return {*c, *g, *k};
}

// The inches per millimetre of the SmallLength kind.
constexpr double InchesPerMillimetre = 0.0393700787402;
// Derived from MetresPerFoot so the length conversion uses the same factor as the rest of the
// frame.
constexpr double FeetPerMetre = 1.0 / MetresPerFoot;

}  // namespace

// Each case rearranges Le = K·k²·R^(4/3) / (2g·n²) for one quantity, so the relation scales as
// expected: halving n quadruples Le, and doubling K doubles Le.
double SolveEquivalentLength(int quantity, const RowNumbers& v, MeasurementSystem system) {
    const Constants k = ConstantsFor(system);
    const double D = v[ElDiameter], n = v[ElRoughness], K = v[ElMinorLoss], Le = v[ElLength];
    // √(2g) is worked once and shared by all four rearrangements.
    const double root2g = CheckedSqrt(2.0 * k.g);
    // R^(2/3), R = D / (4c), the hydraulic radius of the full pipe.
    const auto radius23 = [&] { return CheckedPow(D / (4.0 * k.c), 2.0 / 3.0); };
    double result = 0.0;
    switch (quantity) {
    case ElDiameter:
        // R^(2/3) = n·√(2g)·√Le / (k·√K); raising it to 1.5 gives R, and 4c·R gives D. A K of 0
        // ends in CheckedDiv's CalcError.
        result = 4.0 * k.c * CheckedPow(CheckedDiv(n * root2g * CheckedSqrt(Le), k.k * CheckedSqrt(K)), 1.5);
        break;
    case ElRoughness:
        result = CheckedDiv(k.k * CheckedSqrt(K) * radius23(), root2g * CheckedSqrt(Le));
        break;
    case ElMinorLoss: {
        // The square undoes the √K of the relation, so x is √K.
        const double x = CheckedDiv(root2g * CheckedSqrt(Le) * n, k.k * radius23());
        result = x * x;
        break;
    }
    case ElLength: {
        // With n = 0 the division fails instead of giving an infinite length.
        const double x = CheckedDiv(k.k * CheckedSqrt(K) * radius23(), root2g * n);
        result = x * x;
        break;
    }
    default:
        throw CalcError("no such quantity");
    }
    // A result that is not finite or is too large to show throws here rather than reaching the
    // cell.
    return CheckedShown(result);
}

// Only N gets the fixed five-decimal pattern; D, K and Le all take the Length format of the
// system.
std::string EquivalentLengthSolvedFormat(int column, MeasurementSystem system) {
    return column == ElRoughness ? std::string("####0.00000") : DisplayFormatFor(system, "Length");
}

std::string EquivalentLengthAddedFormat(int column, MeasurementSystem system) {
    return column == ElRoughness || column == ElMinorLoss ? DisplayFormatFor(system, "Friction")
                                                          : DisplayFormatFor(system, "Length");
}

// Multiplies by the factor going to English and divides otherwise: 25.4 mm towards English gives
// 25.4 × 0.03937 ≈ 1.0 in, and 1 in towards metric gives ≈ 25.4 mm.
std::optional<ConvertedLengthRow> ConvertEquivalentLengthRow(const std::string& diameter, const std::string& length,
                                                             MeasurementSystem towards) {
    const std::optional<double> d = ReadNumericText(diameter);
    if (!d || (towards != EnglishSystem && towards != MetricSystem)) return std::nullopt;
    const bool english = towards == EnglishSystem;
    const auto convert = [english](double value, double factor) -> std::optional<double> {
        const double v = english ? value * factor : value / factor;
        // Written as a negated comparison so that a NaN also counts as unshowable.
        if (!(std::fabs(v) <= LargestShownValue)) return std::nullopt;
        return v;
    };
    ConvertedLengthRow row;
    if (const std::optional<double> dc = convert(*d, InchesPerMillimetre)) {
        row.diameterValue = SwitchedText(*d, *dc);
        row.diameterText = FormatPattern(*dc, DisplayFormatFor(towards, "SmallLength"));
    } else {
        // The diameter strings stay default-empty, which empties the cell.
        row.unshowable = true;
    }
    // A blank or non-numeric length leaves both optionals unset, which keeps that cell as it was.
    if (const std::optional<double> le = ReadNumericText(length)) {
        if (const std::optional<double> lc = convert(*le, FeetPerMetre)) {
            row.lengthValue = SwitchedText(*le, *lc);
            row.lengthText = FormatPattern(*lc, DisplayFormatFor(towards, "Length"));
        } else {
            // Empty strings rather than unset optionals, so this cell is emptied instead of left
            // alone.
            row.lengthValue = row.lengthText = std::string();
            row.unshowable = true;
        }
    }
    return row;
}

InGridRowInstance EquivalentLengthRowInstance() {
    InGridRowInstance instance;
    instance.relation = SolveEquivalentLength;
    instance.cellFormat = EquivalentLengthSolvedFormat;
    instance.writesAllCells = true;
    instance.rowCheckEnablesPrint = true;
    return instance;
}

}  // namespace velmora
