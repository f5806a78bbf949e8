// Every field of every calculator after a success (each window brought to
// one by its fill, see EveryFieldFills.h; a window its fill does not satisfy
// fails): a refusal leaves no result and nothing to print, in a window that
// works row by row it leaves the other rows, and in an entry that feeds only
// the next Add it leaves every figure and takes Print only until its fix; a refused key's word
// stands over the leave, over a click back into the field and over another
// field typed over with its own value, with nothing worked from the cut
// value, until another field is changed, and the cut value commits in its
// column's format; the fix of a refused field takes the
// word away and, where the window calculates as its fields are left, brings
// the results back; a paste refused whole leaves the field as typed, so its
// leave calculates as usual beside the word, and one on a chosen cell
// changes nothing; a value a refused key cut changes no other field; Escape
// is no fix; focus alone changes nothing, not even a solved value's digits.
// No figure stands beside a refusal or a cut value, nor do those a grid
// works beside its typed columns.
#include "EveryFieldWalk.h"

namespace velmora::everyfield {
namespace {

// Every field open after a success, in every calculator.

class AfterASuccess : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
        entries_ = static_cast<int>(InputEntries(w_).size());
        cells_ = static_cast<int>(InputCells(w_).size());
        ASSERT_GT(entries_ + cells_, 0) << "its success leaves no field to type into";
    }
    // What refuses a value after a success: a malformed number in every
    // field; a number too large as well in the first entry and cell (it takes
    // the same refusal steps, which the walks before a success hold every
    // field to).
    static QStringList ProbesOf(int field) {
        return field == 0 ? QStringList{kTooLarge, kMalformed.front()} : QStringList{kMalformed.front()};
    }

    // Another field than the entry (index `entry`) or cell (`cell`) typed over
    // with its own value leaves the word and what `nothingShown` holds; then
    // that field changed takes the word. In a window with no other field, a
    // button pressed takes it.
    void ExpectWordUntilAChange(const QString& word, int entry, int cell,
                                const std::function<void(const std::string&)>& nothingShown, const std::string& where) {
        const std::string elsewhere = ActElsewhere(entry, cell);
        ASSERT_FALSE(elsewhere.empty()) << where << ": no other field or button";
        if (elsewhere.rfind("a press", 0) == 0) {
            EXPECT_NE(w_->StatusText(), word) << where << ": the word stands after " << elsewhere;
            return;
        }
        EXPECT_EQ(w_->StatusText(), word) << where << ": the word went with " << elsewhere << ", which changes nothing";
        nothingShown(elsewhere);
        ChangeElsewhere(entry, cell, [&](const std::string& changed) {
            EXPECT_NE(w_->StatusText(), word) << where << ": the word stands after " << changed;
        });
    }

    int entries_ = 0;
    int cells_ = 0;
};

