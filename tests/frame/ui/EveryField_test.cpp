// Every entry and every cell of every calculator, in both systems, meets the
// same rules: a number beyond the largest shown, a paste longer than a field
// takes, typed letters and malformed numbers ("4..5") are refused, each with
// its own word in the status bar, and the field keeps its value; an angle
// with 60 minutes is refused with the angle message; a refusal's word stands
// over the Tab that follows it, whatever leaving the field runs; a refusal
// after a success leaves no result and nothing to print; an Add never copies
// a refused value. Each window is its own test, so the walk runs in parallel.
#include "WindowTestSupport.h"

#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

const QString kTooLarge = QStringLiteral("10000000000000");
const QString kTooLargeOdd = QStringLiteral("123456789012345");
const QString kLongPaste = QString(41, QChar('7'));
const QString kLetters = QStringLiteral("abc");
const QString kAngleMessage = QStringLiteral("Invalid Angle: Minutes and seconds must be less than 60.");
// Digits, points and minus signs that make no number.
const QStringList kMalformed = {"4..5", "12.312.3", "1-2", "-", ".", "1.2.", "--3"};
// A key no number field takes between two it takes: "13" is left.
const QString kRefusedKey = QStringLiteral("1e3");

// The word on a key the field does not take.
bool IsKeysWord(const QString& status) {
    return status.startsWith("This entry takes ") || status.startsWith("This cell takes ");
}
bool IsTooLargeWord(const QString& status, const char* field) {
    return status.startsWith("Invalid value: too large. ") && status.contains(QLatin1String(field));
}
// What a malformed number in the named field is refused with: the frame's
// word, or the kind's own check's where it has one.
QStringList NotANumberWords(const QString& kind, const QString& fieldName, const QString& text) {
    const QString name = FieldNameOf(fieldName);
    QStringList words{QString::fromStdString(NotANumberMessage(name.toStdString()))};
    const EntryCheck check = CheckEntry(kind.toStdString(), text.toStdString(), name.toStdString());
    if (check.outcome == EntryCheck::Refused) words << QString::fromStdString(check.message);
    return words;
}

struct WalkCase {
    std::string key;
    bool metric;
};

std::vector<WalkCase> Cases() {
    std::vector<WalkCase> cases;
    for (const ToolInfo& info : ToolTable())
        if (ToolHasFactory(QString::fromLatin1(info.key)))
            for (bool metric : {false, true}) cases.push_back({info.key, metric});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<WalkCase>& info) {
    return info.param.key + (info.param.metric ? "_Metric" : "_English");
}

// A number as a table shows it (thousands commas allowed): a result, not a caption.
bool IsNumberText(const QString& text) {
    bool ok = false;
    QString(text).remove(',').trimmed().toDouble(&ok);
    return ok;
}

bool IsAngleKind(const QString& kind) { return kind == "Angle" || kind == "PositiveAngle" || kind == "Bearing"; }

