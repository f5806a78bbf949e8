// A refusal's word helps the user fix the input, then gets out of the way:
// it leaves the status bar once its field is fixed, whatever the window runs
// on leaving; a paste refused whole leaves the field as typed, so its leave
// shows the results of the user's own values beside the word; a value a
// refused key cut shows nothing, and clicking into a field changes nothing;
// a refusal in one row leaves the other rows; a malformed number's refusal
// stands over what a window would make of it.
#include "WindowTestSupport.h"

#include "frame/core/EntryRules.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace velmora {
namespace {

using test::Settle;

const QString kLongNumber = QString(41, QChar('7'));

class RefusalWord : public ::testing::Test {
public:
    void TearDown() override {
        delete w.data();
        FormServices().defaultSystem = system_;
    }

    void Open(const char* key, int system = 1) {
        system_ = FormServices().defaultSystem;
        FormServices().defaultSystem = [system] { return system; };
        w = test::OpenByKey<ToolForm>(QString::fromLatin1(key));
        ASSERT_TRUE(w);
    }

    ValueEditor* Entry(int i) const { return w->dxSpinEdit1(i); }
    void Type(ValueEditor* entry, const QString& text, Qt::Key leave = Qt::Key_Tab) {
        test::TypeInto(entry, text, leave, test::OldText::Selected);
        Settle(6);
    }
    void TypeAll(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) ASSERT_NO_FATAL_FAILURE(Type(Entry(i), values[i]));
    }
    // A paste from the clipboard with Ctrl+V, as the user pastes.
    void Paste(QWidget* field, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        Settle(4);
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
    bool ShowsNoResult() const {
        for (ValueEditor* e : w->findChildren<ValueEditor*>())
            if (e->IsResult() && !e->text().isEmpty() && e->text().front().isDigit()) return false;
        return true;
    }

    QPointer<ToolForm> w;
    std::function<int()> system_;
};

// The field's own refusal, then a value it takes: the word leaves the status
// bar whether or not leaving the field calculates.
TEST_F(RefusalWord, TheWordLeavesWithTheFix) {
    struct Case {
        const char* key;
        int entry;
        QString malformed, fixed, shownFixed;
    };
    const Case cases[] = {
        {"CogoOffsets", 4, "5..00", "500", "500.00"},            // leaving runs nothing
        {"HydraulicsManMadeChannels", 1, "12.312.3", "12", ""},  // leaving only checks
        {"HydraulicsEquivalentLengths", 0, "1-2", "12", ""},
        {"HydraulicsSewerPipes", 0, "4..5", "45", ""},
        {"EarthworkVolumes", 2, "--3", "3", ""},
        {"StreetsVerticalCurves", 1, "4..5", "100", "100.00"},  // leaving calculates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        ValueEditor* e = Entry(c.entry);
        ASSERT_NO_FATAL_FAILURE(Type(e, c.malformed));
        const QString word = w->StatusText();
        // A malformed number's word, or the word on a key the entry does not take.
        ASSERT_TRUE(word.endsWith("Must be numeric.") || word.endsWith("must be positive and numeric.") ||
                    word.contains(" takes only "))
            << word.toStdString();
        ASSERT_NO_FATAL_FAILURE(Type(e, c.fixed));
        EXPECT_NE(w->StatusText(), word);
        EXPECT_TRUE(w->HeldRefusal().isEmpty());
        if (!c.shownFixed.isEmpty()) {
            EXPECT_EQ(e->DisplayText(), c.shownFixed);
        }
        delete w.data();
    }
}

// A paste refused whole leaves the field as it was and changes nothing else:
// the results and Print stay beside the word, and leaving the field
// calculates as leaving always does.
TEST_F(RefusalWord, ARefusedPasteLeavesTheFieldAsTypedAndItsLeaveCalculates) {
    ASSERT_NO_FATAL_FAILURE(Open("StreetsVerticalCurves"));
    ASSERT_NO_FATAL_FAILURE(TypeAll({"1000", "100", "2", "-2", "400", "50"}));
    ASSERT_EQ(w->StatusText(), "Data entry okay");
    const QStringList before = Shown();
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(0)));
    Entry(0)->selectAll();
    Paste(Entry(0), kLongNumber);
    const QString word = w->StatusText();
    EXPECT_TRUE(word.startsWith("The pasted text \"")) << word.toStdString();
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Shown(), before);
    QTest::keyClick(Entry(0), Qt::Key_Tab);
    Settle(6);
    EXPECT_EQ(w->StatusText(), word);
    EXPECT_EQ(Entry(0)->DisplayText(), "10+00.00");
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // Another field's edit ends the word.
    ASSERT_NO_FATAL_FAILURE(Type(Entry(1), "100"));
    EXPECT_EQ(w->StatusText(), "Data entry okay");
}

