#include "frame/core/AngleText.h"

#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/PowersOfTen.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace velmora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool DegreeSignAt(std::string_view t, std::size_t i) { return t.substr(i, DegreeSign.size()) == DegreeSign; }

// The length in bytes of the UTF-8 character starting with byte c.
std::size_t Utf8Length(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

// The shown form of an angle of zero seconds.
bool IsZeroSeconds(std::string_view shown) {
    static const std::string zero = "0" + std::string(DegreeSign) + "00'00\"";
    return shown == zero;
}

}  // namespace

bool IsAngleMark(char16_t key) { return key == u'\u00B0' || key == u'\'' || key == u'"'; }

bool HasAngleMark(std::string_view text) {
    return text.find(DegreeSign) != std::string_view::npos || text.find_first_of("'\"") != std::string_view::npos;
}

namespace {

// The parts of a text in the shown form, as far as it goes: each count is
// the digits of its part; a mark is true once typed.
struct ShownParts {
    std::size_t degrees = 0, minutes = 0, seconds = 0;
    bool degreeSign = false, minuteMark = false, secondMark = false;
    std::size_t minutesAt = 0, secondsAt = 0;  // where their digits start
    bool fits = false;                          // nothing else in the text
};

ShownParts ReadShownParts(std::string_view t) {
    ShownParts p;
    std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    const auto digits = [&] {
        std::size_t n = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++n;
        return n;
    };
    p.degrees = digits();
    if (p.degrees == 0) return p;
    if (i < t.size() && DegreeSignAt(t, i)) {
        p.degreeSign = true;
        i += DegreeSign.size();
        p.minutesAt = i;
        p.minutes = digits();
        if (i < t.size() && t[i] == '\'') {
            p.minuteMark = true;
            ++i;
            p.secondsAt = i;
            p.seconds = digits();
            if (i < t.size() && t[i] == '"') {
                p.secondMark = true;
                ++i;
            }
        }
    }
    p.fits = i == t.size();
    return p;
}

}  // namespace

namespace {

// Minutes or seconds written between their marks: one digit or two.
bool PartWritten(std::size_t digits) { return digits == 1 || digits == 2; }

// The two digits of minutes or seconds written with `digits` digits from `at`:
// a single digit is the count itself ("5'" is 05').
std::string TwoDigits(std::string_view text, std::size_t at, std::size_t digits) {
    return digits == 1 ? "0" + std::string(text.substr(at, 1)) : std::string(text.substr(at, 2));
}

}  // namespace

std::optional<std::string> ShownAngleAsEntry(std::string_view text) {
    const ShownParts p = ReadShownParts(text);
    if (!p.fits || !p.secondMark || !PartWritten(p.minutes) || !PartWritten(p.seconds)) return std::nullopt;
    const std::string minutes = TwoDigits(text, p.minutesAt, p.minutes);
    const std::string seconds = TwoDigits(text, p.secondsAt, p.seconds);
    // No angle is shown with 60 minutes or seconds: such a text names none,
    // and stays as typed wherever it is refused.
    if (minutes >= "60" || seconds >= "60") return std::nullopt;
    const std::size_t degreesEnd = p.minutesAt - DegreeSign.size();
    return std::string(text.substr(0, degreesEnd)) + "." + minutes + seconds;
}

bool AngleMarksFit(std::string_view text) {
    const ShownParts p = ReadShownParts(text);
    if (!p.fits || p.degrees == 0) return false;
    if (!p.degreeSign) return true;
    if (!p.minuteMark) return p.minutes <= 4;
    if (!PartWritten(p.minutes)) return false;
    if (!p.secondMark) return p.seconds <= 2;
    return PartWritten(p.seconds);
}

bool ShownAngleSixty(std::string_view text) {
    const ShownParts p = ReadShownParts(text);
    if (!p.fits || !p.degreeSign) return false;
    const auto pair = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    if (p.minutes == 2 && pair(p.minutesAt) >= 60) return true;
    return p.minuteMark && PartWritten(p.minutes) && p.seconds == 2 && pair(p.secondsAt) >= 60;
}

std::string DmsDisplayToEntry(std::string_view text) {
    // A text that is no shown angle stays as it is, so no reading of d.mmss
    // takes it: its digits alone would name another angle ("30°5" as 30.5,
    // which is 30°50').
    const std::optional<std::string> entry = ShownAngleAsEntry(text);
    if (!entry) return std::string(text);
    return !entry->empty() && (*entry)[0] == '-' ? entry->substr(1) : *entry;
}

std::string NormalizeAngleText(std::string_view text) {
    if (text.find(DegreeSign) != std::string_view::npos) return DmsDisplayToEntry(text);
    return std::string(text);
}