// A refused value leaves no result and nothing to print; in a window that
// works row by row, a cell's refusal leaves the other rows theirs; in an
// entry that feeds only the next Add it leaves every figure as it was, Print
// off until the fix. Its word
// outlives no fix: the value the field held before, typed and left, takes the
// word out of the status bar, and the window shows what it shows for the
// values in its fields: where leaving the field calculates, what that leave
// shows; in a window that calculates as its entries are left, its results and
// Print as they were. (A text whose keys the field does not take is cut
// rather than refused, and what the cut value did stays.)
TEST_P(AfterASuccess, ARefusalLeavesNoResultUntilItsFix) {
    const Shown before = ShownNow();
    const bool windowCalculates = EntriesCalculateWhenLeft();
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const QString old = EditingText(e);
        const Leave leave = LookAt([&] { TypeIntoEntry(e, old); });
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        for (const QString& text : ProbesOf(i)) {
            e = EntryAt(i);
            ASSERT_TRUE(e);
            const QString shown = e->EditValue();
            const std::string where = Where(e, text) + " after a success";
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
            ASSERT_TRUE(w_);
            if (text != kTooLarge) {
                ExpectNotANumberWord(e, text, where);
            } else if (IsAngleKind(e->Tag())) {
                // An angle's own range check speaks first, in its window's words.
                const QString held = w_->RefusalHeldBy(e);
                EXPECT_FALSE(held.isEmpty()) << where << ": not refused";
                EXPECT_EQ(w_->StatusText(), held) << where;
            } else {
                ExpectWord([](const QString& s) { return IsTooLargeWord(s, "entry"); }, "the too-large word", where);
            }
            const QString word = w_->StatusText();
            // A key it does not take leaves the rest, which may be a number.
            if (!IsKeysWord(word)) ExpectEntryKept(e, shown, where);
            ExpectNoResultOf(e, before, where);

            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, old));
            const std::string fixed = where + ", then " + old.toStdString();
            EXPECT_NE(w_->StatusText(), word) << fixed << ": the refusal's word outlived the fix";
            if (FeedsOnlyTheNextAdd(e)) {
                // It took nothing: the fix gives back only Print.
                EXPECT_EQ(ShownNow(), before) << fixed << ": not as before the refusal";
            } else if (IsKeysWord(word)) {
                // Cut, not refused.
            } else if (leave.calculates) {
                EXPECT_EQ(ShownNow(), leave.shown) << fixed << ": the leave did not calculate as it does";
            } else if (windowCalculates) {
                EXPECT_EQ(ShownNow(), before) << fixed << ": the results are not back as they were";
            }
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        }
    }
    for (int j = 0; j < cells_; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        OpenCell(*at);
        const Leave leave = LookAt([&] { TypeIntoCell(*at, old); });
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        for (const QString& text : ProbesOf(j)) {
            at = CellAtIndex(j);
            ASSERT_TRUE(at);
            const QString value = at->grid->CellValue(at->row, at->column);
            const QList<QStringList> rows = RowsOf(at->grid);
            const std::string where = Where(*at, text) + " after a success";
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, text));
            ASSERT_TRUE(w_);
            if (text == kTooLarge)
                ExpectWord([](const QString& s) { return IsTooLargeWord(s, "cell"); }, "the too-large word", where);
            else
                ExpectCellNotANumberWord(*at, where);
            const QString word = w_->StatusText();
            if (!IsKeysWord(word)) {
                EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where;
            }
            ExpectNoResultBeside(*at, rows, where);

            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, old));
            const std::string fixed = where + ", then " + old.toStdString();
            EXPECT_NE(w_->StatusText(), word) << fixed << ": the refusal's word outlived the fix";
            if (leave.calculates && !IsKeysWord(word)) {
                EXPECT_EQ(ShownNow(), leave.shown) << fixed << ": the edit did not calculate as it does";
            }
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        }
    }
}

// A refused key's word stands over the leave that follows, over a click
// back into the field and over another field typed over with the value it
// holds, and nothing is worked from the value it cut; once another field is
// changed (a button pressed, where there is none), the word goes. The cut
// value commits in its column's format, as the same value typed whole does.
TEST_P(AfterASuccess, ARefusedKeysWordStandsUntilAnotherFieldChanges) {
    const Shown before = ShownNow();
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const QString old = EditingText(e);
        const std::string where = Where(e, kRefusedKey) + " after a success";
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, kRefusedKey));
        ASSERT_TRUE(w_);
        // The digits left may be refused as a value of their own, which then speaks.
        const QString held = w_->RefusalHeldBy(e);
        const QString word = w_->StatusText();
        ExpectWord([&](const QString& s) { return IsKeysWord(s) || (!held.isEmpty() && s == held); },
                   "the word on the refused key", where);
        ExpectNoResultOf(e, before, where);
        QTest::mouseClick(e, Qt::LeftButton);
        test::Settle(4);
        EXPECT_EQ(w_->StatusText(), word) << where << ", then a click back into it";
        ExpectNoResultOf(e, before, where + ", then a click back into it");
        if (held.isEmpty()) ExpectWordUntilAChange(word, i, -1, [&](const std::string& after) {
            ExpectNoResultOf(e, before, where + ", then " + after);
        }, where);
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
    }
    for (int j = 0; j < cells_; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        const QList<QStringList> rows = RowsOf(at->grid);
        const std::string where = Where(*at, kRefusedKey) + " after a success";
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, kRefusedKey));
        ASSERT_TRUE(w_);
        const QString word = w_->StatusText();
        const QString cut = at->grid->CellText(at->row, at->column);
        ExpectWord(IsKeysWord, "the word on the refused key", where);
        ExpectNoResultBeside(*at, rows, where);
        ClickCell(*at);
        EXPECT_EQ(w_->StatusText(), word) << where << ", then a click back into it";
        ExpectNoResultBeside(*at, rows, where + ", then a click back into it");
        ExpectWordUntilAChange(word, -1, j, [&](const std::string& after) {
            ExpectNoResultBeside(*CellAtIndex(j), rows, where + ", then " + after);
        }, where);
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));

        at = CellAtIndex(j);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, kCutValue));
        // Typed whole, the value may take its row elsewhere (a table kept in order): it is found there.
        int typedRow = at->row;
        for (int r = 0; r < at->grid->RowCount(); ++r)
            if (at->grid->CellValue(r, at->column) == kCutValue) typedRow = r;
        EXPECT_EQ(cut, at->grid->CellText(typedRow, at->column))
            << where << ": the cut value shows otherwise than " << kCutValue.toStdString() << " typed whole";
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
    }
}

