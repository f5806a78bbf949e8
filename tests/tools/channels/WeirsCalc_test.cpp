/*
 * Checks the weir calculation that solves any one of flow, length, coefficient and head from the
 * other three. The checks cover four paths: the bare solver, its refusals and thrown failures, the
 * grid-row wrapper that writes only the solved cell, and the cell conversion between English and
 * metric units. Values are passed in the order flow, length, coefficient, head.
 */
#include "tools/channels/WeirsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(WeirsCalc, TheWorkedWeirSolvesEachWay) {
    // Worked figure: with a head of 1, flow is 3.33 × 10 × 1 = 33.3, and each of the other three
    // solves recovers its own input from that row.
    EXPECT_EQ(FormatPattern(SolveWeir(WrFlow, {0, 10, 3.33, 1}), "####0.000"), "33.300");
    EXPECT_EQ(FormatPattern(SolveWeir(WrHead, {33.3, 10, 3.33, 0}), "####0.000"), "1.000");
    EXPECT_EQ(FormatPattern(SolveWeir(WrLength, {33.3, 0, 3.33, 1}), "####0.000"), "10.000");
    EXPECT_EQ(FormatPattern(SolveWeir(WrCoefficient, {33.3, 10, 0, 1}), "####0.000"), "3.330");
}

TEST(WeirsCalc, AHeadNotAboveZeroIsRefusedUnlessSought) {
    for (double h : {0.0, -1.0}) {
        // A head of zero or less is refused for every other sought quantity, but not when the head
        // itself is the one being solved.
        for (int q : {WrFlow, WrLength, WrCoefficient}) EXPECT_EQ(WeirRefusal(q, {1, 1, 1, h}), WeirHeadRefusal);
        EXPECT_FALSE(WeirRefusal(WrHead, {1, 1, 1, h}));
    }
}

TEST(WeirsCalc, FailuresThrow) {
    EXPECT_THROW(SolveWeir(WrHead, {33.3, 0, 3.33, 0}), CalcError);    // length 0
    EXPECT_THROW(SolveWeir(WrHead, {-33.3, 10, 3.33, 0}), CalcError);  // negative base
    EXPECT_THROW(SolveWeir(WrLength, {33.3, 0, 0, 1}), CalcError);     // coefficient 0
    // The product of two values near 1e308 overflows a double, so the solve throws instead of
    // returning infinity.
    EXPECT_THROW(SolveWeir(WrFlow, {0, 1e308, 1e308, 1}), CalcError);
    EXPECT_THROW(SolveWeir(WrFlow, {0, 1e7, 1e7, 1}), CalcError);      // beyond the largest shown value
}

TEST(WeirsCalc, TheRowInstanceWritesOnlyTheSolvedCell) {
    const InGridRowInstance instance = WeirRowInstance();
    // The empty first cell is the sought flow; the row result is shown to two decimals, unlike the
    // solver's three.
    const RowSolveOutcome out = SolveRowCells(instance, {"", "10", "3.33", "1"}, WrFlow, EnglishSystem);
    ASSERT_TRUE(out.writes[WrFlow]);
    EXPECT_EQ(out.writes[WrFlow]->text, "33.30");
    EXPECT_FALSE(out.writes[WrLength]);
    EXPECT_EQ(SolveRowCells(instance, {"33.3", "10", "3.33", "0"}, WrFlow, EnglishSystem).refusal, WeirHeadRefusal);
    EXPECT_EQ(WeirCellFormat(WrCoefficient, MetricSystem), "#0.000");
    EXPECT_EQ(WeirCellFormat(WrFlow, MetricSystem), "#0.000");
    EXPECT_EQ(WeirCellFormat(WrHead, EnglishSystem), "###0.00");
}

// The coefficient scales by the square root of a foot: 3.33 × √0.3048 ≈ 1.838.
TEST(WeirsCalc, TheCoefficientConvertsWithTheRootOfAFoot) {
    const char* row[] = {"33.30", "10.00", "3.33", "1.00"};
    const char* metric[] = {"0.943", "3.048", "1.838", "0.305"};
    const char* english[] = {"33.30", "10.00", "3.330", "1.00"};
    RowCells metricValues;
    for (int c = 0; c < 4; ++c) {
        const auto m = ConvertWeirCell(c, row[c], MetricSystem);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->text, metric[c]) << c;
        // The stored value keeps full precision, not the rounded text, so the round trip returns
        // the typed figure.
        metricValues[static_cast<size_t>(c)] = m->value;
        const auto e = ConvertWeirCell(c, m->value, EnglishSystem);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->text, english[c]) << c;
        EXPECT_DOUBLE_EQ(*ReadNumericText(e->value), *ReadNumericText(row[c])) << c;
    }
    // The converted row still holds the relation: its flow solves to the same figure.
    const RowSolveOutcome out = SolveRowCells(WeirRowInstance(), metricValues, WrFlow, MetricSystem);
    EXPECT_EQ(out.writes[WrFlow]->text, "0.943");
    // Unreadable or empty text yields no conversion result.
    EXPECT_FALSE(ConvertWeirCell(WrFlow, "abc", MetricSystem));
    EXPECT_FALSE(ConvertWeirCell(WrCoefficient, "", MetricSystem));
}

}  // namespace
}  // namespace velmora
