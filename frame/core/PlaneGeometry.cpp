#include "frame/core/PlaneGeometry.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace velmora {

namespace {

// The crossing tests decide on the decimals the ends' doubles stand for, the
// digits the user typed: a corner on another side is on it, which the
// crossing point of two lines worked in doubles leaves to rounding. They
// take the figure relative to its first end; where every coordinate is then
// a whole count of one power of ten within 2^62, machine integers hold every
// difference and product exactly, and Decimal the rest.
struct UnitPoint {
    std::int64_t x = 0, y = 0;
};
struct DecimalPoint {
    Decimal x, y;
};

__extension__ typedef __int128 Wide;
constexpr std::int64_t kUnitBound = std::int64_t{1} << 62;  // a difference of two stays below 2^63

// (b - a) x (c - a): positive when c lies left of the way from a to b, 0 on its line.
inline Wide Turn(const UnitPoint& a, const UnitPoint& b, const UnitPoint& c) {
    return static_cast<Wide>(b.x - a.x) * (c.y - a.y) - static_cast<Wide>(b.y - a.y) * (c.x - a.x);
}
Decimal Turn(const DecimalPoint& a, const DecimalPoint& b, const DecimalPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}
inline int SignOf(Wide v) { return (v > 0) - (v < 0); }
int SignOf(const Decimal& v) { return v.Sign(); }

template <class Coord>
bool Within(const Coord& v, const Coord& a, const Coord& b) {
    return a <= b ? a <= v && v <= b : b <= v && v <= a;
}

// Whether two sides share a point, counted on exact values: an end on the other side, or two ends together, is a
// crossing. Two vertical sides never cross, a side of no length being the
// vertical line through its point; nor do two parallel sides, on one line
// or not: neither pair has one crossing point of their lines.
template <class Point>
bool SidesMeet(const Point& a1, const Point& a2, const Point& b1, const Point& b2) {
    const bool aVertical = a1.x == a2.x, bVertical = b1.x == b2.x;
    if (aVertical && bVertical) return false;
    // A point on a side that is not vertical: on its line within its run.
    if (aVertical && a1.y == a2.y) return SignOf(Turn(b1, b2, a1)) == 0 && Within(a1.x, b1.x, b2.x);
    if (bVertical && b1.y == b2.y) return SignOf(Turn(a1, a2, b1)) == 0 && Within(b1.x, a1.x, a2.x);
    const auto o1 = Turn(a1, a2, b1), o2 = Turn(a1, a2, b2);
    if (o1 == o2) return false;  // their difference is the cross product of the two sides
    const auto o3 = Turn(b1, b2, a1), o4 = Turn(b1, b2, a2);
    return SignOf(o1) * SignOf(o2) <= 0 && SignOf(o3) * SignOf(o4) <= 0;
}

// A side as the indices of its two ends.
struct SideEnds {
    std::size_t a = 0, b = 0;
};

// A coordinate's reading (Decimal::Of) as its mantissa and power, in a
// quarter of the room a Decimal takes.
struct Reading {
    std::int64_t units = 0;
    int power = 0;
    explicit Reading(double v) {
        const Decimal d = Decimal::Of(v);
        power = d.Power();
        units = *d.UnitsOf(power);  // at most 15 digits
    }
    Decimal Value() const { return Decimal::Exact(units, power); }
};

// Calls work with the points as exact coordinates relative to the first:
// a span of UnitPoint where they all fit, of DecimalPoint otherwise. A
// coordinate that is not finite throws CalcError.
template <class Work>
bool OnExactPoints(std::span<const PlanePoint> points, Work&& work) {
    std::vector<Reading> readings;
    readings.reserve(2 * points.size());
    // Every reading is a whole count of 10^power, and so is every difference of two.
    int power = std::numeric_limits<int>::max();
    for (const PlanePoint& p : points)
        for (double v : {p.X, p.Y}) {
            readings.emplace_back(v);
            if (readings.back().units != 0) power = std::min(power, readings.back().power);
        }
    const Decimal x0 = readings[0].Value(), y0 = readings[1].Value();
    const auto relative = [&](std::size_t k, const Decimal& origin) { return readings[k].Value() - origin; };
    std::vector<UnitPoint> units;
    units.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<std::int64_t> x = relative(2 * i, x0).UnitsOf(power);
        const std::optional<std::int64_t> y = relative(2 * i + 1, y0).UnitsOf(power);
        if (!x || !y || *x >= kUnitBound || *x <= -kUnitBound || *y >= kUnitBound || *y <= -kUnitBound) {
            std::vector<DecimalPoint> exact;
            exact.reserve(points.size());
            for (std::size_t k = 0; k < points.size(); ++k) exact.push_back({relative(2 * k, x0), relative(2 * k + 1, y0)});
            return work(std::span<const DecimalPoint>(exact));
        }
        units.push_back({*x, *y});
    }
    return work(std::span<const UnitPoint>(units));
}

