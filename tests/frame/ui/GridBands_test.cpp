// Bands: header groups over the grid's columns, drawn as a row of captions.
#include "TestSupport.h"

#include "frame/ui/Grid.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Builds four 100-pixel columns and puts column c in band c/2, so columns 0 and 1 form band "Left"
// and columns 2 and 3 form band "Right".
class GridBands : public ::testing::Test {
protected:
    void SetUp() override {
        grid.resize(600, 300);
        for (int c = 0; c < 4; ++c) grid.AddColumn(QString("c%1").arg(c), 100);
        grid.SetBandCaptions({"Left", "Right"});
        for (int c = 0; c < 4; ++c) grid.SetColumnBand(c, c / 2);
        grid.AppendRow();
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    // Band captions are found by object name, "band(0)", "band(1)" and so on, so a null result
    // means the caption widget was not created.
    QLabel* Band(int b) { return grid.findChild<QLabel*>(QString("band(%1)").arg(b)); }
    Grid grid;
};

TEST_F(GridBands, CaptionsSpanTheirColumnsAboveTheColumnHeader) {
    ASSERT_NE(Band(0), nullptr);
    ASSERT_NE(Band(1), nullptr);
    EXPECT_EQ(Band(0)->text(), "Left");
    EXPECT_EQ(Band(1)->text(), "Right");
    // Each band spans two 100-pixel columns: both are 200 wide, and band 1 starts where band 0
    // ends, at x 200.
    EXPECT_EQ(Band(0)->width(), 200);
    EXPECT_EQ(Band(1)->width(), 200);
    EXPECT_EQ(Band(1)->x(), 200);
    // The band row lies above the column captions, which stay readable.
    const QRect bandRow = grid.BandHeader()->geometry();
    // The band row's bottom must not reach below the column header's top, so the two rows do not
    // overlap.
    EXPECT_LE(bandRow.bottom(), grid.horizontalHeader()->geometry().top());
    EXPECT_TRUE(grid.horizontalHeader()->isVisible());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Band(1));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), "Right");
}

TEST_F(GridBands, HidingABandHidesItsColumnsAndCaption) {
    grid.SetBandVisible(1, false);
    EXPECT_FALSE(grid.BandVisible(1));
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_TRUE(grid.isColumnHidden(3));
    EXPECT_FALSE(grid.ColumnShown(3));
    EXPECT_TRUE(grid.Column(3).visible);  // its own setting is kept
    EXPECT_FALSE(Band(1)->isVisible());
    grid.SetBandVisible(1, true);
    EXPECT_FALSE(grid.isColumnHidden(3));
    EXPECT_TRUE(Band(1)->isVisible());

    // Widths and captions follow.
    grid.SetColumnWidth(0, 150);
    grid.SetBandCaption(0, "Wide");
    // Column 0 widened to 150 makes band 0 150+100=250 wide and pushes band 1 to x 250.
    EXPECT_EQ(Band(0)->width(), 250);
    EXPECT_EQ(Band(0)->text(), "Wide");
    EXPECT_EQ(Band(1)->x(), 250);
    // Out of range does nothing.
    grid.SetBandCaption(5, "x");
    grid.SetBandVisible(-1, false);
    EXPECT_EQ(grid.BandCaption(5), "");
    // An out-of-range band reads as an empty caption and not visible.
    EXPECT_FALSE(grid.BandVisible(5));
}

TEST_F(GridBands, WithoutColumnHeaderTheBandRowStaysOnTop) {
    grid.horizontalHeader()->setVisible(false);
    // Processes pending events so the layout reacts to the hidden header before geometry is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid.BandHeader()->isVisible());
    EXPECT_LE(grid.BandHeader()->geometry().bottom(), grid.viewport()->geometry().top());
    EXPECT_GT(grid.BandHeader()->height(), 0);
}

}  // namespace
}  // namespace velmora
