#include "frame/core/TableStations.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalFractions.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The first count in [lo, hi] for which holds(k) is true, holds rising with
// k and taken as true at hi.
template <class Holds>
std::int64_t FirstCount(std::int64_t lo, std::int64_t hi, Holds&& holds) {
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (holds(mid)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

}  // namespace

bool UsableInterval(double interval, double first, double last) {
    const double size = std::max({1.0, std::fabs(first), std::fabs(last)});
    return std::isfinite(interval) && std::isfinite(size) && interval >= 1e-13 * size;
}

TableStations::TableStations(double first, double last, double interval, std::vector<double> additional) {
    if (!UsableInterval(interval, first, last)) throw CalcError("interval too small for the stations");
    first_ = Decimal::Of(first);
    last_ = Decimal::Of(last);
    interval_ = Decimal::Of(interval);

    // j0 i, the smallest multiple of the interval above the first end, found
    // from the binary quotient and settled on the decimals.
    const double q = std::floor(first / interval);
    if (!std::isfinite(q) || std::fabs(q) > 1e17) throw CalcError("stations too large for the interval");
    j0_ = static_cast<std::int64_t>(q) + 1;
    while (Regular(-1) > first_) --j0_;
    while (Regular(0) <= first_) ++j0_;
    const double m = Regular(0).ToDouble();
    if (!std::isfinite(m) || m + interval == m) throw CalcError("stations too large for the interval");

    // The first count at or past the last end: every count the table can
    // reach lies below it. UsableInterval keeps it below 2e13.
    const double span = std::ceil((last - m) / interval);
    std::int64_t stop = span > 0 ? (span > 1e15 ? std::int64_t(1e15) : std::int64_t(span)) : 0;
    while (stop > 0 && Regular(stop - 1) >= last_) --stop;
    while (Regular(stop) < last_) ++stop;

    // The written counts, found once on the decimals (a few dozen
    // comparisons, however many rows): a tiny interval spends no passes on
    // the rows near the ends that are not written.
    const Decimal& tolerance = ExactThousandth();
    kLow_ = FirstCount(0, stop, [&](std::int64_t k) { return Regular(k) - first_ > tolerance; });
    kHigh_ = std::max(kLow_, FirstCount(0, stop, [&](std::int64_t k) { return last_ - Regular(k) <= tolerance; }));

    std::sort(additional.begin(), additional.end());
    additional.erase(std::unique(additional.begin(), additional.end()), additional.end());
    for (double s : additional) {
        if (std::isfinite(s) && s > first && s < last) additional_.push_back(s);
    }
}

std::int64_t TableStations::FirstWrittenBeyond(const Decimal& distance) const {
    return FirstCount(kLow_, kHigh_, [&](std::int64_t k) { return Regular(k) - first_ > distance; });
}

}  // namespace velmora
