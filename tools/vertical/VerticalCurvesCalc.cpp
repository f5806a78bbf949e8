#include "tools/vertical/VerticalCurvesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalFractions.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"
#include "frame/core/TableStations.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/Units.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace velmora {

bool GradeInRange(double gradePercent) { return gradePercent >= -25.0 && gradePercent <= 25.0; }

namespace {

// The decimals a curve is worked from: its typed values (the grades as
// fractions, hundredths of the typed percent), and the ends and the BVC's
// elevation as their exact sums, each worked once here. Read back from their
// doubles those lose a digit where they need sixteen, and every elevation
// and grade of the table moved with it.
struct CurveDecimals {
    Decimal pi, length, half, bvc, evc, twoL, g1, A, bvcElevation;
    double lengthValue, twoLValue;
    CurveDecimals(Decimal piStation, Decimal curveLength, Decimal grade1, const Decimal& grade2,
                  const Decimal& piElevation)
        : pi(std::move(piStation)),
          length(std::move(curveLength)),
          half(length * ExactHalf()),
          bvc(pi - half),
          evc(pi + half),
          twoL(length + length),
          g1(std::move(grade1)),
          A(grade2 - g1),
          bvcElevation(piElevation - g1 * half),
          lengthValue(length.ToDouble()),
          twoLValue(twoL.ToDouble()) {}
    // A solved curve's, from its doubles: the grades' 15-digit readings give
    // back the hundredths of the typed percents.
    explicit CurveDecimals(const VerticalCurve& c)
        : CurveDecimals(Decimal::Of(Finite(c.piStation)), Decimal::Of(Finite(c.length)), Decimal::Of(c.g1),
                        Decimal::Of(c.g2), Decimal::Of(Finite(c.piElevation))) {}
};

// bvcElevation + g1 d + (g2 - g1) d^2 / 2L, d = x - BVC, over 2L: one
// division of exact decimals.
Decimal ElevationNumerator(const CurveDecimals& c, const Decimal& x) {
    const Decimal d = x - c.bvc;
    return (c.bvcElevation + c.g1 * d) * c.twoL + c.A * d * d;
}

// g1 + (x - BVC) / L (g2 - g1), over L.
Decimal GradeNumerator(const CurveDecimals& c, const Decimal& x) { return c.g1 * c.length + (x - c.bvc) * c.A; }

// A row of the table, on the cheap path.
StationRow RowAt(const CurveDecimals& c, double station, const Decimal& x) {
    return {station, QuickQuotient(ElevationNumerator(c, x), c.twoLValue), QuickQuotient(GradeNumerator(c, x), c.lengthValue)};
}

}  // namespace

VerticalCurve CurveEnds(double piStation, double length) {
    VerticalCurve c;
    c.piStation = piStation;
    c.length = length;
    const Decimal pi = Decimal::Of(Finite(piStation));
    const Decimal half = Decimal::Of(Finite(length)) * ExactHalf();
    c.bvc = (pi - half).ToDouble();
    c.evc = (pi + half).ToDouble();
    return c;
}

bool StationOnCurve(const VerticalCurve& c, double s) {
    const Decimal pi = Decimal::Of(Finite(c.piStation));
    const Decimal half = Decimal::Of(Finite(c.length)) * ExactHalf();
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
    const Decimal g1 = Decimal::Of(Finite(input.g1)) * ExactHundredth();
    const Decimal g2 = Decimal::Of(Finite(input.g2)) * ExactHundredth();
    const CurveDecimals dec(Decimal::Of(pi), Decimal::Of(length), g1, g2, Decimal::Of(piElev));
    VerticalCurve c;
    c.piStation = pi;
    c.length = length;
    c.piElevation = piElev;
    c.bvc = dec.bvc.ToDouble();
    c.evc = dec.evc.ToDouble();
    c.g1 = g1.ToDouble();
    c.g2 = g2.ToDouble();
    // A length below the spacing of doubles at the PI leaves the BVC and EVC one station.
    if (!(c.evc > c.bvc)) throw CalcError("length too small for the stations");
    c.correction = (dec.A * dec.length * ExactEighth()).ToDouble();
    c.bvcElevation = dec.bvcElevation.ToDouble();

    // The curve's grade passes through zero only when the grades have
    // opposite signs; a flag, not a marker station, tells that it has.
    if (input.g1 != 0 && input.g2 != 0 && ((input.g1 < 0) != (input.g2 < 0))) {
        c.hasExtreme = true;
        // BVC - g1 L / A, and the elevation there, bvcElevation - g1^2 L / 2A:
        // each one division of exact decimals.
        c.extremeStation = Finite(NearestQuotient(dec.bvc * dec.A - g1 * dec.length, dec.A));
        const Decimal twoA = dec.A + dec.A;
        c.extremeElevation = Finite(NearestQuotient(dec.bvcElevation * twoA - g1 * g1 * dec.length, twoA));
        // The extreme lies g1 g2 L / 2A below the PI's elevation: above it in a sag (A > 0).
        c.lowPoint = dec.A.Sign() > 0;
    }
    // Every station and elevation of the table lies between these: a curve
    // reaching past what a field shows fails rather than listing rows that
    // no field can show. The EVC's elevation is the one its row shows.
    const double evcElevation = Finite(NearestQuotient(ElevationNumerator(dec, dec.evc), dec.twoL));
    for (double v : {c.bvc, c.evc, c.bvcElevation, evcElevation, c.correction, c.extremeElevation})
        CheckedShown(v);
    return c;
}

double CurveElevation(const VerticalCurve& c, double x) {
    const CurveDecimals dec(c);
    return Finite(NearestQuotient(ElevationNumerator(dec, Decimal::Of(Finite(x))), dec.twoL));
}

double CurveGrade(const VerticalCurve& c, double x) {
    const CurveDecimals dec(c);
    return Finite(NearestQuotient(GradeNumerator(dec, Decimal::Of(Finite(x))), dec.length));
}

StationTable BuildStationTable(const VerticalCurve& c, double interval, std::vector<double> customStations) {
    StationTable table;
    if (!std::isfinite(interval) || interval <= 0) return table;
    const TableStations stations(c.bvc, c.evc, interval, std::move(customStations));
    const CurveDecimals dec(c);
    table.rows.reserve(static_cast<std::size_t>(std::min(stations.RowCount() + 2, StationTableRowCap + 1)));
    table.rows.push_back({c.bvc, RowAt(dec, c.bvc, dec.bvc).elevation, c.g1});

    // The numerators of ElevationAt and GradeAt as polynomials in the
    // distance d from the BVC, stepped exactly from row to row.
    QuadraticSteps elevation(dec.bvcElevation * dec.twoL, dec.g1 * dec.twoL, dec.A, stations.Interval());
    QuadraticSteps grade(dec.g1 * dec.length, dec.A, Decimal(), stations.Interval());
    const bool complete = stations.Walk(
        StationTableRowCap - 1,
        [&](std::int64_t k, const Decimal& x, double station) {
            const auto d = [&] { return x - dec.bvc; };
            table.rows.push_back(
                {station, QuickQuotient(elevation.At(k, d), dec.twoLValue), QuickQuotient(grade.At(k, d), dec.lengthValue)});
        },
        [&](double s) { table.rows.push_back(RowAt(dec, s, Decimal::Of(s))); });
    table.capped = !complete;
    table.rows.push_back({c.evc, RowAt(dec, c.evc, dec.evc).elevation, c.g2});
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
