// The Natural Channels window driven as a user drives it: choosing what to
// solve for, typing the knowns and the section points, the units toolbar,
// Delete Row, hostile pastes and Print.
#include "ChannelWindowTestSupport.h"

#include "frame/ui/grid/GridFamilies.h"
#include "tools/channels/NaturalChannels.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::natural_channels_test {
namespace {

const QString kOk = "Data entry okay";
const QString kWaiting = "Awaiting valid data entry...";
const QString kTwoPoints = "Solution can not be determined, less than two cross-sections.";

// A V section: banks at elevation 10 at distances 0 and 20, bottom at 0 at distance 10, one
// roughness of .035. At depth 5 the water is 10 wide, so the area is 0.5·10·5 = 25 and the
// perimeter 2·√50 = 14.14.
const QList<QStringList> kTriangle = {{"0", "10", ".035"}, {"10", "0", ".035"}, {"20", "10", ".035"}};
// Main channel bottom at 100 (distance 30) with roughness .03, overbanks at 103 to 104 with .05,
// and vertical walls at distances 0 and 60 up to 106. Each row is distance, elevation, roughness.
const QList<QStringList> kCompound = {{"0", "106", ".05"},  {"0", "104", ".05"},  {"20", "103", ".03"},
                                      {"30", "100", ".03"}, {"40", "103", ".05"}, {"60", "104", ".05"},
                                      {"60", "106", ".05"}};

// Opens the window through its Hydraulics menu item and wraps the steps a user takes in it.
class NaturalDriver : public test::MenuWindowDriver<NaturalChannels> {
public:
    NaturalDriver() : MenuWindowDriver(ToolGroup::Hydraulics, "Natural Channels") {}

    // Grid of section points, three columns: distance, elevation, roughness.
    Grid* G() { return w->dxGrid1(); }
    // Types each cell of rows into the grid from row first on, so a list can fill rows further
    // down.
    void Points(const QList<QStringList>& rows, int first = 0) {
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) test::TypeCell(G(), first + r, c, rows[r][c]);
    }
    // Options 0, 1 and 2 solve for depth, flow and slope, as the tests below show; a mouse click
    // rather than a setter, so the change arrives as a user's would.
    void Choose(int option) {
        QRadioButton* b = w->Option1(option);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        test::Settle();
    }
    // Entries 0, 1 and 2 hold depth, flow and slope; the Tab after the text commits it, as leaving
    // the field does.
    void Type(int i, const QString& text) { test::TypeInto(Entry(i), text, Qt::Key_Tab, test::OldText::Erased); }
    // Fires the units action by its key, "miMetric" or "miEnglish".
    void Switch(const char* key) {
        w->UnitsAction(key)->trigger();
        test::Settle();
    }
    // Area, perimeter, velocity and Froude number as shown.
    QStringList Figures() {
        // Result fields 5 to 8 in order; field 3 holds the regime and fields 0 to 2 mirror the
        // three entries.
        QStringList out;
        for (int k = 5; k <= 8; ++k) out << w->dxTextEdit1(k)->text();
        return out;
    }
    QString Regime() { return w->dxTextEdit1(3)->text(); }
};

using NaturalWindow = test::WindowTest<NaturalDriver>;

TEST_F(NaturalWindow, OpensSolvingForTheDepthWithAHundredEmptyRows) {
    EXPECT_EQ(w->windowTitle(), "Natural Channels");
    EXPECT_EQ(w->Tag(), "HydraulicsNaturalChannels");
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_EQ(w->Option1(1)->text(), "Flow Rate");
    EXPECT_EQ(w->Option1(2)->objectName(), "Option1(2)");
    EXPECT_FALSE(Entry(0)->isEnabled());
    EXPECT_TRUE(Entry(1)->isEnabled());
    EXPECT_EQ(G()->RowCount(), 100);
    EXPECT_EQ(G()->ColumnCaption(0), "Distance (ft)");
    EXPECT_EQ(G()->ColumnCaption(1), "Elevation (ft)");
    EXPECT_EQ(G()->ColumnCaption(2), "Manning's N");
    EXPECT_EQ(w->StatusText(), kTwoPoints);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Area, perimeter and velocity units read "---" until a solve succeeds; the first solve below
    // turns them into sq ft and ft/s.
    for (int k : {5, 6, 7}) EXPECT_EQ(w->UnitLabelAt(k)->text(), "---");
    EXPECT_EQ(w->UnitLabelAt(9)->text(), "ft");
    EXPECT_EQ(w->UnitLabelAt(10)->text(), "cfs");
    EXPECT_EQ(w->UnitLabelAt(11)->text(), "V:H");
    EXPECT_EQ(w->btnDel()->text(), "Delete Row");
    EXPECT_FALSE(w->dxTextEdit1(4)->isVisible());
}

