// The Vertical Curves window driven as a user drives it: typing into the
// entries, Enter and Tab, the Add and Delete buttons, the units toolbar.
#include "WindowTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "tools/vertical/VerticalCurves.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// Fixture that opens the window through the main menu for each test. Entry, Paste, Settle, hooks,
// App, OpenTool and ToolNotifier come from the WindowTest base and its driver. The tests number
// the entries from 0: PI Station, PI Elevation, Beginning Grade, the other grade, Length,
// Interval, and 6, the custom station beside Add.
class VerticalCurvesWindow : public test::WindowTest<test::MenuWindowDriver<VerticalCurves>> {
protected:
    // Opened as the user opens it: Streets, then Vertical Curves.
    VerticalCurvesWindow() : WindowTest(ToolGroup::Streets, "Vertical Curves") {}

    // The tests read results 0 and 1 as the BVC and EVC stations, 2 as the offset at the PI, and 3
    // and 4 as the high or low point's station and elevation.
    ValueEditor* Result(int i) { return vc->dxTextEdit1(i); }

    // Tabs into the entry (its text selected), types and leaves it with the key.
    void Type(int entry, const QString& text, Qt::Key leave = Qt::Key_Return) { test::TypeInto(Entry(entry), text, leave); }

    // Fills entries 0, 1, 2 and on in order, leaving each with Return so that each entry's own
    // calculation runs as it is left. A shorter list leaves the later entries as they were, which
    // EmptyInterval relies on.
    void TypeCurve(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) Type(i, values[i]);
    }

    // One text per column of grid row r: station, elevation, grade.
    QStringList Row(int r) { return vc->dxGrid1()->RowTexts(r); }

    // Types the station into entry 6, then clicks Add.
    void ClickAdd(const QString& station) { test::AddStation(Entry(6), vc->findChild<QToolButton*>("btnAdd"), station); }

    // The custom stations in the order the list shows them.
    QStringList ListItems() { return test::ItemTexts(vc->lstCustomStations()); }

    // The window under test, by the name these tests give it.
    QPointer<VerticalCurves>& vc = w;
};

TEST_F(VerticalCurvesWindow, OpensEmptyInEnglishWithPrintDisabled) {
    EXPECT_EQ(vc->windowTitle(), "Vertical Curves");
    EXPECT_EQ(vc->Tag(), "StreetsVerticalCurves");
    // mese reads 1 while English is checked; OpensInMetric shows 2 for Metric.
    EXPECT_EQ(vc->mese, 1);
    EXPECT_EQ(vc->PrintPageWidth, 600);
    EXPECT_TRUE(vc->UnitsAction("miEnglish")->isChecked());
    EXPECT_FALSE(vc->btnPrint()->isEnabled());
    EXPECT_FALSE(vc->btnCalculate()->isVisible());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Result(i)->text(), "");
    EXPECT_EQ(vc->dxGrid1()->RowCount(), 0);
    EXPECT_EQ(vc->dxGrid1()->ColumnCaption(0), "Station (ft)");
    EXPECT_EQ(vc->dxGrid1()->ColumnCaption(1), "Elevation (ft)");
    EXPECT_EQ(vc->dxGrid1()->ColumnCaption(2), "Grade (%)");
    EXPECT_EQ(vc->Units(2)->text(), "%");
    EXPECT_EQ(vc->Units(0)->text(), "ft");
}

// The window starts at no less than 720 by 620. Asked for 597 by 521, it keeps the size it had at
// load, and the grid keeps at least its height.
TEST_F(VerticalCurvesWindow, NeverShrinksBelowItsDesignSize) {
    const QSize load = vc->size();
    EXPECT_GE(load.width(), 720);
    EXPECT_GE(load.height(), 620);
    const int gridHeight = vc->dxGrid1()->height();
    vc->resize(597, 521);
    Settle();
    EXPECT_EQ(vc->size(), load);
    EXPECT_GE(vc->dxGrid1()->height(), gridHeight);
}