// A paste refused whole leaves the field as the user typed it: its word stands
// over the leave that follows, and where leaving the field calculates, the
// window shows what that leave shows, with Print enabled.
TEST_P(AfterASuccess, ARefusedPasteLeavesAnOrdinaryLeave) {
    const Shown before = ShownNow();
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const QString old = EditingText(e);
        const std::string where = Where(e, "a pasted 41-digit number") + " after a success, then Tab";
        const Leave leave = LookAt([&] {
            test::FocusEntry(e);
            QTest::keyClick(e, Qt::Key_Tab);
            test::Settle(6);
        });
        const QString left = e->EditValue();
        ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(e, kLongPaste));
        QTest::keyClick(e, Qt::Key_Tab);
        test::Settle(6);
        ASSERT_TRUE(w_);
        ExpectWord(IsLongPasteWord, "the too-long paste word", where);
        EXPECT_EQ(e->EditValue(), left) << where;
        if (FeedsOnlyTheNextAdd(e)) {
            // Print waits for the entry's next accepted value.
            ExpectNoResultOf(e, leave.shown, where);
        } else if (leave.calculates) {
            EXPECT_EQ(ShownNow(), leave.shown) << where << ": the leave did not calculate as it does";
        }
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
    }
    for (int j = 0; j < cells_; ++j) {
        const std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        const std::string where = Where(*at, "a pasted 41-digit number") + " after a success, then Enter";
        const Leave leave = LookAt([&] {
            if (QLineEdit* editor = OpenCellEditor(*at)) QTest::keyClick(editor, Qt::Key_Return);
            test::Settle(6);
            CloseCellEditor(*at);
        });
        const QString left = at->grid->CellValue(at->row, at->column);
        ASSERT_NO_FATAL_FAILURE(PasteIntoCell(*at, kLongPaste, Qt::Key_Return));
        ASSERT_TRUE(w_);
        ExpectWord(IsLongPasteWord, "the too-long paste word", where);
        EXPECT_EQ(at->grid->CellValue(at->row, at->column), left) << where;
        if (leave.calculates) {
            EXPECT_EQ(ShownNow(), leave.shown) << where << ": the leave did not calculate as it does";
        }
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
    }
}

