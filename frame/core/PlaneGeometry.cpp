#include "frame/core/PlaneGeometry.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <optional>

namespace velmora {

namespace {
bool Within(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }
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

LineCrossing LineIntersection(const PlaneLine& l1, const PlaneLine& l2) {
    LineCrossing c;
    if (l1.IsVertical && l2.IsVertical) return c;
    if (l1.IsVertical) {
        c.X = Finite(l1.VerticalX);
        c.Y = Finite(c.X * l2.Slope + l2.Intercept);
        c.Found = true;
        return c;
    }
    if (l2.IsVertical) {
        c.X = Finite(l2.VerticalX);
        c.Y = Finite(c.X * l1.Slope + l1.Intercept);
        c.Found = true;
        return c;
    }
    if (l1.Slope != l2.Slope) {
        c.X = CheckedDiv(Finite(l2.Intercept - l1.Intercept), Finite(l1.Slope - l2.Slope));
        c.Found = true;
    }
    c.Y = Finite(c.X * l1.Slope + l1.Intercept);
    return c;
}

bool SegmentsIntersect(const PlaneSegment& s1, const PlaneSegment& s2) {
    const LineCrossing c = LineIntersection(s1.Line, s2.Line);
    if (!c.Found) return false;
    return Within(c.X, s1.X1, s1.X2) && Within(c.X, s2.X1, s2.X2) &&
           Within(c.Y, s1.Y1, s1.Y2) && Within(c.Y, s2.Y1, s2.Y2);
}

bool IsSimplePolygon(std::span<const PlaneSegment> sides) {
    const std::size_t n = sides.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the first and the last side meet at the first point
            if (SegmentsIntersect(sides[i], sides[j])) return false;
        }
    }
    return true;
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
