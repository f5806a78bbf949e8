#include "frame/ui/EditGuard.h"

#include "frame/core/AngleText.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/UiHooks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>

#include <algorithm>

namespace velmora {

std::optional<QString> FilterPastedText(const QString& text, const CharFilter& filter) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    QString out;
    out.reserve(trimmed.size());
    for (QChar c : trimmed) {
        // A filtered field takes no control character from a paste (a Backspace passes a key filter as an editing key).
        const bool control = c.unicode() < 32 || c.unicode() == 127;
        const char16_t typed = !filter ? c.unicode() : control ? char16_t(0) : filter(c.unicode());
        if (typed == 0) return std::nullopt;
        out += QChar(typed);
    }
    return out;
}

bool IsEmptyPaste(const QString& pasted) { return pasted.trimmed().isEmpty(); }

PasteOutcome JudgePaste(const QString& held, int from, int length, const QString& pasted, const PasteRule& rule,
                        int maxLength) {
    PasteOutcome out;
    from = std::clamp(from, 0, static_cast<int>(held.size()));
    length = std::clamp(length, 0, static_cast<int>(held.size()) - from);
    const qsizetype kept = held.size() - length;
    std::optional<QString> text = FilterPastedText(pasted, rule.filter);
    if (!text && rule.normalize) {
        // The field's reading judges the whole text it would hold.
        const QString would = held.left(from) + pasted.trimmed() + held.mid(from + length);
        text = FilterPastedText(rule.normalize(would), rule.filter);
        out.whole = true;
    }
    if (!text) return out;
    if ((out.whole ? 0 : kept) + text->size() > maxLength) {
        out.fault = PasteFault::TooLong;
        return out;
    }
    out.accepted = true;
    out.text = *text;
    return out;
}

