// A refusal in the calculator windows: the one record of what was refused
// where, its word in the status bar, the one rule that ends it, and what the
// window shows again once the fields hold what the user typed.
//
// Every path to a refusal comes here: a refused value (an entry's check, the
// frame's), a refused key, a paste refused whole (into an entry, a cell's open
// editor or a selected cell), a cell's refused value. The record ends with
// the user's next step: an edit of its own field once left, a button, or a
// real change of another field (one left with another value than it held, or
// a choice from a list). A refused value its entry still holds then only
// loses its word, and ends once the entry no longer holds it; a value a
// refused key cut loses its word to another field's change but stays held
// back until its own field is edited or a button is pressed. Focus alone,
// Escape, a field typed over with the value it held and a paste refused
// whole are no steps.
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolFormInternal.h"

#include "frame/core/EntryText.h"
#include "frame/ui/QtText.h"

#include "frame/ui/EditGuard.h"
#include "frame/ui/Grid.h"
#include "frame/ui/UiHooks.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QToolBar>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {

void ToolForm::RefuseEntry(ValueEditor* editor, const QString& message) {
    Beep();
    Record(Refusal{message, Refused::Value, editor, editor->EditValue()});
    if (FeedsAddOnly(editor)) {
        // Nothing shown was worked from it: the table and what the window
        // worked out from it stand beside the word, Print off until it ends.
        TakePrint(true);
        SetStatusText(message);
        TakeFocusBack(editor);
        return;
    }
    // What is shown no longer goes with the entries: nothing stays on screen
    // that was worked from the refused value, and nothing is to report.
    // Emptied first: a window's own emptying may clear the status line too.
    if (calculated_) refusalEmptiedResults_ = true;
    ClearShownResults();
    // The records a window prints stand beside it: only Print goes, until the fix.
    TakePrint(decl_.printsRecords);
    SayRefusal(message);
    // The field that loses the focus to it is not checked for it, so two
    // refused fields never pass the focus back and forth.
    TakeFocusBack(editor);
}

void ToolForm::TakeFocusBack(ValueEditor* editor) {
    QPointer<ValueEditor> back(editor);
    QPointer<ToolForm> self(this);
    QTimer::singleShot(0, this, [self, back] {
        if (!self || !back || !self->isVisible()) return;
        // The press of a button the user is clicking took the focus from the
        // entry; taking it back now would cancel the click (a button that
        // loses the focus while held down lets go without clicking). The
        // click acts first, and then the focus comes back, if the refusal
        // still stands.
        if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            button && button->isDown() && self->isAncestorOf(button)) {
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = connect(button, &QAbstractButton::released, self.data(), [self, back, once] {
                QObject::disconnect(*once);
                // Queued: after the click's own handlers.
                QTimer::singleShot(0, self.data(), [self, back] {
                    if (!self || !back) return;
                    const Refusal* refusal = self->RefusalOf(back);
                    if (refusal && self->StillHeld(*refusal)) self->TakeFocusBack(back);
                });
            });
            return;
        }
        {
            FlagScope refocus(self->refocusing_);
            back->setFocus(Qt::OtherFocusReason);
        }
        back->SelectAll();
        // However the entry was left, the refusal is said as it takes the focus
        // back: a click into another field runs that field's own handlers first,
        // and one that empties the status line must not leave the refusal
        // without a word. A text the window wrote after the refusal stands.
        Refusal* refusal = self->RefusalOf(back);
        if (refusal && self->StillHeld(*refusal) && self->StatusText().isEmpty()) {
            refusal->speaks = true;
            if (self->FeedsAddOnly(back)) {
                self->TakePrint(true);
                self->SetStatusText(refusal->word);
            } else {
                self->SayRefusal(refusal->word);
            }
        }
    });
}

ToolForm::Refusal* ToolForm::RefusalOf(const QObject* field) {
    const auto found = std::find_if(refusals_.begin(), refusals_.end(), [field](const Refusal& r) { return r.field == field; });
    return found != refusals_.end() ? &*found : nullptr;
}

const ToolForm::Refusal* ToolForm::RefusalOf(const QObject* field) const {
    return const_cast<ToolForm*>(this)->RefusalOf(field);
}

