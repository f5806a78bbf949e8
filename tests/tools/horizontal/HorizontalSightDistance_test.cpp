// The Horizontal Sight Distance window driven as a user drives it: typing
// into the grid's cells, Tab and Enter, the units toolbar and Print.
#include "WindowTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/QtText.h"
#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "tools/horizontal/HorizontalSightDistance.h"
#include "frame/ui/report/FormReport.h"
#include "tests/frame/ui/report/ReportTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QInputMethodEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

const QString kNinety = "Distance to obstacle must be less than 90% of Centerline Radius (90.00)";
const QString kWaiting = "Awaiting Valid Data Entry ...";
const QString kError = QString::fromUtf8(CalculationErrorText);

class HorizontalSightDistanceWindow : public ::testing::Test, public test::MenuWindowDriver<HorizontalSightDistance> {
protected:
    HorizontalSightDistanceWindow() : MenuWindowDriver(ToolGroup::Streets, "Horizontal Sight Distances") {}
    void SetUp() override {
        App().DefaultSystem = 1;
        w = Open();
        ASSERT_TRUE(w);
    }
    void TearDown() override { Close(); }

    // Opened as the user opens it: Streets, then Horizontal Sight Distances.
    QPointer<HorizontalSightDistance> Open() { return OpenAnother(); }

    Grid* G() { return w->dxGrid1(); }

    // Enter's Tab, the focus moves after the result columns and the commits are all queued.
    static void Settle() { test::Settle(6); }

    // Keys typed one by one into whatever has the focus, as a keyboard does.
    static void Keys(const QString& text) {
        for (QChar c : text) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClicks(focus, QString(c));
        }
    }
    static void Press(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
        Settle();
    }

    // Puts the cursor on a cell, types the text and leaves the cell with the key.
    void TypeCell(int row, int column, const QString& text, Qt::Key leave = Qt::Key_Tab) {
        G()->setFocus();
        G()->SetFocusedRow(row);
        G()->SetFocusedColumn(column);
        ASSERT_TRUE(QTest::qWaitFor([&] { return G()->hasFocus(); }));
        Keys(text);
        Press(leave);
    }

    void TypeRow(int row, const QString& radius, const QString& distance) {
        TypeCell(row, 0, radius, Qt::Key_Tab);
        TypeCell(row, 1, distance, Qt::Key_Return);
    }

    QStringList Row(int r) { return G()->RowTexts(r); }
    // The values the row's cells hold, as typed or worked.
    QStringList Values(int r) {
        QStringList values;
        for (int c = 0; c < G()->ColumnCount(); ++c) values << G()->CellValue(r, c);
        return values;
    }

    test::RecordingHooks hooks;
};

