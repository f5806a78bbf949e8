// The Area by Bearing and Distances window driven as a user drives it: modes,
// angles and distances typed and added, cells edited, Delete Row, the units
// toolbar and Print.
#include "WindowTestSupport.h"

#include "CalcTestSupport.h"
#include "frame/ui/grid/GridFamilies.h"
#include "tools/cogo/AreaByBearings.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Converts the shared test helper's degrees-minutes-seconds text to a QString, so expected cells
// compare directly with what the grid shows.
QString Dms(int d, int m, int s) { return QString::fromStdString(test::Dms(d, m, s)); }

// One course as a user enters it: the option index of the mode, the text for the angle box and the
// text for the distance box. An empty length leaves the distance box untouched.
struct Step {
    int mode;
    QString angle;
    QString length;
};

// The option index of each mode.
constexpr int NW = 0, NE = 1, SW = 2, SE = 3, AZ = 4, Curve = 5, ResetAz = 10;

// Four 100 ft courses whose bearings turn by 90 degrees each time, making a closed square of 100 ×
// 100 = 10000 sf. NE 30 is azimuth 30, SE 60 is 120, SW 30 is 210 and NW 60 is 300.
const std::vector<Step> kSquare = {{NE, "30", "100"}, {SE, "60", "100"}, {SW, "30", "100"}, {NW, "60", "100"}};

// Drives the window through its own widgets, as a user does, and reads back the grid, the two
// result boxes and the Print button.
class BearingsDriver : public test::MenuWindowDriver<AreaByBearings> {
public:
    // Opens the window from the CoGo tool menu under this entry's caption.
    BearingsDriver() : MenuWindowDriver(ToolGroup::CoGo, "Area by Bearings and Distances") {}
    void Open() { OpenInCurrentSystem(); }

    Grid* grid() { return w->dxGrid1(); }
    // Clicks the mode, types the angle and the length and leaves each with Tab.
    void Fill(const Step& s) {
        QTest::mouseClick(w->optDir(s.mode), Qt::LeftButton, {}, QPoint(5, 5));
        // Lets the mode change take effect before anything is typed, because the mode sets the
        // angle limit and the labels (see AddRulesAndAngleLimits).
        Settle();
        test::TypeInto(w->edtDirection(), s.angle, Qt::Key_Tab, test::OldText::Erased);
        // Reset modes hide the distance box (see the test of mode 8), so their steps pass an empty
        // length and skip it.
        if (!s.length.isEmpty()) test::TypeInto(w->edtDistance(), s.length, Qt::Key_Tab, test::OldText::Erased);
    }
    void Add(const Step& s) {
        Fill(s);
        // The angle is streamed into the failure message, so a refused course is named in the
        // output.
        ASSERT_TRUE(w->btnAddValues()->isEnabled()) << s.angle.toStdString();
        QTest::mouseClick(w->btnAddValues(), Qt::LeftButton);
        Settle();
    }
    void AddAll(const std::vector<Step>& steps) {
        // ASSERT_NO_FATAL_FAILURE stops the loop at the first course that fails. Without it, a
        // failed ASSERT inside Add would only return from Add, and the loop would go on adding
        // courses.
        for (const Step& s : steps) ASSERT_NO_FATAL_FAILURE(Add(s));
    }
    QStringList Row(int r) { return grid()->RowTexts(r); }
    // The area in square units, then the same area in acres or hectares.
    QStringList Results() { return {w->dxTextEdit1(0)->text(), w->dxTextEdit1(1)->text()}; }
    bool PrintEnabled() { return w->btnPrint()->isEnabled(); }
};

using BearingsWindow = test::WindowTest<BearingsDriver>;

