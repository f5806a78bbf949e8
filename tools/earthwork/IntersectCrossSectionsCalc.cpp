#include "tools/earthwork/IntersectCrossSectionsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"

#include <cmath>
#include <cstddef>

namespace velmora {

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

bool BothNumeric(const XsCellRow& row) { return IsNumericText(row[0]) && IsNumericText(row[1]); }

XsPoint PointOf(const XsCellRow& row) { return {*ReadNumericText(row[0]), *ReadNumericText(row[1])}; }

// (a * b) / c, each step finite; c = 0 fails.
double ProductOver(double a, double b, double c) { return CheckedDiv(Finite(a * b), c); }

// The text of a shown value; a value too large to carry its digits fails.
std::string Shown(double value, const char* pattern) {
    if (!(std::fabs(Finite(value)) <= LargestShownValue)) throw CalcError("shown value out of range");
    return FormatPattern(value, pattern);
}

double ShownNumber(const std::string& text) { return ReadNumericText(text).value_or(0.0); }

// The template (1..m) at the control elevation, with the side slopes that run
// from its ends into cut or fill (0 and m+1), over the ground (1..n) and its
// extensions (0 and n+1). Gives whether both side slopes catch the ground.
bool PlaceTemplate(const XsEntries& e, const std::vector<XsPoint>& design, std::vector<XsPoint>& E,
                   std::vector<XsPoint>& T) {
    const std::size_t n = E.size() - 2;
    const std::size_t m = T.size() - 2;
    for (std::size_t i = 1; i <= m; ++i) T[i] = {design[i - 1].x, Finite(e.controlElevation + design[i - 1].y)};

    // Ground under the template's first point.
    double gb = 0;
    if (E[1].x > T[1].x) {
        gb = Finite(E[1].y - ProductOver(E[1].x - T[1].x, E[2].y - E[1].y, E[2].x - E[1].x));
    } else {
        std::size_t j = 2;
        while (j <= n && !(E[j].x > T[1].x)) ++j;
        if (j > n) throw CalcError("template begins beyond the ground");
        gb = Finite(E[j - 1].y + ProductOver(T[1].x - E[j - 1].x, E[j].y - E[j - 1].y, E[j].x - E[j - 1].x));
    }
    T[0] = {Finite(T[1].x - SideSlopeReach), gb > T[1].y ? Finite(T[1].y + CheckedDiv(SideSlopeReach, e.beginCut))
                                                          : Finite(T[1].y - CheckedDiv(SideSlopeReach, e.beginFill))};

    // Ground under the template's last point.
    double ge = 0;
    if (E[n].x < T[m].x) {
        ge = Finite(E[n].y + ProductOver(T[m].x - E[n].x, E[n].y - E[n - 1].y, E[n].x - E[n - 1].x));
    } else {
        std::size_t j = n - 1;
        while (j >= 1 && !(E[j].x < T[m].x)) --j;
        if (j < 1) throw CalcError("template ends before the ground");
        ge = Finite(E[j].y + ProductOver(T[m].x - E[j].x, E[j + 1].y - E[j].y, E[j + 1].x - E[j].x));
    }
    T[m + 1] = {Finite(T[m].x + SideSlopeReach), ge > T[m].y ? Finite(T[m].y + CheckedDiv(SideSlopeReach, e.endCut))
                                                              : Finite(T[m].y - CheckedDiv(SideSlopeReach, e.endFill))};

    // The ground runs on along its outermost segments.
    E[0] = {Finite(E[1].x - SideSlopeReach),
            Finite(E[1].y - ProductOver(SideSlopeReach, E[2].y - E[1].y, E[2].x - E[1].x))};
    E[n + 1] = {Finite(E[n].x + SideSlopeReach),
                Finite(E[n].y + ProductOver(SideSlopeReach, E[n].y - E[n - 1].y, E[n].x - E[n - 1].x))};

    // Catch points: each side slope meets a ground segment within both (ends included).
    bool beginCatch = false;
    bool endCatch = false;
    const auto within = [](double x, double a, double b) { return a <= x && x <= b; };
    for (std::size_t f = 0; f <= n; ++f) {
        if (const auto c = SegmentCrossing(E[f].x, E[f].y, E[f + 1].x, E[f + 1].y, T[0].x, T[0].y, T[1].x, T[1].y))
            beginCatch = beginCatch || (within(c->x, E[f].x, E[f + 1].x) && within(c->x, T[0].x, T[1].x));
        if (const auto c =
                SegmentCrossing(E[f].x, E[f].y, E[f + 1].x, E[f + 1].y, T[m].x, T[m].y, T[m + 1].x, T[m + 1].y))
            endCatch = endCatch || (within(c->x, E[f].x, E[f + 1].x) && within(c->x, T[m].x, T[m + 1].x));
    }
    return beginCatch && endCatch;
}

}  // namespace

