// Entry checks: whatever text is typed or pasted into an entry of any kind,
// the check accepts it with a plain value it accepts again and a result
// field could show, refuses it with a message, or leaves it; an accepted
// non-empty text is never emptied. A paste read as a number (thousands
// commas, a station) is that number, never another one. A station field of
// either system checks a station typed as the system writes it as the number
// it names, refuses any other text with a "+" that is no number as no number
// in the field, and refuses at the key only a "+" no typing on could make a
// station of. The too-large
// refusal every entry and cell shares gives its bound readably, in groups of
// three, in whatever format a field shows its values; thousands commas count
// only in their places. Two texts are the same value only where both read as
// that number, however written, and either way round.
#include "FuzzSupport.h"
#include "frame/core/AngleText.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// A too-large message in its form, naming the field, with the range when the
// field takes a minus; in the program's own formats its bound (the last
// number in it) grouped by threes and read back, without its grouping and
// station "+", as the bound itself.
void CheckTooLargeMessage(const std::string& message, bool takesMinus, const char* word, bool readBack) {
    using namespace velmora;
    const std::string head = "Invalid value: too large. ";
    if (message.rfind(head, 0) != 0 || message.back() != '.' || message.find(word) == std::string::npos)
        fuzz::Fail("a too-large message not in its form", message);
    if (message.size() > 400) fuzz::Fail("a too-large message beyond its length", message);
    const std::string body = message.substr(0, message.size() - 1);
    const std::size_t lastBlank = body.rfind(' ');
    std::string bound = body.substr(lastBlank + 1);
    // The range form is told by its own opening: a format of the input's own
    // may hold any words, " lie between -" among them.
    const bool rangeForm = message.compare(head.size(), 12, "Values this ") == 0 &&
                           message.find(" takes lie between -", head.size()) != std::string::npos;
    if (takesMinus != rangeForm) fuzz::Fail("a too-large message that mistakes the minus sign", message);
    // A format of the input's own is held to the message's form only.
    if (!readBack) return;
    // Thirteen digits are never written in one run: the leading whole digits go in groups of three.
    const std::size_t first = bound.find_first_of("0123456789");
    if (first == std::string::npos) fuzz::Fail("a too-large message without its bound", message);
    std::size_t end = first;
    while (end < bound.size() && bound[end] >= '0' && bound[end] <= '9') ++end;
    if (end - first > 3 && (end == bound.size() || bound[end] != ','))
        fuzz::Fail("a too-large bound without groups", message);
    // The program's own formats give the bound back as that number.
    bound.erase(std::remove(bound.begin(), bound.end(), ','), bound.end());
    bound.erase(std::remove(bound.begin(), bound.end(), '+'), bound.end());
    const auto v = ReadNumericText(bound);
    if (!v || std::fabs(*v - LargestShownValue) > 1) fuzz::Fail("a too-large bound that is not the bound", message);
}

void CheckStationEntry(const std::string& text, const std::string& name, int system) {
    using namespace velmora;
    const EntryCheck check = CheckEntry("Station", text, name, system);
    // One word for every text that is no station, "10+5" as "4..5".
    if (IsMalformedStation(text, system) &&
        (check.outcome != EntryCheck::Refused || check.message != "Invalid station: Must be numeric."))
        fuzz::Fail("a malformed station was not refused with the station's word", text);
    const bool blanks = text.find_first_of(" \t") != std::string::npos;
    if (const std::optional<std::string> station = StationAsNumber(text, system)) {
        // Digits beyond a double's range read as an infinity either way.
        const auto v = ReadNumericText(*station);
        if (v ? *v != ParseNumber(text) : std::isfinite(ParseNumber(text)))
            fuzz::Fail("a station read as another number", text);
        if (StationAsNumber(text, 3 - system)) fuzz::Fail("a station of both systems", text);
        const EntryCheck plain = CheckEntry("Station", *station, name, system);
        if (plain.outcome != check.outcome || plain.newValue != check.newValue || plain.message != check.message)
            fuzz::Fail("a station checked otherwise than the number it names", text);
        // Typed key by key, its "+" is taken.
        if (!blanks && !StationPlusFits(text.substr(0, text.find('+') + 1)))
            fuzz::Fail("the \"+\" of a station refused at the key", text);
    } else if (text.find('+') != std::string::npos && !IsNumericText(text) &&
               (check.outcome != EntryCheck::Refused || check.message != "Invalid station: Must be numeric.")) {
        fuzz::Fail("a text with \"+\" that is no station not refused with the station's word", text);
    }
    // A "+" refused at the key makes no station, whatever is typed after it.
    if (!blanks && text.find('+') != std::string::npos && !StationPlusFits(text)) {
        for (const char* more : {"", "0", "00", "000", "00.5", "000.5"})
            if (StationAsNumber(text + more, system)) fuzz::Fail("a \"+\" refused at the key makes a station", text);
    }
}

