// Every entry and cell of every calculator, as the window opens: a number
// beyond the largest shown, a paste longer than a field takes, typed letters
// and malformed numbers ("4..5") are refused, each with its own word in the
// status bar, and the field keeps its value; an angle with 60 minutes is
// refused with the angle message, a text that is no angle ("4..5", ".")
// with the angle kind's word, before and after a success.
#include "EveryFieldWalk.h"

namespace velmora::everyfield {
namespace {

// The entries, as the window opens.

class EveryEntry : public Walk {
protected:
    // Each entry as the window opens, with the value it holds, the status bar
    // cleared before it is probed.
    void ForEachEntry(const std::function<void(ValueEditor*, const QString&)>& probe) {
        ASSERT_TRUE(w_);
        const std::vector<ValueEditor*> entries = InputEntries(w_);
        ASSERT_FALSE(entries.empty()) << "no entry to type into";
        for (ValueEditor* e : entries) {
            const QString old = e->EditValue();
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(probe(e, old));
        }
    }
};

TEST_P(EveryEntry, RefusesTooLargeAndLongPastes) {
    ForEachEntry([&](ValueEditor* e, const QString& old) {
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, kTooLarge));
        // An angle's own range check speaks first ("Must be less than 360").
        if (!IsAngleKind(e->Tag()))
            ExpectWord([](const QString& s) { return IsTooLargeWord(s, "entry"); }, "the too-large word", Where(e, kTooLarge));
        ExpectEntryKept(e, old, Where(e, kTooLarge));
        Restore(e, old);

        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(e, kLongPaste));
        ExpectWord(IsLongPasteWord, "the too-long paste word", Where(e, "a pasted 41-digit number"));
        EXPECT_EQ(e->EditValue(), old) << Where(e, "a pasted 41-digit number");
        Restore(e, old);

        if (IsAngleKind(e->Tag())) {
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, "10.6000"));
            EXPECT_EQ(w_->StatusText(), kAngleMessage) << Where(e, "10.6000");
            ExpectEntryKept(e, old, Where(e, "10.6000"));
            Restore(e, old);
        }
    });
}

TEST_P(EveryEntry, RefusesTypedLetters) {
    ForEachEntry([&](ValueEditor* e, const QString& old) {
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, kLetters));
        ExpectWord(IsKeysWord, "the word on the keys it takes", Where(e, kLetters));
        ExpectEntryKept(e, old, Where(e, kLetters));
        Restore(e, old);
    });
}

TEST_P(EveryEntry, RefusesMalformedNumbers) {
    ForEachEntry([&](ValueEditor* e, const QString& old) {
        for (const QString& text : kMalformed) {
            const std::string where = Where(e, text);
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
            ASSERT_TRUE(w_);
            ExpectNotANumberWord(e, text, where);
            // A key it does not take leaves the rest, which may be a number.
            if (!IsKeysWord(w_->StatusText())) ExpectEntryKept(e, old, where);
            ExpectNoResult(where, true);
            Restore(e, old);
        }
    });
}

