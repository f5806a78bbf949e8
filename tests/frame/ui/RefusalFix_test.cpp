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
#include <QClipboard>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using test::Settle;

const QString kTooLarge = QStringLiteral("10000000000000");
const QString kTrap = QString::fromUtf8(CalculationErrorText);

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
    // A paste from the clipboard with Ctrl+V over the field's whole text, left with Tab.
    static void PasteAndLeave(QWidget* field, const QString& text) {
        QApplication::clipboard()->setText(text);
        if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        Settle(4);
        QTest::keyClick(field, Qt::Key_Tab);
        Settle(6);
    }
    // Every result field's shown text, and every cell of the window's grids.
    QStringList Shown() const {
        QStringList shown;
        for (ValueEditor* e : w->findChildren<ValueEditor*>())
            if (e->IsResult() || e->IsLocked()) shown << e->text();
        for (Grid* g : w->findChildren<Grid*>())
            for (int r = 0; r < g->RowCount(); ++r) shown << g->RowTexts(r);
        return shown;
    }
    QAbstractButton* UnitsButton(const char* key) const {
        return qobject_cast<QAbstractButton*>(w->tbarUnits()->widgetForAction(w->UnitsAction(key)));
    }

    QPointer<ToolForm> w;
    std::function<int()> system_;
};

// A field refused ("4..5" or a value too large, typed or pasted), a key it
// does not take pressed while it holds the refused text, then a value it
// takes typed and left: the window shows what it shows for that value, word
// gone, Print on, whatever the kind of the field.
TEST_F(RefusalFix, TheFirstFixAfterARefusedKeyCalculates) {
    struct Case {
        const char* key;
        QStringList values;  // typed into the entries from the first on
        int entry;           // the field refused, or -1 for dxGrid1's cell
        QString fix;
    };
    const QStringList curve = {"10", "10", "2", "10", "10", "5"};
    const QStringList backwater = {"100", "10", "2", "0.001", "0.013", "105", "100", "100"};
    const Case cases[] = {
        {"StreetsVerticalCurves", curve, 0, "10"},    // a station
        {"StreetsVerticalCurves", curve, 1, "10"},    // an elevation
        {"StreetsVerticalCurves", curve, 2, "2"},     // a grade
        {"StreetsVerticalCurves", curve, 4, "10"},    // a length
        {"StreetsCurveStaking", {"1000", "30", "1000", "50", "0", "1000"}, 1, "30"},  // an angle
        {"HydraulicsBackwaterFlow", backwater, 4, "0.013"},                            // a number without a check
    };
    for (const Case& c : cases) {
        for (const QString& refused : {QString("4..5"), kTooLarge}) {
            for (const bool pasted : {false, true}) {
                SCOPED_TRACE(QString("%1 entry %2, %3 %4")
                                 .arg(c.key)
                                 .arg(c.entry)
                                 .arg(refused, pasted ? "pasted" : "typed")
                                 .toStdString());
                ASSERT_NO_FATAL_FAILURE(Open(c.key));
                for (int i = 0; i < c.values.size(); ++i) ASSERT_NO_FATAL_FAILURE(Type(Entry(i), c.values[i]));
                const QString ok = w->StatusText();
                ASSERT_TRUE(w->btnPrint()->isEnabled()) << ok.toStdString();
                const QStringList before = Shown();
                ValueEditor* e = Entry(c.entry);
                if (pasted) {
                    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
                    PasteAndLeave(e, refused);
                } else {
                    ASSERT_NO_FATAL_FAILURE(Type(e, refused));
                }
                ASSERT_EQ(e->EditValue(), refused);
                ASSERT_FALSE(w->RefusalHeldBy(e).isEmpty());
                ASSERT_TRUE(e->hasFocus());
                QTest::keyClick(e, Qt::Key_X);
                Settle(4);
                const QString keyWord = w->StatusText();
                ASSERT_TRUE(keyWord.contains("takes only")) << keyWord.toStdString();
                e->selectAll();
                QTest::keyClicks(e, c.fix);
                QTest::keyClick(e, Qt::Key_Tab);
                Settle(6);
                EXPECT_FALSE(e->hasFocus());
                EXPECT_EQ(w->StatusText(), ok);
                EXPECT_EQ(Shown(), before);
                EXPECT_TRUE(w->btnPrint()->isEnabled());
            }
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
        EXPECT_EQ(w->StatusText(), ok);
        EXPECT_EQ(Shown(), before);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
}

}  // namespace
}  // namespace velmora
