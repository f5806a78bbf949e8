// The Earth Volume Calculations window driven as a user drives it: typing the
// entries, locking them, typing stations and areas into the grid, Delete Row,
// the units toolbar, Print and the caption strip.
#include "WindowTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/AppState.h"
#include "frame/ui/QtText.h"
#include "tools/earthwork/Volumes.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using Rows = std::vector<QStringList>;

const Rows kExampleRows = {{"1000", "100", "20"}, {"1050", "120", "10"}};

class VolumesDriver : public test::MenuWindowDriver<Volumes> {
public:
    VolumesDriver() : MenuWindowDriver(ToolGroup::Earthwork, "Earth Volume Calculations") {}

    Grid* G() { return w->dxGrid1(); }
    QString Status() { return w->StatusText(); }
    bool PrintEnabled() { return w->btnPrint()->isEnabled(); }
    ValueEditor* Box(int i) { return w->FieldAt(i); }

    void Type(int entry, const QString& text) { test::TypeInto(Entry(entry), text, Qt::Key_Tab, test::OldText::Erased); }
    // Beginning Station, Beginning Balance, Station Interval, shrinkage, swell; then "1. Lock Factors".
    void TypeEntriesAndLock(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) Type(i, values[i]);
        ASSERT_TRUE(w->btnLockFactors()->isEnabled());
        QTest::mouseClick(w->btnLockFactors(), Qt::LeftButton);
        Settle();
    }
    // Types each cell whose text differs from what the row holds, leaving it with Tab: the areas first, as
    // a row that moves on its station's sort would take later cells elsewhere.
    void TypeRows(const Rows& rows, int first = 0) {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c : {1, 2, 0}) {
                const QString& text = rows[static_cast<size_t>(r)][c];
                if (!text.isEmpty() && G()->CellValue(first + r, c) != text) {
                    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), first + r, c, text, Qt::Key_Tab));
                }
            }
    }
    void Example(const QString& shrinkage = "10", const QString& swell = "20") {
        ASSERT_NO_FATAL_FAILURE(TypeEntriesAndLock({"1000", "0", "50", shrinkage, swell}));
        ASSERT_NO_FATAL_FAILURE(TypeRows(kExampleRows));
    }
    // The computed columns 3 to 8 of a row as shown.
    QStringList Computed(int r) { return G()->RowTexts(r).mid(3); }
    QStringList Boxes() {
        QStringList texts;
        for (int i : {5, 6, 7, 8, 10}) texts << Box(i)->text();
        return texts;
    }
    // Every text the window computes into its grid and total boxes.
    QStringList Shown() {
        QStringList shown = Boxes();
        for (int r = 0; r < G()->RowCount(); ++r) shown << Computed(r);
        return shown;
    }
};

using VolumesWindow = test::WindowTest<VolumesDriver>;

