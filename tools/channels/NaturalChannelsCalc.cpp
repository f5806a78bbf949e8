#include "tools/channels/NaturalChannelsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/DecimalFractions.h"
#include "frame/core/NumberText.h"
#include "frame/core/SettleRoot.h"
#include "frame/core/TypedDecimal.h"
#include "tools/channels/ManMadeChannelsCalc.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr float kDatumStart = 1000000.0f;
constexpr double kLowestStart = 999999;
constexpr double kSearchSpan = 200;
constexpr int kSearchPasses = 50;
constexpr double kFlowTolerance = 0.001;

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Manning's conveyance of one wet segment.
double SegmentConveyance(double a, double p, double n, double k) {
    return CheckedDiv(Finite(CheckedDiv(k, n) * CheckedPow(a, 5.0 / 3.0)), CheckedPow(p, 2.0 / 3.0));
}

double SectionFlow(const WettedSums& sums, double slope) { return Finite(CheckedPow(slope, 0.5) * sums.Conveyance); }

std::vector<SectionPoint> CompletePoints(const std::vector<SectionRow>& rows, bool& incomplete) {
    std::vector<SectionPoint> points;
    points.reserve(rows.size());
    incomplete = false;
    for (const SectionRow& row : rows) {
        std::array<std::optional<double>, 3> cells;
        int filled = 0;
        for (size_t c = 0; c < 3; ++c) {
            cells[c] = SectionCellNumber(row[c]);
            if (cells[c]) ++filled;
        }
        if (filled == 0) continue;
        if (filled < 3) {
            incomplete = true;
            return {};
        }
        points.push_back({*cells[0], *cells[1], *cells[2]});
    }
    return points;
}

std::string Shown(MeasurementSystem system, double value) { return FormatLength(system, CheckedShown(value)); }

}  // namespace

std::optional<double> SectionCellNumber(std::string_view text) { return ReadNumericText(Trimmed(text)); }

float SectionDatum(const std::vector<SectionRow>& rows) {
    float datum = kDatumStart;
    for (const SectionRow& row : rows) {
        if (Trimmed(row[0]).empty()) continue;
        // The datum is single precision on purpose: depths solved from it
        // carry its rounding, as the shown examples do.
        const auto elevation = static_cast<float>(LeadingNumber(row[1]));
        if (elevation < datum) datum = elevation;
    }
    return datum;
}

double LowestPoint(const std::vector<SectionPoint>& points) {
    double lowest = kLowestStart;
    for (const SectionPoint& p : points) lowest = std::min(lowest, p.Elevation);
    return lowest;
}

WettedSums WettedSection(const std::vector<SectionPoint>& points, double ws, double k) {
    WettedSums s;
    Finite(ws);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const double x1 = Finite(points[i].Distance), e1 = Finite(points[i].Elevation);
        const double x2 = Finite(points[i + 1].Distance), e2 = Finite(points[i + 1].Elevation);
        if (!(ws >= e1 || ws >= e2)) continue;  // dry
        double a = 0, p = 0, t = 0;
        if (ws < e1 || ws < e2) {
            // Partly wet: the water line cuts the segment at xw, measured from the wet end.
            const double xWet = e2 >= e1 ? x1 : x2, eWet = e2 >= e1 ? e1 : e2;
            const double xDry = e2 >= e1 ? x2 : x1, eDry = e2 >= e1 ? e2 : e1;
            const double depth = Finite(ws - eWet);
            const double xw = Finite(CheckedDiv(Finite(Finite(xDry - xWet) * depth), Finite(eDry - eWet)) + xWet);
            const double run = Finite(xw - xWet);
            a = std::abs(Finite(depth * run / 2));
            p = CheckedSqrt(Finite(Finite(depth * depth) + Finite(run * run)));
            t = std::abs(run);
        } else {
            // The water surface less the mean of two typed elevations, times a
            // typed width: on the decimals, so that a bed at 5,000 ft does not
            // decide an area's exact half by the noise of its elevations.
            const Decimal depth = Decimal::Of(ws) - (Decimal::Of(e1) + Decimal::Of(e2)) * ExactHalf();
            const Decimal span = (Decimal::Of(x1) - Decimal::Of(x2)).Abs();
            const double width = span.ToDouble();
            a = std::abs(Finite((depth * span).ToDouble()));
            const double rise = Finite(e2 - e1), run = Finite(x2 - x1);
            p = CheckedSqrt(Finite(Finite(rise * rise) + Finite(run * run)));
            t = width;
        }
        // Water exactly at one end with the other end above it wets a piece of
        // no area and no length: it conveys nothing.
        const double K = a == 0 && p == 0 ? 0 : SegmentConveyance(a, p, points[i].ManningN, k);
        s.WettedArea = Finite(s.WettedArea + a);
        s.WettedPerimeter = Finite(s.WettedPerimeter + p);
        s.Conveyance = Finite(s.Conveyance + K);
        s.TopWidth = Finite(s.TopWidth + t);
    }
    return s;
}

