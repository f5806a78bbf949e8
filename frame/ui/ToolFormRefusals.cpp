// A refusal's word in the calculator windows: the refusal steps of an entry,
// the word of a refused key, paste or cell value held over the leave that
// follows, what ends it, and what the window shows again once the fields hold
// what the user typed.
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolFormInternal.h"

#include "frame/ui/EditGuard.h"
#include "frame/ui/Grid.h"
#include "frame/ui/UiHooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace velmora {

void ToolForm::RefuseEntry(ValueEditor* editor, const QString& message) {
    Beep();
    refusals_[editor] = {editor->EditValue(), message};
    // The refused value's own word replaces any held one; it is held as the
    // entry's refusal (HeldRefusal) for as long as the entry holds the value.
    heldWord_.reset();
    // What is shown no longer goes with the entries: nothing stays on screen
    // that was worked from the refused value, and nothing is to report.
    // Emptied first: a window's own emptying may clear the status line too.
    if (calculated_) refusalEmptiedResults_ = true;
    ClearShownResults();
    CalculationFailed(message);
    emit EntryRefused(editor);
    // The focus comes back once the move that left the entry has finished.
    // The field that loses the focus to it is not checked for it, so two
    // refused fields never pass the focus back and forth.
    QPointer<ValueEditor> back(editor);
    QPointer<ToolForm> self(this);
    QTimer::singleShot(0, this, [self, back] {
        if (!self || !back || !self->isVisible()) return;
        {
            FlagScope refocus(self->refocusing_);
            back->setFocus(Qt::OtherFocusReason);
        }
        back->SelectAll();
        // However the entry was left, the refusal is said: a click into another
        // field runs that field's own handlers first, and one that empties the
        // status line must not leave the refusal without a word. A text the
        // window wrote after the refusal (its calculation's own) stands.
        const QString held = self->RefusalHeldBy(back);
        if (!held.isEmpty() && self->StatusText().isEmpty()) self->CalculationFailed(held);
    });
}

const ValueEditor* ToolForm::EntryHoldingRefusal() const {
    for (const ValueEditor* editor : editors_) {
        const auto refused = refusals_.find(editor);
        if (refused == refusals_.end() || editor->EditValue() != refused->second.value) continue;
        // A field that is no input of the calculation stops none.
        const auto handling = handling_.find(editor);
        if (handling != handling_.end() && handling->second.leave == LeaveRule::CheckOnly) continue;
        return editor;
    }
    return nullptr;
}

QString ToolForm::HeldRefusal() const {
    const ValueEditor* editor = EntryHoldingRefusal();
    return editor ? refusals_.at(editor).message : QString();
}

QString ToolForm::RefusalHeldBy(const ValueEditor* editor) const {
    const auto refused = refusals_.find(editor);
    if (refused == refusals_.end() || !editor || editor->EditValue() != refused->second.value) return {};
    return refused->second.message;
}

void ToolForm::EndRefusalOf(const ValueEditor* editor) {
    const auto refused = refusals_.find(editor);
    if (refused == refusals_.end()) return;
    const QString message = refused->second.message;
    refusals_.erase(refused);
    // Never a stale refusal: the window says what it says for the values now in its fields.
    if (StatusText() == message) SetStatusText({});
}

void ToolForm::ShowResultsAgain() {
    if (!refusalEmptiedResults_ || calculating_ || ResultsWithheld() || !LeavingCalculates()) return;
    // Not while any field, input or not, still holds what it refused.
    for (const auto& [editor, refused] : refusals_)
        if (editor->EditValue() == refused.value) return;
    RunCalculation();
}

