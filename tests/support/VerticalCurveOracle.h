#pragma once
// The station tables of Vertical Curves and Asymmetric Vertical Curves, and
// the results of an unsymmetrical curve, worked station by station from the
// curves' formulas as they are written (a parabola's elevation and grade at
// the station; for an unsymmetrical curve its rates r1 and r2 and its
// branches in hundreds) on exact ratios, and rounded once to the shown
// digits. The calculations step their rows on decimals; this is the per-row
// formula they must agree with. Free of the test framework, so the fuzz
// targets use it too.
#include "ExactRatio.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace velmora::test {

using ShownRow = std::array<std::string, 3>;  // station, elevation, grade

// A table's stations: the first end, every multiple of the interval strictly
// between the ends and more than 0.001 from both, the additional stations
// strictly between them (each once, none beside a multiple of its value), and
// the last end; ascending.
inline std::vector<Ratio> OracleStations(const Ratio& first, const Ratio& last, const Ratio& interval,
                                         std::vector<Ratio> additional) {
    const Ratio near = Ratio::Decimal(1, 3);
    std::sort(additional.begin(), additional.end());
    additional.erase(std::unique(additional.begin(), additional.end()), additional.end());
    std::vector<Ratio> inside;
    for (const Ratio& s : additional)
        if (first < s && s < last) inside.push_back(s);

    std::vector<Ratio> out{first};
    std::size_t next = 0;
    for (Whole j = (first / interval).Floor() + 1;; ++j) {
        const Ratio x = Ratio(j) * interval;
        if (!(x < last)) break;
        while (next < inside.size() && inside[next] < x) out.push_back(inside[next++]);
        if (x - first > near && last - x > near) {
            while (next < inside.size() && inside[next] == x) ++next;
            out.push_back(x);
        }
    }
    while (next < inside.size()) out.push_back(inside[next++]);
    out.push_back(last);
    return out;
}

// ---- Vertical Curves: a parabola of length L centred on the PI -------------

struct SymmetricCurveFigures {
    Ratio pi, piElevation, g1, g2, length;  // grades in percent
};

// BVC = PI - L/2, and at d past it the elevation BVCelev + g1' d +
// (g2' - g1') d^2 / 2L and the grade g1' + d / L (g2' - g1'), g' the grade
// as a fraction.
class SymmetricCurveOracle {
public:
    explicit SymmetricCurveOracle(const SymmetricCurveFigures& c)
        : c_(c),
          g1_(c.g1 / Ratio(100)),
          g2_(c.g2 / Ratio(100)),
          bvc_(c.pi - c.length / Ratio(2)),
          evc_(bvc_ + c.length),
          bvcElevation_(c.piElevation - g1_ * c.length / Ratio(2)) {}

    const Ratio& Bvc() const { return bvc_; }
    const Ratio& Evc() const { return evc_; }
    Ratio Elevation(const Ratio& station) const {
        const Ratio d = station - bvc_;
        return bvcElevation_ + g1_ * d + (g2_ - g1_) * d * d / (Ratio(2) * c_.length);
    }
    // In percent.
    Ratio Grade(const Ratio& station) const {
        return (g1_ + (station - bvc_) / c_.length * (g2_ - g1_)) * Ratio(100);
    }

    // Station, elevation and grade texts of every row.
    std::vector<ShownRow> Rows(const Ratio& interval, std::vector<Ratio> additional, int system) const {
        const int decimals = system == 1 ? 2 : 3;
        std::vector<ShownRow> rows;
        for (const Ratio& x : OracleStations(bvc_, evc_, interval, std::move(additional)))
            rows.push_back({ShownStation(x, system), ShownText(Elevation(x), decimals), ShownText(Grade(x), 2) + " %"});
        return rows;
    }

private:
    SymmetricCurveFigures c_;
    Ratio g1_, g2_, bvc_, evc_, bvcElevation_;
};

// ---- Asymmetric Vertical Curves: two branches meeting at the PI ------------

struct AsymmetricCurveFigures {
    Ratio pi, piElevation, bvc, g1, evc, g2;  // grades in percent
};

