#pragma once
// The custom-station list of the two staking calculators, and the station
// sequence they stake: the first station, every multiple of the interval,
// the occupied station, the custom stations and the last station.
#include "frame/core/CustomStations.h"
#include "frame/core/TableLimits.h"
#include "frame/core/TypedDecimal.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// ---- The staked sequence ----------------------------------------------------

// Stations closer than this count as the same when the sequence advances.
inline constexpr double StationTolerance = 0.001;

// In StakingSequence::multiples: a station that is no whole multiple of the
// interval (the first, the last, the occupied or a custom station).
inline constexpr std::int64_t NotAMultiple = std::numeric_limits<std::int64_t>::min();

struct StakingSequence {
    std::vector<double> stations;  // in staking order, first to last
    // For each station the count k of a whole multiple k*interval, else
    // NotAMultiple: a multiple's double is only near k times the typed
    // interval, and its exact decimal is worked from the count.
    std::vector<std::int64_t> multiples;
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

// The stations of a sequence on their exact decimals, as offsets from a
// reference station (station less reference) and as lengths between two.
// An arc between two stations is the difference of their decimals: the
// doubles of two survey stations differ by their rounding too, about 1e-10
// near 1e6, and that decided a chord a true half of its shown unit by where
// the rows lay. A multiple is its count times the typed interval, any other
// station the decimal it was typed as, or the one the calculation gives for
// a station it worked out on the decimals itself (Known). A station that is
// no decimal at all (a curve's PT) is the calculation's own to take apart.
//
// Every figure is the nearest double of the exact difference. A run of
// multiples asked for in staking order is worked in whole units of the
// finest power of ten of the interval and the reference, one addition a
// row, while those units stay within a double's 53 bits; anything else on
// the decimals.
class StationOffsets {
public:
    StationOffsets(const StakingSequence& seq, double interval, const Decimal& reference);
    // A station (matched by its double) whose decimal the calculation worked
    // out, where its 15-digit reading might not be it.
    void Known(double station, const Decimal& exact);
    // Station i, exactly.
    Decimal Exact(std::size_t i) const;
    // Station i less the reference.
    double At(std::size_t i);
    // Station i less station j.
    double Between(std::size_t i, std::size_t j) const;

private:
    // v in whole units of 10^power_, when they are below 2^53.
    bool WholeUnits(const Decimal& v, std::int64_t& units) const;
    double FromUnits(std::int64_t units) const;

    const StakingSequence& seq_;
    Decimal interval_;
    Decimal reference_;
    double intervalValue_ = 0;
    int power_ = 0;       // the finest power of ten of interval and reference
    double tens_ = 1;     // 10^|power_|, exact
    bool inUnits_ = false;  // the interval is held in whole units
    std::int64_t intervalUnits_ = 0;
    std::int64_t lastK_ = NotAMultiple;  // the multiple asked for last, held in units
    std::int64_t lastUnits_ = 0;
    bool hasKnown_ = false;
    double knownStation_ = 0;
    Decimal known_;
};

// One row of a staking table, as the grid shows it.
struct StakingRow {
    std::string station;
    std::string deflection;         // "Occupied" on the occupied row
    std::string chordFromOccupied;  // "Station" on the occupied row
    std::string chordFromPrevious;  // empty on the first row
};

}  // namespace velmora
