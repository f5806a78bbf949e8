// The Spiral Staking window driven as a user drives it: typing and pasting
// into the entries, Enter and Tab, the custom-station buttons, the units
// toolbar and Print.
#include "WindowTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/report/FormReport.h"
#include "tools/horizontal/SpiralStaking.h"
#include "tools/horizontal/StakingStationList.h"

#include "../../frame/ui/report/ReportTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmora::spiral_staking_test {
namespace {

// Expected deflections are written with a literal degree sign. Reading the literal as UTF-8 keeps
// that sign intact for comparison with the grid's QString text.
QString Deg(const char* dms) { return QString::fromUtf8(dms); }

// Entry indexes are used throughout. Entries 0 to 4 and 7 take input, while 5, 6, 8 and 10 to 14
// show the end stations and elements, as the assertions below read them.
class SpiralStakingWindow : public test::WindowReportTest<test::MenuWindowDriver<SpiralStaking>> {
protected:
    // Opened as the user opens it: Streets, then Spiral Staking.
    SpiralStakingWindow() : WindowReportTest(ToolGroup::Streets, "Spiral Staking") {}

    // Returns the entry at an index of the window's entry array, used by every typing and reading
    // helper.
    ValueEditor* F(int index) { return ss->FieldAt(index); }
    Grid* G() { return ss->dxGrid1(); }
    QStringList Row(int r) { return G()->RowTexts(r); }
    QStringList Stations() { return test::ColumnTexts(G(), 0); }

    void Focus(ValueEditor* e) { test::FocusEntry(e); }
    void Settle() { test::Settle(); }
    // Tabs into the entry (its text selected), types and leaves it with the key.
    void Type(int index, const QString& text, Qt::Key leave = Qt::Key_Return) { test::TypeInto(F(index), text, leave); }
    // Pastes the text over the entry's text and leaves it with Tab.
    void Paste(int index, const QString& text) {
        // Select-all makes the paste replace the old text rather than insert into it. The Tab then
        // leaves the entry as a user tabbing away would.
        QGuiApplication::clipboard()->setText(text);
        Focus(F(index));
        F(index)->selectAll();
        F(index)->paste();
        QTest::keyClick(F(index), Qt::Key_Tab);
        Settle();
    }
    // Length, radius, beginning station, interval, offset, occupied station.
    void TypeSpiral(const QStringList& v) {
        // Entries 5 and 6 are skipped because they show computed end stations; index 7 is the
        // occupied station. Each entry is cleared first so the typed text stands alone, then left
        // with Return.
        const int order[] = {0, 1, 2, 3, 4, 7};
        for (int i = 0; i < v.size(); ++i) {
            F(order[i])->SetEditValue("");
            Type(order[i], v[i]);
        }
    }
    // Types the station into the custom-station entry and clicks Add, then lets pending work
    // finish before the caller reads the list or the grid.
    void ClickAdd(const QString& station) {
        test::AddStation(ss->Stations().edtAdditionalStations(), ss->Stations().btnAdd(), station);
        Settle();
    }
    QStringList ListItems() { return test::ItemTexts(ss->lstCustomStations()); }

