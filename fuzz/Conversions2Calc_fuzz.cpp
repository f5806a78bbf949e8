// Unit converter: any category, unit names and From text give either no
// result or a finite general text of at most 15 significant digits, and a
// factor conversion converts back to the value it came from.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/math/Conversions2Calc.h"
#include "tools/math/ConversionUnitsCalc.h"

#include <cmath>

namespace {

// A unit name of the category by a byte; one past the last is a name no category has.
std::string UnitName(const velmora::ConversionCategory* category, std::uint8_t b) {
    if (!category) return b % 2 ? "ft" : "";
    const std::size_t n = category->units.size();
    const std::size_t i = b % (n + 1);
    return i < n ? category->units[i].name : std::string("Ft");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const auto& categories = ConversionCategories();
    const std::size_t c = in.Byte() % (categories.size() + 1);
    const ConversionCategory* category = c < categories.size() ? &categories[c] : nullptr;
    const std::string categoryName = category ? category->name : "Nothing";
    const std::string from = UnitName(category, in.Byte());
    const std::string to = UnitName(category, in.Byte());
    // A typed text (length byte, raw bytes) or a number of any size.
    std::string text;
    if (in.Bool()) {
        const std::size_t n = in.Byte() % 40;
        for (std::size_t i = 0; i < n && !in.Empty(); ++i) text.push_back(static_cast<char>(in.Byte()));
    } else {
        text = GeneralText(in.Number());
    }
    fuzz::OnlyCalcError([&] {
        const std::string shown = ConversionResultText(categoryName, from, to, text);
        if (shown.empty()) return;
        const double typed = *ReadNumericText(text);
        // The converter's values may pass 1e12: its bound is a finite double,
        // shown as its general text.
        const auto converted = ConvertUnits(categoryName, from, to, typed);
        if (!converted) fuzz::Fail("text converted, number did not", text);
        fuzz::CheckGeneralText(shown, *converted, "result");
        if (from == to && categoryName == TemperatureCategory && GeneralText(typed) != shown)
            fuzz::Fail("the same temperature unit changed the value", shown);
        // A factor conversion undone gives the typed value back, unless it under- or overflowed on the way.
        if (categoryName != TemperatureCategory) {
            const auto back = ConvertUnits(categoryName, to, from, *converted);
            const double size = std::fabs(typed);
            if (back && size > 1e-280 && size < 1e280 && std::fabs(*back - typed) > size * 1e-12)
                fuzz::Fail("conversion does not convert back", text);
        }
    });
    return 0;
}
