/*
 * Reads each row's North and East texts as numbers: a row where both read becomes a corner, a row
 * where neither reads is passed over, and a row with only one ends the run as Incomplete. Three or
 * more corners are checked for crossing sides and then measured by the shoelace sum, and any
 * CalcError on the way gives the Fault outcome.
 */
#include "tools/cogo/AreaByCoordinatesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/PlaneGeometry.h"
#include "tools/cogo/PolygonAreaCalc.h"

#include <cmath>

namespace velmora {

bool IsFilledCoordinate(const std::string& text) { return ReadNumericText(text).has_value(); }

CoordinateAreaResult CalculateCoordinateArea(const std::vector<std::pair<std::string, std::string>>& rows,
                                             std::int32_t system) {
    CoordinateAreaResult r;
    std::vector<AreaCorner> corners;
    for (const auto& [north, east] : rows) {
        const std::optional<double> n = ReadNumericText(north), e = ReadNumericText(east);
        // For example, North "100" with an empty East stops the run here, even when enough
        // complete rows stand elsewhere.
        if (n.has_value() != e.has_value()) {
            r.outcome = CoordinateAreaOutcome::Incomplete;
            r.status = IncompleteRowsText;
            return r;
        }
        if (n) corners.push_back({*n, *e});
    }
    r.corners = static_cast<int>(corners.size());
    // With two or fewer corners the outcome stays TooFew, with empty status and results; only the
    // corner count is set.
    if (corners.size() <= 2) return r;
    try {
        // Sides run East as x and North as y; the last joins the first corner
        // to the last. Whether two cross is decided on the typed decimals.
        std::vector<PlanePoint> figure;
        figure.reserve(corners.size());
        for (const AreaCorner& c : corners) figure.push_back({c.east, c.north});
        if (!IsSimpleFigure(figure)) {
            r.outcome = CoordinateAreaOutcome::Crossing;
            r.status = LinesIntersectText;
            return r;
        }
        // The absolute value makes clockwise and counterclockwise orders agree: corners (0,0),
        // (0,10), (10,10), (10,0) give a sum of 200 with either sign, so the area is 100.
        const double area = std::fabs(ShoelaceSum(corners)) / 2;
        AreaTexts texts = AreaResultTexts(area, system);
        r.area = area;
        r.results[0] = std::move(texts.area);
        r.results[1] = std::move(texts.large);
        r.outcome = CoordinateAreaOutcome::Measured;
    } catch (const CalcError&) {
        // The status stays empty; the two result fields show the fault texts instead.
        r.outcome = CoordinateAreaOutcome::Fault;
        r.results[0] = CoordinateFaultTexts[0];
        r.results[1] = CoordinateFaultTexts[1];
    }
    return r;
}

}  // namespace velmora