// PI 1000 with L 400 puts the BVC at 1000 − 200 = 800 ("8+00.00") and the EVC at 1200. The offset
// −2.00 fits (g2 − g1)·L/800 = −4·400/800. With equal and opposite grades the high point sits at
// the PI, 100 − 2 = 98.00.
TEST_F(VerticalCurvesWindow, CrestCurveGivesHighPointAndNineRows) {
    TypeCurve({"1000", "100", "2", "-2", "400", "50"});
    EXPECT_EQ(Entry(0)->text(), "10+00.00");
    EXPECT_EQ(Result(0)->text(), "8+00.00");
    EXPECT_EQ(Result(1)->text(), "12+00.00");
    EXPECT_EQ(Result(2)->text(), "-2.00");
    EXPECT_EQ(vc->What(9)->text(), "High Point Station");
    EXPECT_EQ(Result(3)->text(), "10+00.00");
    EXPECT_EQ(vc->What(10)->text(), "High Point Elevation");
    EXPECT_EQ(Result(4)->text(), "98.00");
    EXPECT_EQ(vc->Units(10)->text(), "ft");
    EXPECT_EQ(vc->Units(11)->text(), "ft");
    // The rewritten caption is also the field's name for assistive tools.
    EXPECT_EQ(Result(3)->accessibleName(), "High Point Station");
    // Rows every 50 ft from 800 to 1200 give 9. Row 2 at 900 has elevation 96 + 0.02·100 −
    // 4·100²/(200·400) = 97.50 and grade 2 − 4·100/400 = 1.00 %.
    ASSERT_EQ(vc->dxGrid1()->RowCount(), 9);
    EXPECT_EQ(Row(0), (QStringList{"8+00.00", "96.00", "2.00 %"}));
    EXPECT_EQ(Row(2), (QStringList{"9+00.00", "97.50", "1.00 %"}));
    EXPECT_EQ(Row(4), (QStringList{"10+00.00", "98.00", "0.00 %"}));
    EXPECT_EQ(Row(8), (QStringList{"12+00.00", "96.00", "-2.00 %"}));
    EXPECT_EQ(vc->StatusText(), "Data entry okay");
    EXPECT_EQ(vc->status()->accessibleName(), "Data entry okay");
    EXPECT_TRUE(vc->btnPrint()->isEnabled());
    EXPECT_EQ(vc->btnCalculate()->text(), "Recalculate");
}

// "1e3" typed into Beginning Grade leaves 13, a value the user did not type:
// PI Station typed over with the value it holds (written otherwise too)
// changes nothing and ends nothing; PI Elevation changed takes the word, but
// nothing is worked from the grade of 13; the grade's fix gives every figure
// back, from the values the user typed.
TEST_F(VerticalCurvesWindow, ACutGradeIsWorkedFromByNothingUntilItsOwnFix) {
    TypeCurve({"1000", "100", "2", "-2", "400", "50"});
    ASSERT_EQ(vc->StatusText(), "Data entry okay");
    const QStringList before = test::ShownResults(vc);
    // After a refusal the window shows no result, no row, and Print stays off; each check below
    // reuses this.
    const auto expectNothingWorked = [&](const char* after) {
        SCOPED_TRACE(after);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Result(i)->text(), "") << i;
        EXPECT_EQ(vc->dxGrid1()->RowCount(), 0);
        EXPECT_FALSE(vc->btnPrint()->isEnabled());
    };
    // "1e3" typed over the selected grade leaves 13 as the stored value, with a status word that
    // names what the entry takes.
    ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(2), "1e3", Qt::Key_Tab, test::OldText::Selected));
    ASSERT_EQ(Entry(2)->EditValue(), "13");
    const QString word = vc->StatusText();
    EXPECT_TRUE(word.startsWith("This entry takes only ")) << word.toStdString();
    expectNothingWorked("the cut");

    // Each text is station 1000 again, in three spellings, over a value the entry already holds.
    // The refusal word must stay and nothing may be worked.
    for (const char* same : {"1000", "10+00", "1000.00"}) {
        QTest::mouseClick(Entry(0), Qt::LeftButton);
        Settle();
        QTest::keyClick(Entry(0), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Entry(0), same);
        QTest::keyClick(Entry(0), Qt::Key_Tab);
        Settle();
        EXPECT_EQ(vc->StatusText(), word) << same;
        expectNothingWorked(same);
    }

    // A real change to the PI elevation replaces the word with another one that is not "Data entry
    // okay". With the grade still 13, nothing is worked.
    ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(1), "101", Qt::Key_Tab, test::OldText::Selected));
    EXPECT_NE(vc->StatusText(), word);
    EXPECT_NE(vc->StatusText(), "Data entry okay");
    expectNothingWorked("PI Elevation changed");
    ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(1), "100", Qt::Key_Tab, test::OldText::Selected));
    expectNothingWorked("PI Elevation changed back");

    // Only the grade's own fix brings every figure back, equal to the results shown before the
    // cut.
    ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(2), "2", Qt::Key_Tab, test::OldText::Selected));
    EXPECT_EQ(vc->StatusText(), "Data entry okay");
    EXPECT_EQ(test::ShownResults(vc), before);
    EXPECT_TRUE(vc->btnPrint()->isEnabled());
}

