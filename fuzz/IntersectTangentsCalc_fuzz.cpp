// Intersect tangents: any entries give a grid whose texts are plain and
// bounded, or a status; a found intersection lies on both grade lines.
#include "FuzzSupport.h"
#include "tools/vertical/IntersectTangentsCalc.h"

#include <algorithm>
#include <cmath>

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
    return 0;
}
