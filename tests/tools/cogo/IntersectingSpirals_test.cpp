// The Spiral Intersection window driven as a user drives it: typing into the
// entries, Enter and Tab, the mode options, the units toolbar, Print.
#include "WindowTestSupport.h"

#include "tools/cogo/IntersectingSpirals.h"

#include <QRadioButton>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::intersecting_spirals_test {
namespace {

// The same mark the calculator places in angles. Dms below rebuilds the angle text the window
// shows.
const QString kDeg = QString::fromUtf8("\u00B0");
// Minutes and seconds are padded to two digits with '0', so Dms(90, 0, 0) gives 90, the mark,
// 00'00".
QString Dms(int d, int m, int s) {
    return QString("%1%2%3'%4\"").arg(d).arg(kDeg).arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0'));
}
// The worked example: spiral at (1000, 2000), tangent 0, R 500, Ls 200, no offset, external point
// (900, 2000) at distance 250.
const QStringList kWorked = {"1000", "2000", "0", "500", "200", "0", "900", "2000", "250"};
// The four value cells of a cleared grid row, after its label.
const QStringList kEmptyValues = {"", "", "", ""};

// MenuWindowDriver is given the CoGo tool group and the "Spiral Intersection" menu text. The w it
// holds is the window under test.
class SpiralDriver : public test::MenuWindowDriver<IntersectingSpirals> {
public:
    SpiralDriver() : MenuWindowDriver(ToolGroup::CoGo, "Spiral Intersection") {}
    void Open() { OpenInCurrentSystem(); }

