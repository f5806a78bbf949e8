#include "tools/channels/ReservoirRoutingCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/TableLimits.h"
#include "frame/core/TypedLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace velmora {

namespace {

constexpr double CfsPerCms = 35.3146667215;
constexpr double MetresPerFoot = 0.3048;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A cell's number: none for a blank or non-numeric text (or one beyond the range of a double).
std::optional<double> CellNumber(const std::string& text) {
    const std::optional<double> v = ReadNumericText(Trimmed(text));
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// 1 + the last row whose first keyColumns cells are numbers; 0 when none is.
template <std::size_t N>
int EntryCount(const std::vector<std::array<std::string, N>>& rows, std::size_t keyColumns) {
    for (std::size_t r = rows.size(); r-- > 0;) {
        bool complete = true;
        for (std::size_t c = 0; c < keyColumns && complete; ++c) complete = CellNumber(rows[r][c]).has_value();
        if (complete) return static_cast<int>(r) + 1;
    }
    return 0;
}

// The rows in ascending order of their first cell's number, rows without one last; stable.
template <std::size_t N>
std::vector<std::array<std::string, N>> SortedByFirstCell(const std::vector<std::array<std::string, N>>& rows) {
    std::vector<std::optional<double>> keys(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) keys[r] = CellNumber(rows[r][0]);
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (!keys[a]) return false;
        if (!keys[b]) return true;
        return *keys[a] < *keys[b];
    });
    std::vector<std::array<std::string, N>> sorted;
    sorted.reserve(rows.size());
    for (std::size_t r : order) sorted.push_back(rows[r]);
    return sorted;
}

// A cell the routing must read: blank or text fails the run.
double RequiredNumber(const std::string& text) {
    const std::optional<double> v = CellNumber(text);
    if (!v) throw CalcError("cell is not a number");
    return *v;
}

struct StoragePoint {
    double stage = 0, volume = 0, outflow = 0, indication = 0;
};

struct StorageState {
    double stage = 0, volume = 0, outflow = 0;
};

// The inflow at time x, linear between the points (the origin (0, 0) first);
// at or beyond the last time, the last flow. The point it interpolates
// towards is the first whose time lies beyond x, which for a later x is never
// an earlier point: the routing's rising times walk the points once.
class InflowHydrograph {
public:
    explicit InflowHydrograph(std::vector<std::array<double, 2>> points) : points_(std::move(points)) {}

    double At(double x) {
        if (x < last_) next_ = 1;
        last_ = x;
        while (next_ < points_.size() && !(x < points_[next_][0])) ++next_;
        if (next_ == points_.size()) return points_.back()[1];
        const auto& a = points_[next_ - 1];
        const auto& b = points_[next_];
        // The typed points and the time (a whole number of typed intervals,
        // read back as its decimal) on the decimals: a flow of exactly 47.705
        // on a falling limb shows as that half.
        const std::optional<double> flow = DecimalLineValue(a[0], a[1], b[0], b[1], x);
        if (!flow) throw CalcError("two inflow points at one time");
        return *flow;
    }

private:
    std::vector<std::array<double, 2>> points_;
    std::size_t next_ = 1;
    double last_ = -std::numeric_limits<double>::infinity();
};

// An indication the table holds no stage for.
struct BeyondTheTable {};

// Stage, volume and outflow for a storage indication, linear between the
// first pair of rows that brackets it from below. Below the origin's
// indication there is nothing to interpolate from; above the last row's the
// table holds no storage for it.
class StorageIndicationTable {
public:
    explicit StorageIndicationTable(std::vector<StoragePoint> table) : table_(std::move(table)) {
        // A table whose indications rise row by row (the usual one) is searched by halving.
        ascending_ = std::is_sorted(table_.begin(), table_.end(),
                                    [](const StoragePoint& a, const StoragePoint& b) { return a.indication < b.indication; });
    }

    StorageState LookUp(double x) const {
        if (x < table_.front().indication) throw CalcError("storage indication below the table");
        std::size_t j = 1;
        if (ascending_) {
            j = static_cast<std::size_t>(
                std::upper_bound(table_.begin() + 1, table_.end(), x,
                                 [](double v, const StoragePoint& p) { return v < p.indication; }) -
                table_.begin());
        } else {
            while (j < table_.size() && !(x < table_[j].indication)) ++j;
        }
        if (j == table_.size()) {
            const StoragePoint& last = table_.back();
            if (x > last.indication) throw BeyondTheTable{};
            return {last.stage, last.volume, last.outflow};
        }
        const StoragePoint& a = table_[j - 1];
        const StoragePoint& b = table_[j];
        const double f = CheckedDiv(x - a.indication, b.indication - a.indication);
        return {Finite(a.stage + (b.stage - a.stage) * f), Finite(a.volume + (b.volume - a.volume) * f),
                Finite(a.outflow + (b.outflow - a.outflow) * f)};
    }

private:
    std::vector<StoragePoint> table_;
    bool ascending_ = false;
};

std::string LengthText(double value, MeasurementSystem system) {
    return FormatPattern(value, DisplayFormatFor(system, "Length"));
}

// The number of intervals: the default for an empty entry, else the entry's
// number rounded half to even; text fails the run.
double IntervalCount(const std::string& text) {
    const std::string t = Trimmed(text);
    if (t.empty()) return static_cast<double>(RoutingDefaultIntervals);
    const std::optional<double> v = ReadNumericText(t);
    if (!v || !std::isfinite(*v)) throw CalcError("number of intervals is not a number");
    return RoundHalfEven(*v, 0);
}

}  // namespace