std::string DmsEntryToDisplay(std::string_view text, std::string* fourDecimals) {
    std::string t = IsNumericText(text) ? FormatPattern(*ReadNumericText(text), "0.0000") : std::string(text);
    if (fourDecimals) *fourDecimals = t;
    if (t.empty()) return {};
    const std::string closing = std::string(1, '\'');
    const std::size_t p = t.find('.');
    if (p == std::string::npos) return t + std::string(DegreeSign) + "00'00\"";
    // Minutes or seconds of 60 or more (a text of more decimals rounded up to
    // them, "12.59996" to 12.6000) are no d.mmss: no shown angle holds them.
    if (p + 5 == t.size() && t.substr(p + 1, 1) < "6" && t.substr(p + 3, 1) < "6") {
        return t.substr(0, p) + std::string(DegreeSign) + t.substr(p + 1, 2) + closing + t.substr(p + 3, 2) + "\"";
    }
    return {};
}

std::string StripDmsMarks(std::string_view text) {
    // As DmsDisplayToEntry: a text that is no shown angle names no angle.
    return ShownAngleAsEntry(text).value_or(std::string(text));
}

std::vector<std::string> ValidateDmsText(std::string_view text) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(c)), text.size() - i);
        if (!IsDigit(c) && c != '.') {
            std::string shown(text.substr(i, n));
            if (n == 1 && c >= 'a' && c <= 'z') shown[0] = static_cast<char>(c - 'a' + 'A');
            // Latin-1 small letters (U+00E0..U+00FE but U+00F7) have their capital 0x20 below.
            if (n == 2 && static_cast<unsigned char>(c) == 0xC3) {
                const auto second = static_cast<unsigned char>(shown[1]);
                if (second >= 0xA0 && second <= 0xBE && second != 0xB7) shown[1] = static_cast<char>(second - 0x20);
            }
            faults.push_back("Entry Error: Invalid Character (" + shown + ")");
        }
        i += n;
    }
    std::size_t points = 0;
    for (char c : text) points += c == '.' ? 1 : 0;
    if (points > 1) faults.push_back("Entry Error: Only one decimal point allowed");
    if (LeadingNumber(text) >= 360) faults.push_back("Entry Error: Value cannot be 360 or greater");
    if (faults.empty()) {
        const std::size_t last = text.rfind('.');
        const std::size_t p = last == std::string_view::npos ? 0 : last + 1;  // 1-based, 0 for none
        const std::size_t len = text.size();
        if (len >= p + 5) faults.push_back("Entry Error: Fractions of Seconds not allowed");
        if (p != 0) {
            if (len >= p + 1 && text[p] >= '6') faults.push_back("Entry Error: Minutes exceed 59");
            if (len >= p + 3 && text[p + 2] >= '6') faults.push_back("Entry Error: Seconds exceed 59");
        }
    }
    return faults;
}

std::optional<double> DmsEntryToDegrees(std::string_view text, double upperBound) {
    if (text.empty()) return std::nullopt;
    std::size_t points = 0;
    for (char c : text) {
        if (c == '.') ++points;
        else if (!IsDigit(c)) return std::nullopt;
    }
    // A second point would make the degrees fractional: "1.2.30" is no angle.
    if (points > 1) return std::nullopt;
    double degrees = 0, minutes = 0, seconds = 0;
    const std::size_t p = text.rfind('.');
    if (p == std::string_view::npos) {
        degrees = ParseNumber(text);
    } else {
        const std::string_view after = text.substr(p + 1);
        if (after.size() > 4) return std::nullopt;
        degrees = ParseNumber(text.substr(0, p));
        switch (after.size()) {
            case 1: minutes = 10 * ParseNumber(after); break;
            case 2: minutes = ParseNumber(after); break;
            case 3:
                minutes = ParseNumber(after.substr(0, 2));
                seconds = 10 * ParseNumber(after.substr(2, 1));
                break;
            case 4:
                minutes = ParseNumber(after.substr(0, 2));
                seconds = ParseNumber(after.substr(2, 2));
                break;
            default: break;
        }
    }
    if (!(degrees >= 0 && degrees <= upperBound) || minutes > 59 || seconds > 59) return std::nullopt;
    const double result = degrees + minutes / 60 + seconds / 3600;
    if (!(result <= upperBound)) return std::nullopt;
    return result;
}

