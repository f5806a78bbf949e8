// The entry handling of the calculator windows: focus, keys, Enter, pastes,
// the check on leaving and the refusal steps.
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolFormInternal.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/QtText.h"
#include "frame/ui/UiHooks.h"

#include <QAbstractButton>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

// The keys an entry takes: its window's own filter, else its kind's.
KeyFilter KeysOf(const std::map<const ValueEditor*, EntryHandling>& handling, const ValueEditor* editor) {
    const auto h = handling.find(editor);
    if (h != handling.end() && h->second.keyFilter) return h->second.keyFilter;
    const std::string kind = Std(editor->Tag());
    return [kind](char16_t key) { return FilterKey(kind, key); };
}

// An entry that takes stations: of a station kind, or declared so by its window.
bool HoldsStations(const std::map<const ValueEditor*, EntryHandling>& handling, const ValueEditor* editor) {
    const auto h = handling.find(editor);
    return IsStationKind(Std(editor->Tag())) || (h != handling.end() && h->second.holdsStations);
}

// Text an input method commits (an emoji picker, a compose sequence) is
// judged by the entry's key hook as typed text.
class InputMethodGuard : public QObject {
public:
    explicit InputMethodGuard(ValueEditor* editor) : QObject(editor), editor_(editor) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != editor_ || event->type() != QEvent::InputMethod) return false;
        const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
        if (committed.isEmpty() || !editor_->keyHook) return false;
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, committed);
        return editor_->keyHook(&typed);
    }

private:
    ValueEditor* editor_;
};

}  // namespace

bool& KeyPressBusy() {
    static bool busy = false;
    return busy;
}

bool& ValidationBusy() {
    static bool busy = false;
    return busy;
}

void ToolForm::RegisterEditor(ValueEditor* editor) {
    if (!editor || std::find(editors_.begin(), editors_.end(), editor) != editors_.end()) return;
    editors_.push_back(editor);
    TrackComputed(editor);
}

void ToolForm::AddEntryHandling(ValueEditor* editor, EntryHandling handling) {
    if (!editor || handling_.count(editor)) return;
    RegisterEditor(editor);
    handling_[editor] = std::move(handling);
    connect(editor, &ValueEditor::GotFocus, this, [this, editor](Qt::FocusReason) {
        if (handling_[editor].gotFocus == GotFocusRule::EditorGotFocus && !editor->IsLocked()) {
            EditorGotFocus(editor);
        } else {
            editor->SelectAll();
        }
    });
    connect(editor, &ValueEditor::LostFocus, this,
            [this, editor](Qt::FocusReason reason) { EntryLeft(editor, reason); });
    editor->keyHook = [this, editor](QKeyEvent* event) {
        const EntryHandling& h = handling_[editor];
        if (IsEditingKey(event)) FieldEdited(editor);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (h.enterMovesOn) HandleEnterKey(editor, KeyEnter);
            return true;
        }
        const QString text = event->text();
        // Keys that type nothing keep their editing meaning (some platforms give
        // Delete and Escape a control character as text); Ctrl+A/C/V/X/Z are
        // the line edit's own (a paste is filtered by the paste guard).
        if (text.isEmpty() || IsEditingShortcut(event) || event->key() == Qt::Key_Backspace ||
            event->key() == Qt::Key_Delete || event->key() == Qt::Key_Escape)
            return false;
        for (QChar c : text) {
            const char16_t key = c.unicode();
            const bool nested = KeyPressBusy();
            const char16_t typed = h.keyFilter ? h.keyFilter(key) : FilterKeyPress(editor, key);
            if (typed != 0 && (typed != u'+' || !HoldsStations(handling_, editor) || StationFieldTakes(editor, text)))
                continue;
            // A key the entry does not take is never swallowed without a word.
            if (!nested)
                RefuseKey(key, KeysOf(handling_, editor), FieldWord::Entry,
                          [this, editor](const QString& m) { HoldWord(m, editor, false); });
            return true;
        }
        return false;
    };
    PasteRule paste;
    // A station pastes whole, as the number it names: its "+" is never taken as typed.
    paste.filter = [this, editor](char16_t key) -> char16_t {
        return key == u'+' && HoldsStations(handling_, editor) ? char16_t(0) : KeysOf(handling_, editor)(key);
    };
    // The program's own texts paste as the numbers they show: money with
    // thousands commas, stations with "+", angles with their marks.
    paste.normalize = [this, editor](const QString& text) {
        const std::string kind = HoldsStations(handling_, editor) ? std::string("Station") : Std(editor->Tag());
        return Qs(PastedEntryText(kind, Std(text), mese));
    };
    paste.fieldName = [editor] { return editor->accessibleName(); };
    // The entry keeps its value; the message says why, and stands as a refused key's does.
    paste.refused = [this, editor](const QString& message) { HoldWord(message, editor, false); };
    InstallPasteGuard(editor, std::move(paste));
    editor->installEventFilter(new InputMethodGuard(editor));
}

