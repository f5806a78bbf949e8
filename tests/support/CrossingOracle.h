#pragma once
// The crossing test of a closed figure as it was first written, every pair of
// sides in order, kept as the oracle for the faster search: on every figure
// the two must say the same, an arithmetic failure included. Free of the test
// framework, so the fuzz targets use it too.
#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/PlaneGeometry.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

inline bool EveryPairSimple(std::span<const PlaneSegment> sides) {
    const std::size_t n = sides.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the first and the last side meet at the first point
            if (SegmentsIntersect(sides[i], sides[j])) return false;
        }
    }
    return true;
}

enum class CrossingVerdict { Simple, Crossing, Fails };

inline const char* VerdictName(CrossingVerdict v) {
    return v == CrossingVerdict::Simple ? "simple" : v == CrossingVerdict::Crossing ? "crossing" : "fails";
}

template <class Test>
CrossingVerdict VerdictOf(Test test) {
    try {
        return test() ? CrossingVerdict::Simple : CrossingVerdict::Crossing;
    } catch (const CalcError&) {
        return CrossingVerdict::Fails;
    }
}

// What the oracle and IsSimplePolygon say of these sides.
inline std::pair<CrossingVerdict, CrossingVerdict> BothVerdicts(std::span<const PlaneSegment> sides) {
    return {VerdictOf([&] { return EveryPairSimple(sides); }), VerdictOf([&] { return IsSimplePolygon(sides); })};
}

// The sides Area by Coordinates tests for typed (North, East) rows: East as x,
// North as y, relative to the first corner, the closing side from the first
// corner to the last. Rows with no number are passed over; empty when a row
// has one number or the sides cannot be made.
inline std::optional<std::vector<PlaneSegment>> CoordinateAreaSides(
    const std::vector<std::pair<std::string, std::string>>& rows) {
    std::vector<PlanePoint> corners;
    for (const auto& [north, east] : rows) {
        const std::optional<double> n = ReadNumericText(north), e = ReadNumericText(east);
        if (n.has_value() != e.has_value()) return std::nullopt;
        if (n) corners.push_back({*e, *n});
    }
    std::vector<PlaneSegment> sides;
    try {
        const PlanePoint origin = corners.empty() ? PlanePoint{} : corners[0];
        for (PlanePoint& c : corners) c = {Finite(c.X - origin.X), Finite(c.Y - origin.Y)};
        for (std::size_t i = 0; i + 1 < corners.size(); ++i)
            sides.push_back(MakeSegment(corners[i].X, corners[i].Y, corners[i + 1].X, corners[i + 1].Y));
        if (corners.size() > 2)
            sides.push_back(MakeSegment(corners[0].X, corners[0].Y, corners.back().X, corners.back().Y));
    } catch (const CalcError&) {
        return std::nullopt;
    }
    return sides;
}

}  // namespace velmora::test
