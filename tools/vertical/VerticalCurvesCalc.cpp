#include "tools/vertical/VerticalCurvesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/Units.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace velmora {

bool GradeInRange(double gradePercent) { return gradePercent >= -25.0 && gradePercent <= 25.0; }

namespace {

const Decimal kHalf = Decimal::Exact(5, -1);
const Decimal kPercent = Decimal::Exact(1, -2);

// The decimals a curve is worked from: its figures are typed values, or
// exact sums and products of them held as their nearest doubles, so each
// double's 15-digit reading gives the decimal back.
struct CurveDecimals {
    Decimal bvc, length, twoL, g1, A, bvcElevation;
    double lengthValue, twoLValue;
    explicit CurveDecimals(const VerticalCurve& c)
        : bvc(Decimal::Of(c.bvc)),
          length(Decimal::Of(c.length)),
          twoL(length + length),
          g1(Decimal::Of(c.g1)),
          A(Decimal::Of(c.g2) - g1),
          bvcElevation(Decimal::Of(c.bvcElevation)),
          lengthValue(length.ToDouble()),
          twoLValue(twoL.ToDouble()) {}
};

// bvcElevation + g1 d + (g2 - g1) d^2 / 2L, d = x - BVC: one division of exact decimals.
double ElevationAt(const CurveDecimals& c, const Decimal& x) {
    const Decimal d = x - c.bvc;
    const Decimal numerator = (c.bvcElevation + c.g1 * d) * c.twoL + c.A * d * d;
    return Finite(CheckedDiv(numerator.ToDouble(), c.twoLValue));
}

// g1 + (x - BVC) / L (g2 - g1).
double GradeAt(const CurveDecimals& c, const Decimal& x) {
    const Decimal numerator = c.g1 * c.length + (x - c.bvc) * c.A;
    return Finite(CheckedDiv(numerator.ToDouble(), c.lengthValue));
}

}  // namespace

VerticalCurve CurveEnds(double piStation, double length) {
    VerticalCurve c;
    c.piStation = piStation;
    c.length = length;
    const Decimal pi = Decimal::Of(Finite(piStation));
    const Decimal half = Decimal::Of(Finite(length)) * kHalf;
    c.bvc = (pi - half).ToDouble();
    c.evc = (pi + half).ToDouble();
    return c;
}

bool StationOnCurve(const VerticalCurve& c, double s) {
    const Decimal pi = Decimal::Of(Finite(c.piStation));
    const Decimal half = Decimal::Of(Finite(c.length)) * kHalf;
    const Decimal station = Decimal::Of(Finite(s));
    return pi - half <= station && station <= pi + half;
}

VerticalCurve SolveVerticalCurve(const VerticalCurveInput& input) {
    const double pi = Finite(input.piStation);
    const double piElev = Finite(input.piElevation);
    const double length = Finite(input.length);
    // A negative length would put the EVC before the BVC and list the table backwards.
    if (!(length > 0)) throw CalcError("length of curve is not positive");
    // Beyond a million kilometres no station or elevation is real, and doubles
    // there no longer tell stations a thousandth apart.
    for (double v : {pi, piElev, length}) {
        if (std::fabs(v) > LargestStation) throw CalcError("value out of range");
    }

    // Stations, elevations and grades are typed decimals: the ends, the
    // correction and the BVC's elevation are their exact sums and products
    // (7.63 % less 7.19 % is 0.44 %, not 0.4399999999999995 %).
    VerticalCurve c = CurveEnds(pi, length);
    const Decimal L = Decimal::Of(length);
    const Decimal g1 = Decimal::Of(Finite(input.g1)) * kPercent;
    const Decimal g2 = Decimal::Of(Finite(input.g2)) * kPercent;
    const Decimal A = g2 - g1;
    c.g1 = g1.ToDouble();
    c.g2 = g2.ToDouble();
    // A length below the spacing of doubles at the PI leaves the BVC and EVC one station.
    if (!(c.evc > c.bvc)) throw CalcError("length too small for the stations");
    c.correction = (A * L * Decimal::Exact(125, -3)).ToDouble();
    const Decimal bvcElevation = Decimal::Of(piElev) - g1 * L * kHalf;
    c.bvcElevation = bvcElevation.ToDouble();

    // The curve's grade passes through zero only when the grades have
    // opposite signs; a flag, not a marker station, tells that it has.
    if (input.g1 != 0 && input.g2 != 0 && ((input.g1 < 0) != (input.g2 < 0))) {
        c.hasExtreme = true;
        // BVC - g1 L / A, and the elevation there, bvcElevation - g1^2 L / 2A:
        // each one division of exact decimals.
        const Decimal bvc = Decimal::Of(c.bvc);
        c.extremeStation = Finite(CheckedDiv((bvc * A - g1 * L).ToDouble(), A.ToDouble()));
        const Decimal twoA = A + A;
        c.extremeElevation = Finite(CheckedDiv((bvcElevation * twoA - g1 * g1 * L).ToDouble(), twoA.ToDouble()));
        // The extreme lies g1 g2 L / 2A below the PI's elevation: above it in a sag (A > 0).
        c.lowPoint = A.Sign() > 0;
    }
    // Every station and elevation of the table lies between these: a curve
    // reaching past what a field shows fails rather than listing rows that
    // no field can show.
    for (double v : {c.bvc, c.evc, c.bvcElevation, CurveElevation(c, c.evc), c.correction, c.extremeElevation})
        CheckedShown(v);
    return c;
}