QString QuotedForMessage(const QString& text, int maxChars) {
    // One piece for each character shown: blanks run together, the invisible ones written by their code.
    QStringList pieces;
    bool blank = false;
    for (qsizetype i = 0; i < text.size() && pieces.size() <= maxChars; ++i) {
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(text[i], text[i + 1]), ++i;
        if (QChar::isSpace(code)) {
            blank = !pieces.isEmpty();
            continue;
        }
        if (blank) pieces << QStringLiteral(" ");
        blank = false;
        switch (QChar::category(code)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            pieces << QStringLiteral("<U+%1>").arg(QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')));
            break;
        default:
            pieces << QString::fromUcs4(&code, 1);
        }
    }
    const bool cut = pieces.size() > maxChars;
    if (cut) pieces = pieces.mid(0, maxChars);
    return pieces.join(QString()) + (cut ? QStringLiteral("...") : QString());
}

QString FieldNameOf(const QString& caption) {
    QString field = caption;
    field.remove(QLatin1Char('&'));
    field = field.simplified();
    if (field.endsWith(QLatin1Char(':'))) field.chop(1);
    return field.trimmed();
}

namespace {

// A unit label of some value kind in either system ("ft", "sq m", "d.mmss").
bool IsUnitLabel(const QString& text) {
    const std::string label = text.trimmed().toStdString();
    if (label.empty()) return false;
    for (const ValueKindInfo& info : ValueKindTable())
        if (label == info.englishLabel || label == info.metricLabel) return true;
    return false;
}

}  // namespace

QString QuantityNameOf(const QString& caption) {
    const QString field = FieldNameOf(caption);
    if (!field.endsWith(QLatin1Char(')'))) return field;
    if (const qsizetype open = field.lastIndexOf(QLatin1String(" (")); open > 0) return field.left(open).trimmed();
    // A unit written straight after the name ("Headwater Elevation(ft)") goes
    // too; a bracket that is part of the name ("S(p)") stays.
    const qsizetype open = field.lastIndexOf(QLatin1Char('('));
    if (open <= 0 || !IsUnitLabel(field.mid(open + 1, field.size() - open - 2))) return field;
    return field.left(open).trimmed();
}

QString PasteRefusalText(const QString& pasted, const QString& fieldName, PasteFault fault, int maxChars) {
    const QString quoted = QuotedForMessage(pasted, MaxEntryChars);
    QString field = FieldNameOf(fieldName);
    if (field.isEmpty()) field = QStringLiteral("this entry");
    if (fault == PasteFault::TooLong)
        return QStringLiteral("The pasted text \"%1\" is longer than %2 takes (at most %3 characters).")
            .arg(quoted, field)
            .arg(maxChars);
    return QStringLiteral("The pasted text \"%1\" is not a number for %2.").arg(quoted, field);
}

QString PasteKeysRefusalText(const QString& pasted, const QString& fieldName, const CharFilter& keys, FieldWord field) {
    QString name = FieldNameOf(fieldName);
    if (name.isEmpty()) name = field == FieldWord::Cell ? QStringLiteral("this cell") : QStringLiteral("this entry");
    return QStringLiteral("The pasted text \"%1\" holds characters %2 does not take. %3")
        .arg(QuotedForMessage(pasted, MaxEntryChars), name, QString::fromStdString(KeysTakenMessage(keys, field)));
}

QString PasteRefusalWord(const PasteRule& rule, const QString& pasted, PasteFault fault, int maxChars) {
    const QString fieldName = rule.fieldName ? rule.fieldName() : QString();
    if (fault == PasteFault::NotANumber && rule.word)
        if (QString word = rule.word(pasted); !word.isEmpty()) return word;
    if (fault == PasteFault::NotANumber) {
        // A number the field's keys could not type ("1e2", "-5" where no minus
        // goes) is no fault of the number: the word says which keys the field
        // takes. A number the keys take, refused for what it makes beside the
        // text held ("1,234.5" after "300"), is no number there.
        const QString read = rule.normalize ? rule.normalize(pasted) : pasted.trimmed();
        if (ReadNumericText(read.toStdString()) && !FilterPastedText(read, rule.filter))
            return PasteKeysRefusalText(pasted, fieldName, rule.keys ? rule.keys : rule.filter, rule.field);
    }
    return PasteRefusalText(pasted, fieldName, fault, maxChars);
}

void RefuseKey(char16_t key, const CharFilter& filter, FieldWord field, const std::function<void(const QString&)>& say) {
    if (key < 32 || key == 127) return;
    Beep();
    if (say) say(QString::fromStdString(KeysTakenMessage(filter, field)));
}

void RefuseMisplacedPlus(FieldWord field, std::int32_t system, const std::function<void(const QString&)>& say) {
    Beep();
    if (say) say(QString::fromStdString(MisplacedPlusMessage(field, system)));
}

namespace {

// What the field would hold with the text typed at its cursor, over its selection.
std::string HeldWithTyped(const QLineEdit* edit, const QString& typed) {
    QString held = edit->text();
    if (edit->hasSelectedText())
        held.replace(edit->selectionStart(), edit->selectedText().size(), typed);
    else
        held.insert(edit->cursorPosition(), typed);
    return held.toStdString();
}

}  // namespace

bool StationFieldTakes(const QLineEdit* edit, const QString& typed) {
    if (!typed.contains(QLatin1Char('+'))) return true;
    return StationPlusFits(HeldWithTyped(edit, typed));
}

bool HasAngleMarkKey(const QString& typed) {
    return std::any_of(typed.begin(), typed.end(), [](QChar c) { return IsAngleMark(c.unicode()); });
}

QString AnglePasteWord(const QString& pasted) {
    const std::string text = pasted.trimmed().toStdString();
    if (text.find(DegreeSign) == std::string::npos) return {};
    return QString::fromStdString(ShownAngleRefusal(text));
}

bool AngleFieldTakes(const QLineEdit* edit, const QString& typed) {
    if (!HasAngleMarkKey(typed)) return true;
    return AngleMarksFit(HeldWithTyped(edit, typed));
}

QEvent::Type CellRefusedEvent::Kind() {
    static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    return kind;
}

bool IsEditingShortcut(const QKeyEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    return m.testFlag(Qt::ControlModifier) || m.testFlag(Qt::MetaModifier);
}

int EditFrom(const QLineEdit* edit) {
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

bool IsEditingKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return false;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return true;
    case Qt::Key_Insert: return event->modifiers().testFlag(Qt::ShiftModifier);
    default: break;
    }
    if (IsEditingShortcut(event)) {
        const int k = event->key();
        return k == Qt::Key_V || k == Qt::Key_X || k == Qt::Key_Z || k == Qt::Key_Y;
    }
    const QString text = event->text();
    return !text.isEmpty() && !text.at(0).isNull() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127;
}

