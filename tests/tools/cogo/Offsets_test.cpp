// The Offsets window driven as a user drives it: choosing the baseline type,
// typing the baseline and locking it, typing Northings and Eastings into the
// grid, Delete Row, the units toolbar and Print.
#include "WindowTestSupport.h"

#include "frame/core/Checked.h"
#include "tools/cogo/Offsets.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class OffsetsDriver : public test::MenuWindowDriver<Offsets> {
public:
    // Opens the window through the CoGo tool group's "Offsets" entry. w is the window under test.
    OffsetsDriver() : MenuWindowDriver(ToolGroup::CoGo, "Offsets") {}

    Grid* G() { return w->dxGrid1(); }
    QString Status() { return w->StatusText(); }
    bool PrintEnabled() { return w->btnPrint()->isEnabled(); }

    // Leaves the entry with Tab, so the window handles the finished edit before the next step.
    void Type(int entry, const QString& text) { test::TypeInto(Entry(entry), text, Qt::Key_Tab, test::OldText::Erased); }
    // Clicks an option on its indicator, as the user clicks it.
    static void ClickOption(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        // Lets the window process the click before the test reads any state.
        Settle();
    }
    void ChooseType(int option) { ClickOption(w->Option2(option)); }
    // Types the shown entries from Northing to entry 5 (entry 4 skipped for a tangent).
    void TypeBaseline(const QStringList& values) {
        // value advances only on visible entries. A hidden entry (the tangent's entry 4) uses up
        // no value, which is why kTangent holds five texts.
        int value = 0;
        for (int i = 0; i <= 5 && value < values.size(); ++i) {
            if (!Entry(i)->isVisible()) continue;
            ASSERT_NO_FATAL_FAILURE(Type(i, values[value++]));
        }
    }
    void Lock() {
        // Lock is enabled only once the needed entries hold text. A case that leaves it disabled
        // fails here, before any click.
        ASSERT_TRUE(w->btnLock()->isEnabled());
        QTest::mouseClick(w->btnLock(), Qt::LeftButton);
        Settle();
    }
    // Baseline type, the entries, the stations' direction, then Lock.
    void LockBaseline(int type, const QStringList& values, bool increasing = true) {
        ASSERT_NO_FATAL_FAILURE(ChooseType(type));
        ASSERT_NO_FATAL_FAILURE(TypeBaseline(values));
        // Option1(1) is the decreasing-stations option; Option1(0) starts checked.
        if (!increasing) ClickOption(w->Option1(1));
        ASSERT_NO_FATAL_FAILURE(Lock());
        // Prints the status text when the lock did not take, which names the reason.
        ASSERT_TRUE(w->BaselineLocked()) << Status().toStdString();
    }
    // A Northing, then the Easting left with Tab.
    void TypeRow(int row, const QString& n, const QString& e) {
        // Tab after the Easting moves the focus to column 0 of the next row, so rows can be typed
        // one after another.
        ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), row, 0, n, Qt::Key_Tab));
        ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), row, 1, e, Qt::Key_Tab));
    }
    // Drops the Northing and Easting columns, leaving station, offset and direction.
    QStringList Computed(int row) { return G()->RowTexts(row).mid(2); }
};

using OffsetsWindow = test::WindowTest<OffsetsDriver>;

// Five texts for the tangent, since its entry 4 is hidden and skipped. The curve and spiral fill
// all six entries.
const QStringList kTangent = {"5000", "5000", "1000", "45", "500"};
const QStringList kCurve = {"5000", "5000", "1000", "0", "500", "300"};
const QStringList kSpiral = {"5000", "5000", "1000", "0", "300", "1000"};
// Indices of the baseline-type options: Option2(0) is the circular curve, 1 the spiral, 2 the
// tangent.
constexpr int kCircularCurve = 0, kSpiralType = 1, kTangentType = 2;

