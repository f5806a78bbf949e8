#pragma once
// Plane geometry on points, and two routines on directions. The
// area-by-coordinates tool refuses a figure whose sides cross; the
// intersecting-lines tool checks that a computed point lies ahead along a ray
// and reverses a direction. Whether sides cross is decided exactly on the
// decimals their ends stand for (Decimal::Of, the typed figures), never by
// rounding; a non-finite argument throws CalcError.
#include <span>
#include <string>
#include <string_view>

namespace velmora {

struct PlanePoint {
    double X = 0;
    double Y = 0;
};

// Whether a closed figure does not cross itself: a side from each corner to
// the next, and the closing side from the first corner to the last. False
// when two sides that are not neighbours share a point, ends included: a
// corner on another side, or two sides touching at an end. Sides on one line
// or on parallel lines never cross, nor do two vertical ones (a side of no
// length is the vertical line through its point). Neighbours (and the first
// with the last) share a corner and are never compared, so fewer than four
// corners are always simple. Decided exactly on the decimals the corners
// stand for; only pairs whose boxes meet are tested, and the answer is the
// one testing every pair gives. A non-finite corner of a figure of four
// corners or more throws CalcError.
bool IsSimpleFigure(std::span<const PlanePoint> corners);

// Whether the second point lies ahead of the first along azimuth az (radians,
// clockwise from North). False only when a coordinate difference and the
// matching part of the direction have opposite signs, each beyond 0.01.
bool IsAheadOnAzimuth(double n1, double e1, double n2, double e2, double az);

// The opposite direction of a d.mmss entry text: the whole degrees gain 180
// below 180 and lose 180 from 180 on; the digits after the point stay as they
// are, so no rounding can give a text the angle reading refuses. "" when the
// text is not digits with at most one point.
std::string ReverseDmsEntry(std::string_view text);

// The opposite of a direction shown as d°mm'ss": the degrees gain 180 below
// 180 and lose 180 from 180 on; minutes and seconds stay as they are. A sign
// in the text is dropped. A text that holds no angle throws CalcError.
std::string ReverseAzimuth(std::string_view dmsDisplayText);

}  // namespace velmora