TEST_F(BearingsWindow, OpensInNorthWestModeWithOneEmptyRow) {
    EXPECT_EQ(w->windowTitle(), "Area by Bearing and Distances");
    EXPECT_EQ(w->Tag(), "CogoAreaByBearings");
    EXPECT_TRUE(w->optDir(0)->isChecked());
    EXPECT_EQ(w->optDir(0)->text(), "NW");
    EXPECT_EQ(w->optDir(5)->text(), "Curve from PC");
    EXPECT_EQ(w->lblBearing()->text(), "Bearing (d.mmss)");
    EXPECT_EQ(w->lblDistance()->text(), "Distance");
    EXPECT_FALSE(w->btnAddValues()->isEnabled());
    EXPECT_EQ(grid()->RowCount(), 1);
    EXPECT_EQ(grid()->ColumnCaption(0), "Direction Type");
    EXPECT_EQ(grid()->ColumnCaption(2), "Distance (ft)");
    EXPECT_EQ(grid()->ColumnCaption(4), "Radius (ft)");
    EXPECT_EQ(w->findChild<QLabel*>("Units(0)")->text(), "ft");
    EXPECT_FALSE(PrintEnabled());
}

// Each side is 100 ft, so the area is 10000 sf. 10000 / 43560 = 0.2296, which shows as 0.23 acres.
TEST_F(BearingsWindow, TheSquareClosesOnItsFourthRow) {
    AddAll(kSquare);
    ASSERT_EQ(grid()->RowCount(), 4);
    EXPECT_EQ(Row(0), (QStringList{"NE", Dms(30, 0, 0), "100.00", "", ""}));
    EXPECT_EQ(Row(3), (QStringList{"NW", Dms(60, 0, 0), "100.00", "", ""}));
    EXPECT_EQ(Results(), (QStringList{"10000.00 sf", "0.23 acres"}));
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(PrintEnabled());
    // Add empties the entries and puts the focus back in the angle.
    EXPECT_EQ(w->edtDirection()->EditValue(), "");
    EXPECT_TRUE(w->edtDirection()->hasFocus());
}

// With three courses the calculation appends the missing side itself. NE 30, SE 60 and SW 30 leave
// the walk 100 ft from its start at azimuth 300, the same course as NW 60.
TEST_F(BearingsWindow, AnOpenSquareGetsItsClosingRow) {
    AddAll({kSquare[0], kSquare[1], kSquare[2]});
    ASSERT_EQ(grid()->RowCount(), 4);
    EXPECT_EQ(Row(3), (QStringList{"Closing Azimuth", Dms(300, 0, 0), "100.00", "", ""}));
    EXPECT_EQ(Results(), (QStringList{"10000.00 sf", "0.23 acres"}));
    // The closing row is drawn on the button-face colour.
    QString text = Row(3)[0];
    QColor background = Qt::white;
    // DisplayCell takes the background by reference and may repaint it. Starting each check from
    // white shows that only the closing row is recoloured.
    w->Families()->DisplayCell(3, 1, text, background);
    EXPECT_EQ(background, GridFamilies::ButtonFace);
    background = Qt::white;
    w->Families()->DisplayCell(2, 1, text, background);
    EXPECT_EQ(background, QColor(Qt::white));
    // An Add after the closing row: the calculation removes it and walks the new row.
    Add(kSquare[3]);
    EXPECT_EQ(grid()->RowCount(), 4);
    EXPECT_EQ(Row(3)[0], "NW");
}

// Squares and rectangles off the axes whose area is an exact half tenth go up.
TEST_F(BearingsWindow, AnObliqueSquareOfAHalfTenthRoundsUp) {
    AddAll({{NE, "45", "212.5"}, {SE, "45", "212.5"}, {SW, "45", "212.5"}, {NW, "45", "212.5"}});
    // 212.5² = 45156.25 sf, shown as 45156.30. 45156.25 / 43560 = 1.037, shown as 1.04 acres.
    EXPECT_EQ(Results(), (QStringList{"45156.30 sf", "1.04 acres"}));  // 45156.25
    EXPECT_TRUE(PrintEnabled());
}