TEST_F(OffsetsWindow, OpensWithTheCurveEntriesAndAHundredClosedRows) {
    EXPECT_EQ(w->windowTitle(), "Offsets");
    EXPECT_EQ(w->Tag(), "CogoOffsets");
    EXPECT_EQ(G()->RowCount(), 100);
    EXPECT_EQ(G()->ColumnCaption(0), "Northing (ft)");
    EXPECT_EQ(G()->ColumnCaption(3), "Offset (ft)");
    EXPECT_EQ(G()->ColumnCaption(4), "Direction");
    EXPECT_EQ(w->Frame1()->title(), "Baseline Type");
    EXPECT_TRUE(w->Option2(0)->isChecked());
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_EQ(w->What(4)->text(), "Radius (neg if left)");
    EXPECT_EQ(w->What(5)->text(), "Curve Length");
    EXPECT_EQ(Entry(5)->accessibleName(), "Curve Length");
    EXPECT_EQ(w->Units(3)->text(), "d.mmss");
    EXPECT_EQ(w->Units(2)->text(), "ft");
    // The hidden entry 6 holds the name of the chosen baseline type.
    EXPECT_EQ(Entry(6)->EditValue(), "Circular Curve");
    EXPECT_FALSE(Entry(6)->isVisible());
    EXPECT_FALSE(w->btnLock()->isEnabled());
    EXPECT_FALSE(PrintEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Entry(0)->hasFocus(); }));

    // The grid takes no edits before the lock.
    G()->setFocus();
    G()->SetFocusedRow(0);
    G()->SetFocusedColumn(0);
    QTest::keyClicks(G(), "5");
    Settle();
    EXPECT_EQ(G()->CellValue(0, 0), "");
}

TEST_F(OffsetsWindow, TangentHidesItsUnusedEntryAndLocksOnTheOthers) {
    // Choosing the tangent puts "n/a" in entry 4 and hides it, along with its units label.
    ASSERT_NO_FATAL_FAILURE(ChooseType(kTangentType));
    EXPECT_EQ(Entry(4)->EditValue(), "n/a");
    EXPECT_FALSE(Entry(4)->isVisible());
    EXPECT_FALSE(w->Units(4)->isVisible());
    EXPECT_EQ(w->What(5)->text(), "Tangent Length");
    EXPECT_EQ(Entry(6)->EditValue(), "Tangent");
    ASSERT_NO_FATAL_FAILURE(TypeBaseline(kTangent.mid(0, 4)));
    // Lock stays disabled until the last needed entry, the tangent length, has text.
    EXPECT_FALSE(w->btnLock()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Type(5, "500"));
    EXPECT_TRUE(w->btnLock()->isEnabled());

    // The spiral's entries, emptied.
    ASSERT_NO_FATAL_FAILURE(ChooseType(kSpiralType));
    EXPECT_EQ(w->What(4)->text(), "Spiral Length");
    EXPECT_EQ(w->What(5)->text(), "Radius (neg if left)");
    EXPECT_TRUE(Entry(4)->isVisible());
    EXPECT_EQ(Entry(4)->EditValue(), "");
    EXPECT_EQ(Entry(5)->EditValue(), "");
    EXPECT_FALSE(w->btnLock()->isEnabled());
}

TEST_F(OffsetsWindow, CurveLengthHintAndTheHalfCircleAtLock) {
    ASSERT_NO_FATAL_FAILURE(TypeBaseline({"5000", "5000", "1000", "0", "500"}));
    // The hint appears once the radius is typed, before any length: π × 500 shown as 1570.80.
    EXPECT_EQ(w->lblCurveMsg()->text(), "Curve length must be less than 1570.80");
    ASSERT_NO_FATAL_FAILURE(Type(5, "1570.8"));
    ASSERT_NO_FATAL_FAILURE(Lock());
    EXPECT_FALSE(w->BaselineLocked());
    EXPECT_EQ(Status(), "Curve Length out of range");
    // A refusal puts the focus on the offending entry with its text selected, and leaves every
    // entry editable.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Entry(5)->hasFocus(); }));
    EXPECT_EQ(Entry(5)->selectedText(), "1570.8");
    EXPECT_TRUE(Entry(0)->isEnabled());

    ASSERT_NO_FATAL_FAILURE(Type(5, "1570.79"));
    ASSERT_NO_FATAL_FAILURE(Lock());
    EXPECT_TRUE(w->BaselineLocked());
    // After the lock every baseline entry and every option is disabled, until the window is
    // reopened.
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(Entry(i)->isEnabled()) << i;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->Option2(i)->isEnabled()) << i;
    EXPECT_FALSE(w->Option1(1)->isEnabled());
    EXPECT_EQ(Entry(0)->EditValue(), "5000.000");
    // The azimuth is rewritten in degree-minute-second form. The station entry's shown text uses
    // the station form 10+00.00.
    EXPECT_EQ(Entry(3)->EditValue(), "0\xC2\xB0" "00'00\"");
    EXPECT_EQ(Entry(2)->text(), "10+00.00");
    EXPECT_EQ(Entry(4)->EditValue(), "500.000");
    EXPECT_EQ(Entry(5)->EditValue(), "1570.79");
    // The grid takes the focus, ready for the first Northing.
    EXPECT_TRUE(G()->hasFocus());
}

