#include "tools/earthwork/IntersectCrossSectionsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalFractions.h"
#include "frame/core/DecimalQuotient.h"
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

// A point as the decimals it was typed as, or worked from typed values by sums.
struct ExactPoint {
    Decimal x, y;
};

ExactPoint ExactOf(const XsPoint& p) { return {Decimal::Of(p.x), Decimal::Of(p.y)}; }

Decimal Cross(const Decimal& ax, const Decimal& ay, const Decimal& bx, const Decimal& by) { return ax * by - ay * bx; }

// A line of the section: a typed point on it and a direction in typed
// decimals (a side slope's is its H:V ratio, an extension's its ground
// segment's). A segment between two typed points also has its other end.
struct XsLine {
    ExactPoint a;
    Decimal dx, dy;
    bool twoEnds = false;  // a + d is a typed point too
};

XsLine SegmentLine(const ExactPoint& from, const ExactPoint& to) {
    return {from, to.x - from.x, to.y - from.y, true};
}

XsLine RayLine(const ExactPoint& from, const Decimal& dx, const Decimal& dy) { return {from, dx, dy, false}; }

// Where two lines cross, nothing when they are parallel. The crossing is
// worked from the typed end nearest to it, so it keeps its digits however
// far the other end lies (a side slope's outer end is 1000 away); a typed end
// that lies exactly on the other line, decided on the decimals, is the
// crossing itself, digit for digit.
std::optional<XsPoint> LineCrossing(const XsLine& g, const XsLine& t) {
    const Decimal den = Cross(g.dx, g.dy, t.dx, t.dy);
    if (den.IsZero()) return std::nullopt;
    struct Candidate {
        ExactPoint end;
        const XsLine* along;
        const XsLine* other;
    };
    Candidate candidates[4];
    int count = 0;
    for (const auto& [line, other] : {std::pair{&g, &t}, std::pair{&t, &g}}) {
        candidates[count++] = {line->a, line, other};
        if (line->twoEnds) candidates[count++] = {{line->a.x + line->dx, line->a.y + line->dy}, line, other};
    }
    const double denominator = den.ToDouble();
    const Candidate* best = nullptr;
    Decimal bestNum;
    double bestDistance = 0;
    for (int k = 0; k < count; ++k) {
        const Candidate& c = candidates[k];
        // end + s d lies on the other line: s = ((A - end) x D) / (d x D).
        const Decimal num = Cross(c.other->a.x - c.end.x, c.other->a.y - c.end.y, c.other->dx, c.other->dy);
        if (num.IsZero()) return XsPoint{c.end.x.ToDouble(), c.end.y.ToDouble()};
        const double dx = c.along->dx.ToDouble();
        const double dy = c.along->dy.ToDouble();
        // Only compared, so the cheap quotient.
        const double sParam = QuickQuotient(num, c.along == &g ? denominator : -denominator);
        const double distance = Finite(std::fabs(sParam) * std::hypot(dx, dy));
        if (!best || distance < bestDistance) {
            bestDistance = distance;
            best = &c;
            bestNum = num;
        }
    }
    // end + (num / den) d as one quotient of exact decimals: the sum taken
    // in binary cancels where the crossing lies near 0 (4.61 less 1.21 x
    // 4.02 gave -0.254199999999999 for -0.2542).
    const Decimal signedDen = best->along == &g ? den : -den;
    return XsPoint{Finite(NearestQuotient(best->end.x * signedDen + bestNum * best->along->dx, signedDen)),
                   Finite(NearestQuotient(best->end.y * signedDen + bestNum * best->along->dy, signedDen))};
}

// Whether the ground through segment (a, b) lies above the point p at p's
// offset, on the decimals: a point the control elevation puts exactly on the
// ground is not below it.
bool GroundAbove(const ExactPoint& a, const ExactPoint& b, const ExactPoint& p) {
    const Decimal run = b.x - a.x;
    if (run.IsZero()) throw CalcError("two ground points at one offset");
    const Decimal side = Cross(run, b.y - a.y, p.x - a.x, p.y - a.y);
    return run.Sign() > 0 ? side.Sign() < 0 : side.Sign() > 0;
}

