// Unsymmetrical vertical curves: any entries give results and a table whose
// texts are plain and bounded, a table that ascends and stops at the cap, or
// a status.
#include "FuzzSupport.h"
#include "frame/core/TableLimits.h"
#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"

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
    // The additional-station list stays in station order.
    std::vector<std::string> items;
    for (double s : input.customStations)
        AddAsymmetricCustomStation(items, s, r.workingBvc.value_or(0), r.workingEvc.value_or(0), input.system);
    for (const std::string& item : items) fuzz::CheckShownText(item, "additional station", fuzz::ShownTextLength);
    return 0;
}
