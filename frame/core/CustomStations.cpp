/*
 * A list of station texts is kept sorted by value. Adding formats a typed entry in the system's
 * station form and re-sorts, deleting drops chosen indexes, and converting rewrites each item in
 * place. Each value is read back from its text with ParseNumber.
 */
#include "frame/core/CustomStations.h"

#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

#include <algorithm>
#include <set>
#include <utility>

namespace velmora {

StationAddOutcome AddCustomStation(std::vector<std::string>& items, std::string_view entryText,
                                   std::int32_t system) {
    StationAddOutcome outcome = StationAddOutcome::EmptyEntry;
    if (!entryText.empty()) {
        // A station typed as the system writes it ("10+50") is the station it names.
        const std::optional<std::string> station = StationAsNumber(entryText, system);
        // When StationAsNumber gives nothing, the entry is read as typed.
        const auto value = ReadNumericText(station ? std::string_view(*station) : entryText);
        if (!value) {
            // Blanks alone count as nothing typed; anything else must be a number.
            if (entryText.find_first_not_of(" \t") != std::string_view::npos)
                return StationAddOutcome::NotANumber;
        } else {
            items.push_back(FormatStation(system, *value));
            outcome = StationAddOutcome::Added;
        }
    }
    // The sort runs on EmptyEntry too; NotANumber returns before it.
    SortCustomStations(items);
    return outcome;
}

void SortCustomStations(std::vector<std::string>& items) {
    std::vector<std::pair<double, std::string>> keyed;
    keyed.reserve(items.size());
    // Each value is parsed once; the strings are moved out, so items hold moved-from texts until
    // the loop below writes them back.
    for (auto& item : items) keyed.emplace_back(ParseNumber(item), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].second);
}

void DeleteCustomStations(std::vector<std::string>& items, const std::vector<int>& selected) {
    // A set drops repeats and orders the indexes; erasing from the highest keeps lower ones valid:
    // deleting {3,1} from five items removes 3, then 1.
    const std::set<int> doomed(selected.begin(), selected.end());
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        if (*it >= 0 && static_cast<std::size_t>(*it) < items.size()) items.erase(items.begin() + *it);
    }
}

void ConvertCustomStationList(std::vector<std::string>& items, std::string_view newKey, bool isEnglish) {
    for (auto& item : items) {
        // An item that ConvertCustomStationItem gives nothing for stays as it is.
        if (auto converted = ConvertCustomStationItem(item, newKey, isEnglish)) item = std::move(*converted);
    }
}

std::vector<double> CustomStationValues(const std::vector<std::string>& items) {
    std::vector<double> values;
    values.reserve(items.size());
    for (const auto& item : items) values.push_back(ParseNumber(item));
    return values;
}

}  // namespace velmora
