// Reservoir routing: it throws nothing; a routed table has at most N rows in
// ascending time, every figure within the largest shown value and every text
// plain; each listed interval keeps the storage-indication balance (nothing
// flows in that the table does not store or release); a failure lists no rows.
#include "FuzzSupport.h"
#include "tools/channels/ReservoirRoutingCalc.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest magnitude a cell of the table or the hydrograph brings into a
// storage indication: the balance is checked to a tolerance relative to it.
template <std::size_t N>
double LargestCell(const std::vector<std::array<std::string, N>>& rows, double volumeScale) {
    double largest = 0;
    for (const auto& row : rows)
        for (std::size_t c = 0; c < N; ++c) {
            std::string t = row[c];
            t.erase(0, t.find_first_not_of(" \t"));
            t.erase(t.find_last_not_of(" \t") + 1);
            const auto v = velmora::ReadNumericText(t);
            if (v && std::isfinite(*v)) largest = std::max(largest, std::fabs(*v) * (N == 3 && c == 1 ? volumeScale : 1));
        }
    return largest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines lines(data, size);
    const MeasurementSystem system = lines.Choice(1, 2);
    RoutingInput in;
    in.interval = lines.Next();
    in.intervals = lines.Next();
    const int inflowRows = lines.Choice(0, 12);
    const int storageRows = lines.Choice(0, 12);
    for (int r = 0; r < inflowRows; ++r) in.inflow.push_back({lines.Next(), lines.Next()});
    for (int r = 0; r < storageRows; ++r) in.storage.push_back({lines.Next(), lines.Next(), lines.Next()});

    RoutingResult result;
    try {
        result = RouteReservoir(in, system);
    } catch (...) {
        fuzz::Fail("routing threw", in.intervals);
    }
    if (result.status.empty()) fuzz::Fail("no status", in.intervals);
    if (result.outcome != RoutingResult::Outcome::Routed && !result.rows.empty())
        fuzz::Fail("rows listed after a failure", result.status);
    const auto n = ReadNumericText(in.intervals);
    if (n && !result.rows.empty() && static_cast<double>(result.rows.size()) > std::max(*n, 0.0) + 0.5)
        fuzz::Fail("more rows than intervals", in.intervals);
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const RoutedRow& row = result.rows[i];
        if (i > 0 && row.time < result.rows[i - 1].time) fuzz::Fail("times not ascending", in.intervals);
        for (double v : {row.time, row.inflow, row.stage, row.volume, row.outflow}) fuzz::CheckShown(v, "routed value");
        for (const std::string& text : RoutedRowTexts(row, system))
            fuzz::CheckShownText(text, "routed text", fuzz::ShownTextLength);
    }
    if (result.outcome == RoutingResult::Outcome::Routed && result.rows.size() > 1) {
        const double seconds = 60 * (result.intervalReset ? 1.0 : ReadEntryNumber(in.interval));
        const double scale = 1 + 4 * (LargestCell(in.storage, 2 / seconds) + LargestCell(in.inflow, 1));
        const auto stored = [seconds](const RoutedRow& r) { return 2 * r.volume / seconds; };
        for (std::size_t i = 1; i < result.rows.size(); ++i) {
            const RoutedRow& a = result.rows[i - 1];
            const RoutedRow& b = result.rows[i];
            const double in1 = a.inflow + b.inflow + stored(a) - a.outflow;
            if (std::fabs(stored(b) + b.outflow - in1) > 1e-6 * scale)
                fuzz::Fail("storage indication out of balance", RoutedRowTexts(b, system)[0]);
        }
    }
    if (result.peaksShown)
        for (const std::string& text : result.peakTexts) fuzz::CheckShownText(text, "peak text", fuzz::ShownTextLength);
    return 0;
}