// A radius held back (refused, or cut by a refused key) gives no hint, nor
// does what is left of it read as a number ("4..5" is no 4).
TEST_F(OffsetsWindow, CurveLengthHintReadsNoHeldBackRadius) {
    ASSERT_NO_FATAL_FAILURE(TypeBaseline({"5000", "5000", "1000", "0", "500"}));
    ASSERT_EQ(w->lblCurveMsg()->text(), "Curve length must be less than 1570.80");
    for (const QString& radius : {QStringLiteral("4..5"), QStringLiteral("4q5")}) {
        SCOPED_TRACE(radius.toStdString());
        // Each malformed radius clears the hint. Retyping 500 brings it back, so no stale hint is
        // left showing.
        ASSERT_NO_FATAL_FAILURE(Type(4, radius));
        EXPECT_EQ(w->lblCurveMsg()->text(), "");
        ASSERT_NO_FATAL_FAILURE(Type(4, "500"));
        EXPECT_EQ(w->lblCurveMsg()->text(), "Curve length must be less than 1570.80");
    }
}

TEST_F(OffsetsWindow, UnitsSwitchBeforeLockConvertsTheEntriesAndTheHint) {
    ASSERT_NO_FATAL_FAILURE(TypeBaseline({"5000", "5000", "1000", "0", "500"}));
    w->UnitsAction("miMetric")->trigger();
    Settle();
    // 500 ft × 0.3048 = 152.4 m. The hint follows: π × 152.4 = 478.779.
    EXPECT_EQ(Entry(4)->EditValue(), "152.4");
    EXPECT_EQ(w->lblCurveMsg()->text(), "Curve length must be less than 478.779");
    EXPECT_EQ(G()->ColumnCaption(1), "Easting (m)");
    w->UnitsAction("miEnglish")->trigger();
    Settle();
    EXPECT_EQ(w->lblCurveMsg()->text(), "Curve length must be less than 1570.80");
    // Switching units before the lock converts texts only; it does not lock the baseline.
    EXPECT_FALSE(w->BaselineLocked());
}

TEST_F(OffsetsWindow, LockRefusesWhatGivesNoBaseline) {
    struct Case {
        const char* what;
        int type;
        QStringList values;
        int focus;
    };
    const Case cases[] = {
        {"spiral radius 0", kSpiralType, {"5000", "5000", "1000", "0", "300", "0"}, 5},
        {"spiral length 0", kSpiralType, {"5000", "5000", "1000", "0", "0", "1000"}, 4},
        {"curve radius 0", kCircularCurve, {"5000", "5000", "1000", "0", "0", "0"}, 4},
    };
    // A fresh window for each case, so no entry from the previous case lingers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Close();
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NO_FATAL_FAILURE(ChooseType(c.type));
        ASSERT_NO_FATAL_FAILURE(TypeBaseline(c.values));
        ASSERT_NO_FATAL_FAILURE(Lock());
        EXPECT_FALSE(w->BaselineLocked());
        EXPECT_EQ(Status(), "Awaiting valid inputs ...");
        EXPECT_FALSE(PrintEnabled());
        // The focus lands on the zero entry: the radius for a spiral (5) and a curve (4), and the
        // length for a spiral (4).
        EXPECT_TRUE(QTest::qWaitFor([&] { return Entry(c.focus)->hasFocus(); }));
    }
    // An angle with 60 minutes is refused where it is typed; Lock does not read it as anything.
    Close();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ChooseType(kTangentType));
    ASSERT_NO_FATAL_FAILURE(TypeBaseline({"5000", "5000", "1000", "45.60", "500"}));
    // A plain click rather than Lock(), which would assert the button is enabled first.
    QTest::mouseClick(w->btnLock(), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(w->BaselineLocked());
    // The refused angle text is left as typed and is not rewritten.
    EXPECT_EQ(Entry(3)->EditValue(), "45.60");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Entry(3)->hasFocus(); }));
}

