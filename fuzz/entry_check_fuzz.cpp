// Entry checks: whatever text is typed or pasted into an entry of any kind,
// the check accepts it with a plain value it accepts again, refuses it with
// a message, or leaves it; an accepted non-empty text is never emptied.
#include "FuzzSupport.h"
#include "frame/core/EntryRules.h"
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
            if (check.newValue != text) fuzz::CheckPlainText(check.newValue, "accepted value", 400);
            if (!IsAngleKind(kind)) {
                const EntryCheck again = CheckEntry(kind, check.newValue);
                if (again.outcome != EntryCheck::Accepted || again.newValue != check.newValue)
                    fuzz::Fail("an accepted value is not accepted as it is", check.newValue);
            }
            break;
        case EntryCheck::Refused:
            if (check.message.empty()) fuzz::Fail("a refusal without a message", text);
            break;
        case EntryCheck::SilentFalse:
            break;
        }
        for (unsigned char c : text) {
            const char16_t key = FilterKey(kind, c);
            if (key != 0 && key != c) fuzz::Fail("the key filter changed a key", text);
        }
        TextForEditing(kind, text);
    }
    IsEntryInvalid(text);
    return 0;
}
