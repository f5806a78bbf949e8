// A value a refused key cut ("1e3" left as 13) is no value the user typed,
// in every calculator after a success (each window brought to one by its
// fill, see EveryFieldFills.h): nothing is worked from it until its own field
// is edited or a button is pressed. Another field typed over with the value
// it holds (written otherwise too) is no change: the word stands, nothing is
// shown, Print stays off. Another field changed takes the word, and still
// nothing is worked from the cut value. The fix gives back every figure and
// row the window showed, Print with them. A paste refused whole over a cut
// value changes nothing either, Print included, whenever it comes.
#include "EveryFieldWalk.h"

namespace velmora::everyfield {
namespace {

class CutAfterASuccess : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    }

    // Another entry than `own` typed over with its value as the focus shows
    // it, then, where it is a number, written otherwise ("07.5" for "7.5");
    // with none, a cell typed over with its text. Says which, or "" where
    // there is no other field.
    std::string RetypeAnotherField(int own, const std::function<void(const std::string&)>& look) {
        // A leading zero: a key every number field takes, in every form (a
        // trailing one would make an angle's d.mmss another text).
        const auto otherwise = [](const QString& held) {
            if (!ReadNumericText(held.toStdString()) || held.contains('e', Qt::CaseInsensitive)) return QString();
            if (held.startsWith('-')) return "-0" + held.mid(1);
            return held.front().isDigit() ? "0" + held : QString();
        };
        const std::vector<ValueEditor*> entries = InputEntries(w_);
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            if (i == own) continue;
            const QString held = EditingText(entries[static_cast<size_t>(i)]);
            const std::string name = entries[static_cast<size_t>(i)]->objectName().toStdString();
            TypeIntoEntry(EntryAt(i), held);
            look(name + " typed over with " + held.toStdString());
            if (const QString written = otherwise(held); w_ && !written.isEmpty()) {
                TypeIntoEntry(EntryAt(i), written);
                look(name + " typed over with " + written.toStdString());
            }
            return name;
        }
        // A cell shows what was typed there as it was typed: only its own text.
        const std::optional<CellAt> at = CellAtIndex(0);
        if (!at) return {};
        const QString held = CellEditingText(*at);
        TypeIntoCell(*at, held);
        look(Where(*at, held));
        return Where(*at, "its own value");
    }
};

// Windows that calculate as an entry is left: a cut value in each entry (but
// one that feeds only the next Add, which holds back nothing the window
// shows), then another entry typed over with its own value, then another
// entry changed and changed back, then the fix.
class CutValueThroughOtherFields : public CutAfterASuccess {};

TEST_P(CutValueThroughOtherFields, NothingIsWorkedFromItUntilItsFix) {
    const Shown before = ShownNow();
    int walked = 0;
    ForEachCutEntry(before, [&](int i, const QString& old, const std::string& where) {
        const QString word = w_->StatusText();
        ExpectNoResult(where, true);
        const Shown cut = ShownNow();

        const std::string other = RetypeAnotherField(i, [&](const std::string& retyped) {
            ASSERT_TRUE(w_);
            EXPECT_EQ(w_->StatusText(), word) << where << ", then " << retyped << ": the word went";
            EXPECT_EQ(ShownNow(), cut) << where << ", then " << retyped << ": something changed";
        });
        if (other.empty()) {
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
            return;
        }
        ++walked;
        ChangeElsewhere(i, -1, [&](const std::string& changed) {
            ASSERT_TRUE(w_);
            EXPECT_NE(w_->StatusText(), word) << where << ", then " << changed << ": the word stands";
            ExpectNoResult(where + ", then " + changed, true);
        });
        ASSERT_TRUE(w_);
        ExpectNoResult(where + ", then " + other + " changed back", true);

        TypeIntoEntry(EntryAt(i), old);
        ASSERT_TRUE(w_);
        EXPECT_EQ(ShownNow(), before) << where << ", then the fix " << old.toStdString()
                                      << ": not every figure is back";
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
    });
    EXPECT_GT(walked, 0) << "no entry of the window took a cut value beside another field";
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, CutValueThroughOtherFields,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.entriesCalculate && o.fields > 1; })),
                         test::WalkCaseName);