const ToolForm::Refusal* ToolForm::Speaking() const {
    const auto found = std::find_if(refusals_.rbegin(), refusals_.rend(), [](const Refusal& r) { return r.speaks; });
    return found != refusals_.rend() ? &*found : nullptr;
}

bool ToolForm::StillHeld(const Refusal& refusal) const {
    // A key refused over a refused value leaves that value standing.
    if (refusal.what != Refused::Value && !refusal.fixing) return false;
    const auto entry = std::find(editors_.begin(), editors_.end(), refusal.field);
    return entry != editors_.end() && (*entry)->EditValue() == refusal.heldText;
}

void ToolForm::Record(Refusal refusal) {
    if (QApplication::mouseButtons() != Qt::NoButton && tbarUnits_)
        if (QWidget* to = QApplication::focusWidget(); to && tbarUnits_->isAncestorOf(to)) refusal.raisedByPressOf = to;
    // The word of a field that feeds only the next Add covers what the window
    // says of its figures, which that word leaves standing: kept to be said again.
    if (FeedsAddOnly(refusal.field)) {
        const Refusal* speaking = Speaking();
        if (!speaking)
            statusUnderAddOnly_ = StatusText();
        else if (!FeedsAddOnly(speaking->field))
            statusUnderAddOnly_.clear();
    }
    // One record a field: the newest refusal in it replaces what it said before.
    if (Refusal* before = RefusalOf(refusal.field)) {
        // A paste refused whole changed nothing: the value a refused key cut
        // is still cut, however long ago the field was left, and ends only
        // as it would have without the paste.
        if (refusal.what == Refused::Paste && before->cut) {
            Refusal kept = *before;
            kept.word = refusal.word;
            kept.speaks = true;
            kept.raisedByPressOf = refusal.raisedByPressOf;
            refusal = std::move(kept);
        }
        // A key or paste refused while the entry still holds the value it
        // refused changed nothing: the value's refusal goes on under the
        // newer word, and the entry's first accepted fix ends both.
        else if (refusal.what != Refused::Value && !refusal.placeOnly && StillHeld(*before)) {
            refusal.fixing = true;
            refusal.cut = false;
            refusal.heldText = before->heldText;
        }
        refusals_.erase(refusals_.begin() + (before - refusals_.data()));
    }
    refusals_.push_back(std::move(refusal));
    emit RefusalChanged();
}

QString ToolForm::RefusalHeldBy(const ValueEditor* editor) const {
    const Refusal* refusal = RefusalOf(editor);
    return refusal && editor && StillHeld(*refusal) ? refusal->word : QString();
}

const ValueEditor* ToolForm::EntryHoldingRefusal() const {
    for (const ValueEditor* editor : editors_) {
        if (RefusalHeldBy(editor).isEmpty()) continue;
        // A field that is no input of the calculation stops none.
        const auto handling = handling_.find(editor);
        if (handling != handling_.end() && (handling->second.leave == LeaveRule::CheckOnly || handling->second.feedsAddOnly))
            continue;
        return editor;
    }
    return nullptr;
}

QString ToolForm::HeldRefusal() const {
    const ValueEditor* editor = EntryHoldingRefusal();
    return editor ? RefusalHeldBy(editor) : QString();
}

bool ToolForm::ResultsWithheld() const {
    // A value cut in a field that feeds only the next Add holds back that Add alone.
    return std::any_of(refusals_.begin(), refusals_.end(), [this](const Refusal& r) { return r.cut && !FeedsAddOnly(r.field); });
}

ToolForm::RefusedCell ToolForm::MainGridCell(const Refusal& refusal) const {
    return refusal.cell.grid && refusal.cell.grid == grid_ ? refusal.cell : RefusedCell{};
}

bool ToolForm::CutHolds(const Refusal& refusal, int row) const {
    if (!refusal.cut || FeedsAddOnly(refusal.field)) return false;
    // A cell of a window that works row by row is read by its own row's runs
    // alone; a run over every row leaves that row as it is.
    const int cellRow = MainGridCell(refusal).row;
    const bool rowsCell = decl_.worksRowByRow && cellRow >= 0;
    return !rowsCell || cellRow == row;
}

