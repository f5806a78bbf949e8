// The Intersecting Lines window driven as a user drives it: typing into the
// entries, Enter and Tab, the mode options, the units toolbar, Print.
#include "WindowTestSupport.h"

#include "frame/ui/report/FormReport.h"
#include "tools/cogo/IntersectingLines.h"

#include <QLabel>
#include <QToolButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::intersecting_lines_test {
namespace {

// The degree sign is built from UTF-8 so the expected azimuth texts match the window's own
// display.
const QString kDeg = QString::fromUtf8("\u00B0");
// Formats an azimuth as the window shows it, with two-digit minutes and seconds: Dms(45, 0, 0)
// gives 45°00'00".
QString Dms(int d, int m, int s) { return QString("%1%2%3'%4\"").arg(d).arg(kDeg).arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0')); }
const QStringList kBlankRow = {"", "", "", "", ""};

class LinesDriver : public test::MenuWindowDriver<IntersectingLines> {
public:
    // The window is reached through its CoGo menu entry, under the same name as its title.
    LinesDriver() : MenuWindowDriver(ToolGroup::CoGo, "Intersecting Lines") {}
    void Open() { OpenInCurrentSystem(); }

    // Clears the entry, types the new text and ends with Tab, so the entry's leave-time check and
    // the recalculation run as they would for a user.
    void Retype(int i, const QString& text) {
        Entry(i)->SetEditValue(QString());
        test::TypeInto(Entry(i), text, Qt::Key_Tab);
    }
    // Clicks at (5, 5), inside the radio button's indicator, so a real mouse press changes the
    // mode.
    void ClickMode(int i) { QTest::mouseClick(w->Option1(i), Qt::LeftButton, {}, QPoint(5, 5)); }
    QStringList Row(int r) { return w->dxGrid1()->RowTexts(r); }
    // Requires exactly seven rows, each empty. A grid with no rows, as left by a refused entry,
    // does not count as blank.
    bool GridBlank() {
        if (w->dxGrid1()->RowCount() != 7) return false;
        for (int r = 0; r < 7; ++r)
            if (Row(r) != kBlankRow) return false;
        return true;
    }
};

using IntersectingLinesWindow = test::WindowTest<LinesDriver>;

// At first, Bearing/Bearing is selected, the grid has no rows, Print is disabled and the Calculate
// button is hidden. Lengths are shown in feet and azimuths in d.mmss.
TEST_F(IntersectingLinesWindow, OpensInBearingModeWithAnEmptyGrid) {
    EXPECT_EQ(w->windowTitle(), "Intersecting Lines");
    EXPECT_EQ(w->Tag(), "CogoIntersectingLines");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_FALSE(w->btnCalculate()->isVisible());
    Grid* g = w->dxGrid1();
    ASSERT_EQ(g->ColumnCount(), 5);
    EXPECT_EQ(g->RowCount(), 0);
    const QStringList captions = {"", "Azimuth", "Distance (ft)", "Northing (ft)", "Easting (ft)"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g->ColumnCaption(c), captions[c]);
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_EQ(w->Option1(1)->text(), "B/D");
    EXPECT_EQ(w->Option1(2)->text(), "D/D");
    const QStringList what = {"Beg North", "Beg East", "End North", "End East", "&Azimuth from Beg", "A&zimuth from End"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w->What(i)->text(), what[i]);
    EXPECT_EQ(Entry(4)->accessibleName(), "Azimuth from Beg");
    EXPECT_EQ(w->UnitLabelAt(1)->text(), "ft");
    EXPECT_EQ(w->UnitLabelAt(4)->text(), "d.mmss");
    EXPECT_EQ(w->ModeText()->EditValue(), "Bearing/Bearing");
    EXPECT_FALSE(w->ModeText()->isVisible());
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Results");
}

TEST_F(IntersectingLinesWindow, TwoRaysAndTheirStops) {
    // Entering the values is enough to calculate, and the azimuth entry redisplays 45 as an angle
    // once it is left.
    TypeEntries({"0", "0", "0", "100", "45", "315"});
    EXPECT_EQ(Entry(4)->text(), Dms(45, 0, 0));
    EXPECT_EQ(Row(1), (QStringList{"From Beginning", Dms(45, 0, 0), "70.711", "50.000", "50.000"}));
    EXPECT_EQ(Row(2), (QStringList{"From End", Dms(315, 0, 0), "70.711", "50.000", "50.000"}));
    for (int r : {0, 3, 4, 5, 6}) EXPECT_EQ(Row(r), kBlankRow) << r;
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // Success changes no caption.
    EXPECT_EQ(w->btnCalculate()->text(), "Calculate");
    // Tabbing through an azimuth shows it as d.mmss and back, and keeps Print;
    // a typed key takes it away.
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(4)));
    // With focus the entry shows its value in d.mmss for editing; leaving it shows the angle text
    // again. Neither step disables Print.
    EXPECT_EQ(Entry(4)->text(), "45.0000");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    QTest::keyClick(Entry(4), Qt::Key_Tab);
    test::Settle();
    EXPECT_EQ(Entry(4)->text(), Dms(45, 0, 0));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(1)));
    QTest::keyClick(Entry(1), Qt::Key_End);
    // A typed key makes the results stale, so Print is disabled until the entry is left and the
    // calculation runs again.
    QTest::keyClick(Entry(1), Qt::Key_0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Retype(1, "0");
    ASSERT_TRUE(w->btnPrint()->isEnabled());

    Retype(5, "135");
    EXPECT_TRUE(GridBlank());
    EXPECT_EQ(w->StatusText(), "Rays do not intersect ...");
    EXPECT_FALSE(w->btnPrint()->isEnabled());

    Retype(5, "45");
    EXPECT_TRUE(GridBlank());
    EXPECT_EQ(w->StatusText(), "Parallel lines, no solution");

    Retype(5, "315");
    ASSERT_EQ(w->StatusText(), "Data entry okay");
    // Moving the end east to 0 puts both points on the origin, which stops with the point text and
    // blanks every row.
    Retype(3, "0");
    EXPECT_TRUE(GridBlank());
    EXPECT_EQ(w->StatusText(), "Line definition in Coordinates is a point");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(IntersectingLinesWindow, AzimuthBeyondAFullTurnStopsWithBlankRows) {
    TypeEntries({"0", "0", "0", "100", "45", "315"});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // The entry check refuses it and keeps the text ...
    Retype(5, "361");
    // The entry keeps the focus after its refusal, so the user must correct it before moving on.
    EXPECT_EQ(w->StatusText(), "Invalid Angle: Must be less than 360.");
    EXPECT_TRUE(Entry(5)->hasFocus());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // ... and the units switch leaves it as typed, its refusal standing,
    // and calculates nothing from it.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(5)->EditValue(), "361");
    EXPECT_EQ(w->StatusText(), "Invalid Angle: Must be less than 360.");
    for (int r = 0; r < w->dxGrid1()->RowCount(); ++r) EXPECT_EQ(Row(r), kBlankRow) << r;
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(IntersectingLinesWindow, NorthRayMeetsAWestRay) {
    TypeEntries({"3834.2", "1930.212", "4344.37", "2104.519", "0", "270"});
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Row(1), (QStringList{"From Beginning", Dms(0, 0, 0), "510.170", "4344.370", "1930.212"}));
    EXPECT_EQ(Row(2), (QStringList{"From End", Dms(270, 0, 0), "174.307", "4344.370", "1930.212"}));
}

TEST_F(IntersectingLinesWindow, EndAzimuthJustPastASouthRayIsReversedWhole) {
    // 188.5315 reversed is 8.5315: as a number it came out 8.531499999999994,
    // which no angle reading takes.
    TypeEntries({"0", "0", "0", "1000", "118.0945", "188.5315"});
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Row(1), (QStringList{"From Beginning", Dms(118, 9, 45), "1046.664", "-493.998", "922.752"}));
    EXPECT_EQ(Row(2), (QStringList{"From End", Dms(188, 53, 15), "500.001", "-493.998", "922.752"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(IntersectingLinesWindow, DistanceModeRelabelsAndSolvesTwoCircles) {
    TypeEntries({"0", "0", "0", "100", "45", "315"});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // Changing the mode clears the last two entries and relabels them as lengths in feet. Print is
    // disabled, but the grid is not cleared until the next calculation.
    ClickMode(2);
    EXPECT_TRUE(w->Option1(2)->isChecked());
    EXPECT_TRUE(Entry(4)->EditValue().isEmpty());
    EXPECT_TRUE(Entry(5)->EditValue().isEmpty());
    EXPECT_EQ(w->What(4)->text(), "Distance from Beg");
    EXPECT_EQ(w->What(5)->text(), "Distance from End");
    EXPECT_EQ(Entry(4)->Tag(), "Length");
    EXPECT_EQ(w->UnitLabelAt(4)->text(), "ft");
    EXPECT_EQ(w->UnitLabelAt(5)->text(), "ft");
    EXPECT_EQ(w->ModeText()->EditValue(), "Distance/Distance");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // The grid keeps the old results until the next calculation.
    EXPECT_EQ(Row(1)[3], "50.000");

    // The two radius-60 circles 100 apart cross at north ±33.166, east 50. Rows 1 and 5 hold the
    // northern and southern crossings.
    Retype(4, "60");
    Retype(5, "60");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Row(0)[0], "1st Solution");
    EXPECT_EQ(Row(1).mid(3), (QStringList{"33.166", "50.000"}));
    EXPECT_EQ(Row(2).mid(3), (QStringList{"33.166", "50.000"}));
    EXPECT_EQ(Row(4)[0], "2nd Solution");
    EXPECT_EQ(Row(5)[0], "From Begining");
    EXPECT_EQ(Row(5).mid(3), (QStringList{"-33.166", "50.000"}));
    EXPECT_EQ(Row(6).mid(3), (QStringList{"-33.166", "50.000"}));

    // With radii 40 and 60 the circles touch at east 40, so the second-solution rows become blank.
    Retype(4, "40");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Row(1).mid(2), (QStringList{"40.000", "0.000", "40.000"}));
    for (int r : {3, 4, 5, 6}) EXPECT_EQ(Row(r), kBlankRow) << r;

    // Clicking the mode already chosen changes nothing.
    ClickMode(2);
    EXPECT_EQ(Entry(4)->EditValue(), "40");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(IntersectingLinesWindow, RayAndCircle) {
    ClickMode(1);
    EXPECT_EQ(w->What(4)->text(), "Azimuth from Beg");
    EXPECT_EQ(w->What(5)->text(), "Distance from End");
    EXPECT_EQ(w->UnitLabelAt(4)->text(), "d.mmss");
    EXPECT_EQ(w->UnitLabelAt(5)->text(), "ft");
    TypeEntries({"0", "0", "0", "100", "45", "80"});
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Row(1).mid(3), (QStringList{"76.458", "76.458"}));
    EXPECT_EQ(Row(5).mid(3), (QStringList{"23.542", "23.542"}));

    TypeEntries({"0", "0", "0", "10", "0", "20"});
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Row(1), (QStringList{"From Beginning", Dms(0, 0, 0), "17.321", "17.321", "0.000"}));
    for (int r : {3, 4, 5, 6}) EXPECT_EQ(Row(r), kBlankRow) << r;

    // The ray through the circle's centre.
    TypeEntries({"0", "0", "0", "100", "90", "30"});
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// A circle's other crossing a hair behind the beginning point is no solution
// and fails nothing: the crossing ahead shows with its status and Print, as
// both do with the other crossing a little ahead.
TEST_F(IntersectingLinesWindow, ACrossingJustBehindTheBeginningFailsNothing) {
    ClickMode(1);
    // The end (10, 1) and radius 10.05 put the circle's other crossing 0.000125 behind the
    // beginning. It is dropped without failing the run.
    TypeEntries({"0", "0", "10", "1", "0", "10.05"});
    EXPECT_EQ(Row(1), (QStringList{"From Beginning", Dms(0, 0, 0), "20.000", "20.000", "0.000"}));
    for (int r : {3, 4, 5, 6}) EXPECT_EQ(Row(r), kBlankRow) << r;
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    Retype(5, "10.049");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // With radius 10.049 the other crossing is 0.001 ahead, so it becomes a second solution a
    // thousandth from the beginning.
    EXPECT_EQ(Row(5).mid(2), (QStringList{"0.001", "0.001", "0.000"}));
}

TEST_F(IntersectingLinesWindow, MetricConvertsLengthsNotAzimuthsAndRecalculates) {
    ClickMode(2);
    TypeEntries({"0", "0", "0", "100", "60", "60"});
    ASSERT_EQ(Row(1)[3], "33.166");
    // Metric mode is selector 2 in mese. Feet become metres at 0.3048, so 100 ft shows as 30.480
    // and 60 ft as 18.288. Results are recalculated in metres, for example 33.166 ft becomes
    // 10.109.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->mese, 2);
    EXPECT_EQ(Entry(3)->text(), "30.480");
    EXPECT_EQ(Entry(4)->text(), "18.288");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(2), "Distance (m)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(4), "Easting (m)");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "m");
    EXPECT_EQ(Row(1).mid(2), (QStringList{"18.288", "10.109", "15.240"}));
    EXPECT_EQ(Row(5).mid(3), (QStringList{"-10.109", "15.240"}));
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Row(1).mid(2), (QStringList{"60.000", "33.166", "50.000"}));

    // Azimuths are not converted.
    ClickMode(0);
    TypeEntries({"0", "0", "0", "100", "45", "315"});
    w->UnitsAction("miMetric")->trigger();
    // Azimuths have no unit to convert. The 70.711 ft distance becomes 21.553 m and 50 ft becomes
    // 15.240 m.
    EXPECT_EQ(Entry(4)->text(), Dms(45, 0, 0));
    EXPECT_EQ(Row(1), (QStringList{"From Beginning", Dms(45, 0, 0), "21.553", "15.240", "15.240"}));

    // With an entry empty the switch clears the grid.
    Entry(5)->SetEditValue(QString());
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_TRUE(GridBlank());
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(IntersectingLinesWindow, TheAzimuthAfterARefusedEndEastShowsItsAngle) {
    Retype(4, "30.1520");
    ASSERT_EQ(Entry(4)->text(), Dms(30, 15, 20));
    Entry(3)->SetEditValue(QString());
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(3)));
    // Tab from the refused End East reaches the first azimuth; the refusal takes the focus back.
    test::TypeKeysIntoFocus("1..2", Qt::Key_Tab);
    EXPECT_TRUE(Entry(3)->hasFocus());
    EXPECT_EQ(Entry(4)->text(), Dms(30, 15, 20));
    EXPECT_EQ(Entry(4)->EditValue(), Dms(30, 15, 20));
}

