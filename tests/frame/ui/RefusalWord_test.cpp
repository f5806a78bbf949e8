// A refusal's word helps the user fix the input, then gets out of the way:
// it leaves the status bar once its field is fixed, whatever the window runs
// on leaving; a paste refused whole leaves the field as typed, so its leave
// shows the results of the user's own values beside the word; a value a
// refused key cut shows nothing, and clicking into a field changes nothing;
// a refusal in one row leaves the other rows; a malformed number's refusal
// stands over what a window would make of it.
#include "WindowTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velmora::refusal_word_test {
namespace {

using test::Settle;

const QString kLongNumber = QString(41, QChar('7'));
const QString kTooLarge = QStringLiteral("10000000000000");
const QString kTrap = QString::fromUtf8(CalculationErrorText);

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
    // The rows typed into dxGrid1 from its first row on, each cell left with the key.
    void TypeRows(const QList<QStringList>& rows, Qt::Key leave = Qt::Key_Tab) {
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(w->dxGrid1(), r, c, rows[r][c], leave));
    }
    // A paste from the clipboard with Ctrl+V, as the user pastes.
    void Paste(QWidget* field, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        Settle(4);
    }
    QStringList Shown() const { return test::ShownResults(w); }
    // A click at a person's pace: pressed, whatever the moment queues runs
    // (a refused entry taking the focus back), then let go.
    static void ClickAtPace(QWidget* button) {
        const QPoint at(6, button->height() / 2);
        QTest::mousePress(button, Qt::LeftButton, {}, at);
        Settle(6);
        QTest::mouseRelease(button, Qt::LeftButton, {}, at);
        Settle(6);
    }
    QWidget* UnitsButton(const char* key) const { return w->tbarUnits()->widgetForAction(w->UnitsAction(key)); }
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
    // Another field typed over with the value it holds changes nothing; a change of it ends the word.
    ASSERT_NO_FATAL_FAILURE(Type(Entry(1), "100.0"));
    EXPECT_EQ(w->StatusText(), word);
    ASSERT_NO_FATAL_FAILURE(Type(Entry(1), "101"));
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

// Additional Stations feeds only the next station added to the list: a value
// refused there, whether its leave checks it (Spiral Staking) or the frame
// does after the window's own leave (Curve Staking), leaves the curve's
// results and takes only Print; its fix ends the word, the window says again
// what it said, and Print is back.
TEST_F(RefusalWord, ARefusedAdditionalStationTakesOnlyPrintUntilItsFix) {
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
            EXPECT_EQ(Shown(), shown);
            EXPECT_FALSE(w->btnPrint()->isEnabled());
            ASSERT_NO_FATAL_FAILURE(Type(station, "1050"));
            EXPECT_EQ(w->StatusText(), ok);
            EXPECT_EQ(Shown(), shown);
            EXPECT_TRUE(w->btnPrint()->isEnabled());
        }
        delete w.data();
    }
}

