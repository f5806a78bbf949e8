// The entry handling of the calculator windows: focus, keys, Enter, pastes,
// the check on leaving and the refusal steps.
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolFormInternal.h"

#include "frame/core/AngleText.h"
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
#include <QSignalBlocker>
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

// The keys an entry takes as typed: KeysOf's, and an angle's marks in an angle entry.
KeyFilter TypedKeysOf(const std::map<const ValueEditor*, EntryHandling>& handling, const ValueEditor* editor) {
    const KeyFilter keys = KeysOf(handling, editor);
    return IsAngleKind(Std(editor->Tag())) ? WithAngleMarks(keys) : keys;
}

// An entry that takes stations: of a station kind.
bool HoldsStations(const ValueEditor* editor) {
    return IsStationKind(Std(editor->Tag()));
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
        rules_->FocusCameIn(editor, editor->EditValue());
    });
    // However the text was changed (typed, pasted, dropped, undone): an edit of the field.
    connect(editor, &QLineEdit::textEdited, this, [this, editor] {
        rules_->Edited(editor);
        rules_->TypingIn(editor, editor->text());
    });
    connect(editor, &ValueEditor::LostFocus, this,
            [this, editor](Qt::FocusReason reason) { EntryLeft(editor, reason); });
    editor->keyHook = [this, editor](QKeyEvent* event) {
        const EntryHandling& h = handling_[editor];
        if (IsEditingKey(event)) rules_->TypingIn(editor, editor->text(), EditFrom(editor));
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
            // An angle's marks go in where they make its shown form, whatever the entry's other keys.
            const bool angleMark = IsAngleMark(key) && IsAngleKind(Std(editor->Tag()));
            const char16_t typed = angleMark ? key : h.keyFilter ? h.keyFilter(key) : FilterKeyPress(editor, key);
            const bool misplacedPlus = typed == u'+' && HoldsStations(editor) && !StationFieldTakes(editor, text);
            const bool misplacedMark = angleMark && !AngleFieldTakes(editor, text);
            if (typed != 0 && !misplacedPlus && !misplacedMark) continue;
            // A key the entry does not take is never swallowed without a word.
            const auto say = [this, editor](const QString& m) {
                Hold({.word = m, .what = Refused::Key, .field = editor});
            };
            // A key the entry takes, misplaced: part of the value being typed all the same.
            const auto sayMisplaced = [this, editor](const QString& m) {
                Hold({.word = m, .what = Refused::Key, .field = editor, .placeOnly = true});
            };
            if (nested) return true;
            if (misplacedMark) {
                // No angle is written so: the angle kind's word for a text that is no angle.
                Beep();
                sayMisplaced(Qs(NotAnAngleMessage()));
            } else if (misplacedPlus)
                RefuseMisplacedPlus(FieldWord::Entry, mese, sayMisplaced);
            else
                RefuseKey(key, TypedKeysOf(handling_, editor), FieldWord::Entry, say);
            return true;
        }
        return false;
    };
    PasteRule paste;
    // A station pastes whole, as the number it names: its "+" is never taken as typed.
    paste.filter = [this, editor](char16_t key) -> char16_t {
        return key == u'+' && HoldsStations(editor) ? char16_t(0) : KeysOf(handling_, editor)(key);
    };
    // The program's own texts paste as the numbers they show: money with
    // thousands commas, stations with "+", angles with their marks.
    paste.normalize = [this, editor](const QString& text) {
        const std::string kind = HoldsStations(editor) ? std::string("Station") : Std(editor->Tag());
        return Qs(PastedEntryText(kind, Std(text), mese));
    };
    paste.fieldName = [editor] { return editor->accessibleName(); };
    paste.keys = [this, editor](char16_t key) { return TypedKeysOf(handling_, editor)(key); };
    // A text with an angle's marks that is no shown angle gets the angle kind's word.
    paste.word = [editor](const QString& pasted) {
        return IsAngleKind(Std(editor->Tag())) ? AnglePasteWord(pasted) : QString();
    };
    // The entry keeps its value; the message says why, and stands as a refused key's does.
    paste.refused = [this, editor](const QString& message) {
        Hold({.word = message, .what = Refused::Paste, .field = editor});
    };
    // Taken, it is an edit from where it goes in, as a key typed there is.
    paste.taking = [this, editor] { rules_->TypingIn(editor, editor->text(), EditFrom(editor)); };
    InstallPasteGuard(editor, std::move(paste));
    editor->installEventFilter(new InputMethodGuard(editor));
}