TEST_F(OffsetsWindow, TangentRowsTypedWithTabMoveOnToTheNextRow) {
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kTangentType, kTangent));
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5100", "5200"));
    // The Northing and Easting are rewritten to two decimals next to the computed columns.
    EXPECT_EQ(G()->RowTexts(0), (QStringList{"5100.00", "5200.00", "12+12.13", "70.71", "Right"}));
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_TRUE(PrintEnabled());
    // Tab from the Easting put the focus on the next row's Northing.
    EXPECT_EQ(G()->FocusedRow(), 1);
    EXPECT_EQ(G()->FocusedColumn(), 0);

    ASSERT_NO_FATAL_FAILURE(TypeRow(1, "5200", "5100"));
    EXPECT_EQ(Computed(1), (QStringList{"12+12.13", "70.71", "Left"}));
    // Beyond the tangent's end: a good row without a side.
    ASSERT_NO_FATAL_FAILURE(TypeRow(2, "5400", "5420"));
    // A point beyond the end counts as a good row: the status stays OK and Print stays enabled.
    EXPECT_EQ(Computed(2), (QStringList{"Out of", "Range", ""}));
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_TRUE(PrintEnabled());

    // Behind the beginning: a beep, the waiting text, and nothing to print; the old side stays.
    const int beeps = hooks.beeps;
    // Return, instead of Tab, edits only the Northing of row 1. The row is recomputed with the
    // Easting it already holds.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 1, 0, "4000", Qt::Key_Return));
    EXPECT_EQ(Computed(1), (QStringList{"Out of", "Range!", "Left"}));
    // hooks.beeps counts the window's beeps; behind the beginning adds exactly one.
    EXPECT_EQ(hooks.beeps, beeps + 1);
    EXPECT_EQ(Status(), "Awaiting valid inputs ...");
    EXPECT_FALSE(PrintEnabled());

    // The beginning point itself: the shared error, the row as it was.
    ASSERT_NO_FATAL_FAILURE(TypeRow(3, "5000", "5000"));
    EXPECT_EQ(Status(), CalculationErrorText);
    // The failed row keeps its echoed coordinates, and its computed cells stay empty.
    EXPECT_EQ(G()->RowTexts(3), (QStringList{"5000.00", "5000.00", "", "", ""}));
    EXPECT_FALSE(PrintEnabled());
}

TEST_F(OffsetsWindow, TabPastTheLastRowStaysInIt) {
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kTangentType, kTangent));
    // Row 99 is the last of the 100.
    ASSERT_NO_FATAL_FAILURE(TypeRow(99, "5100", "5200"));
    EXPECT_EQ(Computed(99), (QStringList{"12+12.13", "70.71", "Right"}));
    // Tab from the last Easting wraps the focus back to column 0 of the same row, and no row is
    // added.
    EXPECT_EQ(G()->FocusedRow(), 99);
    EXPECT_EQ(G()->FocusedColumn(), 0);
    EXPECT_EQ(G()->RowCount(), 100);
}

TEST_F(OffsetsWindow, DecreasingStations) {
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kTangentType, kTangent, false));
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5100", "5200"));
    // The same point as the increasing case: 1000 − 212.13 gives 7+87.87.
    EXPECT_EQ(Computed(0), (QStringList{"7+87.87", "70.71", "Right"}));
    ASSERT_NO_FATAL_FAILURE(TypeRow(1, "5400", "5420"));
    EXPECT_EQ(Computed(1), (QStringList{"Out of", "Range", ""}));
}

