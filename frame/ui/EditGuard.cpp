#include "frame/ui/EditGuard.h"

#include "frame/ui/UiHooks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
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

bool IsEditingShortcut(const QKeyEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    return m.testFlag(Qt::ControlModifier) || m.testFlag(Qt::MetaModifier);
}

namespace {

class PasteGuard : public QObject {
public:
    PasteGuard(QLineEdit* edit, CharFilter filter)
        : QObject(edit), target_(edit), edit_(edit), filter_(std::move(filter)) {}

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
        default:
            return false;
        }
    }

private:
    const QObject* target_;

    void Paste(QClipboard::Mode mode) {
        if (!edit_ || edit_->isReadOnly()) return;
        const std::optional<QString> text = FilterPastedText(QApplication::clipboard()->text(mode), filter_);
        if (!text) {
            Beep();
            return;
        }
        // Replaces the selection, one step for Undo, as a typed edit.
        edit_->insert(*text);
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
    CharFilter filter_;
};

}  // namespace

void InstallPasteGuard(QLineEdit* edit, CharFilter filter) {
    if (!edit) return;
    edit->setAcceptDrops(false);
    edit->installEventFilter(new PasteGuard(edit, std::move(filter)));
}

}  // namespace velmora
