// Pipes in parallel: only CalcError escapes; a solved split is finite, plain,
// at most 1e12 and adds up to the total flow.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/pipes/ParallelPipesCalc.h"

#include <cmath>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    // The system is drawn as 1 or 2 and cast straight to MeasurementSystem.
    const MeasurementSystem system = static_cast<MeasurementSystem>(in.Int(1, 2));
    const double flow = in.Number();
    // From 0 to 11 pipes, each built from four drawn numbers in PipeEntry's member order.
    const int count = static_cast<int>(in.Int(0, 11));
    std::vector<PipeEntry> pipes;
    for (int i = 0; i < count; ++i) pipes.push_back({in.Number(), in.Number(), in.Number(), in.Number()});
    fuzz::OnlyCalcError([&] {
        const ParallelPipesSolution s = SolveParallelPipes(flow, pipes, system);
        // The pass bound is checked before the outcome, so an unsolved search is held to it too.
        if (s.passes > ParallelPipesMaxPasses) fuzz::Fail("more passes than the bound", "");
        if (s.outcome != ParallelPipesSolution::Outcome::Solved) return;
        double sum = 0;
        for (const auto& p : s.pipes) {
            for (double v : {p.flow, p.velocity, p.headLoss}) {
                fuzz::CheckFinite(v, "parallel figure");
                fuzz::CheckShownText(FormatLength(system, v), "parallel figure text");
            }
            sum += p.flow;
        }
        // The split must add up to within 1e-6 of the flow plus 1e-9: a flow of 100 allows a drift
        // of about 0.0001. The test is written as !(<=), so a NaN sum also fails.
        if (!(std::fabs(sum - flow) <= 1e-6 * std::fabs(flow) + 1e-9)) fuzz::Fail("flows do not add up", "");
    });
    return 0;
}