TEST_F(OffsetsWindow, CurveRowsBothWays) {
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kCircularCurve, kCurve));
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5200", "5100"));
    ASSERT_NO_FATAL_FAILURE(TypeRow(1, "5300", "5000"));
    ASSERT_NO_FATAL_FAILURE(TypeRow(2, "5400", "5300"));
    EXPECT_EQ(Computed(0), (QStringList{"12+31.82", "52.79", "Right"}));
    EXPECT_EQ(Computed(1), (QStringList{"12+70.21", "83.10", "Left"}));
    EXPECT_EQ(Computed(2), (QStringList{"Out of", "Range", ""}));

    Close();
    ASSERT_NO_FATAL_FAILURE(Open());
    // A radius of −500 mirrors the curve to the west. 5200, 4900 mirrors 5200, 5100, giving the
    // same station and offset but Left.
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kCircularCurve, {"5000", "5000", "1000", "0", "-500", "300"}));
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5200", "4900"));
    EXPECT_EQ(Computed(0), (QStringList{"12+31.82", "52.79", "Left"}));
}

TEST_F(OffsetsWindow, SpiralRows) {
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kSpiralType, kSpiral));
    // The lock rewrites the spiral's length and radius with three decimals.
    EXPECT_EQ(Entry(4)->EditValue(), "300.000");
    EXPECT_EQ(Entry(5)->EditValue(), "1000.000");
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5200", "5020"));
    ASSERT_NO_FATAL_FAILURE(TypeRow(1, "5200", "4980"));
    ASSERT_NO_FATAL_FAILURE(TypeRow(2, "5400", "5060"));
    EXPECT_EQ(Computed(0), (QStringList{"12+01.14", "15.52", "Right"}));
    EXPECT_EQ(Computed(1), (QStringList{"11+98.48", "24.40", "Left"}));
    EXPECT_EQ(Computed(2), (QStringList{"Out of", "Range", ""}));

    Close();
    ASSERT_NO_FATAL_FAILURE(Open());
    // Azimuth 300 with the point rotated to match. This exercises the spiral's normal past a whole
    // turn, as in the calculation's table.
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kSpiralType, {"5000", "5000", "1000", "300", "300", "1000"}));
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5150", "4900"));
    EXPECT_EQ(Computed(0), (QStringList{"11+65.16", "77.48", "Right"}));
}

TEST_F(OffsetsWindow, UnitsSwitchConvertsRelocksAndRecalculates) {
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kTangentType, kTangent));
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5100", "5200"));
    // A row below an empty one, and a row with a Northing only.
    ASSERT_NO_FATAL_FAILURE(TypeRow(3, "5200", "5100"));
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 5, 0, "5300", Qt::Key_Return));

    w->UnitsAction("miMetric")->trigger();
    Settle();
    // Every foot value times 0.3048: 5100 becomes 1554.480 and 5200 becomes 1584.960. The station
    // 212.13 ft along becomes 304.8 + 64.658 = 369.458 m.
    EXPECT_EQ(G()->RowTexts(0), (QStringList{"1554.480", "1584.960", "0+369.458", "21.553", "Right"}));
    EXPECT_EQ(Computed(3), (QStringList{"0+369.458", "21.553", "Left"}));
    // Empty rows stay empty after the switch.
    EXPECT_EQ(G()->RowTexts(1), (QStringList{"", "", "", "", ""}));
    // A lone Northing is converted too (5300 × 0.3048 = 1615.440), though nothing is computed for
    // its row.
    EXPECT_EQ(G()->CellText(5, 0), "1615.440");
    EXPECT_EQ(Entry(2)->EditValue(), "304.800");
    EXPECT_EQ(Entry(2)->text(), "0+304.800");
    EXPECT_EQ(Entry(4)->EditValue(), "n/a");
    EXPECT_EQ(G()->ColumnCaption(2), "Station (m)");
    // The switch re-locks the converted baseline rather than unlocking it.
    EXPECT_TRUE(w->BaselineLocked());
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_TRUE(PrintEnabled());

    // The units button already in force changes nothing.
    const QStringList before = G()->RowTexts(0);
    const QString value = G()->CellValue(0, 0);
    w->UnitsAction("miMetric")->trigger();
    Settle();
    EXPECT_EQ(G()->RowTexts(0), before);
    EXPECT_EQ(G()->CellValue(0, 0), value);

    w->UnitsAction("miEnglish")->trigger();
    Settle();
    EXPECT_EQ(G()->RowTexts(0), (QStringList{"5100.00", "5200.00", "12+12.13", "70.71", "Right"}));
    // Back in feet, the cell holds 5100 exactly, not the rounded metric round trip. The shown text
    // is again two decimals.
    EXPECT_EQ(G()->CellValue(0, 0), "5100");
    EXPECT_EQ(Entry(2)->text(), "10+00.00");
    EXPECT_EQ(G()->CellText(5, 0), "5300.00");
}

