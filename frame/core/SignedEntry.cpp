/*
 * Lets an entry of any kind carry one leading minus: the key filter passes "-" through and defers
 * every other key to the kind's filter, and the check runs the kind's own check on the text after
 * the sign, then puts the sign back on the accepted value.
 */
#include "frame/core/SignedEntry.h"

#include "frame/core/NumberText.h"

#include <optional>
#include <utility>

namespace velmora {

char16_t FilterSignedKey(std::string_view kind, char16_t key) { return key == u'-' ? key : FilterKey(kind, key); }

std::function<char16_t(char16_t)> SignedKeyFilter(std::string kind) {
    return [kind = std::move(kind)](char16_t key) { return FilterSignedKey(kind, key); };
}

EntryCheck CheckSignedEntry(std::string_view kind, std::string_view text) {
    // Drops at most one leading "-"; a result as long as the text means the text had no sign.
    const std::string_view size = text.substr(text.starts_with('-') ? 1 : 0);
    // No sign, "-" alone or a second sign: the kind's own check decides.
    if (size.size() == text.size() || size.empty() || size.starts_with('-') || size.starts_with('+'))
        return CheckEntry(kind, text);
    EntryCheck check = CheckEntry(kind, size);
    if (check.outcome == EntryCheck::Accepted) {
        const std::optional<double> v = ReadNumericText(check.newValue);
        // The sign is restored only on a value that reads as a nonzero number, so "-0" is accepted
        // as the kind's unsigned zero.
        if (v && *v != 0) check.newValue.insert(0, 1, '-');
    }
    return check;
}

}  // namespace velmora
