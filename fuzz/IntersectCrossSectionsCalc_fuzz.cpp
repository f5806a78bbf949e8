// Cross-section intersection: whatever entries and cells come in, only
// CalcError escapes, every shown text is a plain number (or "Cut"/"Fill")
// no larger than 1e12, every area is whole tenths, at most ten crossings are
// kept, and a section reported as intersecting has its crossings inside the
// surveyed ground.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/earthwork/IntersectCrossSectionsCalc.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace velmora;

// Mostly numbers as a cell would hold them, sometimes any text of number characters.
std::string Cell(fuzz::Input& in) {
    // One cell in four is up to ten bytes of number characters; the rest are the shortest text of
    // a fuzzed number.
    if (in.Byte() % 4 == 0) return in.Text(10);
    return ShortestText(in.Number());
}

std::vector<XsCellRow> Rows(fuzz::Input& in, long long most) {
    // The row count comes from Int(0, most): zero to 40 ground rows and zero to 20 design rows,
    // and past the input's end zero rows.
    std::vector<XsCellRow> rows(static_cast<size_t>(in.Int(0, most)));
    for (XsCellRow& row : rows) {
        row[0] = Cell(in);
        row[1] = Cell(in);
    }
    return rows;
}

// The text must be plain, at most 20 characters, read whole as a number and lie within
// LargestShownValue before its value is returned.
double ShownValue(const std::string& text) {
    fuzz::CheckShownText(text, "shown number", 20);
    const auto v = ReadNumericText(text);
    if (!v) fuzz::Fail("shown text is not a number", text);
    if (std::fabs(*v) > LargestShownValue) fuzz::Fail("shown number beyond 1e12", text);
    return *v;
}

void Check(const XsSolution& s, size_t groundPoints, size_t designPoints) {
    // The crossing bound holds whatever the outcome, before the outcome is looked at.
    if (s.crossings.size() > static_cast<size_t>(CrossingLimit)) fuzz::Fail("more than ten crossings", "");
    if (s.outcome != XsOutcome::Intersected) {
        // A section that does not intersect may show no crossing rows, no ground rows and no cut
        // text.
        if (!s.crossingRows.empty() || !s.groundRows.empty() || !s.cutText.empty())
            fuzz::Fail("texts shown for a section that does not intersect", "");
        return;
    }
    // An intersected section shows one ground row per ground point, one template row per design
    // point, and at least one crossing row.
    if (s.groundRows.size() != groundPoints || s.templateRows.size() != designPoints || s.crossingRows.empty())
        fuzz::Fail("row counts", "");
    for (const auto& row : s.groundRows)
        for (const std::string& t : row) ShownValue(t);
    for (const auto& row : s.templateRows)
        for (const std::string& t : row) ShownValue(t);
    for (size_t c = 0; c < s.crossingRows.size(); ++c) {
        const auto& row = s.crossingRows[c];
        ShownValue(row[0]);
        ShownValue(row[1]);
        // The first crossing row carries no area; each later row needs a non-negative area and the
        // word Cut or Fill.
        if (c == 0 && (!row[2].empty() || !row[3].empty())) fuzz::Fail("area on the first crossing", row[2]);
        if (c > 0 && (ShownValue(row[2]) < 0 || (row[3] != "Cut" && row[3] != "Fill"))) fuzz::Fail("area row", row[3]);
        fuzz::CheckFinite(s.crossings[c].x, "crossing offset");
        fuzz::CheckFinite(s.crossings[c].area, "area");
        // Rounding half away to one decimal leaves an area unchanged only when it is already whole
        // tenths: 12.3 passes, 12.34 fails.
        if (RoundHalfAway(s.crossings[c].area, 1) != s.crossings[c].area) fuzz::Fail("area not in whole tenths", row[2]);
    }
    if (ShownValue(s.cutText) < 0 || ShownValue(s.fillText) < 0) fuzz::Fail("negative total", s.cutText);
    // The first and last ground rows' offsets bound the survey; the first crossing must lie
    // strictly after the first and the last crossing strictly before the last.
    const double first = ShownValue(s.groundRows.front()[0]);
    const double last = ShownValue(s.groundRows.back()[0]);
    if (!(ShownValue(s.crossingRows.front()[0]) > first && ShownValue(s.crossingRows.back()[0]) < last))
        fuzz::Fail("crossing off the surveyed ground reported as intersecting", s.crossingRows.front()[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    XsEntries e;
    e.beginCut = in.Number();
    e.beginFill = in.Number();
    e.endCut = in.Number();
    e.endFill = in.Number();
    e.controlElevation = in.Number();
    const std::vector<XsCellRow> groundRows = Rows(in, 40);
    const std::vector<XsCellRow> designRows = Rows(in, 20);
    fuzz::OnlyCalcError([&] {
        // When CheckCrossSectionEntries gives a true result, the entries are refused and no solve
        // is tried.
        if (CheckCrossSectionEntries(e)) return;
        const std::vector<XsPoint> design = DesignPointsFromRows(designRows);
        const std::vector<XsPoint> ground = GroundPointsFromRows(groundRows);
        // The point counts passed are those read from the rows, so the row counts are checked
        // against the points actually kept, not the rows typed.
        Check(SolveCrossSections(e, ground, design), ground.size(), design.size());
    });
    return 0;
}
