/*
 * Reads and words numeric texts for entries and grid cells. A paste goes through PastedEntryText:
 * it is trimmed, then read as a number with thousands commas (WithoutThousandsCommas, built on
 * WithoutGroupSeparators), then as a station or a shown angle, depending on the field's kind.
 * SameEnteredValue compares two texts by reading each as such a paste. The message builders read
 * what a field takes from its KeyFilter, so a change to a filter changes the wording with no other
 * edit. Nothing is kept between calls.
 */
#include "frame/core/EntryText.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace velmora {

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// Drops blanks from both ends, including the two-byte UTF-8 no-break space. The front check looks
// at a lead byte and the byte after it, and the back check at the last byte and the byte before
// it, so the pair is always removed whole and a lone byte is kept.
std::string_view TrimPasteBlanks(std::string_view text) {
    const auto blankAt = [&](std::size_t i, bool back) -> std::size_t {
        // Blanks, line ends and the no-break space a copy from elsewhere may carry.
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return 1;
        if (!back && c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') return 2;
        if (back && c == '\xA0' && i > 0 && text[i - 1] == '\xC2') return 2;
        return 0;
    };
    while (!text.empty()) {
        const std::size_t n = blankAt(0, false);
        if (n == 0) break;
        text.remove_prefix(n);
    }
    while (!text.empty()) {
        const std::size_t n = blankAt(text.size() - 1, true);
        if (n == 0) break;
        text.remove_suffix(n);
    }
    return text;
}

// Digits from `at`; gives how many.
std::size_t DigitRun(std::string_view text, std::size_t at) {
    std::size_t n = 0;
    while (at + n < text.size() && IsDigitChar(text[at + n])) ++n;
    return n;
}

// The rest of a number after its integer digits: nothing, or a point and digits.
bool IsFractionTail(std::string_view tail) {
    // An empty tail passes, and so does a point with no digits after it ("12." leaves the tail
    // "."). A second point or any sign after the point fails.
    if (tail.empty()) return true;
    return tail[0] == '.' && DigitRun(tail, 1) == tail.size() - 1;
}

// "-1,234,567.5" without its commas; empty when the commas are not in their
// places (the one grouping rule of the number texts) or it is no plain number.
std::optional<std::string> WithoutThousandsCommas(std::string_view text) {
    // Only texts with commas are handled here, so a plain number falls through to the station and
    // angle reads. The grouping rule allows a "+", but this check refuses it: only an optional
    // "-", digits and a fraction may remain ("1,234.50" gives "1234.50", while "+1,234" gives
    // nothing).
    if (text.find(',') == std::string_view::npos) return std::nullopt;
    std::optional<std::string> plain = WithoutGroupSeparators(text);
    if (!plain) return std::nullopt;
    const std::size_t at = !plain->empty() && (*plain)[0] == '-' ? 1 : 0;
    const std::size_t lead = DigitRun(*plain, at);
    if (lead < 1 || !IsFractionTail(std::string_view(*plain).substr(at + lead))) return std::nullopt;
    return plain;
}

}  // namespace

std::string PastedEntryText(std::string_view kind, std::string_view text, std::int32_t system) {
    const std::string_view trimmed = TrimPasteBlanks(text);
    // Commas are tried first, so a station or angle field still reads "1,234.5" as a plain number.
    if (const auto plain = WithoutThousandsCommas(trimmed)) return *plain;
    if (kind == "Station") {
        if (const auto station = StationAsNumber(trimmed, system)) return *station;
    }
    if (IsAngleKind(kind))
        if (const auto angle = ShownAngleAsEntry(trimmed)) return *angle;
    return std::string(trimmed);
}

bool SameEnteredValue(std::string_view kind, std::string_view a, std::string_view b, std::int32_t system) {
    if (a == b) return true;
    // Read as a paste of each would be, in the field's own forms.
    const std::string_view asKind = IsStationKind(kind) ? std::string_view("Station") : kind;
    const std::optional<double> x = ReadNumericText(PastedEntryText(asKind, a, system));
    const std::optional<double> y = ReadNumericText(PastedEntryText(asKind, b, system));
    // Both texts must read as numbers: "101.2" and "101.20" each give 101.2 and match, while two
    // different texts that are no number never match.
    return x && y && *x == *y;
}

std::optional<std::string> WithoutGroupSeparators(std::string_view text) {
    const std::size_t firstComma = text.find(',');
    if (firstComma == std::string_view::npos) return std::string(text);
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t lead = DigitRun(text, at);
    // The first comma must come directly after one to three digits, which may follow leading
    // blanks and a sign. "3001,234.5" has four digits there and fails.
    if (lead < 1 || lead > 3 || at + lead != firstComma) return std::nullopt;
    // The kept prefix holds any leading blanks, the sign and the first digits as written. For
    // "-1,234,567.5" the prefix is "-1", the groups "234" and "567" are appended, and the rest
    // ".5" gives "-1234567.5".
    std::string plain(text.substr(0, firstComma));
    at = firstComma;
    while (at < text.size() && text[at] == ',') {
        // Each comma needs a run of exactly three digits: "1,23" and "1,2345" both fail. A run
        // that ends at a point or at the end of the text moves on to the rest.
        if (DigitRun(text, at + 1) != 3) return std::nullopt;
        plain.append(text.substr(at + 1, 3));
        at += 4;
    }
    const std::string_view rest = text.substr(at);
    // Any comma left after the groups ("12.3,4") means the text is no number.
    if (rest.find(',') != std::string_view::npos) return std::nullopt;
    plain.append(rest);
    return plain;
}

