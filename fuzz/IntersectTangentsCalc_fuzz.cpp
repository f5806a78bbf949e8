// Intersect tangents: any entries give a grid whose texts are plain and
// bounded, or a status. Entries of plain decimals find the crossing of the
// grade lines an exact oracle finds, and show its station and elevation as
// it rounds them.
#include "FuzzSupport.h"
#include "VerticalCurveFuzz.h"
#include "tools/vertical/IntersectTangentsCalc.h"

#include <algorithm>
#include <cmath>

namespace {

using velmora::test::Ratio;

// The crossing worked on exact ratios from the lower station: the back line
// through it on g1, the ahead line through the other point on g2.
void CheckAgainstOracle(const velmora::IntersectTangentsInput& in, const velmora::IntersectTangentsResult& r) {
    using namespace velmora;
    const auto x1 = fuzz::PlainDecimal(*in.beginStation), y1 = fuzz::PlainDecimal(*in.beginElevation),
               g1 = fuzz::PlainDecimal(*in.beginGrade), x2 = fuzz::PlainDecimal(*in.endStation),
               y2 = fuzz::PlainDecimal(*in.endElevation), g2 = fuzz::PlainDecimal(*in.endGrade);
    if (!x1 || !y1 || !g1 || !x2 || !y2 || !g2 || *x1 == *x2) return;
    try {
        const bool swap = *x2 < *x1;
        const Ratio& xa = swap ? *x2 : *x1;
        const Ratio& ya = swap ? *y2 : *y1;
        const Ratio ga = (swap ? *g2 : *g1) / Ratio(100), gb = (swap ? *g1 : *g2) / Ratio(100);
        const Ratio dx = (swap ? *x1 : *x2) - xa, dy = (swap ? *y1 : *y2) - ya;
        const int ahead = (dy - gb * dx).Sign(), back = (dy - ga * dx).Sign();
        Ratio run;
        if (ahead == 0) {
            run = Ratio(0);
        } else if (back == 0) {
            run = dx;
        } else if (ahead == back) {
            if (r.outcome == IntersectTangentsResult::Outcome::Solved) fuzz::Fail("a crossing of lines that part", "");
            return;
        } else {
            run = (dy - gb * dx) / (ga - gb);
        }
        if (r.outcome != IntersectTangentsResult::Outcome::Solved) return;  // a value beyond what a field shows
        const int decimals = in.system == 1 ? 2 : 3;
        const Ratio station = xa + run, elevation = ya + ga * run;
        if (station.Sign() >= 0)
            fuzz::CheckShownAsExact(r.cells[2][0], test::ShownStation(station, in.system), station, decimals, "PI station");
        fuzz::CheckShownAsExact(r.cells[2][2], test::ShownText(elevation, decimals), elevation, decimals, "PI elevation");
    } catch (const test::RatioOverflow&) {
        // Beyond what the oracle's ratios hold: nothing to say.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    IntersectTangentsInput input;
    input.system = in.Choice(1, 2);
    input.beginStation = in.Number();
    input.beginElevation = in.Number();
    input.beginGrade = in.Number();
    input.endStation = in.Number();
    input.endElevation = in.Number();
    input.endGrade = in.Number();
    IntersectTangentsResult r;
    fuzz::OnlyCalcError([&] { r = CalculateIntersectTangents(input); });
    for (const auto& row : r.cells)
        for (const std::string& t : row) fuzz::CheckShownText(t, "grid cell", fuzz::ShownTextLength);
    if (r.outcome == IntersectTangentsResult::Outcome::Solved) {
        fuzz::CheckShown(r.pi.station, "PI station");
        fuzz::CheckShown(r.pi.elevation, "PI elevation");
    }
    CheckAgainstOracle(input, r);
    return 0;
}