TEST_F(IntersectingLinesWindow, HelpOpensItsPage) {
    // The help button opens a page recorded by the test hooks. The page must exist on disk under
    // help/intersectlines.html.
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/intersectlines.html"));
    EXPECT_TRUE(QFile::exists(hooks.opened[0].toLocalFile()));
}

TEST_F(IntersectingLinesWindow, HostileEntriesNeverHangOrShowUnprintableNumbers) {
    struct Case {
        int mode;
        QStringList entries;  // pasted, so the key filter does not stop them
    };
    const QString twenty = "12345678901234567890";
    const Case cases[] = {
        {0, {"1e5", "0", "0", "100", "45", "315"}},
        {0, {"0", "0", "0", "100", "4.5e1", "3.15E2"}},
        {0, {twenty, twenty, "0", "100", "45", "315"}},
        {1, {"0", "0", twenty, twenty, "45", "80"}},
        {2, {"0", "0", "0", "100", twenty, twenty}},
        {2, {"0", "0", "0", "100", "1e308", "1e308"}},
        {1, {"0", "0", "0", "100", "90", "30"}},  // the ray through the centre
        {1, {"0", "0", "0", "100", "90", "100"}},
        {0, {"0", "0", "0.000000001", "0.000000001", "45", "315"}},
        {2, {"0", "0", "0.000000001", "0", "0.000000001", "0.000000001"}},
        {1, {"0", "0", "0", "0.000000001", "0.5959", "0.000000001"}},
        {0, {"-0", "-", ".", "..", "1-2.3.4", "--1"}},
        {2, {"0", "0", "0", "100", "-60", "-60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("mode %1: %2").arg(c.mode).arg(c.entries.join(' ')).toStdString());
        ClickMode(c.mode);
        for (int i = 0; i < 6; ++i) Paste(i, c.entries[i]);
        // The units switch always calculates, whatever the checks said.
        w->UnitsAction("miMetric")->trigger();
        w->UnitsAction("miEnglish")->trigger();
        QStringList shown = {w->StatusText()};
        for (int r = 0; r < w->dxGrid1()->RowCount(); ++r) shown << Row(r);
        for (const QString& s : shown)
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s, Qt::CaseInsensitive) || test::IsHugeNumberText(s, 20))
                << s.toStdString();
        const bool ok = w->StatusText() == "Data entry okay";
        // Print is enabled exactly when the status is the success text.
        EXPECT_EQ(w->btnPrint()->isEnabled(), ok) << w->StatusText().toStdString();
        if (!ok) {
            // Its own failures show the blank rows; an entry's refusal (a malformed
            // number is no input, whatever check refused it) leaves no table at all.
            const bool refused = w->StatusText().startsWith("Invalid ");
            // A status starting with "Invalid " comes from an entry's refusal and leaves zero
            // rows. Any other failure comes from the calculation and leaves seven blank rows.
            EXPECT_EQ(w->dxGrid1()->RowCount(), refused ? 0 : 7) << w->StatusText().toStdString();
        }
        // Even the refused or converted entry texts must never show an infinity or NaN.
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(test::ShowsInfOrNan(Entry(i)->text())) << i;
    }
}

