#pragma once
// Checks of the crossing search against its oracle for the calculation tests.
#include "CrossingOracle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

// Adds a failure when the search and the oracle differ on the sides of these
// rows; gives the oracle's verdict (Fails when there are no sides to test).
inline CrossingVerdict ExpectSameCrossingVerdict(const std::vector<std::pair<std::string, std::string>>& rows) {
    const std::optional<std::vector<PlaneSegment>> sides = CoordinateAreaSides(rows);
    if (!sides) return CrossingVerdict::Fails;
    const auto [oracle, search] = BothVerdicts(*sides);
    if (oracle != search) {
        std::string corners;
        for (const auto& [north, east] : rows) corners += " (" + north + ", " + east + ")";
        ADD_FAILURE() << "every pair: " << VerdictName(oracle) << ", search: " << VerdictName(search) << " for"
                      << corners;
    }
    return oracle;
}

}  // namespace velmora::test