// The word on a key an entry refuses names exactly the keys it takes: each
// key it names is typed where it goes without a word, each other key gets
// the same word; an angle entry names its marks. A pasted number whose keys
// the entry does not take ("1e2") is refused with the same keys named.
TEST_P(EveryEntry, TheWordOnAKeyNamesTheKeysItTakes) {
    ForEachEntry([&](ValueEditor* e, const QString& old) {
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, "q"));
        const QString word = w_->StatusText();
        ASSERT_TRUE(IsKeysWord(word)) << Where(e, "q") << ": " << word.toStdString();
        EXPECT_EQ(word.contains("an angle's marks"), IsAngleKind(e->Tag())) << Where(e, "q") << ": " << word.toStdString();
        Restore(e, old);
        for (const KeyProbe& probe : kKeyProbes) {
            const std::string where = Where(e, probe.before + probe.key);
            ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
            e->selectAll();
            QTest::keyClicks(e, probe.before);
            const QString held = e->EditValue();
            w_->SetStatusText({});
            QTest::keyClicks(e, probe.key);
            test::Settle(2);
            // A key taken is in the text; a key refused is not, and the word is said.
            ExpectKeyTakenOrRefused(word, probe, held, e->EditValue(), w_->StatusText(), where);
            Restore(e, old);
        }
        for (const QString& number : kNumbersOfOtherKeys) {
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(e, number));
            const QString status = w_->StatusText();
            if (NamesEveryKey(word, number)) {
                EXPECT_EQ(e->EditValue(), number) << Where(e, number) << ": " << status.toStdString();
            } else {
                EXPECT_TRUE(status.startsWith(PastedKeysWordStart(number)) && status.endsWith(" " + word))
                    << Where(e, number) << ": " << status.toStdString();
                EXPECT_EQ(e->EditValue(), old) << Where(e, number);
            }
            Restore(e, old);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryEntry,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.entries; })), test::WalkCaseName);

// ---------------------------------------------------------------------------
// The cells, as the window opens.

class EveryCell : public Walk {};

TEST_P(EveryCell, RefusesTooLargeAndLongPastes) {
    ASSERT_TRUE(w_);
    const std::vector<CellAt> cells = InputCells(w_);
    ASSERT_FALSE(cells.empty()) << "no cell to type into";
    for (const CellAt& at : cells)
        EXPECT_TRUE(at.grid->Column(at.column).numeric) << Where(at, "nothing") << ": a cell that takes typing is no number";
    const auto tooLarge = [](const QString& s, const CellAt&) { return IsTooLargeWord(s, "cell"); };
    ProbeCells(kTooLarge, [this](const CellAt& at) { TypeIntoCell(at, kTooLarge); }, tooLarge, "the too-large word");
    ProbeCells(kTooLargeOdd, [this](const CellAt& at) { TypeIntoCell(at, kTooLargeOdd); }, tooLarge, "the too-large word");
    ProbeCells(kLongPaste, [this](const CellAt& at) { PasteIntoCell(at, kLongPaste); },
               [](const QString& s, const CellAt&) { return IsLongPasteWord(s); }, "the too-long paste word");
}

TEST_P(EveryCell, RefusesTypedAndPastedLetters) {
    ASSERT_TRUE(w_);
    ASSERT_FALSE(InputCells(w_).empty()) << "no cell to type into";
    ProbeCells(kLetters, [this](const CellAt& at) { TypeIntoCell(at, kLetters); },
               [](const QString& s, const CellAt&) { return IsKeysWord(s); }, "the word on the keys it takes");
    ProbeCells("12\t5", [this](const CellAt& at) { PasteIntoCell(at, "12\t5"); },
               [](const QString& s, const CellAt&) { return s.startsWith("The pasted text \"") && s.contains(" is not a number for "); },
               "the word on a paste that is no number");
}

TEST_P(EveryCell, RefusesMalformedNumbers) {
    ASSERT_TRUE(w_);
    const std::vector<CellAt> cells = InputCells(w_);
    ASSERT_FALSE(cells.empty()) << "no cell to type into";
    for (const QString& text : kMalformed) {
        for (const CellAt& at : cells) {
            const std::string where = Where(at, text);
            const QString old = at.grid->CellValue(at.row, at.column);
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, text));
            ASSERT_TRUE(w_);
            ExpectCellNotANumberWord(at, where);
            if (!IsKeysWord(w_->StatusText())) {
                EXPECT_EQ(at.grid->CellValue(at.row, at.column), old) << where;
            }
            ExpectNoResult(where);
            RestoreCell(at, old);
        }
    }
}

