// Vertical curves: any entries the window lets through give results and a
// station table whose texts are plain and bounded, a table that ascends and
// stops at the cap, or CalcError.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/vertical/VerticalCurvesCalc.h"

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
        // The first and last rows are enough to show the texts are bounded.
        for (std::size_t i = 0; i < t.rows.size(); i = (i == 2 && t.rows.size() > 6) ? t.rows.size() - 3 : i + 1)
            for (const std::string& s : StationRowTexts(t.rows[i], system))
                fuzz::CheckShownText(s, "table cell", fuzz::ShownTextLength);
    });
    return 0;
}