// Sides i < j of a closed figure share a corner when they follow each other
// or are the first and the last.
bool Neighbours(std::size_t i, std::size_t j, std::size_t n) { return j == i + 1 || (i == 0 && j + 1 == n); }

struct SideBox {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// Ends included. The boxes hold the nearest doubles of exact coordinates,
// and rounding keeps their order, so two sides that share a point have
// boxes that meet.
bool Meet(const SideBox& a, const SideBox& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

SideBox BoxOf(double xa, double ya, double xb, double yb) {
    return {std::min(xa, xb), std::max(xa, xb), std::min(ya, yb), std::max(ya, yb)};
}

SideBox Union(const SideBox& a, const SideBox& b) {
    return {std::min(a.x0, b.x0), std::max(a.x1, b.x1), std::min(a.y0, b.y0), std::max(a.y1, b.y1)};
}

inline double Nearest(std::int64_t v) { return static_cast<double>(v); }
// A value beyond the double range has no box; the caller tests every pair.
double Nearest(const Decimal& v) { return v.ToDouble(); }

// The pairs of sides whose boxes meet, found through a tree of boxes (halves
// split at the median along the longer extent), so a figure of short sides
// costs about n log n box tests rather than n^2 / 2 crossing tests. Each pair
// that is not a pair of neighbours is reached once and given to the test,
// the lower index first.
template <class PairTest>
class CrossingSearch {
public:
    // boxOf(i) is side i's box.
    template <class BoxOf>
    CrossingSearch(std::size_t sides, const BoxOf& boxOf, const PairTest& crosses) : crosses_(crosses), n_(sides) {
        items_.reserve(n_);
        for (std::size_t i = 0; i < n_; ++i) items_.push_back({boxOf(i), i});
        nodes_.reserve(2 * (n_ / LeafSize + 1));
        Build(0, n_);
    }

    bool AnyCrossing() const { return n_ > 0 && Inside(0); }

private:
    // A leaf's sides are tested pair by pair (28 pairs for 8): a split costs
    // a box union over its sides and a recursion, which pays only once a node
    // holds more than a handful. On the benchmark's stars a leaf of 4 was up
    // to twice as slow, and 16 or 32 no faster.
    static constexpr std::size_t LeafSize = 8;
    struct Item {
        SideBox box;
        std::size_t side = 0;
    };
    struct Node {
        SideBox box;
        std::size_t first = 0, last = 0;  // items_[first, last)
        std::size_t low = 0, high = 0;    // children; 0 for a leaf (the root is never a child)
    };

    std::size_t Build(std::size_t first, std::size_t last) {
        const std::size_t at = nodes_.size();
        nodes_.push_back({});
        SideBox box = items_[first].box;
        for (std::size_t k = first + 1; k < last; ++k) box = Union(box, items_[k].box);
        nodes_[at].box = box;
        nodes_[at].first = first;
        nodes_[at].last = last;
        if (last - first > LeafSize) {
            // Halved extents cannot overflow; the order only shapes the tree.
            const bool alongX = box.x1 / 2 - box.x0 / 2 >= box.y1 / 2 - box.y0 / 2;
            const auto middle = [alongX](const Item& item) {
                const SideBox& b = item.box;
                return alongX ? b.x0 / 2 + b.x1 / 2 : b.y0 / 2 + b.y1 / 2;
            };
            const std::size_t mid = first + (last - first) / 2;
            std::nth_element(items_.begin() + static_cast<std::ptrdiff_t>(first),
                             items_.begin() + static_cast<std::ptrdiff_t>(mid),
                             items_.begin() + static_cast<std::ptrdiff_t>(last),
                             [&](const Item& a, const Item& b) { return middle(a) < middle(b); });
            const std::size_t low = Build(first, mid);
            const std::size_t high = Build(mid, last);
            nodes_[at].low = low;
            nodes_[at].high = high;
        }
        return at;
    }

    bool Leaf(const Node& node) const { return node.low == 0; }

    bool Crosses(std::size_t a, std::size_t b) const {
        if (!Meet(items_[a].box, items_[b].box)) return false;
        std::size_t i = items_[a].side, j = items_[b].side;
        if (i > j) std::swap(i, j);
        return !Neighbours(i, j, n_) && crosses_(i, j);
    }

    // Pairs inside one node.
    bool Inside(std::size_t at) const {
        const Node& node = nodes_[at];
        if (!Leaf(node)) return Inside(node.low) || Inside(node.high) || Between(node.low, node.high);
        for (std::size_t a = node.first; a < node.last; ++a)
            for (std::size_t b = a + 1; b < node.last; ++b)
                if (Crosses(a, b)) return true;
        return false;
    }

    // Pairs with one side in each of two nodes that hold no side in common.
    bool Between(std::size_t p, std::size_t q) const {
        const Node& u = nodes_[p];
        const Node& v = nodes_[q];
        if (!Meet(u.box, v.box)) return false;
        if (Leaf(u) && Leaf(v)) {
            for (std::size_t a = u.first; a < u.last; ++a)
                for (std::size_t b = v.first; b < v.last; ++b)
                    if (Crosses(a, b)) return true;
            return false;
        }
        if (Leaf(v) || (!Leaf(u) && u.last - u.first >= v.last - v.first))
            return Between(u.low, q) || Between(u.high, q);
        return Between(p, v.low) || Between(p, v.high);
    }

    const PairTest& crosses_;
    std::size_t n_;
    std::vector<Item> items_;
    std::vector<Node> nodes_;
};

// Whether two sides of a closed figure that are not neighbours cross: points
// are the figure's ends, sides the pairs of them in order.
bool AnyCrossing(std::span<const PlanePoint> points, std::span<const SideEnds> sides) {
    return OnExactPoints(points, [&](auto exact) {
        const auto crosses = [&](std::size_t i, std::size_t j) {
            return SidesMeet(exact[sides[i].a], exact[sides[i].b], exact[sides[j].a], exact[sides[j].b]);
        };
        const auto boxOf = [&](std::size_t i) {
            const auto& a = exact[sides[i].a];
            const auto& b = exact[sides[i].b];
            return BoxOf(Nearest(a.x), Nearest(a.y), Nearest(b.x), Nearest(b.y));
        };
        try {
            return CrossingSearch<decltype(crosses)>(sides.size(), boxOf, crosses).AnyCrossing();
        } catch (const CalcError&) {
            // A coordinate beyond the double range has no box: every pair.
            const std::size_t n = sides.size();
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 2; j < n; ++j)
                    if (!Neighbours(i, j, n) && crosses(i, j)) return true;
            return false;
        }
    });
}

}  // namespace