using IntersectingLinesReport = test::WindowReportTest<LinesDriver>;

TEST_F(IntersectingLinesReport, RayAndCircleReportPrintsToPdfInOrder) {
    ClickMode(1);
    TypeEntries({"0", "0", "0", "100", "45", "80"});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // The two arguments become the first two report lines, as the title and subtitle before the
    // window name.
    const QStringList lines = PreviewedLines("Lot 7", "Corner search");
    ASSERT_GE(lines.size(), 22) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "Lot 7");
    EXPECT_EQ(lines[1], "Corner search");
    EXPECT_EQ(lines[2], "Intersecting Lines");
    EXPECT_EQ(lines[3], "VELMORA");
    EXPECT_EQ(lines[4], "English Units");
    EXPECT_EQ(lines[6], "Data Entered");
    // The entered values are printed with two decimals and their units, the azimuth in degrees,
    // minutes and seconds, all in entry order after the mode.
    const QStringList entered = {"Mode = Bearing/Distance", "Beg North = 0.00 ft",   "Beg East = 0.00 ft",
                                 "End North = 0.00 ft",     "End East = 100.00 ft",
                                 "Azimuth from Beg = " + Dms(45, 0, 0), "Distance from End = 80.00 ft"};
    for (qsizetype i = 0; i < entered.size(); ++i) EXPECT_EQ(lines[7 + i], entered[i]);
    EXPECT_EQ(lines[14], "Results");
    EXPECT_EQ(lines[15], "Azimuth Distance (ft) Northing (ft) Easting (ft)");
    // The grid rows print in order. Blank rows produce no line, so the second solution's caption
    // follows the first solution's end row directly.
    EXPECT_EQ(lines[16], "1st Solution");
    EXPECT_EQ(lines[17], "From Beginning " + Dms(45, 0, 0) + " 108.127 76.458 76.458");
    EXPECT_TRUE(lines[18].startsWith("From End ")) << lines[18].toStdString();
    EXPECT_EQ(lines[19], "2nd Solution");
    EXPECT_EQ(lines[20], "From Begining " + Dms(45, 0, 0) + " 33.294 23.542 23.542");
    EXPECT_TRUE(lines[21].startsWith("From End ")) << lines[21].toStdString();
}

TEST_F(IntersectingLinesReport, BearingModePrintsBothAzimuthsWithoutUnit) {
    // In bearing mode both azimuths are printed with no unit after them.
    TypeEntries({"0", "0", "0", "100", "45", "315"});
    const QStringList lines = PreviewedLines("", "");
    EXPECT_TRUE(lines.contains("Mode = Bearing/Bearing")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Azimuth from Beg = " + Dms(45, 0, 0)));
    EXPECT_TRUE(lines.contains("Azimuth from End = " + Dms(315, 0, 0)));
}

}  // namespace
}  // namespace velmora::intersecting_lines_test
