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
        if (n.has_value() != e.has_value()) {
            r.outcome = CoordinateAreaOutcome::Incomplete;
            r.status = IncompleteRowsText;
            return r;
        }
        if (n) corners.push_back({*n, *e});
    }
    r.corners = static_cast<int>(corners.size());
    if (corners.size() <= 2) return r;
    try {
        const size_t n = corners.size();
        // Sides run East as x and North as y; the last joins the first corner to
        // the last. They are taken relative to the first corner: a line's
        // intercept far from the origin (survey coordinates) would cancel the
        // digits the crossing test decides on.
        std::vector<AreaCorner> local(corners);
        for (AreaCorner& c : local) {
            c.north = Finite(c.north - corners[0].north);
            c.east = Finite(c.east - corners[0].east);
        }
        std::vector<PlaneSegment> sides;
        sides.reserve(n);
        for (size_t i = 0; i + 1 < n; ++i)
            sides.push_back(MakeSegment(local[i].east, local[i].north, local[i + 1].east, local[i + 1].north));
        sides.push_back(MakeSegment(local[0].east, local[0].north, local[n - 1].east, local[n - 1].north));
        if (!IsSimplePolygon(sides)) {
            r.outcome = CoordinateAreaOutcome::Crossing;
            r.status = LinesIntersectText;
            return r;
        }
        const double area = std::fabs(ShoelaceSum(corners)) / 2;
        AreaTexts texts = AreaResultTexts(area, system);
        r.area = area;
        r.results[0] = std::move(texts.area);
        r.results[1] = std::move(texts.large);
        r.outcome = CoordinateAreaOutcome::Measured;
    } catch (const CalcError&) {
        r.outcome = CoordinateAreaOutcome::Fault;
        r.results[0] = CoordinateFaultTexts[0];
        r.results[1] = CoordinateFaultTexts[1];
    }
    return r;
}

}  // namespace velmora
