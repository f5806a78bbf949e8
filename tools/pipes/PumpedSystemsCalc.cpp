#include "tools/pipes/PumpedSystemsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/FullPipeManning.h"
#include "frame/core/NumberText.h"
#include "frame/core/SettleRoot.h"
#include "frame/core/SwitchedText.h"
#include "tools/pipes/PipeRowsCalc.h"

#include <cmath>

namespace velmora {

namespace {

struct OperatingPoint {
    double pumpHead = 0;
    double pipeLoss = 0;
    double net = 0;
};

OperatingPoint At(const PumpedSystemInput& in, const FullPipeManning& pipe, double D, double liq, double Q) {
    OperatingPoint p;
    const double Qp = Finite(liq * Q);
    p.pumpHead = Finite(Finite(Finite(in.a * Finite(Qp * Qp)) + Finite(in.b * Qp)) + in.h0);
    p.pipeLoss = pipe.FrictionHeadLoss(Q, D, in.length, in.n);
    p.net = Finite(p.pumpHead - p.pipeLoss);
    return p;
}

constexpr double kCoefficientFactors[3] = {5.9086, 1.342, 0.3048};

}  // namespace

double LiqNum(std::int16_t un) {
    if (un == 1) return 448.8;
    if (un == 2) return 3600;
    return 0;
}

PumpedSystemSolution SolvePumpedSystem(const PumpedSystemInput& in, MeasurementSystem system) {
    const FullPipeManning pipe(system);
    for (double v : {in.diameter, in.length, in.n, in.head, in.a, in.b, in.h0}) ShownPipeFigure(v);
    const double D = CheckedDiv(in.diameter, pipe.SmallLengthPerLength());
    const double liq = LiqNum(static_cast<std::int16_t>(system));
    const double Hs = in.head;

    PumpedSystemSolution out;
    double lo = 0;
    double hi = PumpedSystemTopFlow;
    double Q = 0;
    OperatingPoint p;
    for (int pass = 1;; ++pass) {
        out.passes = pass;
        Q = (lo + hi) / 2;
        p = At(in, pipe, D, liq, Q);
        if (std::fabs(Hs - p.net) < PumpedSystemTolerance) {
            out.found = true;
            break;
        }
        if (p.net < Hs) hi = Q;
        if (p.net > Hs) lo = Q;
        if (pass >= PumpedSystemMaxPasses) return out;
    }

    // Settle the point on the same balance, to the double's resolution, in the
    // search's bracket. The 0.005 test also accepts a point with no balance
    // near it (no pump and a small head: the net head is never above 0), so
    // the bracket must hold a sign change of the balance. A balance met exactly
    // at the bracket's end (no pump and no head: the loss is 0 only without
    // flow) settles on that end.
    if (p.net < Hs) hi = Q;
    if (p.net > Hs) lo = Q;
    if (p.net != Hs) {
        // The net head falls as the flow rises.
        const SettledBracket settled =
            SettleBracket(lo, hi, [&](double trial) { return SideOfRising(Hs, At(in, pipe, D, liq, trial).net); });
        if (!settled.bracketed) {
            out.found = false;
            return out;
        }
        Q = settled.RootOr(Q);
        p = At(in, pipe, D, liq, Q);
    }
    out.pumpFlow = ShownPipeFigure(liq * Q);
    out.pumpHead = ShownPipeFigure(p.pumpHead);
    out.pipeLoss = ShownPipeFigure(p.pipeLoss);
    return out;
}

std::string ConvertPumpCoefficient(std::string_view text, int coefficient, bool towardsMetric) {
    if (coefficient < 0 || coefficient > 2) return {};
    const double f = kCoefficientFactors[coefficient];
    const std::optional<double> v = ReadNumericText(text);
    if (!v) return {};
    // Full precision: a switch there and back gives the coefficient typed.
    const double converted = towardsMetric ? *v * f : *v / f;
    // A value too large to show fails like an overflow.
    if (!(std::abs(converted) <= LargestShownValue)) return {};
    return SwitchedText(*v, converted);
}

}  // namespace velmora
