// Units: a value converted to the other system and back comes home; every
// converted text is plain and bounded, never beyond the largest shown value;
// a text that is not a number is never converted into one.
#include "FuzzSupport.h"
#include "frame/core/Checked.h"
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

    using Outcome = SwitchedValue::Outcome;
    // The number a text holds; a station field's text may be a station of the
    // system it was typed in ("10+50"), which names a number too.
    const auto numberOf = [&](const std::string& t, bool english) {
        if (IsStationKind(kind))
            if (const auto station = StationAsNumber(t, english ? 1 : 2)) return ReadNumericText(*station);
        return ReadNumericText(t);
    };
    const SwitchedValue converted = ConvertValueForSwitch(kind, text, there, fromEnglish);
    if (converted.outcome != Outcome::Kept) {
        fuzz::CheckPlainText(converted.text, "ConvertValueForSwitch", fuzz::ShownTextLength);
        const auto value = numberOf(text, fromEnglish);
        if (!converted.text.empty() && !value && kind != "IntegerLength")
            fuzz::Fail("a text that is not a number was converted", text);
        if (const auto v = ReadNumericText(converted.text); v && std::fabs(*v) > LargestShownValue)
            fuzz::Fail("a converted value too large to show", text);
        if (converted.outcome == Outcome::OutOfRange && !converted.text.empty())
            fuzz::Fail("a value out of range still has a text", text);
    }
    if (converted.outcome == Outcome::Converted) {
        const SwitchedValue home = ConvertValueForSwitch(kind, converted.text, back, !fromEnglish);
        fuzz::CheckPlainText(home.text, "ConvertValueForSwitch back", fuzz::ShownTextLength);
        const auto value = numberOf(text, fromEnglish);
        const auto homeValue = ReadNumericText(home.text);
        // Converted at full precision: a value comes back to its 15 digits,
        // unless it was too small for the 20 decimals kept.
        if (value && home.outcome == Outcome::Converted && kind != "IntegerLength" && std::fabs(*value) > 1e-6) {
            if (!homeValue) fuzz::Fail("a converted value does not come back as a number", home.text);
            if (std::fabs(*homeValue - *value) > std::fabs(*value) * 1e-13)
                fuzz::Fail("a value does not come back from the other system", text);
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
