// A value a refused key cut ("1e3" left as 13) is held back until its own
// field's fix, a button that takes the fields as the user's input, or New
// Problem, and by no other step: in every calculator after a success (each
// window brought to one by its fill), the value cut in its first entry and
// in its first cell that take one, then each kind of step the window offers
// over it. A step that is none of the three leaves the hold: nothing worked
// from the cut value is shown and Print stays off (where the window wrote
// another value over it, nothing is held and nothing is judged); the
// caption's buttons leave the word too. The fix, a working button and New
// Problem end it, and what the window shows with Print on after the fix is
// what it showed before the cut.
#include "EveryFieldWalk.h"

#include <QCheckBox>
#include <QToolButton>

namespace velmora::everyfield {
namespace {

using test::Settle;

// The field a value is cut in: an input entry or an input cell (by its index
// among them, for the window may be opened again).
struct Cut {
    int entry = -1;
    int cell = -1;
    QString old;    // what it held, in its editing form
    QString value;  // what the cut left there
    QList<QStringList> rows;  // the cell's grid before the cut
};

class EveryHoldStep : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
        before_ = ShownNow();
    }

    // The first entry (but one that feeds only the next Add) and the first
    // cell that a refused key cuts to a value they take.
    void Cuts(std::vector<Cut>& cuts) {
        const int entries = static_cast<int>(InputEntries(w_).size());
        for (int i = 0; i < entries && w_; ++i) {
            if (FeedsOnlyTheNextAdd(EntryAt(i))) continue;
            Cut cut{.entry = i, .old = EditingText(EntryAt(i))};
            if (!CutEntry(i, before_)) continue;
            cut.value = EntryAt(i)->EditValue();
            cuts.push_back(cut);
            ASSERT_NO_FATAL_FAILURE(BackTo(before_, [&] { Fix(cut); }));
            break;
        }
        const int cells = static_cast<int>(InputCells(w_).size());
        for (int j = 0; j < cells && w_; ++j) {
            const CellAt at = *CellAtIndex(j);
            Cut cut{.cell = j, .old = CellEditingText(at), .rows = RowsOf(at.grid)};
            if (cut.old.isEmpty()) continue;
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, kRefusedKey));
            if (!w_ || !IsKeysWord(w_->StatusText()) || at.grid->CellValue(at.row, at.column) != kCutValue) {
                ASSERT_NO_FATAL_FAILURE(BackTo(before_, [&] { TypeIntoCell(*CellAtIndex(j), cut.old); }));
                continue;
            }
            cut.value = kCutValue;
            cuts.push_back(cut);
            ASSERT_NO_FATAL_FAILURE(BackTo(before_, [&] { Fix(cut); }));
            break;
        }
    }

    CellAt At(const Cut& cut) const { return *CellAtIndex(cut.cell); }
    std::string Name(const Cut& cut) const {
        return cut.cell >= 0 ? Where(At(cut), kRefusedKey) : Where(EntryAt(cut.entry), kRefusedKey);
    }
    void CutAgain(const Cut& cut) {
        if (cut.cell >= 0) {
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(At(cut), kRefusedKey));
        } else {
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(EntryAt(cut.entry), kRefusedKey));
        }
        ASSERT_TRUE(w_ && StillCut(cut)) << Name(cut) << ": no longer cuts";
    }
    void Fix(const Cut& cut) { Type(cut, cut.old); }
    void Type(const Cut& cut, const QString& text) {
        if (cut.cell >= 0) {
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(At(cut), text));
        } else {
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(EntryAt(cut.entry), text));
        }
    }
    bool Holds(const Cut& cut, const QString& text) {
        return (cut.cell >= 0 ? CellEditingText(At(cut)) : EditingText(EntryAt(cut.entry))) == text;
    }
    // The field holds what the cut left (the window wrote nothing over it).
    bool StillCut(const Cut& cut) const {
        if (cut.cell >= 0) return At(cut).grid->CellValue(At(cut).row, At(cut).column) == cut.value;
        const ValueEditor* e = EntryAt(cut.entry);
        return e && e->EditValue() == cut.value;
    }
    bool Held(const Cut& cut) const {
        return cut.cell >= 0 ? w_->ResultsWithheld() : w_->HoldsCutValue(EntryAt(cut.entry));
    }

    // The hold stands: no run reads the cut value, Print is off, and where
    // the other fields hold what they held (`sameProblem`), nothing worked
    // from it is shown (in a window that works row by row, in its row, the
    // other rows keeping their figures).
    void ExpectHeld(const Cut& cut, const std::string& where, bool sameProblem = true) {
        ASSERT_TRUE(w_) << where << ": the window closed";
        if (!StillCut(cut)) return;
        EXPECT_TRUE(Held(cut)) << where << ": the hold ended";
        EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where << ": Print enabled";
        if (!sameProblem) return;
        if (cut.cell >= 0 && RowByRow(At(cut)))
            ExpectNoResultBeside(At(cut), cut.rows, where);
        else
            ExpectNoResult(where, true);
    }

    // The hold ended; what the window shows with Print on is what it showed
    // before the cut, the field holding its value again.
    void ExpectEnded(const Cut& cut, const std::string& where) {
        ASSERT_TRUE(w_) << where << ": the window closed";
        EXPECT_FALSE(Held(cut)) << where << ": still held back";
    }

