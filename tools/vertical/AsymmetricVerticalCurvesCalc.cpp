#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
#include "tools/vertical/VerticalCurvesCalc.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

// The curve in the units it is worked in: stations in hundreds of the length
// unit, grades in percent, rates of change in percent per hundred.
struct Branches {
    double pi, piElev, bvc, evc, g1, g2;
    double r1, r2, bvcElev, evcElev;
    // The ends' decimals, read once for every row, and the length between
    // them in hundreds.
    Decimal bvcD, evcD, lengthHundreds;

    // At a station of the table (in length units); the PI itself belongs to
    // the first branch. The station's distance from the BVC or EVC is taken
    // on the decimals, so a station far from the origin puts no binary noise
    // into it. An elevation no field can show fails like an overflow.
    double ElevationAt(double station) const {
        const Decimal s = Decimal::Of(station);
        if (station <= pi) return OnFirst(Hundreds((s - bvcD) * Hundredth()));
        return OnSecond(Hundreds((evcD - s) * Hundredth()));
    }
    // The elevation and the slope at once, the distance taken once.
    std::pair<double, double> ElevationAndSlopeAt(double station) const {
        return ElevationAndSlopeFrom(station, (Decimal::Of(station) - bvcD) * Hundredth());
    }
    // The same from the station's distance past the BVC in hundreds, exact.
    std::pair<double, double> ElevationAndSlopeFrom(double station, const Decimal& hundredsFromBvc) const {
        if (station <= pi) {
            const double t = Hundreds(hundredsFromBvc);
            return {OnFirst(t), Finite(g1 + r1 * t)};
        }
        const double t = Hundreds(lengthHundreds - hundredsFromBvc);
        return {OnSecond(t), Finite(g2 - r2 * t)};
    }
    static const Decimal& Hundredth() {
        static const Decimal hundredth = Decimal::Exact(1, -2);
        return hundredth;
    }

    // At t hundreds from the BVC on the first branch, or from the EVC on the second.
    double OnFirst(double t) const { return CheckedShown(t * t * (r1 / 2.0) + g1 * t + bvcElev); }
    double OnSecond(double t) const { return CheckedShown(t * t * (r2 / 2.0) + evcElev - g2 * t); }

private:
    static double Hundreds(const Decimal& d) { return std::fabs(d.ToDouble()); }
};

AsymmetricCurveRow MakeRow(double station, double elevation, double grade, int sys) {
    AsymmetricCurveRow row;
    row.station = station;
    row.elevation = elevation;
    row.grade = grade;
    row.stationText = FormatStationBySystem(station, sys);
    row.elevationText = FormatBySystem(elevation, sys);
    row.gradeText = FormatLength(sys, grade);
    row.gradeText += " %";
    return row;
}

AsymmetricCurveRow RowAt(const Branches& b, double station, int sys) {
    const auto [elevation, slope] = b.ElevationAndSlopeAt(station);
    return MakeRow(station, elevation, slope, sys);
}

