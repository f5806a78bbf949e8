// Three-point curve: whatever the six entries hold, only the run's own texts
// come back, the results are plain short numbers, and a centre shown is as far
// from each of the three points as the radius says.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/cogo/ThreePointCurveCalc.h"

#include <algorithm>
#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    ThreePointCurveInput curve;
    for (std::string& e : curve.entries) e = fuzz::RawText(in, 30);

    ThreePointCurveResult r;
    fuzz::OnlyCalcError([&] { r = CalculateThreePointCurve(curve); });

    const std::string& s = r.status;
    if (s != ThreePointWaitingText && s != ThreePointCollinearText && s != ThreePointIdenticalText &&
        s != ThreePointOkText && s != CalculationErrorText)
        fuzz::Fail("status", s);
    if (r.solved != (s == ThreePointOkText)) fuzz::Fail("solved and status disagree", s);
    for (const std::string& t : r.texts) {
        fuzz::CheckShownText(t, "result", 20);
        if (r.solved == t.empty()) fuzz::Fail("results and outcome disagree", t);
    }
    if (!r.solved) return 0;

    fuzz::CheckFinite(r.centreNorth, "centre northing");
    fuzz::CheckFinite(r.centreEast, "centre easting");
    fuzz::CheckFinite(r.radius, "radius");
    double largest = r.radius;
    double p[6];
    for (int i = 0; i < 6; ++i) {
        p[i] = ParseNumber(curve.entries[static_cast<size_t>(i)]);
        largest = std::max(largest, std::fabs(p[i]));
    }
    // Points a few of the smallest doubles apart have a radius no double can
    // hold; any circle through points a chord of 1e-300 apart can be held.
    const double chord = std::max({std::hypot(p[2] - p[0], p[3] - p[1]), std::hypot(p[4] - p[0], p[5] - p[1]),
                                   std::hypot(p[4] - p[2], p[5] - p[3])});
    if (!(r.radius > 0) && (r.radius < 0 || chord > 1e-300)) fuzz::Fail("radius not positive", r.texts[2]);
    for (int k = 0; k < 3; ++k) {
        const double d = std::hypot(p[2 * k] - r.centreNorth, p[2 * k + 1] - r.centreEast);
        if (std::fabs(d - r.radius) > 1e-6 * largest + 1e-9) fuzz::Fail("a point off the circle", r.texts[2]);
    }
    return 0;
}
