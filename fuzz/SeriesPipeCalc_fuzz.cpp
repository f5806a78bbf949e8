// Pipes in series: only CalcError escapes, every figure and text shown is
// finite, plain and at most 1e12, and the totals are the pipes' sums as they
// stand, left for the boxes to round once.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/pipes/SeriesPipeCalc.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const MeasurementSystem system = static_cast<MeasurementSystem>(in.Int(1, 2));
    const double flow = in.Number();
    // From 0 to 12 pipes; with none, the solver must still return an empty result list.
    const int count = static_cast<int>(in.Int(0, 12));
    std::vector<PipeEntry> pipes;
    for (int i = 0; i < count; ++i) pipes.push_back({in.Number(), in.Number(), in.Number(), in.Number()});
    fuzz::OnlyCalcError([&] {
        const SeriesPipesSolution s = SolveSeriesPipes(flow, pipes, system);
        if (s.pipes.size() != pipes.size()) fuzz::Fail("one result per pipe", "");
        // The column picks the written format, and each figure must be plain both in that format
        // and through FormatLength.
        auto shown = [system](double v, int column) {
            fuzz::CheckFinite(v, "series figure");
            fuzz::CheckShownText(FormatPattern(v, SeriesWrittenFormat(column, system)), "series figure text");
            fuzz::CheckShownText(FormatLength(system, v), "series figure text");
        };
        for (const auto& p : s.pipes) {
            // Friction loss, minor loss and velocity are held to the formats of columns 4, 5 and
            // 6.
            shown(p.frictionLoss, 4);
            shown(p.minorLoss, 5);
            shown(p.velocity, 6);
        }
        // The sums are rebuilt in pipe order, the order the solver's totals are expected to add
        // in.
        double friction = 0, minor = 0;
        for (const auto& p : s.pipes) {
            friction += p.frictionLoss;
            minor += p.minorLoss;
        }
        // Compared exactly, with no tolerance: the totals must be these very sums, and totalLoss
        // must be minor + friction, so any extra rounding in the solver fails here.
        if (s.frictionTotal != friction || s.minorTotal != minor || s.totalLoss != minor + friction)
            fuzz::Fail("totals are not the sums", FormatLength(system, s.totalLoss));
        // All three totals use column 4's format.
        shown(s.frictionTotal, 4);
        shown(s.minorTotal, 4);
        shown(s.totalLoss, 4);
        // The equivalent diameter uses column 0's format, and its sentence may run to 200
        // characters.
        shown(s.equivalentDiameter, 0);
        fuzz::CheckShownText(EquivalentPipeSentence(s.equivalentDiameter, system), "sentence", 200);
    });
    return 0;
}