// A paste refused whole changes nothing, whichever way it arrives: onto a
// cell chosen but not opened (Ctrl+V on the grid), it is refused with its
// word, the cell keeps its value, and after the Tab that follows the window
// shows what it showed, its word standing.
TEST_P(AfterASuccess, ARefusedPasteOnAChosenCellChangesNothing) {
    const Shown before = ShownNow();
    const auto pasteThenTab = [this](const CellAt& at, const QString& text) {
        QApplication::clipboard()->setText(text);
        OpenCell(at);
        ASSERT_EQ(QApplication::focusWidget(), at.grid) << Where(at, text) << ": the cell is not chosen";
        if (!text.isEmpty()) QTest::keyClick(at.grid, Qt::Key_V, Qt::ControlModifier);
        test::Settle(4);
    };
    for (int j = 0; j < cells_; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        // Where choosing the cell is a window's own step (a row copied into the
        // entries), the paste is held to what choosing it and Tab show.
        Shown expected = before;
        if (OpenFaultIn(FieldOf(*at), Check::FocusChangesNothing)) {
            ASSERT_NO_FATAL_FAILURE(pasteThenTab(*at, {}));
            QTest::keyClick(at->grid, Qt::Key_Tab);
            test::Settle(6);
            expected = ShownNow();
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
            at = CellAtIndex(j);
        }
        const std::string where = Where(*at, kNoNumberPaste) + " pasted on the chosen cell after a success";
        const QString value = at->grid->CellValue(at->row, at->column);
        const QString word = PasteRefusalText(kNoNumberPaste, QuantityNameOf(at->grid->ColumnCaption(at->column)));
        ASSERT_NO_FATAL_FAILURE(pasteThenTab(*at, kNoNumberPaste));
        ASSERT_TRUE(w_);
        EXPECT_EQ(w_->StatusText(), word) << where;
        EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::Settle(6);
        ASSERT_TRUE(w_);
        EXPECT_EQ(w_->StatusText(), word) << where << ", then Tab";
        EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where << ", then Tab";
        EXPECT_EQ(ShownNow(), expected) << where << ", then Tab";
        CloseCellEditor(*at);
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
    }
}

// A paste of nothing (an empty clipboard) changes nothing and says nothing,
// over a selected entry, onto a chosen cell (which stays closed) and in a
// cell's open editor: no beep, no word, the field as it was, and what the
// window showed with Print stands.
TEST_P(AfterASuccess, AnEmptyPasteChangesNothing) {
    int beeps = 0;
    const std::function<void()> beep = Hooks().beep;
    Hooks().beep = [&beeps] { ++beeps; };
    struct PutBack {
        std::function<void()> beep;
        ~PutBack() { Hooks().beep = beep; }
    } putBack{beep};
    QApplication::clipboard()->clear();
    // What the window shows and says as the field is chosen, which the paste keeps.
    const auto expectKept = [this, &beeps](const Shown& shown, const QString& status, const std::string& where) {
        EXPECT_EQ(beeps, 0) << where << ": a beep";
        EXPECT_EQ(w_->StatusText(), status) << where;
        EXPECT_EQ(ShownNow(), shown) << where;
    };
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
        e->selectAll();
        const QString held = e->text();
        const Shown shown = ShownNow();
        const QString status = w_->StatusText();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        test::Settle(4);
        const std::string where = Where(e, "an empty paste");
        EXPECT_EQ(e->text(), held) << where;
        EXPECT_EQ(e->selectedText(), held) << where;
        expectKept(shown, status, where);
    }
    for (int j = 0; j < cells_; ++j) {
        const std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        OpenCell(*at);
        ASSERT_EQ(QApplication::focusWidget(), at->grid) << Where(*at, "an empty paste") << ": the cell is not chosen";
        const QString value = at->grid->CellValue(at->row, at->column);
        const Shown shown = ShownNow();
        const QString status = w_->StatusText();
        QTest::keyClick(at->grid, Qt::Key_V, Qt::ControlModifier);
        test::Settle(4);
        std::string where = Where(*at, "an empty paste") + " on the chosen cell";
        EXPECT_EQ(QApplication::focusWidget(), at->grid) << where << ": its editor opened";
        EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where;
        expectKept(shown, status, where);
        QLineEdit* editor = OpenCellEditor(*at);
        ASSERT_TRUE(editor) << where;
        editor->selectAll();
        const QString held = editor->text();
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        test::Settle(4);
        where = Where(*at, "an empty paste") + " in its open editor";
        EXPECT_EQ(editor->text(), held) << where;
        EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where;
        expectKept(shown, status, where);
        CloseCellEditor(*at);
    }
}

