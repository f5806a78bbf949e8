// Axis-parallel figures in both area tools, held to an integer oracle: sides
// in whole tenths or thousandths, areas of exact half tenths and half
// hundredths, walked both ways round from every corner, at the origin and
// at survey size. A figure is a list of courses along the axes.
#include "tools/cogo/AreaByBearingsCalc.h"
#include "tools/cogo/AreaByCoordinatesCalc.h"

#include "CalcTestSupport.h"
#include "CrossingCalcTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace velmora::axis_polygons_calc_test {
namespace {

// North, East, South, West.
constexpr int kDN[] = {1, 0, -1, 0};
constexpr int kDE[] = {0, 1, 0, -1};

struct Leg {
    int axis;
    std::int64_t length;  // in units of the figure's scale
};

// A number of units of 10^-decimals as typed.
std::string Typed(std::int64_t units, int decimals) { return test::UnitsText(units, decimals); }

// Twice the area, in squared units, positive clockwise.
std::int64_t TwiceArea(const std::vector<Leg>& legs) {
    std::int64_t n = 0, e = 0, sum = 0;
    for (const Leg& l : legs) {
        const std::int64_t n2 = n + kDN[l.axis] * l.length, e2 = e + kDE[l.axis] * l.length;
        sum += n * e2 - e * n2;
        n = n2;
        e = e2;
    }
    return sum < 0 ? -sum : sum;
}

// A figure turned to start at another corner, or walked the other way round.
std::vector<Leg> From(const std::vector<Leg>& legs, size_t first, bool reversed) {
    std::vector<Leg> out;
    for (size_t k = 0; k < legs.size(); ++k) {
        if (!reversed) {
            out.push_back(legs[(first + k) % legs.size()]);
        } else {
            const Leg& l = legs[(first + legs.size() - 1 - k) % legs.size()];
            out.push_back({(l.axis + 2) % 4, l.length});
        }
    }
    return out;
}

// Rectangles and L-shapes: the L is a rectangle with one corner cut out.
// With halves, sides in thousandths are chosen so that every area is an exact
// half hundredth: a rectangle of (p + 0.5) by an odd number of hundredths, its
// cut-out a whole number by whole hundredths.
std::vector<std::vector<Leg>> Figures(std::uint32_t seed, int count, std::int64_t largest, bool halves = false) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::int64_t> side(1, largest);
    std::vector<std::vector<Leg>> out;
    for (int i = 0; i < count; ++i) {
        std::int64_t a = side(rng), b = side(rng);
        if (halves) {
            a = a / 1000 * 1000 + 500;
            b = b / 20 * 20 + 10;
        }
        if (i % 2 == 0) {
            out.push_back({{0, a}, {1, b}, {2, a}, {3, b}});
        } else {
            std::int64_t c = 1 + side(rng) % a, d = 1 + side(rng) % b;
            if (halves) {
                c = c / 1000 * 1000;
                d = d / 10 * 10;
            }
            if (c == 0 || d == 0) {
                out.push_back({{0, a}, {1, b}, {2, a}, {3, b}});
                continue;
            }
            if (c >= a || d >= b) {
                out.push_back({{0, a}, {1, b}, {2, a}, {3, b}});
                continue;
            }
            out.push_back({{0, a}, {1, b - d}, {2, c}, {1, d}, {2, a - c}, {3, b}});
        }
    }
    return out;
}