std::optional<XsEntryRefusal> CheckCrossSectionEntries(const XsEntries& e) {
    const double slopes[4] = {e.beginCut, e.beginFill, e.endCut, e.endFill};
    // Read from the last slope to the first: the lowest failing entry is the one marked.
    std::optional<XsEntryRefusal> refusal;
    for (int i = 3; i >= 0; --i)
        if (!(slopes[i] >= MinSideSlope && slopes[i] <= MaxSideSlope)) refusal = XsEntryRefusal{XsSlopeRangeText, i};
    if (refusal) return refusal;
    if (!(e.controlElevation >= -MaxControlElevation && e.controlElevation <= MaxControlElevation))
        return XsEntryRefusal{XsControlElevationRangeText, 4};
    return std::nullopt;
}

std::vector<XsPoint> GroundPointsFromRows(const std::vector<XsCellRow>& rows) {
    std::vector<XsPoint> points;
    for (const XsCellRow& row : rows)
        if (BothNumeric(row)) points.push_back(PointOf(row));
    return points;
}

std::vector<XsPoint> DesignPointsFromRows(const std::vector<XsCellRow>& rows) {
    std::size_t m = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (BothNumeric(rows[r])) m = r + 1;
    std::vector<XsPoint> points;
    for (std::size_t r = 0; r < m; ++r) {
        bool empty = false;
        for (const std::string& cell : rows[r]) {
            if (IsBlank(cell))
                empty = true;
            else if (!IsNumericText(cell))
                throw CalcError("design cell is not a number");
        }
        if (!empty) points.push_back(PointOf(rows[r]));
    }
    return points;
}

std::optional<XsPoint> SegmentCrossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                       double y4) {
    const double g = CheckedDiv(Finite(y2 - y1), Finite(x2 - x1));
    const double t = CheckedDiv(Finite(y4 - y3), Finite(x4 - x3));
    // Parallel lines never cross (a stand-in point could fall inside both segments).
    if (g == t) return std::nullopt;
    const double x = CheckedDiv(Finite(Finite(Finite(y1 - y3) + Finite(t * x3)) - Finite(g * x1)), Finite(t - g));
    const double y = Finite(Finite(Finite(x - x1) * g) + y1);
    return XsPoint{x, y};
}

double StretchArea(const XsPoint& p, const XsPoint& q, const std::vector<XsPoint>& ground,
                   const std::vector<XsPoint>& templ) {
    const double x1 = p.x;
    const double x2 = q.x;
    double sum = 0;
    double uPrev = 0;
    double vPrev = 0;
    // Offsets and elevations are typed decimals, or sums of them: their
    // differences from P keep those decimals (a crown 0.05 above ground at 100
    // is 0.05, not 0.04999999999999716), so a true half tenth reaches the rounding.
    const auto add = [&](const XsPoint& vertex) {
        const double u = Finite(DecimalDifference(vertex.x, x1));
        const double v = Finite(DecimalDifference(vertex.y, p.y));
        sum = Finite(sum + Finite(Finite(uPrev * v) - Finite(u * vPrev)));
        uPrev = u;
        vPrev = v;
    };
    // Along the ground, left to right, strictly between the two crossings.
    std::size_t j = 1;
    while (j < ground.size() && !(ground[j].x > x1)) ++j;
    for (; j < ground.size() && ground[j].x < x2; ++j) add(ground[j]);
    add(q);
    // Back along the template, right to left, ends included.
    std::size_t i = 1;
    while (i < templ.size() && !(templ[i].x > x2)) ++i;
    if (i >= templ.size()) throw CalcError("crossing at the outer end of the side slope");
    for (std::size_t k = i; k-- > 0 && templ[k].x >= x1;) add(templ[k]);
    // Cut areas are negative, and their halves go up toward zero as fill
    // halves go up away from it; a tie is judged on the area's 15-digit text,
    // so the walk's binary error cannot decide it.
    return RoundHalfUp(Finite(sum / 2), 1);
}

