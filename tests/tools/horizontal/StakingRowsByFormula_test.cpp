// Every row of a long staking table held to the row's own formula, worked
// here apart from the calculation: the stations and the arcs between them
// exact in whole units, the trigonometry in long double. The tables are tens
// of thousands of rows at survey stations with intervals ending in 5, where
// the chords lie a hair from a half of their shown unit and a binary
// difference of two stations (or of two far points) decides the last digit.
#include "CalcTestSupport.h"
#include "frame/core/Constants.h"
#include "tools/horizontal/CurveStakingCalc.h"
#include "tools/horizontal/SpiralStakingCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// Stations and lengths in ten-thousandths: whole numbers, exact.
using Units = std::int64_t;
constexpr Units kScale = 10000;
constexpr Units kTolerance = 10;  // 0.001: stations this close share a row

long double Length(Units u) { return static_cast<long double>(u) / kScale; }
std::string Typed(Units u) { return test::UnitsText(u, 4); }

// The program's radians are degrees * Pi / 180 with its 15-digit Pi; the
// library's sine takes true radians.
constexpr long double kPi = Pi;
constexpr long double kTrueRadians = std::numbers::pi_v<long double> / kPi;

// A value shown to `decimals` places as the program rounds: its first 15
// significant digits, then a half away from zero. Values are not negative.
Units Rounded(long double v, int decimals) {
    if (v <= 0) return 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14Le", v);  // d.dddddddddddddde+x
    std::string digits(1, buf[0]);
    digits.append(buf + 2, 14);
    const Units mantissa = std::stoll(digits);
    const int shift = std::atoi(buf + 17) - 14 + decimals;
    // Below half a unit before the power is built: a tiny value's power would overflow.
    if (-shift > 15) return 0;
    Units power = 1;
    for (int i = 0; i < std::abs(shift); ++i) power *= 10;
    if (shift >= 0) return mantissa * power;
    return mantissa / power + (2 * (mantissa % power) >= power ? 1 : 0);
}

std::string UnitsText(Units u, int decimals) { return test::UnitsText(u, decimals); }

// The texts a computed figure may show: the one of its value, and the one
// of a value a few units in its 15th digit away where that crosses a
// rounding boundary (the calculation's doubles carry that much).
struct Shown {
    std::string low, high;
    bool Has(const std::string& s) const { return s == low || s == high; }
    std::string Text() const { return low == high ? low : low + " or " + high; }
};

template <class Text>
Shown Either(long double v, long double band, Text text) {
    return {text(v - band), text(v + band)};
}

long double Band(long double v) { return 4e-15L * std::fabs(v); }

Shown LengthText(long double v, int system) {
    const int decimals = system == 1 ? 2 : 3;
    return Either(v, Band(v), [&](long double x) { return UnitsText(Rounded(x, decimals), decimals); });
}

// An angle in degrees to the second. A deflection is a difference of two
// angles of the problem: it keeps their rounding, not its own share.
Shown AngleText(long double degrees, long double band) {
    return Either(degrees, band, [](long double x) {
        const Units s = Rounded(x * 3600, 0);
        return test::Dms(static_cast<int>(s / 3600), static_cast<int>(s % 3600 / 60), static_cast<int>(s % 60));
    });
}

// A station in whole units as shown: "5309+03.33" in feet, "712+345.678" in
// metres.
std::string StationText(Units rounded, int system) {
    char buf[64];
    if (system == 1) {
        const Units whole = rounded / 100;
        std::snprintf(buf, sizeof buf, "%lld+%02lld.%02lld", static_cast<long long>(whole / 100),
                      static_cast<long long>(whole % 100), static_cast<long long>(rounded % 100));
    } else {
        const Units whole = rounded / 1000;
        std::snprintf(buf, sizeof buf, "%lld+%03lld.%03lld", static_cast<long long>(whole / 1000),
                      static_cast<long long>(whole % 1000), static_cast<long long>(rounded % 1000));
    }
    return buf;
}