double CurveElevation(const VerticalCurve& c, double x) { return ElevationAt(CurveDecimals(c), Decimal::Of(Finite(x))); }

double CurveGrade(const VerticalCurve& c, double x) { return GradeAt(CurveDecimals(c), Decimal::Of(Finite(x))); }

bool UsableInterval(double interval, double bvc, double evc) {
    const double size = std::max({1.0, std::fabs(bvc), std::fabs(evc)});
    return std::isfinite(interval) && std::isfinite(size) && interval >= 1e-13 * size;
}

StationTable BuildStationTable(const VerticalCurve& c, double interval, std::vector<double> customStations) {
    StationTable table;
    if (!std::isfinite(interval) || interval <= 0) return table;
    if (!UsableInterval(interval, c.bvc, c.evc)) throw CalcError("interval too small for the stations");
    const double bvc = c.bvc;
    const double evc = c.evc;
    const CurveDecimals dec(c);
    const Decimal bvcD = dec.bvc;
    const Decimal evcD = Decimal::Of(evc);
    const Decimal intervalD = Decimal::Of(interval);
    const Decimal near = Decimal::Exact(1, -3);

    table.rows.push_back({bvc, ElevationAt(dec, bvcD), c.g1});

    // Custom stations strictly inside the curve, ascending, each once.
    std::sort(customStations.begin(), customStations.end());
    customStations.erase(std::unique(customStations.begin(), customStations.end()), customStations.end());
    std::vector<double> custom;
    for (double s : customStations) {
        if (std::isfinite(s) && s > bvc && s < evc) custom.push_back(s);
    }

    // The regular rows x = (j0 + k) i, j0 i the smallest multiple of i above
    // the BVC. Each station is the exact product of a count and the typed
    // interval, and its place against the ends is judged on the decimals: a
    // row exactly 0.001 from an end is not within 0.001 of it anywhere.
    const double q = std::floor(bvc / interval);
    if (!std::isfinite(q) || std::fabs(q) > 1e17) throw CalcError("stations too large for the interval");
    auto multiple = [&](std::int64_t j) { return Decimal::Exact(j) * intervalD; };
    std::int64_t j0 = static_cast<std::int64_t>(q) + 1;
    while (multiple(j0 - 1) > bvcD) --j0;
    while (multiple(j0) <= bvcD) ++j0;
    const double m = multiple(j0).ToDouble();
    if (!std::isfinite(m) || m + interval == m) throw CalcError("stations too large for the interval");
    const double span = std::ceil((evc - m) / interval);
    const std::int64_t regularCount = span > 0 ? (span > 1e15 ? std::int64_t(1e15) : std::int64_t(span)) : 0;

    // Every regular row is worked on exact decimals, but incrementally: from
    // one row to the next the station grows by the interval, the grade's
    // numerator by i A and the elevation's numerator by a first difference
    // that itself grows by 2 A i^2. The sums are exact, so each row's figures
    // are those of ElevationAt and GradeAt at its station, at a few additions
    // a row instead of a dozen products.
    auto push = [&](const StationRow& row) {
        if (static_cast<std::int64_t>(table.rows.size()) >= StationTableRowCap) {
            table.capped = true;
            return false;
        }
        table.rows.push_back(row);
        return true;
    };
    auto addCustom = [&](double s) {
        const Decimal sD = Decimal::Of(s);
        return push({s, ElevationAt(dec, sD), GradeAt(dec, sD)});
    };

    // Regular rows within kNear of either end are not written: the count
    // starts and stops where they end, so a tiny interval spends no passes on
    // them (a margin of two rows absorbs the rounding of the quotients).
    constexpr double kNear = 0.001;
    std::int64_t kFirst = 0;
    std::int64_t kEnd = regularCount;
    const double skipped = std::floor((bvc + kNear - m) / interval) - 2;
    if (skipped > 0) kFirst = skipped >= static_cast<double>(regularCount) ? regularCount : std::int64_t(skipped);
    const double kept = std::ceil((evc - kNear - m) / interval) + 2;
    if (kept < static_cast<double>(regularCount)) kEnd = std::max(kFirst, kept > 0 ? std::int64_t(kept) : std::int64_t(0));

    // The rows' place against the ends, found once on the decimals: the
    // distance from the BVC grows with k, so each test holds from one count
    // on. The table stops at the first multiple at or past the EVC; rows
    // below kLow lie within 0.001 of the BVC and rows from kHigh on within
    // 0.001 of the EVC.
    const Decimal lengthD = evcD - bvcD;
    const auto firstCount = [&](auto holds) {
        std::int64_t lo = kFirst, hi = kEnd;  // holds(hi) is taken as true
        while (lo < hi) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            if (holds(multiple(j0 + mid) - bvcD)) hi = mid;
            else lo = mid + 1;
        }
        return lo;
    };
    const std::int64_t kStop = firstCount([&](const Decimal& d) { return d >= lengthD; });
    const std::int64_t kLow = firstCount([&](const Decimal& d) { return !(d < near); });
    const std::int64_t kHigh = firstCount([&](const Decimal& d) { return lengthD - d < near; });

    const std::int64_t expected = std::max<std::int64_t>(kStop - kFirst, 0) + static_cast<std::int64_t>(custom.size()) + 2;
    table.rows.reserve(static_cast<std::size_t>(std::min(expected, StationTableRowCap + 1)));

    // The running figures at count kFirst.
    Decimal xD = multiple(j0 + kFirst);
    const Decimal d0 = xD - bvcD;
    const Decimal twoLi = dec.twoL * intervalD;
    Decimal elevationNumerator = (dec.bvcElevation + dec.g1 * d0) * dec.twoL + dec.A * d0 * d0;
    Decimal elevationStep = dec.g1 * twoLi + dec.A * (d0 * intervalD + d0 * intervalD + intervalD * intervalD);
    const Decimal elevationStepGrowth = dec.A * intervalD * intervalD * Decimal::Exact(2);
    Decimal gradeNumerator = dec.g1 * dec.length + d0 * dec.A;
    const Decimal gradeStep = intervalD * dec.A;

    // Every pass writes a row or is one of the few skipped near the ends;
    // the bound on passes holds whatever the rounding did.
    const std::int64_t passLimit = StationTableRowCap + 16;
    std::int64_t passes = 0;
    std::size_t next = 0;  // next custom station
    for (std::int64_t k = kFirst; k < kStop && !table.capped; ++k) {
        if (++passes > passLimit) {
            table.capped = true;
            break;
        }
        if (k > kFirst) {
            xD += intervalD;
            elevationNumerator += elevationStep;
            elevationStep += elevationStepGrowth;
            gradeNumerator += gradeStep;
        }
        const double x = xD.ToDouble();
        while (next < custom.size() && custom[next] < x) {
            if (!addCustom(custom[next])) break;
            ++next;
        }
        if (table.capped) break;
        if (k < kLow || k >= kHigh) continue;  // a custom station here keeps its own row
        while (next < custom.size() && custom[next] == x) ++next;  // the regular row stands for it
        push({x, Finite(CheckedDiv(elevationNumerator.ToDouble(), dec.twoLValue)),
              Finite(CheckedDiv(gradeNumerator.ToDouble(), dec.lengthValue))});
    }
    while (!table.capped && next < custom.size()) {
        if (!addCustom(custom[next])) break;
        ++next;
    }
    table.rows.push_back({evc, ElevationAt(dec, evcD), c.g2});
    return table;
}

std::array<std::string, 3> StationRowTexts(const StationRow& row, std::int32_t system) {
    // Looked up once: a table writes a grade in every row.
    static const ValueKindInfo& grade = KindInfo("Grade");
    const std::string_view format =
        system == EnglishSystem ? grade.englishFormat : (system == MetricSystem ? grade.metricFormat : std::string_view());
    std::string gradeText = FormatPattern(row.grade * 100, format);
    gradeText += " %";
    return {FormatStationBySystem(row.station, system), FormatBySystem(row.elevation, system), std::move(gradeText)};
}

}  // namespace velmora