TEST_F(NaturalWindow, OpenedInMetricShowsMetricCaptionsAndUnits) {
    Close();
    // Reopened with Open(2), the grid captions and unit labels come up in metres and cms.
    Open(2);
    EXPECT_EQ(G()->ColumnCaption(0), "Distance (m)");
    EXPECT_EQ(G()->ColumnCaption(1), "Elevation (m)");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "m");
    EXPECT_EQ(w->UnitLabelAt(1)->text(), "cms");
}

TEST_F(NaturalWindow, TriangleSolvedForTheFlowThenTheDepth) {
    Points(kTriangle);
    Choose(1);
    Type(0, "5");
    Type(2, "0.001");
    // The flow is typed nowhere: once depth and slope are committed it appears in the disabled
    // flow entry and in its mirror.
    EXPECT_EQ(Entry(1)->text(), "49.07");
    EXPECT_EQ(w->dxTextEdit1(1)->text(), "49.07");
    EXPECT_EQ(w->dxTextEdit1(0)->text(), "5.00");
    EXPECT_EQ(w->dxTextEdit1(2)->text(), "0.0010");
    // Area 25 and perimeter 14.14 come from the triangle at depth 5; velocity is flow over area,
    // 49.07 / 25 = 1.96.
    EXPECT_EQ(Figures(), (QStringList{"25.00", "14.14", "1.96", "0.22"}));
    // A Froude number of 0.22 is below 1, hence sub-critical; at depth 1 below it is 1.18 and
    // super-critical.
    EXPECT_EQ(Regime(), "sub-critical flow");
    EXPECT_EQ(w->UnitLabelAt(5)->text(), "sq ft");
    EXPECT_EQ(w->UnitLabelAt(7)->text(), "ft/s");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_FALSE(Entry(1)->isEnabled());

    // Solving for slope disables its entry; solved back from the shown flow 49.07 the slope falls
    // just under 0.001 yet still shows as 0.0010.
    Choose(2);
    EXPECT_FALSE(Entry(2)->isEnabled());
    EXPECT_EQ(Entry(2)->text(), "0.0010");
    EXPECT_EQ(w->dxTextEdit1(2)->text(), "0.0010");
    EXPECT_LT(Entry(2)->EditValue().toDouble(), 0.001);

    Choose(0);
    // The flow 49.07 solves back to the depth 5.00 it came from; the solver's pass count for this
    // search is pinned at 15.
    Type(1, "49.07");
    EXPECT_EQ(Entry(0)->text(), "5.00");
    EXPECT_EQ(w->LastResult().passes, 15);
    EXPECT_EQ(w->StatusText(), kOk);
    // A refused entry is no input: its refusal stands, and nothing is solved from it.
    test::PasteInto(Entry(1), "abc");
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    // After the refused paste the solved depth is cleared and Print is off; retyping 49.07
    // restores a valid known.
    EXPECT_EQ(Entry(0)->text(), "");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Type(1, "49.07");

    Choose(1);
    // Depth 1 on the triangle: area 0.5·2·1 = 1 and perimeter 2·√2 = 2.83, so the velocity equals
    // the flow, 4.75.
    Type(0, "1");
    Type(2, "0.05");
    EXPECT_EQ(Entry(1)->text(), "4.75");
    EXPECT_EQ(Figures(), (QStringList{"1.00", "2.83", "4.75", "1.18"}));
    EXPECT_EQ(Regime(), "super-critical flow");
}

TEST_F(NaturalWindow, TriangleTypedInMetric) {
    Switch("miMetric");
    Points(kTriangle);
    Choose(1);
    Type(0, "5");
    Type(2, "0.001");
    // The same triangle in metres: area and perimeter keep their numbers at three decimals, and
    // velocity is 33.023 / 25 = 1.321.
    EXPECT_EQ(Entry(1)->text(), "33.023");
    EXPECT_EQ(Figures(), (QStringList{"25.000", "14.142", "1.321", "0.267"}));
    EXPECT_EQ(w->UnitLabelAt(7)->text(), "m/s");
    EXPECT_EQ(w->UnitLabelAt(10)->text(), "cms");
}

