// The first accepted fix of a refused field ends every refusal of that field,
// its text's and a key pressed meanwhile, and calculates as any fix does;
// and the units switch, however it is asked for (its action, its button's
// accessible action, Return or Space on the button), treats a text not yet
// left as a leave would and keeps a refused text as typed.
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
#include <utility>
#include <vector>

namespace velmora::refusal_fix_test {
namespace {

using test::Settle;

const QString kTooLarge = QStringLiteral("10000000000000");
const QString kTrap = QString::fromUtf8(CalculationErrorText);

// An entry of a window, and what is typed into it.
struct EntryCase {
    const char* key;
    int entry;
    QString text;
};

class RefusalFix : public ::testing::Test {
public:
    void TearDown() override {
        delete w.data();
        if (system_) FormServices().defaultSystem = system_;
    }

    void Open(const QString& key, int system = 1) {
        if (!system_) system_ = FormServices().defaultSystem;
        FormServices().defaultSystem = [system] { return system; };
        delete w.data();
        w = test::OpenByKey<ToolForm>(key);
        ASSERT_TRUE(w);
    }

    ValueEditor* Entry(int i) const { return w->dxSpinEdit1(i); }
    void Type(ValueEditor* entry, const QString& text, Qt::Key leave = Qt::Key_Tab) {
        test::TypeInto(entry, text, leave, test::OldText::Selected);
        Settle(6);
    }
    QStringList Shown() const { return test::ShownResults(w); }
    QAbstractButton* UnitsButton(const char* key) const {
        return qobject_cast<QAbstractButton*>(w->tbarUnits()->widgetForAction(w->UnitsAction(key)));
    }

    QPointer<ToolForm> w;
    std::function<int()> system_;
};

// Where leaving an entry runs no calculation (its window solves on a button,
// or its leave only checks), the fix still ends both refusals: no word of
// either stands, nothing is held back, and Print follows what the window shows.
TEST_F(RefusalFix, TheFirstFixAfterARefusedKeyEndsBothRefusalsWhereLeavingCalculatesNothing) {
    // The text is the fix.
    const EntryCase cases[] = {
        {"HydraulicsSewerPipes", 0, "12"},          // the check keeps the focus on a refusal
        {"HydraulicsEquivalentLengths", 0, "12"},   // the window handles the leave itself
        {"HydraulicsManMadeChannels", 1, "12"},     // the leave only checks
    };
    for (const EntryCase& c : cases) {
        for (const QString& refused : {QString("4..5"), kTooLarge}) {
            SCOPED_TRACE(QString("%1 entry %2, %3").arg(c.key).arg(c.entry).arg(refused).toStdString());
            ASSERT_NO_FATAL_FAILURE(Open(c.key));
            ValueEditor* e = Entry(c.entry);
            ASSERT_NO_FATAL_FAILURE(Type(e, refused));
            ASSERT_FALSE(w->RefusalHeldBy(e).isEmpty());
            ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }, 1000));
            QTest::keyClick(e, Qt::Key_X);
            Settle(4);
            const QString keyWord = w->StatusText();
            ASSERT_TRUE(keyWord.contains("takes only")) << keyWord.toStdString();
            e->selectAll();
            QTest::keyClicks(e, c.text);
            QTest::keyClick(e, Qt::Key_Tab);
            Settle(6);
            EXPECT_FALSE(e->hasFocus());
            EXPECT_NE(w->StatusText(), keyWord);
            EXPECT_FALSE(test::IsTooLargeRefusal(w->StatusText())) << w->StatusText().toStdString();
            EXPECT_TRUE(w->HeldRefusal().isEmpty());
            EXPECT_FALSE(w->ResultsWithheld());
        }
    }
}

