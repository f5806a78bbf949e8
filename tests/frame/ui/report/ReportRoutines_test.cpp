// Layout of the report blocks, read back from a recording sink.
#include "frame/ui/report/PrintData.h"
#include "frame/ui/report/ReportRoutines.h"
#include "frame/ui/report/ToolReport.h"

#include "TestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Each pass calls ClearPrintLines in SetUp and TearDown because AddPrintText adds to a shared list
// that PrintDataLines consumes; lines left over from one test would otherwise print in the next.
class ReportRoutines : public ::testing::Test {
protected:
    void SetUp() override { ClearPrintLines(); }
    void TearDown() override { ClearPrintLines(); }
    RecordingSink sink;
    ReportWindow window{QStringLiteral("Test Window"), 1, 600};
    // The running vertical position: each print routine starts from y and moves it down past what
    // it printed.
    int y = 0;

    // Returns the first recorded text item whose text matches exactly, or nullptr when there is
    // none.
    const ReportItem* Find(const QString& text) const {
        for (const ReportItem& item : sink.Items())
            if (item.kind == ReportItem::Text && item.text == text) return &item;
        return nullptr;
    }
};

TEST_F(ReportRoutines, RemoveAmpersandDropsOnlyTheFirst) {
    EXPECT_EQ(RemoveAmpersand("&Radius"), "Radius");
    // Only the first '&' is dropped: "a&b&c" becomes "ab&c", and a text with no '&' is returned
    // unchanged.
    EXPECT_EQ(RemoveAmpersand("a&b&c"), "ab&c");
    EXPECT_EQ(RemoveAmpersand("Plain"), "Plain");
    EXPECT_EQ(RemoveAmpersand(""), "");
}

TEST_F(ReportRoutines, DataLinesAlignValuesOnOneRightEdgeSetByTheBlockAlone) {
    AddPrintText("&Radius", "1,000.00", "ft");
    AddPrintText("A much longer description", "5", "%");
    AddPrintText("Short", "123456789.123", "");
    // PrintDataLines prints the pending lines as one block and empties the list, as the next check
    // shows.
    PrintDataLines(window, sink, y);
    EXPECT_TRUE(PrintLines().empty());

    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 3u);
    // Joined puts " | " between a line's items: description, " = ", value and unit, with the
    // ampersand of "&Radius" removed.
    EXPECT_EQ(lines[0].Joined(), "Radius |  =  | 1,000.00 | ft");
    // Each line lies below the previous one, one line height apart.
    EXPECT_EQ(lines[1].top - lines[0].top, NextLineY(sink, 0));
    // Values right-aligned on one edge; descriptions and " = " share their columns.
    int valueRight = -1, equalsLeft = -1;
    for (const ReportLine& line : lines) {
        ASSERT_EQ(line.items.size(), 4u);
        EXPECT_EQ(line.items[0]->rect.left, 0);
        EXPECT_EQ(line.items[2]->align, ReportAlign::Right);
        // The first line sets the reference edges, and every line, the first included, must match
        // them.
        if (valueRight < 0) valueRight = line.items[2]->rect.right, equalsLeft = line.items[1]->rect.left;
        EXPECT_EQ(line.items[2]->rect.right, valueRight);
        EXPECT_EQ(line.items[1]->rect.left, equalsLeft);
        EXPECT_EQ(line.items[3]->rect.left, valueRight);
    }
    ReportFont plain{"Arial", false, false, 10};
    // The " = " column starts 25 past the widest description in plain Arial 10; here that is "A
    // much longer description".
    EXPECT_EQ(equalsLeft, MeasureTextWidth(plain, "A much longer description") + 25);
    // The value column is the widest value plus 25, measured from the end of " = "; the widest
    // value here is "123456789.123".
    EXPECT_EQ(valueRight - equalsLeft - MeasureTextWidth(plain, " = "), MeasureTextWidth(plain, "123456789.123") + 25);

    // A second block with short texts gets its own, narrower columns.
    AddPrintText("B", "1", "m");
    PrintDataLines(window, sink, y);
    const ReportItem* b = Find("B");
    ASSERT_NE(b, nullptr);
    EXPECT_LT(b->rect.right, equalsLeft);
}

TEST_F(ReportRoutines, HeaderNamesCaptionProductSystemAndMoment) {
    PrintReportHeader(window, sink, y, window.caption);
    auto texts = sink.LineTexts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "Test Window");
    EXPECT_EQ(texts[1], "VELMORA");
    // The header writes two spaces between the unit system's name and "Units".
    EXPECT_EQ(texts[2], "English  Units");
    EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d$").match(texts[3]).hasMatch()) << texts[3].toStdString();
    EXPECT_TRUE(Find("Test Window")->font.italic);

    window.mese = 2;
    // BeginDocument clears what the sink recorded, so LineTexts holds only the new header and
    // index 2 is its unit line.
    sink.BeginDocument();
    PrintReportHeader(window, sink, y, window.caption);
    EXPECT_EQ(sink.LineTexts()[2], "Metric  Units");

    // A window without a units toolbar has no unit-system line.
    window.mese.reset();
    sink.BeginDocument();
    PrintReportHeader(window, sink, y, window.caption);
    texts = sink.LineTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "VELMORA");
    // With three lines, the third is the date and time, which holds a ':'.
    EXPECT_NE(texts[2].indexOf(':'), -1);
}