void ToolForm::EditorGotFocus(ValueEditor* editor) {
    const QString shown = editor->EditValue();
    const QString forEditing = Qs(TextForEditing(Std(editor->Tag()), Std(shown)));
    if (forEditing != shown) {
        editingForm_[editor] = {shown, forEditing};
        editor->SetEditValue(forEditing);
    } else {
        editingForm_.erase(editor);
    }
    editor->SelectAll();
}

void ToolForm::RestoreShownForm(ValueEditor* editor) {
    const auto form = editingForm_.find(editor);
    if (form == editingForm_.end()) return;
    const EditingForm saved = form->second;
    editingForm_.erase(form);
    if (editor->EditValue() != saved.editing) return;
    // The same value in the form the check would have written back.
    FlagScope busy(ValidationBusy());
    editor->SetEditValue(saved.shown);
}

bool ToolForm::HandleEnterKey(ValueEditor* editor, char16_t key) {
    if (key == KeyEnter) {
        // Queued: the move happens after this key's event has finished, like a
        // Tab typed by the user. No default button is ever pressed by Enter.
        QPointer<ValueEditor> from(editor);
        QPointer<ToolForm> self(this);
        QTimer::singleShot(0, this, [self, from] {
            if (self && from && from->hasFocus()) self->focusNextChild();
        });
    }
    return key != KeyBackspace;
}

char16_t ToolForm::FilterKeyPress(ValueEditor* editor, char16_t key) {
    if (KeyPressBusy()) return 0;
    if (!HandleEnterKey(editor, key)) return key;
    FlagScope busy(KeyPressBusy());
    return FilterKey(Std(editor->Tag()), key);
}

EntryCheck ToolForm::CheckOf(const ValueEditor* editor) const {
    const std::string kind = Std(editor->Tag());
    const std::string text = Std(editor->EditValue());
    const auto own = entryChecks_.find(editor);
    return own != entryChecks_.end() ? own->second(kind, text)
                                     : CheckEntry(kind, text, Std(FieldNameOf(editor->accessibleName())), mese);
}

bool ToolForm::ValidateEntry(ValueEditor* editor) {
    if (ValidationBusy()) return true;
    if (editor->EditValue().isEmpty()) return true;
    FlagScope busy(ValidationBusy());
    const EntryCheck check = CheckOf(editor);
    switch (check.outcome) {
    case EntryCheck::Accepted:
        refusals_.erase(editor);
        editor->SetEditValue(Qs(check.newValue));
        return true;
    case EntryCheck::Refused:
        RefuseEntry(editor, check.tooLarge ? TooLargeText(editor) : Qs(check.message));
        return false;
    case EntryCheck::SilentFalse:
        return false;
    }
    return false;
}

QString ToolForm::TooLargeText(ValueEditor* editor) {
    // The bound as the entry shows its values, for the signs its keys take.
    const QString format = IsAngleKind(Std(editor->Tag())) ? QString() : editor->DisplayFormat();
    return Qs(TooLargeMessage(Std(format), TakesMinus(KeysOf(handling_, editor)), FieldWord::Entry));
}