TEST_F(VolumesWindow, OpensWithAHundredShadedRowsAndTheFactorsToLock) {
    EXPECT_EQ(w->windowTitle(), "Earth Volume Calculations");
    EXPECT_EQ(w->Tag(), "EarthworkVolumes");
    EXPECT_EQ(G()->RowCount(), 100);
    EXPECT_EQ(G()->ColumnCaption(0), "Station (ft)");
    EXPECT_EQ(G()->ColumnCaption(1), "Cut Area (sq ft)");
    EXPECT_EQ(G()->ColumnCaption(4), "Adj. Cut Vol (cu yd)");
    EXPECT_EQ(G()->ColumnCaption(7), "Station Balance (cu yd)");
    EXPECT_EQ(w->WhatAt(3)->text(), "Shrinkage Factor (fill)");
    EXPECT_EQ(w->UnitLabelAt(3)->text(), "%");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "ft");
    EXPECT_EQ(w->WhatAt(10)->text(), "Net Balance");
    EXPECT_EQ(w->WhatAt(6)->text(), "Adjusted Cut Volume");
    EXPECT_EQ(w->WhatAt(9)->text(), "(for transport/stockpile volumes)");
    EXPECT_EQ(w->UnitLabelAt(10)->text(), "cu yd");
    EXPECT_EQ(Box(8)->accessibleName(), "Total Adj Fill Volume");
    EXPECT_EQ(w->btnLockFactors()->text(), "1. Lock Factors");
    EXPECT_EQ(w->DeleteRowButton()->text(), "Delete Row");
    EXPECT_FALSE(w->btnLockFactors()->isEnabled());
    EXPECT_FALSE(PrintEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Entry(0)->hasFocus(); }));

    // The grid takes no edits before the lock.
    G()->setFocus();
    G()->SetFocusedRow(0);
    G()->SetFocusedColumn(0);
    QTest::keyClicks(G(), "5");
    test::Settle();
    EXPECT_EQ(G()->CellValue(0, 0), "");

    // Lock follows the entries: enabled once none is empty.
    for (int i = 0; i < 4; ++i) Type(i, "10");
    EXPECT_FALSE(w->btnLockFactors()->isEnabled());
    Type(4, "20");
    EXPECT_TRUE(w->btnLockFactors()->isEnabled());
    Type(4, "");
    EXPECT_FALSE(w->btnLockFactors()->isEnabled());
}

TEST_F(VolumesWindow, WorkedExampleTypedRowByRow) {
    ASSERT_NO_FATAL_FAILURE(TypeEntriesAndLock({"1000", "0", "50", "10", "20"}));
    EXPECT_TRUE(PrintEnabled());
    EXPECT_FALSE(Entry(3)->isEnabled());
    EXPECT_EQ(G()->CellText(0, 0), "10+00.00");
    EXPECT_TRUE(G()->hasFocus());
    TypeRows({{"", "100", "20"}});
    // Leaving row 1's fill area lands on row 2's station, proposed at the interval.
    EXPECT_EQ(G()->FocusedRow(), 1);
    EXPECT_EQ(G()->FocusedColumn(), 0);
    EXPECT_EQ(G()->CellValue(1, 0), "1050");
    EXPECT_EQ(G()->CellText(1, 0), "10+50.00");
    EXPECT_EQ(G()->CellText(0, 8), ".0");

    TypeRows({{"", "120", "10"}}, 1);
    EXPECT_EQ(Computed(1), (QStringList{"203.7", "244.4", "27.8", "30.6", "173.1", "173.1"}));
    EXPECT_EQ(Computed(0), (QStringList{"", "", "", "", "", ".0"}));
    EXPECT_EQ(G()->CellText(1, 1), "120.00");
    EXPECT_EQ(Boxes(), (QStringList{"203.7", "244.4", "27.8", "30.6", "173.1"}));
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_TRUE(PrintEnabled());
    EXPECT_EQ(G()->CellValue(2, 0), "1100");
}

// A beginning balance typed to the hundredth: the mass balance after each
// section is a half of its tenth, and goes away from zero, in the cells and
// the Net Balance box (the binary sum showed -65.0 and -12.9).
TEST_F(VolumesWindow, MassBalanceOnAHalfGoesAwayFromZero) {
    ASSERT_NO_FATAL_FAILURE(TypeEntriesAndLock({"2017.3", "1222.65", "50", "18.9", "10"}));
    ASSERT_NO_FATAL_FAILURE(TypeRows({{"2017.3", "173.26", "729"}, {"2081.3", "489.07", "741.8"}, {"2119.9", "883", "351"}}));
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_EQ(Computed(0).last(), "1222.7");
    EXPECT_EQ(Computed(1).last(), "-65.1");
    EXPECT_EQ(Computed(2).last(), "-13.0");
    EXPECT_EQ(Box(10)->text(), "-13.0");
}

