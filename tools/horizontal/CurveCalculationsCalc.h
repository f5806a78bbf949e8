#pragma once
// Simple circular curve solved from two of its elements: radius and delta,
// or either of them with one of length, tangent, chord and external.
// Qt-free: the window hands in its ticks and entry texts and gets back the
// texts to show.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Rows of the known-element block, in window order. Row 1 (degree of curve)
// is never shown, so it is never ticked; the calculation only writes it.
enum CurveRow : int {
    CurveRadius = 0,
    CurveDegree = 1,
    CurveDelta = 2,
    CurveLength = 3,
    CurveTangent = 4,
    CurveChord = 5,
    CurveExternal = 6,
    CurveRowCount = 7
};

using CurveTicks = std::array<bool, CurveRowCount>;
using CurveEntryTexts = std::array<std::string, CurveRowCount>;

// Which tick boxes and entries are enabled for a set of ticks. At most two
// elements are known, and two of length, tangent, chord and external never.
struct CurveTickState {
    std::array<bool, CurveRowCount> boxEnabled{};
    std::array<bool, CurveRowCount> entryEnabled{};
};
CurveTickState CurveTickRules(const CurveTicks& ticked);

inline constexpr std::string_view CurveStatusAwaiting = "Awaiting valid data entry...";
inline constexpr std::string_view CurveStatusOk = "Data entry OK";
inline constexpr std::string_view CurveStatusDeltaTooLarge = "Delta cannot be more than 180 degrees!!";
inline constexpr std::string_view CurveStatusDeltaExceeds = "Delta exceeds 180 degrees!!";
inline constexpr std::string_view CurveStatusDeltaLeave = "Delta must be < 180";

// The check made when the Delta entry is left, before anything else: true
// when the number at the start of its text is 180 or more (the window then
// refuses the entry with CurveStatusDeltaLeave and a beep).
bool CurveDeltaEntryTooLarge(std::string_view deltaText);

// The format a solved length element is written with: radius, length,
// tangent and chord "####0.000", the external the system's "Length" display
// format ("" for a system that is neither 1 nor 2).
std::string CurveElementFormat(int row, std::int32_t system);

struct CurveCalcResult {
    bool solved = false;        // Print enabled
    bool beep = false;
    std::string status;
    // Every entry's new text: unticked rows are emptied; after a solution
    // every element is rewritten (the degree of curve into the hidden row).
    // A known length element is not rewritten: it keeps the value it was
    // given, and its text here is that value shown through its element format.
    CurveEntryTexts entries;
    // After a solution, the known length elements that keep their values; each
    // is shown through keptFormat (CurveElementFormat), never rewritten by it.
    std::array<bool, CurveRowCount> kept{};
    std::array<std::string, CurveRowCount> keptFormat;
    std::string middleOrdinate;
    std::string sectionArea;
    std::string segmentArea;
    std::string filletArea;
    std::string knownValues;    // the memo, e.g. "RADIUS and DELTA"
};

// Solves the curve from the ticked entries. system is 1 (English) or 2
// (Metric): it picks the "Length" display format of the external, the
// middle ordinate and the areas. Never throws.
CurveCalcResult CalculateCurve(const CurveTicks& ticked, const CurveEntryTexts& entries,
                               std::int32_t system);

}  // namespace velmora
