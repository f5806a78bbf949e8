// Intersecting lines: whatever the six entries hold and whichever the mode,
// only the run's own texts come back, every cell is a plain short text, and
// a solution shown is whole, lies where its lines say, and is on neither
// given point.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/cogo/IntersectingLinesCalc.h"

#include <cmath>
#include <string>

namespace {

double Cell(const std::string& text) { return velmora::fuzz::WrittenNumber(text, "grid number"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    IntersectingLinesInput lines;
    lines.mode = static_cast<IntersectMode>(in.Byte() % 3);
    for (std::string& e : lines.entries) e = fuzz::RawText(in, 30);

    IntersectingLinesResult r;
    fuzz::OnlyCalcError([&] { r = CalculateIntersectingLines(lines); });

    const std::string& s = r.status;
    if (s != IntersectWaitingText && s != IntersectPointText && s != IntersectParallelText &&
        s != IntersectNoMeetText && s != IntersectOkText)
        fuzz::Fail("status", s);
    if (r.solved != (s == IntersectOkText)) fuzz::Fail("solved and status disagree", s);
    for (const auto& row : r.cells)
        for (const std::string& cell : row) fuzz::CheckShownText(cell, "grid cell", 24);
    if (!r.solved) return 0;

    // Rows 1 and 2 (and 5 and 6 with a second solution) are whole; distances
    // are not negative and northing and easting are those of the solution.
    const auto checkRows = [&](int from, int to, IntersectPoint p) {
        for (int row : {from, to}) {
            for (int c = 1; c < IntersectGridColumns; ++c)
                if (r.cells[static_cast<size_t>(row)][static_cast<size_t>(c)].empty()) fuzz::Fail("row not whole", s);
            const auto& cells = r.cells[static_cast<size_t>(row)];
            if (Cell(cells[2]) < 0) fuzz::Fail("negative distance", cells[2]);
            // A solution on (or within rounding of) a given point has no course: it is never shown.
            if (Cell(cells[2]) == 0) fuzz::Fail("solution on a given point", cells[2]);
            if (std::fabs(Cell(cells[3]) - p.north) > 0.0005 + 1e-12 * std::fabs(p.north)) fuzz::Fail("northing", cells[3]);
            if (std::fabs(Cell(cells[4]) - p.east) > 0.0005 + 1e-12 * std::fabs(p.east)) fuzz::Fail("easting", cells[4]);
        }
    };
    checkRows(1, 2, r.first);
    if (r.hasSecond) checkRows(5, 6, r.second);
    else if (!r.cells[5][0].empty() || !r.cells[6][0].empty()) fuzz::Fail("second rows without a second solution", s);
    return 0;
}
