#include "frame/ui/EditGuard.h"

#include "frame/core/EntryText.h"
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

namespace velmora {

std::optional<QString> FilterPastedText(const QString& text, const CharFilter& filter) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    QString out;
    out.reserve(trimmed.size());
    for (QChar c : trimmed) {
        const char16_t typed = filter ? filter(c.unicode()) : c.unicode();
        if (typed == 0) return std::nullopt;
        out += QChar(typed);
    }
    return out;
}

std::optional<QString> PastedText(const QString& text, const PasteRule& rule) {
    if (auto asPasted = FilterPastedText(text, rule.filter)) return asPasted;
    if (!rule.normalize) return std::nullopt;
    return FilterPastedText(rule.normalize(text), rule.filter);
}

QString PasteRefusalText(const QString& pasted, const QString& fieldName) {
    QString quoted = pasted.simplified();
    if (quoted.size() > MaxEntryChars) quoted = quoted.left(MaxEntryChars) + QStringLiteral("...");
    QString field = fieldName;
    field.remove(QLatin1Char('&'));
    field = field.trimmed();
    if (field.endsWith(QLatin1Char(':'))) field.chop(1);
    if (field.isEmpty()) field = QStringLiteral("this entry");
    return QStringLiteral("The pasted text \"%1\" is not a number for %2.").arg(quoted, field);
}

QEvent::Type CellRefusedEvent::Kind() {
    static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    return kind;
}

bool IsEditingShortcut(const QKeyEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    return m.testFlag(Qt::ControlModifier) || m.testFlag(Qt::MetaModifier);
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
        if (!edit_ || edit_->isReadOnly()) return false;
        const std::optional<QString> text = PastedText(pasted, rule_);
        // A paste the field cannot hold whole is refused: cut at the field's
        // bound it would be another number.
        if (!text || !FitsField(*text)) {
            Beep();
            if (rule_.refused) rule_.refused(pasted);
            return false;
        }
        // Replaces the selection, one step for Undo, as a typed edit.
        edit_->insert(*text);
        return true;
    }

    // The field's text with the paste in place of the selection stays within its bound.
    bool FitsField(const QString& text) const {
        const qsizetype kept = edit_->text().size() - edit_->selectedText().size();
        return kept + text.size() <= edit_->maxLength();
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
