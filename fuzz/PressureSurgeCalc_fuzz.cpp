// Pressure surge: only CalcError escapes; the wave speed and the sixteen rows
// are finite, plain and at most 1e12.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/pipes/PressureSurgeCalc.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    // The system is drawn as 1 or 2; the five figures follow in the order of PressureSurgeInput's
    // fields, and restraint last.
    const MeasurementSystem system = static_cast<MeasurementSystem>(in.Int(1, 2));
    PressureSurgeInput p;
    p.diameter = in.Number();
    p.thickness = in.Number();
    p.modulus = in.Number();
    p.poisson = in.Number();
    p.step = in.Number();
    p.restraint = static_cast<int>(in.Int(1, 3));
    fuzz::OnlyCalcError([&] {
        const PressureSurgeResult r = SolvePressureSurge(p, system);
        // The row count must equal SurgeRowCount whatever the entries, degenerate ones included.
        if (r.rows.size() != SurgeRowCount) fuzz::Fail("sixteen rows", "");
        // Holds a figure to be finite, at most 1e12 in size and plain once formatted in the chosen
        // system; ShortestText puts the offending figure in the message.
        const auto shown = [system](double v) {
            fuzz::CheckFinite(v, "surge figure");
            if (std::abs(v) > 1e12) fuzz::Fail("surge figure beyond 1e12", ShortestText(v));
            fuzz::CheckShownText(FormatLength(system, v), "surge figure text");
        };
        // The wave speed, then both columns of every row, pass through the same check.
        shown(r.waveSpeed);
        for (const SurgeRow& row : r.rows) {
            shown(row.velocityDecrease);
            shown(row.headRise);
        }
    });
    return 0;
}