// The one angle check: what every angle field refuses an entry refuses too,
// and every angle kind with the same word; what an angle cell takes in
// d.mmss (digits, a point, a leading minus) is a d.mmss a window's reading
// takes, or out of its range.
void CheckAngleRefusals(const std::string& text) {
    using namespace velmora;
    const std::string field = AngleRefusal(text);
    const std::string entry = AngleEntryRefusal(text);
    if (!field.empty() && entry.empty()) fuzz::Fail("an angle a cell refuses taken by an entry", text);
    if (!entry.empty() && text.find_first_not_of(" \t") != std::string::npos)
        for (const char* kind : {"Angle", "PositiveAngle", "Bearing"}) {
            const EntryCheck check = CheckEntry(kind, text);
            if (check.outcome != EntryCheck::Refused || check.message != entry)
                fuzz::Fail("an angle kind refuses an angle otherwise than every angle entry", text);
        }
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::string size = text.substr(sign);
    const bool plain = !size.empty() && size.find_first_not_of("0123456789.") == std::string::npos &&
                       std::count(size.begin(), size.end(), '.') <= 1 && size.find_first_of("0123456789") != std::string::npos;
    if (field.empty() && plain && LeadingNumber(size) < 360 && !DmsEntryToDegrees(size))
        fuzz::Fail("an angle a cell takes that no reading of d.mmss takes", text);
    if (!field.empty() && plain && DmsEntryToDegrees(size, 1e9))
        fuzz::Fail("an angle a cell refuses that the reading of d.mmss takes", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const auto table = ValueKindTable();
    const std::string text = in.Next();
    // The field's name, which a kind without a check of its own gives in its refusal.
    const std::string name = in.Next();
    for (const ValueKindInfo& info : table) {
        const std::string kind(info.kind);
        const EntryCheck check = CheckEntry(kind, text, name);
        // Digits, points and minus signs that make no number are no value of any kind.
        if (IsMalformedNumber(text) && check.outcome != EntryCheck::Refused)
            fuzz::Fail("a malformed number was not refused", text);
        // An angle field says so in its word for a text that is no angle.
        if (IsMalformedNumber(text) && IsAngleKind(kind) && check.message != NotAnAngleMessage())
            fuzz::Fail("a malformed angle refused with another word", text);
        switch (check.outcome) {
        case EntryCheck::Accepted:
            if (!text.empty() && check.newValue.empty()) fuzz::Fail("an accepted entry was emptied", text);
            // A kind without rounding keeps the text as typed; a rewritten value is plain.
            if (check.newValue != text) fuzz::CheckPlainText(check.newValue, "accepted value", MaxEntryChars);
            if (const auto v = ReadNumericText(check.newValue); v && !IsAngleKind(kind) && !(std::fabs(*v) <= 1e12))
                fuzz::Fail("an accepted value beyond what a result field shows", text);
            // An accepted angle is shown as the program writes one, and is
            // accepted again in that form as the same angle.
            if (IsAngleKind(kind) && !check.newValue.empty()) {
                const std::optional<std::string> entry = ShownAngleAsEntry(check.newValue);
                if (!entry) fuzz::Fail("an accepted angle shown in no angle's form", check.newValue);
                const EntryCheck again = CheckEntry(kind, check.newValue);
                if (again.outcome != EntryCheck::Accepted || again.newValue != check.newValue)
                    fuzz::Fail("an accepted angle is not accepted as it is shown", check.newValue);
            }
            if (!IsAngleKind(kind)) {
                const EntryCheck again = CheckEntry(kind, check.newValue);
                if (again.outcome != EntryCheck::Accepted || again.newValue != check.newValue)
                    fuzz::Fail("an accepted value is not accepted as it is", check.newValue);
            }
            break;
        case EntryCheck::Refused:
            if (check.message.empty()) fuzz::Fail("a refusal without a message", text);
            if (check.tooLarge) {
                // Only a number no field could show is called too large, and the message gives the bound plainly.
                const auto v = ReadNumericText(IsStationKind(kind) ? StationAsNumber(text, 1).value_or(text) : text);
                if (!v || std::fabs(*v) <= 1e12) fuzz::Fail("a value called too large that is not", text);
                fuzz::CheckPlainText(check.message, "too-large message", 200);
                CheckTooLargeMessage(check.message, FilterKey(kind, u'-') != 0, "entry", true);
            }
            break;
        case EntryCheck::SilentFalse:
            break;
        }
        for (unsigned char c : text) {
            const char16_t key = FilterKey(kind, c);
            if (key != 0 && key != c) fuzz::Fail("the key filter changed a key", text);
        }
        // The word on a refused key names the keys the field takes as typed
        // (an angle field's marks too) and none it refuses.
        const KeyFilter keys = [kind](char16_t key) { return FilterKey(kind, key); };
        const KeyFilter typed = IsAngleKind(kind) ? WithAngleMarks(keys) : keys;
        // The same for every input: built once per kind.
        static std::map<std::string, std::string> words;
        auto found = words.find(kind);
        if (found == words.end()) found = words.emplace(kind, KeysTakenMessage(typed, FieldWord::Entry)).first;
        const std::string& word = found->second;
        for (unsigned char c : text) {
            if (c < 32 || c >= 127 || (c >= '0' && c <= '9')) continue;
            const bool named = word.find("\"" + std::string(1, static_cast<char>(c)) + "\"") != std::string::npos;
            const bool mark = IsAngleKind(kind) && (c == '\'' || c == '"');
            if (typed(c) == 0 ? named : !named && !mark) fuzz::Fail("the word on a key names another set of keys", word);
        }
        if (IsAngleKind(kind) && word.find("an angle's marks") == std::string::npos)
            fuzz::Fail("an angle field's word on a key leaves out its marks", word);
        TextForEditing(kind, text);
        for (int system : {1, 2}) {
            const std::string pasted = PastedEntryText(kind, text, system);
            if (pasted.size() > text.size()) fuzz::Fail("a paste grew", text);
            // The same value however written: a text is its own, either way round,
            // and the number a paste of it reads as.
            if (!SameEnteredValue(kind, text, text, system)) fuzz::Fail("a text is not the same value as itself", text);
            if (SameEnteredValue(kind, text, name, system) != SameEnteredValue(kind, name, text, system))
                fuzz::Fail("the same value one way round only", text + " / " + name);
            if (SameEnteredValue(kind, text, name, system) && text != name &&
                (!ReadNumericText(PastedEntryText(kind, text, system)) || !ReadNumericText(PastedEntryText(kind, name, system))))
                fuzz::Fail("a text that is no number taken for the same value as another", text + " / " + name);
            if (ReadNumericText(pasted) && !SameEnteredValue(kind, text, pasted, system))
                fuzz::Fail("a paste is not the value it was read as", text);
            if (IsAngleKind(kind) || pasted.empty() || text.find(pasted) != std::string::npos) continue;
            const auto v = ReadNumericText(pasted);
            if (!v || *v != ParseNumber(text)) fuzz::Fail("a paste read as another number", text);
        }
    }
    for (int system : {1, 2}) CheckStationEntry(text, name, system);
    CheckAngleRefusals(text);
    // The shared too-large message, for entries and cells, in each kind's
    // formats and in a format of the input's own.
    const std::string format = in.Next();
    for (const ValueKindInfo& info : table) {
        const std::string kind(info.kind);
        const bool minus = TakesMinus([&kind](char16_t key) { return FilterKey(kind, key); });
        for (std::string_view f : {info.englishFormat, info.metricFormat}) {
            CheckTooLargeMessage(TooLargeMessage(f, minus, FieldWord::Entry), minus, "this entry", true);
            CheckTooLargeMessage(TooLargeMessage(f, minus, FieldWord::Cell), minus, "this cell", true);
        }
    }
    if (format.size() <= 40) {
        CheckTooLargeMessage(TooLargeMessage(format, true, FieldWord::Cell), true, "this cell", false);
        CheckTooLargeMessage(TooLargeMessage(format, false, FieldWord::Entry), false, "this entry", false);
    }
    // Grouping a shown number changes nothing but its commas.
    std::string grouped = GroupLeadingDigits(text);
    if (text.find(',') == std::string::npos) {
        grouped.erase(std::remove(grouped.begin(), grouped.end(), ','), grouped.end());
        if (grouped != text) fuzz::Fail("grouping changed more than the commas", text);
    }
    // Commas count only in their places: what is left of them holds none, and a number text read through them
    // is the one its plain digits make.
    if (const auto plain = WithoutGroupSeparators(text)) {
        if (plain->find(',') != std::string::npos) fuzz::Fail("a comma left in a number", text);
        if (text.find(',') != std::string::npos && ReadNumericText(*plain)) {
            if (FormatPattern(text, "0.000") != FormatPattern(*plain, "0.000"))
                fuzz::Fail("the display reads grouped digits as another number", text);
        }
    } else if (FormatPattern(text, "0.000") != text) {
        fuzz::Fail("a text with misplaced commas shown as a number", text);
    }
    IsEntryInvalid(text);
    return 0;
}