// A value a refused key cut ("1e3" left as 13) changes only its own field:
// no rule of the window (a cell that takes another's value when it is
// greater, a row kept in order, an entry or result copied from it) reads it,
// and typing the old value back leaves the others as they were too. The
// other fields are held to what the same keys with the field's own value
// leave them (where the focus moves on to another row, a window may show that
// row in its entries).
TEST_P(AfterASuccess, ACutValueChangesOnlyItsField) {
    const Shown before = ShownNow();
    const auto results = [this] {
        Held held;
        for (ValueEditor* r : w_->findChildren<ValueEditor*>())
            if (r->IsResult()) held[FieldOf(r)] = r->EditValue();
        return held;
    };
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const QString old = EditingText(e);
        const std::string field = FieldOf(e);
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, old));
        const Held plain = InputsNow();
        const Held shown = results();
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        const std::string where = Where(EntryAt(i), kRefusedKey) + " after a success";
        const std::set<std::string> figures = FiguresFromEntries();
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(EntryAt(i), kRefusedKey));
        ASSERT_TRUE(w_);
        // Only a cut is walked: a field that takes the whole text or refuses it cuts nothing.
        if (IsKeysWord(w_->StatusText())) {
            ExpectOthersAsTheyWere(plain, field, where, {}, figures);
            for (const auto& [result, value] : results()) {
                const auto was = shown.find(result);
                if (was == shown.end() || was->second != value) {
                    EXPECT_FALSE(IsNumberText(value)) << where << ": " << result << " shows \"" << value.toStdString()
                                                      << "\", worked from the cut value";
                }
            }
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(EntryAt(i), old));
            ExpectOthersAsTheyWere(plain, field, where + ", then " + old.toStdString());
        }
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
    }
    for (int j = 0; j < cells_; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        const std::string field = CellName(*at);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, old));
        const Held plain = InputsNow();
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        at = CellAtIndex(j);
        const std::string where = Where(*at, kRefusedKey) + " after a success";
        // Where either typed cell of a row is worked from the other, the row's other cells go with the cut.
        const std::string worked =
            w_->Declaration().figuresInTypedColumns && at->grid == w_->dxGrid1()
                ? at->grid->objectName().toStdString() + " cell (" + std::to_string(at->row) + ", "
                : std::string();
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, kRefusedKey));
        ASSERT_TRUE(w_);
        ExpectWord(IsKeysWord, "the word on the refused key", where);
        ExpectOthersAsTheyWere(plain, field, where, worked);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, old));
        ExpectOthersAsTheyWere(plain, field, where + ", then " + old.toStdString());
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
    }
}

// Escape is no fix: after a refused value, Escape in the entry the focus came
// back to, or on the grid, leaves the refusal's word, the field as the
// refusal left it, and no result.
TEST_P(AfterASuccess, EscapeIsNoFix) {
    const Shown before = ShownNow();
    const QString text = kMalformed.front();
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const QString old = EditingText(e);
        const std::string where = Where(e, text) + " after a success, then Escape";
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
        ASSERT_TRUE(w_);
        ExpectNotANumberWord(e, text, where);
        const QString word = w_->StatusText();
        // A key it does not take cuts the text, which is left as any value is.
        if (!IsKeysWord(word)) {
            EXPECT_TRUE(e->hasFocus()) << where << ": the focus did not come back";
        }
        const QString held = e->EditValue();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << where;
        QTest::keyClick(focus, Qt::Key_Escape);
        test::Settle(4);
        ASSERT_TRUE(w_);
        EXPECT_EQ(w_->StatusText(), word) << where;
        EXPECT_EQ(e->EditValue(), held) << where;
        ExpectNoResultOf(e, before, where);
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
    }
    for (int j = 0; j < cells_; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        const QString value = at->grid->CellValue(at->row, at->column);
        const QList<QStringList> rows = RowsOf(at->grid);
        const std::string where = Where(*at, text) + " after a success, then Escape";
        OpenCell(*at);
        ASSERT_NO_FATAL_FAILURE(test::TypeKeysIntoFocus(text, Qt::Key_Return));
        ASSERT_TRUE(w_);
        ExpectCellNotANumberWord(*at, where);
        const QString word = w_->StatusText();
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (focus != at->grid && !at->grid->isAncestorOf(focus))) focus = at->grid;
        QTest::keyClick(focus, Qt::Key_Escape);
        test::Settle(4);
        ASSERT_TRUE(w_);
        EXPECT_EQ(w_->StatusText(), word) << where;
        if (!IsKeysWord(word)) {
            EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where;
        }
        ExpectNoResultBeside(*at, rows, where);
        CloseCellEditor(*at);
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
    }
}