// A cell of a column whose caption names an angle holds one.
bool IsAngleColumn(const Grid* grid, int column) {
    const QString caption = grid->ColumnCaption(column);
    for (const char* word : {"Bearing", "Azimuth", "Delta", "Angle", "Deflection"})
        if (caption.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
    return false;
}

// The entries a user types into, in the window's order.
std::vector<ValueEditor*> InputEntries(ToolForm* w) {
    std::vector<ValueEditor*> found;
    for (ValueEditor* e : w->findChildren<ValueEditor*>())
        if (!e->IsResult() && e->isVisibleTo(w) && e->isEnabled() && !e->isReadOnly()) found.push_back(e);
    return found;
}

struct CellAt {
    Grid* grid;
    int row;
    int column;
};

// One cell of each column that takes typing (the first such row), in every
// grid the window shows.
std::vector<CellAt> InputCells(ToolForm* w) {
    std::vector<CellAt> found;
    for (Grid* g : w->findChildren<Grid*>()) {
        if (!g->isVisibleTo(w) || !g->isEnabled()) continue;
        for (int c = 0; c < g->ColumnCount(); ++c)
            for (int r = 0; r < std::min(g->RowCount(), 6); ++r)
                if (g->CellEditable(r, c)) {
                    found.push_back({g, r, c});
                    break;
                }
    }
    return found;
}

std::string Where(const ValueEditor* e, const QString& probe) {
    return QStringLiteral("%1 (%2) given %3").arg(e->objectName(), e->Tag(), probe).toStdString();
}
std::string Where(const CellAt& at, const QString& probe) {
    return QStringLiteral("%1 cell (%2, %3) \"%4\" given %5")
        .arg(at.grid->objectName())
        .arg(at.row)
        .arg(at.column)
        .arg(at.grid->ColumnCaption(at.column), probe)
        .toStdString();
}

class EveryField : public ::testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override {
        const WalkCase& c = GetParam();
        system_ = FormServices().defaultSystem;
        restart_ = FormServices().restartTool;
        FormServices().restartTool = nullptr;
        const bool metric = c.metric;
        FormServices().defaultSystem = [metric] { return metric ? 2 : 1; };
        w_ = test::OpenByKey<ToolForm>(QString::fromStdString(c.key));
        // A modal box (a row solver's own refusal) is answered as a user would.
        QObject::connect(&closer_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        closer_.start(20);
    }
    void TearDown() override {
        closer_.stop();
        delete w_.data();
        FormServices().defaultSystem = system_;
        FormServices().restartTool = restart_;
    }

    // A refusal's word: something in the status bar that is neither empty,
    // nor the success text, nor the wait for more entries.
    void ExpectRefusalWord(const std::string& where) const {
        const QString status = w_->StatusText();
        EXPECT_FALSE(status.isEmpty()) << where << ": nothing in the status bar";
        EXPECT_NE(status, w_->Declaration().successText) << where;
        EXPECT_NE(status, w_->Declaration().guardText) << where;
    }

    // The status bar holds the refusal's own word (`what` names it).
    void ExpectWord(const std::function<bool(const QString&)>& is, const char* what, const std::string& where) const {
        const QString status = w_->StatusText();
        EXPECT_TRUE(is(status)) << where << ": the status bar says \"" << status.toStdString() << "\", not " << what;
    }

    // The status bar holds the word a malformed number gets in this field,
    // or the word on a key of it the field does not take.
    void ExpectNotANumberWord(const QString& kind, const QString& name, const QString& text, const std::string& where) {
        const QStringList words = NotANumberWords(kind, name, text);
        ExpectWord([&](const QString& s) { return IsKeysWord(s) || words.contains(s); },
                   "that it is not a number", where);
    }

    // No result stands (a refusal or a held word is no answer to report).
    // With copiesAllowed, a result field showing what an entry holds (a
    // window's copy of its entries) is no result.
    void ExpectNoResult(const std::string& where, bool copiesAllowed = false) const {
        EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where << ": Print enabled";
        QStringList entered;
        if (copiesAllowed)
            for (ValueEditor* e : InputEntries(w_)) entered << e->EditValue();
        for (ValueEditor* r : w_->findChildren<ValueEditor*>()) {
            const bool solved = !r->IsResult() && r->IsSolved() && (!r->isEnabled() || r->IsLocked());
            // Words a window writes beside its results (a mode, a heading) are
            // no result, nor is a copy of what an entry took.
            if ((r->IsResult() && !entered.contains(r->EditValue())) || solved) {
                EXPECT_FALSE(IsNumberText(r->EditValue()))
                    << where << ": " << r->objectName().toStdString() << " still shows \"" << r->EditValue().toStdString()
                    << "\"";
            }
        }
        for (Grid* g : w_->findChildren<Grid*>()) {
            if (g->HasEditableColumn()) continue;
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColumnCount(); ++c)
                    EXPECT_FALSE(IsNumberText(g->CellText(r, c)))
                        << where << ": " << g->objectName().toStdString() << " cell (" << r << ", " << c
                        << ") still shows \"" << g->CellText(r, c).toStdString() << "\"";
        }
    }

    // An entry refused: either its old value back, or the refused text held
    // for correction with the refusal standing (no calculation takes it).
    void ExpectEntryKept(ValueEditor* e, const QString& old, const std::string& where) const {
        if (e->EditValue() == old) return;
        EXPECT_FALSE(w_->RefusalHeldBy(e).isEmpty())
            << where << ": took \"" << e->EditValue().toStdString() << "\" in place of \"" << old.toStdString() << "\"";
    }

    void TypeIntoEntry(ValueEditor* e, const QString& text) {
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        test::Settle(6);
    }

    void PasteIntoEntry(ValueEditor* e, const QString& text) {
        QApplication::clipboard()->setText(text);
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        test::Settle(4);
    }

    // Puts an entry back as it was before a probe, the refusal gone with it.
    void Restore(ValueEditor* e, const QString& old) {
        if (e->EditValue() != old) e->SetEditValue(old);
        test::Settle(2);
    }

    void OpenCell(const CellAt& at) {
        at.grid->setFocus(Qt::OtherFocusReason);
        at.grid->SetFocusedRow(at.row);
        at.grid->SetFocusedColumn(at.column);
        test::Settle(2);
    }

    void TypeIntoCell(const CellAt& at, const QString& text) {
        OpenCell(at);
        for (QChar ch : text)
            if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QString(ch));
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Return);
        test::Settle(6);
        CloseCellEditor(at);
    }

    void PasteIntoCell(const CellAt& at, const QString& text) {
        QApplication::clipboard()->setText(text);
        OpenCell(at);
        QTest::keyClick(at.grid, Qt::Key_F2);
        test::Settle(2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && at.grid->isAncestorOf(editor)) << Where(at, "F2");
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        test::Settle(4);
        CloseCellEditor(at);
    }

    // An editor still open is left with Escape, so the next probe starts closed.
    void CloseCellEditor(const CellAt& at) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != at.grid && at.grid->isAncestorOf(focus)) QTest::keyClick(focus, Qt::Key_Escape);
        test::Settle(2);
    }

    void RestoreCell(const CellAt& at, const QString& old) {
        if (at.grid->CellValue(at.row, at.column) != old) at.grid->SetCellValue(at.row, at.column, old);
    }

    // Each cell of the window given the text one way: a refusal's word, the cell as it was.
    // `is` tells the refusal's own word; what it names it.
    void ProbeCells(const QString& text, const std::function<void(const CellAt&)>& give,
                    const std::function<bool(const QString&, const CellAt&)>& is, const char* what) {
        for (const CellAt& at : InputCells(w_)) {
            if (!w_) return;
            const std::string where = Where(at, text.left(16));
            const QString old = at.grid->CellValue(at.row, at.column);
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(give(at)) << where;
            if (!w_) return;
            ExpectRefusalWord(where);
            ExpectWord([&](const QString& s) { return is(s, at); }, what, where);
            EXPECT_EQ(at.grid->CellValue(at.row, at.column), old) << where;
            RestoreCell(at, old);
        }
    }

    // Fills every empty entry with plain numbers and calculates until the
    // window succeeds; false when none of the fills gives a success.
    bool Succeed() {
        for (const char* value : {"10", "100", "2", "1000", "0.5", "5"}) {
            for (ValueEditor* e : InputEntries(w_)) {
                if (!w_) return false;
                if (!e->isEnabled() || e->isReadOnly()) continue;
                e->setFocus(Qt::TabFocusReason);
                e->selectAll();
                e->insert(value);
                QTest::keyClick(e, Qt::Key_Tab);
                test::Settle(3);
            }
            if (!w_) return false;
            if (QPushButton* calc = w_->btnCalculate(); calc && calc->isVisibleTo(w_) && calc->isEnabled())
                QTest::mouseClick(calc, Qt::LeftButton);
            test::Settle(4);
            if (w_ && w_->btnPrint()->isEnabled() && w_->HeldRefusal().isEmpty() && w_->Calculated()) return true;
        }
        return false;
    }

    QPointer<ToolForm> w_;
    QTimer closer_;
    std::function<int()> system_;
    std::function<void(QWidget*)> restart_;
};

