// The Curve Staking window driven as a user drives it: typing into the
// entries, Enter and Tab, the station list's buttons, the units toolbar.
#include "WindowTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "tools/horizontal/CurveStaking.h"
#include "tools/horizontal/StakingStationList.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

#include <memory>

namespace velmora {
namespace {

class CurveStakingWindow : public test::WindowTest<test::MenuWindowDriver<CurveStaking>> {
protected:
    // Opened as the user opens it: Streets, then Curve Staking.
    CurveStakingWindow() : WindowTest(ToolGroup::Streets, "Curve Staking") {}

    ValueEditor* F(int index) { return cs->FieldAt(index); }
    QString Shown(int index) { return F(index)->text(); }
    QString Unit(int index) { return cs->UnitLabelAt(index)->text(); }

    // Tabs into the entry, replaces its text and leaves it with the key.
    void Type(int index, const QString& text, Qt::Key leave = Qt::Key_Return) {
        test::TypeInto(F(index), text, leave, test::OldText::Erased);
    }

    // Radius, Delta, Beginning Station, Interval, Offset, Occupied Station.
    void TypeAll(const QStringList& v) {
        const int order[] = {0, 1, 2, 3, 4, 7};
        for (int i = 0; i < v.size(); ++i) Type(order[i], v[i], Qt::Key_Tab);
    }
    void TypeExample() { TypeAll({"885.56", "10.0000", "1080", "50", "0", "1130"}); }

    QStringList Row(int r) { return cs->dxGrid1()->RowTexts(r); }
    // Every result field and every row of the table, as shown.
    QStringList Everything() {
        QStringList shown;
        for (int index : {5, 6, 8, 9, 10, 11, 12, 13}) shown << Shown(index);
        for (int r = 0; r < cs->dxGrid1()->RowCount(); ++r) shown << Row(r);
        return shown;
    }
    QStringList Column0() { return test::ColumnTexts(cs->dxGrid1(), 0); }
    QStringList ListItems() { return test::ItemTexts(cs->lstCustomStations()); }
    void Add(const QString& station) {
        test::AddStation(cs->Stations().edtAdditionalStations(), cs->findChild<QToolButton*>("btnAdd"), station);
    }

    // Typed into the Occupied Station with its "+", a station gives all that its
    // number typed plainly gives, which another station would not.
    void ExpectOccupiedStationAsItsNumber(const QString& number, const QString& station, const QString& shown) {
        Type(7, number, Qt::Key_Tab);
        ASSERT_EQ(cs->StatusText(), "Data entry okay");
        const QStringList expected = Everything();
        Type(7, QString::number(number.toDouble() - 10), Qt::Key_Tab);
        ASSERT_NE(Everything(), expected);
        Type(7, station, Qt::Key_Tab);
        EXPECT_EQ(cs->StatusText(), "Data entry okay");
        EXPECT_EQ(F(7)->EditValue(), number);
        EXPECT_EQ(Shown(7), shown);
        EXPECT_EQ(Everything(), expected);
        EXPECT_TRUE(cs->btnPrint()->isEnabled());
    }
    // A station finished in another form is refused in the station's word,
    // kept for mending, with no result beside it.
    void ExpectOccupiedStationRefused(const QString& typed) {
        Type(7, typed, Qt::Key_Tab);
        EXPECT_EQ(cs->StatusText(), "Invalid station: Must be numeric.");
        EXPECT_EQ(F(7)->EditValue(), typed);
        EXPECT_EQ(cs->dxGrid1()->RowCount(), 0);
        EXPECT_FALSE(cs->btnPrint()->isEnabled());
    }

