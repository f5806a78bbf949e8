// Entry checks: whatever text is typed or pasted into an entry of any kind,
// the check accepts it with a plain value it accepts again and a result
// field could show, refuses it with a message, or leaves it; an accepted
// non-empty text is never emptied. A paste read as a number (thousands
// commas, a station) is that number, never another one.
#include "FuzzSupport.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const auto table = ValueKindTable();
    const std::string text = in.Next();
    for (const ValueKindInfo& info : table) {
        const std::string kind(info.kind);
        const EntryCheck check = CheckEntry(kind, text);
        switch (check.outcome) {
        case EntryCheck::Accepted:
            if (!text.empty() && check.newValue.empty()) fuzz::Fail("an accepted entry was emptied", text);
            // A kind without rounding keeps the text as typed; a rewritten value is plain.
            if (check.newValue != text) fuzz::CheckPlainText(check.newValue, "accepted value", MaxEntryChars);
            if (const auto v = ReadNumericText(check.newValue); v && !IsAngleKind(kind) && !(std::fabs(*v) <= 1e12))
                fuzz::Fail("an accepted value beyond what a result field shows", text);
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
                const auto v = ReadNumericText(text);
                if (!v || std::fabs(*v) <= 1e12) fuzz::Fail("a value called too large that is not", text);
                fuzz::CheckPlainText(check.message, "too-large message", 200);
            }
            break;
        case EntryCheck::SilentFalse:
            break;
        }
        for (unsigned char c : text) {
            const char16_t key = FilterKey(kind, c);
            if (key != 0 && key != c) fuzz::Fail("the key filter changed a key", text);
        }
        TextForEditing(kind, text);
        for (int system : {1, 2}) {
            const std::string pasted = PastedEntryText(kind, text, system);
            if (pasted.size() > text.size()) fuzz::Fail("a paste grew", text);
            if (IsAngleKind(kind) || pasted.empty() || text.find(pasted) != std::string::npos) continue;
            const auto v = ReadNumericText(pasted);
            if (!v || *v != ParseNumber(text)) fuzz::Fail("a paste read as another number", text);
        }
    }
    IsEntryInvalid(text);
    return 0;
}
