#pragma once
// The stations of a table that runs between two fixed end stations (a
// vertical curve's BVC and EVC): every multiple of an interval strictly
// between them and the additional stations the user listed. The ends are the
// caller's own rows and are always written; a multiple of the interval at
// most 0.001 from either end is that end's row and is not written again. The
// stations are exact decimals, so the rule reads alike at 0+00 and at survey
// stations, and a row's figures can be worked on the decimals, a few
// additions a row (QuadraticSteps).
#include "frame/core/TypedDecimal.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace velmora {

// Whether an interval can step from the first end to the last: positive,
// finite, and no smaller than 1e-13 of the stations' size (1e-13 for
// stations below 1), so that neighbouring rows are distinct stations.
bool UsableInterval(double interval, double first, double last);

class TableStations {
public:
    // The stations between first and last (first < last) at the interval,
    // with the additional stations (any order, repeats and stations outside
    // the ends ignored). Throws CalcError when the interval is not usable
    // (UsableInterval) or the stations are too large for it.
    TableStations(double first, double last, double interval, std::vector<double> additional);

    const Decimal& First() const { return first_; }
    const Decimal& Last() const { return last_; }
    const Decimal& Interval() const { return interval_; }

    // Regular row k is the multiple (j0 + k) i, j0 i the smallest multiple
    // above the first end; the written ones are k in [FirstWritten, EndWritten).
    Decimal Regular(std::int64_t k) const { return Decimal::Exact(j0_ + k) * interval_; }
    std::int64_t FirstWritten() const { return kLow_; }
    std::int64_t EndWritten() const { return kHigh_; }
    // The first written count whose station lies more than `distance` past
    // the first end (EndWritten when none does): where a table of two
    // branches passes from one to the other.
    std::int64_t FirstWrittenBeyond(const Decimal& distance) const;

    // Rows between the ends, a count: the written regular rows and the
    // additional stations.
    std::int64_t RowCount() const { return kHigh_ - kLow_ + static_cast<std::int64_t>(additional_.size()); }

    // Visits the rows between the ends in ascending order, at most `limit` of
    // them: regular(k, station, stationValue) for a multiple of the interval,
    // additional(station) for a listed station. A listed station on a written
    // multiple is that multiple's row; one on a multiple that is not written
    // (near an end) keeps its own row. Returns false when rows were left
    // beyond the limit.
    template <class OnRegular, class OnAdditional>
    bool Walk(std::int64_t limit, OnRegular&& regular, OnAdditional&& additional) const;

private:
    Decimal first_, last_, interval_;
    std::int64_t j0_ = 0;
    std::int64_t kLow_ = 0, kHigh_ = 0;
    std::vector<double> additional_;  // strictly between the ends, ascending, each once
};

// a + b u + c u^2, worked exactly along u = u0 + k h for consecutive counts
// k: a step adds the first difference, which itself grows by 2 c h^2, so a
// row costs two additions instead of a handful of products, and the value is
// the same exact decimal.
class QuadraticSteps {
public:
    QuadraticSteps(Decimal a, Decimal b, Decimal c, const Decimal& h)
        : a_(std::move(a)), b_(std::move(b)), c_(std::move(c)), h_(h), growth_(c_ * h * h * Decimal::Exact(2)) {}

    // The value at count k. `u()` gives u at k; it is asked for only when k
    // does not follow the last count asked for.
    template <class U>
    const Decimal& At(std::int64_t k, U&& u) {
        if (k == last_ + 1 && last_ != kNone) {
            value_ += step_;
            if (!growth_.IsZero()) step_ += growth_;
        } else {
            const Decimal at = u();
            value_ = Value(at);
            step_ = b_ * h_ + c_ * (at * h_ * Decimal::Exact(2) + h_ * h_);
        }
        last_ = k;
        return value_;
    }

    // The value at any u, worked afresh.
    Decimal Value(const Decimal& u) const { return a_ + (b_ + c_ * u) * u; }

private:
    static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
    Decimal a_, b_, c_, h_, growth_;
    Decimal value_, step_;
    std::int64_t last_ = kNone;
};

template <class OnRegular, class OnAdditional>
bool TableStations::Walk(std::int64_t limit, OnRegular&& regular, OnAdditional&& additional) const {
    std::int64_t written = 0;
    std::size_t next = 0;
    Decimal x;
    for (std::int64_t k = kLow_; k < kHigh_; ++k) {
        x = k == kLow_ ? Regular(k) : x + interval_;
        const double value = x.ToDouble();
        for (; next < additional_.size() && additional_[next] < value; ++next) {
            if (written++ >= limit) return false;
            additional(additional_[next]);
        }
        while (next < additional_.size() && additional_[next] == value) ++next;
        if (written++ >= limit) return false;
        regular(k, static_cast<const Decimal&>(x), value);
    }
    for (; next < additional_.size(); ++next) {
        if (written++ >= limit) return false;
        additional(additional_[next]);
    }
    return true;
}

}  // namespace velmora
