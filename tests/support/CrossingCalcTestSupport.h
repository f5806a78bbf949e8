#pragma once
// Checks of Area by Coordinates' crossing verdict against the exact oracle
// for the calculation tests.
#include "CrossingOracle.h"
#include "tools/cogo/AreaByCoordinatesCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

inline std::string CornersText(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string corners;
    for (const auto& [north, east] : rows) corners += " (" + north + ", " + east + ")";
    return corners;
}

// Adds a failure unless the calculation refuses these rows for crossing
// sides exactly when the oracle finds two sides that intersect; gives the
// oracle's verdict.
inline CrossingVerdict ExpectSameCrossingVerdict(const std::vector<std::pair<std::string, std::string>>& rows) {
    const CrossingVerdict oracle = OracleVerdictOfRows(rows);
    const CoordinateAreaResult r = CalculateCoordinateArea(rows, 1);
    if ((r.outcome == CoordinateAreaOutcome::Crossing) != (oracle == CrossingVerdict::Crossing))
        ADD_FAILURE() << "oracle: " << VerdictName(oracle) << ", calculation: " << static_cast<int>(r.outcome) << " "
                      << r.status << " for" << CornersText(rows);
    return oracle;
}

}  // namespace velmora::test