bool ToolForm::RowHeldBack(int row) const {
    return std::any_of(refusals_.begin(), refusals_.end(), [this, row](const Refusal& r) { return CutHolds(r, row); });
}

bool ToolForm::FeedsAddOnly(const QObject* field) const {
    const auto handling = std::find_if(handling_.begin(), handling_.end(), [field](const auto& h) { return h.first == field; });
    return handling != handling_.end() && handling->second.feedsAddOnly;
}

bool ToolForm::HoldsCutValue(const ValueEditor* editor) const {
    const Refusal* refusal = RefusalOf(editor);
    return editor && refusal && refusal->cut;
}

bool ToolForm::CellHoldsCut(const Grid& grid, int row, int column) const {
    return std::any_of(refusals_.begin(), refusals_.end(), [&](const Refusal& r) {
        return r.cut && r.cell.Is(&grid, row, column);
    });
}

void ToolForm::CopyRowToEntries(Grid& grid, int row, const std::vector<ValueEditor*>& entries) {
    // Whatever the entries showed of a row before, they show this one now.
    heldRowCopy_.reset();
    if (row < 0 || row >= grid.RowCount()) return;
    bool held = false;
    {
        FlagScope copying(copyingRow_);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int column = static_cast<int>(i);
            ValueEditor* entry = entries[i];
            if (!entry || column >= grid.ColumnCount()) continue;
            const bool cut = CellHoldsCut(grid, row, column);
            held = held || cut;
            entry->SetEditValue(cut ? QString() : grid.CellValue(row, column));
        }
    }
    if (!held) return;
    HeldRowCopy copy{&grid, row, {}};
    for (ValueEditor* entry : entries) copy.entries.emplace_back(entry);
    heldRowCopy_ = std::move(copy);
}

void ToolForm::GiveHeldRowCopy() {
    if (!heldRowCopy_) return;
    Grid* grid = heldRowCopy_->grid;
    const int row = heldRowCopy_->row;
    if (!grid || row >= grid->RowCount() || grid->FocusedRow() != row) {
        heldRowCopy_.reset();
        return;
    }
    // Not while a cell of the row is being typed: what its editor holds is no
    // value yet (the first key of a fix may leave it as the cell held it).
    if (const auto* line = qobject_cast<const QLineEdit*>(QApplication::focusWidget()); line && line->isModified())
        if (const QModelIndex at = grid->EditedCell(line); at.isValid() && at.row() == row) return;
    std::vector<ValueEditor*> entries;
    for (const QPointer<ValueEditor>& entry : heldRowCopy_->entries) {
        if (entry && CellHoldsCut(*grid, row, static_cast<int>(entries.size()))) return;
        entries.push_back(entry.data());
    }
    CopyRowToEntries(*grid, row, entries);
}

void ToolForm::Hold(Refusal refusal) {
    // A paste refused whole over a value a refused key cut changes nothing
    // of what that cut left: only the word is new.
    const Refusal* before = RefusalOf(refusal.field);
    const bool pasteOverCut = refusal.what == Refused::Paste && before && before->cut;
    Record(refusal);
    const Refusal& held = refusals_.back();
    if (!held.cut || FeedsAddOnly(held.field) || pasteOverCut) {
        // The field is as the user typed it, or feeds only the next Add:
        // nothing changed but the word (and Print, for the latter).
        if (FeedsAddOnly(held.field)) TakePrint(true);
        SetStatusText(held.word);
        return;
    }
    // A value the user did not type whole: nothing stays on screen, nor is to
    // report, beside it. In an entry of a window that prints records, or in
    // a row of its table where each row is worked alone, the records stand:
    // only Print goes, until the fix.
    if (calculated_) refusalEmptiedResults_ = true;
    const RefusedCell cell = MainGridCell(held);
    ClearResultsOfRefusal(cell.row, cell.column);
    const bool recordsStand = qobject_cast<const ValueEditor*>(held.field) != nullptr ||
                              (decl_.worksRowByRow && cell.row >= 0);
    TakePrint(decl_.printsRecords && recordsStand);
    SayRefusal(held.word);
    if (held.field && !qobject_cast<const ValueEditor*>(held.field) && !held.left) {
        // A cell's editor closed without taking its text (Escape) leaves the cell as it was.
        const QObject* field = held.field;
        connect(field, &QObject::destroyed, this, [this, field] { FieldLeaving(field, false); });
    }
}

