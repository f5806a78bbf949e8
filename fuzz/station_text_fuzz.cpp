// Station texts: a station is written and read back to its value, every
// reading of a typed station is plain, a station typed as the system writes
// it is the number it names (in that system only), and the custom-station
// list stays in ascending order through adds, deletes and units switches.
#include "FuzzSupport.h"
#include "frame/core/CustomStations.h"
#include "frame/core/NumberText.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const int system = in.Choice(1, 2);
    const std::string typed = in.Next();

    // A typed station with "+" becomes a plain number text, or stays as typed.
    const std::string plain = StationTextToNumber(typed, system);
    if (plain != typed) {
        fuzz::CheckPlainText(plain, "StationTextToNumber", 400);
        if (!IsNumericText(plain)) fuzz::Fail("StationTextToNumber gave a text that is not a number", plain);
    }

    // A station typed as the system writes it: its digits without the "+",
    // the number every reading of station texts gives it.
    if (const auto number = StationAsNumber(typed, system)) {
        fuzz::CheckPlainText(*number, "StationAsNumber", typed.size());
        if (const auto v = ReadNumericText(*number)) {
            if (*v != ParseNumber(typed)) fuzz::Fail("ParseNumber reads a station as another number", typed);
            if (const auto counted = ReadNumericText(StationTextToNumber(typed, system));
                counted && std::fabs(*counted - *v) > 1e-12 * std::max(1.0, std::fabs(*v)))
                fuzz::Fail("StationTextToNumber reads a station as another number", typed);
        } else if (std::isfinite(ParseNumber(typed))) {
            // Only digits beyond a double's range make no number.
            fuzz::Fail("StationAsNumber gave a text that is not a number", *number);
        }
        if (StationAsNumber(typed, 3 - system)) fuzz::Fail("a station of both systems", typed);
    }

    // A station value written in its system's format reads back to the value
    // rounded to the format's decimals.
    if (const auto v = ReadNumericText(typed); v && std::fabs(*v) <= 1e12) {
        const std::string shown = FormatStation(system, *v);
        fuzz::CheckPlainText(shown, "FormatStation", fuzz::ShownTextLength);
        const std::string back = StationTextToNumber(shown, system);
        const auto value = ReadNumericText(back);
        if (!value) fuzz::Fail("a formatted station does not read back", shown);
        // Stations go in as they come out.
        const auto typedBack = StationAsNumber(shown, system);
        if (!typedBack || ReadNumericText(*typedBack) != value) fuzz::Fail("a formatted station is no station typed", shown);
        const double tolerance = (system == 1 ? 0.005 : 0.0005) + std::fabs(*v) * 1e-14;
        if (std::fabs(*value - *v) > tolerance) fuzz::Fail("a formatted station reads back to another value", shown);
        if (std::fabs(ParseNumber(back) - *value) > 1e-9 * std::max(1.0, std::fabs(*value)))
            fuzz::Fail("ParseNumber and ReadNumericText differ on a station number", back);
    }

    // The custom-station list, in the window's system of the moment.
    std::vector<std::string> items;
    bool english = system == 1;
    while (!in.Empty() && items.size() < 16) {
        const std::string line = in.Next();
        if (!line.empty() && line[0] == '!') {
            DeleteCustomStations(items, {static_cast<int>(line.size()) - 2, -1, 1000});
        } else if (!line.empty() && line[0] == '~') {
            const bool toEnglish = line.size() % 2 == 0;
            ConvertCustomStationList(items, toEnglish ? "miEnglish" : "miMetric", english);
            english = toEnglish;
        } else {
            AddCustomStation(items, line, english ? 1 : 2);
        }
        for (const std::string& item : items) fuzz::CheckPlainText(item, "custom station", 400);
        const std::vector<double> values = CustomStationValues(items);
        if (!std::is_sorted(values.begin(), values.end()))
            fuzz::Fail("custom stations out of order", items.empty() ? "" : items.front());
    }
    return 0;
}
