#pragma once
// The point of a clothoid spiral (or of the line beside it at a constant
// offset) that lies at a given distance from an external point, or on a line
// of given azimuth through it. Qt-free: the window hands over its nine entry
// texts, the mode and its unit system, and shows the texts that come back.
#include <array>
#include <cstdint>
#include <string>

namespace velmora {

enum class SpiralSearchMode { Distance = 0, Azimuth = 1 };

inline constexpr const char* SpiralIntersectWaitingText = "Awaiting valid data entry...";
inline constexpr const char* SpiralUnsuccessfulText = "Unsuccessful attempt to intersect spiral";
inline constexpr const char* SpiralIntersectOkText = "Data entry okay";

// The search evaluates at most this many points.
inline constexpr int SpiralSearchPasses = 99;

inline constexpr int SpiralIntersectRows = 4;
inline constexpr int SpiralIntersectColumns = 5;

// A shown value: the full-precision number as a plain text (what the field or
// cell keeps) and the rounded text it shows; both "" for an empty one.
struct SpiralIntersectValue {
    std::string value;
    std::string text;
};
using SpiralIntersectRow = std::array<SpiralIntersectValue, SpiralIntersectColumns>;

enum class SpiralIntersectOutcome {
    Found,         // results shown, Print enabled
    Missing,       // an entry is empty
    Unsuccessful,  // no point within the passes, or the point lies beyond the spiral's end
    Failed,        // an arithmetic failure or an unreadable entry
};

struct SpiralIntersectionInput {
    // N0, E0, tangent azimuth, radius, total length, offset, external N and E,
    // then the distance or the external azimuth by the mode. "" is an empty entry.
    std::array<std::string, 9> entries;
    SpiralSearchMode mode = SpiralSearchMode::Distance;
    std::int32_t system = 1;
};

struct SpiralIntersectionResult {
    SpiralIntersectOutcome outcome = SpiralIntersectOutcome::Missing;
    std::string status;
    // L, R, S, X and Y; all "" unless found.
    std::array<SpiralIntersectValue, 5> fields;
    // "Right" or "Left" once the run has come that far; "" leaves the side
    // shown before as it is.
    std::string side;
    // The four grid rows: the labels of rows 2 and 3 in column 0 ("" for
    // row 2 leaves its label as it is), then azimuth, distance, North, East.
    std::array<SpiralIntersectRow, SpiralIntersectRows> rows;
    int passes = 0;            // points the search evaluated
    double searchLength = 0;   // L where the search stopped
    double length = 0;         // L after refinement (the shown one)
    bool scanned = false;      // found by the look over the whole spiral after the search missed
};

// The whole run on the entries. Never throws.
SpiralIntersectionResult CalculateSpiralIntersection(const SpiralIntersectionInput& in);

}  // namespace velmora
