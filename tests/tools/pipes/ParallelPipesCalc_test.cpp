/*
 * Checks SolveParallelPipes against worked English and metric examples, its pass counts, and its
 * Singular, NoFlow, NoConvergence and thrown-CalcError results. The solver splits a total flow
 * among one to ten pipes so that every pipe ends at the same head loss. Each case compares the
 * figures as FormatLength shows them, so the expected strings fix both the split and its rounding
 * in each unit system.
 */
#include "tools/pipes/ParallelPipesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::parallel_pipes_calc_test {
namespace {

using Outcome = ParallelPipesSolution::Outcome;

// Turns each solved pipe into one "flow velocity headLoss" string, in the order of s.pipes, so a
// whole solution compares as a list; English figures show two decimals and metric three.
std::vector<std::string> Shown(const ParallelPipesSolution& s, MeasurementSystem system) {
    std::vector<std::string> out;
    for (const auto& p : s.pipes)
        out.push_back(FormatLength(system, p.flow) + " " + FormatLength(system, p.velocity) + " " +
                      FormatLength(system, p.headLoss));
    return out;
}

TEST(ParallelPipesCalc, WorkedExamplesGiveTheEqualLossSplit) {
    // One worked problem: its unit system, the total flow, its pipes as diameter, length,
    // Manning's n and minor loss coefficient, and the expected shown line of each pipe.
    struct Case {
        MeasurementSystem system;
        double flow;
        std::vector<PipeEntry> pipes;
        std::vector<std::string> shown;
    };
    // In each case the split flows add back to the total, e.g. 327.63 + 672.37 = 1000 and 195.328
    // + 404.672 = 600; two equal pipes take half each, and a lone pipe takes all of it.
    const Case cases[] = {
        {EnglishSystem, 1000, {{8, 1000, 0.013, 0}, {12, 2000, 0.013, 2}}, {"327.63 2.09 3.65", "672.37 1.91 3.65"}},
        // Settled: the passes' tolerance left 195.329 and 0.415 here.
        {MetricSystem, 600, {{100, 300, 0.013, 0}, {150, 600, 0.013, 2}},
         {"195.328 0.414 1.192", "404.672 0.382 1.192"}},
        {EnglishSystem, 500, {{6, 500, 0.012, 1}, {6, 500, 0.012, 1}}, {"250.00 2.84 4.32", "250.00 2.84 4.32"}},
        {EnglishSystem, 300, {{6, 500, 0.012, 1}}, {"300.00 3.40 6.23"}},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's total flow.
        SCOPED_TRACE(c.flow);
        const ParallelPipesSolution s = SolveParallelPipes(c.flow, c.pipes, c.system);
        // A case that does not solve ends the whole test here, as ASSERT returns from the test
        // function.
        ASSERT_EQ(s.outcome, Outcome::Solved);
        EXPECT_EQ(Shown(s, c.system), c.shown);
    }
    // The passes still decide: the example's iteration ends at pass 35.
    EXPECT_EQ(SolveParallelPipes(1000, cases[0].pipes, EnglishSystem).passes, 35);
    // With a single pipe the whole flow is that pipe's, and the solver reports one pass.
    EXPECT_EQ(SolveParallelPipes(448.8, {{6, 500, 0.012, 1}}, EnglishSystem).passes, 1);
}

// Ten pipes, the most allowed, with growing diameter, length and minor loss coefficient: their
// flows must add to 2000 and their losses must match the first pipe's within 1e-9.
TEST(ParallelPipesCalc, TenPipesShareTheFlow) {
    std::vector<PipeEntry> pipes;
    for (int i = 0; i < 10; ++i) pipes.push_back({4.0 + i, 500.0 + 100 * i, 0.013, 0.5 * i});
    const ParallelPipesSolution s = SolveParallelPipes(2000, pipes, EnglishSystem);
    ASSERT_EQ(s.outcome, Outcome::Solved);
    double sum = 0;
    for (const auto& p : s.pipes) {
        sum += p.flow;
        EXPECT_NEAR(p.headLoss, s.pipes[0].headLoss, 1e-9);
    }
    EXPECT_NEAR(sum, 2000, 1e-9);
}

// A zero-length pipe makes the system Singular, and a zero total flow gives NoFlow.
TEST(ParallelPipesCalc, ALosslessPipeMakesTheSystemSingularAndZeroFlowWaits) {
    EXPECT_EQ(SolveParallelPipes(1000, {{8, 0, 0.013, 0}, {12, 2000, 0.013, 2}}, EnglishSystem).outcome,
              Outcome::Singular);
    EXPECT_EQ(SolveParallelPipes(0, {{8, 1000, 0.013, 0}}, EnglishSystem).outcome, Outcome::NoFlow);
    // A negative flow (pasted past the key filter) meets no tolerance and runs out of passes.
    const ParallelPipesSolution negative =
        SolveParallelPipes(-1000, {{8, 1000, 0.013, 0}, {12, 2000, 0.013, 2}}, EnglishSystem);
    EXPECT_EQ(negative.outcome, Outcome::NoConvergence);
    // The run stops at 50 passes, the limit it reaches when no pass meets the tolerance.
    EXPECT_EQ(negative.passes, 50);
}

// These inputs throw CalcError instead of returning an outcome: a zero diameter, no pipes at all,
// and eleven pipes.
TEST(ParallelPipesCalc, ZeroDiameterAndPipeCountsOutsideOneToTenFail) {
    EXPECT_THROW(SolveParallelPipes(1000, {{0, 1000, 0.013, 0}}, EnglishSystem), CalcError);
    EXPECT_THROW(SolveParallelPipes(1000, {}, EnglishSystem), CalcError);
    EXPECT_THROW(SolveParallelPipes(1000, std::vector<PipeEntry>(11, {8, 1000, 0.013, 0}), EnglishSystem), CalcError);
}

}  // namespace
}  // namespace velmora::parallel_pipes_calc_test