// Stations go in as they come out: pasted as the window shows them, or typed with their "+".
TEST_F(VerticalCurvesWindow, StationsPastedOrTypedWithTheirPlusAreTheStationsTheyName) {
    // The window's own station form pasted into PI Station must store 1000, not the text with its
    // plus.
    QApplication::clipboard()->setText("10+00.00");
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(0)));
    QTest::keyClick(Entry(0), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Entry(0), Qt::Key_Return);
    Settle();
    // The empty first item only keeps each value at its entry's index; entry 0 is already filled.
    for (int i = 1; i < 6; ++i) Type(i, QStringList{"", "100", "2", "-2", "400", "50"}[i]);
    EXPECT_EQ(Entry(0)->EditValue(), "1000");
    EXPECT_EQ(Entry(0)->text(), "10+00.00");
    EXPECT_EQ(Result(0)->text(), "8+00.00");
    EXPECT_EQ(Result(3)->text(), "10+00.00");
    ASSERT_EQ(vc->dxGrid1()->RowCount(), 9);
    EXPECT_EQ(vc->StatusText(), "Data entry okay");

    // 8+35 is station 835, between the BVC at 800 and the row at 850, so the table gains a tenth
    // row in second place.
    ClickAdd("8+35");
    EXPECT_EQ(ListItems(), QStringList{"8+35.00"});
    ASSERT_EQ(vc->dxGrid1()->RowCount(), 10);
    EXPECT_EQ(Row(1)[0], "8+35.00");
    // Typed into the PI Station, a station moves the curve as its number does.
    Type(0, "10+30");
    // The PI moves to 1030, so the BVC moves to 1030 − 200 = 830.
    EXPECT_EQ(Entry(0)->EditValue(), "1030");
    EXPECT_EQ(Result(0)->text(), "8+30.00");
    EXPECT_EQ(vc->StatusText(), "Data entry okay");
    // A station in another form adds nothing and is refused in the station's word.
    ClickAdd("9+5");
    // "9+5" does not end in the two digits a station takes after "+", so it is refused with the
    // station message and the list is unchanged.
    EXPECT_EQ(vc->StatusText(), "Invalid station: Must be numeric.");
    EXPECT_EQ(ListItems(), QStringList{"8+35.00"});
}

