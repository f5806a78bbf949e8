#pragma once
// The unit converter's own table: ten categories, each an ordered list of
// units with the size of one unit in the category's first (base) unit. The
// factors are kept as texts, exactly as the converter has always listed them,
// and read as numbers when a conversion uses them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct ConversionUnit {
    std::string name;    // shown unchanged in the From and To lists
    std::string factor;  // the size of one unit in the base unit, as text
};

struct ConversionCategory {
    std::string name;  // the caption of the category's option
    std::vector<ConversionUnit> units;
};

// "Area", "Distance", "Flow", "Force/Weight", "Mass", "Power", "Pressure",
// "Speed", "Temperature", "Volume", in option order.
const std::vector<ConversionCategory>& ConversionCategories();

// The category of that exact name; null for any other text.
const ConversionCategory* FindConversionCategory(std::string_view name);

// The unit of that exact name (case counts) in the category; null when there is none.
const ConversionUnit* FindConversionUnit(const ConversionCategory& category, std::string_view name);

// The factor of a unit as a number; empty when its text is not one.
std::optional<double> UnitFactor(const ConversionUnit& unit);

}  // namespace velmora
