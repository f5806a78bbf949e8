// Curve staking: any entries give a table and results whose every text is
// plain and bounded, a table no longer than the cap, or a status.
//
// One input may ask for at most kRowsAsked rows: a table up to the cap takes
// a tenth of a second, and inputs asking for one would keep the fuzzer from
// reaching anything else. An interval that would give more is widened to the
// curve's length over kRowsAsked before the calculation sees it; the cap
// itself is the unit tests' to check.
#include "FuzzSupport.h"
#include "frame/core/AngleText.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/TableLimits.h"
#include "tools/horizontal/CurveStakingCalc.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kRowsAsked = 2000;

// The interval as the calculation will read it, widened so the curve gives
// at most kRowsAsked rows; the text as it came when it asks for fewer or is
// not read as a number at all.
std::string BoundedInterval(const velmora::CurveStakingInput& in) {
    using namespace velmora;
    const double R = std::fabs(ParseNumber(in.radius));
    const auto delta = DmsEntryToDegrees(StripDmsMarks(in.delta), std::numeric_limits<double>::infinity());
    const double interval = ParseNumber(in.interval);
    if (!delta || !std::isfinite(R) || !std::isfinite(*delta) || !std::isfinite(interval)) return in.interval;
    const double length = Pi * R * *delta / 180.0;
    if (!std::isfinite(length) || !(interval > 0) || length / interval <= kRowsAsked) return in.interval;
    return ShortestText(length / kRowsAsked);
}

}  // namespace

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
    input.interval = BoundedInterval(input);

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
