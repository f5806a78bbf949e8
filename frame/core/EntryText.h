#pragma once
// Texts as they enter numeric entries and grid cells: the bound on their
// length, how a pasted text is read before the key filter judges it, the one
// rule for thousands separators, and the refusals that entries and cells
// share (too large, a key the field does not take).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The most characters a numeric entry or grid cell takes. Any number an
// entry accepts fits with room to spare; a longer paste is cut here, so no
// message, result or report ever copies an unbounded text.
inline constexpr int MaxEntryChars = 40;

// What a paste into an entry of this kind (of the window's system 1 or 2)
// puts in, before the key filter judges it character by character: blanks
// at either end dropped; a number written with thousands commas in their
// places ("280,000.00", the program's own money texts) without them; in an
// angle entry a shown angle ("-12°30'45"") as d.mmss (only the shown form
// whole: "12°30'" or "12°30'45" are left as they are); in a station entry a
// station of the system ("12+34.56" English, "1+234.567" Metric) as its
// plain number. Any other text comes back trimmed and otherwise unchanged.
std::string PastedEntryText(std::string_view kind, std::string_view text, std::int32_t system);

// Whether two texts of a field of this kind (of the window's system 1 or 2)
// hold the same value, however each is written: "101.2" and "101.20", a
// station with its "+" and the number it names, a shown angle and its d.mmss,
// a number with its thousands commas and without. A field changed from one to
// the other is no change. A text that is no number is the same only as itself.
bool SameEnteredValue(std::string_view kind, std::string_view a, std::string_view b, std::int32_t system);

// A number written with thousands separators in their places, without them:
// after blanks and an optional sign, one to three digits, then groups of
// exactly three, each after a comma, and no comma after them ("-1,234,567.5"
// gives "-1234567.5"). A text without commas comes back as it is. A comma out
// of its place ("3001,234.5", "1,23", "1,,234", "12.3,4") gives nothing: such
// a text is no number, however its digits might be joined. Every reading of
// number texts (the calculations', the display's, a paste's) keeps this rule.
std::optional<std::string> WithoutGroupSeparators(std::string_view text);

// A number beyond the largest value any field shows (LargestShownValue), or
// not finite: no entry or cell takes it, and no figure is shown as it.
bool BeyondLargestShown(double value);
// A text that reads whole as such a number.
bool BeyondLargestShown(std::string_view text);

// A key filter: the character to type for a key, 0 to swallow it.
using KeyFilter = std::function<char16_t(char16_t)>;

// What a message calls the field it speaks of.
enum class FieldWord { Entry, Cell };

// A field takes a minus sign when its key filter lets "-" through (a field
// without a filter takes every key).
bool TakesMinus(const KeyFilter& filter);

// A shown number with its leading whole digits in groups of three, so that
// thirteen digits can be read: "1000000000000.00" gives "1,000,000,000,000.00",
// a station "-10000000000+00.00" "-10,000,000,000+00.00". A text already
// grouped, or that does not start with a number, comes back as it is.
std::string GroupLeadingDigits(std::string_view shown);

// The refusal of a number beyond the largest value a field shows, for entries
// and cells alike: the bound as the field shows a value (`shown` gives its
// text), in groups of three; a field that takes a minus gives the range.
std::string TooLargeMessage(const std::function<std::string(double)>& shown, bool takesMinus, FieldWord field);
// The same for a field that shows its values in a display format ("" for
// whole numbers).
std::string TooLargeMessage(std::string_view displayFormat, bool takesMinus, FieldWord field);

// The word for a key the field does not take: which characters it does take,
// read from the filter itself ("This entry takes only digits, "-" and ".";
// an angle field's "... and an angle's marks (°, ' and ")").
std::string KeysTakenMessage(const KeyFilter& filter, FieldWord field);

// The keys an angle field takes as typed: its filter's, and an angle's marks
// (which go in only where they make the shown form of an angle).
KeyFilter WithAngleMarks(KeyFilter filter);

// The word for a "+" typed where a station cannot have it ("47++50", "+4620",
// "48+7+5"): a station field takes it once, after the station's leading
// digits, as a station of the system (1 English, any other Metric) writes it:
// "This entry takes "+" only where a station writes it, as in "10+50".".
// The key list would mislead here, for it names the "+".
std::string MisplacedPlusMessage(FieldWord field, std::int32_t system);

}  // namespace velmora