// From the lock on, only keys: each goes wherever the focus is.
TEST_F(VolumesWindow, WorkedExampleTypedWithTheKeyboardOnly) {
    ASSERT_NO_FATAL_FAILURE(TypeEntriesAndLock({"1000", "0", "50", "10", "20"}));
    const auto keys = [](const QString& text) {
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            if (c == '\t')
                QTest::keyClick(target, Qt::Key_Tab);
            else
                QTest::keyClicks(target, QString(c));
            test::Settle();
        }
    };
    keys("\t100\t20\t");
    EXPECT_EQ(G()->CellValue(1, 0), "1050");
    keys("\t120\t10\t");
    EXPECT_EQ(Computed(1), (QStringList{"203.7", "244.4", "27.8", "30.6", "173.1", "173.1"}));
    EXPECT_EQ(G()->FocusedRow(), 2);
    EXPECT_EQ(G()->FocusedColumn(), 0);
    // A station typed below the others moves up; the keys that follow stay with its row.
    keys("1025\t50\t");
    EXPECT_EQ(G()->RowTexts(1).mid(0, 3), (QStringList{"10+25.00", "50.00", ""}));
    keys("30\t");
    EXPECT_EQ(G()->RowTexts(1).mid(0, 3), (QStringList{"10+25.00", "50.00", "30.00"}));
    EXPECT_EQ(Computed(1)[0], "69.4");
    EXPECT_EQ(Computed(2)[0], "78.7");
    EXPECT_EQ(Status(), "Data Entry OK");
}

