#include "tools/channels/ManMadeChannelsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/SettleRoot.h"

#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr double kSearchLow = 0;
constexpr double kSearchHigh = 500;
constexpr int kSearchPasses = 50;
constexpr double kFlowTolerance = 0.005;
// Halvings after the tolerance is met: they bring [0, 500] down to
// neighbouring doubles about any root above 1e-18, and keep the root of no
// flow (an empty section, which has no velocity) a tiny depth.
constexpr int kSettlePasses = 120;

ChannelQuantities With(const ChannelQuantities& q, ChannelQuantity sought, double x) {
    ChannelQuantities t = q;
    t[sought] = x;
    return t;
}

double AreaOf(const ChannelQuantities& t) { return TrapezoidArea(t[FlowDepth], t[BottomWidth], t[SideSlope]); }

double FlowWith(const ChannelQuantities& q, ChannelQuantity sought, double x, double k) {
    const ChannelQuantities t = With(q, sought, x);
    const double P = TrapezoidPerimeter(t[FlowDepth], t[BottomWidth], t[SideSlope]);
    return ManningFlow(AreaOf(t), P, t[ChannelSlope], t[Roughness], k);
}

}  // namespace

ChannelConstants ChannelConstantsFor(MeasurementSystem system) {
    const auto s = static_cast<std::int16_t>(system == EnglishSystem || system == MetricSystem ? system : 0);
    const auto k = ManningK(s);
    const auto g = GravityFor(s);
    if (!k || !g) throw CalcError("no channel constants for this measurement system");
    return {*k, *g};
}

double TrapezoidArea(double y, double b, double z) { return Finite(Finite(Finite(z) * Finite(y) * y) + Finite(b) * y); }

double TrapezoidPerimeter(double y, double b, double z) {
    return Finite(Finite(2 * Finite(y) * CheckedSqrt(Finite(Finite(z) * z) + 1)) + Finite(b));
}

double TrapezoidTopWidth(double y, double b, double z) { return Finite(Finite(2 * Finite(z) * Finite(y)) + Finite(b)); }

double ManningFlow(double A, double P, double S, double n, double k) {
    const double numerator = Finite(CheckedDiv(k, n) * CheckedPow(A, 5.0 / 3.0));
    return CheckedDiv(Finite(numerator * CheckedPow(S, 0.5)), CheckedPow(P, 2.0 / 3.0));
}

double ManningSlope(double A, double P, double Q, double n, double k) {
    const double r = CheckedDiv(Finite(Finite(n) * Finite(Q) * CheckedPow(P, 2.0 / 3.0)),
                                Finite(k * CheckedPow(A, 5.0 / 3.0)));
    return Finite(r * r);
}

double FroudeNumber(double Q, double T, double A, double g) {
    return CheckedSqrt(CheckedDiv(Finite(Finite(Finite(Q) * Q) * Finite(T)), Finite(g * CheckedPow(A, 3))));
}

double ShownChannelFigure(double value) {
    if (std::abs(Finite(value)) > LargestShownValue) throw CalcError("figure too large to show");
    return value;
}