class AsymmetricCurveOracle {
public:
    explicit AsymmetricCurveOracle(const AsymmetricCurveFigures& c) : c_(c) {
        const Ratio hundred(100);
        L_ = (c.evc - c.bvc) / hundred;
        l1_ = (c.pi - c.bvc) / hundred;
        l2_ = (c.evc - c.pi) / hundred;
        r1_ = ((c.g2 - c.g1) / L_) * (l2_ / l1_);
        r2_ = ((c.g2 - c.g1) / L_) * (l1_ / l2_);
        bvcElevation_ = c.piElevation - c.g1 * l1_;
        evcElevation_ = c.piElevation + c.g2 * l2_;
    }

    // At x hundreds: the PI belongs to the first branch, t hundreds past the
    // BVC, t^2 r1/2 + g1 t + BVCelev; the second branch runs t hundreds
    // before the EVC, t^2 r2/2 + EVCelev - g2 t.
    Ratio Elevation(const Ratio& x) const {
        if (OnFirst(x)) {
            const Ratio t = x - c_.bvc / Ratio(100);
            return t * t * (r1_ / Ratio(2)) + c_.g1 * t + bvcElevation_;
        }
        const Ratio t = c_.evc / Ratio(100) - x;
        return t * t * (r2_ / Ratio(2)) + evcElevation_ - c_.g2 * t;
    }
    // The slope in percent: g1 + r1 t, or g2 - r2 t.
    Ratio Slope(const Ratio& x) const {
        if (OnFirst(x)) return c_.g1 + r1_ * (x - c_.bvc / Ratio(100));
        return c_.g2 - r2_ * (c_.evc / Ratio(100) - x);
    }

    std::vector<ShownRow> Rows(const Ratio& interval, std::vector<Ratio> additional, int system) const {
        const int decimals = system == 1 ? 2 : 3;
        std::vector<ShownRow> rows;
        for (const Ratio& s : OracleStations(c_.bvc, c_.evc, interval, std::move(additional))) {
            const Ratio x = s / Ratio(100);
            // The ends take the typed grades.
            const Ratio grade = s == c_.bvc ? c_.g1 : (s == c_.evc ? c_.g2 : Slope(x));
            rows.push_back({ShownStation(s, system), ShownText(Elevation(x), decimals),
                            ShownText(grade, decimals) + " %"});
        }
        return rows;
    }

    std::string LengthText(int system) const { return ShownText(L_ * Ratio(100), Decimals(system)); }
    // The curve's elevation at the PI less the PI's.
    Ratio Correction() const { return Elevation(c_.pi / Ratio(100)) - c_.piElevation; }
    std::string CorrectionText(int system) const { return ShownText(Correction(), Decimals(system)); }

    struct Extreme {
        bool found = false;
        bool low = false;
        Ratio stationValue, elevationValue;
        std::string station, elevation;
    };
    // Where the slope passes zero: |g1 / r1| past the BVC, or, when that
    // lies beyond the PI, |g2 / r2| before the EVC.
    Extreme ExtremeTexts(int system) const {
        Extreme e;
        if (c_.g1.Sign() == 0 || c_.g2.Sign() == 0 || c_.g1.Sign() == c_.g2.Sign()) return e;
        Ratio x = (c_.g1 / r1_).Abs() + c_.bvc / Ratio(100);
        if (c_.pi / Ratio(100) < x) x = c_.evc / Ratio(100) - (c_.g2 / r2_).Abs();
        const Ratio elevation = Elevation(x);
        e.found = true;
        e.low = elevation > c_.piElevation;
        e.stationValue = x * Ratio(100);
        e.elevationValue = elevation;
        e.station = ShownText(x * Ratio(100), Decimals(system));
        e.elevation = ShownText(elevation, Decimals(system));
        return e;
    }

private:
    static int Decimals(int system) { return system == 1 ? 2 : 3; }
    bool OnFirst(const Ratio& x) const { return x * Ratio(100) <= c_.pi; }

    AsymmetricCurveFigures c_;
    Ratio L_, l1_, l2_, r1_, r2_, bvcElevation_, evcElevation_;
};

}  // namespace velmora::test