// Fills the table; false when it stopped at the row limit.
bool BuildTable(const Branches& b, double interval, std::vector<double> custom, int sys,
                std::vector<AsymmetricCurveRow>& rows) {
    const double bvc = b.bvc, evc = b.evc, i = interval;
    const auto full = [&rows] { return static_cast<std::int64_t>(rows.size()) >= TableRowCap; };
    // An interval too small to tell neighbouring stations apart fails like an overflow.
    if (!UsableInterval(i, bvc, evc)) throw CalcError("interval too small for the stations");

    const double q = Finite(bvc / i);
    const double m = q == std::floor(q) ? Finite(bvc + i) : Finite((std::floor(q) + 1.0) * i);

    // Additional stations count only inside the curve, in station order.
    std::sort(custom.begin(), custom.end());
    // Two items of one value (texts that differ, "6" and "0+06.00") give one row.
    custom.erase(std::unique(custom.begin(), custom.end()), custom.end());
    custom.erase(std::remove_if(custom.begin(), custom.end(),
                                [&](double s) { return !(s > bvc && s < evc) || !std::isfinite(s); }),
                 custom.end());
    const double regular = std::ceil((evc - m) / i) + 2;
    const double expected = regular + static_cast<double>(custom.size());
    rows.reserve(static_cast<std::size_t>(expected > 0 && expected < TableRowCap ? expected : TableRowCap));
    std::size_t next = 0;
    // Adds the additional stations below `limit`, skipping those on `at`.
    const auto addCustomBelow = [&](double at, double limit) {
        while (next < custom.size() && custom[next] <= at) ++next;
        while (next < custom.size() && custom[next] < limit) {
            if (full()) return;
            rows.push_back(RowAt(b, custom[next], sys));
            ++next;
        }
    };

    if (StationsApartBy(m, bvc, 0.001)) rows.push_back(MakeRow(bvc, b.ElevationAt(bvc), b.g1, sys));
    addCustomBelow(bvc, m);

    // The regular stations are the doubles m + k i, each read as its decimal.
    // That decimal is the exact m + k i on the decimals of m and i whenever
    // it has at most 15 digits (all of them do when m, i and the EVC are
    // multiples of a power of ten with room below 10^15 of it) and the
    // station double is its nearest: then it is formed by one addition a row,
    // and the station's distance past the BVC with it, instead of being read
    // back from the double. Any other station is read as before.
    const Decimal mD = Decimal::Of(m), iD = Decimal::Of(i);
    const int unitPower = std::min(mD.Power(), iD.Power());
    const double largest = std::max(std::fabs(m), std::fabs(evc)) + i;
    const bool fifteenDigits = unitPower + 15 < 300 && largest * 1.01 < 0.99 * std::pow(10.0, unitPower + 15);
    Decimal running = mD;                                   // m + k i
    Decimal runningHundreds = (mD - b.bvcD) * Branches::Hundredth();  // its distance past the BVC
    const Decimal stepHundreds = iD * Branches::Hundredth();

    std::int64_t k = 0;
    double x = m;
    while (x < evc) {
        if (full()) return false;
        if (k > 0) {
            running += iD;
            runningHundreds += stepHundreds;
        }
        const auto [elevation, slope] =
            fifteenDigits && running.ToDouble() == x
                ? b.ElevationAndSlopeFrom(x, runningHundreds)
                : b.ElevationAndSlopeAt(x);
        rows.push_back(MakeRow(x, elevation, slope, sys));
        const double following = Finite(m + static_cast<double>(k + 1) * i);
        addCustomBelow(x, following);
        ++k;
        x = following;
    }
    if (full()) return false;
    const double lastRegular = Finite(m + static_cast<double>(k - 1) * i);
    if (StationsApartBy(evc, lastRegular, 0.001)) rows.push_back(MakeRow(evc, b.ElevationAt(evc), b.g2, sys));
    return true;
}

}  // namespace

