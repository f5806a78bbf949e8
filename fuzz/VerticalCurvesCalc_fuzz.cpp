// Vertical curves: any entries the window lets through give results and a
// station table whose texts are plain and bounded, a table that ascends from
// its BVC row to its EVC row and stops at the cap, or CalcError; and a short
// table of plain decimals shows in every row what the parabola gives worked
// exactly.
#include "FuzzSupport.h"
#include "VerticalCurveFuzz.h"
#include "frame/core/NumberText.h"
#include "tools/vertical/VerticalCurvesCalc.h"

namespace {

void CheckAgainstOracle(const velmora::VerticalCurveInput& in, double interval, const std::vector<double>& custom,
                        const velmora::StationTable& t, int system) {
    using namespace velmora::test;
    using velmora::fuzz::PlainDecimal;
    std::vector<Ratio> typed;
    for (double v : {in.piStation, in.piElevation, in.g1, in.g2, in.length, interval}) {
        const auto plain = PlainDecimal(v);
        if (!plain) return;
        typed.push_back(*plain);
    }
    std::vector<Ratio> additional;
    for (double s : custom) {
        const auto plain = PlainDecimal(s);
        if (!plain) return;
        additional.push_back(*plain);
    }
    try {
        const SymmetricCurveOracle oracle({typed[0], typed[1], typed[2], typed[3], typed[4]});
        if (oracle.Bvc().Sign() < 0) return;  // station texts of negative stations are not the oracle's
        const std::vector<Ratio> stations = OracleStations(oracle.Bvc(), oracle.Evc(), typed[5], additional);
        if (stations.size() != t.rows.size()) velmora::fuzz::Fail("rows other than the oracle's", "");
        const int decimals = system == 1 ? 2 : 3;
        for (std::size_t n = 0; n < stations.size(); ++n) {
            const auto texts = velmora::StationRowTexts(t.rows[n], system);
            if (texts[0] != ShownStation(stations[n], system)) velmora::fuzz::Fail("row station", texts[0]);
            const Ratio elevation = oracle.Elevation(stations[n]), grade = oracle.Grade(stations[n]);
            velmora::fuzz::CheckShownAsExact(texts[1], ShownText(elevation, decimals), elevation, decimals, "row elevation");
            velmora::fuzz::CheckShownAsExact(texts[2], ShownText(grade, 2) + " %", grade, 2, "row grade");
        }
    } catch (const RatioOverflow&) {
        // Figures beyond 128 bits: nothing the oracle can say.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const int system = in.Choice(1, 2);
    VerticalCurveInput input;
    input.piStation = in.NumberOr(0);
    input.piElevation = in.NumberOr(0);
    input.g1 = in.NumberOr(0);
    input.g2 = in.NumberOr(0);
    input.length = in.NumberOr(0);
    const double interval = in.NumberOr(0);
    std::vector<double> custom;
    while (!in.Empty() && custom.size() < 16)
        if (const auto c = in.Number()) custom.push_back(*c);
    if (!GradeInRange(input.g1) || !GradeInRange(input.g2)) return 0;  // the window refuses them

    fuzz::OnlyCalcError([&] {
        const VerticalCurve c = SolveVerticalCurve(input);
        for (double v : {c.bvc, c.evc, c.extremeStation})
            fuzz::CheckShownText(FormatStation(system, v), "curve station", fuzz::ShownTextLength);
        for (double v : {c.correction, c.extremeElevation})
            fuzz::CheckShownText(FormatLength(system, v), "curve length", fuzz::ShownTextLength);
        const StationTable t = BuildStationTable(c, interval, custom);
        if (static_cast<std::int64_t>(t.rows.size()) > StationTableRowCap + 2) fuzz::Fail("table passed the cap", "");
        for (std::size_t i = 1; i < t.rows.size(); ++i)
            if (!(t.rows[i - 1].station < t.rows[i].station) && !(i + 1 == t.rows.size() && t.capped))
                fuzz::Fail("table rows do not ascend", FormatStation(system, t.rows[i].station));
        // The ends are always rows of their own.
        if (!t.rows.empty() && (t.rows.front().station != c.bvc || t.rows.back().station != c.evc))
            fuzz::Fail("a table without its ends", FormatStation(system, t.rows.front().station));
        // (The oracle visits every multiple, also those near the ends that are no rows.)
        if (!t.capped && t.rows.size() <= 400 && c.evc - c.bvc <= 1000 * interval)
            CheckAgainstOracle(input, interval, custom, t, system);
        // The first and last rows are enough to show the texts are bounded.
        for (std::size_t i = 0; i < t.rows.size(); i = (i == 2 && t.rows.size() > 6) ? t.rows.size() - 3 : i + 1)
            for (const std::string& s : StationRowTexts(t.rows[i], system))
                fuzz::CheckShownText(s, "table cell", fuzz::ShownTextLength);
    });
    return 0;
}
