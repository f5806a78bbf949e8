#pragma once
// Uniform flow in an open channel of irregular cross-section: the section is
// a surveyed line of points across the channel, each with the roughness of
// the segment to the next point. The section is cut at a water-surface
// elevation and its wetted area, perimeter, top width and Manning conveyance
// summed segment by segment; from that the flow, the slope or (by bisection
// on the water surface) the depth is solved, with the velocity, Froude
// number and flow regime.
//
// Lengths in ft or m, flow in cfs or cms, by the measurement system. Every
// arithmetic failure throws CalcError; the caller shows its trap text.
#include "frame/core/Units.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct SectionPoint {
    double Distance = 0;
    double Elevation = 0;
    double ManningN = 0;  // of the segment to the next point; the last point's is not used
};

// One grid row as its three cell texts: distance, elevation, Manning's N.
using SectionRow = std::array<std::string, 3>;

// A cell counts when its text, blanks trimmed, reads whole as a number.
std::optional<double> SectionCellNumber(std::string_view text);

// The elevation depths are measured from, in single precision: the smallest
// of 1000000 and the leading number of the elevation text of every row whose
// distance cell holds text (0 where the elevation starts with no number).
float SectionDatum(const std::vector<SectionRow>& rows);

// The smallest of 999999 and the points' elevations.
double LowestPoint(const std::vector<SectionPoint>& points);

struct WettedSums {
    double WettedArea = 0;
    double WettedPerimeter = 0;
    double Conveyance = 0;
    double TopWidth = 0;
};
// The section's sums at a water surface: each wet segment its own area,
// perimeter, top width and conveyance (k / n)·a^(5/3) / p^(2/3). Nothing lies
// beyond the end points. A wet segment of zero wetted length (one end exactly
// at the water, the other above it) conveys nothing; a wet segment of
// roughness 0 throws CalcError.
WettedSums WettedSection(const std::vector<SectionPoint>& points, double waterSurface, double k);

// The water surface that carries the flow: bisection between the lowest
// point and 200 above it, stopped when the flow is within 0.1 % of Q (at
// most 50 passes), then settled on the same halving until the bracket's ends
// are neighbouring doubles. No value when the 50 passes find none.
struct WaterSurfaceSearch {
    std::optional<double> waterSurface;
    int passes = 0;  // of the 50-pass search
    WettedSums sums;  // at the settled surface
};
WaterSurfaceSearch SearchWaterSurface(const std::vector<SectionPoint>& points, double flow, double slope, double k);

enum class SolveFor { Depth, Flow, Slope };  // "Y", "Q", "S"

struct NaturalChannelInput {
    SolveFor solveFor = SolveFor::Depth;
    std::string depth, flow, slope;  // the entries' texts (an empty one reads as 0)
    std::vector<SectionRow> rows;    // every grid row, top to bottom
    MeasurementSystem system = EnglishSystem;
};

inline constexpr const char* NaturalIncompleteText = "Incomplete rows. Calculation not done.";
inline constexpr const char* NaturalTooFewPointsText = "Solution can not be determined, less than two cross-sections.";
inline constexpr const char* NaturalBelowSectionText =
    "Solution can not be determined.  Flow depth below cross-section.";
inline constexpr const char* NaturalNotDeterminedText = "Flow depth not determined in 50 iterations.";
inline constexpr const char* NaturalWaitingText = "Awaiting valid data entry...";

struct NaturalChannelResult {
    bool solved = false;
    std::string message;  // the failure's status text
    // The solved quantity: its hidden text (the water surface, Q or S as
    // shown) and the value written into its entry (a depth is the shown water
    // surface less the datum).
    std::string solvedText;
    double solvedValue = 0;
    double waterSurface = 0;
    double area = 0, perimeter = 0, velocity = 0, froude = 0, topWidth = 0;
    std::string areaText, perimeterText, velocityText, froudeText;
    std::string regime;
    int passes = 0;
};
// Throws CalcError on an arithmetic failure or a shown figure beyond 1e12.
NaturalChannelResult SolveNaturalChannel(const NaturalChannelInput& input);

// "sub-critical flow" below 1, "super-critical flow" above, "critical flow" at exactly 1.
std::string NaturalFlowRegime(double froude);

}  // namespace velmora
