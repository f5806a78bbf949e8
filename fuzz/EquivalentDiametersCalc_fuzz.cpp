// Equivalent diameters: only CalcError escapes; the three figures and the
// thirty diameters are finite, plain and at most 1e12.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/pipes/EquivalentDiametersCalc.h"

#include <cmath>

// Input::Int(1, 2) takes eight bytes modulo 2, so the system is always 1 or 2, and it is 1 once
// the bytes run out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const MeasurementSystem system = static_cast<MeasurementSystem>(in.Int(1, 2));
    const double diameter = in.Number();
    fuzz::OnlyCalcError([&] {
        const EquivalentDiametersResult r = SolveEquivalentDiameters(diameter, system);
        // Each figure must be finite and no larger than 1e12 in magnitude, and its length text
        // must be plain; any break aborts through Fail.
        const auto shown = [system](double v) {
            fuzz::CheckFinite(v, "diameter figure");
            if (std::abs(v) > 1e12) fuzz::Fail("diameter figure beyond 1e12", ShortestText(v));
            fuzz::CheckShownText(FormatLength(system, v), "diameter figure text");
        };
        shown(r.area);
        shown(r.perimeter);
        shown(r.radius);
        // Every diameter of every method in r.diameters goes through the same check as the area,
        // perimeter and radius.
        for (const auto& method : r.diameters)
            for (double d : method) shown(d);
    });
    return 0;
}
