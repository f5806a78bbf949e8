// The backwater profile: only CalcError escapes; a profile holds 1 to 101
// rows at ascending stations, every figure finite and shown as plain text;
// any other outcome holds no row. On an ordinary section (no negative width
// or side slope) no depth lies on the supercritical branch, every listed
// depth balances its station's energy to the shown digits, and a profile
// fails at critical depth only where the standard step, worked again here,
// meets critical depth too (a triangle's empty section included).
#include "FuzzSupport.h"
#include "tools/channels/BackwaterFlowCalc.h"
#include "tools/channels/ManMadeChannelsCalc.h"

#include <algorithm>
#include <numeric>

namespace {

using namespace velmora;

// The standard step's energy balance at a station, worked again from the
// channel relations: the energy a depth holds less the energy the reach
// leaves it (the last station's plus the reach's mean friction loss).
struct Station {
    const BackwaterInput& in;
    ChannelConstants c;
    double bed = 0, energyPrev = 0, slopePrev = 0;

    double Area(double y) const { return TrapezoidArea(y, in.bottomWidth, in.sideSlope); }
    double Slope(double y) const {
        return ManningSlope(Area(y), TrapezoidPerimeter(y, in.bottomWidth, in.sideSlope), in.flow, in.roughness, c.k);
    }
    double Energy(double y) const {
        const double v = CheckedDiv(in.flow, Area(y));
        return Finite(y + Finite(v * v) / (2 * c.g) + bed);
    }
    double Loss(double y) const { return Finite(in.interval * Finite(slopePrev + Slope(y)) / 2); }
    double Miss(double y) const { return Finite(Energy(y) - Finite(energyPrev + Loss(y))); }
    // How far rounding alone can move the balance.
    double Rounding(double y) const {
        return 64 * std::numeric_limits<double>::epsilon() *
               (std::fabs(Energy(y)) + std::fabs(energyPrev) + std::fabs(Loss(y)));
    }
    bool Subcritical(double y) const {
        const double A = Area(y);
        return A > 0 && in.flow * in.flow * TrapezoidTopWidth(y, in.bottomWidth, in.sideSlope) <= c.g * A * A * A;
    }
    void At(std::size_t station) {
        bed = Finite(in.invert + Finite(static_cast<double>(station) * in.interval) * in.channelSlope);
    }
    void Accept(double y) {
        energyPrev = Finite(energyPrev + Loss(y));
        slopePrev = Slope(y);
    }
};

Station FirstStation(const BackwaterInput& in, MeasurementSystem system, double y0) {
    Station s{in, ChannelConstantsFor(system), in.invert};
    s.energyPrev = s.Energy(y0);
    s.slopePrev = s.Slope(y0);
    return s;
}

// Whether a side of the balance holds: false only where it is worked and
// misses by more than rounding.
template <class Holds>
bool Within(Holds&& holds) {
    try {
        return holds();
    } catch (const CalcError&) {
        return true;
    }
}

// Each listed depth, with the energy carried from the listed depths before
// it, balances its station to the shown digits: the balance changes sign
// within half a shown unit of it (below it only where that depth is still
// subcritical: below critical depth the balance turns back up).
void CheckEveryDepthBalances(const BackwaterInput& in, MeasurementSystem system, const BackwaterProfile& p) {
    const double half = system == MetricSystem ? 0.0005 : 0.005;
    Station s = FirstStation(in, system, p.rows[0].depth);
    for (std::size_t i = 1; i < p.rows.size(); ++i) {
        const double y = p.rows[i].depth;
        s.At(i);
        const bool above = Within([&] { return s.Miss(y + half) >= -s.Rounding(y + half); });
        const bool below = Within([&] { return !s.Subcritical(y - half) || s.Miss(y - half) <= s.Rounding(y - half); });
        if (!above || !below) fuzz::Fail("a depth off its energy balance", BackwaterRowTexts(p.rows[i], system)[2]);
        s.Accept(y);
    }
}

// The profile met critical depth: worked again station by station (critical
// depth by halving on the Froude number, each depth by halving its balance
// above it), some station must meet critical depth, or come within rounding
// of it or of the stop rule, where the two may part.
void CheckCriticalDepthIsMet(const BackwaterInput& in, MeasurementSystem system) {
    try {
        const double y0 = Finite(in.surface - in.invert);
        Station s = FirstStation(in, system, y0);
        double low = 0, high = y0;
        for (int pass = 0; pass < 2200; ++pass) {
            const double mid = std::midpoint(low, high);
            if (!(mid > low && mid < high)) break;
            (s.Subcritical(mid) ? high : low) = mid;
        }
        const double critical = high;
        double y = y0;
        for (std::size_t station = 1; station < static_cast<std::size_t>(BackwaterMaxRows); ++station) {
            s.At(station);
            const double margin = 1e-7 * (std::fabs(s.energyPrev) + std::fabs(s.bed) + 1);
            if (!(s.Miss(critical) < -margin)) return;
            low = critical;
            high = std::max(y, critical);
            while (s.Miss(high) < 0) {
                low = high;
                high = Finite(2 * high);
            }
            for (int pass = 0; pass < 2200; ++pass) {
                const double mid = std::midpoint(low, high);
                if (!(mid > low && mid < high)) break;
                (s.Miss(mid) < 0 ? low : high) = mid;
            }
            y = high;
            s.Accept(y);
            if (station + 1 >= 11) {
                const double off = std::fabs(s.slopePrev - in.channelSlope) / in.channelSlope;
                if (off < 0.05 - 1e-7) break;
                if (off < 0.05 + 1e-7) return;
            }
        }
    } catch (const CalcError&) {
        return;
    }
    fuzz::Fail("critical depth where the standard step does not meet it", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const MeasurementSystem system = static_cast<MeasurementSystem>(in.Int(1, 2));
    BackwaterInput b;
    for (double* v : {&b.flow, &b.bottomWidth, &b.sideSlope, &b.channelSlope, &b.roughness, &b.surface, &b.invert,
                      &b.interval})
        *v = in.Number();
    const bool ordinary = b.bottomWidth >= 0 && b.sideSlope >= 0;
    fuzz::OnlyCalcError([&] {
        const BackwaterProfile p = ComputeBackwater(b, system);
        if (p.outcome != BackwaterOutcome::Profile) {
            if (!p.rows.empty()) fuzz::Fail("rows beside a failure", BackwaterMessage(p.outcome));
            if (p.outcome == BackwaterOutcome::CriticalDepth && ordinary && b.flow != 0)
                CheckCriticalDepthIsMet(b, system);
            return;
        }
        if (p.rows.empty() || p.rows.size() > static_cast<std::size_t>(BackwaterMaxRows))
            fuzz::Fail("profile length", "");
        for (std::size_t i = 0; i < p.rows.size(); ++i) {
            const BackwaterRow& row = p.rows[i];
            if (i > 0 && !(row.x > p.rows[i - 1].x)) fuzz::Fail("stations not ascending", "");
            for (double v : {row.x, row.surface, row.depth, row.velocity, row.frictionSlope})
                fuzz::CheckFinite(v, "profile figure");
            for (const std::string& text : BackwaterRowTexts(row, system)) fuzz::CheckShownText(text, "profile text");
            if (ordinary) {
                const double A = TrapezoidArea(row.depth, b.bottomWidth, b.sideSlope);
                const double T = TrapezoidTopWidth(row.depth, b.bottomWidth, b.sideSlope);
                // Settled roots sit on or just above critical depth, never below it.
                if (b.flow * b.flow * T > ChannelConstantsFor(system).g * A * A * A * (1 + 1e-6))
                    fuzz::Fail("supercritical depth in the profile", BackwaterRowTexts(row, system)[2]);
            }
        }
        if (ordinary) CheckEveryDepthBalances(b, system, p);
    });
    return 0;
}