TEST_P(EveryField, EntriesRefuseTooLargeAndLongPastes) {
    ASSERT_TRUE(w_);
    for (ValueEditor* e : InputEntries(w_)) {
        const QString old = e->EditValue();
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, kTooLarge));
        // An angle's own range check speaks first ("Must be less than 360").
        if (!IsAngleKind(e->Tag()))
            ExpectWord([](const QString& s) { return IsTooLargeWord(s, "entry"); }, "the too-large word", Where(e, kTooLarge));
        ExpectEntryKept(e, old, Where(e, kTooLarge));
        Restore(e, old);

        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(e, kLongPaste));
        ExpectWord([](const QString& s) { return s.startsWith("The pasted text \"") && s.contains(" is longer than "); },
                   "the too-long paste word", Where(e, "a pasted 41-digit number"));
        EXPECT_EQ(e->EditValue(), old) << Where(e, "a pasted 41-digit number");
        Restore(e, old);

        if (IsAngleKind(e->Tag())) {
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, "10.6000"));
            EXPECT_EQ(w_->StatusText(), kAngleMessage) << Where(e, "10.6000");
            ExpectEntryKept(e, old, Where(e, "10.6000"));
            Restore(e, old);
        }
    }
}

TEST_P(EveryField, EntriesRefuseTypedLetters) {
    ASSERT_TRUE(w_);
    for (ValueEditor* e : InputEntries(w_)) {
        const QString old = e->EditValue();
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, kLetters));
        ExpectWord(IsKeysWord, "the word on the keys it takes", Where(e, kLetters));
        ExpectEntryKept(e, old, Where(e, kLetters));
        Restore(e, old);
    }
}

