/*
 * Tests the culvert calculation on its own, without a window. CulvertTable turns a CulvertInput
 * into a list of headwater rows, each with a control label (OC or IC) and a flow, and
 * CulvertRowTexts formats one row for a unit system. Example() gives the worked case: diameter 36
 * in, length 100 ft, n 0.013, entrance-plus-exit coefficient 1.5, inlet coefficient 0.6, outlet
 * invert 99 ft, inlet invert 100 ft, tailwater 0 and a 1 ft increment. Inputs that cannot give a
 * table are expected to throw CalcError rather than return rows.
 */
#include "tools/channels/CulvertsCalc.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::culverts_calc_test {
namespace {

CulvertInput Example() { return {36, 100, 0.013, 1.5, 0.6, 99, 100, 0, 1}; }

using Texts = std::vector<std::string>;

// The inlet invert of 100 plus the 36 in (3 ft) diameter gives the crown at 103, which is the
// first headwater. Sixteen 1 ft steps end at 118, and the control changes from OC to IC at 105.
TEST(CulvertsCalc, TheWorkedTableStartsAtTheInletCrown) {
    const std::vector<CulvertRow> rows = CulvertTable(Example(), EnglishSystem);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(CulvertRowTexts(rows[0], EnglishSystem), (Texts{"103.00", "OC", "38.04"}));
    EXPECT_EQ(CulvertRowTexts(rows[1], EnglishSystem), (Texts{"104.00", "OC", "53.80"}));
    EXPECT_EQ(CulvertRowTexts(rows[2], EnglishSystem), (Texts{"105.00", "IC", "63.67"}));
    EXPECT_EQ(CulvertRowTexts(rows[15], EnglishSystem), (Texts{"118.00", "IC", "138.25"}));
}

// A tailwater of 110 is above the outlet crown (99 + 3 = 102) and the inlet crown (103). The table
// starts at the tailwater itself with zero flow.
TEST(CulvertsCalc, ATailwaterAboveBothCrownsStartsTheTableWithNoFlow) {
    CulvertInput in = Example();
    in.tailwater = 110;
    const std::vector<CulvertRow> rows = CulvertTable(in, EnglishSystem);
    EXPECT_EQ(CulvertRowTexts(rows[0], EnglishSystem), (Texts{"110.00", "IC", "0.00"}));
    EXPECT_EQ(CulvertRowTexts(rows[1], EnglishSystem), (Texts{"111.00", "IC", "34.04"}));
}

// CulvertIncrement maps 0 to 1 and keeps other values. With 0.1 the sixteenth row is 103 + 15 ×
// 0.1 = 104.50.
TEST(CulvertsCalc, AnIncrementOfZeroStepsOneUnit) {
    EXPECT_EQ(CulvertIncrement(0), 1);
    EXPECT_EQ(CulvertIncrement(0.5), 0.5);
    CulvertInput in = Example();
    in.increment = 0;
    const std::vector<CulvertRow> rows = CulvertTable(in, EnglishSystem);
    EXPECT_DOUBLE_EQ(rows[15].headwater, 118);
    // Counted, not added up: the last of sixteen 0.1 steps lands exactly.
    in.increment = 0.1;
    EXPECT_EQ(CulvertRowTexts(CulvertTable(in, EnglishSystem)[15], EnglishSystem)[0], "104.50");
}

TEST(CulvertsCalc, TheMetricTableKeepsTheCoefficients) {
    const CulvertInput in = {914.4, 30.48, 0.013, 1.5, 0.6, 30.1752, 30.48, 0, 0.3048};
    const std::vector<CulvertRow> rows = CulvertTable(in, MetricSystem);
    EXPECT_EQ(CulvertRowTexts(rows[0], MetricSystem), (Texts{"31.394", "OC", "1.077"}));
    EXPECT_EQ(CulvertRowTexts(rows[2], MetricSystem), (Texts{"32.004", "IC", "1.803"}));
    EXPECT_EQ(CulvertRowTexts(rows[15], MetricSystem), (Texts{"35.966", "IC", "3.914"}));
}

TEST(CulvertsCalc, CulvertsWithoutATableFail) {
    const auto with = [](auto change) {
        CulvertInput in = Example();
        change(in);
        return in;
    };
    // Each case copies Example() and changes only the fields set in its lambda.
    const CulvertInput cases[] = {
        with([](CulvertInput& in) { in.diameter = 0; }),
        with([](CulvertInput& in) {
            in.lossCoefficient = 0;
            in.roughness = 0;
        }),
        with([](CulvertInput& in) {
            in.lossCoefficient = 0;
            in.length = 0;
        }),
        with([](CulvertInput& in) { in.increment = -1; }),  // heads below the reference levels
        with([](CulvertInput& in) { in.increment = 1e11; }),
        with([](CulvertInput& in) { in.tailwater = 1e300; }),
    };
    // Every case must throw CalcError; returning any table, even an empty one, fails the test.
    for (const CulvertInput& in : cases) EXPECT_THROW(CulvertTable(in, EnglishSystem), CalcError);
}

}  // namespace
}  // namespace velmora::culverts_calc_test
