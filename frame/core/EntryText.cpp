#include "frame/core/EntryText.h"

#include "frame/core/AngleText.h"
#include "frame/core/Constants.h"
#include "frame/core/Units.h"

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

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
    if (tail.empty()) return true;
    return tail[0] == '.' && DigitRun(tail, 1) == tail.size() - 1;
}

// "-1,234,567.5" without its commas; empty when the commas are not in their places.
std::optional<std::string> WithoutThousandsCommas(std::string_view text) {
    std::size_t at = text.empty() || text[0] != '-' ? 0 : 1;
    const std::size_t lead = DigitRun(text, at);
    if (lead < 1 || lead > 3 || at + lead >= text.size() || text[at + lead] != ',') return std::nullopt;
    std::string out(text.substr(0, at + lead));
    at += lead;
    while (at < text.size() && text[at] == ',') {
        if (DigitRun(text, at + 1) != 3) return std::nullopt;
        out.append(text.substr(at + 1, 3));
        at += 4;
    }
    if (!IsFractionTail(text.substr(at))) return std::nullopt;
    out.append(text.substr(at));
    return out;
}

// A station of the system with its "+" ("-12+34.56") as the plain number
// ("-1234.56"): the digits after the "+" are the last ones of the whole feet
// or metres, so dropping the "+" gives the number exactly.
std::optional<std::string> StationAsNumber(std::string_view text, std::int32_t system) {
    const std::size_t digitsAfter = system == 1 ? 2 : 3;
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t count = DigitRun(text, sign);
    const std::size_t plus = sign + count;
    if (count == 0 || plus >= text.size() || text[plus] != '+') return std::nullopt;
    if (DigitRun(text, plus + 1) != digitsAfter || !IsFractionTail(text.substr(plus + 1 + digitsAfter)))
        return std::nullopt;
    std::string digits = std::string(text.substr(sign, count)) + std::string(text.substr(plus + 1));
    // "0+05.00" is 5.00: no leading zeros before the whole feet.
    const std::size_t zeros = std::min(digits.find_first_not_of('0'), digits.find('.') - 1);
    digits.erase(0, std::min(zeros, digits.size() - 1));
    return std::string(text.substr(0, sign)) + digits;
}

}  // namespace

std::string PastedEntryText(std::string_view kind, std::string_view text, std::int32_t system) {
    const std::string_view trimmed = TrimPasteBlanks(text);
    if (const auto plain = WithoutThousandsCommas(trimmed)) return *plain;
    if (kind == "Station") {
        if (const auto station = StationAsNumber(trimmed, system)) return *station;
    }
    if (IsAngleKind(kind) && trimmed.find(DegreeSign) != std::string_view::npos) return StripDmsMarks(trimmed);
    return std::string(trimmed);
}

}  // namespace velmora