// A paste refused whole over a value a refused key cut, in the same editing
// or after the field was left and clicked into again, then Tab: the window
// shows what the cut left, Print included, the field keeps the cut value, and
// the paste's word stands. The fix ends the word; where leaving an entry
// calculates, it gives back what the window showed.
class RefusedPasteOverACut : public CutAfterASuccess {};

TEST_P(RefusedPasteOverACut, ChangesNothing) {
    const Shown before = ShownNow();
    const int entries = static_cast<int>(InputEntries(w_).size());
    for (int i = 0; i < entries; ++i) {
        for (const bool leftFirst : {false, true}) {
            ValueEditor* e = EntryAt(i);
            ASSERT_TRUE(e);
            const QString old = EditingText(e);
            const std::string where = Where(e, kRefusedKey) + (leftFirst ? ", Tab, a click back into it" : "") +
                                      ", a refused paste and Tab after a success";
            if (leftFirst) {
                if (!CutEntry(i, before)) {
                    ASSERT_TRUE(w_);
                    break;
                }
                QTest::mouseClick(EntryAt(i), Qt::LeftButton);
                test::Settle(4);
            } else {
                ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
                e->selectAll();
                QTest::keyClicks(e, kRefusedKey);
                test::Settle(4);
                if (!IsKeysWord(w_->StatusText()) || e->EditValue() != kCutValue) {
                    ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
                    break;
                }
            }
            e = EntryAt(i);
            // What the cut shows once its field is left.
            Shown cut;
            if (leftFirst) cut = ShownNow();
            QApplication::clipboard()->setText(kLongPaste);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            test::Settle(4);
            ExpectWord(IsLongPasteWord, "the too-long paste word", where);
            QTest::keyClick(e, Qt::Key_Tab);
            test::Settle(6);
            ASSERT_TRUE(w_);
            ExpectWord(IsLongPasteWord, "the too-long paste word", where + ", then Tab");
            EXPECT_TRUE(SameEnteredValue(EntryAt(i)->Tag().toStdString(), EntryAt(i)->EditValue().toStdString(),
                                         kCutValue.toStdString(), System()))
                << where << ": holds " << EntryAt(i)->EditValue().toStdString();
            if (leftFirst) {
                EXPECT_EQ(ShownNow(), cut) << where << ": not what the cut showed";
            } else {
                ExpectNoResultOf(EntryAt(i), before, where);
            }
            const QString word = w_->StatusText();
            TypeIntoEntry(EntryAt(i), old);
            ASSERT_TRUE(w_);
            EXPECT_NE(w_->StatusText(), word) << where << ", then the fix " << old.toStdString();
            // Where leaving an entry calculates (or the entry took nothing but Print), all is back.
            if (EntriesCalculateWhenLeft() || FeedsOnlyTheNextAdd(EntryAt(i))) {
                EXPECT_EQ(ShownNow(), before) << where << ", then the fix " << old.toStdString();
            }
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        }
    }
}

