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
    double base = first;

    auto full = [&] {
        if (static_cast<std::int64_t>(seq.stations.size()) < TableRowCap) return false;
        seq.capped = true;
        return true;
    };
    // The first station within the tolerance of the occupied one is its row.
    auto push = [&](double station) {
        if (!seq.occupiedRow && Near(station, occupied)) seq.occupiedRow = seq.stations.size();
        seq.stations.push_back(station);
        previous = station;
    };

    push(first);
    while (previous < last) {
        if (full()) break;
        double target;
        if (pending) {
            target = pendingTarget;
            pending = false;
        } else {
            const auto next = NextMultiple(base, interval, k);
            if (!next) return std::nullopt;
            k = *next;
            target = static_cast<double>(k) * interval;
        }
        // A multiple within the tolerance of the last station is that station.
        if (!MoreThanToleranceAbove(last, target)) target = last;
        double station = target;
        if (!seq.occupiedRow && previous < occupied) {
            if (Near(target, occupied)) {
                // One row: the occupied station's (the last station stays itself).
                if (target != last) station = occupied;
            } else if (target > occupied) {
                // The occupied station first; the target comes next.
                station = occupied;
                pending = true;
                pendingTarget = target;
            }
        }
        for (double c : customs) {
            if (MoreThanToleranceAbove(c, previous) && MoreThanToleranceAbove(station, c)) {
                if (full()) break;
                push(c);
            }
        }
        if (seq.capped) break;
        if (full()) break;
        push(station);
        // The occupied row within the tolerance of the last station stands for
        // it; a held-back target (the last, judged apart from it) still comes.
        if (!pending && !MoreThanToleranceAbove(last, station)) break;
        if (!pending) base = station;
    }
    return seq;
}

}  // namespace velmora
