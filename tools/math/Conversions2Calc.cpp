#include "tools/math/Conversions2Calc.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
#include "tools/math/ConversionUnitsCalc.h"

#include <cmath>

namespace velmora {

namespace {

std::optional<double> Finished(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// A typed temperature converted on its decimal: the shifts by 273.15, 32 and
// 459.67 and the factor 1.8 are exact, and a conversion into °C or °K from
// °F or °R divides by 9 once, at the end: 273.155 K is 0.005 °C, not
// 0.00499999999999545, and 32.9 °F is 0.5 °C, not 0.499999999999999. None
// for a value that is no typed decimal (not the double its own fifteen
// digits give, as a computed one is): that keeps the formulas below.
std::optional<double> ExactTemperature(const std::string& from, const std::string& to, double v) {
    static const std::string C = "\xC2\xB0" "C", F = "\xC2\xB0" "F", K = "\xC2\xB0" "K", R = "\xC2\xB0" "R";
    const Decimal t = Decimal::Of(v);
    if (t.ToDouble() != v) return std::nullopt;
    const Decimal freezing = Decimal::Exact(32), kelvin = Decimal::Exact(27315, -2), rankine = Decimal::Exact(45967, -2);
    try {
        if (from == C || from == K) {
            const Decimal celsius = from == C ? t : t - kelvin;
            const Decimal fahrenheit = celsius * Decimal::Exact(18, -1) + freezing;
            if (to == C) return celsius.ToDouble();
            if (to == K) return (celsius + kelvin).ToDouble();
            if (to == F) return fahrenheit.ToDouble();
            return (fahrenheit + rankine).ToDouble();
        }
        const Decimal fahrenheit = from == F ? t : t - rankine;
        if (to == F) return fahrenheit.ToDouble();
        if (to == R) return (fahrenheit + rankine).ToDouble();
        // Nine times the answer is exact; the one division rounds it once.
        const Decimal ninths = (fahrenheit - freezing) * Decimal::Exact(5);
        const Decimal nine = Decimal::Exact(9);
        if (to == C) return Finished(NearestQuotient(ninths, nine));
        return Finished(NearestQuotient(ninths + kelvin * nine, nine));
    } catch (const CalcError&) {
        return std::nullopt;  // beyond the range of a double: the formulas below say so
    }
}

// The temperature formulas, terms left to right as the converter has always
// evaluated them ("°C" to "°R" adds 32 and then 459.67).
std::optional<double> ConvertTemperature(std::string_view from, std::string_view to, double v) {
    static const std::string C = "\xC2\xB0" "C", F = "\xC2\xB0" "F", K = "\xC2\xB0" "K", R = "\xC2\xB0" "R";
    const bool fromKnown = from == C || from == F || from == K || from == R;
    const bool toKnown = to == C || to == F || to == K || to == R;
    if (!fromKnown || !toKnown) return std::nullopt;
    constexpr double nineFifths = 9.0 / 5.0;
    constexpr double fiveNinths = 5.0 / 9.0;
    if (from == to) return Finished(v);
    if (const std::optional<double> exact = ExactTemperature(std::string(from), std::string(to), v)) return exact;
    if (from == C) {
        if (to == F) return Finished(v * nineFifths + 32);
        if (to == K) return Finished(v + 273.15);
        return Finished(v * nineFifths + 32 + 459.67);
    }
    if (from == F) {
        if (to == C) return Finished((v - 32) * fiveNinths);
        if (to == K) return Finished((v - 32) * fiveNinths + 273.15);
        return Finished(v + 459.67);
    }
    if (from == K) {
        if (to == C) return Finished(v - 273.15);
        if (to == F) return Finished((v - 273.15) * nineFifths + 32);
        return Finished((v - 273.15) * nineFifths + 32 + 459.67);
    }
    if (to == C) return Finished((v - 459.67 - 32) * fiveNinths);
    if (to == F) return Finished(v - 459.67);
    return Finished((v - 459.67 - 32) * fiveNinths + 273.15);
}

}  // namespace

std::optional<double> ConvertUnits(std::string_view category, std::string_view fromUnit, std::string_view toUnit,
                                   double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (category == TemperatureCategory) return ConvertTemperature(fromUnit, toUnit, value);
    const ConversionCategory* c = FindConversionCategory(category);
    if (!c) return std::nullopt;
    const ConversionUnit* from = FindConversionUnit(*c, fromUnit);
    const ConversionUnit* to = FindConversionUnit(*c, toUnit);
    if (!from || !to) return std::nullopt;
    const std::optional<double> fFrom = UnitFactor(*from);
    const std::optional<double> fTo = UnitFactor(*to);
    if (!fFrom || !fTo || *fTo == 0) return std::nullopt;
    // The division first: the digits of every listed example depend on the order.
    return Finished(*fFrom * (value / *fTo));
}

std::string ConversionResultText(std::string_view category, std::string_view fromUnit, std::string_view toUnit,
                                 std::string_view fromText) {
    const std::optional<double> value = ReadNumericText(fromText);
    if (!value) return {};
    const std::optional<double> result = ConvertUnits(category, fromUnit, toUnit, *value);
    return result ? GeneralText(*result) : std::string();
}

}  // namespace velmora
