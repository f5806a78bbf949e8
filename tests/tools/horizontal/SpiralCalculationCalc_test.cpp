/*
 * Checks the window-free functions behind the Spiral Calculation window. LayoutForMode turns a
 * mode and a grid width into band visibility, column widths, entry states and captions.
 * SpiralGridSizeFor sizes the grid from how far the window has moved from its designed size.
 * LayoutSpiralReport places band captions, the rule and the cells of a calculated grid for the
 * bands that are visible. The report case feeds it a grid worked by CalculateSpiralElements, so
 * that function must succeed for those figures to appear.
 */
#include "tools/horizontal/SpiralCalculationCalc.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(SpiralCalculation, ModesOpenTheirBandsAndEntries) {
    auto l = LayoutForMode(SpiralMode::SingleSpiral, 6015);
    EXPECT_EQ(l.band0Caption, "Spiral Data");
    EXPECT_EQ(l.bandVisible, (std::array<bool, 3>{true, false, false}));
    // One band means two columns, each half the width less 10: 6015 / 2 - 10 = 2997.5.
    EXPECT_DOUBLE_EQ(l.columnWidths[0], 6015.0 / 2 - 10);
    EXPECT_DOUBLE_EQ(l.columnWidths[1], 6015.0 / 2 - 10);
    EXPECT_EQ(l.secondLengthText, "n/a");
    EXPECT_FALSE(l.secondLengthEnabled);
    EXPECT_FALSE(l.totalDeltaEnabled);
    EXPECT_FALSE(l.warningVisible);
    EXPECT_EQ(l.modeCaption, "Single Spiral");

    l = LayoutForMode(SpiralMode::TwoUnequalSpirals, 6015);
    EXPECT_EQ(l.band0Caption, "First Spiral Data");
    EXPECT_EQ(l.bandVisible, (std::array<bool, 3>{true, true, true}));
    // Three bands give six columns, each a sixth less 5: 6015 / 6 - 5 = 997.5.
    for (double w : l.columnWidths) EXPECT_DOUBLE_EQ(w, 6015.0 / 6 - 5);
    EXPECT_EQ(l.secondLengthText, "");
    EXPECT_TRUE(l.secondLengthEnabled);
    EXPECT_TRUE(l.totalDeltaEnabled);
    EXPECT_TRUE(l.warningVisible);
    EXPECT_EQ(l.warningCaption, "Delta must be greater than _________");
    EXPECT_EQ(l.modeCaption, "Curve with two unequal spirals");

    for (auto mode : {SpiralMode::TwoEqualSpirals, SpiralMode::SpiralAtOneEnd}) {
        l = LayoutForMode(mode, 6000);
        EXPECT_EQ(l.band0Caption, "Spiral Data");
        EXPECT_EQ(l.bandVisible, (std::array<bool, 3>{true, true, false}));
        // Two bands give four columns: 6000 / 4 - 5 = 1495.
        EXPECT_DOUBLE_EQ(l.columnWidths[3], 1495);
        EXPECT_EQ(l.secondLengthText, "n/a");
        EXPECT_TRUE(l.totalDeltaEnabled);
    }
    EXPECT_EQ(SpiralModeCaption(SpiralMode::TwoEqualSpirals), "Curve with two equal spirals");
    EXPECT_EQ(SpiralModeCaption(SpiralMode::SpiralAtOneEnd), "Curve with spiral at one end only");
}

TEST(SpiralCalculation, GridFollowsTheWindowWithinItsThresholds) {
    const SpiralGridSize load{6015, 4455};
    // Designed sizes: window 10365 x 6270, grid 6015 wide.
    auto s = SpiralGridSizeFor(11365, 6270, 10365, 6015, load);
    EXPECT_EQ(s.width, 7015);
    EXPECT_EQ(s.height, 4455);
    s = SpiralGridSizeFor(9365, 7000, 10365, 6015, load);
    EXPECT_EQ(s.width, 5015);
    EXPECT_EQ(s.height, 4780);
    // When the sizes are at the thresholds, the size passed in comes back unchanged.
    s = SpiralGridSizeFor(6015, 6675, 10365, 6015, {5015, 4780});  // at the thresholds: unchanged
    EXPECT_EQ(s.width, 5015);
    EXPECT_EQ(s.height, 4780);
}

TEST(SpiralCalculation, ReportDrawsVisibleBandsOnly) {
    SpiralElementsInput in;
    in.mode = SpiralMode::TwoEqualSpirals;
    in.radius = "1000";
    in.firstLength = "200";
    in.totalDelta = "30";
    const auto result = CalculateSpiralElements(in);
    const std::array<std::string, 3> captions = {"Spiral Data", "Curve Data", "Second Spiral"};

    // Bands are 170 wide from x = 10, so the first runs 10 to 180 and the second 180 to 350. The
    // rule spans both, 340, and each of the ten rows holds four cells.
    auto r = LayoutSpiralReport(result.grid, captions, {true, true, false});
    ASSERT_EQ(r.bandCaptions.size(), 2u);
    EXPECT_EQ(r.bandCaptions[0].left, 10);
    EXPECT_EQ(r.bandCaptions[0].right, 180);
    EXPECT_EQ(r.bandCaptions[1].text, "Curve Data");
    EXPECT_EQ(r.bandCaptions[1].right, 350);
    EXPECT_EQ(r.ruleLength, 340);
    ASSERT_EQ(r.rows.size(), 10u);
    for (const auto& row : r.rows) EXPECT_EQ(row.size(), 4u);
    EXPECT_EQ(r.rows[7][2].text, "Total Delta");
    EXPECT_EQ(r.rows[8][2].text, "Total Tangent");
    // Total Tangent sits in the Curve Data value column, which is 280 to 350.
    EXPECT_EQ(r.rows[8][3].text, "368.36");
    EXPECT_EQ(r.rows[8][3].left, 280);
    EXPECT_EQ(r.rows[8][3].right, 350);

    r = LayoutSpiralReport(result.grid, {"First Spiral Data", "Curve Data", "Second Spiral"}, {true, true, true});
    EXPECT_EQ(r.ruleLength, 510);
    EXPECT_EQ(r.bandCaptions.size(), 3u);
    for (const auto& row : r.rows) EXPECT_EQ(row.size(), 6u);

    // An empty grid still lays out ten rows, here two cells each under a single 170 band.
    r = LayoutSpiralReport(SpiralGrid{}, captions, {true, false, false});
    EXPECT_EQ(r.ruleLength, 170);
    EXPECT_EQ(r.rows.size(), 10u);
    EXPECT_EQ(r.rows[0].size(), 2u);
}