bool IsSimpleFigure(std::span<const PlanePoint> corners) {
    const std::size_t n = corners.size();
    if (n < 4) return true;
    std::vector<SideEnds> sides;
    sides.reserve(n);
    for (std::size_t i = 0; i + 1 < n; ++i) sides.push_back({i, i + 1});
    sides.push_back({0, n - 1});
    return !AnyCrossing(corners, sides);
}

bool IsAheadOnAzimuth(double n1, double e1, double n2, double e2, double az) {
    const double dN = Finite(Finite(n2) - Finite(n1));
    const double dE = Finite(Finite(e2) - Finite(e1));
    const DirectionComponents unit = ComponentsOfDirection(Finite(az));
    const double s = unit.Sin;
    const double c = unit.Cos;
    if (dN > 0.01 && c < -0.01) return false;
    if (dN < -0.01 && c > 0.01) return false;
    if (dE > 0.01 && s < -0.01) return false;
    if (dE < -0.01 && s > 0.01) return false;
    return true;
}

std::string ReverseDmsEntry(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view rest = point == std::string_view::npos ? std::string_view{} : text.substr(point);
    if (whole.empty() && rest.size() < 2) return {};
    for (char c : whole)
        if (!digit(c)) return {};
    for (std::size_t i = 1; i < rest.size(); ++i)
        if (!digit(rest[i])) return {};
    std::uint64_t degrees = 0;
    if (!whole.empty()) {
        const auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), degrees);
        if (ec != std::errc{} || end != whole.data() + whole.size() || degrees > 1000000000) return {};
    }
    degrees = degrees >= 180 ? degrees - 180 : degrees + 180;
    return std::to_string(degrees) + std::string(rest);
}

std::string ReverseAzimuth(std::string_view dmsDisplayText) {
    // Read as d.mmss: only the degrees before the point change.
    const std::string entry = DmsDisplayToEntry(dmsDisplayText);
    if (!ReadNumericText(entry)) throw CalcError("direction is not an angle");
    std::string text = DmsEntryToDisplay(ReverseDmsEntry(entry));
    if (text.empty()) throw CalcError("direction is not an angle");
    return text;
}

}  // namespace velmora
