#pragma once
// Laying a design template at a control elevation over a ground cross-section:
// side slopes in cut or fill from each end, every crossing of the template
// with the ground, and the cut and fill area between successive crossings.
// Qt-free: the window hands over its entries and the cell texts of its two
// point grids and shows the texts that come back. Offsets and elevations are
// in whatever unit the window is in; nothing here converts.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Offset (x) and elevation, or elevation difference for a design point (y).
struct XsPoint {
    double x = 0;
    double y = 0;
};

inline constexpr double MinSideSlope = 0.01;
inline constexpr double MaxSideSlope = 99.99;
inline constexpr double MaxControlElevation = 9999.99;
// Horizontal length of each side slope and of each ground extension.
inline constexpr double SideSlopeReach = 1000;
// Added to every design elevation difference before the second attempt.
inline constexpr double TemplateRaise = 0.001;
// A crossing nearer than this in offset to the last one kept is the same crossing.
inline constexpr double DuplicateCrossingTolerance = 0.01;
inline constexpr int CrossingLimit = 10;

inline constexpr const char* XsAwaitingText = "Awaiting valid data ...";
inline constexpr const char* XsSlopeRangeText = "Cross sections do not intersect";
inline constexpr const char* XsControlElevationRangeText = "Control elevation out of range";
inline constexpr const char* XsTooManyText = "Too many intersections";
inline constexpr const char* XsNoIntersectText = "Design section does not intersect";
inline constexpr const char* XsOkText = "Data Entry OK";

inline constexpr const char* XsCellFormat = "###0.0";
inline constexpr const char* XsTotalFormat = "####0.0";
inline constexpr const char* XsTotalDisplayFormat = "#0.0";

// The five entries: beginning cut, beginning fill, end cut and end fill slopes
// (H:V), then the control elevation.
struct XsEntries {
    double beginCut = 0;
    double beginFill = 0;
    double endCut = 0;
    double endFill = 0;
    double controlElevation = 0;
};

// A refused entry: the status text and the entry to mark.
struct XsEntryRefusal {
    const char* message;
    int entry;
};

// The range checks of the slopes (the lowest failing entry is marked), then of
// the control elevation. Nothing when all pass.
std::optional<XsEntryRefusal> CheckCrossSectionEntries(const XsEntries& entries);

// One input grid row as typed: offset cell, elevation cell.
using XsCellRow = std::array<std::string, 2>;

// The ground points: every row whose two cells both hold numbers, in row
// order; other rows are passed over.
std::vector<XsPoint> GroundPointsFromRows(const std::vector<XsCellRow>& rows);
// The design points: the rows up to the last row whose two cells both hold
// numbers. Among them a row with an empty cell is passed over, and a cell
// holding text that is not a number throws CalcError.
std::vector<XsPoint> DesignPointsFromRows(const std::vector<XsCellRow>& rows);

// The crossing of the lines through the ground segment (x1, y1)-(x2, y2) and
// the template segment (x3, y3)-(x4, y4); nothing when the two are parallel.
// The coordinates are read as the decimals they stand for: parallel, and an
// end lying on the other line (then the crossing is that end exactly), are
// decided on them, and the crossing is worked from the end nearest to it.
// A segment whose ends share an offset throws CalcError.
std::optional<XsPoint> SegmentCrossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                       double y4);

// The area between the crossings p and q, bounded by the ground below or
// above and the template: the ground points strictly between them left to
// right, then the template points between them (ends included) right to left.
// Ground indexes 0..n+1 and template indexes 0..m+1 include the extension and
// side-slope ends. Positive where the ground lies below the template (fill),
// rounded to 0.1 upward at the half.
double StretchArea(const XsPoint& p, const XsPoint& q, const std::vector<XsPoint>& ground,
                   const std::vector<XsPoint>& templ);

enum class XsOutcome { Intersected, TooManyIntersections, DoesNotIntersect };

struct XsCrossing {
    double x = 0;
    double y = 0;
    double area = 0;  // signed area of the stretch ending here; 0 for the first crossing
};

struct XsSolution {
    XsOutcome outcome = XsOutcome::DoesNotIntersect;
    std::vector<XsPoint> ground;     // existing points 1..n as read
    std::vector<XsPoint> templ;      // design points 1..m at the control elevation, raised on a second attempt
    std::vector<XsCrossing> crossings;
    double cutTotal = 0;             // sum of the areas 0 or less
    double fillTotal = 0;            // sum of the areas above 0
    int attempts = 0;                // 2 when the template was raised
    // The texts shown: rows of the three result grids and the two totals;
    // empty when the outcome is not Intersected.
    std::vector<std::array<std::string, 2>> groundRows;
    std::vector<std::array<std::string, 2>> templateRows;
    std::vector<std::array<std::string, 4>> crossingRows;
    std::string cutText;
    std::string fillText;
};

// The whole calculation after the entry checks. Throws CalcError on the
// error path: fewer than two ground points, no design point, two successive
// points at one offset, a template end beyond the far end of the ground, a
// crossing at the outer end of the end side slope, arithmetic that is not
// finite, or a shown value larger than LargestShownValue.
XsSolution SolveCrossSections(const XsEntries& entries, const std::vector<XsPoint>& ground,
                                  const std::vector<XsPoint>& design);

// The status text of an outcome.
const char* CrossSectionStatusText(XsOutcome outcome);

}  // namespace velmora
