#pragma once
// The limits every station table keeps: at most TableRowCap rows, and no
// table for an interval too small for its rows to differ at the precision
// the stations are shown to (0.01 ft, 0.001 m). Each window says them in
// these words.
#include "frame/core/TypedDecimal.h"

#include <cmath>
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

// Station a lies more than tolerance above b. A row within a tolerance of a
// fixed row (an end station, the occupied one) is that row; two stations
// that far apart exactly, typed or whole multiples of the interval, are
// decided on their decimals: at survey stations their binary difference
// carries about 1e-10 of noise, and the same table showed a row twice or
// once by where it lay. Away from the bound the binary difference decides
// alike, and quickly.
inline bool StationAboveBy(double a, double b, double tolerance) {
    const double gap = a - b - tolerance;
    // Every row asks this a few times: plain comparisons, not a call to fmax
    // (a NaN leaves gap NaN, which the first test below takes).
    const double larger = std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
    const double noise = 1e-12 * (larger > 1.0 ? larger : 1.0);
    if (!std::isfinite(gap) || std::fabs(gap) > noise) return gap > 0.0;
    return Decimal::Of(a) - Decimal::Of(b) > Decimal::Of(tolerance);
}
// |a - b| > tolerance, judged as StationAboveBy judges it.
inline bool StationsApartBy(double a, double b, double tolerance) {
    return StationAboveBy(a, b, tolerance) || StationAboveBy(b, a, tolerance);
}

}  // namespace velmora