    // Empties every entry, then types the values from entry 0 on, each ended with Enter.
    void TypeAll(const QStringList& values) {
        for (int i = 6; i < w->EntryCount(); ++i) Entry(i)->SetEditValue(QString());
        TypeEntries(values);
    }
    // Ending with Tab makes the entry lose focus so its value is taken. The tests then see whether
    // a refused entry takes the focus back.
    void Retype(int i, const QString& text) {
        Entry(i)->SetEditValue(QString());
        test::TypeInto(Entry(i), text, Qt::Key_Tab);
    }
    // Option 0 is distance mode and option 1 is azimuth mode. The click lands at (5, 5), inside
    // the button.
    void ClickMode(int i) { QTest::mouseClick(w->Option1(i), Qt::LeftButton, {}, QPoint(5, 5)); }
    // Includes the label cell in column 0.
    QStringList Row(int r) { return w->dxGrid1()->RowTexts(r); }
    // L, R, S, X, Y, then the side the spiral turns to.
    QStringList Fields() {
        QStringList t;
        for (int i = 0; i < 6; ++i) t << w->dxTextEdit1(i)->DisplayText();
        return t;
    }
    // The results that a failure clears: L to Y and the grid's values.
    bool ResultsCleared() {
        for (int i = 0; i < 5; ++i)
            if (!w->dxTextEdit1(i)->DisplayText().isEmpty()) return false;
        for (int r = 0; r < 4; ++r)
            if (Row(r).mid(1) != kEmptyValues) return false;
        return Row(3)[0].isEmpty();
    }
};

using IntersectingSpiralsWindow = test::WindowTest<SpiralDriver>;

// The side field (14) has no unit label shown, and the angle field S (11) has an empty one.
TEST_F(IntersectingSpiralsWindow, OpensInDistanceModeWithItsFourRows) {
    EXPECT_EQ(w->windowTitle(), "Spiral Intersection");
    EXPECT_EQ(w->Tag(), "CogoIntersectingSpirals");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_FALSE(w->btnCalculate()->isVisible());
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_EQ(w->Option1(1)->text(), "Azimuth");
    Grid* g = w->dxGrid1();
    ASSERT_EQ(g->ColumnCount(), 5);
    ASSERT_EQ(g->RowCount(), 4);
    const QStringList captions = {"", "Azimuth (" + kDeg + ")", "Distance (ft)", "Northing (ft)", "Easting (ft)"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g->ColumnCaption(c), captions[c]);
    EXPECT_EQ(test::ColumnTexts(g, 0), (QStringList{"P.T.S", "Centerline Chord", "Centerline to Ext Pt", ""}));
    EXPECT_EQ(w->WhatAt(8)->text(), "Distance from External to Spiral");
    EXPECT_EQ(w->UnitLabelAt(2)->text(), "d.mmss");
    EXPECT_EQ(w->UnitLabelAt(8)->text(), "ft");
    const QStringList results = {"L", "R", "S", "X", "Y", "Centerline Spiral"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(w->WhatAt(9 + k)->text(), results[k]);
    EXPECT_EQ(w->UnitLabelAt(9)->text(), "ft");
    EXPECT_TRUE(w->UnitLabelAt(11)->text().isEmpty());
    EXPECT_FALSE(w->UnitLabelAt(14)->isVisible());
    EXPECT_EQ(w->dxTextEdit1(5)->accessibleName(), "Centerline Spiral");
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Data Entry");
    EXPECT_EQ(w->findChild<QLabel*>("Label2")->text(), "Results");
}

// The same problem the calculator test settles by the look over the whole spiral, driven through
// the entries. The second problem has two points and must clear everything.
TEST_F(IntersectingSpiralsWindow, OnePointTheStepsMissIsFoundOnTheSpiral) {
    TypeAll({"5869.51", "5682.76", "294.1147", "592.28", "257.95", "27.27", "6216.11", "5818.38", "369.93"});
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Fields(), (QStringList{"168.19", "592.28", Dms(5, 18, 15), "5.19", "168.04", "Right"}));
    EXPECT_EQ(Row(3)[0], "Offset to External Pt");
    EXPECT_EQ(Row(3)[2], "369.93");
    // Two points of the spiral 205 from the external point: no answer.
    TypeAll({"1000", "2000", "0", "500", "200", "0", "1100", "1800", "205"});
    EXPECT_EQ(w->StatusText(), "Unsuccessful attempt to intersect spiral");
    EXPECT_TRUE(ResultsCleared());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(IntersectingSpiralsWindow, DistanceModeOffsetAndLeftTurn) {
    TypeAll(kWorked);
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // The same six passes the calculator reports for the worked example.
    EXPECT_EQ(w->SearchPasses(), 6);
    EXPECT_EQ(Fields(), (QStringList{"150.13", "500.00", Dms(6, 27, 24), "5.63", "149.94", "Right"}));
    EXPECT_EQ(Row(0), (QStringList{"P.T.S", Dms(0, 0, 0), "", "1000.00", "2000.00"}));
    EXPECT_EQ(Row(1), (QStringList{"Centerline Chord", Dms(2, 9, 7), "150.04", "1149.94", "2005.63"}));
    EXPECT_EQ(Row(2), (QStringList{"Centerline to Ext Pt", Dms(181, 17, 29), "250.00", "900.00", "2000.00"}));
    EXPECT_EQ(Row(3), (QStringList{"", "", "", "", ""}));
    // The cells keep the full numbers behind the rounded texts.
    EXPECT_GT(w->dxGrid1()->CellValue(1, 2).size(), 8);
    EXPECT_GT(w->dxTextEdit1(0)->EditValue().size(), 8);

    Retype(5, "10");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(w->SearchPasses(), 8);
    EXPECT_EQ(w->dxTextEdit1(0)->DisplayText(), "150.84");
    EXPECT_EQ(Row(1), (QStringList{"Centerline Chord", Dms(2, 10, 21), "150.75", "1150.64", "2005.71"}));
    EXPECT_EQ(Row(2), (QStringList{"C/L To Offset Right", Dms(96, 31, 5), "10.00", "1149.51", "2015.65"}));
    EXPECT_EQ(Row(3), (QStringList{"Offset to External Pt", Dms(183, 35, 21), "250.00", "900.00", "2000.00"}));

    // Setting the offset back to 0 puts the centreline label back on row 2 and empties row 3,
    // label included.
    Retype(5, "0");
    EXPECT_EQ(Row(2)[0], "Centerline to Ext Pt");
    EXPECT_EQ(Row(3), (QStringList{"", "", "", "", ""}));

    // Only the radius changes, so L, S, X and Y keep their values, R turns negative and the side
    // reads Left.
    Retype(3, "-500");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Fields(), (QStringList{"150.13", "-500.00", Dms(6, 27, 24), "5.63", "149.94", "Left"}));
    EXPECT_EQ(Row(1), (QStringList{"Centerline Chord", Dms(357, 50, 53), "150.04", "1149.94", "1994.37"}));
}

TEST_F(IntersectingSpiralsWindow, AzimuthModeAndTheUnsuccessfulSearch) {
    TypeAll(kWorked);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // Switching mode empties entry 8, because its meaning changes from distance to azimuth. It
    // also clears the results, disables Print and puts the focus on entry 8.
    ClickMode(1);
    EXPECT_TRUE(w->Option1(1)->isChecked());
    EXPECT_TRUE(Entry(8)->EditValue().isEmpty());
    EXPECT_EQ(w->WhatAt(8)->text(), "Azimuth of External Line");
    EXPECT_EQ(Entry(8)->accessibleName(), "Azimuth of External Line");
    EXPECT_EQ(Entry(8)->Tag(), "PositiveAngle");
    EXPECT_EQ(w->UnitLabelAt(8)->text(), "d.mmss");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_TRUE(ResultsCleared());
    // The side and the row labels stay.
    EXPECT_EQ(w->dxTextEdit1(5)->DisplayText(), "Right");
    EXPECT_EQ(Row(2)[0], "Centerline to Ext Pt");
    EXPECT_TRUE(Entry(8)->hasFocus());

    Retype(6, "1100");
    Retype(7, "1900");
    Retype(8, "90");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(w->SearchPasses(), 3);
    // The typed 90 is reshown as a formatted angle once the entry is left.
    EXPECT_EQ(Entry(8)->text(), Dms(90, 0, 0));
    EXPECT_EQ(Fields(), (QStringList{"100.03", "500.00", Dms(2, 51, 58), "1.67", "100.00", "Right"}));
    EXPECT_EQ(Row(1), (QStringList{"Centerline Chord", Dms(0, 57, 19), "100.01", "1100.00", "2001.67"}));
    EXPECT_EQ(Row(2), (QStringList{"Centerline to Ext Pt", Dms(270, 0, 0), "101.67", "1100.00", "1900.00"}));
    // 270 gives the same line run the other way, so L is unchanged.
    Retype(8, "270");
    EXPECT_EQ(w->dxTextEdit1(0)->DisplayText(), "100.03");

    // Going back to distance mode empties entry 8 again, so nothing is calculated until a distance
    // is typed.
    ClickMode(0);
    EXPECT_EQ(w->WhatAt(8)->text(), "Distance from External to Spiral");
    EXPECT_EQ(w->UnitLabelAt(8)->text(), "ft");
    EXPECT_TRUE(Entry(8)->EditValue().isEmpty());
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    // With the external point at (1100, 1800), a distance of 205 meets the spiral twice, which
    // ends Unsuccessful.
    Retype(7, "1800");
    Retype(8, "205");
    EXPECT_EQ(w->StatusText(), "Unsuccessful attempt to intersect spiral");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_TRUE(ResultsCleared());
}

TEST_F(IntersectingSpiralsWindow, PointBeyondTheSpiralsEndIsNoResult) {
    // The point at 250 from (900, 2000) on a spiral only 120 long.
    QStringList entries = kWorked;
    // Entry 4 is the spiral length. The point at 150.13 along the spiral lies beyond a spiral only
    // 120 long.
    entries[4] = "120";
    TypeAll(entries);
    EXPECT_EQ(w->StatusText(), "Unsuccessful attempt to intersect spiral");
    EXPECT_TRUE(ResultsCleared());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(IntersectingSpiralsWindow, UnitsSwitchConvertsAndAlwaysRecalculates) {
    TypeAll(kWorked);
    ASSERT_EQ(w->dxTextEdit1(0)->DisplayText(), "150.13");
    // The metric switch converts the entries, captions and unit labels and recalculates. For
    // example, 1000 ft shows as 304.800 and 250 ft shows as 76.200.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->mese, 2);
    EXPECT_EQ(Entry(0)->text(), "304.800");
    EXPECT_EQ(Entry(2)->text(), Dms(0, 0, 0));
    EXPECT_EQ(Entry(8)->text(), "76.200");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(2), "Distance (m)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(3), "Northing (m)");
    EXPECT_EQ(w->UnitLabelAt(9)->text(), "m");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(w->dxTextEdit1(0)->DisplayText(), "45.759");
    EXPECT_EQ(w->dxTextEdit1(4)->DisplayText(), "45.701");
    EXPECT_EQ(Row(0)[3], "304.800");
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    // Switching back to English restores 1000.00 and the worked figures.
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Entry(0)->text(), "1000.00");
    EXPECT_EQ(Fields(), (QStringList{"150.13", "500.00", Dms(6, 27, 24), "5.63", "149.94", "Right"}));
    EXPECT_EQ(Row(2), (QStringList{"Centerline to Ext Pt", Dms(181, 17, 29), "250.00", "900.00", "2000.00"}));

    // With an entry empty the switch clears the results.
    Entry(4)->SetEditValue(QString());
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_TRUE(ResultsCleared());
}

TEST_F(IntersectingSpiralsWindow, RefusedEntryKeepsTheFocusAndLeavesNoResult) {
    TypeAll(kWorked);
    ASSERT_EQ(w->StatusText(), "Data entry okay");
    // A refused entry takes the focus back, disables Print and empties L instead of keeping the
    // old answer.
    Retype(6, "1.2.3");
    EXPECT_TRUE(Entry(6)->hasFocus());
    EXPECT_NE(w->StatusText(), "Data entry okay");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->dxTextEdit1(0)->DisplayText(), "");
    // An angle whose minutes pass 59 is no angle, and is refused where it is typed.
    Retype(6, "900");
    ASSERT_EQ(w->StatusText(), "Data entry okay");
    // In d.mmss, 0.6000 has 60 minutes, so entry 2 refuses it with its own message and keeps the
    // focus.
    Retype(2, "0.6000");
    EXPECT_EQ(w->StatusText(), "Invalid Angle: Minutes and seconds must be less than 60.");
    EXPECT_TRUE(Entry(2)->hasFocus());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Tab from entry 1 passes through entry 2 before the refusal returns the focus. Entry 2 must still
// show its formatted angle, in both text and edit value.
TEST_F(IntersectingSpiralsWindow, AnAngleEntryShowsItsAngleAfterARefusalElsewhere) {
    Retype(0, "1000");
    Retype(1, "2000");
    Retype(2, "45.3015");
    ASSERT_EQ(Entry(2)->text(), "45\u00B030'15\"");
    // Tab from a refused East goes to the azimuth, and the refusal takes the focus back.
    Retype(1, "1.2.3");
    EXPECT_TRUE(Entry(1)->hasFocus());
    EXPECT_EQ(Entry(2)->text(), "45\u00B030'15\"");
    EXPECT_EQ(Entry(2)->EditValue(), "45\u00B030'15\"");
    Retype(1, "2000");
    // Checks that a zero angle is also reshown formatted after such a refusal.
    Retype(2, "0");
    Retype(1, "1.2.3");
    EXPECT_EQ(Entry(2)->text(), "0\u00B000'00\"");
}

// The hooks record each URL the window opens instead of launching it. The help file must exist on
// disk.
TEST_F(IntersectingSpiralsWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/intersectspirals.html"));
    EXPECT_TRUE(QFile::exists(hooks.opened[0].toLocalFile()));
}

// Pasting bypasses the entry key filter, so these texts reach the calculation as typed.
TEST_F(IntersectingSpiralsWindow, HostileEntriesNeverHangOrShowUnprintableNumbers) {
    struct Case {
        int mode;
        QStringList entries;  // pasted, so the key filter does not stop them
    };
    const QString twenty = "12345678901234567890";
    const Case cases[] = {
        {0, {"1e3", "2E3", "0", "5e2", "2e2", "0", "9e2", "2e3", "2.5e2"}},
        {0, {"1e400", "2000", "0", "500", "200", "0", "900", "2000", "250"}},
        {0, {twenty, twenty, "0", "500", "200", "0", twenty, twenty, "250"}},
        {0, {"1000", "2000", "0", twenty, twenty, "0", "900", "2000", "250"}},
        {0, {"1000", "2000", "0", "500", "200", twenty, "900", "2000", "250"}},
        {0, {"1000", "2000", "0", "500", "200", "0", "900", "2000", twenty}},
        {0, {"1000", "2000", "0", "0", "200", "0", "900", "2000", "250"}},
        {0, {"1000", "2000", "0", "500", "0", "0", "900", "2000", "250"}},
        {0, {"1000", "2000", "0", "500", "200", "0", "1000", "2000", "250"}},  // on the beginning
        {1, {"1000", "2000", "0", "500", "200", "0", "1000", "2000", "90"}},
        {1, {"1000", "2000", "0", "500", "200", "10", "1000", "2010", "0"}},
        {0, {"1000", "2000", "0", "0.000001", "0.000001", "0", "900", "2000", "250"}},
        {1, {"1000", "2000", "359.5959", "-0.001", "1e11", "-1e11", "1e11", "-1e11", "45"}},
        {0, {"-0", "-", ".", "..", "1-2.3.4", "--1", "1e", "e5", "."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("mode %1: %2").arg(c.mode).arg(c.entries.join(' ')).toStdString());
        ClickMode(c.mode);
        for (int i = 0; i < 9; ++i) Paste(i, c.entries[i]);
        // The units switch always calculates.
        w->UnitsAction("miMetric")->trigger();
        w->UnitsAction("miEnglish")->trigger();
        QStringList shown = {w->StatusText()};
        shown << Fields();
        for (int r = 0; r < 4; ++r) shown << Row(r);
        for (const QString& s : shown)
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s, Qt::CaseInsensitive) || test::IsHugeNumberText(s, 20))
                << s.toStdString();
        test::ExpectSoundNumberTexts(shown);
        const bool ok = w->StatusText() == "Data entry okay";
        // Print is enabled exactly when the status is the okay text.
        EXPECT_EQ(w->btnPrint()->isEnabled(), ok) << w->StatusText().toStdString();
        // A value its entry refused is never calculated with: the results before it stay.
        const bool ownFailure = w->StatusText() == "Awaiting valid data entry..." ||
                                w->StatusText() == "Unsuccessful attempt to intersect spiral";
        // Only the window's own failure statuses promise cleared results. A refusal status leaves
        // the results from before it.
        if (ownFailure) {
            EXPECT_TRUE(ResultsCleared());
        }
        // No entry set may add or remove grid rows.
        EXPECT_EQ(w->dxGrid1()->RowCount(), 4);
        for (int i = 0; i < 9; ++i) EXPECT_FALSE(test::ShowsInfOrNan(Entry(i)->text())) << i;
    }
}

