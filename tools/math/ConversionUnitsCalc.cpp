/*
 * Holds the converter's unit table and looks up categories, units and factors in it by exact name.
 * The table is one function-local static, built on the first call and returned by reference.
 * FindConversionCategory and FindConversionUnit hand out pointers into that table, so those
 * pointers stay valid for the rest of the program. UnitFactor then reads a unit's factor text as a
 * number whenever a conversion asks for it.
 */
#include "tools/math/ConversionUnitsCalc.h"

#include "frame/core/NumberText.h"

namespace velmora {

// The static is built only on the first call and then kept, so every later call returns the same
// object; the "L/m" text is computed at that first call, once.
const std::vector<ConversionCategory>& ConversionCategories() {
    // Some factors follow the survey foot ("fathom", "ac"), others the
    // international foot; "kph" and "knots" are rounded to twelve decimals.
    // They stay as listed: the converter's figures have always come from them.
    static const std::vector<ConversionCategory> table = {
        {"Area",
         {{"sq m", "1"},
          {"sq cm", "0.0001"},
          {"sq yd", "0.83612736"},
          {"sq ft", "0.09290304"},
          {"sq km", "1000000"},
          {"ha", "10000"},
          {"sq mi", "2589988.11034"},
          {"ac", "4046.87260987"}}},
        {"Distance",
         {{"m", "1"},
          {"cm", "0.01"},
          {"mm", "0.001"},
          {"yd", "0.9144"},
          {"ft", "0.3048"},
          {"in", "0.0254"},
          {"km", "1000"},
          {"mi", "1609.344"},
          {"fathom", "1.82880365761"}}},
        {"Flow",
         {{"cms", "1"},
          {"cfs", "0.028316846592"},
          {"gpm", "0.0000630901964"},
          {"mgd", "0.0438126363889"},
          // One litre per minute, written with 15 significant digits.
          {"L/m", GeneralText(0.001 / 60)}}},
        {"Force/Weight", {{"N", "1"}, {"gf", "0.00980665"}, {"kip", "4448.22161526"}, {"lbf", "4.44822161526"}}},
        {"Mass",
         {{"kg", "1"},
          {"g", "0.001"},
          {"lbm", "0.45359237"},
          {"oz", "0.028349523125"},
          {"slug", "14.5939029372"},
          {"ton", "907.18474"}}},
        {"Power", {{"W", "1"}, {"hp", "745.699871582"}}},
        {"Pressure",
         {{"Pa", "1"},
          {"atm", "101325"},
          {"kPa", "1000"},
          {"bar", "100000"},
          {"psi", "6894.75729317"},
          {"ksi", "6894757.29317"},
          {"mm Hg", "133.322368421"},
          {"in Hg", "3386.38815789"},
          {"in H20", "248.84"},
          {"ft H20", "2986.08"}}},
        {"Speed",
         {{"m/s", "1"},
          {"cm/s", "0.01"},
          {"ft/s", "0.3048"},
          {"kph", "0.277777777778"},
          {"mph", "0.44704"},
          {"knots", "0.514444444444"}}},
        // Temperatures convert by formulas; their factors are never used.
        {"Temperature", {{"\xC2\xB0" "C", "1"}, {"\xC2\xB0" "F", "1"}, {"\xC2\xB0" "K", "1"}, {"\xC2\xB0" "R", "1"}}},
        {"Volume",
         {{"cu m", "1"},
          {"cu cm", "0.000001"},
          {"cu yd", "0.764554857984"},
          {"cu ft", "0.028316846592"},
          {"cu in", "0.000016387064"},
          {"L", "0.001"},
          {"gal", "0.003785411784"},
          {"qt", "0.000946352946"},
          {"pt", "0.000473176473"},
          {"mL", "0.000001"},
          {"cup", "0.0002365882365"},
          {"fl oz", "0.0000295735295625"}}},
    };
    return table;
}

// A linear scan in option order with an exact, case-sensitive comparison: "Area" finds the first
// category, while "area" or "Area " give null.
const ConversionCategory* FindConversionCategory(std::string_view name) {
    for (const auto& category : ConversionCategories())
        if (category.name == name) return &category;
    return nullptr;
}

// The same scan over the category's units, where the first exact match wins; "sq m" in Area is
// found as the base unit with factor "1".
const ConversionUnit* FindConversionUnit(const ConversionCategory& category, std::string_view name) {
    for (const auto& unit : category.units)
        if (unit.name == name) return &unit;
    return nullptr;
}

// The factor text is read anew on every call; no number is cached in the table.
std::optional<double> UnitFactor(const ConversionUnit& unit) { return ReadNumericText(unit.factor); }

}  // namespace velmora