TEST_F(ReportRoutines, TitleLinesThenTheHeaderBelowThem) {
    // The title and subtitle come before the header, at sizes 18 and 12; the caption follows as
    // the third line.
    PrintTitle(window, sink, y, "Main Street", "Station 10 to 20");
    PrintReportHeader(window, sink, y, window.caption);
    const auto texts = sink.LineTexts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Main Street");
    EXPECT_EQ(texts[1], "Station 10 to 20");
    EXPECT_EQ(texts[2], "Test Window");
    EXPECT_EQ(Find("Main Street")->font.size, 18);
    EXPECT_EQ(Find("Station 10 to 20")->font.size, 12);
}

// A caption inside a block is set apart like a heading: one empty line
// before it and 5 units after, so it never reads as one more data line.
TEST_F(ReportRoutines, CaptionLinesAndHeadingsSkipALineBeforeAndFiveUnitsAfter) {
    // The same spacing is checked for a section heading at x 0 and for a caption line printed at x
    // 40.
    for (const bool heading : {false, true}) {
        SCOPED_TRACE(heading ? "heading" : "caption");
        RecordingSink recorded;
        // Each pass empties the shared list, so only "Northing" is printed in that pass's block.
        ClearPrintLines();
        int at = 0;
        AddPrintText("Northing", "1000.00", "ft");
        PrintDataLines(window, recorded, at);
        const int afterData = at;
        if (heading) PrintSectionHeading(window, recorded, at, "2nd Point");
        else PrintTextLineAt(window, recorded, at, "2nd Point", 40);
        const int h = PrintLineHeight(recorded);
        const ReportItem* caption = nullptr;
        for (const ReportItem& item : recorded.Items())
            if (item.kind == ReportItem::Text && item.text == "2nd Point") caption = &item;
        ASSERT_NE(caption, nullptr);
        // One empty line of h + 2 is skipped before the caption; for h = 14 the caption's top is
        // afterData + 16.
        EXPECT_EQ(caption->rect.top, afterData + h + 2);
        EXPECT_EQ(caption->rect.left, heading ? 0 : 40);
        // at moves past the skipped line, the caption's own line and 5 more units; for h = 14 that
        // is afterData + 37.
        EXPECT_EQ(at, afterData + 2 * (h + 2) + 5);
    }
}

// A grid with no rows still prints its captions, the rule under them and one row of empty cells.
TEST_F(ReportRoutines, EmptyGridPrintsHeaderRuleAndOneEmptyRow) {
    ReportGrid grid = ReportGrid::FromTexts({"Station (ft)", "Elevation (ft)", "Grade (%)"});
    PrintResultsGrid(window, sink, y, grid);
    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Joined(), "Station (ft) | Elevation (ft) | Grade (%)");
    EXPECT_EQ(lines[1].Joined(), " |  | ");
    int rules = 0;
    for (const ReportItem& item : sink.Items())
        if (item.kind == ReportItem::Rule) {
            ++rules;
            // The one rule reaches the right edge of the last caption and lies between the caption
            // line and the empty row.
            EXPECT_EQ(item.rect.right, lines[0].items[2]->rect.right);
            EXPECT_GT(item.rect.top, lines[0].top);
            EXPECT_LT(item.rect.top, lines[1].top);
        }
    EXPECT_EQ(rules, 1);
}

TEST_F(ReportRoutines, GridPrintsUpToLastFilledRowWithoutHiddenColumns) {
    ReportGrid grid = ReportGrid::FromTexts({"A", "Hidden", "C"});
    grid.columns[1].visible = false;
    // Cells holding only spaces count as empty. Row 2 is filled by "3" (and by "y" in the hidden
    // column), so rows 0 to 2 print and rows 3 and 4 do not.
    grid.rows = {{"1", "x", "2"}, {"", "", ""}, {" ", "y", "3"}, {"", "", ""}, {"  ", "", ""}};
    EXPECT_EQ(LastFilledRow(grid), 2);
    PrintResultsGrid(window, sink, y, grid);
    const auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Joined(), "A | C");
    EXPECT_EQ(lines[1].Joined(), "1 | 2");
    // Row 2's cell " " and the separator join to "  | 3".
    EXPECT_EQ(lines[3].Joined(), "  | 3");
    // No gap where the hidden column stands: C starts where A ends.
    EXPECT_EQ(lines[0].items[1]->rect.left, lines[0].items[0]->rect.right);
    // Column widths come from the widest of caption and every cell, in the header font.
    ReportFont bold{"Arial", true, false, 8};
    // Column A is 30 wider than its widest text in bold Arial 8.
    EXPECT_EQ(lines[0].items[0]->rect.right, MeasureTextWidth(bold, "A") + 30);
    // A hidden column still has a width: "Hidden" is wider than its cells "x" and "y".
    EXPECT_EQ(GridColumnPrintWidth(window, sink, grid, 1), MeasureTextWidth(bold, "Hidden") + 30);
    // LastFilledRow gives 0 both when only row 0 is filled and when every row is blank, as here.
    EXPECT_EQ(LastFilledRow(ReportGrid::FromTexts({"A"}, {{""}, {" "}})), 0);
}