    // The window under test, by the name these tests give it.
    QPointer<SpiralStaking>& ss = w;
};

// Captions, object names and tooltips are compared letter for letter as the window shows them. The
// table starts with no rows and print disabled.
TEST_F(SpiralStakingWindow, OpensEmptyWithItsControlsNamed) {
    EXPECT_EQ(ss->windowTitle(), "Spiral Staking");
    EXPECT_EQ(ss->Tag(), "StreetsSpiralStaking");
    EXPECT_EQ(ss->WhatAt(0)->text(), "Sprial Length");
    EXPECT_EQ(ss->findChild<ValueEditor*>("dxSpinEdit1(7)"), F(7));
    EXPECT_EQ(ss->findChild<ValueEditor*>("dxTextEdit1(13)"), F(13));
    EXPECT_EQ(ss->findChild<QLabel*>("Label2")->text(), "neg=outside of spiral");
    EXPECT_FALSE(F(9)->isVisible());
    EXPECT_FALSE(F(14)->isVisible());
    EXPECT_EQ(ss->UnitLabelAt(10)->text(), "d.mmss");
    EXPECT_EQ(ss->UnitLabelAt(13)->text(), "-");
    EXPECT_EQ(ss->Stations().btnAdd()->toolTip(), "Add custom station");
    EXPECT_EQ(ss->Stations().btnDelete()->objectName(), "btnDel");
    EXPECT_EQ(ss->Stations().btnDelete()->toolTip(), "Delete custom station");
    EXPECT_EQ(ss->Stations().btnClear(), nullptr);
    EXPECT_EQ(G()->ColumnCaption(0), "Station (ft)");
    EXPECT_EQ(G()->ColumnCaption(1), "Angle of Deflection");
    EXPECT_EQ(G()->ColumnCaption(2), "Chord from occupied pt (ft)");
    EXPECT_EQ(G()->ColumnCaption(3), "Chord from previous pt (ft)");
    EXPECT_EQ(G()->RowCount(), 0);
    EXPECT_FALSE(ss->btnPrint()->isEnabled());
}

// These entries match Example in the calculation test, so the window must show the same elements
// and table that CalculateSpiralStaking returns for it.
TEST_F(SpiralStakingWindow, OccupiedAtTheBeginningStakesForwards) {
    TypeSpiral({"200", "500", "1000", "50", "0", "1000"});
    EXPECT_EQ(ss->StatusText(), "Data entry okay");
    EXPECT_EQ(ss->WhatAt(5)->text(), "P.S. Station");
    EXPECT_EQ(ss->WhatAt(6)->text(), "P.S.C. Station");
    EXPECT_EQ(F(5)->text(), "1000.000");
    EXPECT_EQ(F(6)->text(), "1200.000");
    EXPECT_EQ(F(8)->text(), "200.00");
    EXPECT_EQ(F(10)->text(), Deg("11°27'33\""));
    EXPECT_EQ(F(11)->text(), "13.30");
    EXPECT_EQ(F(12)->text(), "199.20");
    EXPECT_EQ(F(13)->text(), "CENTERLINE DATA");
    EXPECT_EQ(F(14)->text(), "From PS to PSC");
    ASSERT_EQ(G()->RowCount(), 5);
    EXPECT_EQ(Row(0), (QStringList{"10+00.00", "Occupied", "Station", ""}));
    EXPECT_EQ(Row(1), (QStringList{"10+50.00", Deg("0°14'19\""), "50.00", "50.00"}));
    EXPECT_EQ(Row(2), (QStringList{"11+00.00", Deg("0°57'18\""), "99.99", "50.00"}));
    EXPECT_EQ(Row(3), (QStringList{"11+50.00", Deg("2°08'54\""), "149.92", "49.99"}));
    EXPECT_EQ(Row(4), (QStringList{"12+00.00", Deg("3°49'06\""), "199.64", "49.98"}));
    EXPECT_TRUE(ss->btnPrint()->isEnabled());
    EXPECT_EQ(ss->btnCalculate()->text(), "Recalculate");

    // The same spiral seen from its middle.
    F(7)->SetEditValue("");
    // Only the occupied station changes here. The chords from the previous point match the run
    // above, while the deflections and chords from the occupied point are measured from 1100.
    Type(7, "1100");
    ASSERT_EQ(G()->RowCount(), 5);
    EXPECT_EQ(Row(0), (QStringList{"10+00.00", Deg("1°54'36\""), "99.99", ""}));
    EXPECT_EQ(Row(1), (QStringList{"10+50.00", Deg("1°11'37\""), "50.00", "50.00"}));
    EXPECT_EQ(Row(2), (QStringList{"11+00.00", "Occupied", "Station", "50.00"}));
    EXPECT_EQ(Row(3), (QStringList{"11+50.00", Deg("1°40'16\""), "49.99", "49.99"}));
    EXPECT_EQ(Row(4), (QStringList{"12+00.00", Deg("3°49'10\""), "99.91", "49.98"}));
}

// The length entry accepts a leading minus. Typed or pasted, -200 from 1200 stakes the spiral
// backwards and shows the same elements, and the paste raises no beep.
TEST_F(SpiralStakingWindow, NegativeLengthTypedOrPastedStakesBackwards) {
    const auto expectBackwards = [&] {
        EXPECT_EQ(ss->StatusText(), "Data entry okay");
        EXPECT_TRUE(ss->btnPrint()->isEnabled());
        EXPECT_EQ(ss->WhatAt(5)->text(), "P.T. Station");
        EXPECT_EQ(ss->WhatAt(6)->text(), "P.C.S. Station");
        EXPECT_EQ(F(5)->text(), "1200.000");
        EXPECT_EQ(F(6)->text(), "1000.000");
        ASSERT_EQ(G()->RowCount(), 5);
        EXPECT_EQ(Row(0).mid(0, 3), (QStringList{"10+00.00", Deg("3°49'06\""), "199.64"}));
        EXPECT_EQ(Row(4).mid(0, 3), (QStringList{"12+00.00", "Occupied", "Station"}));
    };
    TypeSpiral({"-200", "500", "1200", "50", "0", "1200"});
    EXPECT_EQ(F(0)->EditValue(), "-200");
    expectBackwards();

    // A positive length is typed first, so the backwards captions after the paste can only come
    // from the pasted sign.
    TypeSpiral({"200", "500", "1200", "50", "0", "1200"});
    ASSERT_EQ(ss->WhatAt(5)->text(), "P.S. Station");
    // Beeps are compared against a snapshot, since earlier typing may already have beeped.
    const int beeps = hooks.beeps;
    Paste(0, "-200");
    EXPECT_EQ(hooks.beeps, beeps);
    expectBackwards();

    // A sign alone or twice is no number.
    for (const char* text : {"-", "--200", "-2-00"}) {
        SCOPED_TRACE(text);
        F(0)->SetEditValue("");
        Type(0, text);
        EXPECT_EQ(ss->StatusText(), "Invalid value: must be positive and numeric.");
        EXPECT_FALSE(ss->btnPrint()->isEnabled());
    }
}

// In radius (1) and interval (3) the minus sign fails two ways. The keystroke is dropped, so only
// the digit lands. A pasted text keeps the sign, fails the entry's check with one beep, and shows
// the positive-and-numeric message.
TEST_F(SpiralStakingWindow, OtherLengthEntriesKeepRefusingTheMinusSign) {
    TypeSpiral({"200", "500", "1000", "50", "0", "1000"});
    ASSERT_EQ(ss->StatusText(), "Data entry okay");
    for (int index : {1, 3}) {
        SCOPED_TRACE(index);
        const QString before = F(index)->EditValue();
        // The key types nothing; a pasted text with it is refused by the check.
        Focus(F(index));
        F(index)->selectAll();
        QTest::keyClicks(F(index), "-7");
        EXPECT_EQ(F(index)->text(), "7");
        F(index)->SetEditValue(before);
        const int beeps = hooks.beeps;
        Paste(index, "-70");
        EXPECT_EQ(hooks.beeps, beeps + 1);
        EXPECT_EQ(ss->StatusText(), "Invalid value: must be positive and numeric.");
        EXPECT_FALSE(ss->btnPrint()->isEnabled());
        // Typing the old value again brings back a good run before the next index is tried.
        F(index)->SetEditValue("");
        Type(index, before);
        ASSERT_EQ(ss->StatusText(), "Data entry okay");
    }
}

// From 1030 with offset 5, the added 1075 is listed as 10+75.00 and the Add entry is cleared. The
// grid merges it between 10+50.00 and 11+00.00 and closes with the end station 12+30.00.
TEST_F(SpiralStakingWindow, OffsetAndCustomStationMergeIntoTheTable) {
    TypeSpiral({"200", "500", "1030", "50", "5", "1030"});
    ClickAdd("1075");
    EXPECT_EQ(ListItems(), QStringList{"10+75.00"});
    EXPECT_EQ(ss->Stations().edtAdditionalStations()->EditValue(), "");
    EXPECT_EQ(F(13)->text(), "5.00 inside");
    EXPECT_EQ(Stations(), (QStringList{"10+30.00", "10+50.00", "10+75.00", "11+00.00", "11+50.00", "12+00.00",
                                       "12+30.00"}));
    EXPECT_EQ(Row(1), (QStringList{"10+50.00", Deg("0°02'17\""), "19.99", "19.99"}));
    EXPECT_EQ(Row(2), (QStringList{"10+75.00", Deg("0°11'36\""), "44.95", "24.96"}));
    EXPECT_EQ(Row(6), (QStringList{"12+30.00", Deg("3°48'32\""), "198.65", "29.72"}));

    F(4)->SetEditValue("");
    Type(4, "-5");
    EXPECT_EQ(F(13)->text(), "5.00 outside");
}

// The list is kept in station order: 1250 was added before 1100 but is listed second. A repeated
// 1100 is kept as a second item, yet the grid adds no row for 1250, past the 1200 end, and none
// for the second 1100.
TEST_F(SpiralStakingWindow, CustomStationListKeepsOrderRepeatsAndFollowsUnits) {
    TypeSpiral({"200", "500", "1000", "50", "0", "1000"});
    ClickAdd("1250");
    ClickAdd("1100");
    EXPECT_EQ(ListItems(), (QStringList{"11+00.00", "12+50.00"}));
    ClickAdd("1100");
    EXPECT_EQ(ListItems(), (QStringList{"11+00.00", "11+00.00", "12+50.00"}));
    // Outside the spiral or repeated: no row of its own.
    EXPECT_EQ(Stations(), (QStringList{"10+00.00", "10+50.00", "11+00.00", "11+50.00", "12+00.00"}));

    // Delete with nothing selected still recalculates.
    G()->ClearRows();
    // The rows are cleared by hand first, so five rows after the click show that the delete
    // handler ran the calculation again. The list still holds its three items.
    QTest::mouseClick(ss->Stations().btnDelete(), Qt::LeftButton);
    EXPECT_EQ(ListItems().size(), 3);
    EXPECT_EQ(G()->RowCount(), 5);

    // Metric converts at 0.3048 m per foot: 1100 ft is 335.280, 1250 ft is 381.000 and the
    // beginning 1000 ft is 304.800, each shown as 0+ with three decimals.
    ss->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(ListItems(), (QStringList{"0+335.280", "0+335.280", "0+381.000"}));
    EXPECT_EQ(F(2)->text(), "0+304.800");
    EXPECT_EQ(G()->ColumnCaption(0), "Station (m)");
    EXPECT_EQ(G()->ColumnCaption(2), "Chord from occupied pt (m)");
    EXPECT_EQ(Row(0)[0], "0+304.800");
    // The last row is the 1200 ft end, 365.760 m. Its deflection is unchanged, and its chords are
    // the feet chords converted, 199.64 ft reading as about 60.85 m.
    EXPECT_EQ(Row(G()->RowCount() - 1), (QStringList{"0+365.760", Deg("3°49'06\""), "60.852", "15.235"}));
    EXPECT_EQ(F(5)->text(), "304.800");
    EXPECT_EQ(F(8)->text(), "60.960");
    // A station added in metric is taken in metres. Being the smallest, 150.25 goes first in the
    // list.
    ClickAdd("150.25");
    EXPECT_EQ(ListItems().first(), "0+150.250");

    // Back in feet, the three earlier items read as they did before the switch. The first item,
    // added in metres, is left out of the comparison.
    ss->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(ListItems().mid(1), (QStringList{"11+00.00", "11+00.00", "12+50.00"}));
    EXPECT_EQ(Row(4), (QStringList{"12+00.00", Deg("3°49'06\""), "199.64", "49.98"}));
}

TEST_F(SpiralStakingWindow, RefusalsEndWithTheirMessages) {
    // The default for print reads rows, which is allowed because rows is declared before it. A
    // case expects print on exactly when it expects rows.
    struct Case {
        int field;
        const char* text;
        QString status;
        int rows;
        bool print = rows > 0;
    };
    const Case cases[] = {
        // Refused before the table is emptied: the rows of the last run go with it.
        {3, "0.5", "Interval must be at least 1", 0, false},
        // Refused by the entry's own check: no input, so nothing is calculated.
        {3, ".5.", "Invalid value: must be positive and numeric.", 0, false},
        {4, "400", "Offset too large", 0},
        {4, "399.99", "Data entry okay", 5},
        {2, "-1", "Awaiting valid data entry...", 0},
        {2, "1000000", "Awaiting valid data entry...", 0},
        {7, "1200.005", "Data entry okay", 5},
        {7, "1199.985", "Data entry okay", 5},
        {7, "1200.015", "Awaiting valid data entry...", 0},
        {7, "999", "Awaiting valid data entry...", 0},
        {1, "0", "Awaiting valid data entry...", 0},
        {7, "", "Awaiting valid data entry...", 0},
    };
    // Each case starts from the good Example run with print enabled, so every assertion measures
    // what the one pasted entry changed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TypeSpiral({"200", "500", "1000", "50", "0", "1000"});
        ASSERT_TRUE(ss->btnPrint()->isEnabled());
        F(c.field)->SetEditValue("");
        Paste(c.field, c.text);
        EXPECT_EQ(ss->StatusText(), c.status);
        EXPECT_EQ(G()->RowCount(), c.rows);
        EXPECT_EQ(ss->btnPrint()->isEnabled(), c.print);
    }
    // An occupied station taken as the curve end is that end's row.
    TypeSpiral({"200", "500", "1000", "50", "0", "1199.985"});
    EXPECT_EQ(Row(4).mid(0, 2), (QStringList{"12+00.00", "Occupied"}));
    // Staked backwards from station 100, the spiral would begin before 0.
    TypeSpiral({"200", "500", "100", "50", "0", "100"});
    Paste(0, "-200");
    EXPECT_EQ(ss->StatusText(), "Awaiting valid data entry...");
    EXPECT_FALSE(ss->btnPrint()->isEnabled());
}

