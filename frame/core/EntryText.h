#pragma once
// Texts as they enter numeric entries and grid cells: the bound on their
// length, and how a pasted text is read before the key filter judges it.
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The most characters a numeric entry or grid cell takes. Any number an
// entry accepts fits with room to spare; a longer paste is cut here, so no
// message, result or report ever copies an unbounded text.
inline constexpr int MaxEntryChars = 40;

// What a paste into an entry of this kind (of the window's system 1 or 2)
// puts in, before the key filter judges it character by character: blanks
// at either end dropped; a number written with thousands commas in their
// places ("280,000.00", the program's own money texts) without them; in an
// angle entry a shown angle ("-12°30'45"") as d.mmss; in a station entry a
// station of the system ("12+34.56" English, "1+234.567" Metric) as its
// plain number. Any other text comes back trimmed and otherwise unchanged.
std::string PastedEntryText(std::string_view kind, std::string_view text, std::int32_t system);

}  // namespace velmora