// The template (1..m) at the control elevation, with the side slopes that run
// from its ends into cut or fill (0 and m+1), over the ground (1..n) and its
// extensions (0 and n+1), and the lines of their segments (0..n, 0..m).
// Gives whether both side slopes catch the ground.
bool PlaceTemplate(const XsEntries& e, const std::vector<ExactPoint>& design, std::vector<XsPoint>& E,
                   std::vector<XsPoint>& T, std::vector<XsLine>& groundLines, std::vector<XsLine>& templateLines) {
    const std::size_t n = E.size() - 2;
    const std::size_t m = T.size() - 2;
    std::vector<ExactPoint> Eg(n + 1);
    for (std::size_t i = 1; i <= n; ++i) Eg[i] = ExactOf(E[i]);
    // Elevations are the control elevation plus the typed differences, exactly:
    // 99.40 + 0.20 is the ground's 99.60, not one unit above it.
    const Decimal control = Decimal::Of(e.controlElevation);
    std::vector<ExactPoint> Tg(m + 1);
    for (std::size_t i = 1; i <= m; ++i) {
        Tg[i] = {design[i - 1].x, control + design[i - 1].y};
        T[i] = {Tg[i].x.ToDouble(), Tg[i].y.ToDouble()};
    }

    // Is the ground above the template's first point?
    bool beginInCut = false;
    if (E[1].x > T[1].x) {
        beginInCut = GroundAbove(Eg[1], Eg[2], Tg[1]);
    } else {
        std::size_t j = 2;
        while (j <= n && !(E[j].x > T[1].x)) ++j;
        if (j > n) throw CalcError("template begins beyond the ground");
        beginInCut = GroundAbove(Eg[j - 1], Eg[j], Tg[1]);
    }
    T[0] = {DecimalDifference(T[1].x, SideSlopeReach),
            beginInCut ? Finite(T[1].y + CheckedDiv(SideSlopeReach, e.beginCut))
                       : Finite(T[1].y - CheckedDiv(SideSlopeReach, e.beginFill))};

    // Is the ground above the template's last point?
    bool endInCut = false;
    if (E[n].x < T[m].x) {
        endInCut = GroundAbove(Eg[n - 1], Eg[n], Tg[m]);
    } else {
        std::size_t j = n - 1;
        while (j >= 1 && !(E[j].x < T[m].x)) --j;
        if (j < 1) throw CalcError("template ends before the ground");
        endInCut = GroundAbove(Eg[j], Eg[j + 1], Tg[m]);
    }
    T[m + 1] = {DecimalSum(T[m].x, SideSlopeReach), endInCut ? Finite(T[m].y + CheckedDiv(SideSlopeReach, e.endCut))
                                                             : Finite(T[m].y - CheckedDiv(SideSlopeReach, e.endFill))};

    // The ground runs on along its outermost segments.
    E[0] = {DecimalDifference(E[1].x, SideSlopeReach),
            Finite(E[1].y - ProductOver(SideSlopeReach, E[2].y - E[1].y, E[2].x - E[1].x))};
    E[n + 1] = {DecimalSum(E[n].x, SideSlopeReach),
                Finite(E[n].y + ProductOver(SideSlopeReach, E[n].y - E[n - 1].y, E[n].x - E[n - 1].x))};

    // The lines, each from its typed point: a side slope from the template's
    // end (H:V as typed), an extension from the ground's end point.
    groundLines.clear();
    groundLines.push_back(RayLine(Eg[1], Eg[2].x - Eg[1].x, Eg[2].y - Eg[1].y));
    for (std::size_t f = 1; f < n; ++f) groundLines.push_back(SegmentLine(Eg[f], Eg[f + 1]));
    groundLines.push_back(RayLine(Eg[n], Eg[n].x - Eg[n - 1].x, Eg[n].y - Eg[n - 1].y));
    const Decimal up = Decimal::Exact(1);
    templateLines.clear();
    templateLines.push_back(beginInCut ? RayLine(Tg[1], -Decimal::Of(e.beginCut), up)
                                       : RayLine(Tg[1], -Decimal::Of(e.beginFill), -up));
    for (std::size_t a = 1; a < m; ++a) templateLines.push_back(SegmentLine(Tg[a], Tg[a + 1]));
    templateLines.push_back(endInCut ? RayLine(Tg[m], Decimal::Of(e.endCut), up)
                                     : RayLine(Tg[m], Decimal::Of(e.endFill), -up));

    // Catch points: each side slope meets a ground segment within both (ends included).
    bool beginCatch = false;
    bool endCatch = false;
    const auto within = [](double x, double a, double b) { return a <= x && x <= b; };
    for (std::size_t f = 0; f <= n; ++f) {
        if (const auto c = LineCrossing(groundLines[f], templateLines[0]))
            beginCatch = beginCatch || (within(c->x, E[f].x, E[f + 1].x) && within(c->x, T[0].x, T[1].x));
        if (const auto c = LineCrossing(groundLines[f], templateLines[m]))
            endCatch = endCatch || (within(c->x, E[f].x, E[f + 1].x) && within(c->x, T[m].x, T[m + 1].x));
    }
    return beginCatch && endCatch;
}

