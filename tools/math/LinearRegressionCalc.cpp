#include "tools/math/LinearRegressionCalc.h"

#include "frame/core/DecimalQuotient.h"
#include "frame/core/TypedDecimal.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

struct FitLine {
    double slope = 0, intercept = 0;
};

// The power of ten that brings the largest magnitude to between 1 and 10.
int TensNear(double largest) {
    return largest > 0 && std::isfinite(largest) ? -static_cast<int>(std::floor(std::log10(largest))) : 0;
}

// Slope and intercept are quotients of sums of the typed decimals,
// (n Sxy - Sx Sy) / D and (Sy Sxx - Sx Sxy) / D with D = n Sxx - Sx^2, each
// taken exactly and divided once: X values far from 0 keep their spread and
// a true half of the sixth decimal rounds as one. X and Y are scaled by
// powers of ten first (exact), so tiny or huge values neither underflow nor
// overflow. A D of 0 (values equal to fifteen digits) is no fit.
FitLine ExactFitLine(const std::vector<std::pair<double, double>>& pairs) {
    double largestX = 0, largestY = 0;
    for (const auto& [x, y] : pairs) {
        largestX = std::max(largestX, std::fabs(x));
        largestY = std::max(largestY, std::fabs(y));
    }
    const int kx = TensNear(largestX), ky = TensNear(largestY);
    const Decimal scaleX = Decimal::Exact(1, kx), scaleY = Decimal::Exact(1, ky);
    Decimal sx, sy, sxx, sxy;
    for (const auto& [x, y] : pairs) {
        const Decimal X = Decimal::Of(x) * scaleX, Y = Decimal::Of(y) * scaleY;
        sx += X;
        sy += Y;
        sxx += X * X;
        sxy += X * Y;
    }
    const Decimal n = Decimal::Exact(static_cast<long long>(pairs.size()));
    const Decimal d = n * sxx - sx * sx;
    if (d.Sign() <= 0) throw CalcError("degenerate fit");
    FitLine line;
    line.slope = NearestQuotient((n * sxy - sx * sy) * Decimal::Exact(1, kx - ky), d);
    line.intercept = NearestQuotient((sy * sxx - sx * sxy) * Decimal::Exact(1, -ky), d);
    return line;
}

}  // namespace

RegressionResult CalculateRegression(const std::vector<MathTextRow>& rows) {
    RegressionResult result;
    if (rows.size() < 2) return result;
    const MathNumberPairs read = ReadNumberPairs(rows);
    if (read.incomplete) {
        result.outcome = RegressionResult::IncompleteRow;
        return result;
    }
    const auto& pairs = read.pairs;
    if (pairs.size() < 2) return result;
    const double n = static_cast<double>(pairs.size());

    // A constant X has no slope; a constant Y leaves R as 0/0. Told apart exactly,
    // since the means of equal values need not come out equal to them.
    const auto [x0, y0] = pairs.front();
    const bool allXEqual = std::all_of(pairs.begin(), pairs.end(), [x0 = x0](const auto& p) { return p.first == x0; });
    const bool allYEqual = std::all_of(pairs.begin(), pairs.end(), [y0 = y0](const auto& p) { return p.second == y0; });
    if (allXEqual || allYEqual) throw CalcError("degenerate fit");

    double sumX = 0, sumY = 0;
    for (const auto& [x, y] : pairs) {
        sumX = Finite(sumX + x);
        sumY = Finite(sumY + y);
    }
    const double meanX = sumX / n, meanY = sumY / n;
    // Deviations are scaled by powers of two (exact) so that their squares
    // neither underflow nor overflow: tiny or huge spreads keep their digits,
    // and R stays the correlation it is, never above 1.
    double spreadX = 0, spreadY = 0;
    for (const auto& [x, y] : pairs) {
        spreadX = std::max(spreadX, std::fabs(Finite(x - meanX)));
        spreadY = std::max(spreadY, std::fabs(Finite(y - meanY)));
    }
    if (spreadX == 0 || spreadY == 0) throw CalcError("degenerate fit");
    const int scaleX = std::ilogb(spreadX), scaleY = std::ilogb(spreadY);
    double sxx = 0, syy = 0, sxy = 0;
    for (const auto& [x, y] : pairs) {
        const double dx = std::ldexp(x - meanX, -scaleX), dy = std::ldexp(y - meanY, -scaleY);
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    const FitLine line = ExactFitLine(pairs);
    const double b = MathShown(line.slope);
    const double a = MathShown(line.intercept);
    const double sx = MathShown(std::ldexp(CheckedSqrt(sxx / (n - 1)), scaleX));
    const double sy = MathShown(std::ldexp(CheckedSqrt(syy / (n - 1)), scaleY));
    const double r = std::clamp(Finite(CheckedDiv(sxy, CheckedSqrt(sxx * syy))), -1.0, 1.0);

    result.count = static_cast<std::int64_t>(pairs.size());
    result.intercept = a;
    result.slope = b;
    result.sx = sx;
    result.sy = sy;
    result.r = r;
    result.countText = " " + std::to_string(result.count);
    result.sxText = FormatPattern(sx, "###0.000000");
    result.syText = FormatPattern(sy, "###0.000000");
    result.rText = FormatPattern(std::fabs(r), "0.000000");
    result.equationText = "Y = " + FormatPattern(a, "###0.000000") + " + " + FormatPattern(b, "###0.000000") + " * X";
    result.outcome = RegressionResult::Solved;
    return result;
}

}  // namespace velmora