TEST_F(VolumesWindow, FactorsArePercentOverOneHundred) {
    struct Case {
        const char* shrinkage;
        const char* swell;
        QStringList row2;
    };
    const Case cases[] = {
        {"12.5", "12.5", {"203.7", "229.2", "27.8", "31.3", "172.4", "172.4"}},
        {"100", "100", {"203.7", "407.4", "27.8", "55.6", "148.1", "148.1"}},
        {"0", "20", {"203.7", "244.4", "27.8", "", "175.9", "175.9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shrinkage);
        Close();
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NO_FATAL_FAILURE(Example(c.shrinkage, c.swell));
        EXPECT_EQ(Computed(1), c.row2);
    }
}

TEST_F(VolumesWindow, FirstRowWithoutAreasLeavesTheNextCompleteRowToStart) {
    ASSERT_NO_FATAL_FAILURE(TypeEntriesAndLock({"1000", "5", "50", "10", "20"}));
    TypeRows({{"", "", ""}, {"1050", "120", "10"}, {"1100", "100", "20"}});
    EXPECT_EQ(Computed(0), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(Computed(1), (QStringList{"", "", "", "", "", "5.0"}));
    EXPECT_EQ(Computed(2), (QStringList{"203.7", "244.4", "27.8", "30.6", "173.1", "178.1"}));
    EXPECT_EQ(Status(), "Data Entry OK");
}

TEST_F(VolumesWindow, EmptiedAreasTakeTheRowsVolumesAndTheTotalsWithThem) {
    ASSERT_NO_FATAL_FAILURE(Example());
    ASSERT_EQ(Computed(1)[0], "203.7");
    // Both areas of row 2 erased: its volumes go, and with no volume left the totals go too.
    for (int c : {1, 2}) {
        G()->setFocus();
        G()->SetFocusedRow(1);
        G()->SetFocusedColumn(c);
        test::Settle();
        QTest::keyClick(G(), Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, G());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Return);
        test::Settle();
    }
    EXPECT_EQ(Computed(1), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(Boxes(), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(Status(), "Data Entry OK");
}

TEST_F(VolumesWindow, FailuresShowTheirTextAndDisablePrint) {
    ASSERT_NO_FATAL_FAILURE(Example());
    ASSERT_TRUE(PrintEnabled());

    // Below the beginning station: after the sort it is first.
    TypeRows({{"990", "5", "5"}}, 2);
    EXPECT_EQ(Status(), "Stations must be greater than beginning station");
    EXPECT_FALSE(PrintEnabled());
    EXPECT_EQ(G()->CellValue(0, 0), "990");
    // No figure of the earlier run stands beside the failure, in the grid as in the totals.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Computed(r), QStringList(6, QString())) << r;
    EXPECT_EQ(Boxes(), QStringList(5, QString()));
    w->DeleteRowButton()->setFocus();
    G()->SetFocusedRow(0);
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(G()->RowCount(), 100);
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_TRUE(PrintEnabled());

    // One area only.
    TypeRows({{"1100", "5", ""}}, 2);
    EXPECT_EQ(Status(), "Incomplete Rows");
    EXPECT_FALSE(PrintEnabled());
    TypeRows({{"", "", "5"}}, 2);
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_EQ(Computed(2)[0], "115.7");

    // An equal station: a beep and the message box, the rows before keep their volumes.
    hooks.messages.clear();
    const int beeps = hooks.beeps;
    TypeRows({{"1050", "1", "1"}}, 3);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, "Station must be greater than previous");
    EXPECT_EQ(hooks.messages[0].icon, QMessageBox::Critical);
    EXPECT_GT(hooks.beeps, beeps);
    EXPECT_EQ(Status(), "Station must be greater than previous");
    EXPECT_FALSE(PrintEnabled());
    EXPECT_EQ(G()->CellValue(2, 0), "1050");  // sorted in after row 2, ties in their old order
    EXPECT_EQ(Computed(1)[0], "203.7");
}

// Stations go into the Beginning Station entry and the station cells as the window writes them.
TEST_F(VolumesWindow, StationsTypedWithTheirPlusAreTheStationsTheyName) {
    // An interval of 25 proposes 10+25 for the second row; 10+50 is typed over it.
    ASSERT_NO_FATAL_FAILURE(TypeEntriesAndLock({"10+00", "0", "25", "10", "20"}));
    EXPECT_EQ(G()->CellValue(0, 0), "1000");
    TypeRows({{"", "100", "20"}});
    ASSERT_EQ(G()->CellValue(1, 0), "1025");
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 1, 0, "10+50", Qt::Key_Return));
    EXPECT_EQ(G()->CellValue(1, 0), "1050");
    EXPECT_EQ(G()->CellText(1, 0), "10+50.00");
    TypeRows({{"", "120", "10"}}, 1);
    EXPECT_EQ(Computed(1), (QStringList{"203.7", "244.4", "27.8", "30.6", "173.1", "173.1"}));
    EXPECT_EQ(Status(), "Data Entry OK");

    // A second "+" is refused with the word on where a station's "+" goes.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 2, 0, "11++00", Qt::Key_Return));
    EXPECT_EQ(Status(), "This cell takes \"+\" only where a station writes it, as in \"10+50\".");
    EXPECT_EQ(G()->CellValue(2, 0), "1100");
    // Another form is no number; the cell keeps its value.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 2, 0, "11+0", Qt::Key_Return));
    EXPECT_EQ(Status(), "Invalid Station: Must be numeric.");
    EXPECT_EQ(G()->CellValue(2, 0), "1100");
    EXPECT_FALSE(PrintEnabled());
    // A station pasted as the window shows it.
    QApplication::clipboard()->setText("11+50.00");
    G()->setFocus();
    G()->SetFocusedRow(3);
    G()->SetFocusedColumn(0);
    test::Settle();
    QTest::keyClick(G(), Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && G()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    test::Settle(6);
    EXPECT_EQ(G()->CellText(3, 0), "11+50.00");
    EXPECT_EQ(ReadNumericText(Std(G()->CellValue(3, 0))), 1150);

    // In Metric three digits follow the "+".
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 4, 0, "0+365.76", Qt::Key_Return));
    EXPECT_EQ(G()->CellValue(4, 0), "365.76");
    EXPECT_EQ(G()->CellText(4, 0), "0+365.760");
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 5, 0, "3+70", Qt::Key_Return));
    EXPECT_EQ(Status(), "Invalid Station: Must be numeric.");
    EXPECT_EQ(G()->CellValue(5, 0), "373.38");  // the station the interval proposed, kept
}