// A paste refused whole changes nothing, whichever way it arrives: onto a
// selected cell (no editor open) as into an open editor, the results and
// Print stay beside the word, and the Tab that follows changes nothing either.
TEST_F(RefusalWord, APasteRefusedOnASelectedCellChangesNothing) {
    struct Case {
        const char* key;
        QStringList entries;
        QList<QStringList> rows;
        int row, column;
    };
    const Case cases[] = {
        {"CostsWorthAnalysis", {"6", "10"}, {{"-50000", "0", "0"}, {"8000", "1", "10"}}, 1, 0},
        {"StreetsHorizontalSightDistance", {}, {{"800", "30"}, {"950", "30"}}, 1, 1},
        {"CogoAreaByCoordinates", {}, {{"0", "0"}, {"0", "100"}, {"100", "0"}}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        ASSERT_NO_FATAL_FAILURE(TypeAll(c.entries));
        ASSERT_NO_FATAL_FAILURE(TypeRows(c.rows));
        Grid* grid = w->dxGrid1();
        ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
        const QStringList before = Shown();
        const QString held = grid->CellValue(c.row, c.column);
        grid->setFocus(Qt::OtherFocusReason);
        grid->SetFocusedRow(c.row);
        grid->SetFocusedColumn(c.column);
        Settle();
        Paste(grid, "$8000");
        const QString word = w->StatusText();
        EXPECT_TRUE(word.startsWith("The pasted text \"$8000\" is not a number for ")) << word.toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle(6);
        EXPECT_EQ(w->StatusText(), word);
        EXPECT_EQ(grid->CellValue(c.row, c.column), held);
        EXPECT_EQ(Shown(), before);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
        delete w.data();
    }
}

// A value a refused key cut changes its own cell and nothing else: the row's
// rule "End takes Begin when Begin is greater" does not read it, and the
// user's End is still there once Begin is typed again.
TEST_F(RefusalWord, ACutValueIsReadByNoRuleOfTheWindow) {
    struct Case {
        const char* key;
        QStringList entries;
        QString typed, cut;
    };
    const Case cases[] = {
        {"CostsRateOfReturn", {}, "1e3", "13"},
        {"CostsWorthAnalysis", {"5", "10"}, "2e1", "21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        ASSERT_NO_FATAL_FAILURE(TypeAll(c.entries));
        ASSERT_NO_FATAL_FAILURE(TypeRows({{"-100", "0", "0"}, {"30", "1", "5"}}));
        Grid* grid = w->dxGrid1();
        ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
        const QStringList before = Shown();
        ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid, 1, 1, c.typed, Qt::Key_Tab));
        EXPECT_TRUE(w->StatusText().startsWith("This cell takes only ")) << w->StatusText().toStdString();
        EXPECT_EQ(grid->CellValue(1, 1), c.cut);
        EXPECT_EQ(grid->CellValue(1, 2), "5");
        EXPECT_TRUE(ShowsNoResult());
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        // The focus passing through End on the way commits nothing that reads Begin.
        ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid, 1, 1, "1", Qt::Key_Tab));
        EXPECT_EQ(grid->CellValue(1, 2), "5");
        EXPECT_EQ(Shown(), before);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
        delete w.data();
    }
}

// Every figure worked from a changed field goes, in its row too: a station a
// refused "+" cut empties Earth Volume's row volumes and balances with its totals.
TEST_F(RefusalWord, ACutStationEmptiesEveryVolumeWorkedFromTheStations) {
    ASSERT_NO_FATAL_FAILURE(Open("EarthworkVolumes"));
    ASSERT_NO_FATAL_FAILURE(TypeAll({"1000", "0", "50", "0", "0"}));
    QTest::mouseClick(w->findChild<QAbstractButton*>("btnLockFactors"), Qt::LeftButton, {}, QPoint(6, 6));
    Settle(6);
    const QList<QStringList> rows = {{"1000", "42.5", "8"}, {"1050", "55", "3.5"}, {"1100", "61.2", "0"}, {"1175.5", "38", "12.4"}};
    ASSERT_NO_FATAL_FAILURE(TypeRows(rows, Qt::Key_Return));
    Grid* grid = w->dxGrid1();
    ASSERT_EQ(w->FieldAt(5)->text(), "336.6");
    ASSERT_EQ(grid->CellText(2, 3), "107.6");
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid, 2, 0, "+1150", Qt::Key_Return));
    EXPECT_FALSE(w->StatusText().isEmpty());
    EXPECT_EQ(grid->CellText(2, 0), "11+50.00");
    for (int r = 0; r < rows.size(); ++r)
        for (int col = 3; col < grid->ColumnCount(); ++col) EXPECT_EQ(grid->CellText(r, col), "") << r << ", " << col;
    EXPECT_TRUE(ShowsNoResult());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Escape is no fix: the refusal's word stays while the entry holds what it refused.
