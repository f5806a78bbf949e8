// Units: a value converted to the other system and back comes home within
// the rounding of the two conversions; every converted text is plain; a
// text that is not a number is never converted into one.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const auto table = ValueKindTable();
    const ValueKindInfo& info = table[static_cast<std::size_t>(in.Choice(0, 255)) % table.size()];
    const std::string kind(info.kind);
    const std::string text = in.Next();
    const bool fromEnglish = in.Choice(0, 1) == 0;
    const std::string there = fromEnglish ? "miMetric" : "miEnglish";
    const std::string back = fromEnglish ? "miEnglish" : "miMetric";

    const auto converted = ConvertValueForSwitch(kind, text, there, fromEnglish);
    if (converted) {
        fuzz::CheckPlainText(*converted, "ConvertValueForSwitch", 400);
        const auto value = ReadNumericText(text);
        if (!converted->empty() && !value && kind != "IntegerLength")
            fuzz::Fail("a text that is not a number was converted", text);
        const auto home = ConvertValueForSwitch(kind, *converted, back, !fromEnglish);
        if (home) fuzz::CheckPlainText(*home, "ConvertValueForSwitch back", 400);
        const auto to = ConversionFor(kind, there);
        const auto from = ConversionFor(kind, back);
        if (value && home && to && from && std::fabs(*value) < 1e12 && kind != "IntegerLength") {
            const auto homeValue = ReadNumericText(*home);
            if (!homeValue) fuzz::Fail("a converted value does not come back as a number", *home);
            // Each conversion rounds to its decimals; the way back magnifies the first rounding.
            const double tolerance = 0.5 * std::pow(10.0, -to->decimals) * std::fabs(from->factor) +
                                     0.5 * std::pow(10.0, -from->decimals) + std::fabs(*value) * 1e-13;
            if (std::fabs(*homeValue - *value) > tolerance) fuzz::Fail("a value does not come back from the other system", text);
        }
    }
    fuzz::CheckPlainText(ConvertText(text, in.NumberOr(1.0), in.Choice(0, 8)), "ConvertText", 400);
    const auto station = ConvertCustomStationItem(text, there, fromEnglish);
    if (station) fuzz::CheckPlainText(*station, "ConvertCustomStationItem", 400);
    for (int system : {1, 2, 3}) {
        fuzz::CheckPlainText(UnitLabelFor(system, kind), "UnitLabelFor", 40);
        const std::string format = DisplayFormatFor(system, kind);
        if (const auto v = ReadNumericText(text); v && std::fabs(*v) <= 1e12)
            fuzz::CheckPlainText(FormatPattern(*v, format), "display format", fuzz::ShownTextLength);
    }
    return 0;
}