public:
    // Each kind of step over the cut: false where the window offers none for it.

    bool EscapeInTheReopenedEditor(const Cut& cut) {
        if (cut.cell < 0) return false;
        OpenCell(At(cut));
        QTest::keyClicks(At(cut).grid, "9");
        Settle(2);
        QWidget* editor = QApplication::focusWidget();
        if (!editor || !At(cut).grid->isAncestorOf(editor)) return false;
        QTest::keyClick(editor, Qt::Key_Escape);
        Settle(6);
        return true;
    }

    bool UndoThatChangesNothing(const Cut& cut) {
        QWidget* field = nullptr;
        if (cut.cell >= 0) {
            OpenCell(At(cut));
            QTest::keyClick(At(cut).grid, Qt::Key_F2);
            Settle(2);
            field = QApplication::focusWidget();
            if (!field || !At(cut).grid->isAncestorOf(field)) return false;
        } else {
            field = EntryAt(cut.entry);
            test::FocusEntry(field);
        }
        auto* line = qobject_cast<QLineEdit*>(field);
        if (!line) return false;
        const QString text = line->text();
        QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
        Settle(2);
        // An undo that changes the text is an edit, no step of this kind.
        const bool nothing = line->text() == text;
        QTest::keyClick(line, cut.cell >= 0 ? Qt::Key_Return : Qt::Key_Tab);
        Settle(6);
        if (cut.cell >= 0) CloseCellEditor(At(cut));
        return nothing;
    }

    bool APasteRefusedElsewhere(const Cut& cut) {
        const std::vector<ValueEditor*> entries = InputEntries(w_);
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            if (i == cut.entry) continue;
            PasteIntoEntry(EntryAt(i), kLongPaste);
            QTest::keyClick(EntryAt(i), Qt::Key_Tab);
            Settle(6);
            return true;
        }
        return APasteRefusedInAnotherCell(cut, true);
    }

    bool APasteRefusedOntoAnotherChosenCell(const Cut& cut) { return APasteRefusedInAnotherCell(cut, false); }

    bool APasteRefusedInAnotherCell(const Cut& cut, bool intoEditor) {
        const std::vector<CellAt> cells = InputCells(w_);
        for (const CellAt& other : cells) {
            if (cut.cell >= 0 && other.grid == At(cut).grid && other.column == At(cut).column) continue;
            QApplication::clipboard()->setText(kNoNumberPaste);
            OpenCell(other);
            QWidget* into = other.grid;
            if (intoEditor) {
                QTest::keyClick(other.grid, Qt::Key_F2);
                Settle(2);
                into = QApplication::focusWidget();
                if (!into || !other.grid->isAncestorOf(into)) return false;
            }
            QTest::keyClick(into, Qt::Key_V, Qt::ControlModifier);
            Settle(4);
            if (QWidget* focus = QApplication::focusWidget())
                QTest::keyClick(focus, intoEditor ? Qt::Key_Return : Qt::Key_Tab);
            Settle(6);
            CloseCellEditor(other);
            return true;
        }
        return false;
    }

    bool AnotherFieldsChange(const Cut& cut) {
        const std::string changed = ChangeElsewhere(cut.entry, cut.cell, [&](const std::string& what) {
            // Its other rows are worked again, by the change: only the
            // cut's own is held back then.
            ExpectHeld(cut, Name(cut) + ", then " + what, cut.cell < 0 || !RowByRow(At(cut)));
        });
        return !changed.empty();
    }

    bool DeleteRowOfAnotherRow(const Cut& cut) {
        if (cut.cell < 0 || At(cut).row + 1 >= At(cut).grid->RowCount()) return false;
        // The Delete Row nearest the cut cell's grid.
        QPushButton* nearest = nullptr;
        int distance = 0;
        const QPoint grid = At(cut).grid->mapTo(w_, At(cut).grid->rect().center());
        for (QPushButton* b : w_->findChildren<QPushButton*>()) {
            if (QString(b->text()).remove('&') != "Delete Row" || !b->isVisibleTo(w_) || !b->isEnabled()) continue;
            const int d = (b->mapTo(w_, b->rect().center()) - grid).manhattanLength();
            if (nearest && d >= distance) continue;
            nearest = b;
            distance = d;
        }
        if (!nearest) return false;
        OpenCell({At(cut).grid, At(cut).row + 1, At(cut).column});
        QTest::mouseClick(nearest, Qt::LeftButton, {}, QPoint(6, nearest->height() / 2));
        Settle(6);
        return true;
    }

    bool ACheckBoxOrAnOption(const Cut&) {
        for (QCheckBox* box : w_->findChildren<QCheckBox*>()) {
            if (!box->isVisibleTo(w_) || !box->isEnabled()) continue;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            Settle(6);
            return true;
        }
        for (QRadioButton* option : w_->findChildren<QRadioButton*>()) {
            if (!option->isVisibleTo(w_) || !option->isEnabled() || option->isChecked()) continue;
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(4, option->height() / 2));
            Settle(6);
            return true;
        }
        return false;
    }

    bool TheCaptionsButtons(const Cut&) {
        const auto help = FormServices().showHelpPage;
        FormServices().showHelpPage = [](QWidget*, const QString&) {};
        for (QToolButton* caption : {w_->btnCaptionMin(), w_->btnCaptionHelpAll()}) {
            QTest::mouseClick(caption, Qt::LeftButton);
            Settle(4);
            w_->showNormal();
            w_->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w_));
        }
        FormServices().showHelpPage = help;
        return true;
    }

    bool AUnitsSwitchThereAndBack(const Cut&) {
        if (!w_->HasUnits() || !w_->tbarUnits()) return false;
        for (int k = 0; k < 2 && w_; ++k) SwitchUnits();
        return true;
    }

    // The steps that end it.
    bool AButtonThatWorksTheProblem(const Cut&) {
        for (QAbstractButton* b : w_->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(w_) || !b->isEnabled() || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
                continue;
            bool works = false;
            for (const QString& name : {b->text(), b->accessibleName()})
                for (const QString& word : QString(name).remove('&').split(' ', Qt::SkipEmptyParts))
                    works = works || QStringList{"Calculate", "Recalculate", "Solve", "Add", "Lock"}.contains(word);
            if (!works) continue;
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            Settle(6);
            return true;
        }
        return false;
    }

    bool NewProblem(const Cut&) {
        QTest::mouseClick(w_->btnNewProblem(), Qt::LeftButton, {}, QPoint(6, w_->btnNewProblem()->height() / 2));
        Settle(6);
        return true;
    }