XsSolution SolveCrossSections(const XsEntries& e, const std::vector<XsPoint>& ground,
                                  const std::vector<XsPoint>& design) {
    for (double v : {e.beginCut, e.beginFill, e.endCut, e.endFill, e.controlElevation}) Finite(v);
    if (ground.size() < 2) throw CalcError("fewer than two ground points");
    if (design.empty()) throw CalcError("no design point");
    for (const auto* points : {&ground, &design})
        for (const XsPoint& pt : *points) {
            Finite(pt.x);
            Finite(pt.y);
        }

    const std::size_t n = ground.size();
    const std::size_t m = design.size();
    std::vector<XsPoint> E(n + 2);
    std::vector<XsPoint> T(m + 2);
    for (std::size_t i = 0; i < n; ++i) E[i + 1] = ground[i];
    std::vector<XsPoint> D = design;

    XsSolution s;
    // A template whose side slopes miss the ground is tried once more 0.001 higher.
    for (;;) {
        const bool caught = PlaceTemplate(e, D, E, T);
        ++s.attempts;
        if (caught || s.attempts == 2) break;
        for (XsPoint& d : D) d.y = Finite(d.y + TemplateRaise);
    }
    s.ground = ground;
    s.templ.assign(T.begin() + 1, T.end() - 1);

    // Crossings, template segment by template segment; each left end excluded.
    for (std::size_t a = 0; a <= m; ++a) {
        for (std::size_t b = 0; b <= n; ++b) {
            const auto c = SegmentCrossing(E[b].x, E[b].y, E[b + 1].x, E[b + 1].y, T[a].x, T[a].y, T[a + 1].x,
                                           T[a + 1].y);
            if (!c) continue;
            if (!(E[b].x < c->x && c->x <= E[b + 1].x && T[a].x < c->x && c->x <= T[a + 1].x)) continue;
            if (!s.crossings.empty() && std::fabs(c->x - s.crossings.back().x) < DuplicateCrossingTolerance) continue;
            if (static_cast<int>(s.crossings.size()) == CrossingLimit) {
                s.crossings.clear();
                s.outcome = XsOutcome::TooManyIntersections;
                return s;
            }
            s.crossings.push_back({c->x, c->y, 0});
        }
    }

    for (std::size_t c = 1; c < s.crossings.size(); ++c) {
        const XsPoint p{s.crossings[c - 1].x, s.crossings[c - 1].y};
        const XsPoint q{s.crossings[c].x, s.crossings[c].y};
        const double area = StretchArea(p, q, E, T);
        s.crossings[c].area = area;
        if (area <= 0)
            s.cutTotal = Finite(s.cutTotal + area);
        else
            s.fillTotal = Finite(s.fillTotal + area);
    }

    for (const XsPoint& pt : s.ground) s.groundRows.push_back({Shown(pt.x, XsCellFormat), Shown(pt.y, XsCellFormat)});
    for (const XsPoint& pt : s.templ) s.templateRows.push_back({Shown(pt.x, XsCellFormat), Shown(pt.y, XsCellFormat)});
    for (std::size_t c = 0; c < s.crossings.size(); ++c) {
        const XsCrossing& x = s.crossings[c];
        std::array<std::string, 4> row{Shown(x.x, XsCellFormat), Shown(x.y, XsCellFormat), "", ""};
        if (c > 0) {
            row[2] = Shown(std::fabs(x.area), XsCellFormat);
            row[3] = x.area <= 0 ? "Cut" : "Fill";
        }
        s.crossingRows.push_back(row);
    }
    s.cutText = Shown(std::fabs(s.cutTotal), XsTotalFormat);
    s.fillText = Shown(std::fabs(s.fillTotal), XsTotalFormat);

    // A crossing on the ground's extensions, or on the end of the surveyed
    // ground itself, judged on the offsets as shown; no crossing at all is the same.
    const bool inside = !s.crossingRows.empty() &&
                        ShownNumber(s.crossingRows.front()[0]) > ShownNumber(s.groundRows.front()[0]) &&
                        ShownNumber(s.crossingRows.back()[0]) < ShownNumber(s.groundRows.back()[0]);
    s.outcome = inside ? XsOutcome::Intersected : XsOutcome::DoesNotIntersect;
    if (!inside) {
        s.groundRows.clear();
        s.templateRows.clear();
        s.crossingRows.clear();
        s.cutText.clear();
        s.fillText.clear();
    }
    return s;
}

const char* CrossSectionStatusText(XsOutcome outcome) {
    switch (outcome) {
    case XsOutcome::Intersected: return XsOkText;
    case XsOutcome::TooManyIntersections: return XsTooManyText;
    case XsOutcome::DoesNotIntersect: return XsNoIntersectText;
    }
    return XsNoIntersectText;
}

}  // namespace velmora
