#pragma once
// The named number format "Standard" of the force results: thousands
// separators and two decimals (11309.733 shows as 11,309.73).
#include "frame/core/NumberText.h"

#include <string>

namespace velmora {

inline std::string StandardText(double value) { return FormatPattern(value, "#,##0.00"); }

}  // namespace velmora