TEST_F(RefusalWord, EscapeLeavesTheRefusalStanding) {
    ASSERT_NO_FATAL_FAILURE(Open("CogoTraversesInverses"));
    auto* north = w->findChild<ValueEditor*>("dxSpinEdit1");
    auto* east = w->findChild<ValueEditor*>("dxSpinEdit2");
    ASSERT_NO_FATAL_FAILURE(Type(north, "1000"));
    ASSERT_NO_FATAL_FAILURE(Type(east, "2000"));
    QTest::mouseClick(w->findChild<QAbstractButton*>("Command2"), Qt::LeftButton, {}, QPoint(6, 6));
    Settle(6);
    auto* angle = w->findChild<ValueEditor*>("dxSpinEdit3(0)");
    ASSERT_NO_FATAL_FAILURE(Type(angle, "45"));
    ASSERT_NO_FATAL_FAILURE(Type(w->findChild<ValueEditor*>("dxSpinEdit3(1)"), "100"));
    QTest::mouseClick(w->findChild<QAbstractButton*>("Command1"), Qt::LeftButton, {}, QPoint(6, 6));
    Settle(6);
    ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
    ASSERT_NO_FATAL_FAILURE(Type(angle, "4..5"));
    const QString word = w->StatusText();
    EXPECT_EQ(word, "Invalid Angle: Must be in d.mmss format.");
    for (int escape = 0; escape < 2; ++escape) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        Settle(4);
        EXPECT_EQ(w->StatusText(), word);
        EXPECT_EQ(angle->EditValue(), "4..5");
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
}

// Focus alone changes nothing, not even the digits a solved value holds: a
// click into Man-made Channels' solved flow and Tab keep its full value, and a
// Solve for the depth from it gives back the depth it was solved from.
TEST_F(RefusalWord, FocusAloneKeepsASolvedValuesDigits) {
    ASSERT_NO_FATAL_FAILURE(Open("HydraulicsManMadeChannels"));
    for (const auto& [entry, text] : std::vector<std::pair<int, QString>>{
             {0, "2"}, {2, "10"}, {3, "2"}, {4, "0.001"}, {5, "0.013"}})
        ASSERT_NO_FATAL_FAILURE(Type(Entry(entry), text));
    auto* solveFlow = w->findChild<QAbstractButton*>("btnSolve(1)");
    QTest::mouseClick(solveFlow, Qt::LeftButton, {}, QPoint(6, 6));
    Settle(6);
    ValueEditor* flow = Entry(1);
    const QString held = flow->EditValue(), shown = flow->text();
    ASSERT_GT(held.size(), shown.size()) << held.toStdString();
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    QTest::mouseClick(flow, Qt::LeftButton);
    Settle(4);
    QTest::keyClick(flow, Qt::Key_Tab);
    Settle(6);
    EXPECT_EQ(flow->EditValue(), held);
    EXPECT_EQ(flow->text(), shown);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    QTest::mouseClick(w->findChild<QAbstractButton*>("btnSolve(0)"), Qt::LeftButton, {}, QPoint(6, 6));
    Settle(6);
    const std::optional<double> depth = ReadNumericText(Entry(0)->EditValue().toStdString());
    ASSERT_TRUE(depth);
    EXPECT_NEAR(*depth, 2.0, 1e-9) << Entry(0)->EditValue().toStdString();
}

