#pragma once
// The unit converter's arithmetic: a value in one unit of a category of the
// converter's table in another unit of it. Factor units go through the base
// unit, To = f(from) x (From / f(to)); temperatures through their formulas.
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

// The same for the From text: a text that is not a whole number text (".",
// "-", "", "abc") converts to nothing. The result is the general text of the
// value ("12" for 12.000000000000002, "1.5E+20"), "" when there is none.
std::string ConversionResultText(std::string_view category, std::string_view fromUnit, std::string_view toUnit,
                                 std::string_view fromText);

}  // namespace velmora
