// Area on spirals: whatever the six entries hold, the run ends (no more than
// the capped number of points), only its own texts come back, and a measured
// area is a plain number.
#include "FuzzSupport.h"
#include "frame/core/SurveyGeometry.h"
#include "tools/cogo/AreaBySpiralsCalc.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    SpiralAreaInput spiral;
    spiral.system = in.Bool() ? 2 : 1;
    for (std::string& e : spiral.entries) e = fuzz::RawText(in, 24);
    SpiralAreaResult r;
    fuzz::OnlyCalcError([&] { r = CalculateSpiralArea(spiral); });
    const std::string& s = r.status;
    if (s != SpiralAreaWaitingText && s != SpiralAreaOkText && s != SpiralLengthOrderText &&
        s != SpiralAngleTooLargeText)
        fuzz::Fail("status", s);
    const bool measured = r.outcome == SpiralAreaOutcome::Measured;
    if (measured != (s == SpiralAreaOkText)) fuzz::Fail("outcome and status disagree", s);
    for (const std::string& t : r.results) {
        fuzz::CheckShownText(t, "area text", 24);
        if (measured == t.empty()) fuzz::Fail("results and outcome disagree", t);
    }
    if (!measured) return 0;
    fuzz::CheckFinite(r.area, "area");
    if (r.points < 2 || r.points > MaxSpiralAreaPoints) fuzz::Fail("point count", std::to_string(r.points));
    if (!(r.step > 0)) fuzz::Fail("step not positive", std::to_string(r.step));
    return 0;
}
