// Area by coordinates: whatever the cells hold, nothing escapes, the outcome
// and its texts agree, a measured area is shown as a plain number, and the
// sides cross exactly when an exact oracle testing every pair of sides finds
// two that intersect.
#include "FuzzSupport.h"
#include "tests/support/CrossingOracle.h"
#include "tools/cogo/AreaByCoordinatesCalc.h"

#include <string>
#include <utility>
#include <vector>

// Builds up to 23 rows of raw north and east texts and runs the calculation. It then checks that
// each outcome carries only its own status and texts, and that a crossing verdict agrees with the
// oracle.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const int system = in.Bool() ? 2 : 1;
    // The count is 0 to 23, but the loop stops early when the input runs dry, so fewer rows may be
    // built.
    const std::size_t count = in.Byte() % 24;
    std::vector<std::pair<std::string, std::string>> rows;
    for (std::size_t i = 0; i < count && !in.Empty(); ++i) {
        std::string north = fuzz::RawText(in, 24);
        std::string east = fuzz::RawText(in, 24);
        rows.emplace_back(std::move(north), std::move(east));
    }
    CoordinateAreaResult r;
    fuzz::OnlyCalcError([&] { r = CalculateCoordinateArea(rows, system); });
    using O = CoordinateAreaOutcome;
    switch (r.outcome) {
    case O::Measured:
        if (!r.status.empty()) fuzz::Fail("status on success", r.status);
        // A measured area needs at least three corners; for example, two rows can only give
        // TooFew.
        if (r.corners < 3) fuzz::Fail("measured with fewer than three corners", r.results[0]);
        fuzz::CheckFinite(r.area, "area");
        if (r.area < 0 || r.area > 1e12) fuzz::Fail("area out of range", r.results[0]);
        for (const std::string& t : r.results) {
            fuzz::CheckShownText(t, "area text", 24);
            if (t.empty()) fuzz::Fail("empty area text", t);
        }
        break;
    case O::Incomplete:
        if (r.status != IncompleteRowsText) fuzz::Fail("incomplete status", r.status);
        break;
    case O::Crossing:
        if (r.status != LinesIntersectText) fuzz::Fail("crossing status", r.status);
        break;
    case O::TooFew:
        // Holds no status and at most two corners.
        if (!r.status.empty() || r.corners > 2) fuzz::Fail("too few", r.status);
        break;
    case O::Fault:
        // A fault shows the fixed fault texts in both result cells.
        if (r.results[0] != CoordinateFaultTexts[0] || r.results[1] != CoordinateFaultTexts[1])
            fuzz::Fail("fault texts", r.results[0]);
        break;
    }
    // Apart from Measured and Fault, both result texts must be empty.
    if (r.outcome != O::Measured && r.outcome != O::Fault && (!r.results[0].empty() || !r.results[1].empty()))
        fuzz::Fail("results beside a message", r.results[0]);
    // The oracle reads the same raw rows. The check runs both ways: a crossing the calculation
    // misses fails just as one it reports without cause.
    const test::CrossingVerdict oracle = test::OracleVerdictOfRows(rows);
    if ((r.outcome == O::Crossing) != (oracle == test::CrossingVerdict::Crossing))
        fuzz::Fail("crossing outcome against the oracle", test::VerdictName(oracle));
    return 0;
}