TEST_P(EveryField, EntriesRefuseMalformedNumbers) {
    ASSERT_TRUE(w_);
    for (ValueEditor* e : InputEntries(w_)) {
        const QString old = e->EditValue();
        for (const QString& text : kMalformed) {
            const std::string where = Where(e, text);
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
            ASSERT_TRUE(w_);
            ExpectNotANumberWord(e->Tag(), e->accessibleName(), text, where);
            // A key it does not take leaves the rest, which may be a number.
            if (!IsKeysWord(w_->StatusText())) ExpectEntryKept(e, old, where);
            ExpectNoResult(where, true);
            Restore(e, old);
        }
    }
}

// A key an entry or cell refused is said, and its word stands over the Tab
// or Enter that follows, whatever leaving the field runs; nothing is shown
// as worked from the digits the field kept.
TEST_P(EveryField, ARefusedKeysWordStandsOverTheLeave) {
    ASSERT_TRUE(w_);
    for (ValueEditor* e : InputEntries(w_)) {
        const QString old = e->EditValue();
        const std::string where = Where(e, kRefusedKey);
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, kRefusedKey));
        ASSERT_TRUE(w_);
        // The digits left may be refused as a value of their own, which then speaks.
        const QString held = w_->RefusalHeldBy(e);
        ExpectWord([&](const QString& s) { return IsKeysWord(s) || (!held.isEmpty() && s == held); },
                   "the word on the refused key", where);
        ExpectNoResult(where, true);
        Restore(e, old);
    }
    for (const CellAt& at : InputCells(w_)) {
        const QString old = at.grid->CellValue(at.row, at.column);
        const std::string where = Where(at, kRefusedKey);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, kRefusedKey));
        ASSERT_TRUE(w_);
        ExpectWord([](const QString& s) { return IsKeysWord(s); }, "the word on the refused key", where);
        ExpectNoResult(where);
        RestoreCell(at, old);
    }
}

TEST_P(EveryField, CellsRefuseMalformedNumbers) {
    ASSERT_TRUE(w_);
    for (const QString& text : kMalformed) {
        for (const CellAt& at : InputCells(w_)) {
            const std::string where = Where(at, text);
            const QString old = at.grid->CellValue(at.row, at.column);
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, text));
            ASSERT_TRUE(w_);
            const QString word = QString::fromStdString(NotANumberMessage(QuantityNameOf(at.grid->ColumnCaption(at.column)).toStdString()));
            ExpectWord([&](const QString& s) { return IsKeysWord(s) || s == word; }, "that it is not a number", where);
            if (!IsKeysWord(w_->StatusText())) {
                EXPECT_EQ(at.grid->CellValue(at.row, at.column), old) << where;
            }
            ExpectNoResult(where);
            RestoreCell(at, old);
        }
    }
}

// An action that copies or calculates from the entries (an Add, an Add to
// List, a custom station's "+") copies nothing an entry refused.
TEST_P(EveryField, AddActionsTakeOnlyAcceptedValues) {
    ASSERT_TRUE(w_);
    std::vector<QAbstractButton*> adds;
    for (QAbstractButton* b : w_->findChildren<QAbstractButton*>())
        if ((b->objectName().startsWith("btnAdd") || b->objectName().startsWith("cmdAdd")) && b->isVisibleTo(w_))
            adds.push_back(b);
    if (adds.empty()) return;
    Succeed();
    ASSERT_TRUE(w_);
    const auto holds = [this](const QString& typed, const QString& shown) {
        for (Grid* g : w_->findChildren<Grid*>())
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColumnCount(); ++c)
                    if (g->CellValue(r, c).contains(typed) || g->CellText(r, c).contains(shown)) return true;
        for (QListWidget* list : w_->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text().contains(typed) || list->item(i)->text().contains(shown)) return true;
        return false;
    };
    for (QAbstractButton* add : adds) {
        for (ValueEditor* e : InputEntries(w_)) {
            // An angle shows its value in another form than it is typed in:
            // putting it back behind the focus is no user's step (the angle
            // probes above cover its refusals).
            if (IsAngleKind(e->Tag())) continue;
            for (const auto& [typed, shown] : {std::pair<QString, QString>{kTooLarge, "10,000,000,000,000"},
                                               std::pair<QString, QString>{"4..5", "4..5"}}) {
                if (!w_ || !e->isVisibleTo(w_) || !e->isEnabled()) break;
                const QString old = e->EditValue();
                const std::string where = Where(e, typed) + " then " + add->objectName().toStdString();
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, typed));
                if (add->isEnabled() && add->isVisibleTo(w_)) QTest::mouseClick(add, Qt::LeftButton);
                test::Settle(4);
                ASSERT_TRUE(w_);
                EXPECT_FALSE(holds(typed, shown)) << where << ": the refused value was copied";
                ExpectRefusalWord(where);
                EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where << ": Print enabled";
                Restore(e, old);
            }
        }
    }
}