// 1100.001 lies a thousandth from 11+00.00, so that row becomes the occupied row and the grid
// keeps five stations.
TEST_F(SpiralStakingWindow, OccupiedNearAMultipleIsOneRowAndALongSpiralIsRefused) {
    TypeSpiral({"200", "500", "1000", "50", "0", "1100.001"});
    EXPECT_EQ(ss->StatusText(), "Data entry okay");
    ASSERT_EQ(G()->RowCount(), 5);
    EXPECT_EQ(Stations(), (QStringList{"10+00.00", "10+50.00", "11+00.00", "11+50.00", "12+00.00"}));
    EXPECT_EQ(Row(2).mid(0, 3), (QStringList{"11+00.00", "Occupied", "Station"}));
    // R 100 with Ls 1000: the spiral angle is 286 degrees.
    TypeSpiral({"1000", "100", "1000", "50", "0", "1000"});
    // The calculation's quarter-turn refusal reaches the status bar with this text, disables print
    // and leaves the grid empty.
    EXPECT_EQ(ss->StatusText(), "Spiral too long: spiral angle exceeds 90 degrees");
    EXPECT_FALSE(ss->btnPrint()->isEnabled());
    EXPECT_EQ(G()->RowCount(), 0);
}

// Interval 1 from 40000 to 40200 gives 201 rows. Row 1 is 40001, shown as 400+01.00.
TEST_F(SpiralStakingWindow, FarStationsWithAUnitIntervalAreStaked) {
    TypeSpiral({"200", "500", "40000", "1", "0", "40000"});
    EXPECT_EQ(ss->StatusText(), "Data entry okay");
    ASSERT_EQ(G()->RowCount(), 201);
    EXPECT_EQ(Row(1)[0], "400+01.00");
    EXPECT_EQ(Row(200)[0], "402+00.00");
}

