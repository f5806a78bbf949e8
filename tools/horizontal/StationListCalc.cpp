#include "tools/horizontal/StationListCalc.h"

#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace velmora {

namespace {

bool MoreThanToleranceAbove(double a, double b) { return StationAboveBy(a, b, StationTolerance); }

bool Near(double a, double b) { return !StationsApartBy(a, b, StationTolerance); }

}  // namespace

std::optional<std::int64_t> NextMultiple(double after, double interval, std::int64_t previousK) {
    if (!(interval > 0.0) || !std::isfinite(interval) || !std::isfinite(after)) return std::nullopt;
    // A count past the last one a double holds exactly has no next: the
    // steps below would run it past the largest count there is.
    if (static_cast<double>(previousK) >= LargestExactWhole - 1) return std::nullopt;
    const double bound = after + StationTolerance;
    const double q = std::floor(bound / interval) + 1.0;
    if (!std::isfinite(q) || std::fabs(q) >= LargestExactWhole) return std::nullopt;
    std::int64_t k = static_cast<std::int64_t>(q);
    if (k <= previousK) k = previousK + 1;
    // The quotient may be off by one either way after rounding.
    const auto beyond = [&](std::int64_t m) { return MoreThanToleranceAbove(static_cast<double>(m) * interval, after); };
    for (int pass = 0; pass < 4 && !beyond(k); ++pass) ++k;
    for (int pass = 0; pass < 4 && k - 1 > previousK && beyond(k - 1); ++pass) --k;
    if (!beyond(k) || static_cast<double>(k) >= LargestExactWhole) return std::nullopt;
    return k;
}

std::optional<StakingSequence> StakeStations(double first, double last, double interval, double occupied,
                                             const std::vector<double>& customs) {
    if (!(interval > 0.0) || !std::isfinite(interval) || !std::isfinite(first) || !std::isfinite(last))
        return std::nullopt;
    StakingSequence seq;
    double previous = first;
    std::int64_t k = std::numeric_limits<std::int64_t>::min();
    // A target held back while the occupied station is staked before it.
    bool pending = false;
    double pendingTarget = 0.0;
    std::int64_t pendingK = NotAMultiple;
    double base = first;

    auto full = [&] {
        if (static_cast<std::int64_t>(seq.stations.size()) < TableRowCap) return false;
        seq.capped = true;
        return true;
    };
    // The first station within the tolerance of the occupied one is its row.
    auto push = [&](double station, std::int64_t multiple) {
        if (!seq.occupiedRow && Near(station, occupied)) seq.occupiedRow = seq.stations.size();
        seq.stations.push_back(station);
        seq.multiples.push_back(multiple);
        previous = station;
    };

    push(first, NotAMultiple);
    while (previous < last) {
        if (full()) break;
        double target;
        std::int64_t targetK;
        if (pending) {
            target = pendingTarget;
            targetK = pendingK;
            pending = false;
        } else {
            const auto next = NextMultiple(base, interval, k);
            if (!next) return std::nullopt;
            k = *next;
            target = static_cast<double>(k) * interval;
            targetK = k;
        }
        // A multiple within the tolerance of the last station is that station.
        if (!MoreThanToleranceAbove(last, target)) {
            target = last;
            targetK = NotAMultiple;
        }
        double station = target;
        std::int64_t stationK = targetK;
        if (!seq.occupiedRow && previous < occupied) {
            if (Near(target, occupied)) {
                // One row: the occupied station's (the last station stays itself).
                if (target != last) {
                    station = occupied;
                    stationK = NotAMultiple;
                }
            } else if (target > occupied) {
                // The occupied station first; the target comes next.
                station = occupied;
                stationK = NotAMultiple;
                pending = true;
                pendingTarget = target;
                pendingK = targetK;
            }
        }
        for (double c : customs) {
            if (MoreThanToleranceAbove(c, previous) && MoreThanToleranceAbove(station, c)) {
                if (full()) break;
                push(c, NotAMultiple);
            }
        }
        if (seq.capped) break;
        if (full()) break;
        push(station, stationK);
        // The occupied row within the tolerance of the last station stands for
        // it; a held-back target (the last, judged apart from it) still comes.
        if (!pending && !MoreThanToleranceAbove(last, station)) break;
        if (!pending) base = station;
    }
    return seq;
}

namespace {

// Below this a whole number is held exactly by a double.
constexpr std::int64_t kWholeInDouble = std::int64_t{1} << 53;

}  // namespace

StationOffsets::StationOffsets(const StakingSequence& seq, double interval, const Decimal& reference)
    : seq_(seq), interval_(Decimal::Of(interval)), reference_(reference) {
    intervalValue_ = interval_.ToDouble();
    power_ = std::min(interval_.Power(), reference_.Power());
    // A double holds the powers of ten up to 10^22 exactly, so a whole count
    // of units turns into the nearest double of its value by one product or
    // quotient.
    if (power_ >= -22 && power_ <= 22) {
        tens_ = Decimal::Exact(1, power_ < 0 ? -power_ : power_).ToDouble();
        inUnits_ = WholeUnits(interval_, intervalUnits_);
    }
}

void StationOffsets::Known(double station, const Decimal& exact) {
    hasKnown_ = true;
    knownStation_ = station;
    known_ = exact;
}

Decimal StationOffsets::Exact(std::size_t i) const {
    const std::int64_t k = seq_.multiples[i];
    if (k != NotAMultiple) return Decimal::Exact(k) * interval_;
    if (hasKnown_ && seq_.stations[i] == knownStation_) return known_;
    return Decimal::Of(seq_.stations[i]);
}

bool StationOffsets::WholeUnits(const Decimal& v, std::int64_t& units) const {
    const std::optional<std::int64_t> whole = v.UnitsOf(power_);
    if (!whole || !(*whole < kWholeInDouble && *whole > -kWholeInDouble)) return false;
    units = *whole;
    return true;
}

double StationOffsets::FromUnits(std::int64_t units) const {
    const auto v = static_cast<double>(units);
    return power_ < 0 ? v / tens_ : v * tens_;
}

double StationOffsets::At(std::size_t i) {
    const std::int64_t k = seq_.multiples[i];
    if (k != NotAMultiple && inUnits_) {
        if (lastK_ != NotAMultiple && k == lastK_ + 1) {
            const std::int64_t next = lastUnits_ + intervalUnits_;
            if (next < kWholeInDouble && next > -kWholeInDouble) {
                lastK_ = k;
                lastUnits_ = next;
                return FromUnits(next);
            }
        }
        std::int64_t units = 0;
        if (WholeUnits(Exact(i) - reference_, units)) {
            lastK_ = k;
            lastUnits_ = units;
            return FromUnits(units);
        }
    }
    lastK_ = NotAMultiple;
    return (Exact(i) - reference_).ToDouble();
}

double StationOffsets::Between(std::size_t i, std::size_t j) const {
    const std::int64_t ki = seq_.multiples[i], kj = seq_.multiples[j];
    if (ki != NotAMultiple && kj != NotAMultiple && ki - kj == 1) return intervalValue_;
    return (Exact(i) - Exact(j)).ToDouble();
}

}  // namespace velmora