namespace {

class PasteGuard : public QObject {
public:
    PasteGuard(QLineEdit* edit, PasteRule rule) : QObject(edit), target_(edit), edit_(edit), rule_(std::move(rule)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Compared as a plain object: the editor may be part way through its
        // destructor (its focus is cleared there), when it is no QLineEdit any more.
        if (watched != target_) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                Paste(QClipboard::Clipboard);
                return true;
            }
            return false;
        case QEvent::ContextMenu:
            ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
                Paste(QClipboard::Selection);
                return true;
            }
            return false;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // Text moved inside the field itself was typed or pasted there already.
            if (drop->source() == edit_.data() || !drop->mimeData()->hasText()) return false;
            Drop(drop);
            return true;
        }
        default:
            return false;
        }
    }

private:
    const QObject* target_;

    void Paste(QClipboard::Mode mode) { Insert(QApplication::clipboard()->text(mode)); }

    // A drop is pasted where it falls, as a copy: the dragged text stays
    // where it came from.
    void Drop(QDropEvent* drop) {
        if (!edit_ || edit_->isReadOnly()) {
            drop->ignore();
            return;
        }
        edit_->deselect();
        edit_->setCursorPosition(edit_->cursorPositionAt(drop->position().toPoint()));
        if (Insert(drop->mimeData()->text())) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        } else {
            drop->ignore();
        }
    }

    bool Insert(const QString& pasted) {
        if (!edit_ || edit_->isReadOnly() || IsEmptyPaste(pasted)) return false;
        const PasteOutcome outcome = JudgePaste(edit_->text(), edit_->selectionStart() < 0 ? edit_->cursorPosition()
                                                                                          : edit_->selectionStart(),
                                                static_cast<int>(edit_->selectedText().size()), pasted, rule_,
                                                edit_->maxLength());
        // A paste the field cannot hold whole is refused: cut at the field's
        // bound it would be another number.
        if (!outcome.accepted) {
            Beep();
            if (rule_.refused) rule_.refused(PasteRefusalWord(rule_, pasted, outcome.fault, edit_->maxLength()));
            return false;
        }
        // Replaces the selection (or the whole text the reading rewrote), one step for Undo, as a typed edit.
        if (outcome.whole) edit_->selectAll();
        if (rule_.taking) rule_.taking();
        if (!edit_) return false;
        edit_->insert(outcome.text);
        return true;
    }

    void ShowMenu(const QPoint& at) {
        QMenu* menu = edit_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The standard menu's Paste: named in newer Qt, known by its shortcut's text in older.
        const QString pasteKey =
            QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            if (action->objectName() != QLatin1String("edit-paste") && !action->text().endsWith(pasteKey)) continue;
            action->setObjectName(QStringLiteral("edit-paste"));
            QObject::disconnect(action, &QAction::triggered, edit_, nullptr);
            QPointer<PasteGuard> self(this);
            connect(action, &QAction::triggered, this, [self] {
                if (self) self->Paste(QClipboard::Clipboard);
            });
        }
        menu->popup(at);
    }

    QPointer<QLineEdit> edit_;
    PasteRule rule_;
};

}  // namespace

void InstallPasteGuard(QLineEdit* edit, PasteRule rule) {
    if (!edit) return;
    edit->setAcceptDrops(true);
    edit->installEventFilter(new PasteGuard(edit, std::move(rule)));
}

}  // namespace velmora