Shown StationShown(long double units, int system) {
    const int decimals = system == 1 ? 2 : 3;
    const long double v = units / kScale;
    return Either(v, Band(v), [&](long double x) { return StationText(Rounded(x, decimals), system); });
}

// ---- The staked stations ----------------------------------------------------

// A row's station: whole units, or the curve's PT (the PC plus a length).
struct Station {
    long double units = 0;
    bool whole = true;
};

struct Sequence {
    std::vector<Station> rows;
    std::size_t occupiedRow = 0;
};

// The rows of a table from first to last: the first station, every whole
// multiple of the interval more than the tolerance inside the ends, the
// occupied station in place of any multiple within the tolerance of it, and
// the custom stations more than the tolerance from every other row. The
// cases keep the occupied station off the last one.
Sequence Stake(Units first, Station last, Units interval, Units occupied, std::vector<Units> customs) {
    std::vector<Station> rows{{static_cast<long double>(first)}};
    const auto apart = [](long double a, long double b) { return std::fabs(a - b) > kTolerance; };
    if (occupied != first) rows.push_back({static_cast<long double>(occupied)});
    for (Units k = first / interval; static_cast<long double>(k * interval) < last.units; ++k) {
        const Units m = k * interval;
        if (m - first > kTolerance && apart(last.units, m) && apart(m, occupied)) rows.push_back({static_cast<long double>(m)});
    }
    for (Units c : customs) {
        const bool alone = std::all_of(rows.begin(), rows.end(), [&](const Station& s) { return apart(s.units, c); }) &&
                           apart(last.units, c) && c > first && c < last.units;
        if (alone) rows.push_back({static_cast<long double>(c)});
    }
    std::sort(rows.begin(), rows.end(), [](const Station& a, const Station& b) { return a.units < b.units; });
    rows.push_back(last);
    Sequence seq;
    seq.rows = rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].units == occupied) seq.occupiedRow = i;
    return seq;
}

// Counts the rows whose texts differ from the expected ones; reports the first few.
class RowCheck {
public:
    void Expect(std::size_t row, const char* column, const Shown& expected, const std::string& actual) {
        if (expected.Has(actual)) return;
        if (++wrong_ <= 5)
            ADD_FAILURE() << "row " << row << " " << column << ": shows " << actual << ", expected " << expected.Text();
    }
    int Wrong() const { return wrong_; }

private:
    int wrong_ = 0;
};

// ---- Curve Staking ----------------------------------------------------------

struct CurveCase {
    Units radius;  // signed: negative turns left
    int degrees, minutes, seconds;
    Units pc, interval, offset, occupied;
    std::vector<Units> customs;
    int system;
};

