// Converting one table cell between systems: only plain texts come out, the
// value reads back, and a switch there and back returns the number.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/channels/SolveTableCalc.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    // The target is drawn from 0 to 2, so a value that is neither system can occur; such a case
    // must give no cell.
    const MeasurementSystem towards = in.Choice(0, 2);
    const double factors[] = {FlowFactor, SmallLengthFactor, LengthFactor, AreaFactor};
    // One of four factors and one of two formats are drawn, so each factor is tried with both
    // formats.
    const double factor = factors[in.Choice(0, 3)];
    const std::string format = in.Choice(0, 1) == 0 ? "###0.00" : "#0.000";
    const std::string text = in.Next();
    fuzz::OnlyCalcError([&] {
        const auto cell = ConvertNumericCell(text, factor, towards, format);
        if (!cell) return;
        if (towards != EnglishSystem && towards != MetricSystem) fuzz::Fail("no system converts nothing", text);
        fuzz::CheckShownText(cell->text, "converted text", fuzz::ShownTextLength);
        fuzz::CheckShownText(cell->value, "converted value", 400);
        const auto value = ReadNumericText(cell->value);
        // The converted value text must parse back to a number, and that number must itself be
        // showable.
        if (!value) fuzz::Fail("converted value reads back", cell->value);
        fuzz::CheckShown(*value, "converted value");
        // Converting back towards the other system, with the same factor and format, should return
        // the original number.
        const auto back = ConvertNumber(*value, factor, towards == EnglishSystem ? MetricSystem : EnglishSystem, format);
        const double original = *ReadNumericText(text);
        // The check is relative, 1e-12 of the original (2.5 tolerates 2.5e-12), so originals no
        // larger than 1e-200 in size are left out.
        if (back && std::fabs(original) > 1e-200) {
            const double again = *ReadNumericText(back->value);
            if (std::fabs(again - original) > 1e-12 * std::fabs(original)) fuzz::Fail("there and back", text);
        }
    });
    return 0;
}
