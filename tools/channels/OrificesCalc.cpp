/*
 * Solves the orifice equation for one of four quantities from text entries, checking every
 * arithmetic step. Needed turns each required text into a finite number or throws CalcError, the
 * Checked helpers throw on a negative root, a division by zero or a non-finite result, and the
 * result and both elevations are checked against the largest shown value. The file also gives each
 * table column's format and the conversion of one cell on a units switch.
 */
#include "tools/channels/OrificesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

namespace velmora {

namespace {

// A text the computation needs: a number, or the computation fails.
double Needed(const std::string& text) {
    // Throws rather than defaulting, so any required entry that is not a number stops the solve.
    const std::optional<double> value = ReadNumericText(text);
    if (!value) throw CalcError("not a number");
    return Finite(*value);
}

}  // namespace

std::optional<std::string> OrificeRefusal(int quantity, std::string_view coefficientText) {
    // Written as not-above-0 so that a NaN coefficient is refused too; solving for the coefficient
    // skips the check, since its entry is not read.
    if (quantity != OrCoefficient && !(ParseNumber(coefficientText) > 0)) return std::string(OrificeCoefficientRefusal);
    return std::nullopt;
}

OrificeSolution SolveOrifice(int quantity, const OrificeTexts& texts, MeasurementSystem system) {
    const std::optional<double> g = GravityFor(static_cast<std::int16_t>(system));
    // Only the English and Metric systems are solved, even where a gravity exists for another.
    if (!g || (system != EnglishSystem && system != MetricSystem)) throw CalcError("no gravity for this system");
    const double Q = quantity == OrFlow ? 0.0 : Needed(texts[OrFlow]);
    const double A = quantity == OrArea ? 0.0 : Needed(texts[OrArea]);
    const double C = quantity == OrCoefficient ? 0.0 : Needed(texts[OrCoefficient]);
    const double HW = quantity == OrHeadwater ? 0.0 : Needed(texts[OrHeadwater]);
    const double Zc = Needed(texts[OrCentre]);
    double Zt = Needed(texts[OrTailwater]);
    // Centre 100 and tailwater 98 give Zt 100; a tailwater of 103 stays 103.
    if (Zt < Zc) Zt = Zc;
    const double twoG = 2 * *g;
    double result = 0.0;
    switch (quantity) {
    // C 0.6, A 2, HW 110, Zt 100, g 32.2: 64.4 × 10 = 644, root 25.377, Q = 1.2 × 25.377 = 30.45;
    // a headwater below Zt fails at the root.
    case OrFlow: result = Finite(C * A) * CheckedSqrt(Finite(twoG * Finite(HW - Zt))); break;
    case OrArea: result = CheckedDiv(Q, Finite(C * CheckedSqrt(Finite(twoG * Finite(HW - Zt))))); break;
    case OrCoefficient: result = CheckedDiv(Q, Finite(A * CheckedSqrt(Finite(twoG * Finite(HW - Zt))))); break;
    case OrHeadwater: {
        const double v = CheckedDiv(Q, Finite(A * C));
        // Reversing that example: v = 30.45 / 1.2 = 25.377, v² / 64.4 = 10, headwater 110.
        result = Zt + CheckedDiv(Finite(v * v), twoG);
        break;
    }
    default: throw CalcError("no such quantity");
    }
    // The centre is returned as read, and the tailwater as the governing elevation.
    return {CheckedShown(result), CheckedShown(Zc), CheckedShown(Zt)};
}

std::string OrificeCellFormat(int column, MeasurementSystem system) {
    if (column == OrCoefficient || column == OrCentre) return "#0.000";
    return DisplayFormatFor(system, "Length");
}

std::optional<ConvertedCell> ConvertOrificeCell(int column, std::string_view text, MeasurementSystem towards) {
    double factor = 0.0;
    switch (column) {
    case OrFlow: factor = FlowFactor; break;
    case OrArea: factor = AreaFactor; break;
    case OrHeadwater:
    case OrCentre:
    case OrTailwater: factor = LengthFactor; break;
    default: return std::nullopt;
    }
    // In the column's own format: the centre keeps its three decimals.
    return ConvertNumericCell(text, factor, towards, OrificeCellFormat(column, towards));
}

}  // namespace velmora
