#pragma once
// Elements of clothoid spirals and of circular curves with spirals, written
// as the texts of the spiral calculator's banded grid (ten rows, six
// columns: spiral, curve, second spiral).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum class SpiralMode : int {
    SingleSpiral = 1,
    TwoEqualSpirals = 2,
    TwoUnequalSpirals = 3,
    SpiralAtOneEnd = 4
};

inline constexpr int SpiralGridRows = 10;
inline constexpr int SpiralGridColumns = 6;
using SpiralGrid = std::array<std::array<std::string, SpiralGridColumns>, SpiralGridRows>;

struct SpiralElementsInput {
    SpiralMode mode = SpiralMode::SingleSpiral;
    std::string radius;
    std::string firstLength;
    std::string secondLength;  // read in the unequal mode only
    std::string totalDelta;    // d.mmss or a shown angle; modes 2 to 4
    std::int32_t system = 1;
};

struct SpiralElementsResult {
    std::string status;
    // Calculated set and caption "Recalculate" (also for an empty Total
    // Delta, which shows only the smallest delta).
    bool succeeded = false;
    // Print: true or false when the run sets it, empty when it leaves it.
    std::optional<bool> printEnabled;
    SpiralGrid grid;  // cleared by every run, then filled
    // The warning label's new caption, when the run wrote it (modes 2 to 4).
    std::optional<std::string> deltaWarning;
    // Mode 1 captions columns 0 and 1 "Spiral" and "Data".
    bool spiralDataCaptions = false;
};

inline constexpr std::string_view SpiralStatusAwaiting = "Awaiting valid data entry...";
inline constexpr std::string_view SpiralStatusOk = "Data entry okay";
inline constexpr std::string_view SpiralDeltaWarningPrefix = "Delta must be greater than ";

// The whole calculation. Never throws.
SpiralElementsResult CalculateSpiralElements(const SpiralElementsInput& in);

}  // namespace velmora
