#include "frame/core/EntryRules.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/Units.h"

#include <cmath>

namespace velmora {

namespace {

bool IsDigitKey(char16_t key) { return key >= u'0' && key <= u'9'; }

bool IsBlankText(std::string_view text) {
    for (char c : text) {
        if (c != ' ' && c != '\t') return false;
    }
    return true;
}

EntryCheck Refuse(std::string message) {
    EntryCheck r;
    r.outcome = EntryCheck::Refused;
    r.message = std::move(message);
    return r;
}

// A number kind's word for a text that is no number: "Invalid station: Must be numeric.".
std::string KindNotANumberMessage(const ValueKindInfo& info) {
    return "Invalid " + std::string(info.noun) + ": Must be numeric.";
}

EntryCheck Accept(std::string value) {
    EntryCheck r;
    r.outcome = EntryCheck::Accepted;
    r.newValue = std::move(value);
    return r;
}

EntryCheck CheckAngle(std::string_view text) {
    const std::optional<double> v = ReadNumericText(text);
    // Digits beyond a double's range are still a number, and too large an angle.
    const bool beyondRange = !v && std::isinf(ParseNumber(text));
    if (!v && !beyondRange) return Refuse(NotAnAngleMessage());
    if (std::string word = AngleEntryRefusal(text); !word.empty()) return Refuse(std::move(word));
    // A number in exponent form is checked as that number typed out: its
    // digit places are no d.mmss form.
    if (text.find_first_of("eE") != std::string_view::npos) return CheckAngle(FormatPattern(*v, "0.0000"));
    // An entry takes d.mmss with its minutes, or its minutes and seconds, whole.
    const std::size_t dot = text.find('.');
    const std::size_t len = text.size();
    const bool formRight = dot == std::string_view::npos || dot + 1 == len - 2 || dot + 1 == len - 4;
    if (!formRight) return Refuse(NotAnAngleMessage());
    return Accept(DmsEntryToDisplay(ShortestText(RoundHalfEven(*v, 6))));
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string AngleRefusal(std::string_view text) {
    // An angle as the program shows it is the angle it names, its minutes
    // and seconds below 60; any other text with the marks names none.
    if (HasAngleMark(text)) return ShownAngleAsEntry(text) ? std::string() : ShownAngleRefusal(text);
    if (IsMalformedNumber(text)) return NotAnAngleMessage();
    const std::optional<double> v = ReadNumericText(text);
    if (!v) return {};
    text = TrimBlanks(text);
    if (text.find_first_of("eE") != std::string_view::npos) {
        // Its digit places are no d.mmss: judged as the number typed out.
        if (Decimal::Of(*v).Power() < -4) return NotAnAngleMessage();
        if (!(std::fabs(*v) < LargestShownValue)) return {};
        return AngleRefusal(FormatPattern(*v, "0.0000"));
    }
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) return {};
    const std::string_view decimals = text.substr(dot + 1);
    if (decimals.size() > 4) return NotAnAngleMessage();
    // d.mmss: the first two decimals are minutes, the next two seconds; a
    // part cut to one digit is that many tens ("12.3" is 12°30').
    const auto part = [&](std::size_t at) {
        if (at >= decimals.size()) return 0;
        const int tens = decimals[at] - '0';
        return at + 1 < decimals.size() ? tens * 10 + (decimals[at + 1] - '0') : tens * 10;
    };
    if (part(0) >= 60 || part(2) >= 60) return "Invalid Angle: Minutes and seconds must be less than 60.";
    return {};
}

std::string AngleEntryRefusal(std::string_view text) {
    std::optional<std::string> entry;
    if (HasAngleMark(text)) {
        entry = ShownAngleAsEntry(text);
        if (!entry) return ShownAngleRefusal(text);
        text = *entry;
    }
    // Judged before the minutes and seconds: "360.6000" is out of range first.
    const std::optional<double> v = ReadNumericText(text);
    if (v ? !(std::fabs(*v) < 360) : std::isinf(ParseNumber(text))) return "Invalid Angle: Must be less than 360.";
    return AngleRefusal(text);
}

std::string ShownAngleRefusal(std::string_view text) {
    if (ShownAngleAsEntry(text)) return {};
    if (ShownAngleSixty(text)) return "Invalid Angle: Minutes and seconds must be less than 60.";
    return NotAnAngleMessage();
}

char16_t AllowUnsignedDecimal(char16_t key) {
    return (IsDigitKey(key) || key == u'.' || key == KeyBackspace) ? key : char16_t(0);
}

char16_t AllowSignedDecimal(char16_t key) { return key == u'-' ? key : AllowUnsignedDecimal(key); }

char16_t AllowUnsignedInteger(char16_t key) { return key == u'.' ? char16_t(0) : AllowUnsignedDecimal(key); }

char16_t AllowStationKey(char16_t key) { return key == u'+' ? key : AllowSignedDecimal(key); }

bool StationPlusFits(std::string_view text) {
    const std::size_t plus = text.find('+');
    if (plus == std::string_view::npos || text.find('+', plus + 1) != std::string_view::npos) return false;
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    if (plus <= sign) return false;
    for (std::size_t at = sign; at < plus; ++at)
        if (!IsDigitKey(static_cast<unsigned char>(text[at]))) return false;
    return true;
}

char16_t FilterKey(std::string_view kind, char16_t key) {
    if (key == KeyBackspace) return key;
    if (key < 32 || key == 127) return 0;  // Enter, Tab, Ctrl+C/V/X and the like
    switch (KindInfo(kind).keys) {
        case KeySet::Unsigned: return AllowUnsignedDecimal(key);
        case KeySet::Signed: return AllowSignedDecimal(key);
        case KeySet::Integer: return AllowUnsignedInteger(key);
        case KeySet::Station: return AllowStationKey(key);
        case KeySet::None: break;
    }
    return 0;
}

bool IsMalformedNumber(std::string_view text) {
    bool written = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        if (!IsDigitKey(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
        written = true;
    }
    return written && !IsNumericText(text);
}

bool IsMalformedStation(std::string_view text, std::int32_t system) {
    if (text.find('+') == std::string_view::npos) return IsMalformedNumber(text);
    for (char c : text)
        if (!IsDigitKey(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != ' ' && c != '\t')
            return false;
    return !IsNumericText(text) && !StationAsNumber(text, system);
}

std::string NotAnAngleMessage() { return "Invalid Angle: Must be in d.mmss format."; }

std::string NotANumberMessage(std::string_view fieldName) {
    return "Invalid " + std::string(fieldName.empty() ? std::string_view("value") : fieldName) + ": Must be numeric.";
}

EntryCheck CheckEntry(std::string_view kind, std::string_view text, std::string_view fieldName, std::int32_t system) {
    if (text.empty()) return Accept({});
    const ValueKindInfo& info = KindInfo(kind);
    EntryCheck silent;
    silent.outcome = EntryCheck::SilentFalse;
    if (IsBlankText(text)) return silent;

    // A station goes in as it comes out: checked as the number it names. A
    // number text ("1e+5") is read whole, as in every other field. Any other
    // text is no station, "10+5" as much as "4..5", and gets the kind's one word.
    if (info.keys == KeySet::Station && text.find('+') != std::string_view::npos && !IsNumericText(text)) {
        const std::optional<std::string> station = StationAsNumber(text, system);
        if (!station) return Refuse(KindNotANumberMessage(info));
        return CheckEntry(kind, *station, fieldName, system);
    }

    // An angle goes in as it comes out: checked as its d.mmss text. Any other
    // text with an angle's marks is no angle.
    if (info.check == EntryCheckKind::Angle && HasAngleMark(text)) {
        const std::optional<std::string> entry = ShownAngleAsEntry(text);
        if (!entry) return Refuse(ShownAngleRefusal(text));
        return CheckEntry(kind, *entry, fieldName, system);
    }

    const std::optional<double> v = ReadNumericText(text);
    // A number no field could show is refused at the door, saying so; a
    // negative one where the kind takes none keeps the kind's own message.
    const bool negativeRefused = info.check == EntryCheckKind::PositiveNumber || info.check == EntryCheckKind::PositiveInteger;
    if (info.check != EntryCheckKind::Angle && v && BeyondLargestShown(*v) &&
        !(negativeRefused && LeadingNumber(text) < 0)) {
        const bool integer = info.check == EntryCheckKind::PositiveInteger;
        const bool takesMinus = TakesMinus([kind](char16_t key) { return FilterKey(kind, key); });
        EntryCheck r = Refuse(TooLargeMessage(integer ? "0" : info.englishFormat, takesMinus));
        r.tooLarge = true;
        return r;
    }
    // A kind without a check of its own still refuses a number no field could
    // show, and a text written as a number that is none.
    if (info.check == EntryCheckKind::None) return IsMalformedNumber(text) ? Refuse(NotANumberMessage(fieldName)) : silent;
    auto rounded = [&](double x) {
        return info.rounding ? ShortestText(RoundHalfEven(x, *info.rounding)) : std::string(text);
    };
    switch (info.check) {
        case EntryCheckKind::Angle:
            return CheckAngle(text);
        case EntryCheckKind::PositiveNumber:
            if (!v || !(LeadingNumber(text) >= 0)) return Refuse("Invalid value: must be positive and numeric.");
            return Accept(rounded(*v));
        case EntryCheckKind::PositiveInteger:
            if (!v || !(*v >= 0) || *v != std::trunc(*v)) return Refuse("Invalid value: must be positive and integer.");
            return Accept(std::string(text));
        case EntryCheckKind::Number:
            if (!v) return Refuse(KindNotANumberMessage(info));
            return Accept(rounded(*v));
        case EntryCheckKind::Money:
            if (!v) return Refuse("Invalid " + std::string(text) + ": Must be numeric.");
            return Accept(std::string(text));
        case EntryCheckKind::None:
            break;
    }
    return silent;
}

std::string TooLargeMessage(std::string_view displayFormat, bool takesMinus) {
    return TooLargeMessage(displayFormat, takesMinus, FieldWord::Entry);
}

std::string TextForEditing(std::string_view kind, std::string_view text) {
    if (IsAngleKind(kind) && text.find(DegreeSign) != std::string_view::npos) return StripDmsMarks(text);
    return std::string(text);
}

bool IsEntryEmpty(std::string_view text) { return text.empty(); }

bool IsEntryInvalid(std::string_view text) { return text.empty() || !IsNumericText(text); }

}  // namespace velmora
