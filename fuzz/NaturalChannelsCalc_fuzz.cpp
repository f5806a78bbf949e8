// The irregular-section solve: only CalcError escapes; a solve gives a
// finite value and figures no larger than 1e12, every text plain, the regime
// of its Froude number and at most 50 search passes; anything else ends on
// one of the calculation's own messages. A solved surface is settled: the
// flow there is Q, or Q lies between it and the flow at a neighbouring double.
#include "FuzzSupport.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "tools/channels/NaturalChannelsCalc.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

// The halving stops early only where the section cannot be worked: a wet
// segment of roughness 0 or sums that overflow.
void CheckSettled(const velmora::NaturalChannelInput& input, double ws) {
    using namespace velmora;
    std::vector<SectionPoint> points;
    for (const SectionRow& row : input.rows) {
        const auto x = SectionCellNumber(row[0]), e = SectionCellNumber(row[1]), n = SectionCellNumber(row[2]);
        if (!x || !e || !n) continue;
        if (*n == 0) return;
        points.push_back({*x, *e, *n});
    }
    const double Q = ReadEntryNumber(input.flow), S = ReadEntryNumber(input.slope);
    const double k = ManningKOrOne(input.system);
    const auto flow = [&](double at) { return Finite(CheckedPow(S, 0.5) * WettedSection(points, at, k).Conveyance); };
    fuzz::CheckSettled(ws, Q, flow, "water surface not settled");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    // One entry a line: what to solve for (0 depth, 1 flow, 2 slope), the
    // system, the three entry texts, the number of rows, then three cells a row.
    fuzz::Lines in(data, size);
    NaturalChannelInput input;
    input.solveFor = static_cast<SolveFor>(in.Choice(0, 2));
    input.system = in.Choice(1, 2);
    input.depth = in.Next();
    input.flow = in.Next();
    input.slope = in.Next();
    const int rows = in.Choice(0, 120);
    for (int r = 0; r < rows && !in.Empty(); ++r) input.rows.push_back({in.Next(), in.Next(), in.Next()});
    fuzz::OnlyCalcError([&] {
        const NaturalChannelResult r = SolveNaturalChannel(input);
        if (!r.solved) {
            const std::string& m = r.message;
            if (m != NaturalIncompleteText && m != NaturalTooFewPointsText && m != NaturalBelowSectionText &&
                m != NaturalNotDeterminedText)
                fuzz::Fail("failure message", m);
            return;
        }
        for (double v : {r.solvedValue, r.area, r.perimeter, r.velocity, r.froude}) fuzz::CheckShown(v, "figure");
        for (const std::string& s : {r.solvedText, r.areaText, r.perimeterText, r.velocityText, r.froudeText})
            fuzz::CheckShownText(s, "figure text", fuzz::ShownTextLength);
        if (r.regime != NaturalFlowRegime(r.froude)) fuzz::Fail("regime", r.regime);
        if (r.passes > 50) fuzz::Fail("search passes", std::to_string(r.passes));
        if (input.solveFor == SolveFor::Depth) CheckSettled(input, r.waterSurface);
    });
    return 0;
}
