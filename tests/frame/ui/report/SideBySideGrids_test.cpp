// Grids printed from an x offset and side by side, read back from a recording sink.
#include "frame/ui/report/ReportRoutines.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

class SideBySideGrids : public ::testing::Test {
protected:
    RecordingSink sink;
    ReportWindow window{QStringLiteral("Test Window"), 1, 600};
    // y starts at 40, so each routine is seen to start from a given top rather than from 0.
    int y = 40;
};

TEST_F(SideBySideGrids, OneGridAtAnOffsetPrintsItsTextsFromThereAndAnEmptyGridNoRows) {
    ReportGrid grid = ReportGrid::FromTexts({"A", "B"}, {{"1", "2"}, {"", ""}});
    // A pick list does not change what PrintGrid prints: the cell shows "1", not "Item".
    grid.columns[0].pickList = ReportPickList{{"Item"}, {"1"}};  // cells print their own text
    // The last argument is the x offset: the first caption and the rule start at 300.
    PrintGrid(window, sink, y, grid, 300);
    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Joined(), "A | B");
    EXPECT_EQ(lines[1].Joined(), "1 | 2");
    EXPECT_EQ(lines[0].items[0]->rect.left, 300);
    for (const ReportItem& item : sink.Items())
        if (item.kind == ReportItem::Rule) {
            EXPECT_EQ(item.rect.left, 300);
            EXPECT_EQ(item.rect.right, lines[0].items[1]->rect.right);
        }

    RecordingSink empty;
    int top = 0;
    // A grid with no rows prints only its captions, with no empty row.
    PrintGrid(window, empty, top, ReportGrid::FromTexts({"A"}), 0);
    EXPECT_EQ(empty.Lines().size(), 1u);  // the captions only
}

TEST_F(SideBySideGrids, RowsShareLinesAndTheLongerGridSetsWhereYEnds) {
    const ReportGrid left = ReportGrid::FromTexts({"L"}, {{"1"}, {"2"}, {"3"}});
    const ReportGrid right = ReportGrid::FromTexts({"R1", "R2"}, {{"a", "b"}, {"", ""}});
    PrintGridsSideBySide(window, sink, y, {{left, 0}, {right, 300}});
    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Joined(), "L | R1 | R2");
    EXPECT_EQ(lines[1].Joined(), "1 | a | b");
    EXPECT_EQ(lines[3].Joined(), "3");
    EXPECT_EQ(lines[1].items[1]->rect.left, 300);

    // The same end as the longer grid printed alone.
    RecordingSink alone;
    int aloneY = 40;
    PrintGrid(window, alone, aloneY, left, 0);
    // After the side-by-side print, y is where it would be after left, the longer grid, printed
    // alone from the same 40.
    EXPECT_EQ(y, aloneY);
    int rules = 0;
    for (const ReportItem& item : sink.Items()) rules += item.kind == ReportItem::Rule;
    // Each grid draws its own rule under its captions.
    EXPECT_EQ(rules, 2);
}

TEST_F(SideBySideGrids, GridUnderTwoHeadingLinesHasFixedColumnsWhateverThePageWidth) {
    const ReportGrid grid = ReportGrid::FromTexts({"Station", "Cut"}, {{"10+00.00", ".0"}, {"", ""}, {"", "5.0"}, {"", ""}});
    // PrintGrid2 adds a second caption line of units, and each column is 450 wide whatever its
    // texts: the second spans 450 to 900.
    PrintGrid2(window, sink, y, grid, {"(ft)", "(cu yd)"}, 450);
    const auto lines = sink.Lines();
    // Rows 1 and 3 are empty, but row 2 holds "5.0", so rows 0 to 2 print.
    ASSERT_EQ(lines.size(), 5u);  // names, units, rows 0 to 2 (the last filled)
    EXPECT_EQ(lines[0].Joined(), "Station | Cut");
    EXPECT_EQ(lines[1].Joined(), "(ft) | (cu yd)");
    EXPECT_EQ(lines[2].Joined(), "10+00.00 | .0");
    EXPECT_EQ(lines[3].Joined(), " | ");
    EXPECT_EQ(lines[4].Joined(), " | 5.0");
    EXPECT_EQ(lines[1].items[1]->rect.left, 450);
    EXPECT_EQ(lines[1].items[1]->rect.right, 900);
    EXPECT_EQ(lines[1].items[1]->align, ReportAlign::Right);
    EXPECT_TRUE(lines[0].items[0]->font.bold);
    EXPECT_FALSE(lines[2].items[0]->font.bold);
    // The unit line follows the names one line less 2 below.
    EXPECT_EQ(lines[1].top - lines[0].top, NextLineY(sink, 0) - 2);
    for (const ReportItem& item : sink.Items())
        if (item.kind == ReportItem::Rule) {
            // The one rule, under the unit line, spans both columns, from 0 to 900.
            EXPECT_EQ(item.rect.left, 0);
            EXPECT_EQ(item.rect.right, 900);
            EXPECT_GT(item.rect.top, lines[1].top);
            EXPECT_LT(item.rect.top, lines[2].top);
        }
}

}  // namespace