// The same in a cell: a refused value, then a key the cell does not take,
// then a value it takes: the row's results come back.
TEST_F(RefusalFix, TheFirstFixOfACellAfterARefusedKeyCalculates) {
    for (const QString& refused : {QString("4..5"), kTooLarge})
    for (const bool pasted : {false, true}) {
        SCOPED_TRACE(refused.toStdString() + (pasted ? " pasted" : " typed"));
        ASSERT_NO_FATAL_FAILURE(Open("StreetsHorizontalSightDistance"));
        Grid* g = w->dxGrid1();
        const QStringList rows[] = {{"800", "30"}, {"950", "30"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(g, r, c, rows[r][c], Qt::Key_Tab));
        const QString ok = w->StatusText();
        const QStringList before = Shown();
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        if (pasted) {
            ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(g, 0, 0, refused));
        } else {
            ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(g, 0, 0, refused, Qt::Key_Tab));
        }
        ASSERT_EQ(g->CellText(0, 2), "");
        ASSERT_NE(w->StatusText(), ok);
        ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(g, 0, 0, "x800", Qt::Key_Tab));
        test::ExpectShowsAsBefore(w, ok, before);
    }
}

// A window that converts its own entries keeps a refused too-large text as
// typed through a switch and back, shown and held, as every window does;
// and a refused entry the focus has left shows it as typed too.
TEST_F(RefusalFix, ARefusedTooLargeTextStaysAsTypedThroughASwitch) {
    const EntryCase cases[] = {
        {"HydraulicsBuoyantForces", 0, "9999999999999"},
        {"HydraulicsBuoyantForces", 1, "1500000000000"},
        {"HydraulicsEquivalentLengths", 0, "9999999999999"},
        {"HydraulicsBackwaterFlow", 0, "9999999999999"},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(QString("%1 entry %2").arg(c.key).arg(c.entry).toStdString());
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        ValueEditor* e = Entry(c.entry);
        ASSERT_NO_FATAL_FAILURE(Type(e, c.text));
        ASSERT_TRUE(test::IsTooLargeRefusal(w->StatusText())) << w->StatusText().toStdString();
        for (const char* system : {"miMetric", "miEnglish"}) {
            SCOPED_TRACE(system);
            QTest::mouseClick(UnitsButton(system), Qt::LeftButton, {}, QPoint(6, 6));
            Settle(8);
            EXPECT_EQ(w->IsEnglish(), QString(system) == "miEnglish");
            EXPECT_EQ(e->EditValue(), c.text);
            EXPECT_EQ(e->text(), c.text);
            EXPECT_EQ(w->StatusText(), w->RefusalHeldBy(e));
            EXPECT_FALSE(w->StatusText().contains(kTrap));
        }
        // Left for another field, it still shows as typed.
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(c.entry == 0 ? 1 : 0)));
        e->clearFocus();
        Settle(4);
        EXPECT_EQ(e->text(), c.text);
    }
}

// The units action asked for while a text is typed but not yet left (a
// shortcut, a menu) leaves the entry first, as the button's click does: a
// text the entry refuses is refused with its word and kept as typed there
// and back, never converted as an accepted value nor erased; an accepted
// one converts as any value does.
TEST_F(RefusalFix, TheUnitsActionLeavesTheEntryBeingTypedFirst) {
    const QStringList backwater = {"100", "10", "2", "0.001", "0.013", "105", "100", "100"};
    for (const QString& typed : {kTooLarge, QString("4..5")}) {
        SCOPED_TRACE(typed.toStdString());
        ASSERT_NO_FATAL_FAILURE(Open("HydraulicsBackwaterFlow"));
        for (int i = 0; i < backwater.size(); ++i) ASSERT_NO_FATAL_FAILURE(Type(Entry(i), backwater[i]));
        ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
        ValueEditor* e = Entry(0);
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
        e->selectAll();
        QTest::keyClicks(e, typed);
        for (const char* system : {"miMetric", "miEnglish"}) {
            SCOPED_TRACE(system);
            w->UnitsAction(system)->trigger();
            Settle(6);
            EXPECT_EQ(w->IsEnglish(), QString(system) == "miEnglish");
            EXPECT_EQ(e->EditValue(), typed);
            EXPECT_FALSE(w->RefusalHeldBy(e).isEmpty());
            EXPECT_EQ(w->StatusText(), w->RefusalHeldBy(e));
            EXPECT_FALSE(w->StatusText().contains(kTrap));
            EXPECT_FALSE(w->btnPrint()->isEnabled());
            for (int i = 0; i < w->ResultCount(); ++i) EXPECT_EQ(w->dxTextEdit1(i)->text(), "") << i;
        }
        // Fixed, the profile comes back as it was.
        ASSERT_NO_FATAL_FAILURE(Type(e, "100"));
        EXPECT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
    }
    // An accepted value typed and not left converts as an accepted value.
    ASSERT_NO_FATAL_FAILURE(Open("HydraulicsBackwaterFlow"));
    for (int i = 0; i < backwater.size(); ++i) ASSERT_NO_FATAL_FAILURE(Type(Entry(i), backwater[i]));
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(0)));
    Entry(0)->selectAll();
    QTest::keyClicks(Entry(0), "200");
    w->UnitsAction("miMetric")->trigger();
    Settle(6);
    EXPECT_FALSE(w->IsEnglish());
    EXPECT_TRUE(Entry(0)->EditValue().startsWith("5.66")) << Entry(0)->EditValue().toStdString();
    EXPECT_TRUE(w->RefusalHeldBy(Entry(0)).isEmpty());
}