// Focus alone is no edit: clicking or tabbing into a field and out again
// leaves the results, Print and the status bar as they were, and every entry
// and result field its value and shown text, a solved value's full digits
// among them (Man-made Channels' flow holds 131.32686095058, shown 131.327).
// The entries are walked first, from the success as it stands, its solved
// values among them.
TEST_P(AfterASuccess, FocusAloneChangesNothing) {
    const Shown before = ShownNow();
    const QString status = w_->StatusText();
    // Each field is read while another has the focus (the one being edited
    // shows its value in its editing form): an entry that has the focus as
    // the walk begins is first read once it is left.
    std::map<std::string, QString> fields;
    const auto expectFieldsKept = [&](const std::string& where) {
        for (ValueEditor* f : w_->findChildren<ValueEditor*>()) {
            if (!f->isVisibleTo(w_) || f->hasFocus()) continue;
            const QString now = f->EditValue() + " shown as " + f->text();
            const auto [seen, first] = fields.emplace(FieldOf(f), now);
            if (!first && now != seen->second) {
                ADD_FAILURE() << where << ": " << FieldOf(f) << " held \"" << seen->second.toStdString()
                              << "\", now \"" << now.toStdString() << "\"";
                // Told once, where it changed.
                seen->second = now;
            }
        }
    };
    expectFieldsKept("as the walk begins");
    const auto expectUnchanged = [&](const std::string& field, const std::string& where) {
        if (OpenFaultIn(field, Check::FocusChangesNothing)) return;
        EXPECT_TRUE(w_->btnPrint()->isEnabled()) << where << ": Print disabled";
        EXPECT_EQ(ShownNow(), before) << where;
        EXPECT_EQ(w_->StatusText(), status) << where;
        if (!OpenFaultIn(field, Check::FocusKeepsEntries)) expectFieldsKept(where);
    };
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const std::string where = e->objectName().toStdString();
        QTest::mouseClick(e, Qt::LeftButton);
        test::Settle(4);
        ASSERT_TRUE(w_);
        expectUnchanged(FieldOf(e), where + " clicked into");
        if (entries_ > 1) {
            QTest::mouseClick(EntryAt((i + 1) % entries_), Qt::LeftButton);
        } else if (cells_ > 0) {
            ClickCell(*CellAtIndex(0));
        } else {
            QTest::keyClick(e, Qt::Key_Tab);
        }
        test::Settle(4);
        expectUnchanged(FieldOf(e), where + " clicked out of");
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
        test::Settle(2);
        expectUnchanged(FieldOf(e), where + " tabbed into");
        QTest::keyClick(e, Qt::Key_Tab);
        test::Settle(4);
        expectUnchanged(FieldOf(e), where + " tabbed out of");
        if (OpenFaultIn(FieldOf(e), Check::FocusChangesNothing)) {
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
            fields.clear();
            expectFieldsKept("back at the success");
        }
    }
    for (int j = 0; j < cells_; ++j) {
        const std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const std::string where = Where(*at, "nothing");
        ClickCell(*at);
        ASSERT_TRUE(w_);
        expectUnchanged(FieldOf(*at), where + ", clicked into");
        // Out by a click into another field.
        if (cells_ > 1) {
            ClickCell(*CellAtIndex((j + 1) % cells_));
        } else if (entries_ > 0) {
            QTest::mouseClick(EntryAt(0), Qt::LeftButton);
        }
        test::Settle(4);
        expectUnchanged(FieldOf(*at), where + ", clicked out of");
        // Where it is left out, the next field starts from the success again.
        if (OpenFaultIn(FieldOf(*at), Check::FocusChangesNothing)) {
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
            fields.clear();
            expectFieldsKept("back at the success");
        }
    }
}