TEST_F(OffsetsWindow, OpenedInMetric) {
    Close();
    // Opens the window in system 2, metric from the start.
    ASSERT_NO_FATAL_FAILURE(Open(2));
    EXPECT_EQ(G()->ColumnCaption(0), "Northing (m)");
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kTangentType, {"1000", "1000", "500", "45", "200"}));
    EXPECT_EQ(Entry(2)->text(), "0+500.000");
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "1030", "1060"));
    EXPECT_EQ(G()->RowTexts(0), (QStringList{"1030.000", "1060.000", "0+563.640", "21.213", "Right"}));
}

TEST_F(OffsetsWindow, SpiralInMetricKeepsItsFoot) {
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kSpiralType, kSpiral));
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5200", "4980"));
    w->UnitsAction("miMetric")->trigger();
    Settle();
    w->UnitsAction("miEnglish")->trigger();
    Settle();
    // A metric round trip must find the same spiral foot and print the same texts as before.
    EXPECT_EQ(Computed(0), (QStringList{"11+98.48", "24.40", "Left"}));
}

TEST_F(OffsetsWindow, DeleteRowRemovesTheFocusedRowOnly) {
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kTangentType, kTangent));
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5100", "5200"));
    ASSERT_NO_FATAL_FAILURE(TypeRow(1, "5200", "5100"));
    // Row 0 gets the focus, so Delete Row removes the Right row.
    G()->SetFocusedRow(0);
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(G()->RowCount(), 99);
    // The old row 1 moves up to row 0. The remaining good row keeps Print enabled.
    EXPECT_EQ(Computed(0), (QStringList{"12+12.13", "70.71", "Left"}));
    EXPECT_TRUE(PrintEnabled());
}

TEST_F(OffsetsWindow, HostileInputsEndOnAFailurePathOrAPlainResult) {
    struct Case {
        const char* what;
        int type;
        QStringList baseline;
        QString n, e;
    };
    const QString digits20 = "12345678901234567890";
    // Each case pastes rather than types, so no key filtering happens before the cell handles the
    // text.
    const Case cases[] = {
        {"exponent Northing", kTangentType, kTangent, "5.1e3", "5200"},
        {"overflowing exponent", kTangentType, kTangent, "1e400", "5200"},
        {"20-digit Easting", kTangentType, kTangent, "5100", digits20},
        {"on the beginning", kSpiralType, kSpiral, "5000", "5000"},
        {"on the curve's centre", kCircularCurve, kCurve, "5000", "5500"},
        {"far behind a spiral", kSpiralType, kSpiral, "-99999999999", "5000"},
        {"far off a spiral", kSpiralType, kSpiral, "5000", "99999999999"},
        {"minus signs only", kTangentType, kTangent, "-", "-"},
        {"points only", kCircularCurve, kCurve, ".", "5100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Close();
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NO_FATAL_FAILURE(LockBaseline(c.type, c.baseline));
        // Pasting the Easting also ends the Northing's edit, so the row is worked out at that
        // point.
        ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(G(), 0, 0, c.n));
        ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(G(), 0, 1, c.e));
        const QStringList shown = Computed(0);
        test::ExpectSoundNumberTexts(shown);
        EXPECT_FALSE(test::ShowsInfNanOrExponent(Status()));
        for (const QString& s : shown) EXPECT_FALSE(test::IsHugeNumberText(s));
        const bool good = Status() == "Data Entry OK";
        // Print must be enabled exactly when the status reads OK.
        EXPECT_EQ(PrintEnabled(), good) << Status().toStdString();
        if (!good) {
            // A cell refuses a number beyond the largest shown, and a malformed one, as an entry does;
            // the Easting's edit then ends the Northing's word, and a row without its Northing says nothing.
            EXPECT_TRUE(Status() == CalculationErrorText || Status() == "Awaiting valid inputs ..." || Status().isEmpty() ||
                        Status().startsWith("Invalid value: too large.") ||
                        (Status().startsWith("Invalid ") && Status().endsWith(": Must be numeric.")))
                << Status().toStdString();
        }
    }
}