AsymmetricCurveResult CalculateAsymmetricVerticalCurve(const AsymmetricCurveInput& in) {
    AsymmetricCurveResult out;
    out.status = AsymmetricCurveWaitingText;
    if (!in.piStation || !in.piElevation || !in.beginStation || !in.beginGrade || !in.endStation ||
        !in.endGrade || !in.interval)
        return out;
    // A zero, negative or unreadable interval can make no table.
    if (!(*in.interval > 0.0) || !std::isfinite(*in.interval)) return out;

    const int sys = in.system;
    try {
        Branches b{};
        b.pi = Finite(*in.piStation);
        b.piElev = Finite(*in.piElevation);
        b.bvc = Finite(*in.beginStation);
        out.workingBvc = b.bvc;
        if (b.bvc >= b.pi) return out;
        b.g1 = Finite(*in.beginGrade);
        b.evc = Finite(*in.endStation);
        out.workingEvc = b.evc;
        if (b.evc <= b.pi) return out;
        b.g2 = Finite(*in.endGrade);
        // Beyond this a station or elevation has no digits left to tell
        // stations a thousandth apart, and its texts would be meaningless.
        for (double v : {b.pi, b.piElev, b.bvc, b.evc}) {
            if (std::fabs(v) > LargestStation) throw CalcError("value out of range");
        }
        // The lengths, the grades' change and the elevations of the ends are
        // worked on the typed decimals: a difference of stations or grades
        // taken in binary carries both values' error, about 1e-10 at survey
        // size, and a true half of a shown figure went whichever way it said.
        const Decimal hundredth = Decimal::Exact(1, -2);
        const Decimal pi = Decimal::Of(b.pi), bvc = Decimal::Of(b.bvc), evc = Decimal::Of(b.evc);
        const Decimal piElev = Decimal::Of(b.piElev), g1 = Decimal::Of(b.g1), g2 = Decimal::Of(b.g2);
        const Decimal exactLen = (evc - bvc) * hundredth;
        b.bvcD = bvc;
        b.evcD = evc;
        b.lengthHundreds = exactLen;
        const Decimal exactL1 = (pi - bvc) * hundredth;
        const Decimal exactL2 = (evc - pi) * hundredth;
        const Decimal change = g2 - g1;
        const double len = Finite(exactLen.ToDouble());
        const double l1 = Finite(exactL1.ToDouble());
        const double l2 = Finite(exactL2.ToDouble());
        const double rate = CheckedDiv(change.ToDouble(), len);
        b.r1 = Finite(rate * CheckedDiv(l2, l1));
        b.r2 = Finite(rate * CheckedDiv(l1, l2));
        b.bvcElev = Finite((piElev - g1 * exactL1).ToDouble());
        b.evcElev = Finite((piElev + g2 * exactL2).ToDouble());
        const double interval = *in.interval;

        if (b.g1 < -25.0 || b.g1 > 25.0 || b.g2 < -25.0 || b.g2 > 25.0) {
            out.status = AsymmetricCurveGradeRangeText;
            return out;
        }

        // The high or low point lies where the slope passes through zero,
        // on the first branch or, beyond the PI, on the second.
        if (b.g1 != 0.0 && b.g2 != 0.0 && ((b.g1 < 0.0) != (b.g2 < 0.0))) {
            // Its elevation is worked from its distance to the BVC or EVC, never
            // from its station less that end's, which at survey stations would
            // cancel the distance's digits.
            const double fromBvc = Finite(std::fabs(CheckedDiv(b.g1, b.r1)));
            double xext = Finite(fromBvc + b.bvc / 100.0);
            out.hasExtreme = true;
            if (b.pi / 100.0 < xext) {
                const double fromEvc = Finite(std::fabs(CheckedDiv(b.g2, b.r2)));
                out.extremeStation = Finite(b.evc - 100.0 * fromEvc);
                out.extremeElevation = b.OnSecond(fromEvc);
            } else {
                out.extremeStation = Finite(b.bvc + 100.0 * fromBvc);
                out.extremeElevation = b.OnFirst(fromBvc);
            }
            out.extremeIsLow = out.extremeElevation > b.piElev;
        }

        // Each station is within the bound, but the length between them
        // need not be: one beyond what a field shows fails like an overflow.
        out.length = CheckedShown(len * 100.0);
        out.lengthText = FormatLength(sys, out.length);
        if (out.hasExtreme) {
            const std::string word = out.extremeIsLow ? "Low" : "High";
            out.extremeStationCaption = word + " Station";
            out.extremeElevationCaption = word + " Elevation";
            out.extremeStationText = FormatLength(sys, out.extremeStation);
            out.extremeElevationText = FormatLength(sys, out.extremeElevation);
        } else {
            out.extremeStationText = "No Extreme";
            out.extremeElevationText = "No Extreme";
        }

        // The correction is shown as rounded to the system's decimals.
        // The curve's offset from the PI, l1 l2 (g2 - g1) / (2 len): the
        // elevation there less the PI's would cancel the elevation's error
        // into it. The numerator is exact; only the division rounds.
        const double v = CheckedShown(CheckedDiv((exactL1 * exactL2 * change).ToDouble(), 2.0 * len));
        out.correction = ParseNumber(FormatBySystem(v, sys));
        out.correctionText = FormatLength(sys, out.correction);

        // Rows closer than the shown precision would all read the same: no table.
        if (IntervalTooSmall(interval, sys)) {
            out.status = IntervalTooSmallText(sys);
            return out;
        }
        if (!BuildTable(b, interval, in.customStations, sys, out.rows)) {
            out.rowsCapped = true;
            out.status = TableCapText;
            return out;
        }
    } catch (const CalcError&) {
        out.status = CalculationErrorText;
        out.printEnabled = false;
        return out;
    }
    out.solved = true;
    out.printEnabled = true;
    out.status = AsymmetricCurveOkText;
    return out;
}

CustomStationAdd AddAsymmetricCustomStation(std::vector<std::string>& items, double s, double workingBvc,
                                            double workingEvc, int system) {
    if (!std::isfinite(s) || !(workingBvc < s && s < workingEvc)) return CustomStationAdd::Ignored;
    const std::string text = FormatStation(system, s);
    if (text.empty()) return CustomStationAdd::Ignored;
    if (std::find(items.begin(), items.end(), text) != items.end()) return CustomStationAdd::AlreadyListed;
    const double value = ParseNumber(text);
    auto at = std::find_if(items.begin(), items.end(),
                           [value](const std::string& item) { return ParseNumber(item) > value; });
    items.insert(at, text);
    return CustomStationAdd::Added;
}

}  // namespace velmora