// A refused value ("4..5" typed, a number too large pasted), then a key the
// field does not take, then the value it held typed and left: the first fix
// ends both refusals and the window shows what it shows for that value,
// whatever the field's kind (station, angle, grade, a cell).
TEST_P(AfterASuccess, TheFirstFixAfterARefusedKeyEndsBothRefusals) {
    const Shown before = ShownNow();
    const bool windowCalculates = EntriesCalculateWhenLeft();
    // Where leaving the field calculates, the fix shows what that leave shows;
    // where the window calculates as its entries are left, an entry's fix
    // brings its results back.
    const auto expectFixed = [&](const QStringList& words, const Leave& leave, bool entry, const std::string& fixed) {
        for (const QString& word : words) EXPECT_NE(w_->StatusText(), word) << fixed << ": a refusal's word outlived the fix";
        EXPECT_TRUE(w_->HeldRefusal().isEmpty()) << fixed << ": a refusal is still held";
        EXPECT_FALSE(w_->ResultsWithheld()) << fixed << ": results are still withheld";
        if (leave.calculates) {
            EXPECT_EQ(ShownNow(), leave.shown) << fixed << ": the fix did not calculate as its leave does";
        } else if (entry && windowCalculates) {
            EXPECT_EQ(ShownNow(), before) << fixed << ": the results are not back as they were";
        }
    };
    for (int i = 0; i < entries_; ++i) {
        for (const bool pasted : {false, true}) {
            ValueEditor* e = EntryAt(i);
            ASSERT_TRUE(e);
            const QString old = EditingText(e);
            // An empty entry has no value to fix it with.
            if (old.isEmpty()) continue;
            const Leave leave = LookAt([&] { TypeIntoEntry(e, old); });
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
            e = EntryAt(i);
            const QString refused = pasted ? kTooLarge : kMalformed.front();
            const std::string where = Where(e, refused) + (pasted ? " pasted" : " typed") + " after a success, then x";
            if (pasted) {
                ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(e, refused));
                QTest::keyClick(e, Qt::Key_Tab);
                test::Settle(6);
            } else {
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, refused));
            }
            ASSERT_TRUE(w_);
            const QString word = w_->StatusText();
            if (w_->RefusalHeldBy(e).isEmpty()) {
                // An angle's own range or a mode's lock may take the value: nothing to fix.
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
                continue;
            }
            if (!e->hasFocus()) {
                ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
            }
            e->end(false);
            QTest::keyClick(e, Qt::Key_X);
            test::Settle(4);
            const QString keyWord = w_->StatusText();
            e->selectAll();
            QTest::keyClicks(e, old);
            QTest::keyClick(e, Qt::Key_Tab);
            test::Settle(6);
            ASSERT_TRUE(w_);
            expectFixed({word, keyWord}, leave, true, where + ", then " + old.toStdString());
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
        }
    }
    ForEachCellFix(before, [&](int j, const CellFix& fix) {
        const QString& old = fix.text;
        const Leave& leave = fix.leave;
        for (const bool pasted : {false, true}) {
            const std::optional<CellAt> at = CellAtIndex(j);
            ASSERT_TRUE(at);
            const QString refused = pasted ? kTooLarge : kMalformed.front();
            const std::string where = Where(*at, refused) + (pasted ? " pasted" : " typed") + " after a success, then x";
            if (pasted) {
                ASSERT_NO_FATAL_FAILURE(PasteIntoCell(*at, refused, Qt::Key_Return));
            } else {
                ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, refused));
            }
            ASSERT_TRUE(w_);
            const QString word = w_->StatusText();
            // A column that does not take a point cuts "4..5" rather than refusing it.
            if (IsKeysWord(word)) {
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
                continue;
            }
            // The key the cell does not take, typed first, then the value it held.
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*CellAtIndex(j), "x" + old));
            ASSERT_TRUE(w_);
            expectFixed({word}, leave, false, where + ", then x" + old.toStdString());
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, AfterASuccess,
                         ::testing::ValuesIn(CasesWhere([](const Offers&) { return true; })), test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
