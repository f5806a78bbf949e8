#pragma once
// Key filters of the entries and the check of an entry when it is left.
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr char16_t KeyBackspace = 8;
inline constexpr char16_t KeyTab = 9;
inline constexpr char16_t KeyEnter = 13;

// Each gives the key when it may be typed (Backspace always), else 0.
char16_t AllowUnsignedDecimal(char16_t key);  // digits and "."
char16_t AllowSignedDecimal(char16_t key);    // "-", digits and "."
char16_t AllowUnsignedInteger(char16_t key);  // digits
char16_t AllowStationKey(char16_t key);       // "-", digits, "." and the "+" of a station

// Where a station field takes a typed "+": `text`, what the field holds with
// it, has that "+" alone, after one or more digits and at most a "-" before
// them ("10+", "-0+5", "10+50" typed in the middle of "1050"). A second "+",
// or one first or after any other character, can never make a station.
bool StationPlusFits(std::string_view text);

// The key an entry of this kind lets through: by the kind's key set;
// Backspace passes; Enter and every other control character give 0. The
// window sends a Tab for Enter itself (IsEnterKey).
char16_t FilterKey(std::string_view kind, char16_t key);
inline bool IsEnterKey(char16_t key) { return key == KeyEnter; }

// The outcome of leaving an entry.
struct EntryCheck {
    enum Outcome {
        Accepted,    // store newValue (rounded; angles in shown form)
        Refused,     // beep, show message, focus back with the text selected
        SilentFalse  // not valid, nothing shown, entry untouched
    } outcome = Accepted;
    std::string message;
    std::string newValue;
    // Refused as a number beyond the largest value any field shows (the
    // message then gives that bound in the kind's English form).
    bool tooLarge = false;
};

// The refusal of a number beyond the largest value a field shows: it says
// the value is too large and gives the bound in the field's display format;
// a field that takes a minus sign gives the range.
std::string TooLargeMessage(std::string_view displayFormat, bool takesMinus);

// The check of an entry of this kind holding this text. An empty text is
// accepted unchanged; a blank text gives SilentFalse. A kind without a check
// of its own refuses a malformed number (naming the field; "value" when no
// name is given) and gives SilentFalse for any other text it does not read,
// which its window judges: such a text got past the window's own keys.
// A station kind takes a station as the window's system (1 English, 2 Metric)
// writes it ("10+50", "1+050.000") as the number it names, checked and
// accepted as that number; any other text with a "+" that is no number
// ("10+5" in English) is refused with the kind's own word for a text that is
// no number, as "4..5" is: "Invalid station: Must be numeric.".
EntryCheck CheckEntry(std::string_view kind, std::string_view text, std::string_view fieldName = {},
                      std::int32_t system = 1);

// A text written only with the characters of a plain number (digits, points
// and minus signs) that is no number: "4..5", "12.312.3", "1-2", "-", ".".
// A text with any other character is not one: a field that lets such a
// character through reads it its own way (a station's "+", a bearing's "N").
bool IsMalformedNumber(std::string_view text);
// In a station field of the system: a text written only with the characters
// such a field takes (digits, points, minus signs and "+") that is neither a
// number nor a station of the system: "1+5", "10+5" in English, "10+50" in
// Metric, and every malformed number.
bool IsMalformedStation(std::string_view text, std::int32_t system);
// The refusal of a text that is no number in the named field, worded as the
// number kinds word theirs: "Invalid Manning's N: Must be numeric.".
std::string NotANumberMessage(std::string_view fieldName);
// The refusal of a text that is no angle in an angle field, entry or cell
// ("4..5", ".", "12.3" where d.mmss is asked): "Invalid Angle: Must be in
// d.mmss format.". A number of 360 or more is an angle out of range instead.
std::string NotAnAngleMessage();

// The refusal of a text with an angle's marks that is no shown angle, in an
// angle field: minutes or seconds of 60 or more typed between their marks
// ("30°60'") are refused as any angle's are; any other such text ("30°°",
// "30'00°", "30°15'") with the kind's word for a text that is no angle.
// Empty for a shown angle, which the field reads as the angle it names.
std::string ShownAngleRefusal(std::string_view text);

// The refusal of an angle text that no window reads as an angle, the one
// check every angle entry and every angle cell makes, whatever range and
// d.mmss forms its window takes: a text with an angle's marks that is no
// shown angle (ShownAngleRefusal's word); a text written as a number that is
// none ("4..5", "."); a number with more decimals than a d.mmss has seconds
// ("10.00004"), with the kind's word for a text that is no angle; minutes or
// seconds of 60 or more, however few digits name them ("10.2060", and "45.7",
// whose one decimal is 70 minutes, as a window that reads "12.3" as 12°30'
// reads it): "Invalid Angle: Minutes and seconds must be less than 60.". A
// number in exponent form is judged as the number it names. "" for any other
// text, which the field's own range and form judge.
std::string AngleRefusal(std::string_view text);
// The same for an angle entry, which takes no angle of a whole turn or more
// whatever its window's own range below that ("Invalid Angle: Must be less
// than 360."); a shown angle is judged as its d.mmss. The check of an angle
// kind is this, and the d.mmss form an entry asks for.
std::string AngleEntryRefusal(std::string_view text);

// The text an entry shows for editing when it gets the focus: a shown angle
// of an angle kind goes back to d.mmss with its sign kept; other texts stay.
std::string TextForEditing(std::string_view kind, std::string_view text);

// An entry's value is absent or empty.
bool IsEntryEmpty(std::string_view text);
// Empty, or not numeric.
bool IsEntryInvalid(std::string_view text);

}  // namespace velmora
