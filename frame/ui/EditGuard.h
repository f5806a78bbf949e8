#pragma once
// Pasting into a filtered line edit (an entry or a grid cell editor): every
// way text can be pasted (Ctrl+V, Shift+Insert, the context menu's Paste,
// the middle button's selection) goes through the same character filter as
// typed text. Text the filter would refuse any character of is not pasted
// at all (with a beep), so a paste never silently turns into another number.
// Dropping text is switched off for the same reason.
#include <QString>

#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;

namespace velmora {

// Gives the character to type for a key, 0 to swallow it.
using CharFilter = std::function<char16_t(char16_t)>;

// The text a paste inserts: surrounding blanks dropped, every character
// through the filter; nothing when a character is refused or nothing is left.
std::optional<QString> FilterPastedText(const QString& text, const CharFilter& filter);

// Puts the paste guard on the edit; the filter is asked at each paste.
void InstallPasteGuard(QLineEdit* edit, CharFilter filter);

// True for a key press the line edit must see as an editing shortcut
// (Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+Z, ...) rather than as typed text.
bool IsEditingShortcut(const QKeyEvent* event);

}  // namespace velmora