bool ToolForm::OwnField(const Refusal& refusal, const QObject* field) const {
    if (!field) return false;
    if (field == refusal.field) return true;
    // A later editor of the refused cell, or its grid with that cell chosen
    // (a key that opens its editor), edits the same field.
    const auto* grid = qobject_cast<const Grid*>(refusal.cell.grid);
    if (!grid) return false;
    const QModelIndex at = field == grid ? grid->currentIndex() : grid->EditedCell(field);
    return at.isValid() && at.row() == refusal.cell.row && at.column() == refusal.cell.column;
}

void ToolForm::TypingIn(const QObject* field) {
    const std::vector<Refusal> before = refusals_;
    for (const Refusal& refusal : before) {
        Refusal* record = RefusalOf(refusal.field);
        if (!record || !OwnField(*record, field)) continue;
        if (!record->left) {
            // The value the key cut typed over, not carried on: what is left then is a fix.
            if (record->what == Refused::Key && record->cut) {
                const auto* entry = qobject_cast<const ValueEditor*>(field);
                if (entry && !entry->text().startsWith(record->typedBefore)) record->retyped = true;
            }
            continue;
        }
        // Its own field edited once left: its word has been read, and what the
        // field holds is being typed by the user. A refused value is still no
        // input for as long as its entry holds it.
        if (StillHeld(*record)) {
            Silence(*record);
            continue;
        }
        EndRefusal(refusal.field);
    }
}

void ToolForm::ChangedElsewhere(const QObject* field) {
    const std::vector<Refusal> before = refusals_;
    for (const Refusal& refusal : before) {
        Refusal* record = RefusalOf(refusal.field);
        if (!record || OwnField(*record, field)) continue;
        // Its word has been read. A refused value is still no input for as
        // long as its entry holds it; nor is a value a refused key cut, until
        // its own field is edited or a button is pressed. (A cell that kept
        // its value for one it refused holds what the user typed before.)
        if (StillHeld(*record) || (record->cut && record->what == Refused::Key && !FeedsAddOnly(record->field))) {
            Silence(*record);
            continue;
        }
        EndRefusal(refusal.field);
    }
}

bool ToolForm::CellEditChangesValue(const Grid& grid, const QObject* editor) const {
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    const QModelIndex at = grid.EditedCell(editor);
    if (!line || !at.isValid()) return true;
    return !SameEnteredValue(Std(ColumnKind(grid, at.column())), Std(line->text()),
                             Std(grid.CellValue(at.row(), at.column())), mese);
}

void ToolForm::CellChanged(const Grid& grid, const QObject* editor) {
    ChangedElsewhere(editor);
    const QModelIndex at = grid.EditedCell(editor);
    if (at.isValid()) changingCell_ = {&grid, at.row(), at.column()};
    if (!decl_.worksRowByRow || &grid != grid_) return;
    // Its commit reaches no rule of the window while a cut value its row
    // reads stands: the figures its row showed were worked from what it held
    // before. Another row's cut holds nothing of it back: its run works it.
    if (at.isValid() && RowHeldBack(at.row())) ClearResultsOfRefusal(at.row(), at.column());
}

void ToolForm::GiveHeldCommitsLater() {
    if (heldCommits_.empty() && !heldRowCopy_) return;
    QTimer::singleShot(0, this, [this] { GiveHeldCommits(); });
}

