#pragma once
// The unit converter's arithmetic: a value in one unit of a category of the
// converter's table in another unit of it. Factor units go through the base
// unit, To = f(from) x (From / f(to)); temperatures through their formulas.
#include "frame/core/TypedDecimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr const char* TemperatureCategory = "Temperature";

// The converted value; empty when no conversion can be made: a unit that is
// not one of the category's, a factor that is not a number, a division by
// zero, or a result beyond the range of a double.
std::optional<double> ConvertUnits(std::string_view category, std::string_view fromUnit, std::string_view toUnit,
                                   double value);

// A conversion of a decimal as the exact ratio it is: factors and shifts
// are decimals, so the result is numerator / denominator exactly (a factor
// unit's f(from) x value over f(to); a temperature over 1, or over 9 into °C
// or °K from °F or °R). None where ConvertUnits makes no conversion for want
// of a unit or a factor, or for a zero factor.
struct ExactConversion {
    Decimal numerator;
    Decimal denominator;
};
std::optional<ExactConversion> ExactConversionOf(std::string_view category, std::string_view fromUnit,
                                                 std::string_view toUnit, const Decimal& value);

// The same for the From text: a text that is not a whole number text (".",
// "-", "", "abc") converts to nothing, and so does one ConvertUnits makes
// nothing of. The result is the general text of the exact conversion of the
// typed decimal, its fifteen digits rounded once, a half up ("12" for
// 1 ft in in, "1000000000032.13" for 555555555555.625 °C in °F, "1.5E+20");
// where the converted double lies below the normal doubles, the general text
// of that double. "" when there is none.
std::string ConversionResultText(std::string_view category, std::string_view fromUnit, std::string_view toUnit,
                                 std::string_view fromText);

}  // namespace velmora