// Print with the preview ticked opens one preview, and the same form is then exported to PDF so
// its text lines can be read back. Thirteen entry and element lines follow the heading. So Results
// sits at at+14, the column header at at+15, and the five rows at at+16 to at+20, which must end
// the document.
TEST_F(SpiralStakingWindow, ReportListsEntriesElementsAndTable) {
    TypeSpiral({"200", "500", "1000", "50", "0", "1000"});
    previewTicked = true;
    AnswerDialog("Ramp A", "Entry spiral", 1, true);
    QTest::mouseClick(ss->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);
    const QString path = dir.filePath("spiralstaking.pdf");
    ASSERT_TRUE(FormReportEngine(*ss).ExportPdf(path));
    QStringList lines = test::PdfLines(path);
    const qsizetype at = lines.indexOf("Data Entered");
    ASSERT_GE(at, 0) << lines.join("\n").toStdString();
    const QStringList entered = {"Sprial Length = 200.00 ft",   "Curve Radius = 500.00 ft",
                                 "Beginning Station = 10+00.00 ft", "Station Interval = 50.00 ft",
                                 "Offset = 0.00 ft",             "P.S. Station = 1000.000 ft",
                                 "P.S.C. Station = 1200.000 ft", "Occupied Station = 10+00.00 ft",
                                 "L = 200.00 ft",                Deg("S = 11°27'33\""),
                                 "X = 13.30 ft",                 "Y = 199.20 ft",
                                 "Offset = CENTERLINE DATA"};
    for (qsizetype i = 0; i < entered.size(); ++i) EXPECT_EQ(lines[at + 1 + i], entered[i]);
    EXPECT_EQ(lines[at + 14], "Results");
    EXPECT_EQ(lines[at + 15],
              "Station (ft) Angle of Deflection Chord from occupied pt (ft) Chord from previous pt (ft)");
    // The occupied row's empty previous chord adds nothing after Station on its line.
    EXPECT_EQ(lines[at + 16], "10+00.00 Occupied Station");
    EXPECT_EQ(lines[at + 20], Deg("12+00.00 3°49'06\" 199.64 49.98"));
    EXPECT_EQ(lines.size(), at + 21) << lines.join("\n").toStdString();
}