TEST_F(VerticalCurvesWindow, PastedNegativeLengthIsRefusedAndNothingIsSolvedFromIt) {
    TypeCurve({"1000", "100", "2", "-2", "400", "50"});
    ASSERT_EQ(vc->StatusText(), "Data entry okay");
    // "-" cannot be typed into a length; pasted, the entry's check refuses it.
    Paste(4, "-400");
    // The pasted −400 is refused with the positive-value message, and the old curve's results go
    // too.
    EXPECT_EQ(vc->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_FALSE(vc->btnPrint()->isEnabled());
    // No curve with its BVC after its EVC, and nothing of the old curve beside the refusal.
    for (int i = 0; i < vc->ResultCount(); ++i) EXPECT_EQ(Result(i)->text(), "") << i;
    EXPECT_EQ(vc->dxGrid1()->RowCount(), 0);
    // Leaving another entry calculates again, and ends the same way.
    Type(5, "25");
    EXPECT_EQ(vc->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_FALSE(vc->btnPrint()->isEnabled());
    Entry(4)->SetEditValue("");
    // With the length back at 400, every entry is valid again, so the curve is solved and Print
    // returns.
    Type(4, "400");
    EXPECT_EQ(vc->StatusText(), "Data entry okay");
    EXPECT_TRUE(vc->btnPrint()->isEnabled());
}

// PI Elevation takes values within ±1e12. Length takes only an upper bound, since its message
// names just the largest. Station limits are written in station form, so 10,000,000,000+00.00 is
// 1e12 ft; −1000000000001 lies one past it.
TEST_F(VerticalCurvesWindow, ValuesBeyondTheLargestShownAreRefusedAsTooLargeInTheEntrysForm) {
    TypeCurve({"1000", "100", "2", "-2", "400", "50"});
    ASSERT_EQ(vc->StatusText(), "Data entry okay");
    // 1e13 is ten times the limit: the refusal clears the results and the table, and Print goes
    // off.
    Type(1, "10000000000000");
    EXPECT_EQ(vc->StatusText(),
              "Invalid value: too large. Values this entry takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00.");
    EXPECT_FALSE(vc->btnPrint()->isEnabled());
    EXPECT_EQ(Result(0)->text(), "");
    EXPECT_EQ(vc->dxGrid1()->RowCount(), 0);
    Type(1, "100");
    ASSERT_EQ(vc->StatusText(), "Data entry okay");
    Type(4, "2000000000000");
    EXPECT_EQ(vc->StatusText(), "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.00.");
    Type(4, "400");
    Type(0, "-1000000000001");
    EXPECT_EQ(vc->StatusText(),
              "Invalid value: too large. Values this entry takes lie between -10,000,000,000+00.00 and 10,000,000,000+00.00.");
}

// Grades −2 then 2 reverse the crest: the offset is +2.00 and the low point is 100 + 2 = 102.00.
TEST_F(VerticalCurvesWindow, SagCurveGivesLowPoint) {
    TypeCurve({"1000", "100", "-2", "2", "400", "50"});
    EXPECT_EQ(Result(2)->text(), "2.00");
    EXPECT_EQ(vc->What(9)->text(), "Low Point Station");
    EXPECT_EQ(vc->What(10)->text(), "Low Point Elevation");
    EXPECT_EQ(Result(4)->text(), "102.00");
}

TEST_F(VerticalCurvesWindow, GradesWithoutSignChangeHaveNoExtreme) {
    TypeCurve({"1000", "100", "-2", "2", "400", "50"});
    // Change the grades to 2 and 1: the captions come back.
    Entry(2)->SetEditValue("2");
    Type(3, "1", Qt::Key_Tab);
    EXPECT_EQ(vc->What(9)->text(), "Extreme Station");
    EXPECT_EQ(vc->What(10)->text(), "Extreme Elevation");
    EXPECT_EQ(Result(3)->text(), "No extreme");
    EXPECT_EQ(Result(4)->text(), "No extreme");
    EXPECT_EQ(vc->Units(10)->text(), "");
    EXPECT_EQ(vc->Units(11)->text(), "");
    EXPECT_EQ(Result(3)->accessibleName(), "Extreme Station");
}

TEST_F(VerticalCurvesWindow, CustomStationsAddOnceInOrderAndOutOfRangeIsRefused) {
    // PI 1030 gives the BVC 830 and the EVC 1230. The rows are 830, then 850 through 1200 (8
    // rows), then 1230, which makes 10.
    TypeCurve({"1030", "100", "2", "-2", "400", "50"});
    ASSERT_EQ(vc->dxGrid1()->RowCount(), 10);
    EXPECT_EQ(Row(0)[0], "8+30.00");
    EXPECT_EQ(Row(1)[0], "8+50.00");
    EXPECT_EQ(Row(9)[0], "12+30.00");

    // The added station is listed in station form. Entry 6 is emptied and keeps focus for the next
    // station, and the grid gains the row at 835.
    ClickAdd("835");
    EXPECT_EQ(ListItems(), QStringList{"8+35.00"});
    EXPECT_EQ(Entry(6)->EditValue(), "");
    EXPECT_TRUE(Entry(6)->hasFocus());
    ASSERT_EQ(vc->dxGrid1()->RowCount(), 11);
    EXPECT_EQ(Row(1)[0], "8+35.00");
    EXPECT_EQ(Row(2)[0], "8+50.00");

    // The same station a second time adds no item and no row.
    ClickAdd("835");
    EXPECT_EQ(ListItems(), QStringList{"8+35.00"});
    EXPECT_EQ(vc->dxGrid1()->RowCount(), 11);

    // Added in any order, the list stays in station order (not text order).
    ClickAdd("1010");
    ClickAdd("955");
    EXPECT_EQ(ListItems(), (QStringList{"8+35.00", "9+55.00", "10+10.00"}));

    // 1300 lies past the EVC at 1230: one beep and the range message. The typed text stays in the
    // entry and the list keeps its three items.
    const int beeps = hooks.beeps;
    ClickAdd("1300");
    EXPECT_EQ(hooks.beeps, beeps + 1);
    EXPECT_EQ(vc->StatusText(), "Station out of range");
    EXPECT_EQ(Entry(6)->EditValue(), "1300");
    EXPECT_EQ(ListItems().size(), 3);

    // Delete the selected station: the table follows.
    vc->lstCustomStations()->item(0)->setSelected(true);
    QTest::mouseClick(vc->findChild<QToolButton*>("btnDel"), Qt::LeftButton);
    EXPECT_EQ(ListItems(), (QStringList{"9+55.00", "10+10.00"}));
    // With 835 deleted, 850 is the second row again.
    EXPECT_EQ(Row(1)[0], "8+50.00");
}

// The figures worked from typed values are their exact decimals: 7.63 % less
// 7.19 % over 100 ft is a correction of exactly 0.055, and a station typed at
// the BVC's exact decimal, 1000000.01 less 100.03 / 2, is on the curve.
TEST_F(VerticalCurvesWindow, HalvesAndTheEndsAreJudgedOnTheDecimalsTyped) {
    // (7.63 − 7.19)·100/800 = 0.055 exactly, shown as 0.06; a half goes away from zero.
    TypeCurve({"1000000", "100", "7.19", "7.63", "100", "50"});
    EXPECT_EQ(Result(2)->text(), "0.06");
    EXPECT_EQ(vc->StatusText(), "Data entry okay");

    TypeCurve({"1000000.01", "100", "2", "-2", "100.03", "50"});
    EXPECT_EQ(Result(0)->text(), "9999+50.00");  // 999949.995
    EXPECT_EQ(Result(1)->text(), "10000+50.03");  // 1000050.025
    // The station typed equal to the EVC's exact decimal, 1000050.025, is accepted without a beep;
    // 0.001 past it is refused.
    const int beeps = hooks.beeps;
    ClickAdd("1000050.025");
    EXPECT_EQ(hooks.beeps, beeps);
    EXPECT_EQ(ListItems().size(), 1);
    ClickAdd("1000050.026");
    EXPECT_EQ(hooks.beeps, beeps + 1);
    EXPECT_EQ(vc->StatusText(), "Station out of range");
    EXPECT_EQ(ListItems().size(), 1);
}

TEST_F(VerticalCurvesWindow, GradeLimitsAndZeroLength) {
    // Grade 25 is accepted, so the ±25 % limit is inclusive. 25.01 is refused, and the refusal
    // clears the results and the table.
    TypeCurve({"1000", "100", "25", "-2", "400", "50"});
    EXPECT_EQ(vc->StatusText(), "Data entry okay");
    Entry(2)->SetEditValue("");
    Type(2, "25.01");
    EXPECT_EQ(vc->StatusText(), "Grade must be between -25% and 25%");
    EXPECT_FALSE(vc->btnPrint()->isEnabled());
    EXPECT_EQ(Result(0)->text(), "");
    EXPECT_EQ(vc->dxGrid1()->RowCount(), 0);

    Entry(2)->SetEditValue("2");
    Entry(4)->SetEditValue("");
    // A zero length gives no curve at all. The status says it is waiting rather than naming an
    // error.
    Type(4, "0");
    EXPECT_EQ(vc->StatusText(), "Waiting for valid inputs");
    EXPECT_EQ(Result(0)->text(), "");
    EXPECT_FALSE(vc->btnPrint()->isEnabled());
}

TEST_F(VerticalCurvesWindow, EmptyIntervalShowsCurveWithoutTableAndZeroIntervalSucceeds) {
    TypeCurve({"1000", "100", "2", "-2", "400"});
    // Interval left empty: the curve's results still show, but there is no table, the status is
    // waiting, and Print is off.
    Type(5, "", Qt::Key_Tab);
    EXPECT_EQ(Result(0)->text(), "8+00.00");
    EXPECT_EQ(Result(4)->text(), "98.00");
    EXPECT_EQ(vc->dxGrid1()->RowCount(), 0);
    EXPECT_EQ(vc->StatusText(), "Waiting for valid inputs");
    EXPECT_FALSE(vc->btnPrint()->isEnabled());

    // Interval 0 counts as complete input: the status is okay and Print is on, yet no rows are
    // drawn.
    Type(5, "0");
    EXPECT_EQ(Result(0)->text(), "8+00.00");
    EXPECT_EQ(vc->dxGrid1()->RowCount(), 0);
    EXPECT_TRUE(vc->btnPrint()->isEnabled());
    EXPECT_EQ(vc->StatusText(), "Data entry okay");
}

TEST_F(VerticalCurvesWindow, MetricButtonConvertsEntriesListAndTable) {
    TypeCurve({"1030", "100", "2", "-2", "400", "50"});
    ClickAdd("835");
    // Metric multiplies feet by 0.3048: 1030 → 313.944, 100 → 30.480, 400 → 121.920, 50 → 15.240;
    // grades stay as they are. The list's 835 becomes 254.508 and the BVC 830 becomes 252.984. The
    // offset becomes −4·121.92/800 = −0.6096, shown as −0.610, and the BVC elevation 96 becomes
    // 29.261.
    vc->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(vc->mese, 2);
    EXPECT_EQ(Entry(0)->EditValue(), "313.944");
    EXPECT_EQ(Entry(0)->text(), "0+313.944");
    EXPECT_EQ(Entry(1)->text(), "30.480");
    EXPECT_EQ(Entry(2)->text(), "2.00");
    EXPECT_EQ(Entry(4)->text(), "121.920");
    EXPECT_EQ(Entry(5)->text(), "15.240");
    EXPECT_EQ(ListItems(), QStringList{"0+254.508"});
    EXPECT_EQ(vc->Units(0)->text(), "m");
    EXPECT_EQ(vc->Units(2)->text(), "%");
    EXPECT_EQ(vc->dxGrid1()->ColumnCaption(0), "Station (m)");
    EXPECT_EQ(vc->dxGrid1()->ColumnCaption(1), "Elevation (m)");
    EXPECT_EQ(vc->dxGrid1()->ColumnCaption(2), "Grade (%)");
    EXPECT_EQ(Result(0)->text(), "0+252.984");
    EXPECT_EQ(Result(2)->text(), "-0.610");
    ASSERT_EQ(vc->dxGrid1()->RowCount(), 11);
    EXPECT_EQ(Row(0), (QStringList{"0+252.984", "29.261", "2.00 %"}));
    EXPECT_EQ(Row(1)[0], "0+254.508");
    EXPECT_EQ(Row(10)[0], "0+374.904");
    EXPECT_EQ(vc->StatusText(), "Data entry okay");

    // Back to English: the values come back to what was typed.
    vc->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Entry(0)->text(), "10+30.00");
    EXPECT_EQ(Entry(4)->text(), "400.00");
    EXPECT_EQ(ListItems(), QStringList{"8+35.00"});
    EXPECT_EQ(Row(0), (QStringList{"8+30.00", "96.00", "2.00 %"}));

    // The button of the system already shown changes nothing.
    vc->UnitsAction("miEnglish")->trigger();
    // The stored value stays exactly as typed, not a value carried through the metric figures.
    EXPECT_EQ(Entry(0)->EditValue(), "1030");
}

// The BVC's row is always shown; the multiple of the interval 0.001 above it
// is that row and is not shown again.
TEST_F(VerticalCurvesWindow, BvcRowStandsForTheMultipleAThousandthAboveIt) {
    vc->UnitsAction("miMetric")->trigger();
    // PI 5061889.749 m with L 1 puts the BVC at 889.249 and the EVC at 890.249. The multiple
    // 889.250 lies 0.001 above the BVC and is dropped. The rows are 889.249, then 889.260 through
    // 890.240 (99 rows), then 890.249, which makes 101. Row 0's elevation is 100 − 0.01·0.5 =
    // 99.995.
    TypeCurve({"5061889.749", "100", "1", "-1", "1", "0.01"});
    EXPECT_EQ(vc->StatusText(), "Data entry okay");
    ASSERT_EQ(vc->dxGrid1()->RowCount(), 101);
    EXPECT_EQ(Row(0), (QStringList{"5061+889.249", "99.995", "1.00 %"}));
    EXPECT_EQ(Row(1)[0], "5061+889.260");
    EXPECT_EQ(Row(99)[0], "5061+890.240");
    EXPECT_EQ(Row(100)[0], "5061+890.249");
}

TEST_F(VerticalCurvesWindow, ListItemConvertsToMetricStationText) {
    // 1234.5 ft × 0.3048 = 376.2756, listed as "0+376.276".
    TypeCurve({"1030", "100", "2", "-2", "600", "100"});
    ClickAdd("1234.5");
    EXPECT_EQ(ListItems(), QStringList{"12+34.50"});
    vc->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(ListItems(), QStringList{"0+376.276"});
}

TEST_F(VerticalCurvesWindow, SwitchBeforeAnyCalculationConvertsAndRelabelsOnly) {
    // With only PI Station and Length typed there is no curve. The switch converts 1000 → 304.800
    // and 400 → 121.920 and relabels the units, but it calculates nothing.
    Type(0, "1000");
    Type(4, "400");
    EXPECT_EQ(vc->StatusText(), "Waiting for valid inputs");
    vc->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(0)->text(), "0+304.800");
    EXPECT_EQ(Entry(4)->text(), "121.920");
    EXPECT_EQ(vc->Units(4)->text(), "m");
    EXPECT_EQ(vc->StatusText(), "Waiting for valid inputs");
    EXPECT_EQ(vc->dxGrid1()->RowCount(), 0);
}

