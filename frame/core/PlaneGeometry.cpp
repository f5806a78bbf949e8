#include "frame/core/PlaneGeometry.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"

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
bool Within(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// Finite and CheckedDiv with their usual answer inline: the crossing search
// makes millions of these tests; a failure still goes through them.
inline double FiniteHere(double x) { return std::isfinite(x) ? x : Finite(x); }
inline double DivideHere(double numerator, double denominator) {
    if (denominator != 0.0) {
        const double q = numerator / denominator;
        if (std::isfinite(q)) return q;
    }
    return CheckedDiv(numerator, denominator);
}

inline LineCrossing CrossingOfLines(const PlaneLine& l1, const PlaneLine& l2) {
    LineCrossing c;
    if (l1.IsVertical && l2.IsVertical) return c;
    if (l1.IsVertical) {
        c.X = FiniteHere(l1.VerticalX);
        c.Y = FiniteHere(c.X * l2.Slope + l2.Intercept);
        c.Found = true;
        return c;
    }
    if (l2.IsVertical) {
        c.X = FiniteHere(l2.VerticalX);
        c.Y = FiniteHere(c.X * l1.Slope + l1.Intercept);
        c.Found = true;
        return c;
    }
    if (l1.Slope != l2.Slope) {
        c.X = DivideHere(FiniteHere(l2.Intercept - l1.Intercept), FiniteHere(l1.Slope - l2.Slope));
        c.Found = true;
    }
    c.Y = FiniteHere(c.X * l1.Slope + l1.Intercept);
    return c;
}

inline bool SidesIntersect(const PlaneSegment& s1, const PlaneSegment& s2) {
    const LineCrossing c = CrossingOfLines(s1.Line, s2.Line);
    if (!c.Found) return false;
    return Within(c.X, s1.X1, s1.X2) && Within(c.X, s2.X1, s2.X2) &&
           Within(c.Y, s1.Y1, s1.Y2) && Within(c.Y, s2.Y1, s2.Y2);
}

// Sides i < j of a closed figure share a corner when they follow each other
// or are the first and the last.
bool Neighbours(std::size_t i, std::size_t j, std::size_t n) { return j == i + 1 || (i == 0 && j + 1 == n); }

struct SideBox {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// Ends included: SegmentsIntersect only says yes for a crossing point inside
// the X and Y ranges of both sides, so two sides whose boxes do not meet this
// way never intersect.
bool Meet(const SideBox& a, const SideBox& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

SideBox BoxOf(const PlaneSegment& s) {
    return {std::min(s.X1, s.X2), std::max(s.X1, s.X2), std::min(s.Y1, s.Y2), std::max(s.Y1, s.Y2)};
}

SideBox Union(const SideBox& a, const SideBox& b) {
    return {std::min(a.x0, b.x0), std::max(a.x1, b.x1), std::min(a.y0, b.y0), std::max(a.y1, b.y1)};
}

// Every pair of sides that are not neighbours, in order: the first crossing
// or the first arithmetic failure decides.
bool EveryPairSimple(std::span<const PlaneSegment> sides) {
    const std::size_t n = sides.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j)
            if (!Neighbours(i, j, n) && SidesIntersect(sides[i], sides[j])) return false;
    return true;
}

// Whether SegmentsIntersect stays finite on every pair of these sides. Only
// then may pairs be skipped or taken in another order than EveryPairSimple's:
// a pair that would fail there could come before its first crossing. Bounds
// the crossing point of any two lines: a vertical line's X, or the intercepts'
// difference over the slopes' difference, which is never below the spacing of
// doubles at the flattest slope that is not 0.
bool CrossingsStayFinite(std::span<const PlaneSegment> sides) {
    constexpr double limit = 0x1p1000;  // far enough below the double range for a few roundings
    double verticalX = 0, slope = 0, intercept = 0, flattest = std::numeric_limits<double>::infinity();
    for (const PlaneSegment& s : sides) {
        // Sides made otherwise than by MakeSegment may hold anything.
        for (double v : {s.X1, s.X2, s.Y1, s.Y2, s.Line.Slope, s.Line.Intercept, s.Line.VerticalX})
            if (!std::isfinite(v)) return false;
        if (s.Line.IsVertical) {
            verticalX = std::max(verticalX, std::fabs(s.Line.VerticalX));
            continue;
        }
        slope = std::max(slope, std::fabs(s.Line.Slope));
        intercept = std::max(intercept, std::fabs(s.Line.Intercept));
        if (s.Line.Slope != 0) flattest = std::min(flattest, std::fabs(s.Line.Slope));
    }
    const double gap = std::max(flattest * 0x1p-54, std::numeric_limits<double>::denorm_min());
    const double x = std::max(verticalX, 4 * intercept / gap);
    return slope < limit && intercept < limit && x < limit && 2 * (x * slope + intercept) < limit;
}

// The pairs of sides whose boxes meet, found through a tree of boxes (halves
// split at the median along the longer extent), so a figure of short sides
// costs about n log n box tests rather than n^2 / 2 crossing tests. Each pair
// is reached once; each is tested as EveryPairSimple tests it, the lower
// index first (the crossing's Y comes from the first side's line).
class CrossingSearch {
public:
    explicit CrossingSearch(std::span<const PlaneSegment> sides) : sides_(sides), n_(sides.size()) {
        items_.reserve(n_);
        for (std::size_t i = 0; i < n_; ++i) items_.push_back({BoxOf(sides[i]), i});
        nodes_.reserve(2 * (n_ / LeafSize + 1));
        Build(0, n_);
    }

    bool AnyCrossing() const { return n_ > 0 && Inside(0); }

private:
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
        return !Neighbours(i, j, n_) && SidesIntersect(sides_[i], sides_[j]);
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

    std::span<const PlaneSegment> sides_;
    std::size_t n_;
    std::vector<Item> items_;
    std::vector<Node> nodes_;
};

}  // namespace

PlaneLine LineThroughPoints(PlanePoint p1, PlanePoint p2) {
    Finite(p1.X);
    Finite(p1.Y);
    Finite(p2.X);
    Finite(p2.Y);
    PlaneLine line;
    if (p1.X != p2.X) {
        line.Slope = CheckedDiv(Finite(p2.Y - p1.Y), Finite(p2.X - p1.X));
        line.Intercept = Finite(p1.Y - Finite(line.Slope * p1.X));
    } else {
        line.IsVertical = true;
        line.VerticalX = p1.X;
    }
    return line;
}

LineCrossing LineIntersection(const PlaneLine& l1, const PlaneLine& l2) { return CrossingOfLines(l1, l2); }

bool SegmentsIntersect(const PlaneSegment& s1, const PlaneSegment& s2) { return SidesIntersect(s1, s2); }

bool IsSimplePolygon(std::span<const PlaneSegment> sides) {
    if (sides.size() < 4) return true;
    // Where some pair could fail, the pairs go in order, so the same pair fails first.
    if (!CrossingsStayFinite(sides)) return EveryPairSimple(sides);
    return !CrossingSearch(sides).AnyCrossing();
}

PlaneSegment MakeSegment(double x1, double y1, double x2, double y2) {
    PlaneSegment s;
    s.Line = LineThroughPoints({x1, y1}, {x2, y2});
    s.X1 = x1;
    s.X2 = x2;
    s.Y1 = y1;
    s.Y2 = y2;
    return s;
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