RoutingFactors RoutingFactorsTo(MeasurementSystem system) {
    const double feetPerMetre = 1 / MetresPerFoot;
    if (system == EnglishSystem) return {CfsPerCms, feetPerMetre, feetPerMetre * feetPerMetre * feetPerMetre};
    return {1 / CfsPerCms, MetresPerFoot, MetresPerFoot * MetresPerFoot * MetresPerFoot};
}

std::array<std::string, 5> RoutedRowTexts(const RoutedRow& row, MeasurementSystem system) {
    return {FormatPattern(row.time, "###0.0"), FormatPattern(row.inflow, "###0.00"), LengthText(row.stage, system),
            LengthText(row.volume, system), LengthText(row.outflow, system)};
}

RoutingResult RouteReservoir(const RoutingInput& in, MeasurementSystem system) {
    RoutingResult result;
    // The maxima so far, shown by the result fields after every interval.
    bool anyInterval = false;
    const auto showPeaks = [&] {
        if (!anyInterval) return;
        result.peaksShown = true;
        result.peakTexts = {FormatPattern(result.peakTime, "###0.0"), LengthText(result.peakStage, system),
                            LengthText(result.peakVolume, system), LengthText(result.peakOutflow, system)};
    };
    const auto fail = [&](RoutingResult::Outcome outcome, const char* text) {
        result.outcome = outcome;
        result.status = text;
        result.rows.clear();
        showPeaks();
        return result;
    };

    try {
        const double n = IntervalCount(in.intervals);
        if (n > static_cast<double>(TableRowCap))
            return fail(RoutingResult::Outcome::TooManyIntervals, RoutingTooManyIntervalsText);
        const std::int64_t intervals = n > 0 ? static_cast<std::int64_t>(n) : 0;

        if (in.inflow.empty()) throw CalcError("no inflow rows");
        const std::string firstTimeText = Trimmed(in.inflow.front()[0]);
        const double firstInflowTime = firstTimeText.empty() ? 0 : RequiredNumber(firstTimeText);

        const int inflowCount = EntryCount(in.inflow, 2);
        const int storageCount = EntryCount(in.storage, 2);
        if (inflowCount < 2) {
            result.outcome = RoutingResult::Outcome::TooFewInflow;
            result.status = RoutingTooFewInflowText;
            return result;
        }
        // The origin point (time 0, flow 0) precedes the entered ones.
        std::vector<std::array<double, 2>> inflow{{0, 0}};
        const auto inflowRows = SortedByFirstCell(in.inflow);
        for (int i = 0; i < inflowCount; ++i)
            inflow.push_back({RequiredNumber(inflowRows[i][0]), RequiredNumber(inflowRows[i][1])});

        if (storageCount < 2) {
            result.outcome = RoutingResult::Outcome::TooFewStorage;
            result.status = RoutingTooFewStorageText;
            return result;
        }
        // The origin row (stage 0, volume 0, outflow 0) precedes the entered ones.
        std::vector<StoragePoint> storage{{}};
        const auto storageRows = SortedByFirstCell(in.storage);
        for (int i = 0; i < storageCount; ++i)
            storage.push_back({RequiredNumber(storageRows[i][0]), RequiredNumber(storageRows[i][1]),
                               RequiredNumber(storageRows[i][2]), 0});

        double dt = in.interval.empty() ? 0 : ReadEntryNumber(in.interval);
        if (!(dt > 0)) {
            dt = 1;
            result.intervalReset = true;
        }
        const double seconds = Finite(60 * dt);
        for (StoragePoint& p : storage) p.indication = Finite(CheckedDiv(2 * p.volume, seconds) + p.outflow);
        const StorageIndicationTable table(std::move(storage));
        InflowHydrograph hydrograph(std::move(inflow));

        // The rows are listed as they are routed: from the first inflow time on (a
        // time a rounding below it still counts), at most N of them.
        const double from = firstInflowTime - 1e-9 * std::max(1.0, std::fabs(firstInflowTime));
        result.rows.reserve(static_cast<std::size_t>(intervals));
        const auto list = [&](const RoutedRow& row) {
            if (static_cast<std::int64_t>(result.rows.size()) < intervals && row.time >= from) result.rows.push_back(row);
        };

        // The start state is what the table gives for an empty reservoir's indication.
        const StorageState start = table.LookUp(0);
        double i1 = hydrograph.At(0);
        double s1 = start.volume, o1 = start.outflow;
        list({0, CheckedShown(i1), CheckedShown(start.stage), CheckedShown(s1), CheckedShown(o1)});

        for (std::int64_t k = 1; k <= intervals; ++k) {
            const double t = CheckedShown(static_cast<double>(k) * dt);
            const double i2 = CheckedShown(hydrograph.At(t));
            const double x = Finite(i1 + i2 + CheckedDiv(2 * s1, seconds) - o1);
            const StorageState end = table.LookUp(x);
            list({t, i2, CheckedShown(end.stage), CheckedShown(end.volume), CheckedShown(end.outflow)});
            anyInterval = true;
            if (end.stage > result.peakStage) result.peakStage = end.stage;
            if (end.volume > result.peakVolume) result.peakVolume = end.volume;
            if (end.outflow > result.peakOutflow) {
                result.peakOutflow = end.outflow;
                result.peakTime = t;
            }
            i1 = i2;
            s1 = end.volume;
            o1 = end.outflow;
        }
        showPeaks();

        result.outcome = RoutingResult::Outcome::Routed;
        result.status = RoutingOkText;
        return result;
    } catch (const BeyondTheTable&) {
        return fail(RoutingResult::Outcome::ExceedsTable, RoutingExceedsTableText);
    } catch (const CalcError&) {
        return fail(RoutingResult::Outcome::Failed, RoutingFailedText);
    }
}

}  // namespace velmora