void ToolForm::HoldWord(const QString& word, const QObject* field, Refused what, int row) {
    // A paste refused whole leaves the field as the user typed it; a refused
    // key may have cut it (decided when the field is left), and a cell's
    // refused value is not in the cell at all.
    const bool sameEditing = heldWord_ && field && heldWord_->field == field && !heldWord_->fieldLeft;
    const bool cut = what != Refused::Paste || (sameEditing && heldWord_->cut);
    heldWord_ = HeldRefusalWord{word, field, field == nullptr, cut, row};
    // Nothing stays on screen, nor is to report, beside the refusal.
    if (calculated_) refusalEmptiedResults_ = true;
    ClearResultsOfRefusal(row);
    CalculationFailed(word);
    if (field && !qobject_cast<const ValueEditor*>(field)) {
        // A cell's editor closed without taking its text (Escape) leaves the cell as it was.
        connect(field, &QObject::destroyed, this, [this, field] { FieldLeaving(field, false); });
    }
}

void ToolForm::FieldEdited(const QObject* field) {
    if (heldWord_ && (heldWord_->field != field || heldWord_->fieldLeft)) EndHeldWord();
}

void ToolForm::FieldLeaving(const QObject* field, bool changed) {
    if (!heldWord_ || heldWord_->fieldLeft || heldWord_->field != field) return;
    heldWord_->fieldLeft = true;
    // A refused key that left the value as it was cut nothing.
    if (!changed) heldWord_->cut = false;
}

void ToolForm::EndHeldWord() {
    if (!heldWord_) return;
    const QString word = heldWord_->text;
    heldWord_.reset();
    if (StatusText() == word) SetStatusText({});
}

void ToolForm::SetStatusText(const QString& text) {
    // Nothing the leave of a refusing field runs (a wait, a success, a
    // window's own line) covers the word on what it refused.
    status_->SetSimpleText(heldWord_ ? heldWord_->text : text);
}

void ToolForm::ClearResultsOfRefusal(int row) {
    if (!decl_.worksRowByRow || row < 0 || !grid_ || row >= grid_->RowCount()) {
        ClearShownResults();
        return;
    }
    for (int column : decl_.gridResultColumns)
        if (!grid_->CellValue(row, column).isEmpty()) grid_->SetCellText(row, column, QString());
}

void ToolForm::WatchForHeldWordEnds() {
    for (Grid* grid : findChildren<Grid*>()) {
        connect(grid, &Grid::CellEditKey, this, [this](QObject* editor) { FieldEdited(editor); });
        connect(grid, &Grid::CellEditLeaving, this,
                [this](QObject* editor, bool changed) { FieldLeaving(editor, changed); });
    }
    // A button's press is a new step of the user's: the word has been read.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::pressed, this, [this] { EndHeldWord(); });
    // So is a choice from a pick list, which edits that field.
    for (QComboBox* pick : findChildren<QComboBox*>())
        connect(pick, &QComboBox::activated, this, [this, pick] { FieldEdited(pick); });
}

bool ToolForm::HeldWordEvent(QObject* watched, QEvent* event) {
    if (event->type() == CellRefusedEvent::Kind() && qobject_cast<Grid*>(watched)) {
        const auto* refused = static_cast<CellRefusedEvent*>(event);
        // A refused value is refused as its editor closes (the cell is left);
        // a refused key or paste is said while the editor stays open.
        const bool value = refused->Refused() == CellRefusedEvent::What::Value;
        const Refused what = value ? Refused::Value
                             : refused->Refused() == CellRefusedEvent::What::Paste ? Refused::Paste
                                                                                    : Refused::Key;
        HoldWord(refused->Text(), value ? nullptr : QApplication::focusWidget(), what,
                 watched == grid_ ? refused->Row() : -1);
        return true;
    }
    if (qobject_cast<Grid*>(watched) && event->type() == QEvent::KeyPress &&
        IsEditingKey(static_cast<QKeyEvent*>(event)))
        FieldEdited(watched);  // a key that opens a cell's editor with it
    if (watched == btnPrint_ && event->type() == QEvent::EnabledChange && ResultsWithheld() && btnPrint_->isEnabled()) {
        // Nothing worked from a value the user did not type whole is to report.
        btnPrint_->setEnabled(false);
    }
    return false;
}

}  // namespace velmora
