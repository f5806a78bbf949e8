#pragma once
// The custom-station list of the two staking calculators, and the station
// sequence they stake: the first station, every multiple of the interval,
// the occupied station, the custom stations and the last station.
#include "frame/core/CustomStations.h"
#include "frame/core/TableLimits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// ---- The staked sequence ----------------------------------------------------

// Stations closer than this count as the same when the sequence advances.
inline constexpr double StationTolerance = 0.001;

struct StakingSequence {
    std::vector<double> stations;  // in staking order, first to last
    bool capped = false;           // stopped at TableRowCap before the last station
    // The row of the occupied station: the first staked within
    // StationTolerance of it (empty when the table stopped before it).
    std::optional<std::size_t> occupiedRow;
};

// The stations staked from first to last (first <= last): first; then each
// pass takes the next whole multiple k*interval above the station staked
// last (by more than StationTolerance; k only grows), replaced by last when
// it reaches within StationTolerance of it, and by occupied when it reaches
// or passes the occupied station not yet staked (a multiple within
// StationTolerance of occupied is then not staked again); custom stations
// more than StationTolerance from the previous station and the pass's
// station, between the two, come before it. occupied lies
// in [first, last]. interval must be positive and finite; an interval so
// small that no whole multiple can be told apart in double precision gives
// an empty optional. Stops when last is staked.
std::optional<StakingSequence> StakeStations(double first, double last, double interval, double occupied,
                                             const std::vector<double>& customs);

// The next target of a sequence: the smallest k*interval greater than
// after + StationTolerance with k > previousK. Empty when k cannot be held
// exactly (beyond 2^53).
std::optional<std::int64_t> NextMultiple(double after, double interval, std::int64_t previousK);

// One row of a staking table, as the grid shows it.
struct StakingRow {
    std::string station;
    std::string deflection;         // "Occupied" on the occupied row
    std::string chordFromOccupied;  // "Station" on the occupied row
    std::string chordFromPrevious;  // empty on the first row
};

}  // namespace velmora