TEST_P(EveryField, CellsRefuseTooLargeAndLongPastes) {
    ASSERT_TRUE(w_);
    for (const CellAt& at : InputCells(w_))
        EXPECT_TRUE(at.grid->Column(at.column).numeric) << Where(at, "nothing") << ": a cell that takes typing is no number";
    const auto tooLarge = [](const QString& s, const CellAt&) { return IsTooLargeWord(s, "cell"); };
    ProbeCells(kTooLarge, [this](const CellAt& at) { TypeIntoCell(at, kTooLarge); }, tooLarge, "the too-large word");
    ProbeCells(kTooLargeOdd, [this](const CellAt& at) { TypeIntoCell(at, kTooLargeOdd); }, tooLarge, "the too-large word");
    ProbeCells(kLongPaste, [this](const CellAt& at) { PasteIntoCell(at, kLongPaste); },
               [](const QString& s, const CellAt&) { return s.startsWith("The pasted text \"") && s.contains(" is longer than "); },
               "the too-long paste word");
}

TEST_P(EveryField, CellsRefuseTypedAndPastedLetters) {
    ASSERT_TRUE(w_);
    ProbeCells(kLetters, [this](const CellAt& at) { TypeIntoCell(at, kLetters); },
               [](const QString& s, const CellAt&) { return IsKeysWord(s); }, "the word on the keys it takes");
    ProbeCells("12\t5", [this](const CellAt& at) { PasteIntoCell(at, "12\t5"); },
               [](const QString& s, const CellAt&) { return s.startsWith("The pasted text \"") && s.contains(" is not a number for "); },
               "the word on a paste that is no number");
}

// The editing shortcuts reach every cell editor, whatever keys its column takes.
TEST_P(EveryField, EditingKeysWorkInEveryCell) {
    ASSERT_TRUE(w_);
    for (const CellAt& at : InputCells(w_)) {
        const std::string where = Where(at, "the editing keys");
        const QString old = at.grid->CellValue(at.row, at.column);
        OpenCell(at);
        QTest::keyClick(at.grid, Qt::Key_F2);
        test::Settle(2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && at.grid->isAncestorOf(editor)) << where;
        editor->clear();
        QTest::keyClicks(editor, "12");
        ASSERT_EQ(editor->text(), "12") << where;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(editor->selectedText(), "12") << where << ": Ctrl+A";
        QApplication::clipboard()->clear();
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "12") << where << ": Ctrl+C";
        QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(editor->text(), "") << where << ": Ctrl+X";
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(editor->text(), "12") << where << ": Ctrl+V";
        QTest::keyClicks(editor, "3");
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor->text(), "12") << where << ": Ctrl+Z";
        QTest::keyClick(editor, Qt::Key_Escape);
        test::Settle(2);
        RestoreCell(at, old);
    }
}

TEST_P(EveryField, AngleCellsRefuseSixtyMinutes) {
    ASSERT_TRUE(w_);
    for (const CellAt& at : InputCells(w_)) {
        if (!IsAngleColumn(at.grid, at.column)) continue;
        const QString old = at.grid->CellValue(at.row, at.column);
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, "10.6000"));
        EXPECT_EQ(w_->StatusText(), kAngleMessage) << Where(at, "10.6000");
        EXPECT_EQ(at.grid->CellValue(at.row, at.column), old) << Where(at, "10.6000");
        RestoreCell(at, old);
    }
}