// A units switch asked for while an entry holds a text it refused converts
// every accepted value, leaves the refused text as typed with its refusal
// standing, and calculates nothing from it: no converted value stands in its
// place, nothing is emptied, no failure of a run the user did not ask for
// shows. Fixed, the window shows what it shows for the values now in its
// fields (Backwater Flow's profile, back in English, as it was).
TEST_F(RefusalWord, AUnitsSwitchLeavesARefusedTextAsTypedAndCalculatesNothingFromIt) {
    struct Case {
        const char* key;
        std::vector<std::pair<int, QString>> values;
        const char* solve;  // a button that brings the results, or none
        int refused;
        QString fix;
        bool fixShowsTheResults;
    };
    const Case cases[] = {
        // Converted, the flow would come within the bound and be read.
        {"HydraulicsBackwaterFlow",
         {{0, "100"}, {1, "10"}, {2, "2"}, {3, "0.001"}, {4, "0.013"}, {5, "105"}, {6, "100"}, {7, "100"}},
         nullptr, 0, "100", true},
        // Converted, the width would go beyond it and be emptied with the trap text.
        {"HydraulicsManMadeChannels", {{0, "2"}, {2, "10"}, {3, "2"}, {4, "0.001"}, {5, "0.013"}}, "btnSolve(1)", 2,
         "10", false},
        // An angle no switch converts, refused by its own range.
        {"StreetsCurveStaking", {{0, "1000"}, {1, "30"}, {2, "1000"}, {3, "50"}, {4, "0"}, {5, "1000"}}, nullptr, 1,
         "30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        for (const auto& [entry, text] : c.values) ASSERT_NO_FATAL_FAILURE(Type(Entry(entry), text));
        if (c.solve) ClickAtPace(w->findChild<QAbstractButton*>(c.solve));
        ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
        const QStringList before = Shown();
        const QString ok = w->StatusText();
        ValueEditor* e = Entry(c.refused);
        const QString other = Entry(c.refused == 0 ? 1 : 0)->EditValue();
        ASSERT_NO_FATAL_FAILURE(Type(e, kTooLarge));
        const QString word = w->RefusalHeldBy(e);
        ASSERT_FALSE(word.isEmpty());
        for (const char* system : {"miMetric", "miEnglish"}) {
            SCOPED_TRACE(system);
            ClickAtPace(UnitsButton(system));
            EXPECT_EQ(w->IsEnglish(), QString(system) == "miEnglish") << "the first click did not switch";
            EXPECT_EQ(e->EditValue(), kTooLarge);
            // Its word, the bound given in the field's decimals of the system shown.
            EXPECT_EQ(w->StatusText(), w->RefusalHeldBy(e));
            EXPECT_TRUE(w->StatusText().startsWith(word.section('.', 0, 0))) << w->StatusText().toStdString();
            EXPECT_FALSE(w->StatusText().contains(kTrap));
            EXPECT_FALSE(w->HeldRefusal().isEmpty() && w->RefusalHeldBy(e).isEmpty());
            EXPECT_TRUE(ShowsNoResult());
            for (Grid* g : w->findChildren<Grid*>())
                for (int r = 0; r < g->RowCount(); ++r)
                    for (int col = 0; col < g->ColumnCount(); ++col)
                        if (g->Column(col).readOnly) {
                            EXPECT_EQ(g->CellText(r, col), "") << r << ", " << col;
                        }
            EXPECT_FALSE(w->btnPrint()->isEnabled());
        }
        // Accepted values went there and back.
        EXPECT_EQ(Entry(c.refused == 0 ? 1 : 0)->EditValue(), other);
        ASSERT_NO_FATAL_FAILURE(Type(e, c.fix));
        EXPECT_TRUE(w->RefusalHeldBy(e).isEmpty());
        EXPECT_FALSE(w->StatusText().startsWith(word.section('.', 0, 0))) << w->StatusText().toStdString();
        EXPECT_FALSE(w->StatusText().contains(kTrap));
        if (c.fixShowsTheResults) {
            EXPECT_EQ(w->StatusText(), ok);
            EXPECT_EQ(Shown(), before);
            EXPECT_TRUE(w->btnPrint()->isEnabled());
        }
        delete w.data();
    }
}

// A too-large word standing through a units switch gives the bound in the
// field's decimals of the system now shown, whether the switch was asked for
// through its action (the entry is not left) or its button (the press leaves
// the entry, which refuses again in the old system's form first).
TEST_F(RefusalWord, ATooLargeWordGivesTheBoundOfTheSystemShownAfterASwitch) {
    struct Case {
        const char* key;
        int entry;
        QString english, metric;
    };
    const Case cases[] = {
        {"StreetsVerticalCurves", 0,
         "Invalid value: too large. Values this entry takes lie between -10,000,000,000+00.00 and 10,000,000,000+00.00.",
         "Invalid value: too large. Values this entry takes lie between -1,000,000,000+000.000 and 1,000,000,000+000.000."},
        {"HydraulicsBackwaterFlow", 0, "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.00.",
         "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.000."},
    };
    for (const Case& c : cases) {
        for (const bool button : {false, true}) {
            SCOPED_TRACE(std::string(c.key) + (button ? " by the button" : " by the action"));
            ASSERT_NO_FATAL_FAILURE(Open(c.key));
            ValueEditor* e = Entry(c.entry);
            ASSERT_NO_FATAL_FAILURE(Type(e, kTooLarge));
            ASSERT_EQ(w->StatusText(), c.english);
            for (const char* system : {"miMetric", "miEnglish"}) {
                if (button) {
                    ClickAtPace(UnitsButton(system));
                } else {
                    w->UnitsAction(system)->trigger();
                    Settle(6);
                }
                const QString& word = QString(system) == "miMetric" ? c.metric : c.english;
                EXPECT_EQ(w->StatusText(), word) << system;
                EXPECT_EQ(w->RefusalHeldBy(e), word) << system;
            }
            delete w.data();
        }
    }
}

// A cell the row solver worked out is a figure of its row: a refusal in
// another cell of that row (a value too large, the cell keeping its old one;
// a value a refused key cut) empties it, and the cells the user typed stay.
TEST_F(RefusalWord, ARefusalInARowEmptiesWhatTheRowSolverWorkedOutThere) {
    struct Case {
        const char* key;
        std::vector<std::pair<int, QString>> typed;
        int solved;
        int refused;
        QString text;
    };
    const Case cases[] = {
        {"HydraulicsWeirs", {{1, "10"}, {2, "3.33"}, {3, "1"}}, 0, 1, kTooLarge},
        {"HydraulicsWeirs", {{1, "10"}, {2, "3.33"}, {3, "1"}}, 0, 3, "1e2"},
        {"HydraulicsEquivalentLengths", {{0, "12"}, {1, "0.013"}, {2, "0.5"}}, 3, 0, kTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " given " + c.text.toStdString());
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        Grid* grid = w->dxGrid1();
        for (const auto& [column, text] : c.typed) ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid, 0, column, text));
        ASSERT_FALSE(grid->CellText(0, c.solved).isEmpty()) << "the row solved nothing";
        ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid, 1, c.solved, "7"));
        const QStringList other = grid->RowTexts(1);
        QStringList kept = grid->RowTexts(0);
        ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid, 0, c.refused, c.text));
        kept[c.solved] = "";
        if (c.text != kTooLarge) kept[c.refused] = grid->CellText(0, c.refused);
        EXPECT_EQ(grid->RowTexts(0), kept);
        // A cell the user typed is no figure, in any row.
        EXPECT_EQ(grid->RowTexts(1), other);
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        delete w.data();
    }
}