TEST_F(ReportRoutines, PickListCellsPrintTheirItemText) {
    ReportGrid grid = ReportGrid::FromTexts({"Type", "Value"});
    // A cell holds one of the values; CellText shows the item at that value's index, so "1" shows
    // "Curve Right".
    grid.columns[0].pickList = ReportPickList{{"Tangent", "Curve Right", "Curve Left"}, {"0", "1", "2"}};
    grid.rows = {{"1", "10"}, {"7", "20"}, {"2", "30"}};
    EXPECT_EQ(grid.CellText(0, 0), "Curve Right");
    EXPECT_EQ(grid.CellText(1, 0), "Tangent");  // no matching value: the first item
    EXPECT_EQ(grid.CellText(2, 0), "Curve Left");
    grid.columns[0].pickList = ReportPickList{};
    EXPECT_EQ(grid.CellText(0, 0), "");
}

TEST_F(ReportRoutines, BuildReportPutsHeaderFirstWhenAsked) {
    ReportEngine engine;
    // The headings are put in the print state directly, as the dialog would; ResetPrintState at
    // the end clears them for later tests.
    PrintState().PrintHeadings[0] = "Heading";
    PrintState().PrintHeadings[1] = "Sub";
    BuildReport(engine, window, [](ReportWriter& w) {
        w.SectionHeading("Data Entered");
        w.Line("Length", "400.00", "ft");
        w.DataLines();
    }, ReportOrder::HeaderFirst);
    const auto texts = engine.LineTexts();
    ASSERT_GE(texts.size(), 8u);
    EXPECT_EQ(texts[0], "Test Window");
    // Indices 0 to 3 are the header's caption, product, unit and date lines, so the headings come
    // at 4 and 5.
    EXPECT_EQ(texts[4], "Heading");
    EXPECT_EQ(texts[5], "Sub");
    EXPECT_EQ(texts[6], "Data Entered");
    EXPECT_EQ(texts[7], "Length |  =  | 400.00 | ft");
    ResetPrintState();
}

TEST_F(ReportRoutines, EachPartOfTheReportHasItsFont) {
    ReportEngine engine;
    PrintState().PrintHeadings[0] = "Heading";
    PrintState().PrintHeadings[1] = "Sub";
    BuildReport(engine, window, [](ReportWriter& w) {
        w.SectionHeading("Results");
        w.TextLine("A text line");
        w.Line("Desc", "1.00", "ft");
        w.DataLines();
        w.Grid(ReportGrid::FromTexts({"Cap"}, {{"cell"}}));
    });
    struct Expected {
        const char* text;
        bool bold, italic;
        double size;
    };
    // Headings are bold at 18 and 12, the caption bold italic 12, the product and unit lines plain
    // 8, section headings bold 10, text and data lines plain 10, and grid captions and cells 8,
    // bold and plain.
    const Expected table[] = {{"Heading", true, false, 18}, {"Sub", true, false, 12},    {"Test Window", true, true, 12},
                              {"VELMORA", false, false, 8}, {"English  Units", false, false, 8},
                              {"Results", true, false, 10}, {"A text line", false, false, 10},
                              {"Desc", false, false, 10},   {"1.00", false, false, 10},  {"Cap", true, false, 8},
                              {"cell", false, false, 8}};
    for (const Expected& e : table) {
        const ReportItem* item = nullptr;
        for (const ReportItem& i : engine.Items())
            if (i.kind == ReportItem::Text && i.text == e.text) item = &i;
        ASSERT_NE(item, nullptr) << e.text;
        EXPECT_EQ(item->font.name, "Arial") << e.text;
        EXPECT_EQ(item->font.bold, e.bold) << e.text;
        EXPECT_EQ(item->font.italic, e.italic) << e.text;
        EXPECT_EQ(item->font.size, e.size) << e.text;
    }
    EXPECT_EQ(ColumnHeaderFont(), (ReportFont{"Arial", true, false, 8.25}));
    ResetPrintState();
}

}  // namespace