TEST_F(OffsetsWindow, HostileBaselineEntries) {
    const QString digits20 = "12345678901234567890";
    // One pasted entry per run over a typed curve: a 20-digit Northing, a length of 1e5, an
    // overflowing station, an azimuth of 1e2, a zero radius.
    const std::pair<int, QString> pastes[] = {{0, digits20}, {5, "1e5"}, {2, "1e400"}, {3, "1e2"}, {4, "0"}};
    for (const auto& [entry, text] : pastes) {
        SCOPED_TRACE(text.toStdString());
        Close();
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NO_FATAL_FAILURE(ChooseType(kCircularCurve));
        ASSERT_NO_FATAL_FAILURE(TypeBaseline(kCurve));
        ASSERT_NO_FATAL_FAILURE(Paste(entry, text));
        // A plain click: Lock may be disabled, or may refuse, and either outcome is allowed.
        QTest::mouseClick(w->btnLock(), Qt::LeftButton);
        Settle();
        EXPECT_FALSE(test::ShowsInfNanOrExponent(w->lblCurveMsg()->text()));
        // The hint's last word is its limit figure, which must not be a huge number.
        EXPECT_FALSE(test::IsHugeNumberText(w->lblCurveMsg()->text().section(' ', -1)));
        // A baseline that did not lock leaves nothing to print, and no row to try.
        if (!w->BaselineLocked()) {
            EXPECT_FALSE(PrintEnabled());
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5200", "5100"));
        test::ExpectSoundNumberTexts(Computed(0));
        for (int i = 0; i <= 5; ++i) EXPECT_FALSE(test::ShowsInfNanOrExponent(Entry(i)->text())) << i;
    }
}

class OffsetsReport : public test::WindowReportTest<OffsetsDriver> {};

TEST_F(OffsetsReport, SpiralBaselineAndItsRows) {
    // A left-turning spiral with decreasing stations. The row 5200, 4980 mirrors the right-turning
    // case 5200, 5020: along 201.14 gives 1000 − 201.14 = 7+98.86, and the offset 15.52 lies on
    // the Left.
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kSpiralType, {"5000", "5000", "1000", "0", "300", "-1000"}, false));
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5200", "4980"));
    ASSERT_NO_FATAL_FAILURE(TypeRow(1, "5400", "5060"));
    ASSERT_TRUE(PrintEnabled());
    // Prints to a PDF and reads its text back as lines.
    const QStringList lines = PrintToPdfLines(*w, "offsets.pdf");
    // A row beyond the end prints its two out-of-range words as "Out of Range", with no side.
    test::ExpectLinesInOrder(lines, {"Offsets",
                                     "Data Entered",
                                     "Mode = Spiral",
                                     "Northing at Beg = 5000.00 ft",
                                     "Easting at Beg = 5000.00 ft",
                                     "Station at Beg = 10+00.00 ft (Decreasing)",
                                     "Azimuth of Forward Tangent = 0\xC2\xB0" "00'00\"",
                                     "Spiral Length = 300.00 ft",
                                     "Radius = 1000.00 ft (Left)",
                                     "Results",
                                     "Northing (ft) Easting (ft) Station (ft) Offset (ft) Direction",
                                     "5200.00 4980.00 7+98.86 15.52 Left",
                                     "5400.00 5060.00 Out of Range"});
}

TEST_F(OffsetsReport, CurveBaselinePrintsItsRadiusSide) {
    ASSERT_NO_FATAL_FAILURE(LockBaseline(kCircularCurve, kCurve));
    ASSERT_NO_FATAL_FAILURE(TypeRow(0, "5200", "5100"));
    const QStringList lines = PrintToPdfLines(*w, "offsets-curve.pdf");
    // A positive radius prints as the Right side, and the station direction defaults to
    // Increasing.
    test::ExpectLinesInOrder(lines, {"Mode = Circular Curve", "Station at Beg = 10+00.00 ft (Increasing)",
                                     "Radius = 500.00 ft (Right)", "Curve Length = 300.00 ft",
                                     "5200.00 5100.00 12+31.82 52.79 Right"});
}

}  // namespace
}  // namespace velmora
