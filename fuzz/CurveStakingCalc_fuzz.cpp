// Curve staking: any entries give a table and results whose every text is
// plain and bounded, a table no longer than the cap, or a status.
#include "FuzzSupport.h"
#include "frame/core/TableLimits.h"
#include "tools/horizontal/CurveStakingCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    CurveStakingInput input;
    input.system = in.Choice(1, 2);
    input.radius = in.Next();
    input.delta = in.Next();
    input.beginningStation = in.Next();
    input.interval = in.Next();
    input.offset = in.Next();
    input.occupiedStation = in.Next();
    while (!in.Empty() && input.customStations.size() < 16) input.customStations.push_back(in.Next());

    CurveStakingResult r;
    fuzz::OnlyCalcError([&] { r = CalculateCurveStaking(input); });
    const CurveStakingFields& f = r.fields;
    for (const auto* t : {&f.pcStation, &f.ptStation, &f.radius, &f.length, &f.tangent, &f.delta, &f.chord, &f.offset})
        if (*t) fuzz::CheckShownText(**t, "curve staking result", fuzz::ShownTextLength);
    if (static_cast<std::int64_t>(r.rows.size()) > TableRowCap + 1) fuzz::Fail("table passed the cap", "");
    for (const StakingRow& row : r.rows)
        for (const std::string* t : {&row.station, &row.deflection, &row.chordFromOccupied, &row.chordFromPrevious})
            fuzz::CheckShownText(*t, "curve staking row", fuzz::ShownTextLength);
    return 0;
}