TEST_F(NaturalWindow, CompoundChannelDepthsAndItsDepthSearch) {
    Points(kCompound);
    // The slope is typed before choosing to solve for flow, so in the loop only the depth changes.
    Type(2, "0.002");
    Choose(1);
    struct Case {
        QString depth;
        QStringList shown;  // flow, area, perimeter
    };
    // At 3 and 4 the water stands exactly at points' elevations beside higher ones.
    const std::vector<Case> cases = {{"2", {"28.70", "13.33", "13.92"}},
                                     {"3.5", {"139.31", "45.00", "40.91"}},
                                     {"7", {"", "250.00", "64.93"}},
                                     {"3", {"84.62", "30.00", "20.88"}},
                                     {"4", {"214.98", "70.00", "60.93"}}};
    // Depth 2 puts the surface at 102, from 23.33 to 36.67, area 0.5·13.33·2 = 13.33. Depth 7
    // rises above the walls at 106: area 70 + 60·3 = 250, but the perimeter stops at the wall
    // tops, 60.93 + 2·2 = 64.93.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth.toStdString());
        Type(0, c.depth);
        EXPECT_EQ(w->StatusText(), kOk);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
        // An empty expected flow skips only the flow check; area and perimeter are still compared.
        if (!c.shown[0].isEmpty()) { EXPECT_EQ(Entry(1)->text(), c.shown[0]); }
        EXPECT_EQ(Figures().mid(0, 2), c.shown.mid(1));
    }
    // At the lowest point nothing is wet.
    Type(0, "0");
    // Depth 0 puts the surface at the bottom, 100: the status returns to waiting, all four figures
    // blank, Print off.
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(Figures(), QStringList(4, ""));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Choose(0);
    Type(1, "100");
    // A flow of 100 lies between the flows at depths 3 (84.62) and 3.5 (139.31); the search lands
    // at 3.16 after 17 passes.
    EXPECT_EQ(Entry(0)->text(), "3.16");
    EXPECT_EQ(w->LastResult().passes, 17);
    // Settled on the exact surface, not the 0.1 % stop's 294.35.
    Type(1, "1500");
    EXPECT_EQ(Figures()[0], "294.33");
}

