// The Area by Coordinates window driven as a user drives it: corners typed
// into the grid, Delete Row, the units toolbar and Print.
#include "WindowTestSupport.h"

#include "tools/cogo/AreaByCoordinates.h"

#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Corners = std::vector<QStringList>;

// Driver for the CoGo menu's Area by Coordinates window. Its helpers read the grid, the two result
// boxes and the Print button that every test below checks.
class CoordinatesDriver : public test::MenuWindowDriver<AreaByCoordinates> {
public:
    CoordinatesDriver() : MenuWindowDriver(ToolGroup::CoGo, "Area by Coordinates") {}
    void Open() { OpenInCurrentSystem(); }

    Grid* grid() { return w->dxGrid1(); }
    // Column 0 is North and column 1 is East. An empty string leaves that cell untouched, so {"7",
    // ""} changes only North. firstRow moves the block down, so a later call can edit rows inside
    // or below earlier ones.
    void TypeCorners(const Corners& corners, int firstRow = 0) {
        for (int r = 0; r < static_cast<int>(corners.size()); ++r)
            for (int c = 0; c < 2; ++c)
                if (!corners[r][c].isEmpty()) {
                    // ASSERT_NO_FATAL_FAILURE inside a void member returns only from TypeCorners.
                    // The first cell that fails to type stops the remaining corners, and the test
                    // goes on with what was entered.
                    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid(), firstRow + r, c, corners[r][c]));
                }
    }
    // Box 0 holds the area in sf (sm in Metric) and box 1 the same area in acres (ha). Both are
    // empty whenever the corners give no solution.
    QStringList Results() { return {w->dxTextEdit1(0)->text(), w->dxTextEdit1(1)->text()}; }
    bool PrintEnabled() { return w->btnPrint()->isEnabled(); }
};

// A right triangle with 100 ft legs: 100 × 100 / 2 = 5000 sf, and 5000 / 43560 = 0.1148, shown as
// 0.11 acres.
const Corners kTriangle = {{"0", "0"}, {"0", "100"}, {"100", "0"}};

using CoordinatesWindow = test::WindowTest<CoordinatesDriver>;

TEST_F(CoordinatesWindow, OpensWith103EmptyRowsAndUnitCaptions) {
    EXPECT_EQ(w->windowTitle(), "Area by Coordinates");
    EXPECT_EQ(w->Tag(), "CogoAreaByCoordinates");
    // 103 rows exist before any typing, and Delete Row keeps this count.
    EXPECT_EQ(grid()->RowCount(), 103);
    EXPECT_EQ(grid()->ColumnCaption(0), "North (ft)");
    EXPECT_EQ(grid()->ColumnCaption(1), "East (ft)");
    EXPECT_EQ(w->What(0)->text(), "Area");
    EXPECT_EQ(w->DeleteRowButton()->objectName(), "btnDel");
    EXPECT_EQ(w->findChild<QLabel*>("Label3")->text(),
              "Add coordinates below and the results will automatically calculate.");
    EXPECT_FALSE(PrintEnabled());
}

TEST_F(CoordinatesWindow, TriangleInAnyOrderAndAcrossBlankRows) {
    TypeCorners(kTriangle);
    EXPECT_EQ(Results(), (QStringList{"5000.00 sf", "0.11 acres"}));
    EXPECT_EQ(w->StatusText(), "");
    EXPECT_TRUE(PrintEnabled());
    // The typed "100" is redisplayed with two decimals in English units.
    EXPECT_EQ(grid()->CellText(1, 1), "100.00");

}

TEST_F(CoordinatesWindow, ReversedCornersWithBlankRowsBetween) {
    // The same three corners in reverse order, with empty rows between them, still give 5000 sf.
    // Blank rows are skipped, and walking the other way round does not change the sign of the
    // area.
    TypeCorners({{"100", "0"}, {"", ""}, {"0", "100"}, {"", ""}, {"", ""}, {"0", "0"}});
    EXPECT_EQ(Results(), (QStringList{"5000.00 sf", "0.11 acres"}));
}

TEST_F(CoordinatesWindow, MessagesLeaveNoAreaAndNoPrint) {
    // Row 0 with only North is incomplete, so no area is shown yet.
    TypeCorners({{"5", ""}});
    EXPECT_EQ(w->StatusText(), "Incomplete rows. Awaiting valid data ...");
    EXPECT_EQ(Results(), (QStringList{"", ""}));
    // Overwrites row 0 and fills rows 1 and 2, which clears the message.
    TypeCorners({{"0", "0"}, {"0", "100"}, {"100", "0"}});
    ASSERT_EQ(Results()[0], "5000.00 sf");
    // A lone North below complete rows.
    TypeCorners({{"7", ""}}, 3);
    EXPECT_EQ(w->StatusText(), "Incomplete rows. Awaiting valid data ...");
    EXPECT_EQ(Results(), (QStringList{"", ""}));
    // Print follows the area: one incomplete row below three complete ones clears the area and
    // disables Print again.
    EXPECT_FALSE(PrintEnabled());
}

