// Unsymmetrical vertical curves: any entries give results and a table whose
// texts are plain and bounded, a table that ascends and stops at the cap, or
// a status; and a short table of plain decimals shows in every row, and in
// its results, what the curve's formulas give worked exactly.
#include "FuzzSupport.h"
#include "VerticalCurveFuzz.h"
#include "frame/core/TableLimits.h"
#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"

namespace {

using velmora::fuzz::CheckShownAsExact;
using velmora::fuzz::PlainDecimal;
using velmora::test::Ratio;

void CheckAgainstOracle(const velmora::AsymmetricCurveInput& in, const velmora::AsymmetricCurveResult& r) {
    using namespace velmora::test;
    std::vector<Ratio> typed;
    for (const auto& v : {in.piStation, in.piElevation, in.beginStation, in.beginGrade, in.endStation, in.endGrade,
                          in.interval}) {
        const auto plain = PlainDecimal(*v);
        if (!plain) return;
        typed.push_back(*plain);
    }
    std::vector<Ratio> custom;
    for (double s : in.customStations) {
        const auto plain = PlainDecimal(s);
        if (!plain) return;
        custom.push_back(*plain);
    }
    if (typed[2].Sign() < 0) return;  // station texts of negative stations are not the oracle's
    try {
        const AsymmetricCurveOracle oracle({typed[0], typed[1], typed[2], typed[3], typed[4], typed[5]});
        const int decimals = in.system == 1 ? 2 : 3;
        const std::vector<Ratio> stations = OracleStations(typed[2], typed[4], typed[6], custom);
        if (stations.size() != r.rows.size()) velmora::fuzz::Fail("rows other than the oracle's", r.rows.back().stationText);
        for (std::size_t n = 0; n < stations.size(); ++n) {
            const velmora::AsymmetricCurveRow& row = r.rows[n];
            const Ratio x = stations[n] / Ratio(100);
            if (row.stationText != ShownStation(stations[n], in.system)) velmora::fuzz::Fail("row station", row.stationText);
            const Ratio elevation = oracle.Elevation(x);
            const Ratio grade = n == 0 ? typed[3] : (n + 1 == stations.size() ? typed[5] : oracle.Slope(x));
            CheckShownAsExact(row.elevationText, ShownText(elevation, decimals), elevation, decimals, "row elevation");
            CheckShownAsExact(row.gradeText, ShownText(grade, decimals) + " %", grade, decimals, "row grade");
        }
        CheckShownAsExact(r.correctionText, oracle.CorrectionText(in.system), oracle.Correction(), decimals, "correction");
        const AsymmetricCurveOracle::Extreme extreme = oracle.ExtremeTexts(in.system);
        if (extreme.found != r.hasExtreme) velmora::fuzz::Fail("extreme found", r.extremeStationText);
        if (extreme.found) {
            CheckShownAsExact(r.extremeStationText, extreme.station, extreme.stationValue, decimals, "extreme station");
            CheckShownAsExact(r.extremeElevationText, extreme.elevation, extreme.elevationValue, decimals, "extreme elevation");
            if (extreme.low != r.extremeIsLow) velmora::fuzz::Fail("low or high", r.extremeElevationText);
        }
    } catch (const RatioOverflow&) {
        // Figures beyond 128 bits: nothing the oracle can say.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    AsymmetricCurveInput input;
    input.system = in.Choice(1, 2);
    input.piStation = in.Number();
    input.piElevation = in.Number();
    input.beginStation = in.Number();
    input.beginGrade = in.Number();
    input.endStation = in.Number();
    input.endGrade = in.Number();
    input.interval = in.Number();
    while (!in.Empty() && input.customStations.size() < 16)
        if (const auto c = in.Number()) input.customStations.push_back(*c);

    AsymmetricCurveResult r;
    fuzz::OnlyCalcError([&] { r = CalculateAsymmetricVerticalCurve(input); });
    for (const std::string* t : {&r.lengthText, &r.correctionText, &r.extremeStationText, &r.extremeElevationText})
        fuzz::CheckShownText(*t, "curve result", fuzz::ShownTextLength);
    if (static_cast<std::int64_t>(r.rows.size()) > TableRowCap) fuzz::Fail("table passed the cap", "");
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        if (i > 0 && !(r.rows[i - 1].station < r.rows[i].station)) fuzz::Fail("table rows do not ascend", r.rows[i].stationText);
        if (i < 3 || i + 3 >= r.rows.size())
            for (const std::string* t : {&r.rows[i].stationText, &r.rows[i].elevationText, &r.rows[i].gradeText})
                fuzz::CheckShownText(*t, "table cell", fuzz::ShownTextLength);
    }
    // A short solved table is held to the oracle row by row.
    // (The oracle visits every multiple, also those near the ends that are no rows.)
    if (r.solved && r.rows.size() <= 400 && *input.endStation - *input.beginStation <= 1000 * *input.interval)
        CheckAgainstOracle(input, r);
    // The additional-station list stays in station order.
    std::vector<std::string> items;
    for (double s : input.customStations)
        AddAsymmetricCustomStation(items, s, r.workingBvc.value_or(0), r.workingEvc.value_or(0), input.system);
    for (const std::string& item : items) fuzz::CheckShownText(item, "additional station", fuzz::ShownTextLength);
    return 0;
}
