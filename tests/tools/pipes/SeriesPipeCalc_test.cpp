/*
 * These tests exercise SolveSeriesPipes directly and read its solution: friction loss, minor loss
 * and velocity for each pipe, the friction and minor totals, the total loss, and the diameter of
 * one equivalent pipe. The figures are formatted with FormatLength, two decimals in English and
 * three in metric, as the window shows them, and the equivalent diameter is set in the sentence
 * the window displays. The last test lists the inputs for which the solver throws CalcError.
 */
#include "tools/pipes/SeriesPipeCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Each pipe is diameter, length, Manning's N and minor loss coefficient, the grid's four input
// columns.
const std::vector<PipeEntry> kTwoPipes = {{6, 100, 0.013, 0.5}, {8, 200, 0.012, 1}};

// Gives one string per pipe: friction loss, minor loss and velocity, each rounded as the window
// shows it.
std::vector<std::string> Shown(const SeriesPipesSolution& s, MeasurementSystem system) {
    std::vector<std::string> out;
    for (const auto& p : s.pipes)
        out.push_back(FormatLength(system, p.frictionLoss) + " " + FormatLength(system, p.minorLoss) + " " +
                      FormatLength(system, p.velocity));
    return out;
}

TEST(SeriesPipeCalc, TwoPipesInEnglishGiveTheirLossesTotalsAndEquivalentPipe) {
    // A flow of 448.8 gpm.
    const SeriesPipesSolution s = SolveSeriesPipes(448.8, kTwoPipes, EnglishSystem);
    EXPECT_EQ(Shown(s, EnglishSystem), (std::vector<std::string>{"3.18 0.20 5.09", "1.17 0.13 2.86"}));
    // The report prints the minor loss as written, one digit finer.
    EXPECT_EQ(FormatPattern(s.pipes[0].minorLoss, SeriesWrittenFormat(5, EnglishSystem)), "0.201");
    EXPECT_EQ(FormatPattern(s.pipes[1].minorLoss, SeriesWrittenFormat(5, EnglishSystem)), "0.127");
    EXPECT_NEAR(s.frictionTotal, 4.34322, 5e-6);
    EXPECT_NEAR(s.minorTotal, 0.32882, 5e-6);
    EXPECT_NEAR(s.totalLoss, 4.67204, 5e-6);
    // The sentence has two spaces before the unit and one before the full stop.
    EXPECT_EQ(EquivalentPipeSentence(s.equivalentDiameter, EnglishSystem),
              "If this series of pipes was represented by a single pipe, 1000 ft long with a Manning's N of 0.010, the "
              "pipe diameter would be 7.79  in .");
}

TEST(SeriesPipeCalc, TheSamePipesInMetricGiveTheMetricFigures) {
    const std::vector<PipeEntry> metric = {{152.4, 30.48, 0.013, 0.5}, {203.2, 60.96, 0.012, 1}};
    // The same two pipes and flow in metric, with mm, m and L/m; the window test shows 448.8 gpm
    // converted to 1698.893.
    const SeriesPipesSolution s = SolveSeriesPipes(1698.8929, metric, MetricSystem);
    EXPECT_EQ(Shown(s, MetricSystem), (std::vector<std::string>{"0.968 0.061 1.552", "0.356 0.039 0.873"}));
    EXPECT_EQ(EquivalentPipeSentence(s.equivalentDiameter, MetricSystem),
              "If this series of pipes was represented by a single pipe, 1000 m long with a Manning's N of 0.010, the "
              "pipe diameter would be 247.216  mm .");
}

// Each total is kept unrounded, so it is rounded only once, in FormatLength.
TEST(SeriesPipeCalc, TotalsKeepEveryDigitForTheBoxesToRoundOnce) {
    struct Case {
        double flow;
        PipeEntry pipe;
        MeasurementSystem system;
        const char* total;  // a sum rounded to 5 decimals first would show one digit higher
    };
    const Case cases[] = {{6317.3, {300, 100, 0.013, 0}, MetricSystem, "1.185"},
                          {121.2, {4, 300, 0.013, 0.5}, EnglishSystem, "6.11"},
                          {186.6, {100, 100, 0.013, 0.5}, MetricSystem, "0.366"}};
    for (const Case& c : cases) {
        const SeriesPipesSolution s = SolveSeriesPipes(c.flow, {c.pipe}, c.system);
        EXPECT_EQ(FormatLength(c.system, s.totalLoss), c.total) << c.flow;
        // Exact equality: the total loss is the plain sum of the two totals, not a sum of rounded
        // figures.
        EXPECT_EQ(s.totalLoss, s.frictionTotal + s.minorTotal) << c.flow;
    }
}

TEST(SeriesPipeCalc, TheEquivalentPipeOfItselfIsTheSamePipe) {
    // A pipe 1000 long with N 0.010 is the sentence's reference pipe, so its equivalent diameter
    // is its own diameter; FormatLength takes the system as a plain number here.
    EXPECT_EQ(FormatLength(1, SolveSeriesPipes(100, {{12, 1000, 0.010, 0}}, EnglishSystem).equivalentDiameter), "12.00");
    EXPECT_EQ(FormatLength(2, SolveSeriesPipes(100, {{1000, 1000, 0.010, 0}}, MetricSystem).equivalentDiameter),
              "1000.000");
}

TEST(SeriesPipeCalc, ZeroFlowLosesNothingButStillGivesTheEquivalentPipe) {
    // With no flow every loss and velocity is zero, yet the equivalent diameter is the 7.79 found
    // at 448.8 gpm, since it does not depend on the flow.
    const SeriesPipesSolution s = SolveSeriesPipes(0, kTwoPipes, EnglishSystem);
    EXPECT_EQ(Shown(s, EnglishSystem), (std::vector<std::string>{"0.00 0.00 0.00", "0.00 0.00 0.00"}));
    EXPECT_EQ(FormatLength(1, s.equivalentDiameter), "7.79");
}

TEST(SeriesPipeCalc, NoPipeZeroDiameterNoResistanceAndHugeFiguresFail) {
    // The cases are, in order: no pipe, a zero diameter, pipes that all have a zero N, and below,
    // a tiny pipe carrying a huge flow and a system number that is neither English nor Metric.
    EXPECT_THROW(SolveSeriesPipes(448.8, {}, EnglishSystem), CalcError);
    EXPECT_THROW(SolveSeriesPipes(448.8, {{0, 100, 0.013, 0.5}}, EnglishSystem), CalcError);
    EXPECT_THROW(SolveSeriesPipes(448.8, {{6, 100, 0, 0}, {8, 200, 0, 0}}, EnglishSystem), CalcError);
    // A velocity beyond 1e12 ft/s cannot be shown to its digits.
    EXPECT_THROW(SolveSeriesPipes(1e15, {{0.001, 1, 0.013, 0}}, EnglishSystem), CalcError);
    EXPECT_THROW(SolveSeriesPipes(448.8, kTwoPipes, 3), CalcError);
}

}  // namespace
}  // namespace velmora