ChannelSearch SearchChannelQuantity(const ChannelQuantities& q, ChannelQuantity sought, MeasurementSystem system) {
    const double k = ChannelConstantsFor(system).k;
    const double Q = Finite(q[Flowrate]);
    double low = kSearchLow;
    double high = kSearchHigh;
    ChannelSearch out;
    for (int pass = 1; pass <= kSearchPasses; ++pass) {
        const double x = (low + high) / 2;
        const double Qc = FlowWith(q, sought, x, k);
        if (std::abs(Qc - Q) < kFlowTolerance) {
            out.passes = pass;
            // A value that carries the flow exactly is the root the search
            // found, also where every value does (no flow on a flat channel).
            if (Qc == Q) {
                out.value = x;
                return out;
            }
            // Otherwise the search found its root to its tolerance only; the
            // same halving goes on until the shown digits are those of the
            // exact root. A bracket without a sign change holds no root: the
            // value the tolerance accepted is none.
            const auto side = [&](double trial) -> std::optional<RootSide> {
                // No flow is the empty section's, which has no velocity nor
                // Froude number to show: a section too small to work them gives
                // no answer, so the halving ends on the least section its
                // passes reach rather than on the empty one.
                if (Q == 0) {
                    const double A = AreaOf(With(q, sought, trial));
                    if (A * A * A == 0) return std::nullopt;
                }
                return SideOfRising(FlowWith(q, sought, trial, k), Q);
            };
            const RootBracket b = WidenAbove({low, high}, side);
            const SettledBracket settled = SettleBracket(b.low, b.high, side, kSettlePasses);
            if (!settled.bracketed) break;
            out.value = settled.RootOr(x);
            return out;
        }
        if (Qc > Q) {
            high = x;
        } else if (Qc < Q) {
            low = x;
        }
    }
    if (out.passes == 0) out.passes = kSearchPasses;
    return out;
}

ChannelSolve SolveChannelQuantity(const ChannelQuantities& q, ChannelQuantity sought, MeasurementSystem system) {
    const double k = ChannelConstantsFor(system).k;
    const double y = q[FlowDepth];
    const double b = q[BottomWidth];
    const double z = q[SideSlope];
    ChannelSolve out;
    switch (sought) {
    case Flowrate: {
        const double A = TrapezoidArea(y, b, z);
        const double P = TrapezoidPerimeter(y, b, z);
        out.value = ManningFlow(A, P, q[ChannelSlope], q[Roughness], k);
        break;
    }
    case ChannelSlope: {
        const double A = TrapezoidArea(y, b, z);
        const double P = TrapezoidPerimeter(y, b, z);
        out.value = ManningSlope(A, P, q[Flowrate], q[Roughness], k);
        break;
    }
    case Roughness: {
        const double A = TrapezoidArea(y, b, z);
        const double P = TrapezoidPerimeter(y, b, z);
        const double numerator = Finite(k * CheckedPow(A, 5.0 / 3.0) * CheckedPow(q[ChannelSlope], 0.5));
        out.value = CheckedDiv(numerator, Finite(Finite(q[Flowrate]) * CheckedPow(P, 2.0 / 3.0)));
        break;
    }
    case FlowDepth:
    case BottomWidth:
    case SideSlope: {
        out.value = SearchChannelQuantity(q, sought, system).value;
        if (!out.value) {
            out.message = sought == FlowDepth     ? "Flow depth not determined in 50 iterations"
                          : sought == BottomWidth ? "Channel bottom width not determined in 50 itertaions"
                                                  : "Channel side slope not determined in 50 iterations";
            return out;
        }
        break;
    }
    }
    ShownChannelFigure(*out.value);
    return out;
}

std::string SolvedQuantityFormat(ChannelQuantity sought) { return sought == ChannelSlope ? "###0.0000" : "###0.000"; }

std::string FlowRegime(double froude) {
    if (froude < 1) return "Sub-Critical";
    if (froude > 1) return "Super-Critical";
    return "Critical";
}

ChannelResults ComputeChannelResults(const ChannelQuantities& q, MeasurementSystem system) {
    const ChannelConstants c = ChannelConstantsFor(system);
    const double y = q[FlowDepth];
    const double b = q[BottomWidth];
    const double z = q[SideSlope];
    const double Q = Finite(q[Flowrate]);
    ChannelResults r;
    r.area = ShownChannelFigure(TrapezoidArea(y, b, z));
    r.perimeter = ShownChannelFigure(TrapezoidPerimeter(y, b, z));
    const double T = TrapezoidTopWidth(y, b, z);
    r.froude = ShownChannelFigure(FroudeNumber(Q, T, r.area, c.g));
    r.velocity = ShownChannelFigure(CheckedDiv(Q, r.area));
    r.regime = FlowRegime(r.froude);
    return r;
}

}  // namespace velmora