// The editing shortcuts reach every cell editor, whatever keys its column takes.
TEST_P(EveryCell, EditingKeysWork) {
    ASSERT_TRUE(w_);
    const std::vector<CellAt> cells = InputCells(w_);
    ASSERT_FALSE(cells.empty()) << "no cell to type into";
    for (const CellAt& at : cells) {
        const std::string where = Where(at, "the editing keys");
        const QString old = at.grid->CellValue(at.row, at.column);
        QLineEdit* editor = OpenCellEditor(at);
        ASSERT_TRUE(editor) << where;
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

// The same for every cell: the word on a refused key names the keys the
// cell takes, an angle cell its marks; a pasted number whose keys the cell
// does not take is refused with the same keys named.
TEST_P(EveryCell, TheWordOnAKeyNamesTheKeysItTakes) {
    ASSERT_TRUE(w_);
    const std::vector<CellAt> cells = InputCells(w_);
    ASSERT_FALSE(cells.empty()) << "no cell to type into";
    for (const CellAt& at : cells) {
        if (!w_) return;
        const QString old = at.grid->CellValue(at.row, at.column);
        w_->SetStatusText({});
        OpenCell(at);
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, "q");
        test::Settle(2);
        const QString word = w_->StatusText();
        CloseCellEditor(at);
        RestoreCell(at, old);
        // A column without a filter takes every key.
        if (word.isEmpty()) continue;
        ASSERT_TRUE(IsKeysWord(word)) << Where(at, "q") << ": " << word.toStdString();
        EXPECT_EQ(word.contains("an angle's marks"), IsAngleCell(at.grid, at.column))
            << Where(at, "q") << ": " << word.toStdString();
        for (const KeyProbe& probe : kKeyProbes) {
            const std::string where = Where(at, probe.before + probe.key);
            OpenCell(at);
            for (QChar c : probe.before)
                if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QString(c));
            w_->SetStatusText({});
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(editor && at.grid->isAncestorOf(editor)) << where;
            const QString held = editor->text();
            QTest::keyClicks(editor, probe.key);
            test::Settle(2);
            ExpectKeyTakenOrRefused(word, probe, held, editor->text(), w_->StatusText(), where);
            CloseCellEditor(at);
            RestoreCell(at, old);
        }
        for (const QString& number : kNumbersOfOtherKeys) {
            if (NamesEveryKey(word, number)) continue;
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(PasteIntoCell(at, number));
            const QString status = w_->StatusText();
            EXPECT_TRUE(status.startsWith(PastedKeysWordStart(number)) &&
                        status.endsWith(" " + QString(word).replace("This entry", "This cell")))
                << Where(at, number) << ": " << status.toStdString();
            EXPECT_EQ(at.grid->CellValue(at.row, at.column), old) << Where(at, number);
            RestoreCell(at, old);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryCell,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.cells; })), test::WalkCaseName);

class EveryAngleCell : public Walk {};

TEST_P(EveryAngleCell, RefusesSixtyMinutes) {
    ASSERT_TRUE(w_);
    int angles = 0;
    for (const CellAt& at : InputCells(w_)) {
        if (!IsAngleColumn(at.grid, at.column)) continue;
        ++angles;
        const QString old = at.grid->CellValue(at.row, at.column);
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, "10.6000"));
        EXPECT_EQ(w_->StatusText(), kAngleMessage) << Where(at, "10.6000");
        EXPECT_EQ(at.grid->CellValue(at.row, at.column), old) << Where(at, "10.6000");
        RestoreCell(at, old);
    }
    EXPECT_GT(angles, 0) << "no angle cell to type into";
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryAngleCell,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.angleCells; })), test::WalkCaseName);

// ---------------------------------------------------------------------------
// A text that is no angle ("4..5", ".") is refused in every angle entry and
// angle cell with the angle kind's word, as the window opens and after a
// success: the field keeps its value (an entry may hold the refused text for
// correction, its refusal standing) and no result stands.