TEST_F(NaturalWindow, TheCalculationsOwnMessages) {
    Choose(1);
    Type(0, "5");
    Type(2, "0.001");
    // Only row 0 filled is one point, fewer than two, so the two-points message shows although
    // both knowns are typed.
    test::TypeCell(G(), 0, 0, "0");
    test::TypeCell(G(), 0, 1, "10");
    test::TypeCell(G(), 0, 2, ".035");
    EXPECT_EQ(w->StatusText(), kTwoPoints);
    // Rows 1 and 2 of the triangle go in from row 1, completing the section.
    Points(kTriangle.mid(1), 1);
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_EQ(Regime(), "sub-critical flow");
    // A lone distance in row 40 makes an incomplete row, even with empty rows between it and the
    // points.
    test::TypeCell(G(), 40, 0, "30");
    EXPECT_EQ(w->StatusText(), "Incomplete rows. Calculation not done.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Nothing of the last solve stays beside the failure.
    EXPECT_EQ(Entry(1)->text(), "");
    EXPECT_EQ(Figures(), QStringList(4, ""));
    EXPECT_EQ(Regime(), "");
    // Deleting the focused row 40 removes the incomplete row and leaves 99 rows.
    G()->SetFocusedRow(40);
    QTest::mouseClick(w->btnDel(), Qt::LeftButton);
    EXPECT_EQ(G()->RowCount(), 99);
    // With the points raised to 110.1, 100.1 and 110.1, depth 0 yields the below-section message,
    // again with no figures and Print off.
    test::TypeCell(G(), 0, 1, "110.1");
    test::TypeCell(G(), 1, 1, "100.1");
    test::TypeCell(G(), 2, 1, "110.1");
    Type(0, "0");
    EXPECT_EQ(w->StatusText(), "Solution can not be determined.  Flow depth below cross-section.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Figures(), QStringList(4, ""));
}

TEST_F(NaturalWindow, RowLeaveRoundsOnlyWhatIsShown) {
    Choose(1);
    Type(0, "5");
    Type(2, "0.001");
    Points(kTriangle);
    // 12.345 shows as 12.35 and 0.0125 as 0.013 once the row is left, while the cell's value keeps
    // 0.0125; row 1's elevation 0 shows as 0.00.
    test::TypeCell(G(), 0, 0, "12.345");
    test::TypeCell(G(), 0, 2, "0.0125", Qt::Key_Return);
    G()->SetFocusedRow(1);
    test::Settle();
    EXPECT_EQ(G()->CellText(0, 0), "12.35");
    EXPECT_EQ(G()->CellText(0, 2), "0.013");
    EXPECT_EQ(G()->CellValue(0, 2), "0.0125");
    EXPECT_EQ(G()->CellText(1, 1), "0.00");
    // The roughness typed is the one calculated with: the same as solving with it directly.
    const QString withTyped = Entry(1)->text();
    // Retyping the shown 0.013 changes the flow, proving the solve used 0.0125, not the rounded
    // text.
    test::TypeCell(G(), 0, 2, "0.013", Qt::Key_Return);
    EXPECT_NE(Entry(1)->text(), withTyped);
}

// A point fixed after a success shows its row's format from its commit on,
// while its row keeps the focus, with or without a key refused on the way.
TEST_F(NaturalWindow, AFixedPointShowsItsColumnsFormatRightAfterItsCommit) {
    Points(kTriangle);
    Choose(1);
    Type(0, "5");
    Type(2, "0.001");
    ASSERT_EQ(w->StatusText(), kOk);
    // The row keeps focus, yet the new elevation shows as 47.90 at once and the solve still
    // succeeds.
    test::TypeCell(G(), 0, 1, "47.9");
    EXPECT_EQ(G()->FocusedRow(), 0);
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_EQ(G()->CellText(0, 1), "47.90");
    EXPECT_EQ(G()->CellValue(0, 1), "47.9");
    EXPECT_EQ(G()->CellText(2, 1), "10.00");
    Switch("miMetric");
    // After the switch 47.9 ft shows as 47.9·0.3048 = 14.600 m.
    EXPECT_EQ(G()->CellText(0, 1), "14.600");
    // The x is refused and 47.9 taken, shown at once with metric's three decimals while row 2
    // keeps focus.
    test::TypeCell(G(), 2, 1, "4x7.9");
    EXPECT_EQ(G()->FocusedRow(), 2);
    EXPECT_EQ(G()->CellText(2, 1), "47.900");
    EXPECT_EQ(G()->CellValue(2, 1), "47.9");
}

TEST_F(NaturalWindow, KeysTheEntriesAndCellsTake) {
    // The slope entry drops a minus sign; the distance column keeps -5, while the roughness column
    // drops it too.
    Type(2, "-0.5");
    EXPECT_EQ(Entry(2)->EditValue(), "0.5");
    test::TypeCell(G(), 0, 0, "-5");
    EXPECT_EQ(G()->CellValue(0, 0), "-5");
    test::TypeCell(G(), 0, 2, "-5");
    EXPECT_EQ(G()->CellValue(0, 2), "5");
}

TEST_F(NaturalWindow, MetricRoundTripOfAPointAndTheEntries) {
    // With slope the unknown, the switch converts cells and entries: 100 ft → 30.480 m, 50 →
    // 15.240, 10 cfs → 0.283 cms; roughness has no unit and stays 0.035.
    Points({{"100", "50", "0.035"}});
    Choose(2);
    Type(0, "5");
    Type(1, "10");
    Switch("miMetric");
    EXPECT_EQ(test::Cells(G(), 0, 0, 2), (QStringList{"30.480", "15.240", "0.035"}));
    EXPECT_EQ(Entry(1)->text(), "0.283");
    EXPECT_EQ(w->UnitLabelAt(10)->text(), "cms");
    // The button of the system in force converts nothing.
    Switch("miMetric");
    EXPECT_EQ(test::Cells(G(), 0, 0, 2), (QStringList{"30.480", "15.240", "0.035"}));
    Switch("miEnglish");
    // Back in English units 100.00 and 50.00 return, so the round trip loses nothing at the shown
    // precision.
    EXPECT_EQ(test::Cells(G(), 0, 0, 2), (QStringList{"100.00", "50.00", "0.035"}));
    EXPECT_EQ(Entry(1)->text(), "10.00");
    EXPECT_EQ(w->dxTextEdit1(1)->text(), "10.00");
}

TEST_F(NaturalWindow, ASolvedSwitchRecalculatesInTheNewSystem) {
    Points(kTriangle);
    Choose(1);
    Type(0, "5");
    Type(2, "0.001");
    Switch("miMetric");
    // Depth 5 ft becomes 1.524 m and the window solves again, staying valid with Print on and
    // metric labels.
    EXPECT_EQ(Entry(0)->text(), "1.524");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->UnitLabelAt(5)->text(), "sq m");
    EXPECT_EQ(w->UnitLabelAt(7)->text(), "m/s");
    EXPECT_EQ(w->dxTextEdit1(2)->text(), "0.0010");
}

TEST_F(NaturalWindow, DeleteRowWithoutFocusTakesTheLastAndCanEmptyTheGrid) {
    Points(kTriangle);
    Choose(1);
    Type(0, "5");
    Type(2, "0.001");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // With no current index Delete Row takes the last row; 97 clicks remove the 97 empty rows
    // below the three points.
    G()->setCurrentIndex(QModelIndex());
    test::Settle();
    const QString status = w->StatusText();
    // Empty rows go without a trace: nothing recalculated, Print as it was.
    for (int i = 0; i < 97; ++i) QTest::mouseClick(w->btnDel(), Qt::LeftButton);
    EXPECT_EQ(G()->RowCount(), 3);
    EXPECT_EQ(w->StatusText(), status);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // A point deleted leaves results that no longer match the grid: nothing to print.
    QTest::mouseClick(w->btnDel(), Qt::LeftButton);
    EXPECT_EQ(G()->RowCount(), 2);
    EXPECT_EQ(w->StatusText(), status);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Rows also go through the families' DeleteRow; the third call runs on an empty grid, and a
    // depth typed then reports fewer than two cross-sections.
    for (int i = 0; i < 2; ++i) w->Families()->DeleteRow();
    EXPECT_EQ(G()->RowCount(), 0);
    w->Families()->DeleteRow();
    Type(0, "4");
    EXPECT_EQ(w->StatusText(), kTwoPoints);
}

TEST_F(NaturalWindow, HostileEntriesAndCellsNeverShowAnUnsoundNumberAndFailuresDisablePrint) {
    // Entry -1 pastes into the cell at row, column; for entries 0 to 2 row and column are unused.
    struct Case {
        int entry;   // -1: the cell
        int row, column;
        QString text;
    };
    std::vector<Case> cases;
    // Four texts, each pasted into three entries and the three cells of row 1, make 24 cases; two
    // more follow, 26 in all.
    for (const char* text : {"1e308", "-5", "abc", "."}) {
        for (int entry : {0, 1, 2}) cases.push_back({entry, 0, 0, text});
        for (int column : {0, 1, 2}) cases.push_back({-1, 1, column, text});
    }
    cases.push_back({-1, 0, 2, "0"});  // roughness 0 on a wet segment
    cases.push_back({-1, 0, 1, "1e30"});
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("entry %1 cell %2,%3 '%4'").arg(c.entry).arg(c.row).arg(c.column).arg(c.text).toStdString());
        // Each case restores the triangle and the entries by value, without typing, so no case
        // leaves anything to the next.
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col) G()->SetCellValue(r, col, kTriangle[r][col]);
        Entry(0)->SetEditValue("5");
        Entry(1)->SetEditValue("49.07");
        Entry(2)->SetEditValue("0.001");
        // The entry pasted into is one of the two knowns.
        w->Option1(c.entry == 1 ? 0 : 1)->click();
        test::Settle();
        ASSERT_EQ(w->StatusText(), kOk);
        if (c.entry >= 0)
            test::PasteInto(Entry(c.entry), c.text);
        else
            test::PasteIntoCell(G(), c.row, c.column, c.text);
        const bool ok = w->StatusText() == kOk;
        // A cell refuses a number beyond the largest shown and keeps its value; like any refusal it
        // leaves no result behind.
        EXPECT_EQ(w->btnPrint()->isEnabled(), ok);
        // The pasted text itself (and the mirror of a pasted entry) shows as the user gave it.
        QStringList shown = Figures();
        for (int i = 0; i < 3; ++i)
            if (i != c.entry) shown << Entry(i)->text() << w->dxTextEdit1(i)->text();
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                if (c.entry >= 0 || r != c.row || col != c.column) shown << G()->CellText(r, col);
        for (const QString& s : shown) EXPECT_FALSE(test::ShowsUnsoundNumber(s)) << s.toStdString();
        // A failure also blanks all four figures.
        if (!ok) { EXPECT_EQ(Figures(), QStringList(4, "")); }
    }
}