void CheckCurve(const CurveCase& c) {
    CurveStakingInput in;
    in.radius = Typed(c.radius);
    char delta[32];
    std::snprintf(delta, sizeof delta, "%d.%02d%02d", c.degrees, c.minutes, c.seconds);
    in.delta = delta;
    in.beginningStation = Typed(c.pc);
    in.interval = Typed(c.interval);
    in.offset = Typed(c.offset);
    in.occupiedStation = Typed(c.occupied);
    for (Units s : c.customs) in.customStations.push_back(Typed(s));
    in.system = c.system;
    const CurveStakingResult r = CalculateCurveStaking(in);
    ASSERT_TRUE(r.succeeded) << r.status;

    const long double R = Length(std::llabs(c.radius));
    const Units offsetRadiusUnits = c.radius > 0 ? std::llabs(c.radius - c.offset) : std::llabs(-c.radius + c.offset);
    const long double offsetRadius = Length(offsetRadiusUnits);
    const long double deltaDegrees = c.degrees + c.minutes / 60.0L + c.seconds / 3600.0L;
    const long double L = kPi * R * deltaDegrees / 180;
    const Station pt{static_cast<long double>(c.pc) + L * kScale, false};
    const Sequence seq = Stake(c.pc, pt, c.interval, c.occupied, c.customs);
    ASSERT_EQ(r.rows.size(), seq.rows.size());

    // The arc between two rows: whole units apart, or the length less the
    // other's arc from the PC where one is the PT.
    const auto arc = [&](const Station& a, const Station& b) -> long double {
        if (a.whole && b.whole) return Length(std::llabs(static_cast<Units>(a.units) - static_cast<Units>(b.units)));
        const Station& other = a.whole ? a : b;
        return other.whole ? L - Length(static_cast<Units>(other.units) - c.pc) : 0;
    };
    const auto chord = [&](long double a) { return 2 * offsetRadius * std::sin(a / R / 2 * kTrueRadians); };
    const Station occupied{static_cast<long double>(c.occupied)};
    RowCheck check;
    for (std::size_t i = 0; i < seq.rows.size(); ++i) {
        const Station& s = seq.rows[i];
        const StakingRow& row = r.rows[i];
        check.Expect(i, "station", StationShown(s.units, c.system), row.station);
        if (i == seq.occupiedRow) {
            check.Expect(i, "deflection", {"Occupied", "Occupied"}, row.deflection);
            check.Expect(i, "chord from occupied", {"Station", "Station"}, row.chordFromOccupied);
        } else {
            const long double arcO = arc(s, occupied);
            const long double deflection = deltaDegrees * (arcO / L) / 2;
            check.Expect(i, "deflection", AngleText(deflection, Band(deflection)), row.deflection);
            check.Expect(i, "chord from occupied", LengthText(chord(arcO), c.system), row.chordFromOccupied);
        }
        if (i == 0) check.Expect(i, "chord from previous", {"", ""}, row.chordFromPrevious);
        else check.Expect(i, "chord from previous", LengthText(chord(arc(s, seq.rows[i - 1])), c.system), row.chordFromPrevious);
    }
    EXPECT_EQ(check.Wrong(), 0) << "of " << seq.rows.size() << " rows";
}

TEST(CurveStakingRows, EveryRowOfALongTableIsItsOwnFormula) {
    const CurveCase cases[] = {
        // R -46395.19, Delta 23°41'31", PC 5309+03.33, interval 0.675: the
        // chord between rows is 0.674999999994, 0.67 in every row.
        {-463951900, 23, 41, 31, 5309033300, 6750, 0, 5349695500, {}, 1},
        // Metres, every 0.8755 from 712+345.6785 (a half of the shown
        // millimetre in every row), custom stations: one on a multiple, one
        // between two.
        {300005000, 30, 0, 5, 7123456785, 8755, 0, 7200001255, {7130000055, 7154321255, 7126570000}, 2},
        // An offset line inside the curve at 9/10 of its radius: the chord
        // between rows is 0.135 less 5e-14.
        {500000000, 5, 0, 0, 9980000050, 1500, 50000000, 9980000050, {}, 1},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(Typed(c.radius) + " from " + Typed(c.pc) + " every " + Typed(c.interval));
        CheckCurve(c);
    }
}

// ---- Spiral Staking ---------------------------------------------------------

struct SpiralCase {
    Units length;  // signed: negative stakes backwards from the tangent end
    Units radius, bs, interval, offset, occupied;
    std::vector<Units> customs;
    int system;
};