void ToolForm::GiveHeldCommits() {
    if ((heldCommits_.empty() && !heldRowCopy_) || calculating_) return;
    // Not while a field is being typed into: what it holds is no value yet.
    QWidget* focus = QApplication::focusWidget();
    if (const auto* entry = qobject_cast<const ValueEditor*>(focus); entry && editedSinceFocus_.count(entry)) return;
    if (const auto* line = qobject_cast<const QLineEdit*>(focus))
        for (const Grid* grid : findChildren<Grid*>())
            if (const QModelIndex at = grid->EditedCell(line);
                at.isValid() && line->text() != grid->CellValue(at.row(), at.column()))
                return;
    std::vector<HeldCommit> pending;
    pending.swap(heldCommits_);
    for (const HeldCommit& commit : pending) {
        if (!commit.grid || commit.row >= commit.grid->RowCount() || commit.column >= commit.grid->ColumnCount())
            continue;
        if (commit.grid == grid_ ? RowHeldBack(commit.row) : ResultsWithheld()) {
            heldCommits_.push_back(commit);
            continue;
        }
        emit commit.grid->CellEditAccepted(commit.row, commit.column, true);
    }
    // After the commits: the row shows in the entries as they left it.
    GiveHeldRowCopy();
}

void ToolForm::EndCutsRewritten(const Grid& grid) {
    const std::vector<Refusal> before = refusals_;
    for (const Refusal& refusal : before) {
        if (!refusal.cut || refusal.cell.grid != &grid || !refusal.cutCellValue) continue;
        const QString now = grid.CellValue(refusal.cell.row, refusal.cell.column);
        if (now == *refusal.cutCellValue) continue;
        // A units switch converts it: the same value, in the other system.
        if (switchingUnits_) {
            if (Refusal* record = RefusalOf(refusal.field)) record->cutCellValue = now;
            continue;
        }
        EndRefusal(refusal.field);
    }
}

void ToolForm::Step(const QObject* pressed) {
    GiveHeldCommitsLater();
    // A units switch works nothing out: it converts a value a refused key cut
    // as it converts every shown number, and leaves it held back.
    const auto* button = qobject_cast<const QWidget*>(pressed);
    const bool unitsSwitch = switchingUnits_ || (button && tbarUnits_ && tbarUnits_->isAncestorOf(button));
    const std::vector<Refusal> before = refusals_;
    for (const Refusal& refusal : before) {
        if (pressed && refusal.raisedByPressOf == pressed) continue;
        Refusal* record = RefusalOf(refusal.field);
        if (!record) continue;
        // Its word has been read. A refused value is still no input for as
        // long as its entry holds it; a value a refused key cut is the user's
        // to calculate with once a button that works the problem is pressed.
        if (StillHeld(*record) || (unitsSwitch && record->cut && record->what == Refused::Key)) {
            Silence(*record);
            continue;
        }
        EndRefusal(refusal.field);
    }
}

void ToolForm::Silence(Refusal& refusal) {
    if (!refusal.speaks) return;
    refusal.speaks = false;
    if (StatusText() == refusal.word) SetStatusText(FeedsAddOnly(refusal.field) ? statusUnderAddOnly_ : QString());
}

void ToolForm::FieldLeaving(const QObject* field, bool changed) {
    // A cell's editor left with an edit: the next refusal of a value says again which cell it was.
    if (changed && std::find(editors_.begin(), editors_.end(), field) == editors_.end()) refusedCell_ = {};
    Refusal* refusal = RefusalOf(field);
    if (!refusal || refusal->left) return;
    refusal->left = true;
    // The first fix of a refused value ends every refusal of its field, the
    // keys refused on the way too: whatever the leave's check makes of the
    // new value is said afresh, and an accepted one calculates as any does.
    // So does a value typed over the one a refused key cut.
    if (changed && ((refusal->fixing && !StillHeld(*refusal)) || refusal->retyped)) {
        EndRefusal(field);
        return;
    }
    // A refused key that left the value as it was cut nothing.
    if (!changed && refusal->what == Refused::Key && refusal->cut) {
        refusal->cut = false;
        emit RefusalChanged();
    }
}

void ToolForm::EndRefusal(const QObject* field) {
    Refusal* refusal = RefusalOf(field);
    if (!refusal) return;
    const QString word = refusal->word;
    const bool addOnly = FeedsAddOnly(field);
    refusals_.erase(refusals_.begin() + (refusal - refusals_.data()));
    if (StatusText() == word) SetStatusText(addOnly ? std::exchange(statusUnderAddOnly_, {}) : QString());
    GivePrintBack();
    emit RefusalChanged();
    GiveHeldCommitsLater();
}