TEST_F(VerticalCurvesWindow, OpensInMetricWhenThatIsTheDefault) {
    // With the default system set to 2, a second window opened by its tag starts in Metric. It is
    // deleted here because it is not the fixture's window.
    App().DefaultSystem = 2;
    QPointer<VerticalCurves> metric = qobject_cast<VerticalCurves*>(OpenTool("StreetsVerticalCurves"));
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->mese, 2);
    EXPECT_TRUE(metric->UnitsAction("miMetric")->isChecked());
    EXPECT_EQ(metric->dxGrid1()->ColumnCaption(0), "Station (m)");
    EXPECT_EQ(metric->Units(0)->text(), "m");
    delete metric.data();
}

TEST_F(VerticalCurvesWindow, NewProblemReopensEmptyAtTheSamePlace) {
    TypeCurve({"1000", "100", "2", "-2", "400", "50"});
    // The window is moved off its first place, so the reopened window's position proves it was
    // carried over.
    vc->move(vc->pos() + QPoint(37, 23));
    const QPoint place = vc->pos();
    // The spy is made before the click so that it catches the new window's toolOpened signal.
    QSignalSpy opened(ToolNotifier(), &ToolSignals::toolOpened);
    QTest::mouseClick(vc->btnNewProblem(), Qt::LeftButton);
    ASSERT_TRUE(opened.wait(2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return vc.isNull(); }));
    auto* fresh = qobject_cast<VerticalCurves*>(opened.at(0).at(0).value<QWidget*>());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->pos(), place);
    EXPECT_EQ(fresh->dxSpinEdit1(0)->EditValue(), "");
    EXPECT_EQ(fresh->dxTextEdit1(0)->text(), "");
    EXPECT_EQ(fresh->dxGrid1()->RowCount(), 0);
    // The fixture's pointer is handed the open window in place of the closed one.
    vc = fresh;
}