// A missing filter counts as taking every key, so it takes "-" too.
bool TakesMinus(const KeyFilter& filter) { return !filter || filter(u'-') != 0; }

std::string GroupLeadingDigits(std::string_view shown) {
    const std::size_t start = !shown.empty() && shown[0] == '-' ? 1 : 0;
    std::size_t end = start;
    while (end < shown.size() && IsDigitChar(shown[end])) ++end;
    const std::size_t count = end - start;
    // A text with at most three leading digits, or one where a comma already follows the first
    // digit run, is returned unchanged.
    if (count <= 3 || (end < shown.size() && shown[end] == ',')) return std::string(shown);
    std::string out(shown.substr(0, start));
    for (std::size_t i = 0; i < count; ++i) {
        // A comma goes where a multiple of three digits remains. For "1234567.5" the count is 7,
        // so commas go before i=1 and i=4 (6 and 3 digits left), giving "1,234,567.5".
        if (i > 0 && (count - i) % 3 == 0) out.push_back(',');
        out.push_back(shown[start + i]);
    }
    out.append(shown.substr(end));
    return out;
}

// Written as a negated <=, so a NaN, which compares false, also counts as beyond the bound.
bool BeyondLargestShown(double value) { return !(std::fabs(value) <= LargestShownValue); }

bool BeyondLargestShown(std::string_view text) {
    const std::optional<double> v = ReadNumericText(text);
    // A text that does not read as a number is not beyond the bound.
    return v && BeyondLargestShown(*v);
}

std::string TooLargeMessage(const std::function<std::string(double)>& shown, bool takesMinus, FieldWord field) {
    const std::string word = field == FieldWord::Cell ? "cell" : "entry";
    // The bound is shown in the field's own form and then grouped. The lower end of the range is
    // the negated bound, shown the same way.
    const std::string largest = GroupLeadingDigits(shown(LargestShownValue));
    if (takesMinus)
        return "Invalid value: too large. Values this " + word + " takes lie between " +
               GroupLeadingDigits(shown(-LargestShownValue)) + " and " + largest + ".";
    return "Invalid value: too large. The largest value this " + word + " takes is " + largest + ".";
}

std::string TooLargeMessage(std::string_view displayFormat, bool takesMinus, FieldWord field) {
    // An empty display format is formatted with the pattern "0".
    const std::string format = displayFormat.empty() ? std::string("0") : std::string(displayFormat);
    return TooLargeMessage([&format](double v) { return FormatPattern(v, format); }, takesMinus, field);
}

namespace {

// A Latin-1 character as UTF-8, for a message.
std::string Utf8Of(char16_t c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    // Two bytes are enough for every code unit the caller passes, since the caller stays within
    // Latin-1.
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

}  // namespace

std::string KeysTakenMessage(const KeyFilter& filter, FieldWord field) {
    // Unlike TakesMinus, a missing filter counts here as taking nothing, which gives "This entry
    // takes no typing.".
    const auto takes = [&filter](char16_t c) { return filter && filter(c) != 0; };
    std::vector<std::string> taken;
    bool allDigits = true;
    // The digits are named together as "digits" only when all ten pass; otherwise each digit that
    // passes is listed on its own in the loop.
    for (char16_t c = u'0'; c <= u'9'; ++c) allDigits = allDigits && takes(c);
    if (allDigits) taken.emplace_back("digits");
    // An angle field's marks are named together, as what they are.
    const bool marks = takes(u'\u00B0') && takes(u'\'') && takes(u'"');
    // Every printable character of Latin-1, where every key a field of the
    // program takes lies (the degree sign among them), so that the word names
    // whatever the filter takes, beyond ASCII too.
    for (char16_t c = 32; c <= 0xFF; ++c) {
        // Skips DEL and the control codes from 0x80 to 0x9F, which have no printable form.
        if (c >= 127 && c < 0xA0) continue;
        if (allDigits && c >= u'0' && c <= u'9') continue;
        if (marks && IsAngleMark(c)) continue;
        if (takes(c)) taken.push_back(c == u' ' ? std::string("blanks") : "\"" + Utf8Of(c) + "\"");
    }
    if (marks) taken.push_back("an angle's marks (" + std::string(DegreeSign) + ", ' and \")");
    const std::string word = field == FieldWord::Cell ? "cell" : "entry";
    if (taken.empty()) return "This " + word + " takes no typing.";
    std::string list = taken.front();
    // Items are joined with commas, with "and" before the last one, in code order after "digits"
    // and with the marks at the end. A filter of digits, "-" and "." gives "This entry takes only
    // digits, "-" and "."."
    for (std::size_t i = 1; i < taken.size(); ++i) list += (i + 1 == taken.size() ? " and " : ", ") + taken[i];
    return "This " + word + " takes only " + list + ".";
}

KeyFilter WithAngleMarks(KeyFilter filter) {
    return [filter = std::move(filter)](char16_t key) -> char16_t {
        // Marks pass before the inner filter is asked, so they get through even when that filter
        // would refuse them. A missing filter passes every key.
        if (IsAngleMark(key)) return key;
        return filter ? filter(key) : key;
    };
}

std::string MisplacedPlusMessage(FieldWord field, std::int32_t system) {
    const std::string word = field == FieldWord::Cell ? "cell" : "entry";
    // The example is one the field itself takes: a station of its own system.
    const std::string example = system == EnglishSystem ? "10+50" : "1+050";
    return "This " + word + " takes \"+\" only where a station writes it, as in \"" + example + "\".";
}

}  // namespace velmora