void ToolForm::EntryChanged(const ValueEditor* editor) {
    // An entry written since a row was copied into it without its cut cells
    // (typed, solved) holds no longer what that row gave it: the fix copies
    // nothing over it. A units switch converts what it holds.
    if (heldRowCopy_ && !copyingRow_ && !switchingUnits_ &&
        std::any_of(heldRowCopy_->entries.begin(), heldRowCopy_->entries.end(),
                    [editor](const QPointer<ValueEditor>& entry) { return entry.data() == editor; }))
        heldRowCopy_.reset();
    const Refusal* refusal = RefusalOf(editor);
    if (!refusal) return;
    if (refusal->what == Refused::Value) {
        if (!StillHeld(*refusal)) EndRefusal(editor);
        return;
    }
    // A refused key's or paste's word is about the value the user left in the
    // entry. Once the window puts another there (the row the focus moved to,
    // copied into the entries), that was the user's next step, and the word
    // goes with the value it was about. What the entry's own leave, its check,
    // a calculation or a units switch writes is no such step.
    if (refusal->left && !editor->IsLeaving() && !calculating_ && !ValidationBusy() && !switchingUnits_)
        EndRefusal(editor);
}

void ToolForm::ShowResultsAgain() {
    if (!refusalEmptiedResults_ || calculating_ || ResultsWithheld() || !AnyEntryLeaveCalculates()) return;
    // Not while any field, input or not, still holds what it refused.
    if (std::any_of(refusals_.begin(), refusals_.end(), [this](const Refusal& r) { return StillHeld(r); })) return;
    RunCalculation();
}

void ToolForm::TakePrint(bool onlyPrint) {
    // Owed since an earlier refusal that took only Print, or on until now.
    printOwed_ = onlyPrint && (printOwed_ || btnPrint_->isEnabled());
    btnPrint_->setEnabled(false);
}

void ToolForm::SayRefusal(const QString& word) {
    // The refusal's own failure: what it owes of Print stays owed.
    const bool owed = printOwed_;
    CalculationFailed(word);
    printOwed_ = owed;
}

bool ToolForm::PrintHeldByRefusal() const {
    if (ResultsWithheld()) return true;
    return std::any_of(refusals_.begin(), refusals_.end(),
                       [this](const Refusal& r) { return FeedsAddOnly(r.field) || StillHeld(r); });
}

void ToolForm::GivePrintBack() {
    if (!printOwed_ || calculating_ || PrintHeldByRefusal()) return;
    printOwed_ = false;
    EnablePrint();
}

void ToolForm::SetStatusText(const QString& text) {
    // Nothing the leave of a refusing field runs (a wait, a success, a
    // window's own line) covers the word on what it refused.
    const Refusal* speaking = Speaking();
    if (speaking && text != speaking->word && FeedsAddOnly(speaking->field)) statusUnderAddOnly_ = text;
    status_->SetSimpleText(speaking ? speaking->word : text);
}

void ToolForm::EnablePrint(bool on) {
    // A success while a refusal of a field that feeds only the next Add
    // stands gives Print back once that refusal ends.
    const bool addOnlyStands =
        std::any_of(refusals_.begin(), refusals_.end(), [this](const Refusal& r) { return FeedsAddOnly(r.field); });
    if (on && addOnlyStands) {
        printOwed_ = !ResultsWithheld();
        on = false;
    }
    btnPrint_->setEnabled(on && !ResultsWithheld());
}

ToolForm::ResultCells ToolForm::ResultCellsOf(const Grid& grid, int column) const {
    if (&grid == grid_ &&
        std::find(decl_.gridResultColumns.begin(), decl_.gridResultColumns.end(), column) != decl_.gridResultColumns.end())
        return ResultCells::All;
    return grid.Column(column).readOnly && grid.HasEditableColumn() ? ResultCells::Written : ResultCells::None;
}