WaterSurfaceSearch SearchWaterSurface(const std::vector<SectionPoint>& points, double Q, double S, double k) {
    WaterSurfaceSearch out;
    double low = LowestPoint(points);
    double high = Finite(low + kSearchSpan);
    Finite(Q);
    for (int pass = 1; pass <= kSearchPasses; ++pass) {
        const double ws = (high + low) / 2;
        const WettedSums sums = WettedSection(points, ws, k);
        const double Qc = SectionFlow(sums, S);
        if (kFlowTolerance * Q > std::abs(Qc - Q)) {
            out.passes = pass;
            // Found within 0.1 % of Q, which does not settle the shown digits:
            // the same halving goes on to the double's resolution. A midpoint
            // that wets a segment of roughness 0, or whose sums overflow, has
            // no flow; the surface found so far then stands. A bracket without
            // a sign change holds no root: the surface the tolerance accepted
            // is none.
            const auto side = [&](double x) {
                return SideOfRising(SectionFlow(WettedSection(points, x, k), S), Q);
            };
            const RootBracket b = WidenAbove({low, high}, side);
            const SettledBracket settled = SettleBracket(b.low, b.high, side);
            if (!settled.bracketed) break;
            out.waterSurface = settled.RootOr(ws);
            out.sums = settled.answered ? WettedSection(points, settled.last, k) : sums;
            return out;
        }
        if (Qc > Q) {
            high = ws;
        } else if (Qc < Q) {
            low = ws;
        }
    }
    if (out.passes == 0) out.passes = kSearchPasses;
    return out;
}

std::string NaturalFlowRegime(double froude) {
    if (froude < 1) return "sub-critical flow";
    if (froude > 1) return "super-critical flow";
    return "critical flow";
}

NaturalChannelResult SolveNaturalChannel(const NaturalChannelInput& in) {
    NaturalChannelResult r;
    const ChannelConstants c = ChannelConstantsFor(in.system);
    const double k = ManningKOrOne(in.system);
    const float datum = SectionDatum(in.rows);

    double ws = 0, Q = 0, S = 0;
    if (in.solveFor != SolveFor::Depth) ws = Finite(ReadEntryNumber(in.depth) + static_cast<double>(datum));
    if (in.solveFor != SolveFor::Flow) Q = Finite(ReadEntryNumber(in.flow));
    if (in.solveFor != SolveFor::Slope) S = Finite(ReadEntryNumber(in.slope));

    bool incomplete = false;
    const std::vector<SectionPoint> points = CompletePoints(in.rows, incomplete);
    if (incomplete) {
        r.message = NaturalIncompleteText;
        return r;
    }
    if (points.size() < 2) {
        r.message = NaturalTooFewPointsText;
        return r;
    }

    WettedSums sums;
    switch (in.solveFor) {
    case SolveFor::Depth: {
        const WaterSurfaceSearch search = SearchWaterSurface(points, Q, S, k);
        r.passes = search.passes;
        if (!search.waterSurface) {
            r.message = NaturalNotDeterminedText;
            return r;
        }
        ws = *search.waterSurface;
        sums = search.sums;
        r.solvedText = Shown(in.system, ws);
        // The depth is the water surface as shown, less the datum.
        r.solvedValue = Finite(*ReadNumericText(r.solvedText) - static_cast<double>(datum));
        break;
    }
    case SolveFor::Flow:
    case SolveFor::Slope: {
        if (ws < LowestPoint(points)) {
            r.message = NaturalBelowSectionText;
            return r;
        }
        sums = WettedSection(points, ws, k);
        if (in.solveFor == SolveFor::Flow) {
            Q = SectionFlow(sums, S);
            r.solvedText = Shown(in.system, Q);
            r.solvedValue = Q;
        } else {
            const double ratio = CheckedDiv(Q, sums.Conveyance);
            S = Finite(ratio * ratio);
            r.solvedText = FormatPattern(CheckedShown(S), "#0.0000");
            r.solvedValue = S;
        }
        break;
    }
    }
    r.waterSurface = ws;
    r.froude = FroudeNumber(Q, sums.TopWidth, sums.WettedArea, c.g);
    r.velocity = CheckedDiv(Q, sums.WettedArea);
    r.area = sums.WettedArea;
    r.perimeter = sums.WettedPerimeter;
    r.topWidth = sums.TopWidth;
    CheckedShown(r.solvedValue);
    r.areaText = Shown(in.system, r.area);
    r.perimeterText = Shown(in.system, r.perimeter);
    r.velocityText = Shown(in.system, r.velocity);
    r.froudeText = Shown(in.system, r.froude);
    r.regime = NaturalFlowRegime(r.froude);
    r.solved = true;
    return r;
}

}  // namespace velmora
