// Pumped systems: only CalcError escapes, the search keeps its bound, a point
// found is finite, plain and at most 1e12 and balances the head to overcome
// (to rounding of the terms it is worked from; so no flow without a pump
// against a head above 0), and coefficients convert to plain text.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/pipes/PumpedSystemsCalc.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const MeasurementSystem system = static_cast<MeasurementSystem>(in.Int(1, 2));
    PumpedSystemInput p;
    for (double* v : {&p.diameter, &p.length, &p.n, &p.head, &p.a, &p.b, &p.h0}) *v = in.Number();
    fuzz::OnlyCalcError([&] {
        const PumpedSystemSolution s = SolvePumpedSystem(p, system);
        if (s.passes < 1 || s.passes > PumpedSystemMaxPasses) fuzz::Fail("passes outside the bound", "");
        if (!s.found) return;
        for (double v : {s.pumpFlow, s.pumpHead, s.pipeLoss}) {
            fuzz::CheckFinite(v, "pumped figure");
            fuzz::CheckShownText(FormatLength(system, v), "pumped figure text");
        }
        const double qp = s.pumpFlow;
        const double scale = std::max({1.0, std::fabs(p.head), std::fabs(p.a * qp * qp), std::fabs(p.b * qp),
                                       std::fabs(p.h0), std::fabs(s.pipeLoss)});
        if (!(std::fabs(s.pumpHead - s.pipeLoss - p.head) <= 1e-6 * scale))
            fuzz::Fail("point does not balance the head", FormatLength(system, s.pumpFlow));
    });
    const std::string coefficient = in.Text(30);
    for (int i = 0; i < 3; ++i)
        for (bool towardsMetric : {true, false})
            fuzz::CheckShownText(ConvertPumpCoefficient(coefficient, i, towardsMetric), "coefficient", 400);
    return 0;
}