    // The window under test, by the name these tests give it.
    QPointer<CurveStaking>& cs = w;
};

TEST_F(CurveStakingWindow, OpensEmptyWithItsNamedControls) {
    EXPECT_EQ(cs->windowTitle(), "Curve Staking");
    EXPECT_EQ(cs->Tag(), "StreetsCurveStaking");
    EXPECT_TRUE(cs->UnitsAction("miEnglish")->isChecked());
    EXPECT_FALSE(cs->btnPrint()->isEnabled());
    for (const char* name : {"dxSpinEdit1(0)", "dxSpinEdit1(1)", "dxSpinEdit1(4)", "dxSpinEdit1(7)"})
        EXPECT_NE(cs->findChild<ValueEditor*>(name), nullptr) << name;
    for (const char* name : {"dxTextEdit1(5)", "dxTextEdit1(6)", "dxTextEdit1(8)", "dxTextEdit1(13)"})
        EXPECT_NE(cs->findChild<ValueEditor*>(name), nullptr) << name;
    EXPECT_EQ(cs->findChild<QLabel*>("What(7)")->text(), "Occupied Station");
    EXPECT_EQ(cs->findChild<QLabel*>("What(13)")->text(), "Offset");
    EXPECT_EQ(cs->findChild<QLabel*>("Label1")->text(), "Additional Stations");
    EXPECT_EQ(cs->findChild<QLabel*>("Label2")->text(), "Data Entry");
    EXPECT_EQ(cs->findChild<QLabel*>("Label3")->text(), "Results");
    for (const char* name : {"btnAdd", "btnDelete", "btnClear"})
        EXPECT_NE(cs->findChild<QToolButton*>(name), nullptr) << name;
    EXPECT_NE(cs->findChild<ValueEditor*>("edtAdditionalStations"), nullptr);
    EXPECT_EQ(cs->findChild<QLabel*>("Units(14)")->text(), "ft");
    EXPECT_EQ(Unit(1), "d.mmss");
    EXPECT_EQ(cs->dxGrid1()->ColumnCaption(0), "Station (ft)");
    EXPECT_EQ(cs->dxGrid1()->ColumnCaption(1), "Angle of Deflection");
    EXPECT_EQ(cs->dxGrid1()->ColumnCaption(2), "Chord from occupied pt (ft)");
    EXPECT_EQ(cs->dxGrid1()->ColumnCaption(3), "Chord from previous pt (ft)");
    EXPECT_EQ(cs->dxGrid1()->RowCount(), 0);
}

TEST_F(CurveStakingWindow, StakesTheCurveFromTheOccupiedStation) {
    TypeExample();
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
    EXPECT_TRUE(cs->btnPrint()->isEnabled());
    EXPECT_EQ(Shown(1), QString::fromUtf8("10\u00B000'00\""));
    EXPECT_EQ(Shown(5), "10+80.00");
    EXPECT_EQ(Shown(6), "12+34.56");
    EXPECT_EQ(Shown(8), "885.56");
    EXPECT_EQ(Unit(8), "ft Right");
    EXPECT_EQ(Shown(13), "Centerline");
    EXPECT_EQ(Unit(13), "ft");
    ASSERT_EQ(cs->dxGrid1()->RowCount(), 6);
    EXPECT_EQ(Row(0), (QStringList{"10+80.00", QString::fromUtf8("1\u00B037'03\""), "49.99", ""}));
    EXPECT_EQ(Row(1), (QStringList{"11+00.00", QString::fromUtf8("0\u00B058'14\""), "30.00", "20.00"}));
    EXPECT_EQ(Row(2), (QStringList{"11+30.00", "Occupied", "Station", "30.00"}));
    EXPECT_EQ(Row(3), (QStringList{"11+50.00", QString::fromUtf8("0\u00B038'49\""), "20.00", "20.00"}));
    EXPECT_EQ(Row(4), (QStringList{"12+00.00", QString::fromUtf8("2\u00B015'52\""), "69.98", "49.99"}));
    EXPECT_EQ(Row(5), (QStringList{"12+34.56", QString::fromUtf8("3\u00B022'57\""), "104.50", "34.56"}));
    EXPECT_EQ(cs->btnCalculate()->text(), "Recalculate");

    // A PC of 10+60 gives the same second row.
    Type(2, "1060");
    ASSERT_GE(cs->dxGrid1()->RowCount(), 2);
    EXPECT_EQ(Row(1)[0], "11+00.00");
}

TEST_F(CurveStakingWindow, SideWordsFollowTheSignsAndGoBackWithAZeroOffset) {
    TypeAll({"-500", "10.0000", "1080", "50", "2", "1100"});
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
    EXPECT_EQ(Shown(8), "500.00");
    EXPECT_EQ(Unit(8), "ft Left");
    EXPECT_EQ(Shown(13), "2.00");
    EXPECT_EQ(Unit(13), "ft Right");
    Type(4, "-2");
    EXPECT_EQ(Unit(13), "ft Left");
    Type(0, "500");
    EXPECT_EQ(Unit(8), "ft Right");
    Type(4, "0");
    EXPECT_EQ(Shown(13), "Centerline");
    EXPECT_EQ(Unit(13), "ft");
    EXPECT_EQ(CurveOffsetRadius(-500, 2), 502);
    EXPECT_EQ(CurveOffsetRadius(500, 2), 498);
    EXPECT_EQ(CurveOffsetRadius(500, -2), 502);
}

TEST_F(CurveStakingWindow, RefusalsWriteTheirMessagesAndDisablePrint) {
    struct Case {
        int index;
        QString text;
        QString status;
    };
    const Case cases[] = {
        // The entry's own check refuses 360 first, and a refused entry is no
        // input: the calculation's "Delta cannot exceed 360 degrees" is not reached.
        {1, "360", "Invalid Angle: Must be less than 360."},
        {1, "30.75", "Invalid Angle: Minutes and seconds must be less than 60."},
        {2, "1000000", "Station must be between 0 and 999999"},
        {4, "400", "Offset must be less than  400 (80% of radius)"},
        {7, "2000", "Occupied station must be on curve. Between 1080 and 1167.27"},
        {3, "0", "Awaiting valid data entry..."},
        {0, "", "Awaiting valid data entry..."},
    };
    for (const Case& c : cases) {
        TypeAll({"500", "10.0000", "1080", "50", "0", "1100"});
        ASSERT_EQ(cs->StatusText(), "Data entry okay");
        Type(c.index, c.text, Qt::Key_Tab);
        EXPECT_EQ(cs->StatusText(), c.status) << c.index << " " << c.text.toStdString();
        EXPECT_FALSE(cs->btnPrint()->isEnabled()) << c.text.toStdString();
    }
    // A negative interval (pasted: "-" cannot be typed there) gives no table.
    F(3)->SetEditValue("-50");
    cs->btnCalculate()->click();
    EXPECT_EQ(cs->StatusText(), "Awaiting valid data entry...");
    EXPECT_EQ(cs->dxGrid1()->RowCount(), 0);
    // An interval of 0 still shows PC and PT, with no rows.
    TypeAll({"500", "10.0000", "1080", "0", "0", "1100"});
    EXPECT_EQ(Shown(5), "10+80.00");
    EXPECT_EQ(Shown(6), "11+67.27");
    EXPECT_EQ(cs->dxGrid1()->RowCount(), 0);
}

// A refused Delta stays exactly as typed, whatever the refusal, in the shown
// form with its marks (whole or cut short) and in d.mmss, also once the focus
// is back in it: 60 minutes or seconds, a whole turn, more decimals than
// seconds.
TEST_F(CurveStakingWindow, ARefusedDeltaStaysAsTyped) {
    const QString sixty = "Invalid Angle: Minutes and seconds must be less than 60.";
    const QString wholeTurn = "Invalid Angle: Must be less than 360.";
    const std::pair<QString, QString> deltas[] = {
        {QString::fromUtf8("10\u00B020'60\""), sixty}, {QString::fromUtf8("10\u00B060'00\""), sixty},
        {QString::fromUtf8("30\u00B060'"), sixty},      {QStringLiteral("10.2060"), sixty},
        {QStringLiteral("10.7"), sixty},                {QString::fromUtf8("360\u00B000'00\""), wholeTurn},
        {QStringLiteral("360"), wholeTurn},             {QStringLiteral("10.00004"), "Invalid Angle: Must be in d.mmss format."},
    };
    for (const auto& [delta, word] : deltas) {
        for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
            SCOPED_TRACE(delta.toStdString() + (leave == Qt::Key_Tab ? " and Tab" : " and Enter"));
            TypeAll({"500", "10.0000", "1080", "50", "0", "1100"});
            ASSERT_EQ(cs->StatusText(), "Data entry okay");
            Type(1, delta, leave);
            test::Settle(6);
            EXPECT_EQ(cs->StatusText(), word);
            EXPECT_EQ(F(1)->EditValue(), delta);
            EXPECT_EQ(Shown(1), delta);
            EXPECT_TRUE(F(1)->hasFocus());
            EXPECT_FALSE(cs->btnPrint()->isEnabled());
        }
    }
}

TEST_F(CurveStakingWindow, ACurveLongerThanTheLargestShownIsNoCurve) {
    TypeExample();
    ASSERT_EQ(cs->StatusText(), "Data entry okay");
    // Radius and delta are each within bounds; the length they make is not.
    Type(0, "999999999999", Qt::Key_Tab);
    Type(1, "359", Qt::Key_Tab);
    EXPECT_EQ(cs->StatusText(), "Awaiting valid data entry...");
    EXPECT_FALSE(cs->btnPrint()->isEnabled());
    // Whatever stays shown is within the bound: the overlong curve shows nothing of its own.
    for (int index : {5, 6, 8, 9, 10}) {
        bool number = false;
        const double v = Shown(index).remove(',').remove('+').toDouble(&number);
        if (number) { EXPECT_LE(std::fabs(v), 1e12) << index; }
    }
    EXPECT_EQ(cs->dxGrid1()->RowCount(), 0);
    // A chord from the occupied station beyond the bound, on a curve within it.
    TypeAll({"550000000000", "90", "0", "100000000000", "-430000000000", "0"});
    EXPECT_EQ(cs->StatusText(), "Awaiting valid data entry...");
    EXPECT_FALSE(cs->btnPrint()->isEnabled());
    for (int r = 0; r < cs->dxGrid1()->RowCount(); ++r) {
        for (const QString& text : Row(r)) {
            bool number = false;
            const double v = QString(text).remove(',').toDouble(&number);
            if (number) { EXPECT_LE(std::fabs(v), 1e12) << text.toStdString(); }
        }
    }
}

// A quarter turn's tangent is its radius to the last digit shown: the
// half-angle's tangent is exactly 1, not the 0.99999999999999989 of binary.
TEST_F(CurveStakingWindow, AQuarterTurnsTangentIsItsRadius) {
    for (const QString& delta : {QStringLiteral("90"), QString::fromUtf8("90\u00B000'00\"")}) {
        SCOPED_TRACE(delta.toStdString());
        TypeAll({"72131.265", delta, "0", "10000", "0", "0"});
        ASSERT_EQ(cs->StatusText(), "Data entry okay");
        EXPECT_EQ(Shown(8), "72131.27");   // Radius
        EXPECT_EQ(Shown(10), "72131.27");  // Tangent
        EXPECT_EQ(Shown(11), QString::fromUtf8("90\u00B000'00\""));
        EXPECT_EQ(Shown(9), "113303.53");  // Length: R times a quarter turn
        EXPECT_TRUE(cs->btnPrint()->isEnabled());
    }
    // Left-handed, the same tangent.
    Type(0, "-72131.265", Qt::Key_Tab);
    ASSERT_EQ(cs->StatusText(), "Data entry okay");
    EXPECT_EQ(Shown(10), "72131.27");
}

TEST_F(CurveStakingWindow, OccupiedNearAMultipleIsOneRowAndATinyIntervalNoTable) {
    // PT = 1000 + 87.26646 = 1087.27 (R 500, delta 10).
    TypeAll({"500", "10.0000", "1000", "50", "0", "1050.001"});
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
    EXPECT_EQ(Column0(), (QStringList{"10+00.00", "10+50.00", "10+87.27"}));
    EXPECT_EQ(Row(1).mid(0, 3), (QStringList{"10+50.00", "Occupied", "Station"}));
    // An interval whose rows could not differ at the hundredth: no table.
    Type(3, "0.001", Qt::Key_Tab);
    EXPECT_EQ(cs->StatusText(), "Interval must be at least 0.01");
    EXPECT_EQ(cs->dxGrid1()->RowCount(), 0);
    EXPECT_FALSE(cs->btnPrint()->isEnabled());
    EXPECT_EQ(Shown(6), "10+87.27");
    Type(3, "0.01", Qt::Key_Tab);
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
    EXPECT_EQ(cs->dxGrid1()->RowCount(), 8728);
}

// A long curve at survey stations every 0.675 (R -46395.19): the arc
// between two rows a whole interval apart is 0.675, whose chord is
// 0.674999999994, 0.67 in each of its 28,000 rows, and the rows either side
// of the occupied point show their own arcs' chords.
TEST_F(CurveStakingWindow, EveryRowAnIntervalFromTheOneBeforeShowsThatIntervalsChord) {
    TypeAll({"-46395.19", "23.4131", "530903.33", "0.675", "0", "534969.55"});
    ASSERT_EQ(cs->StatusText(), "Data entry okay");
    EXPECT_EQ(Shown(6), "5500+87.85");
    const QStringList chords = test::ColumnTexts(cs->dxGrid1(), 3);
    ASSERT_EQ(chords.size(), 28424);
    QStringList others;  // rows that are no whole interval from the one before
    for (int r = 0; r < chords.size(); ++r)
        if (chords[r] != "0.67") others << QString::number(r) + " " + chords[r];
    EXPECT_EQ(others, (QStringList{"0 ", "1 0.37", "6025 0.32", "6026 0.35", "28423 0.65"}));
    EXPECT_EQ(Row(6025).mid(0, 3), (QStringList{"5349+69.55", "Occupied", "Station"}));
    EXPECT_EQ(Row(6024)[2], "0.32");  // 534969.225
    EXPECT_EQ(Row(6026)[2], "0.35");  // 534969.9
    EXPECT_EQ(Row(6027)[2], "1.02");  // 534970.575
}

TEST_F(CurveStakingWindow, OccupiedStationNearThePtAndOnThePc) {
    // PT = 1080 + 87.26646 = 1167.27 (R 500, delta 10).
    TypeAll({"500", "10.0000", "1080", "50", "0", "1080"});
    EXPECT_EQ(Row(0), (QStringList{"10+80.00", "Occupied", "Station", ""}));
    Type(7, "1167.2715");  // 0.005 beyond the PT
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
    const int last = cs->dxGrid1()->RowCount() - 1;
    EXPECT_EQ(Row(last)[1], "Occupied");
    Type(7, "1167.2515");  // 0.015 before
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
    EXPECT_EQ(Row(cs->dxGrid1()->RowCount() - 1)[1], "Occupied");
    Type(7, "1167.2815");  // 0.015 beyond
    EXPECT_TRUE(cs->StatusText().startsWith("Occupied station must be on curve. Between 1080 and 1167.27"));
    // Delta 0: the PC row, then the awaiting text.
    TypeAll({"500", "0", "1080", "50", "0", "1080"});
    EXPECT_EQ(cs->dxGrid1()->RowCount(), 1);
    EXPECT_EQ(cs->StatusText(), "Awaiting valid data entry...");
}

TEST_F(CurveStakingWindow, CustomStationsListedInOrderAndMergedOnce) {
    TypeExample();
    Add("1250");
    EXPECT_EQ(ListItems(), QStringList{"12+50.00"});
    EXPECT_EQ(cs->Stations().edtAdditionalStations()->EditValue(), "");
    EXPECT_TRUE(cs->Stations().edtAdditionalStations()->hasFocus());
    Add("1110");
    EXPECT_EQ(ListItems(), (QStringList{"11+10.00", "12+50.00"}));
    Add("1110");
    EXPECT_EQ(ListItems(), (QStringList{"11+10.00", "11+10.00", "12+50.00"}));
    // 12+50 is beyond the PT: no row; 11+10 gets one row only.
    EXPECT_EQ(Column0(), (QStringList{"10+80.00", "11+00.00", "11+10.00", "11+30.00", "11+50.00", "12+00.00",
                                      "12+34.56"}));
    EXPECT_EQ(Row(2)[3], "10.00");

    // Text that is no number is not added and stays for mending.
    const int beeps = hooks.beeps;
    for (const QString& junk : QStringList{"-", ".", "1-2", "1..2"}) {
        cs->Stations().edtAdditionalStations()->SetEditValue(QString());
        Add(junk);
        EXPECT_EQ(ListItems().size(), 3) << junk.toStdString();
        EXPECT_EQ(cs->Stations().edtAdditionalStations()->EditValue(), junk);
    }
    EXPECT_EQ(hooks.beeps, beeps + 4);
    cs->Stations().edtAdditionalStations()->SetEditValue(QString());
    // Letters cannot be typed into it at all: "12a" arrives as 12.
    Add("12a");
    EXPECT_EQ(ListItems(), (QStringList{"0+12.00", "11+10.00", "11+10.00", "12+50.00"}));

    // Delete with nothing selected still recalculates.
    cs->dxGrid1()->ClearRows();
    QTest::mouseClick(cs->findChild<QToolButton*>("btnDelete"), Qt::LeftButton);
    EXPECT_EQ(ListItems().size(), 4);
    EXPECT_EQ(cs->dxGrid1()->RowCount(), 7);
    cs->lstCustomStations()->item(0)->setSelected(true);
    cs->lstCustomStations()->item(1)->setSelected(true);
    QTest::mouseClick(cs->findChild<QToolButton*>("btnDelete"), Qt::LeftButton);
    EXPECT_EQ(ListItems(), (QStringList{"11+10.00", "12+50.00"}));
    EXPECT_EQ(cs->dxGrid1()->RowCount(), 7);
    QTest::mouseClick(cs->findChild<QToolButton*>("btnClear"), Qt::LeftButton);
    EXPECT_TRUE(ListItems().isEmpty());
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
}

TEST_F(CurveStakingWindow, AStationTypedWithItsPlusIsTheStationItNames) {
    TypeExample();
    ASSERT_NO_FATAL_FAILURE(ExpectOccupiedStationAsItsNumber("1150", "11+50", "11+50.00"));
    const QStringList at1150 = Everything();
    // With its decimals, left with Enter.
    Type(2, "10+80.00");
    EXPECT_EQ(F(2)->EditValue(), "1080");
    EXPECT_EQ(Everything(), at1150);
    EXPECT_EQ(hooks.beeps, 0);
    // Finished in another form it is no station.
    ExpectOccupiedStationRefused("11+5");
    EXPECT_TRUE(QTest::qWaitFor([&] { return F(7)->hasFocus(); }));
}

TEST_F(CurveStakingWindow, InMetricAStationTakesThreeDigitsAfterItsPlus) {
    TypeExample();
    cs->UnitsAction("miMetric")->trigger();
    ASSERT_NO_FATAL_FAILURE(ExpectOccupiedStationAsItsNumber("350", "0+350", "0+350.000"));
    // An English station is no Metric one.
    ExpectOccupiedStationRefused("3+50");
}

TEST_F(CurveStakingWindow, APlusThatCanMakeNoStationIsRefusedWithTheWordOnWhereItGoes) {
    TypeExample();
    const QString word = "This entry takes \"+\" only where a station writes it, as in \"10+50\".";
    ValueEditor* e = F(7);
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
    // Typed over the whole selected text, the "+" would stand first.
    QTest::keyClicks(e, "+");
    EXPECT_EQ(cs->StatusText(), word);
    EXPECT_EQ(e->text(), "1130");
    EXPECT_EQ(hooks.beeps, 1);
    // A second "+" is refused; the station typed around it stands.
    QTest::keyClicks(e, "11+30+");
    EXPECT_EQ(e->text(), "11+30");
    EXPECT_EQ(hooks.beeps, 2);
    QTest::keyClick(e, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(cs->StatusText(), word);  // the key's word stands over the leave
    EXPECT_EQ(e->EditValue(), "1130");

    // A "+" typed in the middle, over a selected digit: "11050" becomes 11+50.
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
    QTest::keyClicks(e, "11050");
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(e, "+");
    EXPECT_EQ(e->text(), "11+50");
    QTest::keyClick(e, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
    EXPECT_EQ(Shown(7), "11+50.00");
    EXPECT_EQ(hooks.beeps, 2);
}

TEST_F(CurveStakingWindow, AdditionalStationsTypedWithTheirPlusAreListed) {
    TypeExample();
    Add("11+10");
    EXPECT_EQ(ListItems(), QStringList{"11+10.00"});
    ASSERT_GE(cs->dxGrid1()->RowCount(), 3);
    EXPECT_EQ(Row(2)[0], "11+10.00");
    // Another form is refused in the station kind's word and nothing is listed.
    Add("11+1");
    EXPECT_EQ(cs->StatusText(), "Invalid station: Must be numeric.");
    EXPECT_EQ(cs->Stations().edtAdditionalStations()->EditValue(), "11+1");
    EXPECT_EQ(ListItems(), QStringList{"11+10.00"});
    cs->Stations().edtAdditionalStations()->SetEditValue(QString());
    cs->UnitsAction("miMetric")->trigger();
    Add("0+340.5");
    EXPECT_EQ(ListItems(), (QStringList{"0+338.328", "0+340.500"}));
}

TEST_F(CurveStakingWindow, AddBeforeAnyCalculationOnlyLists) {
    Add("1100");
    EXPECT_EQ(ListItems(), QStringList{"11+00.00"});
    EXPECT_EQ(cs->dxGrid1()->RowCount(), 0);
    Add("");
    EXPECT_EQ(ListItems(), QStringList{"11+00.00"});
    // Enter in the station entry neither adds nor moves on.
    ValueEditor* e = cs->Stations().edtAdditionalStations();
    QTest::keyClicks(e, "900");
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(e->hasFocus());
    EXPECT_EQ(ListItems(), QStringList{"11+00.00"});
}

// A station typed into Additional Stations in one system and left there is
// the same station after a switch: shown in the new system, never refused,
// and the next Add lists it.
TEST_F(CurveStakingWindow, AnAdditionalStationGoesThroughASwitchConverted) {
    TypeAll({"750", "32.1545", "1250.5", "50", "0", "1250.5"});
    ASSERT_EQ(cs->StatusText(), "Data entry okay");
    ValueEditor* e = cs->Stations().edtAdditionalStations();
    auto* add = cs->findChild<QToolButton*>("btnAdd");
    const auto clickUnits = [this](const char* key) {
        QTest::mouseClick(cs->tbarUnits()->widgetForAction(cs->UnitsAction(key)), Qt::LeftButton);
        Settle();
    };
    clickUnits("miMetric");
    test::TypeInto(e, "0+400", Qt::Key_Tab, test::OldText::Erased);
    Settle();
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
    clickUnits("miEnglish");
    EXPECT_EQ(e->text(), "13+12.34");
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
    EXPECT_TRUE(cs->btnPrint()->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    Settle();
    EXPECT_EQ(ListItems(), QStringList{"13+12.34"});
    EXPECT_TRUE(Column0().contains("13+12.34"));

    test::TypeInto(e, "13+07.25", Qt::Key_Tab, test::OldText::Erased);
    Settle();
    clickUnits("miMetric");
    EXPECT_EQ(e->text(), "0+398.450");
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
    EXPECT_TRUE(cs->btnPrint()->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    Settle();
    // The list holds its texts: 13+12.34 is 400.001 m.
    EXPECT_EQ(ListItems(), (QStringList{"0+398.450", "0+400.001"}));
    EXPECT_TRUE(Column0().contains("0+398.450"));
    EXPECT_EQ(hooks.beeps, 0);
}

TEST_F(CurveStakingWindow, MetricAndBackConvertEntriesListAndRebuildTheTable) {
    TypeExample();
    Add("1100.5");
    Add("1000");
    EXPECT_EQ(ListItems(), (QStringList{"10+00.00", "11+00.50"}));
    cs->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(cs->mese, 2);
    EXPECT_EQ(ListItems(), (QStringList{"0+304.800", "0+335.432"}));
    EXPECT_EQ(Shown(0), "269.919");
    EXPECT_EQ(Shown(2), "0+329.184");
    EXPECT_EQ(Shown(3), "15.240");
    EXPECT_EQ(Shown(7), "0+344.424");
    EXPECT_EQ(Unit(8), "m Right");
    EXPECT_EQ(Unit(14), "m");
    EXPECT_EQ(cs->dxGrid1()->ColumnCaption(0), "Station (m)");
    EXPECT_EQ(cs->dxGrid1()->ColumnCaption(3), "Chord from previous pt (m)");
    EXPECT_EQ(Shown(5), "0+329.184");
    EXPECT_EQ(Shown(6), "0+376.294");
    EXPECT_EQ(cs->StatusText(), "Data entry okay");
    ASSERT_GE(cs->dxGrid1()->RowCount(), 3);
    EXPECT_EQ(Row(0)[0], "0+329.184");
    EXPECT_EQ(Row(1)[0], "0+335.280");
    EXPECT_EQ(Row(2)[0], "0+335.432");

    cs->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(ListItems(), (QStringList{"10+00.00", "11+00.50"}));
    EXPECT_EQ(Shown(0), "885.56");
    EXPECT_EQ(Shown(2), "10+80.00");
    EXPECT_EQ(Shown(7), "11+30.00");
    EXPECT_EQ(Shown(6), "12+34.56");
    EXPECT_EQ(Row(1)[0], "11+00.00");
    EXPECT_EQ(Row(2)[0], "11+00.50");
}

TEST_F(CurveStakingWindow, MetricDefaultLabelsTheColumnsInMetres) {
    App().DefaultSystem = 2;
    QPointer<CurveStaking> metric = qobject_cast<CurveStaking*>(OpenTool("StreetsCurveStaking"));
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->mese, 2);
    EXPECT_TRUE(metric->UnitsAction("miMetric")->isChecked());
    EXPECT_EQ(metric->dxGrid1()->ColumnCaption(0), "Station (m)");
    EXPECT_EQ(metric->dxGrid1()->ColumnCaption(2), "Chord from occupied pt (m)");
    EXPECT_EQ(metric->dxGrid1()->ColumnCaption(3), "Chord from previous pt (m)");
    delete metric.data();
}

TEST_F(CurveStakingWindow, NewProblemReopensWithAnEmptyList) {
    TypeExample();
    Add("1110");
    QSignalSpy opened(ToolNotifier(), &ToolSignals::toolOpened);
    QTest::mouseClick(cs->btnNewProblem(), Qt::LeftButton);
    ASSERT_TRUE(opened.wait(2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cs.isNull(); }));
    cs = qobject_cast<CurveStaking*>(opened.at(0).at(0).value<QWidget*>());
    ASSERT_TRUE(cs);
    EXPECT_EQ(cs->lstCustomStations()->count(), 0);
    EXPECT_EQ(F(0)->EditValue(), "");
    EXPECT_EQ(Shown(6), "");
    EXPECT_EQ(cs->dxGrid1()->RowCount(), 0);
    EXPECT_FALSE(cs->btnPrint()->isEnabled());
}

TEST_F(CurveStakingWindow, HelpOpensItsPage) {
    QTest::mouseClick(cs->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/curvestaking.html"));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(CurveStakingWindow, NoTypedInputHangsOrShowsInfNanOrHugeNumbers) {
    const QStringList hostile = {"0",    "-0",     "-1",   "1e999", "-",          ".",   "..", "1-2.3.4",
                                 "1e308", "999999999999999999999", "0.0000001", "359.5959", "abc"};
    auto checkShown = [&](const QString& where, int pastedInto = -1) {
        QStringList shown;
        // The entries show what was typed; the results and the table what was computed.
        for (int i : {0, 1, 2, 3, 4, 7}) {
            if (i == pastedInto) continue;  // the pasted text itself stays for the user to mend
            EXPECT_FALSE(test::ShowsInfNanOrExponent(Shown(i)))
                << where.toStdString() << ": " << Shown(i).toStdString();
        }
        for (int i : {5, 6, 8, 9, 10, 11, 12, 13}) shown << Shown(i);
        for (int r = 0; r < cs->dxGrid1()->RowCount() && r < 4; ++r) shown << Row(r);
        // A refused paste's word, which stands over the Tab, quotes what was pasted.
        if (!(pastedInto >= 0 && cs->StatusText().startsWith("The pasted text \""))) shown << cs->StatusText();
        for (const QString& s : shown) {
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s) || test::IsHugeNumberText(s))
                << where.toStdString() << ": " << s.toStdString();
        }
    };
    for (int index : {0, 1, 2, 3, 4, 7}) {
        for (const QString& text : hostile) {
            TypeAll({"500", "10.0000", "1080", "50", "0", "1100"});
            Type(index, text, Qt::Key_Tab);
            checkShown(QString("entry %1 = %2").arg(index).arg(text));
        }
    }
    // Pasted text reaches the entries whole; the calculation meets it safely.
    for (const QString& pasted : QStringList{"1e999", "-1e308", "nan", "inf", "12+34.56", "1,5", "  7  ", "0x1F"}) {
        for (int index : {0, 1, 3, 4, 7}) {
            TypeAll({"500", "10.0000", "1080", "50", "0", "1100"});
            QApplication::clipboard()->setText(pasted);
            ValueEditor* e = F(index);
            e->setFocus(Qt::TabFocusReason);
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
            QTest::keyClick(e, Qt::Key_Tab);
            test::Settle();
            checkShown(QString("pasted into %1: %2").arg(index).arg(pasted), index);
        }
    }
    // A huge curve with a small interval stops at the row cap.
    TypeAll({"99999", "100.0000", "0", "0.1", "0", "0"});
    EXPECT_LE(cs->dxGrid1()->RowCount(), 100001);
    EXPECT_FALSE(cs->btnPrint()->isEnabled());
}

}  // namespace
}  // namespace velmora
