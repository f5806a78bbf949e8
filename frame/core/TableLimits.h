#pragma once
// The limits every station table keeps: at most TableRowCap rows, and no
// table for an interval too small for its rows to differ at the precision
// the stations are shown to (0.01 ft, 0.001 m). Each window says them in
// these words.
#include <cstdint>
#include <string>

namespace velmora {

inline constexpr std::int64_t TableRowCap = 100000;
inline constexpr const char* TableCapText =
    "Too many stations: the table stops at 100,000 rows. Use a larger interval.";

// The smallest interval a table is made for: 0.01 in English (system 1),
// 0.001 in any other system.
inline double SmallestInterval(std::int32_t system) { return system == 1 ? 0.01 : 0.001; }
// A positive interval below the smallest; zero, negative and non-finite
// intervals are each window's own refusal.
inline bool IntervalTooSmall(double interval, std::int32_t system) {
    return interval > 0 && interval < SmallestInterval(system);
}
inline std::string IntervalTooSmallText(std::int32_t system) {
    return system == 1 ? "Interval must be at least 0.01" : "Interval must be at least 0.001";
}

}  // namespace velmora
