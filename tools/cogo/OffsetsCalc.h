#pragma once
// Station and offset of North/East points against one baseline element (a
// tangent, a circular curve, or a clothoid spiral starting on its tangent),
// and the locking of that baseline from the Offsets window's entries.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// In the order of the window's "Baseline Type" options.
enum class BaselineKind { CircularCurve = 0, Spiral = 1, Tangent = 2 };

inline constexpr const char* OffsetsWaitingText = "Awaiting valid inputs ...";
inline constexpr const char* OffsetsOkText = "Data Entry OK";
inline constexpr const char* CurveLengthRangeText = "Curve Length out of range";
inline constexpr const char* OutOfText = "Out of";
inline constexpr const char* RangeText = "Range";
inline constexpr const char* RangeBeepText = "Range!";

// The baseline every row is measured against. Lengths and stations in the
// window's system; azimuth in radians clockwise from North.
struct Baseline {
    BaselineKind kind = BaselineKind::Tangent;
    double north = 0;
    double east = 0;
    double station = 0;   // in feet or metres, not in hundreds
    double azimuth = 0;
    double radius = 0;        // circular curve: negative turns left
    double spiralLength = 0;  // spiral: Ls
    double spiralA = 0;       // spiral: 1800000 / (R*Pi*Ls), its sign the turn
    double stationSign = 1;   // +1 stations increase along the element, -1 decrease
    // Tangent and curve: a row whose station lies beyond endStation +- endLength
    // (in the direction of stationing) is beyond the element's end.
    double endStation = 0;
    double endLength = 0;
};

enum class OffsetOutcome {
    Located,     // station, offset and side
    BeyondEnd,   // "Out of" / "Range": past the element's end, still a good row
    OutOfRange,  // "Out of" / "Range!" with a beep: behind the beginning, or no foot found
};

struct OffsetRow {
    OffsetOutcome outcome = OffsetOutcome::OutOfRange;
    double north = 0;
    double east = 0;
    std::string northText;  // the typed values in the Length format
    std::string eastText;
    double along = 0;   // distance along the element to the foot
    double station = 0;
    double offset = 0;  // never negative
    bool right = true;
    // Located: station text, offset text and side; BeyondEnd: "Out of", "Range"
    // and no side; OutOfRange: "Out of", "Range!" and no side.
    std::string stationText;
    std::string offsetText;
    std::string sideText;
    int passes = 0;  // spiral: the spiral points the search tried
};

// One row. N and E are read as the window reads its cells; system 1 English,
// 2 Metric chooses the output formats. Throws CalcError on an arithmetic
// failure (a point exactly on the beginning point, on a curve's centre, or on
// a spiral point the search reaches) and on a value too large to show.
OffsetRow ComputeStationOffset(const Baseline& baseline, std::string_view northText, std::string_view eastText,
                               std::int32_t system);

// The entries the Lock button reads: 0 Northing, 1 Easting, 2 Station,
// 3 Azimuth (as the entry holds it), 4 and 5 by the baseline type.
struct BaselineEntries {
    std::array<std::string, 6> texts;
    BaselineKind kind = BaselineKind::CircularCurve;
    bool increasing = true;
};

enum class LockOutcome { Locked, Refused };

struct LockResult {
    LockOutcome outcome = LockOutcome::Refused;
    std::string status;  // the refusal's status text
    int focusEntry = -1; // the entry that takes the focus on a refusal
    Baseline baseline;
    // The entries' texts after the lock; "" for an entry that keeps its text.
    std::array<std::string, 6> rewritten;
};

// The Lock procedure's reading of the entries. The half-circle and spiral
// angle checks are skipped for a re-lock (after a units switch the converted
// values are locked whatever they round to); what cannot be computed or is
// too large to show (beyond 1e12) is refused either way.
LockResult LockBaseline(const BaselineEntries& entries, bool rangeChecks = true);

// "Curve length must be less than " and the half circle of the radius text,
// or "" when there is no radius or its half circle is too large to show.
std::string CurveLengthHint(std::string_view radiusText, std::int32_t system);

}  // namespace velmora