// Area by Bearings: sides in tenths, the area rounded to the tenth (a half up)
// and shown to the hundredth. Each leg is written in one of its forms.
TEST(AxisPolygons, AreaByBearingsOfAxisParallelFigures) {
    int ties = 0, failures = 0;
    for (const auto& figure : Figures(66, 300, 30000)) {
        const std::int64_t twice = TwiceArea(figure);  // hundredths x 2
        const std::int64_t hundredths = twice / 2;
        const bool tie = twice % 2 == 0 && hundredths % 10 == 5;
        if (twice % 2) continue;  // a quarter of a hundredth: not a figure of this test
        ties += tie;
        const std::int64_t tenths = (hundredths + 5) / 10;
        const std::string expected = Typed(tenths * 10, 2) + " sf";
        for (size_t first = 0; first < figure.size(); ++first) {
            for (const bool reversed : {false, true}) {
                std::vector<BearingRow> rows;
                int form = static_cast<int>(first);
                for (const Leg& l : From(figure, first, reversed)) {
                    BearingRow r;
                    const std::string d = Typed(l.length, 1);
                    // North NE 0 / NW 0; East NE 90 / SE 90 / Azimuth 90; South SE 0 / SW 0 / Azimuth 180;
                    // West SW 90 / NW 90 / Azimuth 270.
                    static const char* const forms[4][3][2] = {
                        {{"NE", "0"}, {"NW", "0"}, {"NE", "0"}},
                        {{"NE", "90"}, {"SE", "90"}, {"Azimuth", "90"}},
                        {{"SE", "0"}, {"SW", "0"}, {"Azimuth", "180"}},
                        {{"SW", "90"}, {"NW", "90"}, {"Azimuth", "270"}}};
                    const auto& f = forms[l.axis][form++ % 3];
                    r.values = {f[0], f[1], d, "", ""};
                    rows.push_back(r);
                }
                const BearingAreaResult r = CalculateTraverseArea(rows, 1);
                EXPECT_EQ(r.outcome, BearingAreaOutcome::Measured);
                EXPECT_EQ(r.closedOnRow, static_cast<int>(rows.size()) - 1);
                if (r.results[0] != expected && ++failures <= 20) {
                    std::string legs;
                    for (const BearingRow& row : rows) legs += row.values[0] + " " + row.values[1] + " " + row.values[2] + "; ";
                    ADD_FAILURE() << legs << " shows " << r.results[0] << " for " << Typed(hundredths, 2);
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(ties, 10);
}

// A traverse that ends exactly 0.005 from its start along an axis is not
// closed (both closing errors must be below 0.005): the courses are summed on
// their decimals, where binary left 100 less 99.995 at 0.0049999999999955 and
// closed it on its last row.
TEST(AxisPolygons, AnEndExactlyTheClosingLimitAwayIsNotClosed) {
    struct Case {
        std::vector<std::array<const char*, 3>> legs;
        bool closes;
        const char* area;
    };
    const Case cases[] = {
        {{{"NE", "0", "100"}, {"NE", "90", "50"}, {"SE", "0", "99.995"}, {"SW", "90", "50"}}, false, "4999.80 sf"},
        {{{"NE", "0", "1000"}, {"NE", "90", "50"}, {"SW", "0", "999.995"}, {"NW", "90", "50"}}, false, "49999.80 sf"},
        {{{"NE", "90", "100"}, {"SE", "0", "50"}, {"SW", "90", "99.995"}, {"NE", "0", "50"}}, false, "4999.80 sf"},
        {{{"Azimuth", "270", "1000"}, {"Azimuth", "180", "0.2"}, {"NE", "90", "999.995"}, {"NW", "0", "0.2"}},
         false, "200.00 sf"},
        {{{"NE", "0", "100"}, {"NE", "90", "50"}, {"SE", "0", "99.996"}, {"SW", "90", "50"}}, true, "4999.80 sf"},
    };
    for (const Case& c : cases) {
        std::vector<BearingRow> rows;
        for (const auto& l : c.legs) {
            BearingRow r;
            r.values = {l[0], l[1], l[2], "", ""};
            rows.push_back(r);
        }
        const BearingAreaResult r = CalculateTraverseArea(rows, 1);
        ASSERT_EQ(r.outcome, BearingAreaOutcome::Measured) << c.legs.back()[2];
        EXPECT_EQ(r.closingRowAdded, !c.closes) << c.legs.back()[2];
        EXPECT_EQ(r.results[0], c.area) << c.legs.back()[2];
    }
}

// Area by Coordinates: corners in thousandths from a start near the origin or
// at survey size, the area shown to the hundredth, a half up.
TEST(AxisPolygons, AreaByCoordinatesOfAxisParallelFigures) {
    struct Start {
        std::int64_t n, e;
    };
    const Start starts[] = {{0, 0}, {1000, -2000}, {5000000000, 2000000000}, {6309822, 3713399}, {-5000000000, -2000000000}};
    int failures = 0, ties = 0;
    std::vector<std::vector<Leg>> figures = Figures(660, 100, 99999);
    for (const auto& f : Figures(661, 100, 999999, true)) figures.push_back(f);
    for (const auto& figure : figures) {
        const std::int64_t twice = TwiceArea(figure);  // 1e-6 x 2
        if (twice % 2) continue;
        const std::int64_t micro = twice / 2;
        if (micro % 10000 == 5000) ++ties;
        const std::int64_t hundredths = (micro + 5000) / 10000;
        const std::string expected = Typed(hundredths, 2);
        for (const Start& s : starts) {
            for (size_t first = 0; first < figure.size(); ++first) {
                for (const bool reversed : {false, true}) {
                    std::vector<std::pair<std::string, std::string>> rows;
                    std::int64_t n = s.n, e = s.e;
                    for (const Leg& l : From(figure, first, reversed)) {
                        rows.push_back({Typed(n, 3), Typed(e, 3)});
                        n += kDN[l.axis] * l.length;
                        e += kDE[l.axis] * l.length;
                    }
                    const CoordinateAreaResult r = CalculateCoordinateArea(rows, 1);
                    test::ExpectSameCrossingVerdict(rows);
                    if (r.outcome != CoordinateAreaOutcome::Measured ||
                        (r.results[0] != expected + " sf" && ++failures <= 20)) {
                        ADD_FAILURE() << rows[0].first << "," << rows[0].second << " shows " << r.results[0]
                                      << " for " << Typed(micro, 6);
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(ties, 5);
}

// Figures exact only in decimals: corners a tenth apart everywhere, no side
// along an axis needed. The oracle is the integer shoelace.
TEST(AxisPolygons, AreasExactOnlyInDecimals) {
    std::mt19937 rng(6601);
    std::uniform_int_distribution<std::int64_t> off(-30, 30);
    int failures = 0;
    for (int i = 0; i < 2000; ++i) {
        // A convex quadrilateral: one corner in each quadrant around a centre.
        const std::int64_t cn = (i % 2 ? 50000000 : 3) * 10 + off(rng), ce = (i % 2 ? 20000000 : -1) * 10 + off(rng);
        std::uniform_int_distribution<std::int64_t> r(1, 40);
        const std::int64_t pts[4][2] = {{cn + r(rng), ce + r(rng)}, {cn - r(rng), ce + r(rng)},
                                        {cn - r(rng), ce - r(rng)}, {cn + r(rng), ce - r(rng)}};
        std::int64_t twice = 0;  // hundredths x 2
        for (int k = 0; k < 4; ++k) {
            const auto& a = pts[k];
            const auto& b = pts[(k + 1) % 4];
            twice += (a[0] - cn) * (b[1] - ce) - (a[1] - ce) * (b[0] - cn);
        }
        if (twice < 0) twice = -twice;
        // Twice the area in hundredths: the area in thousandths is 5 x twice.
        const std::int64_t thousandths = 5 * twice;
        const std::int64_t hundredths = (thousandths + 5) / 10;
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& p : pts) rows.push_back({Typed(p[0], 1), Typed(p[1], 1)});
        const CoordinateAreaResult res = CalculateCoordinateArea(rows, 1);
        test::ExpectSameCrossingVerdict(rows);
        if (res.results[0] != Typed(hundredths, 2) + " sf" && ++failures <= 20)
            ADD_FAILURE() << rows[0].first << "," << rows[0].second << " shows " << res.results[0] << " for "
                          << Typed(thousandths, 3);
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace velmora::axis_polygons_calc_test