TEST_F(BearingsWindow, AMetricObliqueFigureOfAHalfTenthRoundsUp) {
    w->UnitsAction("miMetric")->trigger();
    Settle();
    // Open: the closing course closes it.
    AddAll({{NE, "45", "1.005"}, {SE, "45", "50"}, {SW, "45", "1.005"}});
    EXPECT_EQ(Row(3)[0], "Closing Azimuth");
    // A rectangle 1.005 m by 50 m is 50.25 m², shown as 50.300 sm. That is 0.005025 ha, shown as
    // 0.005.
    EXPECT_EQ(Results(), (QStringList{"50.300 sm", "0.005 ha"}));  // 50.25
}

TEST_F(BearingsWindow, QuadrantBoundariesAreRewritten) {
    // A quadrant bearing on an axis is rewritten into NE. NW 0 points due north, the same as NE 0,
    // and SE 90 points due east, the same as NE 90.
    AddAll({{NW, "0", "100"}, {SE, "90", "100"}});
    EXPECT_EQ(Row(0).mid(0, 2), (QStringList{"NE", Dms(0, 0, 0)}));
    EXPECT_EQ(Row(1).mid(0, 2), (QStringList{"NE", Dms(90, 0, 0)}));
}

TEST_F(BearingsWindow, ACurveAddsItsSegment) {
    // The course runs east 100 ft and the reset points the next course south. A right curve of 180
    // degrees and radius 50 then returns to the start along a half circle. The area is π × 50² / 2
    // = 3926.99, shown as 3927.00. The figure closes, so there is no closing row.
    AddAll({{AZ, "90", "100"}, {ResetAz, "180", ""}, {Curve, "180", "50"}});
    EXPECT_EQ(Row(1), (QStringList{"Reset Azimuth", Dms(180, 0, 0), "Reset", "", ""}));
    EXPECT_EQ(Row(2), (QStringList{"Curve Right", "", "", Dms(180, 0, 0), "50.00"}));
    EXPECT_EQ(grid()->RowCount(), 3);
    EXPECT_EQ(Results(), (QStringList{"3927.00 sf", "0.09 acres"}));
}

TEST_F(BearingsWindow, ANegativeRadiusTurnsLeftAndLeavesItOpen) {
    // A negative radius records a Curve Left with a positive radius. The half circle then bends
    // the other way, away from the start, so a closing row is appended.
    AddAll({{AZ, "90", "100"}, {ResetAz, "180", ""}, {Curve, "180", "-50"}});
    EXPECT_EQ(Row(2), (QStringList{"Curve Left", "", "", Dms(180, 0, 0), "50.00"}));
    ASSERT_EQ(grid()->RowCount(), 4);
    EXPECT_EQ(Row(3)[0], "Closing Azimuth");
}

TEST_F(BearingsWindow, RefusalsOfTheCalculation) {
    AddAll({{AZ, "10", "100"}, {NE, "10", "10"}});
    ASSERT_EQ(w->StatusText(), "Data entry okay");
    // An azimuth typed into the grid is refused at both 360 and 0. Each refusal clears both
    // results and disables Print.
    for (const QString& azimuth : {QString("360"), QString("0")}) {
        ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid(), 0, 1, azimuth));
        EXPECT_EQ(w->StatusText(), "Angle must be between 0 and 360");
        EXPECT_EQ(Results(), (QStringList{"", ""}));
        EXPECT_FALSE(PrintEnabled());
    }
}

TEST_F(BearingsWindow, ADeltaOverHalfATurnTypedIntoTheGrid) {
    AddAll({{AZ, "90", "100"}, {ResetAz, "180", ""}, {Curve, "180", "50"}});
    ASSERT_TRUE(PrintEnabled());
    // The delta of the curve row goes just over 180. The window then falls back to the waiting
    // status, clears the areas and disables Print.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid(), 2, 3, "180.0001"));
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_FALSE(PrintEnabled());
    EXPECT_EQ(Results(), (QStringList{"", ""}));
}

