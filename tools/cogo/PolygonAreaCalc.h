#pragma once
// The area of a closed figure of North/East corners, shared by the three area
// tools: the shoelace sum, the segments of circular arcs, and the two result
// texts (square feet or metres, acres or hectares). Qt-free.
#include "frame/core/TypedDecimal.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

struct AreaCorner {
    double north = 0;
    double east = 0;
};

// Twice the signed area of the straight-sided figure of typed corners,
// positive when the corners run clockwise on a map: the sum of the products
// of their offsets from the first corner, exact on their decimals, given as
// the nearest double. Fewer than three corners give 0. A non-finite corner or
// a sum beyond the double range throws CalcError.
double ShoelaceSum(std::span<const AreaCorner> corners);

// A corner worked out exactly rather than typed: a traverse's corner is the
// sum of its courses' typed lengths times the doubles of their directions'
// components, and reading such a corner back to 15 digits would move its
// area by more than the area's own 15th digit.
struct ExactCorner {
    Decimal north;
    Decimal east;
};

// The same sum on exact corners, exactly.
Decimal ShoelaceSum(std::span<const ExactCorner> corners);

// One term of the sum for the corner (n, e) after (prevN, prevE), both offsets
// from the first corner; callers that walk their corners without storing
// them add these terms.
inline double ShoelaceTerm(double prevN, double prevE, double n, double e) { return prevN * e - prevE * n; }

// The signed area between a circular arc and its chord: R^2 (delta - sin delta) / 2
// with the sign of R (right-turning positive); delta in radians.
double ArcSegmentArea(double radius, double delta);

// A traverse area rounded to the tenth, halves up, a half judged on the
// area's 15-digit text.
double RoundTraverseArea(double area);

struct AreaTexts {
    std::string area;   // "5000.00 sf" or "464.515 sm"
    std::string large;  // "0.11 acres" or "0.046 ha"
};

// The two result texts in the system's "Length" format (1 English, else
// Metric). An area that is not finite, negative, or beyond what the field can
// show (1e12) throws CalcError.
AreaTexts AreaResultTexts(double area, std::int32_t system);

// A length cell converted on a real change of system, at full precision (no
// rounding of its own; the grid shows it through a display format): empty
// when the text is blank, not a number, or the product is not finite.
std::optional<double> ConvertLengthCell(std::string_view text, bool toMetric);

}  // namespace velmora
