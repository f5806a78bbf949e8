#include "tools/math/Conversions2Calc.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
#include "tools/math/ConversionUnitsCalc.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

const std::string kC = "\xC2\xB0" "C", kF = "\xC2\xB0" "F", kK = "\xC2\xB0" "K", kR = "\xC2\xB0" "R";

std::optional<double> Finished(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

bool IsTemperatureUnit(std::string_view unit) { return unit == kC || unit == kF || unit == kK || unit == kR; }

// A temperature as a ratio of its decimal: the shifts by 273.15, 32 and
// 459.67 and the factor 1.8 are exact, and into °C or °K from °F or °R nine
// times the answer is exact, over 9.
std::optional<ExactConversion> ExactTemperature(std::string_view from, std::string_view to, const Decimal& t) {
    if (!IsTemperatureUnit(from) || !IsTemperatureUnit(to)) return std::nullopt;
    const Decimal one = Decimal::Exact(1);
    if (from == to) return ExactConversion{t, one};
    const Decimal freezing = Decimal::Exact(32), kelvin = Decimal::Exact(27315, -2), rankine = Decimal::Exact(45967, -2);
    if (from == kC || from == kK) {
        const Decimal celsius = from == kC ? t : t - kelvin;
        const Decimal fahrenheit = celsius * Decimal::Exact(18, -1) + freezing;
        if (to == kC) return ExactConversion{celsius, one};
        if (to == kK) return ExactConversion{celsius + kelvin, one};
        if (to == kF) return ExactConversion{fahrenheit, one};
        return ExactConversion{fahrenheit + rankine, one};
    }
    const Decimal fahrenheit = from == kF ? t : t - rankine;
    if (to == kF) return ExactConversion{fahrenheit, one};
    if (to == kR) return ExactConversion{fahrenheit + rankine, one};
    const Decimal ninths = (fahrenheit - freezing) * Decimal::Exact(5);
    const Decimal nine = Decimal::Exact(9);
    if (to == kC) return ExactConversion{ninths, nine};
    return ExactConversion{ninths + kelvin * nine, nine};
}

// A typed temperature converted on its decimal, to its nearest double, the
// one rounding the last: 273.155 K is 0.005 °C, not 0.00499999999999545, and
// 32.9 °F is 0.5 °C, not 0.499999999999999. None for a value that is no
// typed decimal (not the double its own fifteen digits give, as a computed
// one is): that keeps the formulas below.
std::optional<double> NearestTemperature(std::string_view from, std::string_view to, double v) {
    const Decimal t = Decimal::Of(v);
    if (t.ToDouble() != v) return std::nullopt;
    try {
        const std::optional<ExactConversion> exact = ExactTemperature(from, to, t);
        if (!exact) return std::nullopt;
        return Finished(NearestQuotient(exact->numerator, exact->denominator));
    } catch (const CalcError&) {
        return std::nullopt;  // beyond the range of a double: the formulas below say so
    }
}

// The temperature formulas, terms left to right as the converter has always
// evaluated them ("°C" to "°R" adds 32 and then 459.67).
std::optional<double> ConvertTemperature(std::string_view from, std::string_view to, double v) {
    if (!IsTemperatureUnit(from) || !IsTemperatureUnit(to)) return std::nullopt;
    constexpr double nineFifths = 9.0 / 5.0;
    constexpr double fiveNinths = 5.0 / 9.0;
    if (from == to) return Finished(v);
    if (const std::optional<double> exact = NearestTemperature(from, to, v)) return exact;
    if (from == kC) {
        if (to == kF) return Finished(v * nineFifths + 32);
        if (to == kK) return Finished(v + 273.15);
        return Finished(v * nineFifths + 32 + 459.67);
    }
    if (from == kF) {
        if (to == kC) return Finished((v - 32) * fiveNinths);
        if (to == kK) return Finished((v - 32) * fiveNinths + 273.15);
        return Finished(v + 459.67);
    }
    if (from == kK) {
        if (to == kC) return Finished(v - 273.15);
        if (to == kF) return Finished((v - 273.15) * nineFifths + 32);
        return Finished((v - 273.15) * nineFifths + 32 + 459.67);
    }
    if (to == kC) return Finished((v - 459.67 - 32) * fiveNinths);
    if (to == kF) return Finished(v - 459.67);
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

std::optional<ExactConversion> ExactConversionOf(std::string_view category, std::string_view fromUnit,
                                                 std::string_view toUnit, const Decimal& value) {
    if (category == TemperatureCategory) return ExactTemperature(fromUnit, toUnit, value);
    const ConversionCategory* c = FindConversionCategory(category);
    if (!c) return std::nullopt;
    const ConversionUnit* from = FindConversionUnit(*c, fromUnit);
    const ConversionUnit* to = FindConversionUnit(*c, toUnit);
    if (!from || !to) return std::nullopt;
    const std::optional<Decimal> fFrom = DecimalOfText(from->factor);
    const std::optional<Decimal> fTo = DecimalOfText(to->factor);
    if (!fFrom || !fTo || fTo->IsZero()) return std::nullopt;
    return ExactConversion{*fFrom * value, *fTo};
}

std::string ConversionResultText(std::string_view category, std::string_view fromUnit, std::string_view toUnit,
                                 std::string_view fromText) {
    const std::optional<double> value = ReadNumericText(fromText);
    if (!value) return {};
    const std::optional<double> result = ConvertUnits(category, fromUnit, toUnit, *value);
    if (!result) return {};
    // Among the normal doubles the digits are the exact value's: a figure
    // rounded to its double first, then to fifteen digits, is rounded twice
    // (17156.40 °F is 85622/9 °C, 9513.55555555556, whose double reads
    // 9513.55555555555). Nearer zero, where a double holds fewer digits, the
    // double stands, as it does for the zero the exact value gives.
    if (std::fabs(*result) >= std::numeric_limits<double>::min()) {
        try {
            if (const std::optional<Decimal> typed = DecimalOfText(fromText))
                if (const std::optional<ExactConversion> exact = ExactConversionOf(category, fromUnit, toUnit, *typed))
                    return GeneralQuotientText(exact->numerator, exact->denominator);
        } catch (const CalcError&) {
            // A decimal beyond the exact arithmetic's range: the double's text.
        }
    }
    return GeneralText(*result);
}

}  // namespace velmora
