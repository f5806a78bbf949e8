#pragma once
// The area between a stretch of a clothoid spiral (or a line at a constant
// offset from it) and the chord joining the stretch's ends. Qt-free.
#include <array>
#include <cstdint>
#include <string>

namespace velmora {

inline constexpr const char* SpiralAreaWaitingText = "Awaiting valid data entry...";
inline constexpr const char* SpiralAreaOkText = "Data entry okay";
inline constexpr const char* SpiralLengthOrderText = "Length to end point must be greater than length to beginning point";
// The points of the caption's extreme: a span of 1000 at the minimum interval 0.01.
inline constexpr std::int64_t MaxSpiralAreaPoints = 100001;

enum class SpiralAreaOutcome {
    Measured,     // Print enabled
    Missing,      // one of the four required entries empty: Print disabled
    LengthOrder,  // L2 not greater than L1: Print left as it was
    Failed        // arithmetic failure or too many points: Print disabled
};

struct SpiralAreaInput {
    // Total spiral length, radius, length to the beginning and to the end
    // point, interval, offset; "" is an empty entry.
    std::array<std::string, 6> entries;
    std::int32_t system = 1;
};

struct SpiralAreaResult {
    SpiralAreaOutcome outcome = SpiralAreaOutcome::Missing;
    std::string status;
    std::string results[2];  // "" unless measured
    double area = 0;
    double step = 0;
    std::int64_t points = 0;
};

// The default interval for a span: a hundredth of it, whole, between 1 and 9.
double DefaultSpiralStep(double span);

// Never throws.
SpiralAreaResult CalculateSpiralArea(const SpiralAreaInput& in);

}  // namespace velmora