using IntersectingSpiralsReport = test::WindowReportTest<SpiralDriver>;

TEST_F(IntersectingSpiralsReport, DistanceModeReportPrintsToPdfInOrder) {
    QStringList entries = kWorked;
    // A left radius with a positive offset, so the report must show R as 500.00 ft (Left) and the
    // offset row labelled Right.
    entries[3] = "-500";
    entries[5] = "10";
    TypeAll(entries);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // The two texts passed here come first in the report, ahead of the window title.
    const QStringList lines = PreviewedLines("Route 9", "Ramp B");
    ASSERT_FALSE(lines.isEmpty());
    test::ExpectLinesInOrder(
        lines, {"Route 9", "Ramp B", "Spiral Intersection", "English Units", "Data Entered",
                "North Coordinate of Spiral = 1000.00 ft", "East Coordinate of Spiral = 2000.00 ft",
                "Azimuth of Tangent = " + Dms(0, 0, 0), "Radius (neg=left) = -500.00 ft",
                "Total Spiral Length = 200.00 ft", "Offset Distance = 10.00 ft",
                "North Coord of External Point = 900.00 ft", "East Coord of External Point = 2000.00 ft",
                "Distance from External to Spiral = 250.00 ft", "Results", "L = " + w->dxTextEdit1(0)->DisplayText() + " ft",
                "R = 500.00 ft (Left)", "S = " + w->dxTextEdit1(2)->DisplayText(), "X = " + w->dxTextEdit1(3)->DisplayText() + " ft",
                "Y = " + w->dxTextEdit1(4)->DisplayText() + " ft", "Centerline Spiral = Left",
                "Azimuth (" + kDeg + ") Distance (ft) Northing (ft) Easting (ft)",
                "P.T.S " + Dms(0, 0, 0) + " 1000.00 2000.00"});
    // The expected report line is the grid's offset row values joined by spaces after its label.
    const QString offsetRow = "C/L To Offset Right " + Row(2).mid(1).join(' ');
    EXPECT_TRUE(lines.contains(offsetRow)) << offsetRow.toStdString() << "\n" << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Offset to External Pt " + Row(3).mid(1).join(' ')));
}

// In azimuth mode the external line entry prints as an angle, with no distance unit.
TEST_F(IntersectingSpiralsReport, AzimuthModePrintsTheLineWithoutUnitAndRightTurn) {
    ClickMode(1);
    TypeAll({"1000", "2000", "0", "500", "200", "0", "1100", "1900", "90"});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PreviewedLines("", "");
    EXPECT_TRUE(lines.contains("Azimuth of External Line = " + Dms(90, 0, 0))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("R = 500.00 ft (Right)"));
    EXPECT_TRUE(lines.contains("L = 100.03 ft"));
}

}  // namespace
}  // namespace velmora::intersecting_spirals_test