TEST_F(NaturalWindow, NothingWorkedFromARefusedOrHalfTypedValueStaysOnScreen) {
    Points(kTriangle);
    Choose(1);
    Type(0, "5");
    Type(2, "0.001");
    ASSERT_EQ(Entry(1)->text(), "49.07");
    // Run after each refusal: no flow, no mirror, no figures, no regime, no Print.
    const auto expectNoResult = [this] {
        EXPECT_EQ(Entry(1)->text(), "");
        EXPECT_EQ(w->dxTextEdit1(1)->text(), "");
        EXPECT_EQ(Figures(), QStringList(4, ""));
        EXPECT_EQ(Regime(), "");
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    };
    // Typed over the depth: the flow for the "4" on the way is no answer.
    Type(0, "4..5");
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    expectNoResult();
    EXPECT_EQ(w->dxTextEdit1(0)->text(), "");
    Type(0, "5");
    ASSERT_EQ(Entry(1)->text(), "49.07");

    // A solved flow goes with a calculation that fails on a grid being filled.
    test::PasteIntoCell(G(), 1, 1, "x");
    EXPECT_NE(w->StatusText(), kOk);
    expectNoResult();
    // Restoring row 1's elevation to 0 brings the flow back to 49.07.
    test::TypeCell(G(), 1, 1, "0");
    ASSERT_EQ(Entry(1)->text(), "49.07");

    // Each "Solve for" entry refuses a number beyond the largest shown, and
    // its copy among the results shows nothing of it.
    Choose(0);
    // 123456789012345 exceeds the largest value, 1,000,000,000,000.00; the entry keeps the text as
    // its value while its mirror and the solved depth stay empty.
    Type(1, "123456789012345");
    EXPECT_EQ(w->StatusText(), "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.00.");
    EXPECT_EQ(Entry(1)->EditValue(), "123456789012345");
    EXPECT_EQ(w->dxTextEdit1(1)->text(), "");
    EXPECT_EQ(Entry(0)->text(), "");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Type(1, "49.07");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_EQ(Entry(0)->text(), "5.00");
    EXPECT_EQ(w->dxTextEdit1(1)->text(), "49.07");
}