// A button acts on its first click while a refused value stands, the units
// switch among them: the refused entry takes the focus back once the click
// has acted, never in the middle of it.
TEST_F(RefusalWord, AButtonActsOnItsFirstClickWhileARefusalStands) {
    struct Case {
        const char* key;
        int entry;
    };
    const Case cases[] = {
        {"HydraulicsPressureSurge", 0},    // Diameter
        {"StreetsSuperelevations", 0},     // Speed
        {"HydraulicsNaturalChannels", 1},  // Flow Rate
        {"HydraulicsBackwaterFlow", 0},    // Flowrate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        ValueEditor* e = Entry(c.entry);
        ASSERT_NO_FATAL_FAILURE(Type(e, kTooLarge));
        ASSERT_FALSE(w->RefusalHeldBy(e).isEmpty());
        ASSERT_TRUE(e->hasFocus());
        ClickAtPace(UnitsButton("miMetric"));
        EXPECT_FALSE(w->IsEnglish()) << "the first click did not switch";
        EXPECT_EQ(e->EditValue(), kTooLarge);
        EXPECT_FALSE(w->RefusalHeldBy(e).isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }, 1000));
        // Asked for through its action, as a menu or a shortcut asks.
        w->UnitsAction("miEnglish")->trigger();
        Settle(6);
        EXPECT_TRUE(w->IsEnglish());
        EXPECT_EQ(e->EditValue(), kTooLarge);
        EXPECT_FALSE(w->StatusText().contains(kTrap));
        delete w.data();
    }
    // An option chosen while a point holds its refused text.
    ASSERT_NO_FATAL_FAILURE(Open("MathInterpolation"));
    ASSERT_NO_FATAL_FAILURE(Type(Entry(0), kTooLarge));
    ASSERT_FALSE(w->RefusalHeldBy(Entry(0)).isEmpty());
    auto* option = w->findChild<QRadioButton*>("optHoldX");
    ASSERT_FALSE(option->isChecked());
    ClickAtPace(option);
    EXPECT_TRUE(option->isChecked()) << "the first click did not choose it";
}

}  // namespace
}  // namespace velmora::refusal_word_test
