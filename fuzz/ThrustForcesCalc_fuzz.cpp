// Thrust forces: only CalcError escapes; a solved fitting has finite forces of
// at most 1e12, plain "Standard" texts, and directions within their ranges.
#include "FuzzSupport.h"
#include "tools/pipes/ThrustForcesCalc.h"

#include <cmath>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const MeasurementSystem system = in.Byte() % 2 == 1 ? EnglishSystem : MetricSystem;
    const std::string pressure = fuzz::RawText(in, 24);
    std::vector<ThrustLegCells> rows(in.Byte() % (ThrustLegRows + 1));
    for (ThrustLegCells& row : rows) {
        row.diameter = fuzz::RawText(in, 16);
        row.horizontal = fuzz::RawText(in, 16);
        row.vertical = fuzz::RawText(in, 16);
    }
    fuzz::OnlyCalcError([&] {
        const ThrustResult r = CalculateThrust(pressure, rows, system);
        if (r.outcome != ThrustResult::Outcome::Solved) return;
        for (double v : {r.total, r.horizontal, r.vertical}) {
            fuzz::CheckFinite(v, "thrust force");
            if (v < 0 || v > 1e12) fuzz::Fail("thrust force outside 0 to 1e12", pressure);
        }
        if (r.horizontalDegrees < 0 || r.horizontalDegrees > 360) fuzz::Fail("horizontal direction", pressure);
        if (r.verticalDegrees < -90 || r.verticalDegrees > 90) fuzz::Fail("vertical direction", pressure);
        for (const std::string* s : {&r.totalText, &r.horizontalText, &r.verticalText, &r.horizontalAngleText,
                                     &r.verticalAngleText})
            fuzz::CheckShownText(*s, "thrust text");
        if (r.directed == r.verticalAngleText.empty()) fuzz::Fail("directions shown without a resultant", pressure);
        if (r.horizontallyDirected == r.horizontalAngleText.empty())
            fuzz::Fail("a horizontal direction without a part in plan", pressure);
        if (r.horizontallyDirected && !r.directed) fuzz::Fail("a horizontal direction undirected", pressure);
        // A horizontal direction exactly where the part in plan reaches the
        // smallest directed force: none for a noise part beside a riser.
        if (r.directed && r.horizontallyDirected != (r.horizontal >= ThrustSmallestDirected))
            fuzz::Fail("a horizontal direction against the bound", r.horizontalText);
        // A directed resultant with no part in plan points straight up or down.
        if (r.directed && r.horizontal == 0 && std::abs(r.verticalDegrees) != 90)
            fuzz::Fail("a vertical thrust off the vertical", pressure);
        // A horizontal direction shows within one turn.
        if (r.horizontalAngleText.rfind("360", 0) == 0) fuzz::Fail("horizontal direction 360", pressure);
    });
    const std::string angle = fuzz::RawText(in, 16);
    fuzz::OnlyCalcError([&] { fuzz::CheckFinite(SignedDmsDegrees(angle), "signed angle"); });
    return 0;
}
