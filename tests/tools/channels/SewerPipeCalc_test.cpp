/*
 * Checks the sewer pipe calculations without any window. SolveSewerPipe takes the four row numbers
 * (flow, diameter, Manning's n, slope) and a unit system, and returns the slot that is sought.
 * SewerPipeRefusal screens the entries before a solve. SewerPipeVelocity and SewerVelocityText
 * give the velocity column. ConvertSewerRow turns a row's flow, diameter and velocity texts into
 * the other system, giving each cell a value and a display text.
 */
#include "tools/channels/SewerPipeCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velmora {
namespace {

// d 12 in, n 0.013, slope 1 %.
RowNumbers Pipe(double q = 0) { return {q, 12, 0.013, 1}; }

TEST(SewerPipeCalc, TheWorkedPipeSolvesEachWayAndBack) {
    // Sets the reference pipe: 12 in, n 0.013 and slope 1 % give about 3.5628 cfs. Solving each
    // other slot from that unrounded flow must return the input it started from.
    const double q = SolveSewerPipe(SpFlow, Pipe(), EnglishSystem);
    EXPECT_NEAR(q, 3.5628047, 5e-7);
    EXPECT_EQ(FormatPattern(q, "#0.00"), "3.56");
    EXPECT_NEAR(SolveSewerPipe(SpDiameter, Pipe(q), EnglishSystem), 12, 1e-9);
    EXPECT_NEAR(SolveSewerPipe(SpRoughness, Pipe(q), EnglishSystem), 0.013, 1e-12);
    EXPECT_NEAR(SolveSewerPipe(SpSlope, Pipe(q), EnglishSystem), 1, 1e-9);
    // The sought slot plays no part.
    RowNumbers junk = Pipe(q);
    // A huge value in the sought slot must not change the result. This shows the solver never
    // reads that slot.
    junk[SpSlope] = 1e308;
    EXPECT_NEAR(SolveSewerPipe(SpSlope, junk, EnglishSystem), 1, 1e-9);
    // 3.5628 cfs over the π·0.5² ≈ 0.785 ft² of a 12 in bore is about 4.536 fps, shown as "4.54".
    EXPECT_EQ(SewerVelocityText(SewerPipeVelocity(q, 12, EnglishSystem)), "4.54");
}

TEST(SewerPipeCalc, MetricTakesMillimetresAndGivesCubicMetres) {
    // In the metric system the diameter is 300 mm. The velocity is 0.0967 over π·0.15² ≈ 0.0707
    // m², about 1.368, shown as "1.37".
    const double q = SolveSewerPipe(SpFlow, {0, 300, 0.013, 1}, MetricSystem);
    EXPECT_NEAR(q, 0.0967008, 5e-7);
    EXPECT_EQ(FormatPattern(q, "#0.000"), "0.097");
    EXPECT_EQ(SewerVelocityText(SewerPipeVelocity(q, 300, MetricSystem)), "1.37");
}

TEST(SewerPipeCalc, OnlyAPositiveNRefusesNothing) {
    for (double n : {0.0, -0.013}) {
        RowNumbers v = Pipe(3);
        v[SpRoughness] = n;
        // A zero or negative n is refused when solving any of the other three quantities.
        for (int q : {SpFlow, SpDiameter, SpSlope}) EXPECT_EQ(SewerPipeRefusal(q, v), SewerRoughnessRefusal) << q;
        // When n itself is sought, its slot is ignored, so a bad n there is not refused.
        EXPECT_FALSE(SewerPipeRefusal(SpRoughness, v));
    }
    EXPECT_FALSE(SewerPipeRefusal(SpFlow, Pipe()));
}

TEST(SewerPipeCalc, WhatCannotBeComputedFailsInsteadOfShowingInfinity) {
    struct Case {
        int quantity;
        RowNumbers values;
    };
    const Case cases[] = {
        {SpDiameter, {3, 0, 0.013, 0}},     // slope 0
        {SpRoughness, {0, 12, 0, 1}},       // flow 0
        {SpSlope, {3, 0, 0.013, 0}},        // diameter 0
        {SpFlow, {0, 12, 0.013, -1}},       // negative slope under the root
        {SpFlow, {0, 1e308, 0.013, 1}},     // overflow
        {SpSlope, {1e11, 1, 0.013, 0}},     // beyond the largest shown value
    };
    // Each case must throw CalcError rather than return an infinite or unshowable number.
    for (const Case& c : cases) EXPECT_THROW(SolveSewerPipe(c.quantity, c.values, EnglishSystem), CalcError);
    // A diameter of 0 has no velocity.
    EXPECT_THROW(SewerPipeVelocity(3, 0, EnglishSystem), CalcError);
    // A unit system of 0 is neither English nor metric, so the solve throws.
    EXPECT_THROW(SolveSewerPipe(SpFlow, Pipe(), 0), CalcError);
    // A slope of 0 gives no flow, without error.
    EXPECT_EQ(SolveSewerPipe(SpFlow, {0, 12, 0.013, 0}, EnglishSystem), 0);
}

// Text that does not read as a number, including "." and the empty string, counts as 0.
TEST(SewerPipeCalc, EntriesReadOnlyWhenNumeric) {
    EXPECT_EQ(SewerEntryNumber("12.5"), 12.5);
    EXPECT_EQ(SewerEntryNumber("1e2"), 100);
    EXPECT_EQ(SewerEntryNumber("abc"), 0);
    EXPECT_EQ(SewerEntryNumber("."), 0);
    EXPECT_EQ(SewerEntryNumber(""), 0);
}

TEST(SewerPipeCalc, ARowConvertsToMetricAndBackToItsValues) {
    // The conversion to metric uses 3.56 × 0.0283168 ≈ 0.1008 → "0.101", 12 × 25.4 = 304.8 →
    // "304.800" and 4.54 × 0.3048 ≈ 1.384 → "1.38".
    const auto metric = ConvertSewerRow("3.56", "12.00", "4.54", MetricSystem);
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->flow->text, "0.101");
    EXPECT_EQ(metric->diameter->text, "304.800");
    EXPECT_EQ(metric->velocity->text, "1.38");
    const auto english = ConvertSewerRow(metric->flow->value, metric->diameter->value, metric->velocity->value,
                                         EnglishSystem);
    ASSERT_TRUE(english);
    // The values are compared as numbers, not as text, because the converted value keeps more
    // digits than its display text.
    EXPECT_DOUBLE_EQ(*ReadNumericText(english->flow->value), 3.56);
    EXPECT_DOUBLE_EQ(*ReadNumericText(english->diameter->value), 12);
    EXPECT_DOUBLE_EQ(*ReadNumericText(english->velocity->value), 4.54);
    EXPECT_EQ(english->flow->text, "3.56");
}

TEST(SewerPipeCalc, RowsWithoutAFlowStayAndBlankCellsOfOthersBecomeZero) {
    // A blank flow, or a unit system that is neither one, gives no converted row at all.
    EXPECT_FALSE(ConvertSewerRow("  ", "12", "4", MetricSystem));
    EXPECT_FALSE(ConvertSewerRow("3", "12", "4", 0));
    const auto row = ConvertSewerRow("3", "", "", MetricSystem);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->diameter->text, "0.000");
    EXPECT_EQ(ConvertSewerRow("3", "", "", EnglishSystem)->velocity->text, "0.00");
    // A cell whose conversion would be shown beyond the largest shown value has none.
    const auto tooLarge = ConvertSewerRow("3", "99999999999", "", MetricSystem);
    // 99,999,999,999 in × 25.4 is about 2.54e12 mm, so only the diameter cell is left empty. The
    // flow and velocity still convert.
    EXPECT_FALSE(tooLarge->diameter);
    EXPECT_TRUE(tooLarge->flow && tooLarge->velocity);
    EXPECT_TRUE(row->flow && row->diameter && row->velocity);
}

}  // namespace
}  // namespace velmora
