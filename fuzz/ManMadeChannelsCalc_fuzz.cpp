// The trapezoidal channel solve: only CalcError escapes; a solved quantity
// and every result are finite, at most 1e12 and shown as plain text; a
// search that finds nothing gives one of its three messages. A searched value
// above 1e-15 is settled: the flow there is Q, or Q lies between it and the
// flow at a neighbouring double.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/channels/ManMadeChannelsCalc.h"

#include <cmath>
#include <limits>

namespace {

void CheckSettled(velmora::ChannelQuantities q, velmora::ChannelQuantity sought, velmora::MeasurementSystem system) {
    using namespace velmora;
    const double x = q[sought];
    if (!(std::abs(x) > 1e-15)) return;
    const double k = ChannelConstantsFor(system).k;
    const auto flow = [&](double v) {
        q[sought] = v;
        const double A = TrapezoidArea(q[FlowDepth], q[BottomWidth], q[SideSlope]);
        const double P = TrapezoidPerimeter(q[FlowDepth], q[BottomWidth], q[SideSlope]);
        return ManningFlow(A, P, q[ChannelSlope], q[Roughness], k);
    };
    fuzz::CheckSettled(x, q[Flowrate], flow, "searched value not settled");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const MeasurementSystem system = static_cast<MeasurementSystem>(in.Int(1, 2));
    const auto sought = static_cast<ChannelQuantity>(in.Int(0, 5));
    ChannelQuantities q{};
    for (double& v : q) v = in.Number();
    fuzz::OnlyCalcError([&] {
        const ChannelSolve s = SolveChannelQuantity(q, sought, system);
        if (!s.value) {
            if (s.message.find("not determined in 50 it") == std::string::npos) fuzz::Fail("search message", s.message);
            return;
        }
        fuzz::CheckFinite(*s.value, "solved quantity");
        if (std::abs(*s.value) > LargestShownValue) fuzz::Fail("solved quantity beyond 1e12", "");
        fuzz::CheckShownText(FormatPattern(*s.value, SolvedQuantityFormat(sought)), "solved quantity text");
        q[sought] = *s.value;
        if (sought == FlowDepth || sought == BottomWidth || sought == SideSlope) CheckSettled(q, sought, system);
        const ChannelResults r = ComputeChannelResults(q, system);
        for (double v : {r.area, r.perimeter, r.velocity, r.froude}) {
            fuzz::CheckFinite(v, "channel result");
            if (std::abs(v) > LargestShownValue) fuzz::Fail("channel result beyond 1e12", "");
            fuzz::CheckShownText(FormatPattern(v, "###0.00"), "channel result text");
        }
        if (r.regime != FlowRegime(r.froude)) fuzz::Fail("regime", r.regime);
    });
    return 0;
}