void ToolForm::EditorGotFocus(ValueEditor* editor) {
    const QString shown = editor->EditValue();
    // A text refused stays as the user typed it, also as the focus comes
    // back: an angle out of its range written with its marks is no accepted
    // angle to show in d.mmss.
    if (!RefusalHeldBy(editor).isEmpty()) {
        editingForm_.erase(editor);
        editor->SelectAll();
        return;
    }
    const QString forEditing = Qs(TextForEditing(Std(editor->Tag()), Std(shown)));
    if (forEditing != shown) {
        editingForm_[editor] = {shown, forEditing};
        // The same value in another form: no change of value for anyone who follows the entry.
        const QSignalBlocker sameValue(editor);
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
    const QSignalBlocker sameValue(editor);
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

bool ToolForm::ValidateEntry(ValueEditor* editor) { return CheckLeftEntry(editor, true); }

bool ToolForm::RefuseUnreadAngle(ValueEditor* editor) {
    if (!IsAngleKind(Std(editor->Tag()))) return false;
    const std::string word = AngleRefusal(Std(editor->EditValue()));
    if (word.empty()) return false;
    RefuseEntry(editor, Qs(word));
    return true;
}

bool ToolForm::CheckLeftEntry(ValueEditor* editor, bool edited) {
    if (ValidationBusy()) return true;
    if (editor->EditValue().isEmpty()) return true;
    FlagScope busy(ValidationBusy());
    const EntryCheck check = CheckOf(editor);
    switch (check.outcome) {
    case EntryCheck::Accepted:
        if (edited) editor->SetEditValue(Qs(check.newValue));
        return true;
    case EntryCheck::Refused:
        RefuseEntry(editor, check.tooLarge ? TooLargeText(editor) : Qs(check.message));
        return false;
    case EntryCheck::SilentFalse:
        return false;
    }
    return false;
}

QString ToolForm::TooLargeText(const ValueEditor* editor) const {
    // The bound as the entry shows its values, for the signs its keys take.
    const QString format = IsAngleKind(Std(editor->Tag())) ? QString() : editor->DisplayFormat();
    return Qs(TooLargeMessage(Std(format), TakesMinus(KeysOf(handling_, editor)), FieldWord::Entry));
}

QString ToolForm::FrameRefusal(const ValueEditor* editor) const {
    const std::string held = Std(editor->EditValue());
    // What no angle entry takes is refused in every one, in the angle kind's
    // words, whatever the window's own check reads; an angle written with
    // its marks is the angle it names, for that check to judge.
    if (IsAngleKind(Std(editor->Tag()))) {
        if (const std::string word = AngleEntryRefusal(held); !word.empty()) return Qs(word);
        if (HasAngleMark(held)) return {};
    }
    // A station field's station is judged as the number it names.
    const bool stations = HoldsStations(editor);
    const std::string text = stations ? StationAsNumber(held, mese).value_or(held) : held;
    if (BeyondLargestShown(text)) return TooLargeText(editor);
    // A text that is no number means nothing in any window, whatever a
    // window's own check reads.
    if (!(stations ? IsMalformedStation(held, mese) : IsMalformedNumber(held))) return {};
    // In the words of the window's check where it refuses it, else in the
    // kind's: a station field's are the station kind's, whatever its own kind.
    if (const EntryCheck own = CheckOf(editor); own.outcome == EntryCheck::Refused) return Qs(own.message);
    const std::string name = Std(FieldNameOf(editor->accessibleName()));
    const EntryCheck kind = CheckEntry(stations ? std::string("Station") : Std(editor->Tag()), held, name, mese);
    return kind.outcome == EntryCheck::Refused ? Qs(kind.message) : Qs(NotANumberMessage(name));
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

void ToolForm::SetEntryCheck(ValueEditor* editor, EntryCheckRule rule) { entryChecks_[editor] = std::move(rule); }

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
    // Left without an edit, the entry keeps what it held, digit for digit:
    // focus alone changes nothing.
    const bool edited = rules_->EditedSinceFocus(editor);
    // Its leave may be the fix that frees the cells changed beside a cut value.
    GiveHeldCommitsLater();
    // Typed over with the value it held, however written, it changed nothing.
    if (edited && EntryValueChanged(editor)) rules_->Took(RefusalRules::Step::ChangeElsewhere, editor);
    rules_->FieldLeaving(editor, edited, true);
    const auto it = handling_.find(editor);
    if (it == handling_.end()) {
        editingForm_.erase(editor);
        return;
    }
    const auto check = [this, editor, edited] {
        // Unedited, an angle the focus showed in d.mmss goes back to the form it was accepted in.
        if (!edited && editingForm_.count(editor)) {
            RestoreShownForm(editor);
            return true;
        }
        editingForm_.erase(editor);
        return CheckLeftEntry(editor, edited);
    };
    switch (it->second.leave) {
    case LeaveRule::CheckThenCalculate:
        check();
        RunCalculation();
        break;
    case LeaveRule::CalculateThenCheck: {
        // Unedited, an angle goes back to the form it was accepted in before the calculation reads it.
        const bool asBefore = !edited && editingForm_.count(editor) > 0;
        if (asBefore) RestoreShownForm(editor);
        const QString read = editor->EditValue();
        RunCalculation();
        // A check that kept another value than the run read (a rounding, a
        // text no entry writes) leaves figures of a value the entry does not
        // hold: they are worked again from the value it holds.
        const bool succeeded = runOutcome_ == RunOutcome::Succeeded;
        if (!asBefore && check() && !SameEnteredValue(Std(editor->Tag()), Std(read), Std(editor->EditValue()), mese)) {
            // Not even where the window's failures keep what is shown.
            if (succeeded) ClearShownResults();
            RunCalculation();
        }
        break;
    }
    case LeaveRule::CheckOnly:
    case LeaveRule::RefuseKeepsFocus:
        check();
        break;
    case LeaveRule::CalculateIfAccepted:
        if (check()) RunCalculation();
        break;
    case LeaveRule::CalculateOnly:
        if (!edited) RestoreShownForm(editor);
        editingForm_.erase(editor);
        RunCalculation();
        break;
    case LeaveRule::Nothing: {
        editingForm_.erase(editor);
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
            self->ShowResultsAgain();
        });
        return;
    }
    }
    if (!EntryLeaveCalculates(editor)) ShowResultsAgain();
}

bool ToolForm::EntryValueChanged(const ValueEditor* editor) const {
    const std::optional<QString> before = rules_->ValueAtFocus(editor);
    return !before || !SameEnteredValue(Std(editor->Tag()), Std(*before), Std(editor->EditValue()), mese);
}

bool ToolForm::EntryLeaveCalculates(const ValueEditor* editor) const {
    const auto it = handling_.find(editor);
    if (it == handling_.end()) return false;
    switch (it->second.leave) {
    case LeaveRule::CheckThenCalculate:
    case LeaveRule::CalculateThenCheck:
    case LeaveRule::CalculateIfAccepted:
    case LeaveRule::CalculateOnly:
        return true;
    case LeaveRule::CheckOnly:
    case LeaveRule::Nothing:
    case LeaveRule::RefuseKeepsFocus:
        return false;
    }
    return false;
}

bool ToolForm::AnyEntryLeaveCalculates() const {
    return std::any_of(handling_.begin(), handling_.end(),
                       [this](const auto& h) { return EntryLeaveCalculates(h.first); });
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
