// Spiral staking: any entries give results and a table whose every text is
// plain and bounded, a table no longer than the cap, or a status.
#include "FuzzSupport.h"
#include "frame/core/TableLimits.h"
#include "tools/horizontal/SpiralStakingCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    SpiralStakingInput input;
    input.system = in.Choice(1, 2);
    // The flag, drawn as 0 or 1, decides whether only the elements are worked.
    const bool elementsOnly = in.Choice(0, 1) == 1;
    input.spiralLength = in.Next();
    input.radius = in.Next();
    input.beginningStation = in.Next();
    input.interval = in.Next();
    input.offset = in.Next();
    input.occupiedStation = in.Next();
    while (!in.Empty() && input.customStations.size() < 16) input.customStations.push_back(in.Next());

    SpiralStakingResult r;
    // If CalculateSpiralStaking throws CalcError, r keeps its default value and the checks below
    // run on that.
    fuzz::OnlyCalcError([&] { r = CalculateSpiralStaking(input, elementsOnly); });
    const SpiralStakingFields& f = r.fields;
    // Every result field is optional, and only the present ones are checked.
    for (const auto* t : {&f.firstEnd, &f.secondEnd, &f.length, &f.parameter, &f.spiralAngle, &f.x, &f.y, &f.offset,
                          &f.direction})
        if (*t) fuzz::CheckShownText(**t, "spiral staking result", fuzz::ShownTextLength);
    // The row count is cast to std::int64_t for the comparison; up to TableRowCap + 1 rows pass.
    if (static_cast<std::int64_t>(r.rows.size()) > TableRowCap + 1) fuzz::Fail("table passed the cap", "");
    // All four texts of every row must be plain and within the shown length.
    for (const StakingRow& row : r.rows)
        for (const std::string* t : {&row.station, &row.deflection, &row.chordFromOccupied, &row.chordFromPrevious})
            fuzz::CheckShownText(*t, "spiral staking row", fuzz::ShownTextLength);
    return 0;
}