TEST_F(RefusalWord, ARefusedPasteIntoACellLeavesItAsTypedAndItsLeaveCalculates) {
    struct Case {
        const char* key;
        std::function<void(RefusalWord&)> succeed;
        int row, column;
        QString ok;
    };
    const Case cases[] = {
        {"HydraulicsNaturalChannels",
         [](RefusalWord& t) {
             const QList<QStringList> triangle = {{"0", "10", ".035"}, {"10", "0", ".035"}, {"20", "10", ".035"}};
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c) test::TypeIntoCell(t.w->dxGrid1(), r, c, triangle[r][c], Qt::Key_Tab);
             t.Type(t.Entry(1), "49.07");
             t.Type(t.Entry(2), "0.001");
         },
         1, 1, "Data entry okay"},
        {"CostsWorthAnalysis",
         [](RefusalWord& t) {
             t.TypeAll({"5", "10"});
             const QStringList row0 = {"-100", "0", "0"}, row1 = {"30", "1", "5"};
             for (int c = 0; c < 3; ++c) test::TypeIntoCell(t.w->dxGrid1(), 0, c, row0[c], Qt::Key_Tab);
             for (int c = 0; c < 3; ++c) test::TypeIntoCell(t.w->dxGrid1(), 1, c, row1[c], Qt::Key_Tab);
         },
         1, 0, "Data entry okay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        c.succeed(*this);
        ASSERT_EQ(w->StatusText(), c.ok);
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        const QStringList before = Shown();
        Grid* grid = w->dxGrid1();
        grid->setFocus(Qt::OtherFocusReason);
        grid->SetFocusedRow(c.row);
        grid->SetFocusedColumn(c.column);
        Settle();
        QTest::keyClick(grid, Qt::Key_F2);
        Settle();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && grid->isAncestorOf(editor));
        Paste(editor, kLongNumber);
        const QString word = w->StatusText();
        EXPECT_TRUE(word.startsWith("The pasted text \"")) << word.toStdString();
        EXPECT_TRUE(w->btnPrint()->isEnabled());
        EXPECT_EQ(Shown(), before);
        QTest::keyClick(editor, Qt::Key_Return);
        Settle(6);
        EXPECT_EQ(w->StatusText(), word);
        EXPECT_EQ(Shown(), before);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
        delete w.data();
    }
}

// "3e1" typed into Duration leaves 31, which the user did not type: the word
// stands, and clicking back into the field is no edit that would bring the
// 31-year payment.
TEST_F(RefusalWord, ClickingIntoAFieldIsNoEdit) {
    ASSERT_NO_FATAL_FAILURE(Open("CostsPaymentsAnalysis"));
    ASSERT_NO_FATAL_FAILURE(TypeAll({"5", "6", "250", "50"}));
    ASSERT_EQ(w->StatusText(), "Data entry okay");
    ASSERT_NO_FATAL_FAILURE(Type(Entry(0), "3e1"));
    const QString word = w->StatusText();
    ASSERT_TRUE(word.contains("takes only")) << word.toStdString();
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(Entry(click == 0 ? 0 : 2), Qt::LeftButton);
        Settle(6);
        EXPECT_EQ(w->StatusText(), word);
        EXPECT_TRUE(ShowsNoResult());
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
}