class EveryAngleField : public Walk {
protected:
    // The entries and cells of an angle kind, by their index among the fields
    // typed into, so that they are found again in a window opened anew.
    std::vector<int> AngleEntries() const {
        std::vector<int> found;
        const std::vector<ValueEditor*> entries = InputEntries(w_);
        for (int i = 0; i < static_cast<int>(entries.size()); ++i)
            if (IsAngleKind(entries[static_cast<size_t>(i)]->Tag())) found.push_back(i);
        return found;
    }
    std::vector<int> AngleCells() const {
        std::vector<int> found;
        const std::vector<CellAt> cells = InputCells(w_);
        for (int j = 0; j < static_cast<int>(cells.size()); ++j)
            if (IsAngleCell(cells[static_cast<size_t>(j)].grid, cells[static_cast<size_t>(j)].column))
                found.push_back(j);
        return found;
    }

    // Each angle field open to typing given each text that is no angle;
    // `success` is what the window showed before, to come back to after each
    // probe (none as it opens).
    void WalkMalformedAngles(const std::optional<Shown>& success) {
        const std::vector<int> entries = AngleEntries();
        const std::vector<int> cells = AngleCells();
        const std::string after = success ? " after a success" : "";
        for (int i : entries) {
            for (const QString& text : kMalformedAngles) {
                ValueEditor* e = EntryAt(i);
                ASSERT_TRUE(e);
                const QString kept = e->EditValue();
                const QString old = EditingText(e);  // the same value in its editing form
                const std::string where = Where(e, text) + after;
                w_->SetStatusText({});
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
                ASSERT_TRUE(w_);
                EXPECT_EQ(w_->StatusText(), kNoAngleMessage) << where;
                // Its value in either form, or the refused text held beside its word.
                const QString now = e->EditValue();
                EXPECT_TRUE(now == kept || now == old || now == text)
                    << where << ": holds \"" << now.toStdString() << "\" in place of \"" << kept.toStdString() << "\"";
                ExpectNoResult(where, true);
                if (success) {
                    ASSERT_NO_FATAL_FAILURE(BackTo(*success, [&] { TypeIntoEntry(EntryAt(i), old); }));
                } else {
                    Restore(e, kept);
                }
            }
        }
        for (int j : cells) {
            for (const QString& text : kMalformedAngles) {
                std::optional<CellAt> at = CellAtIndex(j);
                ASSERT_TRUE(at);
                const QString old = success ? CellEditingText(*at) : QString();
                const QString kept = at->grid->CellValue(at->row, at->column);
                const QList<QStringList> rows = RowsOf(at->grid);
                const std::string where = Where(*at, text) + after;
                w_->SetStatusText({});
                ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, text));
                ASSERT_TRUE(w_);
                EXPECT_EQ(w_->StatusText(), kNoAngleMessage) << where;
                EXPECT_EQ(at->grid->CellValue(at->row, at->column), kept) << where;
                if (success) {
                    ExpectNoResultBeside(*at, rows, where);
                    ASSERT_NO_FATAL_FAILURE(BackTo(*success, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
                } else {
                    ExpectNoResult(where, true);
                    RestoreCell(*at, kept);
                }
            }
        }
    }
};

TEST_P(EveryAngleField, RefusesMalformedAngles) {
    ASSERT_TRUE(w_);
    ASSERT_FALSE(AngleEntries().empty() && AngleCells().empty()) << "no angle field to type into";
    WalkMalformedAngles(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryAngleField,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.angles; })), test::WalkCaseName);

// After a success, the angle fields it leaves open: a mode may open one the
// window opened without, a lock close one (Offsets' line, locked for its
// points, leaves none).
class AngleFieldsAfterASuccess : public EveryAngleField {};

TEST_P(AngleFieldsAfterASuccess, RefuseMalformedAngles) {
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    WalkMalformedAngles(ShownNow());
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, AngleFieldsAfterASuccess,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.angleFields; })),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