TEST_F(CoordinatesWindow, BowTieSidesCross) {
    // Walking (0,0) → (100,100) → (0,100) → (100,0) makes the first and third sides cross at
    // (50,50), so the window reports a crossing and shows no area.
    TypeCorners({{"0", "0"}, {"100", "100"}, {"0", "100"}, {"100", "0"}});
    EXPECT_EQ(w->StatusText(), "Lines interesect.  Solution not determined .");
    EXPECT_EQ(Results(), (QStringList{"", ""}));
    EXPECT_FALSE(PrintEnabled());
}

// A corner typed exactly on the middle of another side touches it: the sides
// intersect, near the origin and at survey coordinates, and after a switch
// to Metric; a hundredth inside the lot, the area shows.
TEST_F(CoordinatesWindow, ACornerOnAnotherSideIsACrossing) {
    // In each lot the second corner (25.78, -4.87) is exactly half of the fourth (51.56, -9.74),
    // so it sits on the middle of the side from the fourth corner to (0, 0). The second lot is the
    // first moved by 2000000 North and 6000000 East.
    const Corners lots[] = {
        {{"9.17", "30.22"}, {"25.78", "-4.87"}, {"36.43", "30.26"}, {"51.56", "-9.74"}, {"0", "0"}},
        {{"2000009.17", "6000030.22"}, {"2000025.78", "5999995.13"}, {"2000036.43", "6000030.26"},
         {"2000051.56", "5999990.26"}, {"2000000", "6000000"}},
    };
    const QString inside[] = {"25.79", "2000025.79"}, onSide[] = {"25.78", "2000025.78"};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(lots[k][0].join(", ").toStdString());
        TypeCorners(lots[k]);
        EXPECT_EQ(w->StatusText(), "Lines interesect.  Solution not determined .");
        EXPECT_EQ(Results(), (QStringList{"", ""}));
        EXPECT_FALSE(PrintEnabled());
        // Moving only the second corner's North by 0.01, to 25.79, takes it off that side and
        // gives 890.62 sf in both lots, whatever the size of the coordinates.
        TypeCorners({{inside[k], ""}}, 1);
        EXPECT_EQ(w->StatusText(), "");
        EXPECT_EQ(Results(), (QStringList{"890.62 sf", "0.02 acres"}));
        EXPECT_TRUE(PrintEnabled());
        TypeCorners({{onSide[k], ""}}, 1);
        EXPECT_EQ(w->StatusText(), "Lines interesect.  Solution not determined .");
        EXPECT_EQ(Results(), (QStringList{"", ""}));
        // The touching corner must still count as a crossing after the corners are converted to
        // metres and back to feet.
        w->UnitsAction("miMetric")->trigger();
        EXPECT_EQ(w->StatusText(), "Lines interesect.  Solution not determined .");
        EXPECT_EQ(Results(), (QStringList{"", ""}));
        w->UnitsAction("miEnglish")->trigger();
        EXPECT_EQ(w->StatusText(), "Lines interesect.  Solution not determined .");
    }
}

TEST_F(CoordinatesWindow, UnitsSwitchConvertsTheCornersAndRemeasures) {
    TypeCorners(kTriangle);
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(grid()->ColumnCaption(0), "North (m)");
    // 100 ft × 0.3048 = 30.480 m, shown to three decimals in Metric.
    EXPECT_EQ(test::ColumnTexts(grid(), 1).mid(0, 3), (QStringList{"0.000", "30.480", "0.000"}));
    // 5000 sf × 0.09290304 = 464.515 sm, and 464.515 / 10000 = 0.046 ha.
    EXPECT_EQ(Results(), (QStringList{"464.515 sm", "0.046 ha"}));
    // A click on the system in force converts nothing.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(grid()->CellText(1, 1), "30.480");
    w->UnitsAction("miEnglish")->trigger();
    // Converting back restores exactly 100.00, so a round trip does not drift the corners.
    EXPECT_EQ(grid()->CellText(1, 1), "100.00");
    EXPECT_EQ(grid()->ColumnCaption(1), "East (ft)");
    EXPECT_EQ(Results(), (QStringList{"5000.00 sf", "0.11 acres"}));
}

TEST_F(CoordinatesWindow, DeletingACornerOfAQuadrilateralMeasuresTheTriangle) {
    TypeCorners({{"0", "0"}, {"0", "100"}, {"100", "100"}, {"100", "0"}});
    ASSERT_EQ(Results()[0], "10000.00 sf");
    // Row 2 holds (100, 100). Removing it leaves (0,0), (0,100), (100,0), the 5000 sf triangle,
    // while the square gave 10000 sf.
    grid()->SetFocusedRow(2);
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(grid()->RowCount(), 103);
    EXPECT_EQ(Results(), (QStringList{"5000.00 sf", "0.11 acres"}));
    EXPECT_TRUE(PrintEnabled());
}

