// Spiral intersection: whatever the nine entries hold, whichever the mode and
// system, the search ends within its passes, only the run's own texts come
// back, every shown text is plain and short, and a point found lies within
// the spiral and meets its condition.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/cogo/IntersectingSpiralsCalc.h"

#include <cmath>
#include <string>

namespace {

double Number(const std::string& text) { return velmora::fuzz::WrittenNumber(text, "kept value"); }

}  // namespace

// Seeds are text: the mode (0 Distance, 1 Azimuth), the system (1 or 2), then one entry a line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines lines(data, size);
    SpiralIntersectionInput in;
    in.mode = static_cast<SpiralSearchMode>(lines.Choice(0, 1));
    in.system = lines.Choice(1, 2);
    for (std::string& e : in.entries) e = lines.Next().substr(0, 40);

    SpiralIntersectionResult r;
    fuzz::OnlyCalcError([&] { r = CalculateSpiralIntersection(in); });

    const std::string& s = r.status;
    if (s != SpiralIntersectWaitingText && s != SpiralUnsuccessfulText && s != SpiralIntersectOkText) fuzz::Fail("status", s);
    const bool found = r.outcome == SpiralIntersectOutcome::Found;
    if (found != (s == SpiralIntersectOkText)) fuzz::Fail("outcome and status disagree", s);
    if (r.passes < 0 || r.passes > SpiralSearchPasses) fuzz::Fail("passes", std::to_string(r.passes));
    if (!r.side.empty() && r.side != "Right" && r.side != "Left") fuzz::Fail("side", r.side);

    bool anyShown = false;
    const auto check = [&](const SpiralIntersectValue& v) {
        fuzz::CheckShownText(v.text, "shown text", fuzz::ShownTextLength);
        fuzz::CheckShownText(v.value, "kept value", 400);
        anyShown = anyShown || !v.text.empty();
    };
    for (const SpiralIntersectValue& v : r.fields) check(v);
    for (const SpiralIntersectRow& row : r.rows)
        for (int c = 1; c < SpiralIntersectColumns; ++c) check(row[static_cast<size_t>(c)]);
    if (!found) {
        if (anyShown) fuzz::Fail("results shown after a failure", s);
        return 0;
    }

    fuzz::CheckFinite(r.length, "length");
    const double ls = ReadEntryNumber(in.entries[4]);
    if (!(r.length >= 0 && r.length <= ls)) fuzz::Fail("point outside the spiral", r.fields[0].value);
    if (std::fabs(Number(r.fields[0].value) - r.length) > 1e-9 * (1 + r.length)) fuzz::Fail("kept length", r.fields[0].value);
    for (int row : {0, 1, 2})
        for (int c = 1; c < SpiralIntersectColumns; ++c)
            if (r.rows[static_cast<size_t>(row)][static_cast<size_t>(c)].text.empty() && !(row == 0 && c == 2))
                fuzz::Fail("row not whole", std::to_string(row));
    // In Distance mode the last course is the wanted distance, within the search's stop.
    if (in.mode == SpiralSearchMode::Distance) {
        const SpiralIntersectRow& last = r.rows[r.rows[3][2].value.empty() ? 2 : 3];
        const double d = Number(last[2].value);
        const double wanted = ReadEntryNumber(in.entries[8]);
        if (!(std::fabs(d - wanted) < 0.001 + 1e-9 * std::fabs(wanted))) fuzz::Fail("distance", last[2].value);
    }
    return 0;
}
