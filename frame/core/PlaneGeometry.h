#pragma once
// Plane geometry on points, lines and segments, and two routines on directions.
// The area-by-coordinates tool refuses a polygon whose sides cross; the
// intersecting-lines tool checks that a computed point lies ahead along a ray
// and reverses a direction. Lines and their crossings are double precision; a
// result beyond the double range (the slope through two points whose X differ
// by almost nothing) or a non-finite argument throws CalcError. Whether
// segments intersect is decided exactly on the decimals their ends stand for
// (Decimal::Of, the typed figures), never by rounding.
#include <span>
#include <string>
#include <string_view>

namespace velmora {

struct PlanePoint {
    double X = 0;
    double Y = 0;
};

// y = Slope*x + Intercept, or, when IsVertical, x = VerticalX (Slope and
// Intercept then 0; VerticalX is 0 on a line that is not vertical).
struct PlaneLine {
    double Slope = 0;
    double Intercept = 0;
    bool IsVertical = false;
    double VerticalX = 0;
};

// A side between (X1, Y1) and (X2, Y2) with the line through it.
struct PlaneSegment {
    PlaneLine Line;
    double X1 = 0;
    double X2 = 0;
    double Y1 = 0;
    double Y2 = 0;
};

struct LineCrossing {
    double X = 0;
    double Y = 0;
    bool Found = false;
};

// Two points with equal X (two equal points included) give a vertical line.
PlaneLine LineThroughPoints(PlanePoint p1, PlanePoint p2);

// The crossing of two lines. Two vertical lines: not found at (0, 0). Two lines
// of one slope: not found, X 0 and Y the first line's intercept.
LineCrossing LineIntersection(const PlaneLine& l1, const PlaneLine& l2);

// True when the lines through the segments cross in one point that lies on
// both, ends included: segments touching at an end, or an end on the other
// segment, intersect; two segments on one line, or on parallel lines, never
// do, nor do two vertical ones (a segment of no length is the vertical line
// through its point). Decided exactly on the ends' decimals; the lines the
// segments hold are not used. A non-finite end throws CalcError.
bool SegmentsIntersect(const PlaneSegment& s1, const PlaneSegment& s2);

// The sides of a closed figure in order, the last closing on the first point.
// False when two sides that are not neighbours intersect (SegmentsIntersect);
// neighbours (and the first with the last) share a corner and are never
// compared, so fewer than four sides are always simple. Only pairs whose
// boxes meet are tested; the answer is the one testing every pair gives.
bool IsSimplePolygon(std::span<const PlaneSegment> sides);

// IsSimplePolygon of the figure through these corners: a side from each
// corner to the next, and the closing side from the first corner to the last.
bool IsSimpleFigure(std::span<const PlanePoint> corners);

PlaneSegment MakeSegment(double x1, double y1, double x2, double y2);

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
