// Bearing traverse area: whatever the rows hold, only the run's own texts come
// back, every old closing row goes and at most one new one stands (last),
// every rewritten length is a plain number, and a measured area is a plain
// number of whole tenths.
#include "FuzzSupport.h"
#include "tools/cogo/AreaByBearingsCalc.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    static const char* const kinds[] = {"NE",       "SE",       "SW",       "NW",       "Azimuth",       "Curve Right",
                                        "Curve Left", "Reset NE", "Reset SE", "Reset SW", "Reset NW",
                                        "Reset Azimuth", "Closing Azimuth", ""};
    const int system = in.Bool() ? 2 : 1;
    const std::size_t count = in.Byte() % 12;
    std::vector<BearingRow> rows;
    for (std::size_t i = 0; i < count && !in.Empty(); ++i) {
        BearingRow row;
        row.values[0] = kinds[in.Byte() % (sizeof kinds / sizeof kinds[0])];
        for (int c = 1; c < BearingColumnCount; ++c) row.values[static_cast<size_t>(c)] = fuzz::RawText(in, 20);
        rows.push_back(row);
    }
    BearingAreaResult r;
    fuzz::OnlyCalcError([&] { r = CalculateTraverseArea(rows, system); });
    const std::string& s = r.status;
    const bool measured = r.outcome == BearingAreaOutcome::Measured;
    if (measured != (s == BearingAreaOkText)) fuzz::Fail("outcome and status disagree", s);
    if (!measured && !s.empty() && s != BearingAreaWaitingText && s != AzimuthRangeText && s != QuadrantRangeText &&
        s != NegativeDistanceText && s != CurveFirstText)
        fuzz::Fail("status", s);
    for (const std::string& t : r.results) {
        fuzz::CheckShownText(t, "area text", 24);
        if (measured == t.empty()) fuzz::Fail("results and outcome disagree", t);
    }
    int closing = 0;
    for (size_t i = 0; i < r.rows.size(); ++i) {
        if (r.rows[i].values[0] == ClosingAzimuthKind) {
            ++closing;
            if (r.closingRowAdded && i + 1 != r.rows.size()) fuzz::Fail("closing row not last", s);
        }
        for (const std::string& shown : r.rows[i].shown) fuzz::CheckShownText(shown, "rewritten cell", 24);
        // A direction the run wrote (with its distance) is within one turn:
        // North is 0°00'00", never 360°00'00".
        const std::string& direction = r.rows[i].values[1];
        if (!r.rows[i].shown[2].empty() && direction.rfind("360\xC2\xB0", 0) == 0)
            fuzz::Fail("direction shown as 360 degrees", direction);
    }
    if (r.closingRowAdded && closing == 0) fuzz::Fail("closing row missing", s);
    // Past the first look every old closing row is gone: only the new one may stand.
    if (r.outcome != BearingAreaOutcome::Nothing && closing != (r.closingRowAdded ? 1 : 0))
        fuzz::Fail("stale closing row kept", s);
    for (int i : r.removedClosingRows)
        if (i < 0 || static_cast<size_t>(i) >= rows.size() || rows[static_cast<size_t>(i)].values[0] != ClosingAzimuthKind)
            fuzz::Fail("removed row was no closing row", s);
    if (r.rows.size() != rows.size() - r.removedClosingRows.size() + (r.closingRowAdded ? 1 : 0))
        fuzz::Fail("rows lost or gained", s);
    if (measured) fuzz::CheckFinite(r.area, "area");
    if (measured && RoundHalfAway(r.area, 1) != r.area) fuzz::Fail("area not in whole tenths", r.results[0]);
    return 0;
}
