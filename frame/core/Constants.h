#pragma once
// Program-wide constants and the small unit-factor lookups of the hydraulic tools.
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// The 15-digit value the program has always used, not the library's full pi:
// results that use it keep their last printed digits.
inline constexpr double Pi = 3.14159265358979;
// The degree sign, U+00B0, as UTF-8.
inline constexpr std::string_view DegreeSign = "\xC2\xB0";

inline constexpr double MetresPerFoot = 0.3048;

// Seconds of arc in a whole turn and in a quarter turn. Angles are typed in
// whole seconds, exact in a double, so directions are reduced and compared on them.
inline constexpr std::int64_t SecondsPerTurn = 1296000;
inline constexpr std::int64_t SecondsPerQuarterTurn = 324000;

// 2^53: every whole number below it is exact in a double; from it on a
// double can no longer tell neighbouring whole numbers apart.
inline constexpr double LargestExactWhole = 9007199254740992.0;

// Start-up hook of the main window. Pi and DegreeSign are compile-time
// constants, so there is nothing left to set.
inline void InitGlobals() {}

// Factor lookups by measurement system (1 English, 2 Metric). Any other
// system has no factor: an empty optional, which counts as 0 in arithmetic.
std::optional<double> GravityFor(std::int16_t system);
std::optional<double> ManningK(std::int16_t system);
double ManningKOrOne(std::int32_t system);
std::optional<double> SmallLengthPerLength(std::int16_t system);
std::optional<double> SmallFlowPerFlow(std::int16_t system);

}  // namespace velmora