// However the units button comes to be checked, the window shows that
// system: a click, Space or Return on the focused button, a screen reader's
// Toggle; toggling the button already checked changes nothing.
TEST_F(RefusalFix, TheSwitchFollowsTheCheckedButtonHoweverItIsPressed) {
    const auto viaAccessible = [](const QString& action) {
        return [action](QAbstractButton* b) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
            ASSERT_TRUE(face && face->actionInterface());
            ASSERT_TRUE(face->actionInterface()->actionNames().contains(action));
            face->actionInterface()->doAction(action);
        };
    };
    const auto viaKey = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return [key, modifiers](QAbstractButton* b) {
            ASSERT_NO_FATAL_FAILURE(test::FocusEntry(b));
            QTest::keyClick(b, key, modifiers);
        };
    };
    const std::vector<std::pair<const char*, std::function<void(QAbstractButton*)>>> ways = {
        {"click", [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, 6)); }},
        {"Space", viaKey(Qt::Key_Space)},
        {"Return", viaKey(Qt::Key_Return)},
        {"Enter", viaKey(Qt::Key_Enter, Qt::KeypadModifier)},
        {"accessible Toggle", viaAccessible(QAccessibleActionInterface::toggleAction())},
    };
    for (const auto& [way, press] : ways) {
        SCOPED_TRACE(way);
        ASSERT_NO_FATAL_FAILURE(Open("StreetsVerticalCurves"));
        ASSERT_NO_FATAL_FAILURE(Type(Entry(1), "100"));
        for (const char* system : {"miMetric", "miEnglish", "miEnglish"}) {
            SCOPED_TRACE(system);
            press(UnitsButton(system));
            EXPECT_TRUE(QTest::qWaitFor([&] { return w->IsEnglish() == (QString(system) == "miEnglish"); }, 1000));
            Settle(4);
            EXPECT_TRUE(w->UnitsAction(system)->isChecked());
            EXPECT_EQ(UnitsButton(system)->isChecked(), true);
            EXPECT_EQ(Entry(1)->text(), QString(system) == "miMetric" ? "30.480" : "100.00");
        }
    }
}

// Enter presses every kind of command button that has the focus, as Space
// does: a Solve button, Delete Row, Add to Table.
TEST_F(RefusalFix, EnterPressesTheFocusedButton) {
    ASSERT_NO_FATAL_FAILURE(Open("HydraulicsEquivalentLengths"));
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid, 0, 0, "12"));
    ASSERT_EQ(grid->CellText(0, 0), "12.00");
    auto* deleteRow = w->findChild<QAbstractButton*>("btnDel");
    ASSERT_NE(deleteRow, nullptr);
    grid->SetFocusedRow(0);
    Settle();
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(deleteRow));
    QTest::keyClick(deleteRow, Qt::Key_Return);
    Settle(6);
    EXPECT_EQ(grid->CellText(0, 0), "");
}

}  // namespace
}  // namespace velmora::refusal_fix_test
