#pragma once
// Pasting into a filtered line edit (an entry or a grid cell editor): every
// way text can be pasted (Ctrl+V, Shift+Insert, the context menu's Paste,
// the middle button's selection, a drop) goes through the same character
// filter as typed text. A text the filter refuses is first taken as the
// field reads such a text (a number with thousands commas, a station, a
// shown angle); what the filter still refuses is not pasted at all, with a
// beep and a word to the window, so a paste never silently turns into
// another number nor silently does nothing.
#include "frame/core/EntryText.h"

#include <QEvent>
#include <QString>

#include <cstdint>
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

// A paste of nothing (an empty clipboard, or blanks alone, which a paste
// drops): no field takes or refuses it; it changes nothing and says nothing.
bool IsEmptyPaste(const QString& pasted);

// How one field takes a paste.
struct PasteRule {
    CharFilter filter;
    // The field's reading of a text the filter refuses as it stands; unset: none.
    std::function<QString(const QString&)> normalize;
    // The field's name in a refusal ("Radius", a column's caption).
    std::function<QString()> fieldName;
    // The field's own word for a pasted text it cannot read ("" or unset:
    // the word every field gives, that the text is no number for it).
    std::function<QString(const QString& pasted)> word;
    // Told of a refused paste after the beep, with the message that says why.
    std::function<void(const QString& message)> refused;
    // The keys the field takes as typed, for the word on a pasted number it
    // cannot take for its characters ("1e2"); unset: the filter's.
    CharFilter keys;
    // What the word calls the field.
    FieldWord field = FieldWord::Entry;
    // Told of a paste the field takes, just before it goes in, the field as it
    // stands with the selection it replaces: an edit as a typed key is.
    std::function<void()> taking;
};

// Why a paste was refused.
enum class PasteFault { NotANumber, TooLong };

// What a paste makes of a field holding `held` with `selection` (from, length)
// selected: the text to insert in place of the selection, or (whole) the
// field's new text. A paste the filter takes as it stands is inserted as it
// is; otherwise the field's reading (normalize) of the text the field would
// hold decides, so a number only counts whole ("1,234.5" pasted after "300"
// makes "3001,234.5", which is no number). Refused when neither passes the
// filter, or the field would hold more than maxLength characters.
struct PasteOutcome {
    bool accepted = false;
    QString text;
    bool whole = false;
    PasteFault fault = PasteFault::NotANumber;
};
PasteOutcome JudgePaste(const QString& held, int from, int length, const QString& pasted, const PasteRule& rule,
                        int maxLength);

// A text quoted in a message, shown readably on one line: runs of blanks and
// line ends as one blank; control, format and other invisible characters
// (bidi marks among them, which would turn the line around) written as
// "<U+200F>"; cut after maxChars characters with "...".
QString QuotedForMessage(const QString& text, int maxChars);

// The name a message gives a field: its caption or accessible name without
// "&", runs of blanks, or a closing ":".
QString FieldNameOf(const QString& caption);

// The name a message gives a cell: its column's caption as FieldNameOf
// gives it, without the unit in brackets at its end ("Amount ($)" is "Amount").
QString QuantityNameOf(const QString& caption);

// The status text of a refused paste into the named field.
QString PasteRefusalText(const QString& pasted, const QString& fieldName, PasteFault fault = PasteFault::NotANumber,
                         int maxChars = 40);

// The status text of a refused paste that is a number written with
// characters the field's keys do not take ("1e2" where only digits, "-" and
// "." are typed): it names the keys the field takes.
QString PasteKeysRefusalText(const QString& pasted, const QString& fieldName, const CharFilter& keys, FieldWord field);

// The word on a paste the field refused: the field's own word where it has
// one for the text (PasteRule::word); for a number the field's keys cannot
// type, PasteKeysRefusalText's; else PasteRefusalText's.
QString PasteRefusalWord(const PasteRule& rule, const QString& pasted, PasteFault fault, int maxChars);

// Puts the paste guard on the edit; the rule is asked at each paste.
void InstallPasteGuard(QLineEdit* edit, PasteRule rule);

// Sent to a grid when one of its cells refused a key, a paste or a value:
// the window that watches the grid shows the text in its status bar.
class CellRefusedEvent : public QEvent {
public:
    enum class What {
        Key,    // a key typed into the open editor
        Paste,  // a paste into the open editor, which keeps what it held
        Value   // the value the closing editor would have put in the cell
    };
    CellRefusedEvent(QString text, What what, int row, int column = -1, bool placeOnly = false)
        : QEvent(Kind()), text_(std::move(text)), what_(what), row_(row), column_(column), placeOnly_(placeOnly) {}
    static QEvent::Type Kind();
    const QString& Text() const { return text_; }
    What Refused() const { return what_; }
    int Row() const { return row_; }
    int Column() const { return column_; }
    // A key the cell takes, refused only where it was typed (a station's "+").
    bool PlaceOnly() const { return placeOnly_; }

private:
    QString text_;
    What what_;
    int row_;
    int column_;
    bool placeOnly_;
};

// The steps for a key a field's filter refuses: a printable character is
// answered with a beep and `say` gets the word on which characters the field
// takes; control characters are swallowed without a word.
void RefuseKey(char16_t key, const CharFilter& filter, FieldWord field, const std::function<void(const QString&)>& say);

// The steps for a "+" typed into a station field where no station has one
// ("47++50", "+4620"): a beep, and `say` gets the word on where it goes in
// the system's stations.
void RefuseMisplacedPlus(FieldWord field, std::int32_t system, const std::function<void(const QString&)>& say);

// Whether a station field takes text typed at its cursor (over its
// selection): a "+" only where it can make a station (StationPlusFits).
bool StationFieldTakes(const QLineEdit* edit, const QString& typed);

// Whether an angle field takes text typed at its cursor (over its
// selection): an angle's mark (the degree sign, "'", the double-quote mark)
// only where it can make the shown form of an angle (AngleMarksFit).
bool AngleFieldTakes(const QLineEdit* edit, const QString& typed);
// The text holds one of an angle's marks.
bool HasAngleMarkKey(const QString& typed);
// An angle field's word for a pasted text it cannot read: a text with the
// degree sign that is no shown angle is no angle (or has minutes or seconds
// of 60 or more); "" for any other text.
QString AnglePasteWord(const QString& pasted);

// True for a key press the line edit must see as an editing shortcut
// (Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+Z, ...) rather than as typed text.
bool IsEditingShortcut(const QKeyEvent* event);

// True for a key press that changes a field's text or tries to: a character,
// Backspace, Delete, a cut, paste, undo or redo. Tab, Enter and Escape only
// leave the field; arrows and the like only move in it.
bool IsEditingKey(const QKeyEvent* event);

// The first place in a line edit's text the next edit there may change: the
// start of its selection, else its cursor.
int EditFrom(const QLineEdit* edit);

}  // namespace velmora
