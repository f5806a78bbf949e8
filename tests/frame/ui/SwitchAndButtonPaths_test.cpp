// The units switch and the command buttons on the paths a user takes besides
// the toolbar's click: the units action while a cell's editor is still open,
// a screen reader's Toggle on either units button, Return or Enter on any
// focused command button (Print included, through the report chain), and a
// refused key's word when the keyboard rather than the mouse changes the row
// a window copies into its entries.
#include "WindowTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace velmora::switch_and_button_paths_test {
namespace {

using test::Settle;

const QString kTrap = QString::fromUtf8(CalculationErrorText);

class SwitchAndButtonPaths : public ::testing::Test {
public:
    void TearDown() override {
        delete w.data();
        if (system_) FormServices().defaultSystem = system_;
        FormServices().printReport = print_;
    }

    void Open(const char* key) {
        if (!system_) {
            system_ = FormServices().defaultSystem;
            print_ = FormServices().printReport;
        }
        FormServices().defaultSystem = [] { return 1; };
        delete w.data();
        w = test::OpenByKey<ToolForm>(QString::fromLatin1(key));
        ASSERT_TRUE(w);
    }
    ValueEditor* Entry(int i) const { return w->dxSpinEdit1(i); }
    void Type(ValueEditor* entry, const QString& text) {
        ASSERT_NE(entry, nullptr);
        test::TypeInto(entry, text, Qt::Key_Tab, test::OldText::Selected);
        Settle(6);
    }
    QAbstractButton* Button(const char* name) const { return w->findChild<QAbstractButton*>(name); }
    QAbstractButton* UnitsButton(const char* key) const {
        return qobject_cast<QAbstractButton*>(w->tbarUnits()->widgetForAction(w->UnitsAction(key)));
    }
    // Return on the button once it has the focus.
    void PressReturnOn(QAbstractButton* button, Qt::Key key = Qt::Key_Return) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(button));
        QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        Settle(6);
    }

    QPointer<ToolForm> w;
    std::function<int()> system_;
    std::function<void(ToolForm&)> print_;
};

// The units action while a cell's editor is open with a text not yet
// committed: a malformed or too-large text is refused as leaving the cell
// would refuse it, with its word and no trap text, and nothing is converted
// from it; an accepted one converts. The other row keeps its figures.
TEST_F(SwitchAndButtonPaths, TheUnitsActionJudgesAnOpenCellsText) {
    struct Case {
        QString typed;
        bool refused;
    };
    const Case cases[] = {{"4..5", true}, {"10000000000000", true}, {"900", false}};
    for (const Case& c : cases)
    for (const bool clicked : {false, true}) {
        SCOPED_TRACE(c.typed.toStdString() + (clicked ? " then a click" : " then the action"));
        ASSERT_NO_FATAL_FAILURE(Open("StreetsHorizontalSightDistance"));
        Grid* g = w->dxGrid1();
        const QStringList rows[] = {{"800", "30"}, {"950", "30"}};
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 2; ++col)
                ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(g, r, col, rows[r][col], Qt::Key_Tab));
        const QStringList second = g->RowTexts(1);
        g->setFocus(Qt::OtherFocusReason);
        g->SetFocusedRow(0);
        g->SetFocusedColumn(0);
        Settle();
        for (QChar ch : c.typed) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        Settle(2);
        ASSERT_NE(QApplication::focusWidget(), g) << "no editor open";
        if (clicked)
            QTest::mouseClick(UnitsButton("miMetric"), Qt::LeftButton, {}, QPoint(6, 6));
        else
            w->UnitsAction("miMetric")->trigger();
        Settle(8);
        EXPECT_FALSE(w->IsEnglish());
        EXPECT_FALSE(w->StatusText().contains(kTrap)) << w->StatusText().toStdString();
        if (c.refused) {
            EXPECT_FALSE(w->btnPrint()->isEnabled());
            EXPECT_FALSE(w->StatusText().isEmpty());
            // The cell kept 800 ft, shown in metres; nothing worked from the refused text.
            EXPECT_EQ(g->CellValue(0, 0).toDouble(), 243.84) << g->CellValue(0, 0).toStdString();
        } else {
            EXPECT_EQ(g->CellValue(0, 0).toDouble(), 274.32) << g->CellValue(0, 0).toStdString();
            EXPECT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
        }
        EXPECT_FALSE(g->CellText(1, 2).isEmpty()) << "the other row lost its figures";
        w->UnitsAction("miEnglish")->trigger();
        Settle(8);
        EXPECT_TRUE(w->IsEnglish());
        EXPECT_FALSE(w->StatusText().contains(kTrap)) << w->StatusText().toStdString();
        EXPECT_EQ(g->RowTexts(1), second);
        EXPECT_EQ(g->CellValue(0, 0).toDouble(), c.refused ? 800.0 : 900.0) << g->CellValue(0, 0).toStdString();
    }
}