TEST_F(VolumesWindow, MetricAndBackConvertStationsAndAreasWithTheBeginningStation) {
    ASSERT_NO_FATAL_FAILURE(Example());
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    EXPECT_EQ(w->mese, 2);
    EXPECT_EQ(G()->RowTexts(0).mid(0, 3), (QStringList{"0+304.800", "9.290", "1.858"}));
    EXPECT_EQ(G()->RowTexts(1).mid(0, 3), (QStringList{"0+320.040", "11.148", "0.929"}));
    EXPECT_EQ(Computed(1), (QStringList{"155.7", "186.8", "21.2", "23.3", "132.4", "132.4"}));
    EXPECT_EQ(G()->CellValue(0, 0), Entry(0)->EditValue());
    EXPECT_EQ(Entry(0)->text(), "0+304.800");
    EXPECT_EQ(G()->ColumnCaption(4), "Adj. Cut Volume (cu m)");
    EXPECT_EQ(G()->ColumnCaption(2), "Fill Area (sq m)");
    EXPECT_EQ(w->UnitLabelAt(10)->text(), "cu m");
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_TRUE(PrintEnabled());

    // The system in force converts nothing.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(G()->CellText(1, 0), "0+320.040");

    for (int k = 0; k < 3; ++k) {
        w->UnitsAction("miEnglish")->trigger();
        w->UnitsAction("miMetric")->trigger();
    }
    w->UnitsAction("miEnglish")->trigger();
    test::Settle();
    EXPECT_EQ(G()->RowTexts(0).mid(0, 3), (QStringList{"10+00.00", "100.00", "20.00"}));
    EXPECT_EQ(G()->CellText(1, 0), "10+50.00");
    EXPECT_EQ(Computed(1), (QStringList{"203.7", "244.4", "27.8", "30.6", "173.1", "173.1"}));
    EXPECT_EQ(G()->CellValue(0, 0), Entry(0)->EditValue());
    EXPECT_EQ(G()->ColumnCaption(4), "Adj. Cut Volume (cu yd)");
    EXPECT_EQ(Status(), "Data Entry OK");
}

TEST_F(VolumesWindow, SwitchBeforeTheLockConvertsTheEntriesAndDisablesPrint) {
    Type(0, "1000");
    Type(2, "50");
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(0)->EditValue(), "304.8");
    EXPECT_EQ(Entry(2)->text(), "15.240");
    EXPECT_FALSE(PrintEnabled());
    EXPECT_FALSE(w->btnLockFactors()->isEnabled());
    EXPECT_EQ(G()->CellValue(0, 0), "");
}

TEST_F(VolumesWindow, DeleteRowComputesTheNextRowAgainstTheOneBefore) {
    ASSERT_NO_FATAL_FAILURE(Example());
    TypeRows({{"1100", "100", "20"}}, 2);
    ASSERT_EQ(Computed(2)[0], "203.7");
    G()->SetFocusedRow(1);
    test::Settle();
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(G()->RowCount(), 100);
    EXPECT_EQ(G()->CellValue(1, 0), "1100");
    EXPECT_EQ(Computed(1), (QStringList{"370.4", "444.5", "74.1", "81.5", "288.9", "288.9"}));
    EXPECT_EQ(Status(), "Data Entry OK");
}

TEST_F(VolumesWindow, DeleteRowOfTheProposedStationProposesNoneFromIt) {
    ASSERT_NO_FATAL_FAILURE(Example());
    // Leaving the last fill area landed on the next row, its station proposed.
    ASSERT_EQ(G()->FocusedRow(), 2);
    ASSERT_EQ(G()->CellValue(2, 0), "1100");
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(G()->RowCount(), 100);
    EXPECT_EQ(G()->CellValue(1, 0), "1050");
    EXPECT_EQ(G()->CellValue(2, 0), "") << "a station proposed from the row Delete Row took";
    EXPECT_EQ(Computed(1), (QStringList{"203.7", "244.4", "27.8", "30.6", "173.1", "173.1"}));
}