TEST_F(HorizontalSightDistanceWindow, OpensWithOneHundredEmptyRowsAndTheCursorInTheFirstCell) {
    EXPECT_EQ(w->windowTitle(), "Horizontal Sight Distance");
    EXPECT_EQ(w->Tag(), "StreetsHorizontalSightDistance");
    EXPECT_EQ(w->mese, 1);
    EXPECT_TRUE(w->UnitsAction("miEnglish")->isChecked());
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(),
              "Enter a Centerline Radius and a Distance to Obstacle to calculate.");
    ASSERT_EQ(G()->RowCount(), 100);
    EXPECT_EQ(G()->ColumnCaption(0), "Centerline Radius (ft)");
    EXPECT_EQ(G()->ColumnCaption(1), "Distance to Obstacle (ft)");
    EXPECT_EQ(G()->ColumnCaption(2), "Sight Distance on Arc (ft)");
    EXPECT_EQ(G()->ColumnCaption(3), "Sight Distance on Chord (ft)");
    EXPECT_TRUE(G()->hasFocus());
    EXPECT_EQ(G()->FocusedRow(), 0);
    EXPECT_EQ(G()->FocusedColumn(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_FALSE(w->btnCalculate()->isVisible());
    EXPECT_EQ(w->StatusText(), "");
    EXPECT_EQ(w->EntryCount(), 0);
    EXPECT_EQ(w->ResultCount(), 0);
}

TEST_F(HorizontalSightDistanceWindow, WorkedExampleFillsTheRowAndEnterGoesToTheNextRow) {
    // Typed straight in at load: the cursor is already in the first cell.
    Keys("100");
    Press(Qt::Key_Return);
    EXPECT_EQ(G()->FocusedRow(), 0);
    EXPECT_EQ(G()->FocusedColumn(), 1);
    EXPECT_EQ(w->StatusText(), kWaiting);
    Keys("10");
    Press(Qt::Key_Return);
    EXPECT_EQ(Row(0), (QStringList{"100.00", "10.00", "90.21", "87.18"}));
    EXPECT_EQ(w->StatusText(), "Data OK");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // Entering the result columns moves the cursor on to the next row's radius.
    EXPECT_TRUE(QTest::qWaitFor([&] { return G()->FocusedRow() == 1 && G()->FocusedColumn() == 0; }, 1000))
        << G()->FocusedRow() << "," << G()->FocusedColumn();
    // The cells keep the values; only the shown texts are rounded.
    EXPECT_EQ(G()->CellValue(0, 0), "100");
    EXPECT_EQ(G()->CellValue(0, 2).left(7), "90.2053");
}

TEST_F(HorizontalSightDistanceWindow, TabFromTheDistanceAlsoGoesToTheNextRow) {
    TypeCell(4, 0, "200", Qt::Key_Tab);
    EXPECT_EQ(G()->FocusedColumn(), 1);
    Keys("20");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Row(4), (QStringList{"200.00", "20.00", "180.41", "174.36"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return G()->FocusedRow() == 5 && G()->FocusedColumn() == 0; }, 1000));
    // In the last row the cursor has nowhere to go and stays in that row.
    TypeCell(99, 0, "200", Qt::Key_Tab);
    Keys("20");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Row(99)[3], "174.36");
    QTest::qWait(20);
    EXPECT_EQ(G()->FocusedRow(), 99);
    EXPECT_EQ(G()->RowCount(), 100);
}