// Putting the focus into an angle entry shows its d.mmss for editing: the
// same value, no edit, so Print stays on beside a complete result; a new
// Radius left with Tab lands there and its result shows with Print on.
TEST_F(RefusalWord, FocusIntoAnAngleEntryIsNoChange) {
    struct Case {
        const char* key;
        QStringList values;
        int angle, before;  // the angle entry, and the entry Tab leaves for it
        QString newValue;
    };
    const Case cases[] = {
        {"StreetsCurveStaking", {"1000", "30", "1000", "50", "0", "1000"}, 1, 0, "1200"},
        {"CogoIntersectingSpirals", {"1000", "2000", "0", "500", "200", "0", "900", "2000", "250"}, 2, 1, "2001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        ASSERT_NO_FATAL_FAILURE(TypeAll(c.values));
        ASSERT_EQ(w->StatusText(), "Data entry okay");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        const QStringList shown = Shown();
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(c.angle)));
        Settle(4);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
        EXPECT_EQ(Shown(), shown);
        ASSERT_NO_FATAL_FAILURE(Type(Entry(c.before), c.newValue));
        EXPECT_TRUE(Entry(c.angle)->hasFocus());
        EXPECT_EQ(w->StatusText(), "Data entry okay");
        EXPECT_TRUE(w->btnPrint()->isEnabled());
        delete w.data();
    }
}

// Rows worked one by one: "4..5" in row 1's radius empties row 1's sight
// distances and leaves row 2's.
TEST_F(RefusalWord, ARefusalInOneRowLeavesTheOtherRows) {
    for (const int system : {1, 2}) {
        SCOPED_TRACE(system);
        ASSERT_NO_FATAL_FAILURE(Open("StreetsHorizontalSightDistance", system));
        Grid* g = w->dxGrid1();
        const QStringList rows[] = {{"800", "30"}, {"950", "30"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(g, r, c, rows[r][c], Qt::Key_Tab));
        const QStringList second = g->RowTexts(1);
        ASSERT_FALSE(second[2].isEmpty());
        for (const QString& typed : {QString("4..5"), QString("1e13"), kLongNumber.left(14)}) {
            SCOPED_TRACE(typed.toStdString());
            for (int c = 0; c < 2; ++c) ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(g, 0, c, rows[0][c], Qt::Key_Tab));
            ASSERT_FALSE(g->CellText(0, 2).isEmpty());
            ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(g, 0, 0, typed, Qt::Key_Tab));
            EXPECT_FALSE(w->StatusText().isEmpty());
            EXPECT_EQ(g->CellText(0, 2), "");
            EXPECT_EQ(g->CellText(0, 3), "");
            EXPECT_EQ(g->RowTexts(1), second);
            EXPECT_FALSE(w->btnPrint()->isEnabled());
        }
        delete w.data();
    }
}

// A value refused in Additional Stations empties the curve's results, whether
// its leave checks it (Spiral Staking) or the frame does after the window's
// own leave (Curve Staking); fixed there, its leave shows them again.
TEST_F(RefusalWord, AFixedAdditionalStationBringsTheResultsBack) {
    struct Case {
        const char* key;
        std::vector<int> fields;  // by the numbers in their names where the window numbers them, else in order
        QStringList values;
        bool numbered;
    };
    const Case cases[] = {
        {"StreetsCurveStaking", {0, 1, 2, 3, 4, 5}, {"1000", "30", "1000", "50", "0", "1000"}, false},
        {"StreetsSpiralStaking", {0, 1, 2, 3, 4, 7}, {"200", "500", "1000", "50", "0", "1000"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        for (std::size_t k = 0; k < c.fields.size(); ++k) {
            ValueEditor* field = c.numbered ? w->FieldAt(c.fields[k]) : w->dxSpinEdit1(c.fields[k]);
            ASSERT_NE(field, nullptr) << c.fields[k] << " in " << w->objectName().toStdString();
            ASSERT_NO_FATAL_FAILURE(Type(field, c.values[static_cast<int>(k)]));
        }
        ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
        const QString ok = w->StatusText();
        const QStringList shown = Shown();
        auto* station = w->findChild<ValueEditor*>("edtAdditionalStations");
        ASSERT_NE(station, nullptr);
        for (const QString& refused : {QString("4..5"), QString("10000000000000")}) {
            SCOPED_TRACE(refused.toStdString());
            ASSERT_NO_FATAL_FAILURE(Type(station, refused));
            EXPECT_TRUE(w->StatusText().startsWith("Invalid ")) << w->StatusText().toStdString();
            EXPECT_TRUE(ShowsNoResult());
            EXPECT_FALSE(w->btnPrint()->isEnabled());
            ASSERT_NO_FATAL_FAILURE(Type(station, "1050"));
            EXPECT_EQ(w->StatusText(), ok);
            EXPECT_EQ(Shown(), shown);
            EXPECT_TRUE(w->btnPrint()->isEnabled());
        }
        delete w.data();
    }
}

}  // namespace
}  // namespace velmora