TEST_F(VerticalCurvesWindow, HelpOpensItsPageBesideTheProgram) {
    // hooks.opened holds the URLs the window asked to open, and hooks.messages holds any message
    // it raised instead.
    QTest::mouseClick(vc->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    const QString path = hooks.opened[0].toLocalFile();
    EXPECT_TRUE(path.endsWith("/help/verticalcurves.html")) << path.toStdString();
    EXPECT_TRUE(path.startsWith(QCoreApplication::applicationDirPath())) << path.toStdString();
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(VerticalCurvesWindow, CloseButtonsCloseTheWindow) {
    QTest::mouseClick(vc->btnClose(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return vc.isNull(); }));
}

TEST_F(VerticalCurvesWindow, TableCellsAndCaptionsReachAssistiveTools) {
    TypeCurve({"1000", "100", "2", "-2", "400", "50"});
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(vc->dxGrid1());
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* t = table->tableInterface();
    ASSERT_NE(t, nullptr);
    // Nine rows and three columns, as in the crest test. Cell (4, 1) is the elevation at 10+00,
    // 98.00.
    EXPECT_EQ(t->rowCount(), 9);
    EXPECT_EQ(t->columnCount(), 3);
    EXPECT_EQ(t->columnDescription(0), "Station (ft)");
    QAccessibleInterface* cell = t->cellAt(4, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "98.00");
}

TEST_F(VerticalCurvesWindow, NoTypedInputHangsOrShowsInfNanOrHugeNumbers) {
    // Each text is tried in each of entries 0 to 5, which makes 78 cases.
    const QStringList hostile = {"99999999999999999999999999999", "0.0000000001", "-0", "0", ".", "-", "--1", "1-2.3.4",
                                 "1e308", "00000", "25", "-25.000001", "123456789012"};
    auto checkShown = [&](const QString& where) {
        QStringList shown;
        for (int i = 0; i < 5; ++i) shown << Result(i)->text();
        // Only the first five rows are read. Each shown text must have no inf, nan or exponent and
        // be at most 24 characters.
        for (int r = 0; r < vc->dxGrid1()->RowCount() && r < 5; ++r) shown << Row(r);
        for (const QString& s : shown) {
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s) || s.size() > 24)
                << where.toStdString() << ": " << s.toStdString();
        }
    };
    for (int entry = 0; entry <= 5; ++entry) {
        for (const QString& text : hostile) {
            TypeCurve({"1000", "100", "2", "-2", "400", "50"});
            // Every case starts from the valid crest curve with the entry under test emptied. All
            // six entries are emptied afterwards.
            Entry(entry)->SetEditValue("");
            Type(entry, text, Qt::Key_Tab);
            checkShown(QString("entry %1 = %2").arg(entry).arg(text));
            for (int i = 0; i <= 5; ++i) Entry(i)->SetEditValue("");
        }
    }
}