TEST_F(HorizontalSightDistanceWindow, RefusalsKeepTheInputsAndDisablePrint) {
    struct Case {
        QString radius, distance, status, shownRadius, shownDistance;
    };
    const Case cases[] = {
        {"100", "90", kNinety, "100.00", "90.00"},
        {"100", "95", kNinety, "100.00", "95.00"},
        {"0", "10", "Center Line Radius must be larger than 0", "0.00", "10.00"},
        {"100", "0", "Distance to Obstacle must be larger than 0", "100.00", "0.00"},
        {"10", "9", "Distance to obstacle must be less than 90% of Centerline Radius (9.00)", "10.00", "9.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius.toStdString() + " / " + c.distance.toStdString());
        TypeRow(0, "100", "10");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        G()->SetCellValue(0, 0, QString());
        G()->SetCellValue(0, 1, QString());
        TypeRow(0, c.radius, c.distance);
        EXPECT_EQ(w->StatusText(), c.status);
        // The inputs are kept as typed and shown in their columns' format.
        EXPECT_EQ(Values(0), (QStringList{c.radius, c.distance, "", ""}));
        EXPECT_EQ(Row(0), (QStringList{c.shownRadius, c.shownDistance, "", ""}));
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
    // Just under 90 % is accepted.
    TypeCell(0, 0, "100");
    G()->SetCellValue(0, 1, QString());
    TypeCell(0, 1, "89.99");
    EXPECT_EQ(w->StatusText(), "Data OK");
    EXPECT_EQ(Row(0)[1], "89.99");
    EXPECT_FALSE(Row(0)[2].isEmpty());
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(HorizontalSightDistanceWindow, ATwentyDigitRadiusIsRefusedInsteadOfShowing) {
    TypeRow(0, "100000000000000000000", "10");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(Row(0), (QStringList{"", "10.00", "", ""}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    TypeRow(1, "1000000000000", "10");
    EXPECT_EQ(w->StatusText(), "Data OK");
    EXPECT_EQ(Row(1), (QStringList{"1000000000000.00", "10.00", "8944271.91", "8944271.91"}));
}

// "1e13" typed over a worked radius keeps 113 with a word on the refused
// "e": the word stands after the move out of the cell, which works the row,
// and no sight distance of a 113 ft radius shows beside it.
TEST_F(HorizontalSightDistanceWindow, ARefusedKeysWordStandsOverTheRowsRecalculation) {
    TypeRow(0, "100", "10");
    ASSERT_EQ(w->StatusText(), "Data OK");
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        G()->SetCellValue(0, 0, QString());
        TypeCell(0, 0, "1e13", leave);
        EXPECT_EQ(G()->CellValue(0, 0), "113");
        EXPECT_TRUE(w->StatusText().contains("takes only")) << w->StatusText().toStdString();
        EXPECT_EQ(Row(0)[2], "");
        EXPECT_EQ(Row(0)[3], "");
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
}

// A radius committed after a refused key shows its column's format at once,
// beside the worked rows, whether or not its row is worked again; a radius
// still waiting for its distance too.
TEST_F(HorizontalSightDistanceWindow, ARadiusCommittedAfterARefusedKeyShowsItsColumnsFormat) {
    TypeRow(0, "800", "10");
    TypeRow(1, "800", "10");
    ASSERT_EQ(Row(0)[0], "800.00");
    G()->SetCellValue(1, 0, QString());
    TypeCell(1, 0, "1-2", Qt::Key_Tab);
    EXPECT_TRUE(w->StatusText().contains("takes only")) << w->StatusText().toStdString();
    EXPECT_EQ(G()->CellText(1, 0), "12.00");
    EXPECT_EQ(G()->CellValue(1, 0), "12");
    EXPECT_EQ(Row(0)[0], "800.00");
    TypeCell(2, 0, "2-5.125", Qt::Key_Return);
    EXPECT_EQ(G()->CellText(2, 0), "25.13");
    EXPECT_EQ(G()->CellValue(2, 0), "25.125");
}

TEST_F(HorizontalSightDistanceWindow, ARowWithOnlyARadiusWaitsForItsDistance) {
    TypeRow(0, "100", "10");
    TypeCell(2, 0, "500");
    EXPECT_EQ(w->StatusText(), kWaiting);
    // Shown in the column's format while it waits; kept as typed.
    EXPECT_EQ(Row(2), (QStringList{"500.00", "", "", ""}));
    EXPECT_EQ(G()->CellValue(2, 0), "500");
    // Print follows the last row calculated, and a waiting row leaves it as it was.
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    TypeCell(2, 1, "50");
    EXPECT_EQ(w->StatusText(), "Data OK");
    EXPECT_EQ(Row(2)[0], "500.00");
    EXPECT_FALSE(Row(2)[3].isEmpty());
    // Editing an input again clears and recalculates only that row.
    G()->SetCellValue(2, 1, QString());
    TypeCell(2, 1, "500");
    EXPECT_EQ(Row(2)[2], "");
    EXPECT_EQ(Row(0), (QStringList{"100.00", "10.00", "90.21", "87.18"}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(HorizontalSightDistanceWindow, NoSignOrLetterCanBeTypedInAnyCell) {
    TypeCell(0, 0, "-1a2-0x", Qt::Key_Tab);
    EXPECT_EQ(G()->CellValue(0, 0), "120");
    TypeCell(0, 1, "+-1.5e", Qt::Key_Tab);
    EXPECT_EQ(G()->CellValue(0, 1), "1.5");
    // The result columns take no typing at all.
    G()->setFocus();
    G()->SetFocusedRow(3);
    G()->SetFocusedColumn(3);
    QTest::keyClicks(G(), "7");
    EXPECT_EQ(G()->CellValue(3, 3), "");
}

TEST_F(HorizontalSightDistanceWindow, MetricConvertsEveryNumberOnceAndBackWithoutRecalculating) {
    TypeRow(0, "1000", "100");
    TypeCell(1, 0, "500");  // a radius without its distance is converted too
    const QString status = w->StatusText();
    const QStringList english0 = Row(0);

    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->mese, 2);
    EXPECT_TRUE(w->UnitsAction("miMetric")->isChecked());
    EXPECT_EQ(G()->ColumnCaption(0), "Centerline Radius (m)");
    EXPECT_EQ(G()->ColumnCaption(3), "Sight Distance on Chord (m)");
    EXPECT_EQ(Row(0), (QStringList{"304.800", "30.480", "274.946", "265.718"}));
    EXPECT_EQ(Row(1), (QStringList{"152.400", "", "", ""}));
    EXPECT_EQ(w->StatusText(), status);

    // A second click on Metric changes nothing.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Row(0)[0], "304.800");

    // Back to English: the typed values come back.
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(G()->ColumnCaption(0), "Centerline Radius (ft)");
    EXPECT_EQ(Row(0), english0);
    EXPECT_EQ(G()->CellValue(0, 0), "1000");
    EXPECT_EQ(G()->CellValue(0, 1), "100");
    EXPECT_EQ(Row(1)[0], "500.00");
}

TEST_F(HorizontalSightDistanceWindow, ASwitchToFeetThatCannotShowARadiusFails) {
    w->UnitsAction("miMetric")->trigger();
    TypeRow(0, "999999999999", "10");
    ASSERT_EQ(w->StatusText(), "Data OK");
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(w->mese, 1);
    EXPECT_EQ(w->StatusText(), kError);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Neither shown beyond 1e12 ft nor left in metres under the feet caption.
    EXPECT_EQ(Row(0)[0], "");
    EXPECT_EQ(Row(0)[1], "32.81");
    // A row left waiting afterwards leaves Print as the failure left it.
    TypeCell(2, 0, "500");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(HorizontalSightDistanceWindow, ACellBeingTypedWhenTheUnitsChangeIsTakenInTheOldUnits) {
    TypeCell(0, 0, "1000");
    Keys("100");  // the distance is still being typed
    ASSERT_NE(QApplication::focusWidget(), G());
    w->UnitsAction("miMetric")->trigger();
    Settle();
    EXPECT_EQ(Row(0), (QStringList{"304.800", "30.480", "274.946", "265.718"}));
}

TEST_F(HorizontalSightDistanceWindow, OpensInMetricWithTheMetricButtonPressed) {
    App().DefaultSystem = 2;
    QPointer<HorizontalSightDistance> metric = Open();
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->mese, 2);
    EXPECT_TRUE(metric->UnitsAction("miMetric")->isChecked());
    EXPECT_EQ(metric->dxGrid1()->ColumnCaption(1), "Distance to Obstacle (m)");
    // Its first click on Metric converts nothing.
    metric->dxGrid1()->SetCellValue(0, 0, "100");
    metric->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(metric->dxGrid1()->CellValue(0, 0), "100");
    metric->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(metric->dxGrid1()->CellText(0, 0), "328.08");
    delete metric.data();
}

// Metric cells show three decimals whoever wrote them: a typed input, the
// row's calculation and the switch alike, so a switch there and back gives
// the texts shown before it; the cells keep the values typed.
TEST_F(HorizontalSightDistanceWindow, MetricCellsShowThreeDecimalsBeforeAndAfterASwitch) {
    delete w.data();
    App().DefaultSystem = 2;
    w = Open();
    ASSERT_TRUE(w);
    TypeCell(1, 0, "304.8056", Qt::Key_Tab);
    EXPECT_EQ(Row(1)[0], "304.806");
    TypeRow(0, "304.8056", "30.48");
    const QStringList row = {"304.806", "30.480", "274.948", "265.721"};
    EXPECT_EQ(Row(0), row);
    EXPECT_EQ(Values(0).mid(0, 2), (QStringList{"304.8056", "30.48"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    w->UnitsAction("miEnglish")->trigger();
    Settle();
    EXPECT_EQ(Row(0)[0], "1000.02");
    w->UnitsAction("miMetric")->trigger();
    Settle();
    EXPECT_EQ(Row(0), row);
    EXPECT_EQ(Row(1)[0], "304.806");
}

TEST_F(HorizontalSightDistanceWindow, HelpOpensItsPageBesideTheProgram) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    const QString path = hooks.opened[0].toLocalFile();
    EXPECT_TRUE(path.endsWith("/help/horizontalsightdistance.html")) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

TEST_F(HorizontalSightDistanceWindow, NoInputHangsOrShowsInfNanOrExponents) {
    const QStringList typed = {"0", "00000", ".", "..", "1.2.3", "0.0000000001", "99999999999999999999999999999",
                               "1e999", "-", "123456789012345678901234567890.5"};
    const QStringList pasted = {"1e999", "-5", "abc", "1e-300", "  7 ", "1,000", "nan", "inf", "1e308"};
    auto check = [&](const QString& where, const QString& input) {
        QStringList shown = Row(0);
        shown << w->StatusText();
        for (const QString& s : shown) {
            if (s == input) continue;  // a refused row keeps its inputs as they came
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s))
                << where.toStdString() << ": " << s.toStdString();
        }
        // A shown result is never longer than the sight line it measures can be.
        if (!Row(0)[3].isEmpty()) {
            EXPECT_LE(Row(0)[3].toDouble(), Row(0)[2].toDouble() + 0.01) << where.toStdString();
        }
    };
    for (int column = 0; column <= 1; ++column) {
        for (const QString& text : typed) {
            G()->SetRowValues(0, {"", "", "", ""});
            TypeCell(0, 1 - column, column == 0 ? "10" : "100");
            TypeCell(0, column, text);
            check(QString("typed %1 into %2").arg(text).arg(column), QString());
        }
        for (const QString& text : pasted) {
            G()->SetRowValues(0, {"", "", "", ""});
            TypeCell(0, 1 - column, column == 0 ? "10" : "100");
            G()->setFocus();
            G()->SetFocusedRow(0);
            G()->SetFocusedColumn(column);
            Keys("1");
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QApplication::clipboard()->setText(text);
            editor->paste();  // as the cell editor's context menu does
            Press(Qt::Key_Tab);
            check(QString("pasted %1 into %2").arg(text).arg(column), text);
        }
    }
}

// A radius cut by a refused key ("1e3" leaves 13) holds Print off; its fix
// gives back what Print said of the last row calculated, also where the fixed
// row still waits for its distance, and whichever row that was (one worked
// while the cut stood too).
TEST_F(HorizontalSightDistanceWindow, TheFixOfAWaitingRowGivesBackPrintAsTheLastRowCalculatedLeftIt) {
    struct Case {
        const char* name;
        QStringList rowsBefore;  // radius, distance, ... typed before the cut
        QStringList rowsDuring;  // typed while the cut stands
        bool print;
    };
    const Case cases[] = {
        {"worked row before", {"100", "10"}, {}, true},
        {"refused row before", {"100", "95"}, {}, false},
        {"row worked during the cut", {"100", "95"}, {"100", "10"}, true},
        {"row refused during the cut", {"100", "10"}, {"100", "95"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete w.data();
        w = Open();
        ASSERT_TRUE(w);
        if (!c.rowsBefore.isEmpty()) TypeRow(0, c.rowsBefore[0], c.rowsBefore[1]);
        TypeCell(3, 0, "1e3");
        ASSERT_EQ(G()->CellValue(3, 0), "13");
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        if (!c.rowsDuring.isEmpty()) TypeRow(1, c.rowsDuring[0], c.rowsDuring[1]);
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        TypeCell(3, 0, "500");
        EXPECT_EQ(w->StatusText(), kWaiting);
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.print);
    }
}

// A key refused again in the reopened editor of a cut cell, then Escape,
// leaves the cut standing; a value an input method commits over it later (no
// key on the way) is still its fix, and the row is worked.
TEST_F(HorizontalSightDistanceWindow, AValueAnInputMethodCommitsOverACutDistanceReopenedOnceFixesIt) {
    TypeCell(1, 1, "9q1");
    ASSERT_EQ(G()->CellValue(1, 1), "91");
    const auto reopen = [&] {
        G()->setFocus();
        G()->SetFocusedRow(1);
        G()->SetFocusedColumn(1);
        Press(Qt::Key_F2);
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    };
    TypeCell(1, 0, "500", Qt::Key_Return);
    EXPECT_EQ(Row(1)[2], "");
    ASSERT_NE(reopen(), nullptr);
    Keys("8q");
    Press(Qt::Key_Escape);
    EXPECT_EQ(G()->CellValue(1, 1), "91");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    QLineEdit* editor = reopen();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QInputMethodEvent composed;
    composed.setCommitString("30");
    QApplication::sendEvent(editor, &composed);
    ASSERT_EQ(editor->text(), "30");
    Press(Qt::Key_Return);
    EXPECT_EQ(Row(1), (QStringList{"500.00", "30.00", "348.17", "341.17"}));
    EXPECT_EQ(w->StatusText(), "Data OK");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// A key refused while a worked row's distance is retyped, and Escape: the
// cell keeps its distance, and the row's figures stay away while the word
// stands; once another cell is edited they are back, worked from what the
// cells hold, beside whatever that edit says.
TEST_F(HorizontalSightDistanceWindow, ARowARefusedKeyEmptiedShowsItsFiguresAgainOnceItsWordGoes) {
    TypeRow(3, "12.5", "0.5");
    const QStringList worked = {"12.50", "0.50", "7.09", "7.00"};
    ASSERT_EQ(Row(3), worked);
    G()->setFocus();
    G()->SetFocusedRow(3);
    G()->SetFocusedColumn(1);
    Keys("4q5");
    Press(Qt::Key_Escape);
    EXPECT_EQ(G()->CellValue(3, 1), "0.5");
    EXPECT_TRUE(w->StatusText().contains("takes only")) << w->StatusText().toStdString();
    EXPECT_EQ(Row(3)[2], "");
    TypeCell(1, 1, "30");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(Row(3), worked);
}

// A value a cell refuses (too large), typed over a distance a refused key
// cut, is no fix: the cut still holds the row back, through a units switch
// too, and its radius typed next works nothing from it.
TEST_F(HorizontalSightDistanceWindow, ATooLargeValueTypedOverACutDistanceIsNoFix) {
    TypeCell(1, 1, "8q");
    ASSERT_EQ(G()->CellValue(1, 1), "8");
    TypeCell(1, 1, "9999999999999", Qt::Key_Return);
    EXPECT_TRUE(w->StatusText().startsWith("Invalid value: too large.")) << w->StatusText().toStdString();
    EXPECT_EQ(G()->CellValue(1, 1), "8");
    QTest::mouseClick(w->tbarUnits()->widgetForAction(w->UnitsAction("miMetric")), Qt::LeftButton);
    Settle();
    EXPECT_EQ(G()->CellValue(1, 1), "2.4384");
    TypeCell(1, 0, "359.5959");
    EXPECT_EQ(Row(1)[2], "");
    EXPECT_EQ(Row(1)[3], "");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Its fix works the row.
    TypeCell(1, 1, "30");
    EXPECT_EQ(Row(1)[1], "30.000");
    EXPECT_FALSE(Row(1)[2].isEmpty());
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// A distance smaller than the decimals a converted value is kept in keeps its
// value through a switch and back: written as 0 it would be a row the
// calculation refuses, shown beside the sight distances worked from it.
TEST_F(HorizontalSightDistanceWindow, ATinyDistanceKeepsItsValueThroughASwitch) {
    const QString tiny = "0.0000000000000000000000001";
    TypeRow(0, "500", tiny);
    ASSERT_EQ(w->StatusText(), "Data OK");
    w->UnitsAction("miMetric")->trigger();
    Settle();
    const std::optional<double> metres = ReadNumericText(Std(G()->CellValue(0, 1)));
    ASSERT_TRUE(metres);
    EXPECT_GT(*metres, 0.0);
    EXPECT_EQ(Row(0)[1], "0.000");
    w->UnitsAction("miEnglish")->trigger();
    Settle();
    EXPECT_EQ(G()->CellValue(0, 1), tiny);
    EXPECT_EQ(G()->CellValue(0, 0), "500");
}

class HorizontalSightDistanceReport : public test::PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        App().DefaultSystem = 1;
        ASSERT_NO_FATAL_FAILURE(w = test::OpenByKey<HorizontalSightDistance>("StreetsHorizontalSightDistance"));
    }
    void TearDown() override {
        if (w) delete w.data();
        PrintFixture::TearDown();
    }
    void TypeCell(int row, int column, const QString& text) {
        Grid* grid = w->dxGrid1();
        grid->setFocus();
        grid->SetFocusedRow(row);
        grid->SetFocusedColumn(column);
        for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::Settle(6);
    }
    QStringList PrintedLines() {
        const QString path = dir.filePath("hsd.pdf");
        EXPECT_TRUE(FormReportEngine(*w).ExportPdf(path));
        return test::PdfLines(path);
    }

    test::RecordingHooks hooks;
    QPointer<HorizontalSightDistance> w;
    QTemporaryDir dir;
};

TEST_F(HorizontalSightDistanceReport, PrintsTheTableDownToItsLastFilledRowWithoutDataEntered) {
    TypeCell(0, 0, "100");
    TypeCell(0, 1, "10");
    TypeCell(2, 0, "200");
    TypeCell(2, 1, "20");
    ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
    previewTicked = true;
    AnswerDialog("Sight lines", "Elm Street curves", 1, true);
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);

    const QStringList lines = PrintedLines();
    ASSERT_GE(lines.size(), 10) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[0], "Sight lines");
    EXPECT_EQ(lines[1], "Elm Street curves");
    EXPECT_EQ(lines[2], "Horizontal Sight Distance");
    EXPECT_EQ(lines[4], "English Units");
    EXPECT_FALSE(lines.contains("Data Entered"));
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GT(results, 0);
    EXPECT_EQ(lines.mid(results + 1),
              (QStringList{"Centerline Radius (ft) Distance to Obstacle (ft) Sight Distance on Arc (ft) Sight Distance "
                           "on Chord (ft)",
                           "100.00 10.00 90.21 87.18", "200.00 20.00 180.41 174.36"}));
}

TEST_F(HorizontalSightDistanceReport, MetricReportCarriesTheMetricCaptions) {
    TypeCell(0, 0, "1000");
    TypeCell(0, 1, "100");
    w->UnitsAction("miMetric")->trigger();
    AnswerDialog("", "", 1, true);
    previewTicked = true;
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);
    const QStringList lines = PrintedLines();
    EXPECT_TRUE(lines.contains("Metric Units")) << lines.join("\n").toStdString();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last(), "304.800 30.480 274.946 265.718");
}

}  // namespace
}  // namespace velmora
