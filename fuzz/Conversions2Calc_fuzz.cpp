// Unit converter: any category, unit names and From text give either no
// result or a finite general text of at most 15 significant digits, within a
// unit of its last digit of the converted double; for a plain decimal, the
// digits of the exact conversion worked as fractions on their own, rounded
// once with a half up; and a factor conversion converts back to the value it
// came from.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tests/support/ExactRatio.h"
#include "tools/math/Conversions2Calc.h"
#include "tools/math/ConversionUnitsCalc.h"

#include <cmath>
#include <limits>

namespace {

// A unit name of the category by a byte; one past the last is a name no category has.
std::string UnitName(const velmora::ConversionCategory* category, std::uint8_t b) {
    if (!category) return b % 2 ? "ft" : "";
    const std::size_t n = category->units.size();
    const std::size_t i = b % (n + 1);
    return i < n ? category->units[i].name : std::string("Ft");
}

// The conversion as an exact fraction: the factors' texts as they are
// listed, the temperature formulas through °C.
velmora::test::Ratio ExactOf(const velmora::ConversionCategory& category, const std::string& from,
                             const std::string& to, const velmora::test::Ratio& t) {
    using velmora::test::Ratio;
    if (category.name != velmora::TemperatureCategory)
        return Ratio::OfText(velmora::FindConversionUnit(category, from)->factor) * t /
               Ratio::OfText(velmora::FindConversionUnit(category, to)->factor);
    const std::string deg = "\xC2\xB0";
    const Ratio freezing(32), kelvin = Ratio::OfText("273.15"), rankine = Ratio::OfText("459.67");
    const Ratio celsius = from == deg + "C"   ? t
                          : from == deg + "K" ? t - kelvin
                          : from == deg + "F" ? (t - freezing) * Ratio(5, 9)
                                              : (t - rankine - freezing) * Ratio(5, 9);
    if (to == deg + "C") return celsius;
    if (to == deg + "K") return celsius + kelvin;
    if (to == deg + "F") return celsius * Ratio(9, 5) + freezing;
    return celsius * Ratio(9, 5) + freezing + rankine;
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
        fuzz::CheckFinite(*converted, "result");
        // A general text of its own value, within a unit of its fifteenth
        // digit of the double (whose arithmetic rounds more than once), where
        // the typed value's double and the double's arithmetic hold their
        // digits (a subnormal holds fewer, on the way too). A temperature of
        // more digits than fifteen takes the formulas, whose shifts by a few
        // hundred degrees leave up to about 1e-13 of a degree.
        const std::optional<double> back = ReadNumericText(shown);
        if (shown.size() > 22 || !back || GeneralText(*back) != shown) fuzz::Fail("the result is no general text", shown);
        const auto normal = [](double v) { return v == 0 || std::fabs(v) >= 1e-290; };
        const double shifts = categoryName == TemperatureCategory ? 1e-12 : 0;
        if (normal(typed) && normal(*converted) && std::fabs(*back - *converted) > std::fabs(*converted) * 2e-14 + shifts)
            fuzz::Fail("the result is another value", shown);
        // A plain decimal among the normal doubles: the exact conversion's digits.
        if (std::fabs(*converted) >= std::numeric_limits<double>::min()) {
            try {
                const test::Ratio exact = ExactOf(*category, from, to, test::Ratio::OfText(text));
                if (test::GeneralRatioText(exact) != shown) fuzz::Fail("the result is not the exact value's digits", shown);
            } catch (const std::invalid_argument&) {  // no plain decimal
            } catch (const test::RatioOverflow&) {  // beyond what the oracle holds
            }
        }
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