// DefaultSystem is set to 2 before opening, so the new window starts in metric (mese 2) without
// any units action. It is opened alongside the fixture's window and deleted here by hand.
TEST_F(SpiralStakingWindow, OpensInMetricWithMetricCaptions) {
    App().DefaultSystem = 2;
    QPointer<SpiralStaking> metric = qobject_cast<SpiralStaking*>(OpenTool("StreetsSpiralStaking"));
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->mese, 2);
    EXPECT_EQ(metric->dxGrid1()->ColumnCaption(0), "Station (m)");
    EXPECT_EQ(metric->dxGrid1()->ColumnCaption(3), "Chord from previous pt (m)");
    EXPECT_EQ(metric->UnitLabelAt(0)->text(), "m");
    delete metric.data();
}

// The help click records one opened URL in the hooks, and only the file path at its end is
// checked.
TEST_F(SpiralStakingWindow, HelpOpensItsPage) {
    QTest::mouseClick(ss->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/spiralstaking.html"));
}

// Every text is pasted into each input entry in turn. The result is checked in feet and again
// after a switch to metric, then the units go back to feet. check reads every existing entry from
// 0 to 14, the custom list and up to 50 rows. It refuses inf, nan, exponent notation and any text
// over 48 characters.
TEST_F(SpiralStakingWindow, NoInputHangsOrShowsInfNanOrHugeNumbers) {
    const QStringList hostile = {"0", "-5", "99999999999999999999999999999", "1e999", "-", "..", "1-2.3.4",
                                 "0.0000000001", "123456789012", "abc%$#", "1e-300", "-0"};
    auto check = [&](const QString& where) {
        QStringList shown;
        for (int index = 0; index <= 14; ++index)
            if (F(index)) shown << F(index)->text();
        shown << ListItems();
        for (int r = 0; r < G()->RowCount() && r < 50; ++r) shown << Row(r);
        for (const QString& s : shown) {
            EXPECT_FALSE(s.contains("inf", Qt::CaseInsensitive)) << where.toStdString() << ": " << s.toStdString();
            EXPECT_FALSE(s.contains("nan", Qt::CaseInsensitive)) << where.toStdString() << ": " << s.toStdString();
            EXPECT_FALSE(s.contains("e+") || s.contains("e-")) << where.toStdString() << ": " << s.toStdString();
            EXPECT_LE(s.size(), 48) << where.toStdString() << ": " << s.toStdString();
        }
    };
    for (int index : {0, 1, 2, 3, 4, 7}) {
        for (const QString& text : hostile) {
            TypeSpiral({"200", "500", "1000", "50", "0", "1000"});
            F(index)->SetEditValue("");
            Paste(index, text);
            check(QString("field %1 = %2").arg(index).arg(text));
            ss->UnitsAction("miMetric")->trigger();
            check(QString("metric: field %1 = %2").arg(index).arg(text));
            ss->UnitsAction("miEnglish")->trigger();
        }
    }
    // The custom-station entry takes the same texts.
    TypeSpiral({"200", "500", "1000", "50", "0", "1000"});
    // Each text is pasted into the custom-station entry and Add is clicked, so a refused or odd
    // station must leave the list, entries and grid readable.
    for (const QString& text : hostile) {
        QGuiApplication::clipboard()->setText(text);
        ValueEditor* e = ss->Stations().edtAdditionalStations();
        Focus(e);
        e->selectAll();
        e->paste();
        QTest::mouseClick(ss->Stations().btnAdd(), Qt::LeftButton);
        Settle();
        check(QString("custom station %1").arg(text));
    }
}

}  // namespace
}  // namespace velmora::spiral_staking_test
