#pragma once
// Pasting into a filtered line edit (an entry or a grid cell editor): every
// way text can be pasted (Ctrl+V, Shift+Insert, the context menu's Paste,
// the middle button's selection, a drop) goes through the same character
// filter as typed text. A text the filter refuses is first taken as the
// field reads such a text (a number with thousands commas, a station, a
// shown angle); what the filter still refuses is not pasted at all, with a
// beep and a word to the window, so a paste never silently turns into
// another number nor silently does nothing.
#include <QEvent>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QKeyEvent;
class QLineEdit;

namespace velmora {

// Gives the character to type for a key, 0 to swallow it.
using CharFilter = std::function<char16_t(char16_t)>;

// The text a paste inserts: surrounding blanks dropped, every character
// through the filter; nothing when a character is refused or nothing is left.
std::optional<QString> FilterPastedText(const QString& text, const CharFilter& filter);

// How one field takes a paste.
struct PasteRule {
    CharFilter filter;
    // The field's reading of a text the filter refuses as it stands; unset: none.
    std::function<QString(const QString&)> normalize;
    // Told of a refused paste after the beep, with the text as pasted.
    std::function<void(const QString&)> refused;
};

// The text a paste inserts: as pasted when the filter lets it through
// (surrounding blanks dropped), else as normalized when that passes;
// nothing when neither does.
std::optional<QString> PastedText(const QString& text, const PasteRule& rule);

// The status text of a refused paste into the named field; the pasted text
// is quoted on one line, cut to an entry's bound.
QString PasteRefusalText(const QString& pasted, const QString& fieldName);

// Puts the paste guard on the edit; the rule is asked at each paste.
void InstallPasteGuard(QLineEdit* edit, PasteRule rule);

// Sent to a grid when one of its cells refused a paste or a value: the
// window that watches the grid shows the text in its status bar.
class CellRefusedEvent : public QEvent {
public:
    // valueRefused: a value the cell would hold was refused, which ends like
    // any refusal (Print disabled); a refused paste only says why.
    explicit CellRefusedEvent(QString text, bool valueRefused = false)
        : QEvent(Kind()), text_(std::move(text)), valueRefused_(valueRefused) {}
    static QEvent::Type Kind();
    const QString& Text() const { return text_; }
    bool ValueRefused() const { return valueRefused_; }

private:
    QString text_;
    bool valueRefused_;
};

// True for a key press the line edit must see as an editing shortcut
// (Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+Z, ...) rather than as typed text.
bool IsEditingShortcut(const QKeyEvent* event);

}  // namespace velmora