// Two successive points at one offset make no segment.
void CheckOffsetsDiffer(const std::vector<XsPoint>& points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        if (Decimal::Of(points[i].x) == Decimal::Of(points[i - 1].x)) throw CalcError("two points at one offset");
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
    const ExactPoint p1 = ExactOf({x1, y1}), p2 = ExactOf({x2, y2}), p3 = ExactOf({x3, y3}), p4 = ExactOf({x4, y4});
    if (p1.x == p2.x || p3.x == p4.x) throw CalcError("segment ends at one offset");
    return LineCrossing(SegmentLine(p1, p2), SegmentLine(p3, p4));
}

double StretchArea(const XsPoint& p, const XsPoint& q, const std::vector<XsPoint>& ground,
                   const std::vector<XsPoint>& templ) {
    const double x1 = p.x;
    const double x2 = q.x;
    // Offsets and elevations are typed decimals, or sums of them: their
    // differences from P, the products and the sum are taken on those
    // decimals (a crown 0.05 above ground at 100 is 0.05, not
    // 0.04999999999999716), so a true half tenth reaches the rounding; in
    // binary the products' errors alone moved 4.05 to 4.0.
    const Decimal px = Decimal::Of(x1), py = Decimal::Of(p.y);
    Decimal sum, uPrev, vPrev;
    const auto add = [&](const XsPoint& vertex) {
        const Decimal u = Decimal::Of(vertex.x) - px;
        const Decimal v = Decimal::Of(vertex.y) - py;
        sum += uPrev * v - u * vPrev;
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
    return RoundHalfUp(Finite((sum * ExactHalf()).ToDouble()), 1);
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

    CheckOffsetsDiffer(ground);
    CheckOffsetsDiffer(design);

    const std::size_t n = ground.size();
    const std::size_t m = design.size();
    std::vector<XsPoint> E(n + 2);
    std::vector<XsPoint> T(m + 2);
    for (std::size_t i = 0; i < n; ++i) E[i + 1] = ground[i];
    std::vector<ExactPoint> D;
    for (const XsPoint& d : design) D.push_back(ExactOf(d));
    std::vector<XsLine> groundLines;
    std::vector<XsLine> templateLines;

    XsSolution s;
    // A template whose side slopes miss the ground is tried once more 0.001 higher.
    for (;;) {
        const bool caught = PlaceTemplate(e, D, E, T, groundLines, templateLines);
        ++s.attempts;
        if (caught || s.attempts == 2) break;
        for (ExactPoint& d : D) d.y += Decimal::Of(TemplateRaise);
    }
    s.ground = ground;
    s.templ.assign(T.begin() + 1, T.end() - 1);

    // Crossings, template segment by template segment; each left end excluded.
    for (std::size_t a = 0; a <= m; ++a) {
        for (std::size_t b = 0; b <= n; ++b) {
            const auto c = LineCrossing(groundLines[b], templateLines[a]);
            if (!c) continue;
            if (!(E[b].x < c->x && c->x <= E[b + 1].x && T[a].x < c->x && c->x <= T[a + 1].x)) continue;
            if (!s.crossings.empty() &&
                std::fabs(DecimalDifference(c->x, s.crossings.back().x)) < DuplicateCrossingTolerance)
                continue;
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