// The same in a cell: a paste refused whole on the cell chosen, then Tab, and
// one refused in its open editor, then Enter, leave what the cut showed.
TEST_P(RefusedPasteOverACut, ChangesNothingInACell) {
    const Shown before = ShownNow();
    const int cells = static_cast<int>(InputCells(w_).size());
    for (int j = 0; j < cells; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        const std::string where = Where(*at, kRefusedKey) + " after a success";
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, kRefusedKey));
        ASSERT_TRUE(w_);
        if (!IsKeysWord(w_->StatusText())) {
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
            continue;
        }
        const Shown cut = ShownNow();
        const QString value = at->grid->CellValue(at->row, at->column);
        QApplication::clipboard()->setText(kNoNumberPaste);
        OpenCell(*at);
        if (QApplication::focusWidget() == at->grid) {
            QTest::keyClick(at->grid, Qt::Key_V, Qt::ControlModifier);
            test::Settle(4);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            test::Settle(6);
            ASSERT_TRUE(w_);
            CloseCellEditor(*at);
            EXPECT_EQ(ShownNow(), cut) << where << ", a paste refused on the chosen cell and Tab";
            EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where;
        }
        ASSERT_NO_FATAL_FAILURE(PasteIntoCell(*at, kNoNumberPaste, Qt::Key_Return));
        ASSERT_TRUE(w_);
        EXPECT_EQ(ShownNow(), cut) << where << ", a paste refused in its editor and Enter";
        EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where;
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, RefusedPasteOverACut,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.entries || o.cells; })),
                         test::WalkCaseName);

// The windows whose report is the table the user added to: "1q5" typed into
// Diameter, Head or Minor Loss leaves 15, and Print goes while that stands;
// a refused paste into the field and Tab, whether the field was left before
// or not, bring Print back no more than they change anything else. Its fix
// (the field typed as it was, empty after the last Add) gives Print back.
class RecordsPrintOverACut : public Walk {
protected:
    ValueEditor* Entry() const {
        static const std::map<std::string, const char*> entries = {{"HydraulicsSewerPipes", "dxSpinEdit1(1)"},
                                                                   {"HydraulicsWeirs", "dxSpinEdit1(3)"},
                                                                   {"HydraulicsEquivalentLengths", "edtMinorLoss"}};
        return w_->findChild<ValueEditor*>(entries.at(GetParam().key));
    }
};

TEST_P(RecordsPrintOverACut, ARefusedPasteDoesNotGiveItBack) {
    for (const bool leftFirst : {false, true}) {
        SCOPED_TRACE(leftFirst ? "the field left and clicked into again" : "in the same editing");
        if (leftFirst) {
            delete w_.data();
            w_ = test::OpenByKey<ToolForm>(QString::fromStdString(GetParam().key));
        }
        ASSERT_TRUE(w_);
        ASSERT_NO_FATAL_FAILURE(RunFill(test::OwnFills().at(GetParam().key)));
        ASSERT_TRUE(w_->btnPrint()->isEnabled()) << w_->StatusText().toStdString();
        ValueEditor* entry = Entry();
        ASSERT_TRUE(entry);
        const QString old = entry->EditValue();
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(entry));
        entry->selectAll();
        QTest::keyClicks(entry, "1q5");
        test::Settle(4);
        ASSERT_EQ(entry->EditValue(), "15");
        EXPECT_FALSE(w_->btnPrint()->isEnabled());
        if (leftFirst) {
            QTest::keyClick(entry, Qt::Key_Tab);
            test::Settle(6);
            QTest::mouseClick(entry, Qt::LeftButton);
            test::Settle(4);
        }
        QApplication::clipboard()->setText(kLongPaste);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        test::Settle(4);
        EXPECT_TRUE(IsLongPasteWord(w_->StatusText())) << w_->StatusText().toStdString();
        EXPECT_FALSE(w_->btnPrint()->isEnabled()) << "after the paste";
        QTest::keyClick(entry, Qt::Key_Tab);
        test::Settle(6);
        EXPECT_EQ(entry->EditValue(), "15");
        EXPECT_FALSE(w_->btnPrint()->isEnabled()) << "after the paste and Tab";
        TypeIntoEntry(entry, old);
        EXPECT_TRUE(w_->btnPrint()->isEnabled()) << "after the fix; the status bar says "
                                                 << w_->StatusText().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(RecordsWindows, RecordsPrintOverACut,
                         ::testing::Values(test::WalkCase{"HydraulicsSewerPipes", false},
                                           test::WalkCase{"HydraulicsWeirs", false},
                                           test::WalkCase{"HydraulicsEquivalentLengths", false},
                                           test::WalkCase{"HydraulicsEquivalentLengths", true}),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