TEST_F(VolumesWindow, ACutAreaGivenAValueItRefusesStaysHeldThroughASwitch) {
    ASSERT_NO_FATAL_FAILURE(Example());
    ASSERT_TRUE(PrintEnabled());
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 1, 1, "1e3", Qt::Key_Tab));
    ASSERT_EQ(G()->CellValue(1, 1), "13");
    ASSERT_FALSE(PrintEnabled());
    // No number, or one too large, put in whole: refused, and no fix of the value the key cut.
    for (const QString& put : {QString("4..5"), QString("1e308")}) {
        SCOPED_TRACE(put.toStdString());
        ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(G(), 1, 1, put));
        EXPECT_EQ(G()->CellValue(1, 1), "13");
        EXPECT_TRUE(Status() == "Invalid Cut Area: Must be numeric." || test::IsTooLargeRefusal(Status()))
            << Status().toStdString();
        EXPECT_FALSE(PrintEnabled());
    }
    QTest::mouseClick(qobject_cast<QAbstractButton*>(w->tbarUnits()->widgetForAction(w->UnitsAction("miMetric"))),
                      Qt::LeftButton);
    test::Settle();
    EXPECT_FALSE(PrintEnabled());
    EXPECT_EQ(Computed(1), (QStringList{"", "", "", "", "", ""}));
    // The fix works the rows again.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 1, 1, "11.148", Qt::Key_Tab));
    EXPECT_TRUE(PrintEnabled());
    EXPECT_NE(Computed(1)[0], "");
}

TEST_F(VolumesWindow, KeysAndFocusInTheGrid) {
    ASSERT_NO_FATAL_FAILURE(TypeEntriesAndLock({"1000", "0", "50", "10", "20"}));
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 1, 0, "-10a5", Qt::Key_Tab));
    // The refused key's word stands, and nothing is worked from the digits kept:
    // the row is not even sorted yet.
    EXPECT_EQ(G()->CellValue(1, 0), "-105");
    EXPECT_EQ(Status(), "This cell takes only digits, \"+\", \"-\" and \".\".");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Another cell changed ends the word, and still nothing is worked from
    // the digits kept: the row stays where it is.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 1, 1, "3.5", Qt::Key_Tab));
    EXPECT_NE(Status(), "This cell takes only digits, \"+\", \"-\" and \".\".");
    EXPECT_EQ(G()->CellValue(1, 0), "-105");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // The station typed whole is the user's, and the calculation sorts the row first.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 1, 0, "-105", Qt::Key_Tab));
    EXPECT_EQ(G()->CellValue(0, 0), "-105");
    EXPECT_EQ(G()->CellValue(0, 1), "3.5");
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 1, 1, "3-.5", Qt::Key_Tab));
    EXPECT_EQ(G()->CellValue(1, 1), "3.5");
    // Past the fill area of the last row the focus comes back to that row's station.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 99, 2, "7", Qt::Key_Tab));
    EXPECT_EQ(G()->FocusedRow(), 99);
    EXPECT_EQ(G()->FocusedColumn(), 0);
}

TEST_F(VolumesWindow, NoStationIsProposedFromOneARefusedKeyCut) {
    ASSERT_NO_FATAL_FAILURE(TypeEntriesAndLock({"1000", "0", "50", "10", "20"}));
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 1, 0, "11a00", Qt::Key_Tab));
    ASSERT_EQ(G()->CellValue(1, 0), "1100");
    QTest::keyClick(G(), Qt::Key_Down);
    Settle();
    ASSERT_EQ(G()->FocusedRow(), 2);
    EXPECT_EQ(G()->CellValue(2, 0), "") << "a station proposed from the digits the refused key left";
    // Typed whole, the station is the user's: the next row is proposed from it.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), 1, 0, "1100", Qt::Key_Tab));
    QTest::keyClick(G(), Qt::Key_Down);
    Settle();
    ASSERT_EQ(G()->FocusedRow(), 2);
    EXPECT_EQ(G()->CellValue(2, 0), "1150");
}