// A screen reader's Toggle on either units button, in windows of other
// kinds: the English button's while Metric shows switches back, and every
// value comes back as typed.
TEST_F(SwitchAndButtonPaths, AScreenReadersToggleOnEitherUnitsButtonSwitches) {
    struct Case {
        const char* key;
        int entry;
        QString typed, metric, english;
    };
    const Case cases[] = {
        {"HydraulicsSewerPipes", 1, "12", "304.800", "12.00"},
        {"HydraulicsBuoyantForces", 2, "10", "3.048", "10.00"},
        {"StreetsVerticalCurves", 4, "100", "30.480", "100.00"},
    };
    const QString action = QAccessibleActionInterface::toggleAction();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        ASSERT_NO_FATAL_FAILURE(Type(Entry(c.entry), c.typed));
        for (const char* system : {"miMetric", "miEnglish"}) {
            SCOPED_TRACE(system);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(UnitsButton(system));
            ASSERT_TRUE(face && face->actionInterface());
            ASSERT_TRUE(face->actionInterface()->actionNames().contains(action));
            face->actionInterface()->doAction(action);
            Settle(8);
            const bool english = QString(system) == "miEnglish";
            EXPECT_EQ(w->IsEnglish(), english);
            EXPECT_TRUE(UnitsButton(system)->isChecked());
            EXPECT_FALSE(UnitsButton(english ? "miMetric" : "miEnglish")->isChecked());
            EXPECT_EQ(Entry(c.entry)->text(), english ? c.english : c.metric);
        }
    }
}

// Return and Enter on a focused command button press it as a click does: a
// Solve, Add to Table, Delete Row, and Print, whose report chain runs once.
TEST_F(SwitchAndButtonPaths, ReturnPressesEveryFocusedCommandButton) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        ASSERT_NO_FATAL_FAILURE(Open("HydraulicsSewerPipes"));
        int printed = 0;
        FormServices().printReport = [&printed](ToolForm&) { ++printed; };
        for (int i = 1; i <= 3; ++i) ASSERT_NO_FATAL_FAILURE(Type(Entry(i), QStringList{"12", "0.013", "1"}[i - 1]));
        ASSERT_NO_FATAL_FAILURE(PressReturnOn(Button("cmdSolve(0)"), key));
        EXPECT_EQ(Entry(0)->text(), "3.56") << w->StatusText().toStdString();
        ASSERT_NO_FATAL_FAILURE(PressReturnOn(Button("cmdAdd"), key));
        EXPECT_EQ(w->dxGrid1()->RowTexts(0), QStringList({"3.56", "12.00", "0.013", "1.00", "4.54"}));
        ASSERT_NO_FATAL_FAILURE(PressReturnOn(w->btnPrint(), key));
        EXPECT_EQ(printed, 1);
        // The row chosen, Delete Row takes it.
        w->dxGrid1()->SetFocusedRow(0);
        Settle();
        QAbstractButton* del = nullptr;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->text().remove('&') == "Delete Row" && b->isVisibleTo(w)) del = b;
        ASSERT_NE(del, nullptr);
        ASSERT_NO_FATAL_FAILURE(PressReturnOn(del, key));
        EXPECT_EQ(w->dxGrid1()->CellText(0, 0), "");
    }
}

// A refused key's word goes with the value it cut when the keyboard moves the
// chosen row (Down in the table) and the window copies that row over the entry.
TEST_F(SwitchAndButtonPaths, ARowChosenWithTheKeyboardTakesACutValuesWord) {
    struct Case {
        const char* key;
        int entry;
        int column;  // the cell the row copies into the entry
    };
    const Case cases[] = {{"HydraulicsBuoyantForces", 1, 0}, {"HydraulicsEquivalentLengths", 0, 0}, {"HydraulicsWeirs", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        Grid* grid = w->dxGrid1();
        ASSERT_NO_FATAL_FAILURE(test::TypeAFirstRow(grid));
        grid->setFocus(Qt::OtherFocusReason);
        grid->SetFocusedRow(0);
        grid->SetFocusedColumn(c.column);
        Settle(6);
        ValueEditor* entry = Entry(c.entry);
        QString word;
        ASSERT_NO_FATAL_FAILURE(test::CutWithARefusedKey(w, entry, &word));
        grid->setFocus(Qt::TabFocusReason);
        Settle(6);
        QTest::keyClick(grid, Qt::Key_Down);
        Settle(6);
        ASSERT_EQ(grid->FocusedRow(), 1);
        test::ExpectTheRowTookTheCutValuesWord(w, entry, grid, 1, c.column, word);
    }
}

}  // namespace
}  // namespace velmora::switch_and_button_paths_test
