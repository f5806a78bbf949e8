// The staked station sequence: it starts at the first station, ends at the
// last unless capped, ascends, never passes the cap, and has a row for the
// occupied station and every custom station strictly inside. A station
// within StationTolerance of a staked one shares that row.
#include "FuzzSupport.h"
#include "frame/core/TableLimits.h"
#include "tools/horizontal/StationListCalc.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    double first = in.NumberOr(0), last = in.NumberOr(0);
    const double interval = in.NumberOr(0);
    double occupied = in.NumberOr(0);
    std::vector<double> customs;
    while (!in.Empty() && customs.size() < 32)
        if (const auto c = in.Number()) customs.push_back(*c);
    if (!(first <= last)) std::swap(first, last);
    if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(occupied)) return 0;
    occupied = std::clamp(occupied, first, last);
    std::sort(customs.begin(), customs.end());

    std::optional<StakingSequence> seq;
    fuzz::OnlyCalcError([&] { seq = StakeStations(first, last, interval, occupied, customs); });
    if (!seq) return 0;
    const auto& s = seq->stations;
    if (s.empty() || s.front() != first) fuzz::Fail("the sequence does not start at the first station", "");
    if (static_cast<std::int64_t>(s.size()) > TableRowCap) fuzz::Fail("the sequence passed the cap", "");
    if (!std::is_sorted(s.begin(), s.end())) fuzz::Fail("the sequence does not ascend", "");
    if (!seq->capped) {
        // The tolerance as the sequence judges it, on the stations' decimals:
        // a binary difference of stations a thousandth apart may exceed it by
        // the stations' rounding.
        const auto slackAt = [](double x) { return StationTolerance + 1e-12 * std::max(1.0, std::fabs(x)); };
        // The occupied row within the tolerance of the last station may stand for it.
        const bool occupiedEnds =
            seq->occupiedRow == s.size() - 1 && s.back() <= last && last - s.back() <= slackAt(last);
        if (s.back() != last && !occupiedEnds) fuzz::Fail("the sequence does not end at the last station", "");
        // The tolerance as the sequence compares it, plus the rounding of that comparison.
        const auto hasRow = [&](double x) {
            return std::any_of(s.begin(), s.end(), [&](double y) { return std::fabs(y - x) <= slackAt(x); });
        };
        if (!seq->occupiedRow || std::fabs(s[*seq->occupiedRow] - occupied) > slackAt(occupied))
            fuzz::Fail("the occupied station has no row", "");
        for (double c : customs)
            if (c > first && c < last && !hasRow(c)) fuzz::Fail("a custom station is missing", "");
    }
    for (double x : s) fuzz::CheckFinite(x, "staked station");
    // Each multiple keeps its count; the offsets worked in whole units are
    // the decimals' own differences (checked on the first rows).
    if (seq->multiples.size() != s.size()) fuzz::Fail("a station without its count", "");
    for (std::size_t i = 0; i < s.size(); ++i)
        if (seq->multiples[i] != NotAMultiple && static_cast<double>(seq->multiples[i]) * interval != s[i])
            fuzz::Fail("a multiple is not its count times the interval", "");
    fuzz::OnlyCalcError([&] {
        const Decimal reference = Decimal::Of(occupied);
        StationOffsets offsets(*seq, interval, reference);
        for (std::size_t i = 0; i < s.size() && i < 2000; ++i)
            if (offsets.At(i) != (offsets.Exact(i) - reference).ToDouble())
                fuzz::Fail("an offset is not the decimals' difference", "");
    });
    return 0;
}