QString ToolForm::FrameRefusal(ValueEditor* editor) {
    const std::string held = Std(editor->EditValue());
    // A station field's station is judged as the number it names.
    const bool stations = HoldsStations(handling_, editor);
    const std::string text = stations ? StationAsNumber(held, mese).value_or(held) : held;
    if (BeyondLargestShown(text)) return TooLargeText(editor);
    // A window's own check reads its entry's texts its own way.
    if (entryChecks_.count(editor) || !(stations ? IsMalformedStation(held, mese) : IsMalformedNumber(held))) return {};
    // In the kind's own words where it has them.
    const EntryCheck check = CheckOf(editor);
    return check.outcome == EntryCheck::Refused ? Qs(check.message)
                                                : Qs(NotANumberMessage(Std(FieldNameOf(editor->accessibleName()))));
}

bool ToolForm::EntriesAccepted(const std::vector<ValueEditor*>& entries) {
    for (ValueEditor* editor : entries) {
        if (!editor || editor->isHidden()) continue;
        QString refusal = RefusalHeldBy(editor);
        if (refusal.isEmpty() && !editor->EditValue().isEmpty()) {
            // Checked now, as leaving it would, for the action may come before
            // the entry was left; what it holds is not rewritten.
            const auto h = handling_.find(editor);
            if (h != handling_.end() && h->second.leave != LeaveRule::CalculateOnly &&
                h->second.leave != LeaveRule::Nothing) {
                const EntryCheck check = CheckOf(editor);
                if (check.outcome == EntryCheck::Refused)
                    refusal = check.tooLarge ? TooLargeText(editor) : Qs(check.message);
            }
            if (refusal.isEmpty()) refusal = FrameRefusal(editor);
        }
        if (refusal.isEmpty()) continue;
        RefuseEntry(editor, refusal);
        return false;
    }
    return true;
}

void ToolForm::HoldWord(const QString& word, const QObject* field, bool fieldLeft) {
    heldWord_ = HeldRefusalWord{word, fieldLeft ? nullptr : field, false};
    ++heldWordCount_;
    // Nothing stays on screen, nor is to report, beside the refusal.
    ClearShownResults();
    CalculationFailed(word);
    if (fieldLeft) {
        FieldLeft(nullptr);
    } else if (field && !qobject_cast<const ValueEditor*>(field)) {
        // A cell's editor is left as it closes.
        connect(field, &QObject::destroyed, this, [this, field] { FieldLeft(field); });
    }
}

void ToolForm::FieldEdited(const QObject* field) {
    if (heldWord_ && (heldWord_->field != field || heldWord_->fieldLeft)) heldWord_.reset();
}

void ToolForm::FieldLeft(const QObject* field) {
    if (!heldWord_ || heldWord_->field != field) return;
    heldWord_->fieldLeft = true;
    // What the leave sets off runs in this turn of the event loop and in
    // those it queues (a refused entry's focus back, Enter's move on).
    const int count = heldWordCount_;
    QPointer<ToolForm> self(this);
    QTimer::singleShot(0, this, [self, count] {
        if (!self) return;
        QTimer::singleShot(0, self.data(), [self, count] {
            if (self && self->heldWordCount_ == count) self->heldWord_.reset();
        });
    });
}

void ToolForm::WatchForHeldWordEnds() {
    for (Grid* grid : findChildren<Grid*>())
        connect(grid, &Grid::CellEditKey, this, [this](QObject* editor) { FieldEdited(editor); });
    // A button's press is a new step of the user's: the word has been read.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::pressed, this, [this] { EndHeldWord(); });
}

void ToolForm::SetEntryCheck(ValueEditor* editor, EntryCheckRule rule) { entryChecks_[editor] = std::move(rule); }

