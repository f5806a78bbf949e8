// Reservoir routing: it throws nothing; a routed table has at most N rows in
// ascending time, every figure within the largest shown value and every text
// plain; a failure lists no rows.
#include "FuzzSupport.h"
#include "tools/channels/ReservoirRoutingCalc.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines lines(data, size);
    const MeasurementSystem system = lines.Choice(1, 2);
    RoutingInput in;
    in.interval = lines.Next();
    in.intervals = lines.Next();
    // Long runs take time without finding more: counts past the cap are still tried.
    if (const auto n = ReadNumericText(in.intervals); n && *n > 2000 && *n <= 100000) in.intervals = "2000";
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
    if (result.peaksShown)
        for (const std::string& text : result.peakTexts) fuzz::CheckShownText(text, "peak text", fuzz::ShownTextLength);
    return 0;
}
