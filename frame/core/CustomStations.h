#pragma once
// The custom-station list of the staking and vertical-curve calculators:
// station texts kept in ascending order of their values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Items are station texts ("12+34.50" or "1+234.500") kept in ascending order
// of their values; every reader takes an item's value with ParseNumber.

enum class StationAddOutcome {
    Added,      // the entry's station was appended and the list sorted
    EmptyEntry, // nothing typed: the list was only re-sorted
    NotANumber  // "-", "." or "1-2": nothing added, the entry keeps its text
};

// Add: appends the station typed in entryText (read as a whole number, not
// by ParseNumber, or as a station written in the system's form, "10+50") in
// the system's station format, then sorts. On Added and
// EmptyEntry the window empties the entry and recalculates when a
// calculation has succeeded; on NotANumber it beeps and does neither.
StationAddOutcome AddCustomStation(std::vector<std::string>& items, std::string_view entryText,
                                   std::int32_t system);

// Ascending by value; equal values keep their order.
void SortCustomStations(std::vector<std::string>& items);

// Removes the items at the given indexes (any order, repeats and indexes
// out of range ignored).
void DeleteCustomStations(std::vector<std::string>& items, const std::vector<int>& selected);

// Rewrites every item into the system of newKey ("miEnglish" or "miMetric")
// when it differs from the window's current system; the order is kept.
void ConvertCustomStationList(std::vector<std::string>& items, std::string_view newKey, bool isEnglish);

// The values of the items, in list order.
std::vector<double> CustomStationValues(const std::vector<std::string>& items);

}  // namespace velmora