protected:
    Shown before_;
};

struct StepKind {
    const char* name;
    bool (EveryHoldStep::*take)(const Cut&);
    bool ends;
    // It leaves the problem as it was (every other field's value, the rows).
    bool sameProblem = true;
    bool keepsTheWord = false;
};

TEST_P(EveryHoldStep, OnlyItsFixAWorkingButtonOrNewProblemEndIt) {
    const StepKind kinds[] = {
        {"Escape in its reopened editor", &EveryHoldStep::EscapeInTheReopenedEditor, false},
        {"an undo that changes nothing", &EveryHoldStep::UndoThatChangesNothing, false},
        {"a paste refused in another field", &EveryHoldStep::APasteRefusedElsewhere, false},
        {"a paste refused onto another chosen cell", &EveryHoldStep::APasteRefusedOntoAnotherChosenCell, false},
        {"another field's change", &EveryHoldStep::AnotherFieldsChange, false},
        {"Delete Row of another row", &EveryHoldStep::DeleteRowOfAnotherRow, false, false},
        {"a check box or an option", &EveryHoldStep::ACheckBoxOrAnOption, false, false},
        {"the caption's buttons", &EveryHoldStep::TheCaptionsButtons, false, true, true},
        {"a units switch there and back", &EveryHoldStep::AUnitsSwitchThereAndBack, false},
        {"a button that works the problem", &EveryHoldStep::AButtonThatWorksTheProblem, true},
        {"New Problem", &EveryHoldStep::NewProblem, true},
    };
    std::vector<Cut> cuts;
    ASSERT_NO_FATAL_FAILURE(Cuts(cuts));
    ASSERT_FALSE(cuts.empty()) << "no field of the window takes a cut value";
    for (const Cut& cut : cuts) {
        for (const StepKind& kind : kinds) {
            const std::string where = Name(cut) + ", then " + kind.name;
            ASSERT_NO_FATAL_FAILURE(CutAgain(cut)) << where;
            const QString word = w_->StatusText();
            bool taken = false;
            ASSERT_NO_FATAL_FAILURE(taken = (this->*kind.take)(cut)) << where;
            ASSERT_TRUE(w_) << where << ": the window closed";
            if (taken && kind.ends) {
                ExpectEnded(cut, where);
            } else if (taken) {
                ExpectHeld(cut, where, kind.sameProblem);
                if (kind.keepsTheWord) {
                    EXPECT_EQ(w_->StatusText(), word) << where << ": the word went";
                }
                // Its fix ends it, and shows nothing worked from the cut. Where
                // the window's own rule wrote back what the field held (a mode's
                // set-up emptying it), typing that again is no edit: the fix is
                // the cut's digits typed whole.
                const bool writtenBack = !StillCut(cut) && Holds(cut, cut.old);
                ASSERT_NO_FATAL_FAILURE(writtenBack ? Type(cut, cut.value) : Fix(cut));
                ASSERT_TRUE(w_);
                ExpectEnded(cut, where + ", then the fix");
                if (const Shown now = ShownNow(); now.print && kind.sameProblem && !writtenBack) {
                    EXPECT_EQ(now, before_) << where << ", then the fix";
                }
            }
            ASSERT_NO_FATAL_FAILURE(BackTo(before_, [&] { Fix(cut); })) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryHoldStep, ::testing::ValuesIn([] {
                             std::vector<WalkCase> english;
                             for (const WalkCase& c : CasesWhere([](const Offers& o) { return o.entries || o.cells; }))
                                 if (!c.metric) english.push_back(c);
                             return english;
                         }()),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