TEST_F(VerticalCurvesWindow, TinyIntervalGivesNoTableAndLongTablesAreCapped) {
    // The entry's check keeps three decimals; an unchecked text is read whole.
    for (const char* tiny : {"0.001", "0.009", "1e-5"}) {
        TypeCurve({"1000", "100", "2", "-2", "400", "50"});
        ASSERT_EQ(vc->StatusText(), "Data entry okay");
        // SetEditValue puts text past the entry's three-decimal check, and Calculate then reads it
        // whole. The refusal leaves the table empty but keeps the curve's results.
        vc->dxSpinEdit1(5)->SetEditValue(tiny);
        vc->btnCalculate()->click();
        EXPECT_EQ(vc->StatusText(), "Interval must be at least 0.01") << tiny;
        EXPECT_EQ(vc->dxGrid1()->RowCount(), 0) << tiny;
        EXPECT_FALSE(vc->btnPrint()->isEnabled()) << tiny;
        EXPECT_EQ(vc->dxTextEdit1(0)->text(), "8+00.00") << tiny;  // the curve's results stay
    }
    // Typed through the entry, 0.005 is also below the English minimum of 0.01.
    TypeCurve({"1000", "100", "2", "-2", "400", "0.005"});
    EXPECT_EQ(vc->StatusText(), "Interval must be at least 0.01");
    vc->UnitsAction("miMetric")->trigger();
    vc->dxSpinEdit1(5)->SetEditValue("0.0009");
    vc->btnCalculate()->click();
    // The metric minimum is 0.001.
    EXPECT_EQ(vc->StatusText(), "Interval must be at least 0.001");
    // L 4 at 0.001 makes 4000 steps, so more than 3990 rows.
    TypeCurve({"1000", "100", "2", "-2", "4", "0.001"});
    EXPECT_EQ(vc->StatusText(), "Data entry okay");
    EXPECT_GT(vc->dxGrid1()->RowCount(), 3990);
    vc->UnitsAction("miEnglish")->trigger();
    // 4000 ft at 0.01 would need 400001 rows. The table stops at 100001, shows TableCapText, and
    // leaves Print off.
    TypeCurve({"1000", "100", "2", "-2", "4000", "0.01"});
    EXPECT_EQ(vc->StatusText(), TableCapText);
    EXPECT_EQ(vc->dxGrid1()->RowCount(), 100001);
    EXPECT_FALSE(vc->btnPrint()->isEnabled());
}

}  // namespace
}  // namespace velmora