void ToolForm::RefuseEntry(ValueEditor* editor, const QString& message) {
    Beep();
    refusals_[editor] = {editor->EditValue(), message};
    // The refused value's own word replaces any held one; it is held as the
    // entry's refusal (HeldRefusal) for as long as the entry holds the value.
    heldWord_.reset();
    // What is shown no longer goes with the entries: nothing stays on screen
    // that was worked from the refused value, and nothing is to report.
    // Emptied first: a window's own emptying may clear the status line too.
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

QString ToolForm::HeldRefusal() const {
    for (const ValueEditor* editor : editors_) {
        const auto refused = refusals_.find(editor);
        if (refused == refusals_.end() || editor->EditValue() != refused->second.value) continue;
        const auto handling = handling_.find(editor);
        if (handling != handling_.end() && handling->second.leave == LeaveRule::CheckOnly) continue;
        return refused->second.message;
    }
    return {};
}

bool ToolForm::HoldsMalformedNumber() const {
    for (const auto& [editor, refused] : refusals_)
        if (editor->EditValue() == refused.value && IsMalformedNumber(Std(refused.value))) return true;
    return false;
}

QString ToolForm::RefusalHeldBy(const ValueEditor* editor) const {
    const auto refused = refusals_.find(editor);
    if (refused == refusals_.end() || !editor || editor->EditValue() != refused->second.value) return {};
    return refused->second.message;
}

void ToolForm::EntryLeft(ValueEditor* editor, Qt::FocusReason reason) {
    // The entry's own context menu takes the focus only for a moment.
    if (reason == Qt::PopupFocusReason) return;
    // Switching to another window is not leaving the field, nor is a move
    // the refusal of another field makes: no check, but an angle the focus
    // had turned into its d.mmss text shows as an angle again.
    if (reason == Qt::ActiveWindowFocusReason || refocusing_ || !isVisible() || editor->IsLocked()) {
        RestoreShownForm(editor);
        return;
    }
    editingForm_.erase(editor);
    FieldLeft(editor);
    const auto it = handling_.find(editor);
    if (it == handling_.end()) return;
    switch (it->second.leave) {
    case LeaveRule::CheckThenCalculate:
        ValidateEntry(editor);
        RunCalculation();
        break;
    case LeaveRule::CalculateThenCheck:
        RunCalculation();
        ValidateEntry(editor);
        break;
    case LeaveRule::CheckOnly:
    case LeaveRule::RefuseKeepsFocus:
        ValidateEntry(editor);
        break;
    case LeaveRule::CalculateIfAccepted:
        if (ValidateEntry(editor)) RunCalculation();
        break;
    case LeaveRule::CalculateOnly:
        RunCalculation();
        break;
    case LeaveRule::Nothing: {
        // The window handles the leaving; a number beyond the largest shown
        // is still the frame's refusal, once the window's own steps have run.
        QPointer<ValueEditor> left(editor);
        QPointer<ToolForm> self(this);
        QTimer::singleShot(0, this, [self, left] {
            if (!self || !left || !self->isVisible() || !self->RefusalHeldBy(left).isEmpty()) return;
            if (const QString refusal = self->FrameRefusal(left); !refusal.isEmpty()) {
                self->RefuseEntry(left, refusal);
                return;
            }
            // A value that replaced a refused one takes the refusal's word away.
            const auto old = self->refusals_.find(left);
            if (old == self->refusals_.end()) return;
            if (self->StatusText() == old->second.message) self->SetStatusText({});
            self->refusals_.erase(old);
        });
        break;
    }
    }
}

bool ToolForm::AnyEntryEmpty(int first, int last) const {
    for (int i = first; i <= last; ++i) {
        const ValueEditor* e = dxSpinEdit1(i);
        if (!e || IsEntryEmpty(Std(e->EditValue()))) return true;
    }
    return false;
}

bool ToolForm::AnyEntryInvalid(int first, int last) const {
    for (int i = first; i <= last; ++i) {
        const ValueEditor* e = dxSpinEdit1(i);
        if (!e || IsEntryInvalid(Std(e->EditValue()))) return true;
    }
    return false;
}

}  // namespace velmora