TEST_F(BearingsWindow, ACurveCannotComeFirst) {
    // The Add button accepts a curve as the first row. The calculation then refuses the whole
    // list.
    AddAll({{Curve, "90", "100"}, {NE, "10", "10"}});
    EXPECT_EQ(w->StatusText(), "'Curve from PC' cannot be first action...");
    EXPECT_FALSE(PrintEnabled());
}

TEST_F(BearingsWindow, AddRulesAndAngleLimits) {
    Fill({NE, "45.3", "100"});
    EXPECT_TRUE(w->btnAddValues()->isEnabled());
    // In a quadrant mode the angle is capped at 90. The refusal keeps the focus in the angle box
    // and disables Add.
    Fill({NE, "95", ""});
    EXPECT_EQ(w->StatusText(), "Angle must be less than or equal to 90");
    EXPECT_TRUE(w->edtDirection()->hasFocus());
    EXPECT_FALSE(w->btnAddValues()->isEnabled());
    // An azimuth with a zero distance leaves Add disabled. A quadrant course with a zero distance
    // (next step) enables it.
    Fill({AZ, "100", "0"});
    EXPECT_FALSE(w->btnAddValues()->isEnabled());
    Fill({NE, "10", "0"});
    EXPECT_TRUE(w->btnAddValues()->isEnabled());
    Fill({Curve, "200", ""});
    EXPECT_EQ(w->StatusText(), "Angle must be less than or equal to 180");
    Fill({Curve, "120", ""});
    EXPECT_EQ(w->lblDistance()->text(), "Radius (neg=left)");
    EXPECT_TRUE(w->btnAddValues()->isEnabled());
    Fill({AZ, "361", ""});
    EXPECT_EQ(w->StatusText(), "Angle must be less than or equal to 360");
    // Mode 8 relabels the angle box and hides the distance box and its units label. Its row is a
    // "Reset SW" with "Reset" in the Distance column.
    Fill({8, "10", ""});
    EXPECT_EQ(w->lblBearing()->text(), "New Angle (d.mmss)");
    EXPECT_FALSE(w->edtDistance()->isVisible());
    EXPECT_FALSE(w->findChild<QLabel*>("Units(0)")->isVisible());
    EXPECT_TRUE(w->btnAddValues()->isEnabled());
    QTest::mouseClick(w->btnAddValues(), Qt::LeftButton);
    EXPECT_EQ(Row(0).mid(0, 3), (QStringList{"Reset SW", Dms(10, 0, 0), "Reset"}));
}

