#include "tools/vertical/VerticalCurvesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

#include <algorithm>
#include <cmath>

namespace velmora {

bool GradeInRange(double gradePercent) { return gradePercent >= -25.0 && gradePercent <= 25.0; }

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

    VerticalCurve c;
    c.length = length;
    c.g1 = Finite(input.g1) / 100;
    c.g2 = Finite(input.g2) / 100;
    c.bvc = Finite(pi - length / 2);
    c.evc = Finite(c.bvc + length);
    // A length below the spacing of doubles at the PI leaves the BVC and EVC one station.
    if (!(c.evc > c.bvc)) throw CalcError("length too small for the stations");
    c.correction = Finite((c.g2 - c.g1) * (length / 8));
    c.bvcElevation = Finite(piElev - c.g1 * length / 2);

    // The curve's grade passes through zero only when the grades have
    // opposite signs; a flag, not a marker station, tells that it has.
    if (input.g1 != 0 && input.g2 != 0 && ((input.g1 < 0) != (input.g2 < 0))) {
        c.hasExtreme = true;
        c.extremeStation = Finite(c.bvc + CheckedDiv(std::fabs(input.g1), std::fabs(input.g2 - input.g1) / length));
        c.extremeElevation = Finite(CurveElevation(c, c.extremeStation));
        c.lowPoint = c.extremeElevation > piElev;
    }
    // Every station and elevation of the table lies between these: a curve
    // reaching past what a field shows fails rather than listing rows that
    // no field can show.
    for (double v : {c.bvc, c.evc, c.bvcElevation, CurveElevation(c, c.evc), c.correction, c.extremeElevation})
        CheckedShown(v);
    return c;
}

double CurveElevation(const VerticalCurve& c, double x) {
    const double d = x - c.bvc;
    const double r = CheckedDiv(d, c.length / 2);
    return Finite(r * r * c.correction + d * c.g1 + c.bvcElevation);
}

double CurveGrade(const VerticalCurve& c, double x) {
    return Finite(c.g1 + CheckedDiv(x - c.bvc, c.evc - c.bvc) * (c.g2 - c.g1));
}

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
    constexpr double kNear = 0.001;

    table.rows.push_back({bvc, CurveElevation(c, bvc), c.g1});

    // Custom stations strictly inside the curve, ascending, each once.
    std::sort(customStations.begin(), customStations.end());
    customStations.erase(std::unique(customStations.begin(), customStations.end()), customStations.end());
    std::vector<double> custom;
    for (double s : customStations) {
        if (std::isfinite(s) && s > bvc && s < evc) custom.push_back(s);
    }

    // The regular rows x = m + k*i, m the smallest multiple of i above the BVC.
    const double q = bvc / interval;
    const double m = q == std::floor(q) ? bvc + interval : (std::floor(q) + 1) * interval;
    if (!std::isfinite(m) || m + interval == m) throw CalcError("stations too large for the interval");
    const double span = std::ceil((evc - m) / interval);
    const std::int64_t regularCount = span > 0 ? (span > 1e15 ? std::int64_t(1e15) : std::int64_t(span)) : 0;

    auto add = [&](double x, double grade) {
        if (static_cast<std::int64_t>(table.rows.size()) >= StationTableRowCap) {
            table.capped = true;
            return false;
        }
        table.rows.push_back({x, CurveElevation(c, x), grade});
        return true;
    };

    // Regular rows within kNear of either end are not written: the count
    // starts and stops where they end, so a tiny interval spends no passes on
    // them (a margin of two rows absorbs the rounding of the quotients).
    std::int64_t kFirst = 0;
    std::int64_t kEnd = regularCount;
    const double skipped = std::floor((bvc + kNear - m) / interval) - 2;
    if (skipped > 0) kFirst = skipped >= static_cast<double>(regularCount) ? regularCount : std::int64_t(skipped);
    const double kept = std::ceil((evc - kNear - m) / interval) + 2;
    if (kept < static_cast<double>(regularCount)) kEnd = std::max(kFirst, kept > 0 ? std::int64_t(kept) : std::int64_t(0));

    // Every pass writes a row or is one of the few skipped near the ends;
    // the bound on passes holds whatever the rounding did.
    const std::int64_t passLimit = StationTableRowCap + 16;
    std::int64_t passes = 0;
    std::size_t next = 0;  // next custom station
    for (std::int64_t k = kFirst; k < kEnd && !table.capped; ++k) {
        if (++passes > passLimit) {
            table.capped = true;
            break;
        }
        const double x = m + static_cast<double>(k) * interval;
        if (x >= evc) break;
        while (next < custom.size() && custom[next] < x) {
            if (!add(custom[next], CurveGrade(c, custom[next]))) break;
            ++next;
        }
        if (table.capped) break;
        if (x - bvc < kNear || evc - x < kNear) continue;  // a custom station here keeps its own row
        while (next < custom.size() && custom[next] == x) ++next;  // the regular row stands for it
        add(x, CurveGrade(c, x));
    }
    while (!table.capped && next < custom.size()) {
        if (!add(custom[next], CurveGrade(c, custom[next]))) break;
        ++next;
    }
    table.rows.push_back({evc, CurveElevation(c, evc), c.g2});
    return table;
}

std::array<std::string, 3> StationRowTexts(const StationRow& row, std::int32_t system) {
    return {FormatStationBySystem(row.station, system), FormatBySystem(row.elevation, system),
            FormatPattern(row.grade * 100, DisplayFormatFor(system, "Grade")) + " %"};
}

}  // namespace velmora
