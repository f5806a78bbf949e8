#pragma once
// The text a value converted on a units switch is kept as: full precision,
// so that a switch there and back gives the value the user had.
#include <string>

namespace velmora {

// The converted value as the fewest significant digits, 15 to 17, whose
// value converted back (times backFactor, the factor of the switch back)
// shows the source's 15 digits again; 15 digits keep a plain product free of
// binary noise, the more digits come in only where 15 would lose the way
// back. At most 24 decimals (as KeptText) and never an exponent; "" for a
// value that is not finite.
std::string SwitchedText(double source, double converted, double backFactor);
// The same where the switch back is not one factor: judged by source / converted.
std::string SwitchedText(double source, double converted);

}  // namespace velmora