bool ToolForm::IsResultCell(const Grid& grid, int row, int column) const {
    // A record the user added is the user's, its figures too, whichever column holds them.
    if (grid.CellMark(row, column) == Grid::RecordMark) return false;
    switch (ResultCellsOf(grid, column)) {
    case ResultCells::All: return true;
    case ResultCells::Written: return Grid::WorkedOut(grid.CellMark(row, column));
    case ResultCells::None: break;
    }
    return false;
}

void ToolForm::ClearResultsOfRefusal(int row, int column) {
    const bool inGrid = grid_ && row >= 0 && row < grid_->RowCount();
    if (!decl_.worksRowByRow || !inGrid) {
        ClearShownResults();
        // The figures worked into the typed cells of the refusal's row go too.
        if (!inGrid || !decl_.figuresInTypedColumns) return;
    }
    for (int c = 0; c < grid_->ColumnCount(); ++c) {
        // A figure a calculation worked into another typed cell of the row
        // was worked from the refused cell's value; where a value typed into
        // a cell works out the rest of its row, so is what the user typed
        // there before (a value typed over a figure takes its partner).
        const bool worked = decl_.figuresInTypedColumns && c != column && !grid_->Column(c).readOnly &&
                            (Grid::WorkedOut(grid_->CellMark(row, c)) || (decl_.typedCellWorksItsRow && column >= 0));
        if ((worked || IsResultCell(*grid_, row, c)) && !grid_->CellValue(row, c).isEmpty())
            grid_->SetCellText(row, c, QString());
    }
}

void ToolForm::WatchForSteps() {
    for (Grid* grid : findChildren<Grid*>()) WatchGrid(grid);
    // A button's press is a new step of the user's: the word has been read.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::pressed, this, [this, button] { Step(button); });
        // Enter presses the button that has the focus, as Space does (ButtonKeyEvent).
        button->installEventFilter(this);
    }
    // So is a choice from a pick list, which changes that field; choosing
    // the item it shows changes nothing.
    for (QComboBox* pick : findChildren<QComboBox*>()) {
        auto changed = std::make_shared<bool>(false);
        connect(pick, &QComboBox::currentIndexChanged, this, [changed] { *changed = true; });
        connect(pick, &QComboBox::activated, this, [this, pick, changed] {
            if (std::exchange(*changed, false)) ChangedElsewhere(pick);
        });
    }
    // Print a refusal took comes back once nothing refused holds it.
    connect(this, &ToolForm::RefusalChanged, this, &ToolForm::GivePrintBack);
    // A row shown without its cut cells is shown whole once its cut ends.
    connect(this, &ToolForm::RefusalChanged, this, [this] {
        if (heldRowCopy_) GiveHeldCommitsLater();
    });
}