TEST_F(NaturalWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    // Checks the menu item and that help opens naturalchannel.html.
    test::ExpectMenuItemAndHelpPage(*main, *w, "Natural Channels", "naturalchannel.html", hooks);
}

class NaturalReport : public test::PipeReportTest<NaturalChannels> {
protected:
    // Opens the window by its menu name and reads back what Print writes.
    NaturalReport() : PipeReportTest("Natural Channels") {}
};

TEST_F(NaturalReport, PrintsTheKnownsTheGridAndTheResultsInOrder) {
    // The same triangle and flow solve as above, typed directly rather than through NaturalDriver.
    auto* grid = w->dxGrid1();
    for (int r = 0; r < kTriangle.size(); ++r)
        for (int c = 0; c < 3; ++c) test::TypeCell(grid, r, c, kTriangle[r][c]);
    QTest::mouseClick(w->Option1(1), Qt::LeftButton, {}, QPoint(8, w->Option1(1)->height() / 2));
    test::Settle();
    test::TypeInto(Entry(0), "5", Qt::Key_Tab);
    test::TypeInto(Entry(2), "0.001", Qt::Key_Tab);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // Prints to natural.pdf and reads its text lines, expected in order: knowns, grid rows, then
    // results.
    const QStringList lines = PrintedLines("natural.pdf");
    test::ExpectLinesInOrder(lines, {"Natural Channels", "English Units", "Data Entered", "Flow Depth = 5.00 ft",
                                     "Channel Slope = 0.0010 V:H", "Distance (ft) Elevation (ft) Manning's N",
                                     "0.00 10.00 0.035", "10.00 0.00 0.035", "Results", "Flow Depth = 5.00 ft",
                                     "Flow Rate = 49.07 cfs", "Channel Slope = 0.0010 V:H", "Wetted Area = 25.00 sq ft",
                                     "Wetted Perimeter = 14.14 ft", "Flow Velocity = 1.96 ft/s",
                                     "Froude's Number = 0.22", "Flow Regime = sub-critical flow"});
    // The flow is solved, not entered, so its line must appear only after "Results".
    EXPECT_FALSE(lines.contains("Flow Rate = 49.07 cfs") && lines.indexOf("Flow Rate = 49.07 cfs") <
                                                                 lines.indexOf("Results"));
}

}  // namespace
}  // namespace velmora::natural_channels_test
