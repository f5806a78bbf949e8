#pragma once
// An entry that takes a minus sign whatever its kind (a length that may run
// backwards). Its keys are those of its kind and "-"; its check is that of
// its kind on the text after one leading "-", the sign kept on the value
// accepted. A window gives the entry both: the key filter in its field
// declaration, the check as its entry check.
#include "frame/core/EntryRules.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

char16_t FilterSignedKey(std::string_view kind, char16_t key);
// FilterSignedKey for one kind, as a field's key filter.
std::function<char16_t(char16_t)> SignedKeyFilter(std::string kind);

EntryCheck CheckSignedEntry(std::string_view kind, std::string_view text);

}  // namespace velmora
