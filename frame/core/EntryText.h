#pragma once
// Texts as they enter numeric entries and grid cells: the bound on their
// length.

namespace velmora {

// The most characters a numeric entry or grid cell takes. Any number an
// entry accepts fits with room to spare; a longer paste is cut here, so no
// message, result or report ever copies an unbounded text.
inline constexpr int MaxEntryChars = 40;

}  // namespace velmora
