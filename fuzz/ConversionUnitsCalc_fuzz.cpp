// Converter unit table: every unit found by its name is that unit, its factor
// is a positive finite number, and a name is found only when it matches exactly.
#include "FuzzSupport.h"
#include "tools/math/ConversionUnitsCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const auto& categories = ConversionCategories();
    const ConversionCategory& category = categories[in.Byte() % categories.size()];
    const ConversionUnit& unit = category.units[in.Byte() % category.units.size()];
    if (FindConversionCategory(category.name) != &category) fuzz::Fail("category not found by its name", category.name);
    if (FindConversionUnit(category, unit.name) != &unit) fuzz::Fail("unit not found by its name", unit.name);
    const auto factor = UnitFactor(unit);
    if (!factor || !(*factor > 0)) fuzz::Fail("factor not a positive number", unit.factor);
    fuzz::CheckFinite(*factor, "factor");
    // Any other text names a category or a unit only when it is that name exactly.
    std::string name;
    const std::size_t n = in.Byte() % 16;
    for (std::size_t i = 0; i < n && !in.Empty(); ++i) name.push_back(static_cast<char>(in.Byte()));
    if (const ConversionCategory* found = FindConversionCategory(name); found && found->name != name)
        fuzz::Fail("category found by another name", name);
    if (const ConversionUnit* found = FindConversionUnit(category, name); found && found->name != name)
        fuzz::Fail("unit found by another name", name);
    return 0;
}
