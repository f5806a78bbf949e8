#pragma once
// The contours crossing a straight line between a low and a high spot
// elevation, by straight-line interpolation. Qt-free. Everything is worked
// in double precision but the limit on the count of intervals, which rounds
// in single precision; each contour elevation is counted from the first as
// First + k * Interval.
#include <array>
#include <string>
#include <vector>

namespace velmora {

inline constexpr const char* ContourAwaitingText = "Awaiting valid data entry...";
inline constexpr const char* ContourLimitText = "Limit of 1000 points may be calulated.";
inline constexpr const char* ContourOrderText = "High elevation must be higher than low elevation";
inline constexpr const char* ContourDistanceText = "Distance must be greater then zero";
inline constexpr const char* ContourIntervalText = "Contour interval must be greater then zero";
inline constexpr const char* ContourNoneText = "No countours cross between the elevations";
inline constexpr const char* ContourOkText = "Data entry okay";

// The most intervals between the low and the high elevation.
inline constexpr double ContourIntervalLimit = 1000;
// Contours closer than this (or than a millionth of the interval) to the low
// or the high elevation are that elevation's row.
inline constexpr double ContourHighTolerance = 1e-12;

// The four entries as typed: low and high elevation, distance between, interval.
struct ContourEntries {
    std::string low;
    std::string high;
    std::string distance;
    std::string interval;
};

enum class ContourOutcome {
    Listed,
    TooManyPoints,
    HighNotAboveLow,
    NoDistance,
    NoInterval,
    NoContours,
    TooLargeToShow,  // a value beyond LargestShownValue: the shared calculation error text
    Error
};

struct ContourSolution {
    ContourOutcome outcome = ContourOutcome::Error;
    // Elevation and distance from the low point, in the Length format of the system; empty on a failure.
    std::vector<std::array<std::string, 2>> rows;
};

// The whole calculation once no entry is empty. Any arithmetic that fails (a
// zero interval among it) or an entry too large for single precision gives
// the outcome Error; a value to show beyond LargestShownValue gives
// TooLargeToShow.
ContourSolution CalculateContours(const ContourEntries& entries, int system);

// The status text of an outcome.
const char* ContourStatusText(ContourOutcome outcome);

}  // namespace velmora