TEST_F(CoordinatesWindow, HostileCellsNeverShowUnprintableNumbers) {
    const QString twenty = "12345678901234567890";
    // Each case fills rows 0 to 2: exponent forms, a 20-digit number, values near the double
    // limit, malformed numbers, and three identical points that enclose nothing.
    const Corners cases[] = {
        {{"1e5", "0"}, {"0", "1E5"}, {"-1e5", "0"}},
        {{"0", "0"}, {twenty, "0"}, {"0", twenty}},
        {{"0", "0"}, {"1e308", "1e308"}, {"-1e308", "1e308"}},
        {{"-0", "-"}, {".", ".."}, {"1-2", "--1"}},
        {{"0", "0"}, {"0", "0"}, {"0", "0"}},
    };
    for (const Corners& corners : cases) {
        SCOPED_TRACE(corners[1].join(' ').toStdString());
        // Pasted texts, then Delete Row on an empty row recalculates.
        for (int r = 0; r < 3; ++r) grid()->SetRowValues(r, corners[r]);
        grid()->SetFocusedRow(50);
        QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
        Settle();
        // A round trip through Metric also sends each hostile value through the unit conversion.
        w->UnitsAction("miMetric")->trigger();
        w->UnitsAction("miEnglish")->trigger();
        for (int r = 0; r < 3; ++r)
            for (const QString& cell : grid()->RowTexts(r)) EXPECT_FALSE(test::ShowsInfOrNan(cell)) << r;
        const QStringList shown = Results() << w->StatusText();
        for (const QString& s : shown)
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s, Qt::CaseInsensitive) || test::IsHugeNumberText(s, 24))
                << "[" << s.toStdString() << "]";
        // Print must be enabled exactly when a square-foot area is shown.
        EXPECT_EQ(PrintEnabled(), Results()[0].endsWith(" sf"));
    }
    // Every row filled: the 103 corners of a convex figure are measured.
    for (int r = 0; r < 103; ++r) {
        // Corner r lies at angle 2πr/103 on a circle of radius 100. All 103 rows then form a
        // convex regular polygon of area (103/2)·100²·sin(2π/103) ≈ 31396.6 sf.
        const double a = 2 * 3.14159265358979 * r / 103;
        grid()->SetRowValues(r, {QString::number(100 * std::cos(a), 'f', 6), QString::number(100 * std::sin(a), 'f', 6)});
    }
    // Row 0's North already holds 100.000000. Typing "100" over it is the edit that triggers the
    // calculation after the fills.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid(), 0, 0, "100"));
    EXPECT_TRUE(Results()[0].startsWith("31396.")) << Results()[0].toStdString();
    EXPECT_TRUE(PrintEnabled());
}

TEST_F(CoordinatesWindow, EachAreaWindowOpensItsHelpPage) {
    const std::pair<const char*, const char*> windows[] = {
        {"CogoAreaByCoordinates", "areacalculationsbycoordinates.html"},
        {"CogoAreaByBearings", "areacalculationbybearinganddistance.html"},
        {"CogoAreaBySpirals", "areacalculationsonspirals.html"},
    };
    for (const auto& [key, page] : windows) {
        QPointer<ToolForm> window = test::OpenByKey<ToolForm>(key);
        ASSERT_TRUE(window) << key;
        // Cleared for each window, so the size checked below counts only this click.
        hooks.opened.clear();
        QTest::mouseClick(window->btnCaptionHelpAll(), Qt::LeftButton);
        ASSERT_EQ(hooks.opened.size(), 1u) << key;
        EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith(QString("/help/") + page)) << key;
        EXPECT_TRUE(QFile::exists(hooks.opened[0].toLocalFile())) << page;
        // Destroys the window before the next key is opened.
        delete window.data();
    }
}

using CoordinatesReport = test::WindowReportTest<CoordinatesDriver>;

TEST_F(CoordinatesReport, PrintsTheCornersAndBothAreas) {
    TypeCorners(kTriangle);
    ASSERT_TRUE(PrintEnabled());
    const QStringList lines = PreviewedLines("Lot 7", "Survey");
    ASSERT_GE(lines.size(), 10) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "Lot 7");
    EXPECT_EQ(lines[2], "Area by Coordinates");
    // Compares everything from "Data Entered" to the end. The corners are printed with two
    // decimals, and each area has its own line.
    const QStringList tail = lines.mid(lines.indexOf("Data Entered"));
    EXPECT_EQ(tail, (QStringList{"Data Entered", "North (ft) East (ft)", "0.00 0.00", "0.00 100.00", "100.00 0.00",
                                 "Results", "Area = 5000.00 sf", "Area = 0.11 acres"}))
        << lines.join('\n').toStdString();
}

}  // namespace
}  // namespace velmora