void CheckSpiral(const SpiralCase& c) {
    SpiralStakingInput in;
    in.spiralLength = Typed(c.length);
    in.radius = Typed(c.radius);
    in.beginningStation = Typed(c.bs);
    in.interval = Typed(c.interval);
    in.offset = Typed(c.offset);
    in.occupiedStation = Typed(c.occupied);
    for (Units s : c.customs) in.customStations.push_back(Typed(s));
    in.system = c.system;
    const SpiralStakingResult r = CalculateSpiralStaking(in, false);
    ASSERT_TRUE(r.succeeded) << r.status;

    const Units es = c.bs + c.length;
    const Units first = std::min(c.bs, es);
    const Sequence seq = Stake(first, {static_cast<long double>(std::max(c.bs, es))}, c.interval, c.occupied, c.customs);
    ASSERT_EQ(r.rows.size(), seq.rows.size());

    // The point at a station: the five-term series at its length from the
    // tangent end, offset square to the spiral's tangent.
    const long double ls = Length(std::llabs(c.length));
    const long double D = 18000 / (kPi * Length(c.radius));
    const long double a = 100 * D / ls;
    const long double o = Length(c.offset);
    struct Point {
        long double north, east, angle;
    };
    const auto point = [&](long double units) {
        const long double l = std::fabs(units - c.bs) / kScale;
        const long double t = a * l * l / 20000 * kPi / 180;
        const long double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2, t8 = t4 * t4;
        const long double x = l * (t / 3 - t2 * t / 42 + t4 * t / 1320 - t6 * t / 75600 + t8 * t / 6894720);
        const long double y = l * (1 - t2 / 10 + t4 / 216 - t6 / 9360 + t8 / 685440);
        return Point{y - o * std::sin(t * kTrueRadians), x + o * std::cos(t * kTrueRadians), t};
    };
    const Point occupied = point(static_cast<long double>(c.occupied));
    RowCheck check;
    Point previous{};
    for (std::size_t i = 0; i < seq.rows.size(); ++i) {
        const Station& s = seq.rows[i];
        const StakingRow& row = r.rows[i];
        const Point p = point(s.units);
        check.Expect(i, "station", StationShown(s.units, c.system), row.station);
        if (i == seq.occupiedRow) {
            check.Expect(i, "deflection", {"Occupied", "Occupied"}, row.deflection);
            check.Expect(i, "chord from occupied", {"Station", "Station"}, row.chordFromOccupied);
        } else {
            const long double dN = p.north - occupied.north, dE = p.east - occupied.east;
            const long double deflection = std::fabs(std::atan(dE / dN) - occupied.angle) * 180 / kPi;
            // The deflection is the difference of the chord's direction and
            // the tangent's at the occupied point: it keeps their rounding.
            check.Expect(i, "deflection", AngleText(deflection, 1e-14L * (1 + occupied.angle * 180 / kPi)),
                         row.deflection);
            check.Expect(i, "chord from occupied", LengthText(std::hypot(dN, dE), c.system), row.chordFromOccupied);
        }
        if (i == 0) {
            check.Expect(i, "chord from previous", {"", ""}, row.chordFromPrevious);
        } else {
            const long double dN = p.north - previous.north, dE = p.east - previous.east;
            check.Expect(i, "chord from previous", LengthText(std::hypot(dN, dE), c.system), row.chordFromPrevious);
        }
        previous = p;
    }
    EXPECT_EQ(check.Wrong(), 0) << "of " << seq.rows.size() << " rows";
}

TEST(SpiralStakingRows, EveryRowOfALongTableIsItsOwnFormula) {
    const SpiralCase cases[] = {
        // A long flat spiral from 5309+03.33 every 1.675: the chords between
        // rows are 1.675 less a few 1e-11 far along, a hair under 1e-14 near
        // the tangent end (there the half itself).
        {500000000, 600000000, 5309033300, 16750, 0, 5555555500, {}, 1},
        // Metres, staked back from 712+345.6755 every 2.0255, custom
        // stations.
        {-200000000, 150000000, 7123456755, 20255, 0, 7050001255, {7000000055, 7100005000}, 2},
        // An offset line inside the turn, occupied at the tangent end.
        {300002500, 250000000, 1000000500, 10050, 75000, 1000000500, {}, 1},
        // An offset line outside the turn.
        {120000000, 90000000, 8000000000, 12250, -52500, 8060001250, {}, 2},
    };
    for (const SpiralCase& c : cases) {
        SCOPED_TRACE(Typed(c.length) + " from " + Typed(c.bs) + " every " + Typed(c.interval));
        CheckSpiral(c);
    }
}

}  // namespace