TEST_P(EveryField, RefusalAfterSuccessLeavesNoResult) {
    ASSERT_TRUE(w_);
    if (!Succeed()) return;  // a window no plain fill satisfies is covered by its own tests
    const std::vector<ValueEditor*> entries = InputEntries(w_);
    ASSERT_FALSE(entries.empty());
    ValueEditor* e = entries.front();
    ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, kTooLarge));
    ASSERT_TRUE(w_);
    std::string where = Where(e, kTooLarge) + " after a success";
    ExpectRefusalWord(where);
    ExpectWord([](const QString& s) { return IsTooLargeWord(s, "entry"); }, "the too-large word", where);
    ExpectNoResult(where);

    // A malformed number and a refused key, each after a success of its own.
    Restore(e, QString());
    if (!Succeed()) return;
    ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, "4..5"));
    ASSERT_TRUE(w_);
    where = Where(e, "4..5") + " after a success";
    ExpectNotANumberWord(e->Tag(), e->accessibleName(), "4..5", where);
    ExpectNoResult(where);
    Restore(e, QString());
    if (!Succeed()) return;
    ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, kRefusedKey));
    ASSERT_TRUE(w_);
    where = Where(e, kRefusedKey) + " after a success";
    const QString held = w_->RefusalHeldBy(e);
    ExpectWord([&](const QString& s) { return IsKeysWord(s) || (!held.isEmpty() && s == held); },
               "the word on the refused key", where);
    ExpectNoResult(where, true);
}

// In a window whose cells recalculate as they are left, each refusal in a
// cell after a success stands, with nothing shown beside it.
TEST_P(EveryField, CellRefusalAfterSuccessLeavesNoResult) {
    ASSERT_TRUE(w_);
    const std::vector<CellAt> cells = InputCells(w_);
    if (cells.empty() || !Succeed()) return;
    for (const CellAt& at : cells) {
        for (const QString& text : {kTooLarge, QString("4..5"), kRefusedKey}) {
            if (!Succeed()) return;
            const QString old = at.grid->CellValue(at.row, at.column);
            const std::string where = Where(at, text) + " after a success";
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, text));
            ASSERT_TRUE(w_);
            ExpectRefusalWord(where);
            ExpectNoResult(where);
            RestoreCell(at, old);
        }
    }
}

// Windows whose success needs their grid filled, with a fill that succeeds:
// each refusal in a cell after that success stands, with nothing beside it,
// the cell keeps its value, and the value it kept calculates again.
TEST_P(EveryField, CellRefusalAfterAGridSuccessLeavesNoResult) {
    ASSERT_TRUE(w_);
    if (GetParam().key != "HydraulicsNaturalChannels") return;
    // A triangle solved for its depth.
    const QList<QStringList> triangle = {{"0", "10", ".035"}, {"10", "0", ".035"}, {"20", "10", ".035"}};
    Grid* grid = w_->dxGrid1();
    const auto succeed = [&] {
        for (int r = 0; r < triangle.size(); ++r) grid->SetRowValues(r, triangle[r]);
        TypeIntoEntry(w_->dxSpinEdit1(1), "49.07");
        TypeIntoEntry(w_->dxSpinEdit1(2), "0.001");
        return w_->StatusText() == w_->Declaration().successText && w_->btnPrint()->isEnabled() &&
               !w_->dxSpinEdit1(0)->EditValue().isEmpty();
    };
    struct Probe {
        int row, column;
        QString typed;
        std::function<bool(const QString&)> word;
    };
    const Probe probes[] = {
        {1, 1, kTooLarge, [](const QString& s) { return IsTooLargeWord(s, "cell"); }},
        {0, 2, "4..5", [](const QString& s) { return s == "Invalid Manning's N: Must be numeric."; }},
        {2, 0, "2e0", [](const QString& s) { return IsKeysWord(s); }},
        {1, 1, "--3", [](const QString& s) { return s.endsWith(": Must be numeric."); }},
    };
    for (const Probe& p : probes) {
        ASSERT_TRUE(succeed()) << w_->StatusText().toStdString();
        const CellAt at{grid, p.row, p.column};
        const std::string where = Where(at, p.typed) + " after a depth solve";
        const QString old = grid->CellValue(p.row, p.column);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, p.typed));
        ASSERT_TRUE(w_);
        ExpectWord(p.word, "the refusal's own word", where);
        EXPECT_EQ(w_->dxSpinEdit1(0)->EditValue(), "") << where << ": the solved depth stays";
        ExpectNoResult(where, true);
        // The refused key left "20", which the cell took; the others kept their value.
        if (p.typed != "2e0") {
            EXPECT_EQ(grid->CellValue(p.row, p.column), old) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryField, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace velmora