std::string DegreesToDmsDisplay(double degrees) {
    if (!std::isfinite(degrees)) return {};
    if (degrees < 0) {
        // An angle that rounds to zero seconds is zero, shown without a sign
        // as a number that rounds to zero is: "-0°00'00"" reads as no d.mmss.
        std::string size = DegreesToDmsDisplay(-degrees);
        if (!IsZeroSeconds(size)) size.insert(0, 1, '-');
        return size;
    }
    // The whole angle in seconds is rounded, by the frame's rule: its binary
    // error stays within the 15th digit, so a true half second (half of an
    // odd-second angle) is that half. The seconds left after the degrees and
    // minutes are taken off would carry the same error at a far larger share,
    // and binary noise would decide the tie.
    double d = 0;
    std::int64_t rest = 0;  // whole seconds beyond d degrees
    const double total = RoundHalfAway(degrees * 3600, 0);
    if (total < LargestExactWhole) {
        const auto seconds = static_cast<std::int64_t>(total);
        d = static_cast<double>(seconds / 3600);
        rest = seconds % 3600;
    } else {
        // Beyond 2^53 seconds a double holds no fraction of a degree worth
        // showing: the seconds of the fraction, carried into the degrees.
        d = std::trunc(degrees);
        rest = static_cast<std::int64_t>(RoundHalfAway((degrees - d) * 3600, 0));
        if (rest >= 3600) {
            d += 1;
            rest -= 3600;
        }
    }
    // Written in place: a staking table writes one of these in every row.
    const auto minutes = static_cast<int>(rest / 60);
    const auto seconds = static_cast<int>(rest % 60);
    char tail[DegreeSign.size() + 6];
    std::size_t n = 0;
    for (const char c : std::string_view(DegreeSign)) tail[n++] = c;
    tail[n++] = static_cast<char>('0' + minutes / 10);
    tail[n++] = static_cast<char>('0' + minutes % 10);
    tail[n++] = '\'';
    tail[n++] = static_cast<char>('0' + seconds / 10);
    tail[n++] = static_cast<char>('0' + seconds % 10);
    tail[n++] = '"';
    if (d < LargestExactWhole) {
        // A whole number of degrees below 2^53: its digits directly.
        char text[24 + sizeof tail];
        const auto written = std::to_chars(text, text + 24, static_cast<std::int64_t>(d));
        std::copy(tail, tail + n, written.ptr);
        return std::string(text, written.ptr + n);
    }
    std::string out = FormatPattern(d, "0");
    out.append(tail, n);
    return out;
}

double WithinOneTurn(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360;
    return d >= 360 ? 0.0 : d;
}

std::string DirectionToDmsDisplay(double degrees) {
    if (!std::isfinite(degrees)) return {};
    // Rounded first, by the same rule as every shown angle; 360°00'00" is then North.
    // Within one turn and rounded half away from 0, the seconds are never negative.
    constexpr double turn = SecondsPerTurn;
    const double seconds = std::fmod(RoundHalfAway(WithinOneTurn(degrees) * 3600, 0), turn);
    return DegreesToDmsDisplay(seconds / 3600);
}

QuadrantBearingText DirectionToBearingDisplay(double degrees) {
    if (!std::isfinite(degrees)) return {};
    static const char* const codes[] = {"NE", "SE", "SW", "NW"};
    // The direction in seconds, judged on its 15 significant digits as the
    // azimuth is. In the NE quadrant the angle is the direction itself.
    const double seconds = WithinOneTurn(degrees) * 3600;
    constexpr std::int64_t quarter = SecondsPerQuarterTurn;
    if (seconds < static_cast<double>(quarter)) {
        const double shown = RoundHalfAway(seconds, 0);
        return {codes[0], DegreesToDmsDisplay(shown / 3600)};
    }
    // Elsewhere the angle is taken off a half or a whole turn on the reading's
    // own digits, exactly: a difference of doubles would leave the
    // direction's binary error, a unit of its 15th digit, at the angle's
    // 15th digit or above, and that noise would decide a half second (SE
    // 26°12'48.5" showed 48"). The reading, at least 324000 seconds, is
    // digits x 10^(exponent - 14) with an exponent of 5 or 6.
    const FifteenDigits reading = ReadFifteenDigitsHalfUp(seconds);
    const std::int64_t unit = static_cast<std::int64_t>(TenTo64(14 - reading.exponent));  // units in a second
    const auto s = static_cast<std::int64_t>(reading.digits);
    // Each axis belongs to the lower quadrant.
    int quadrant = 3;  // NE, SE, SW, NW
    std::int64_t angle = 4 * quarter * unit - s;
    if (s <= quarter * unit) {
        quadrant = 0;
        angle = s;
    } else if (s <= 2 * quarter * unit) {
        quadrant = 1;
        angle = 2 * quarter * unit - s;
    } else if (s <= 3 * quarter * unit) {
        quadrant = 2;
        angle = s - 2 * quarter * unit;
    }
    // Whole seconds, a half up.
    const std::int64_t shown = (angle + unit / 2) / unit;
    if (shown == 0 || shown == quarter) {
        // An axis: North or South when the angle shows 0, East or West when it shows 90.
        const bool fromNorth = quadrant == 0 || quadrant == 3;
        const bool east = quadrant == 0 || quadrant == 1;
        if (shown == 0) quadrant = fromNorth ? 0 : 1;
        else quadrant = east ? 0 : 2;
    }
    return {codes[quadrant], DegreesToDmsDisplay(static_cast<double>(shown) / 3600)};
}

}  // namespace velmora