TEST_F(VolumesWindow, GridTakesTheGrowthAndClosingWithACellBeingEditedIsSafe) {
    const QSize load = w->size();
    const QSize grid = G()->size();
    w->resize(load + QSize(200, 150));
    test::Settle();
    EXPECT_GE(G()->width(), grid.width() + 190);
    EXPECT_GE(G()->height(), grid.height() + 140);

    ASSERT_NO_FATAL_FAILURE(Example());
    G()->setFocus();
    G()->SetFocusedRow(2);
    G()->SetFocusedColumn(1);
    test::Settle();
    QTest::keyClicks(G(), "5");
    ASSERT_NE(QApplication::focusWidget(), G());
    delete w.data();  // the open editor commits while the window goes
    test::Settle();
    EXPECT_TRUE(w.isNull());
}

TEST_F(VolumesWindow, HelpOpensFromTheCaptionStrip) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    const QString path = hooks.opened[0].toLocalFile();
    EXPECT_TRUE(path.endsWith("/help/volumes.html")) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

// Whatever is typed: no hang, nothing shown with inf, nan, an exponent or a
// number beyond 1e12, and Print disabled on every failure.
TEST_F(VolumesWindow, HostileInputsNeverShowBadNumbersAndFailuresDisablePrint) {
    struct Case {
        const char* what;
        QStringList entries;
        Rows rows;
        QString status;
    };
    Rows full;
    for (int r = 0; r < 100; ++r) full.push_back({QString::number(1000 + 50 * r), "100", "20"});
    const QString huge(30, '9');
    const QString failed = QString::fromUtf8(CalculationErrorText);
    const QStringList plain = {"1000", "0", "50", "10", "20"};
    const Case cases[] = {
        {"empty rows", plain, {}, "Data Entry OK"},
        {"minus and point entries", {"-", ".", "-", "-", "."}, kExampleRows, "Data Entry OK"},
        {"huge balance", {"1000", huge, "50", "10", "20"}, kExampleRows, failed},
        {"huge swell", {"1000", "0", "50", "10", huge}, kExampleRows, failed},
        {"zero interval", {"1000", "0", "0", "10", "20"}, kExampleRows, "Data Entry OK"},
        {"negative factors", {"1000", "-5", "50", "-10", "-20"}, kExampleRows, "Data Entry OK"},
        {"huge areas", plain, {{"1000", huge, "1"}, {"1050", huge, "1"}}, failed},
        {"huge station", plain, {{"1000", "1", "1"}, {huge, "1", "1"}}, failed},
        {"point and minus cells", plain, {{"1000", ".", "."}, {"-", "1", "1"}, {".", "", ""}}, "Data Entry OK"},
        {"equal stations", plain, {{"1000", "1", "1"}, {"1000", "1", "1"}}, "Station must be greater than previous"},
        {"station below", {"1000", "0", "50", "10", "20"}, {{"999.99", "1", "1"}}, "Stations must be greater than beginning station"},
        {"100 full rows", plain, full, "Data Entry OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Close();
        ASSERT_NO_FATAL_FAILURE(Open());
        // Entries set directly: refused ones would only pass the focus back and forth here.
        for (int i = 0; i < 5; ++i) Entry(i)->SetEditValue(c.entries[i]);
        ASSERT_TRUE(w->btnLockFactors()->isEnabled());
        QTest::mouseClick(w->btnLockFactors(), Qt::LeftButton);
        // Cells set directly but the last, which is typed (typing 100 rows per case would only repeat the
        // typing tests).
        for (int r = 0; r < static_cast<int>(c.rows.size()); ++r) G()->SetRowValues(r, c.rows[static_cast<size_t>(r)]);
        // The last fill area is typed into its emptied cell: a change, which
        // the same value typed over it would not be.
        const QString lastFill = c.rows.empty() ? QString() : c.rows.back()[2];
        if (!lastFill.isEmpty()) {
            const int last = static_cast<int>(c.rows.size()) - 1;
            G()->SetCellValue(last, 2, QString());
            test::TypeIntoCell(G(), last, 2, lastFill, Qt::Key_Tab);
        }
        else
            w->RunCalculation();
        test::ExpectSoundNumberTexts(Shown());
        EXPECT_EQ(Status(), c.status) << G()->RowTexts(0).join(",").toStdString() << " / " << G()->RowTexts(1).join(",").toStdString();
        if (c.status != "Data Entry OK") { EXPECT_FALSE(PrintEnabled()); }
    }
}

// The report: the entries, the totals, then the grid under its two heading lines.
class VolumesReport : public test::WindowReportTest<VolumesDriver> {
protected:
    QStringList PrintToPdf(const QString& name) { return PrintToPdfLines(*w, name, "Route 9", "Mass haul"); }
};

TEST_F(VolumesReport, PrintsTheGridUnderItsTwoHeadingLinesOnALandscapePage) {
    ASSERT_NO_FATAL_FAILURE(Example());
    // A big row, and a station without areas after it.
    TypeRows({{"1100", "1200", "20"}, {"1150", "", ""}}, 2);
    ASSERT_EQ(Status(), "Data Entry OK");
    const QStringList lines = PrintToPdf("volumes.pdf");
    ASSERT_EQ(previews, 1);
    EXPECT_EQ(FormReportEngine(*w).Orientation(), QPageLayout::Landscape);
    test::ExpectLinesInOrder(lines, {"Earth Volume Calculations",
                          "Data Entered",
                          "Beginning Station = 10+00.00 ft",
                          "Swell Factor (cut) = 20.00 %",
                          "Results",
                          "Total Cut Volume = 1,425.9 cu yd",
                          "Net Balance = 1,364.7 cu yd",
                          "Adjusted Cut Volume = 1,711.0 cu yd",
                          "Station Cut Area Fill Area Cut Volume Adj. Cut Vol Fill Vol Adj Fill Vol Balance Net Balance",
                          "(ft) (sq ft) (sq ft) (cu yd) (cu yd) (cu yd) (cu yd) (cu yd) (cu yd)",
                          "10+00.00 100.00 20.00 .0",
                          "10+50.00 120.00 10.00 203.7 244.4 27.8 30.6 173.1 173.1",
                          "11+00.00 1200.00 20.00 1222.2 1466.6 27.8 30.6 1191.6 1364.7"});
    EXPECT_FALSE(lines.join('\n').contains("11+50.00"));
    // The grid keeps the station the report leaves out.
    EXPECT_EQ(G()->CellValue(3, 0), "1150");
}

TEST_F(VolumesReport, MetricUnitLineAndACancelledDialogLeaveTheGridAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Example());
    TypeRows({{"1100", "", ""}}, 2);
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    previewTicked = true;
    AnswerDialog("Route 9", "Mass haul", 1, false);
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(G()->CellText(2, 0), "0+335.280");
    const QStringList lines = PrintToPdf("volumes-metric.pdf");
    test::ExpectLinesInOrder(lines, {"Metric Units",
                          "(m) (sq m) (sq m) (cu m) (cu m) (cu m) (cu m) (cu m) (cu m)",
                          "0+320.040 11.148 0.929 155.7 186.8 21.2 23.3 132.4 132.4"});
    EXPECT_EQ(G()->CellText(2, 0), "0+335.280");
}

}  // namespace
}  // namespace velmora