TEST_F(BearingsWindow, AddPutsNothingIntoTheGridWhileAnEntryItReadsIsRefused) {
    AddAll({kSquare[0]});
    const QStringList before = Row(1);
    // The distance is one more than 1,000,000,000,000, so the entry refuses it as soon as Tab
    // leaves the box.
    Fill({SE, "60", "1000000000001"});
    const QString refusal = "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.00.";
    EXPECT_EQ(w->StatusText(), refusal);
    // Refused Adds are expected to beep. Taking the count first lets the test tell a new beep from
    // earlier ones.
    const int beeps = hooks.beeps;
    QTest::mouseClick(w->btnAddValues(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Row(1), before);
    EXPECT_EQ(w->StatusText(), refusal);
    EXPECT_GT(hooks.beeps, beeps);
    EXPECT_TRUE(w->edtDistance()->hasFocus());
    // A refused angle, and in curve mode a refused radius.
    Fill({SE, "45.7000", "100"});
    QTest::mouseClick(w->btnAddValues(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Row(1), before);
    EXPECT_EQ(w->StatusText(), "Invalid Angle: Minutes and seconds must be less than 60.");
    EXPECT_TRUE(w->edtDirection()->hasFocus());
    // A radius may be negative, so this refusal names both bounds of the range instead of only the
    // largest value.
    Fill({Curve, "20", "-1000000000001"});
    QTest::mouseClick(w->btnAddValues(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Row(1), before);
    EXPECT_EQ(w->StatusText(),
              "Invalid value: too large. Values this entry takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00.");
    // Corrected, the course goes in.
    Fill({SE, "60", "100"});
    QTest::mouseClick(w->btnAddValues(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Row(1)[2], "100.00");
}

TEST_F(BearingsWindow, RowLocksFollowEachRowsKind) {
    AddAll({{AZ, "90", "100"}, {ResetAz, "180", ""}, {Curve, "90", "50"}});
    ASSERT_EQ(Row(3)[0], "Closing Azimuth");
    const auto editable = [this](int row) {
        std::vector<bool> r;
        for (int c = 0; c < 5; ++c) r.push_back(grid()->CellEditable(row, c));
        return r;
    };
    // The cells a row locks depend only on what kind of row it is. They stay the same whichever
    // row has the focus.
    for (const int focused : {0, 2, 3}) {
        grid()->SetFocusedRow(focused);
        EXPECT_EQ(editable(0), (std::vector<bool>{false, true, true, false, false})) << focused;
        EXPECT_EQ(editable(1), (std::vector<bool>{false, true, true, false, false})) << focused;
        EXPECT_EQ(editable(2), (std::vector<bool>{false, false, false, true, true})) << focused;
        // The generated closing row locks every cell.
        EXPECT_EQ(editable(3), (std::vector<bool>{false, false, false, false, false})) << focused;
    }
}

TEST_F(BearingsWindow, ValuesTypedIntoTheGridLandInTheCellsEachRowTakes) {
    // A course, a reset, a curve and a course: Enter and Tab pass over the
    // cells a row locks (a course's Delta and Radius, a curve's Bearing and
    // Distance, the closing row), so nothing typed is lost.
    AddAll({{AZ, "90", "100"}, {ResetAz, "180", ""}, {Curve, "90", "50"}, {AZ, "270", "80"}});
    ASSERT_EQ(Row(2)[0], "Curve Right");
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(leave == Qt::Key_Return ? "Enter" : "Tab");
        // The Tab pass types values one higher than the Enter pass. The second pass therefore has
        // to overwrite the first, which shows that the values landed.
        const int more = leave == Qt::Key_Return ? 0 : 1;  // other values the second time
        grid()->setFocus(Qt::OtherFocusReason);
        grid()->SetFocusedRow(0);
        grid()->SetFocusedColumn(1);
        Settle();
        // Two values per row, in order: row 0's bearing and distance, row 1's angle and "Reset",
        // the curve's delta and radius, then row 3's bearing and distance. Each value reaches its
        // row only if the locked cells are skipped.
        for (const QString& value :
             QStringList{QString::number(31 + more), QString::number(101 + more), "180", "Reset",
              QString::number(45 + more), QString::number(60 + more), QString::number(275 + more),
              QString::number(90 + more)})
            ASSERT_NO_FATAL_FAILURE(test::TypeKeysIntoFocus(value, leave));
        EXPECT_EQ(Row(0).mid(1), (QStringList{Dms(31 + more, 0, 0), QString("%1.00").arg(101 + more), "", ""}));
        EXPECT_EQ((QStringList{grid()->CellValue(1, 1), grid()->CellValue(1, 2)}), (QStringList{"180", "Reset"}));
        EXPECT_EQ(w->StatusText(), "Data entry okay");
        EXPECT_EQ(Row(2).mid(1), (QStringList{"", "", Dms(45 + more, 0, 0), QString("%1.00").arg(60 + more)}));
        EXPECT_EQ(Row(3).mid(1, 2), (QStringList{Dms(275 + more, 0, 0), QString("%1.00").arg(90 + more)}));
    }
    // Back over the same locks, with Shift+Tab and Shift+Enter: from the last
    // course's Bearing to the curve's Radius and Delta, then the reset's "Reset".
    grid()->setFocus(Qt::OtherFocusReason);
    grid()->SetFocusedRow(3);
    grid()->SetFocusedColumn(1);
    Settle();
    // From row 3's Bearing, Shift+Tab skips the curve row's locked Distance and Bearing and lands
    // on its Radius at (2, 4).
    QTest::keyClick(grid(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(std::make_pair(grid()->FocusedRow(), grid()->FocusedColumn()), std::make_pair(2, 4));
    ASSERT_NO_FATAL_FAILURE(test::TypeKeysIntoFocus("70", Qt::Key_Backtab));
    EXPECT_EQ(Row(2)[4], "70.00");
    EXPECT_EQ(std::make_pair(grid()->FocusedRow(), grid()->FocusedColumn()), std::make_pair(2, 3));
    // From the curve's Delta, Shift+Enter passes the curve's locked cells and stops on the reset
    // row's Distance cell, which holds "Reset".
    QTest::keyClick(grid(), Qt::Key_Return, Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(std::make_pair(grid()->FocusedRow(), grid()->FocusedColumn()), std::make_pair(1, 2));
}

TEST_F(BearingsWindow, DeleteRowOnTheClosingRowDeletesOnlyIt) {
    AddAll({kSquare[0], kSquare[1], kSquare[2]});
    ASSERT_EQ(grid()->RowCount(), 4);
    grid()->SetFocusedRow(3);
    // The closing row is deleted, but the recalculation appends it again, so the count is still 4.
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    Settle();
    // The three courses stay; the calculation closes them again.
    ASSERT_EQ(grid()->RowCount(), 4);
    EXPECT_EQ(Row(2)[0], "SW");
    EXPECT_EQ(Row(3)[0], "Closing Azimuth");
    // A course focused: it goes with the closing row, and a new closing row comes.
    grid()->SetFocusedRow(2);
    // Deleting the SW course leaves two courses, and a new closing row is computed for them.
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    Settle();
    ASSERT_EQ(grid()->RowCount(), 3);
    EXPECT_EQ(Row(1)[0], "SE");
    EXPECT_EQ(Row(2)[0], "Closing Azimuth");
}

TEST_F(BearingsWindow, UnitsSwitchRewritesTheSquare) {
    AddAll(kSquare);
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(grid()->ColumnCaption(2), "Distance (m)");
    // 100 ft is 30.48 m exactly. 929.0304 m² shows as 929.000 sm and 0.0929 ha as 0.093.
    EXPECT_EQ(test::ColumnTexts(grid(), 2), (QStringList{"30.480", "30.480", "30.480", "30.480"}));
    EXPECT_EQ(Results(), (QStringList{"929.000 sm", "0.093 ha"}));
    EXPECT_EQ(w->findChild<QLabel*>("Units(0)")->text(), "m");
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(test::ColumnTexts(grid(), 2), (QStringList{"100.00", "100.00", "100.00", "100.00"}));
    EXPECT_EQ(Results(), (QStringList{"10000.00 sf", "0.23 acres"}));
}

// In metric, 100 m converts to 328.0839... ft. The grid shows 328.08 but keeps the longer value.
TEST_F(BearingsWindow, RunsAfterASwitchKeepTheConvertedDistancesWhole) {
    w->UnitsAction("miMetric")->trigger();
    AddAll({kSquare[0], kSquare[1], kSquare[2]});
    w->UnitsAction("miEnglish")->trigger();
    const QString whole = grid()->CellValue(0, 2);
    ASSERT_EQ(grid()->CellText(0, 2), "328.08");
    ASSERT_NE(whole, "328.08");
    // Each later run (an Add, the switch back and forth) writes the figure shown, not a shorter value.
    ASSERT_NO_FATAL_FAILURE(Add(kSquare[3]));
    w->UnitsAction("miMetric")->trigger();
    w->UnitsAction("miEnglish")->trigger();
    // If a run stored the shown 328.08 back into the cell, the value here would no longer match.
    // Each course would also lose a little length every time the units were switched.
    for (int r = 0; r < 3; ++r) EXPECT_EQ(grid()->CellValue(r, 2), whole) << r;
    // The metric square is 100 m × 100 m = 10000 m², which is 107639.10 sf and 2.47 acres.
    EXPECT_EQ(Results(), (QStringList{"107639.10 sf", "2.47 acres"}));
}

TEST_F(BearingsWindow, HostileRowsEndWithoutAHangOrAnUnprintableNumber) {
    const QString twenty = "12345678901234567890";
    // Pairs of rows placed straight into the grid, bypassing the entry checks. They include
    // exponent texts, a twenty-digit distance, zero and negative values, a negative zero radius,
    // two resets and an angle with 60 in its seconds place.
    const std::vector<QStringList> cases[] = {
        {{"Azimuth", "1e2", "1e3", "", ""}, {"NE", "10", "1E2", "", ""}},
        {{"NE", "10", twenty, "", ""}, {"SE", "10", "10", "", ""}},
        {{"NE", "10", "0", "", ""}, {"SE", "10", "-10", "", ""}},
        {{"NE", "10", "10", "", ""}, {"Curve Right", "", "", "90", "-0"}},
        {{"NE", "10", "10", "", ""}, {"Curve Left", "", "", "1e1", twenty}},
        {{"Reset NE", "10", "Reset", "", ""}, {"Reset SW", "10", "Reset", "", ""}},
        {{"NE", "10.6060", "10", "", ""}, {"SE", "-10", "10", "", ""}},
    };
    for (const auto& rows : cases) {
        SCOPED_TRACE(rows[1].join(' ').toStdString());
        while (grid()->RowCount() > 0) grid()->RemoveRow(0);
        for (const QStringList& r : rows) grid()->SetRowValues(grid()->AppendRow(), r);
        // Pasted rows; the units switch recalculates, on the system in force too.
        w->UnitsAction("miEnglish")->trigger();
        w->UnitsAction("miMetric")->trigger();
        w->UnitsAction("miEnglish")->trigger();
        const QStringList shown = Results() << w->StatusText();
        for (const QString& s : shown)
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s, Qt::CaseInsensitive) || test::IsHugeNumberText(s, 24))
                << "[" << s.toStdString() << "]";
        for (int r = 0; r < grid()->RowCount(); ++r)
            for (const QString& cell : grid()->RowTexts(r)) EXPECT_FALSE(test::ShowsInfOrNan(cell)) << r;
        // Print is enabled exactly when an area is shown.
        EXPECT_EQ(PrintEnabled(), !Results()[0].isEmpty());
    }
    // Every row filled: a hundred courses and their closing row.
    while (grid()->RowCount() > 0) grid()->RemoveRow(0);
    for (int i = 0; i < 100; ++i)
        grid()->SetRowValues(grid()->AppendRow(), {"Azimuth", QString::number(1 + (i * 37) % 358), "100", "", ""});
    // Retyping one distance runs the calculation over all 100 courses. It appends a closing row,
    // giving 101 rows.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid(), 0, 2, "100"));
    EXPECT_EQ(grid()->RowCount(), 101);
    EXPECT_TRUE(Results()[0].endsWith(" sf")) << w->StatusText().toStdString();
}

using BearingsReport = test::WindowReportTest<BearingsDriver>;

TEST_F(BearingsReport, PrintsTheTraverseAndBothAreas) {
    AddAll({kSquare[0], kSquare[1], kSquare[2]});
    ASSERT_TRUE(PrintEnabled());
    const QStringList lines = PreviewedLines("Parcel", "B");
    // Only the lines from "Results" on are compared, so whatever comes before that heading is not
    // checked.
    const QStringList tail = lines.mid(lines.indexOf("Results"));
    const QStringList expected = {"Results",
                                  "Direction Type Bearing Distance (ft) Delta Radius (ft)",
                                  "NE " + Dms(30, 0, 0) + " 100.00",
                                  "SE " + Dms(60, 0, 0) + " 100.00",
                                  "SW " + Dms(30, 0, 0) + " 100.00",
                                  "Closing Azimuth " + Dms(300, 0, 0) + " 100.00",
                                  "Area = 10000.00 sf",
                                  "Area = 0.23 acres"};
    EXPECT_EQ(tail, expected) << lines.join('\n').toStdString();
}

}  // namespace
}  // namespace velmora