void ToolForm::WatchGrid(Grid* grid) {
    if (!grid || grid->property("velmoraWatched").toBool()) return;
    grid->setProperty("velmoraWatched", true);
    grid->installEventFilter(this);
    connect(grid, &Grid::CellEditKey, this, [this](QObject* editor) { TypingIn(editor); });
    connect(grid, &Grid::CellEditLeaving, this, [this, grid](QObject* editor, bool changed) {
        changingCell_ = {};
        // Left with another value than the cell held: a change of that field.
        // So is the first edit of a cell that refused a value, whatever it
        // holds: it replaces the text refused, as an entry's fix does (the
        // entry still holds that text), so no other field's word outlives it.
        const QModelIndex at = grid->EditedCell(editor);
        const bool fixesRefusedValue = at.isValid() && refusedCell_.Is(grid, at.row(), at.column());
        if (changed && (fixesRefusedValue || CellEditChangesValue(*grid, editor))) CellChanged(*grid, editor);
        FieldLeaving(editor, changed);
    });
    // An editor closed without taking its text (Escape) has been left all the
    // same: the next edit of its cell is an edit of a field once left.
    connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget* editor) { FieldLeaving(editor, false); });
    // A cell's edit button is a button of the user's.
    connect(grid, &Grid::CellEditButtonPressing, this, [this] { Step(nullptr); });
    grid->unitSystem = [this] { return mese; };
    // While a cut value stands, no commit that a run would read it beside
    // reaches the window's rules: not the cut value's own, nor another
    // cell's that the focus alone passed through. In a window that works row
    // by row that is a commit into the cut cell's row.
    grid->commitWithheld = [this, grid](int row) { return grid == grid_ ? RowHeldBack(row) : ResultsWithheld(); };
    connect(grid, &Grid::CellCommitWithheld, this, [this, grid](int row, int column) {
        const RefusedCell changed = std::exchange(changingCell_, {});
        const bool changing = changed.Is(grid, row, column);
        bool cut = false;
        for (Refusal& refusal : refusals_)
            if (refusal.cut && refusal.cell.Is(grid, row, column)) {
                refusal.cutCellValue = grid->CellValue(row, column);
                cut = true;
            }
        if (!changing || cut) return;
        // Another cell changed beside the cut value: its rules wait for the fix.
        std::erase_if(heldCommits_, [&](const HeldCommit& c) { return c.grid == grid && c.row == row && c.column == column; });
        heldCommits_.push_back({grid, row, column});
    });
    // A commit the rules heard of may be the fix that frees the others.
    connect(grid, &Grid::CellEditAccepted, this, [this] { GiveHeldCommitsLater(); });
    // A cut value the window wrote over, or whose rows it cleared, is gone:
    // nothing holds it back any longer.
    const auto rewritten = [this, grid] { EndCutsRewritten(*grid); };
    QAbstractItemModel* model = grid->model();
    connect(model, &QAbstractItemModel::dataChanged, this, rewritten);
    connect(model, &QAbstractItemModel::modelReset, this, rewritten);
    connect(model, &QAbstractItemModel::rowsRemoved, this, rewritten);
    connect(model, &QAbstractItemModel::rowsInserted, this, rewritten);
    connect(model, &QAbstractItemModel::rowsMoved, this, rewritten);
}

bool ToolForm::RefusalEvent(QObject* watched, QEvent* event) {
    auto* grid = qobject_cast<Grid*>(watched);
    if (!grid) return false;
    if (event->type() == CellRefusedEvent::Kind()) {
        const auto* refused = static_cast<CellRefusedEvent*>(event);
        switch (refused->Refused()) {
        case CellRefusedEvent::What::Value: {
            // Refused as its editor closes: the cell keeps a value the user did not type.
            Refusal value{refused->Text(), Refused::Value, nullptr, {}, true, true, true};
            value.cell = {grid, refused->Row(), refused->Column()};
            value.cutCellValue = grid->CellValue(refused->Row(), refused->Column());
            Hold(value);
            refusedCell_ = value.cell;
            break;
        }
        case CellRefusedEvent::What::Key: {
            // Said while the editor stays open; whether it cut the value is told as it is left.
            // In the editor of the cell whose value was just refused, over the
            // value the cell kept, before anything is typed there, it cuts
            // nothing: what is typed over that value is the fix.
            QWidget* editor = QApplication::focusWidget();
            const auto* line = qobject_cast<const QLineEdit*>(editor);
            const bool sameCell = refusedCell_.Is(grid, refused->Row(), refused->Column());
            const bool fixing = sameCell && !refused->PlaceOnly() && line && !line->text().isEmpty() &&
                                line->text() == grid->CellValue(refused->Row(), refused->Column());
            Refusal key{refused->Text(), Refused::Key, editor, {}, false, !fixing, true, fixing};
            key.cell = {grid, refused->Row(), refused->Column()};
            Hold(key);
            break;
        }
        case CellRefusedEvent::What::Paste: {
            // Into the open editor, or onto the selected cell: either way the cell is as the user typed it.
            QObject* field = QApplication::focusWidget();
            Refusal paste{refused->Text(), Refused::Paste, field, {}, field == grid, false, true};
            paste.cell = {grid, refused->Row(), refused->Column()};
            Hold(paste);
            break;
        }
        }
        return true;
    }
    // A key that opens a cell's editor with it. A paste is an edit once the
    // cell takes it (its editor tells); one refused whole changes nothing.
    if (event->type() == QEvent::KeyPress && IsEditingKey(static_cast<QKeyEvent*>(event)) &&
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        TypingIn(grid);
    return false;
}

}  // namespace velmora
