// The crossing test of Area by Coordinates against an exact oracle that tests
// every pair of sides: figures on small integer grids (collinear sides,
// overlaps, corners touching sides, repeated corners, zero-length sides) typed
// near the origin, at tiny decimals and at survey coordinates, where a corner
// on another side is on it wherever the figure lies; lots with a corner on
// the middle of another side beside lots a hundredth off; and corners near
// the ends of the double range.
#include "tests/support/CalcTestSupport.h"
#include "tests/support/CrossingCalcTestSupport.h"
#include "tools/cogo/AreaByCoordinatesCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

struct Corner {
    std::int64_t n = 0, e = 0;
};

// Where a figure in whole units is typed: units of 10^-decimals, moved by a
// number of whole feet. Placed within 15 significant digits, a figure is
// typed exactly and has one verdict wherever it lies; the last placement
// types 16 digits, which the program reads to 15 as it reads every value.
struct Placement {
    int decimals;
    std::int64_t north, east;
};

constexpr Placement kPlacements[] = {{0, 0, 0},       {3, 0, 0},       {12, 0, 0},      {0, 5000000, 2000000},
                                     {3, 5000000, 2000000}, {8, 5000000, 2000000}, {9, 5000000, 2000000}};
constexpr std::size_t kExactPlacements = 6;

Rows Typed(const std::vector<Corner>& figure, const Placement& at) {
    std::int64_t scale = 1;
    for (int i = 0; i < at.decimals; ++i) scale *= 10;
    Rows rows;
    for (const Corner& c : figure)
        rows.emplace_back(test::UnitsText(c.n + at.north * scale, at.decimals),
                          test::UnitsText(c.e + at.east * scale, at.decimals));
    return rows;
}

// The figure typed at every placement: the calculation says what the oracle
// says, and where the figure is typed exactly, the same everywhere (the
// oracle, slow beside the calculation, is asked near the origin, at survey
// size and where the typed digits are more than 15). Gives the verdict near
// the origin in whole units.
test::CrossingVerdict CheckEverywhere(const std::vector<Corner>& figure) {
    const test::CrossingVerdict first = test::ExpectSameCrossingVerdict(Typed(figure, kPlacements[0]));
    for (std::size_t k = 1; k < std::size(kPlacements); ++k) {
        const Rows rows = Typed(figure, kPlacements[k]);
        if (k == 4 || k >= kExactPlacements) test::ExpectSameCrossingVerdict(rows);
        if (k < kExactPlacements) {
            const bool crossing = CalculateCoordinateArea(rows, 1).outcome == CoordinateAreaOutcome::Crossing;
            EXPECT_EQ(crossing, first == test::CrossingVerdict::Crossing) << test::CornersText(rows);
        }
    }
    return first;
}

class Figures {
public:
    explicit Figures(unsigned seed) : rng_(seed) {}
    std::int64_t Whole(std::int64_t lo, std::int64_t hi) { return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_); }

    // Corners anywhere on a small grid: mostly crossing, full of collinear and touching sides.
    std::vector<Corner> Scattered(int corners, std::int64_t grid) {
        std::vector<Corner> f;
        for (int i = 0; i < corners; ++i) f.push_back({Whole(0, grid), Whole(0, grid)});
        return f;
    }

    // Corners on a grid taken in the order of their direction from the centre:
    // mostly simple, with corners on one ray making spikes that fold back on
    // themselves or touch.
    std::vector<Corner> Starred(int corners, std::int64_t grid) {
        std::vector<Corner> f = Scattered(corners, grid);
        const double c = grid / 2.0 + 0.25;
        std::stable_sort(f.begin(), f.end(), [&](const Corner& a, const Corner& b) {
            return std::atan2(a.n - c, a.e - c) < std::atan2(b.n - c, b.e - c);
        });
        return f;
    }

    // A star changed in one place: a corner repeated, a corner moved onto
    // another corner or onto the middle of another side, or a stretch
    // travelled backwards.
    std::vector<Corner> Changed(std::vector<Corner> f) {
        const std::size_t n = f.size();
        const std::size_t i = static_cast<std::size_t>(Whole(0, static_cast<std::int64_t>(n) - 1));
        const std::size_t j = static_cast<std::size_t>(Whole(0, static_cast<std::int64_t>(n) - 1));
        switch (Whole(0, 3)) {
            case 0: f.insert(f.begin() + static_cast<std::ptrdiff_t>(i), f[i]); break;
            case 1: f[i] = f[j]; break;
            case 2: {
                const Corner a = f[j], b = f[(j + 1) % n];
                if ((a.n + b.n) % 2 == 0 && (a.e + b.e) % 2 == 0) f[i] = {(a.n + b.n) / 2, (a.e + b.e) / 2};
                break;
            }
            default: std::reverse(f.begin() + static_cast<std::ptrdiff_t>(std::min(i, j)),
                                  f.begin() + static_cast<std::ptrdiff_t>(std::max(i, j)));
        }
        return f;
    }

    // A comb of axis-parallel teeth one unit apart, a tooth touching its
    // neighbour about once in `touching` teeth, the back at most two units
    // behind (none: the back runs along the gaps between the teeth).
    std::vector<Corner> Comb(int teeth, std::int64_t touching) {
        std::vector<Corner> f;
        for (int t = 0; t < teeth; ++t) {
            const std::int64_t length = Whole(1, 6), left = 2 * t, right = left + (Whole(1, touching) == 1 ? 2 : 1);
            f.push_back({0, left});
            f.push_back({length, left});
            f.push_back({length, right});
            f.push_back({0, right});
        }
        f.push_back({-Whole(0, 2), 2 * teeth});
        f.push_back({-Whole(0, 2), 0});
        return f;
    }

private:
    std::mt19937 rng_;
};

struct Tally {
    int simple = 0, crossing = 0;
    void Add(test::CrossingVerdict v) {
        simple += v == test::CrossingVerdict::Simple;
        crossing += v == test::CrossingVerdict::Crossing;
    }
};

TEST(AreaByCoordinatesCrossing, SmallGridFiguresCrossAsTheOracleSaysWhereverTyped) {
    Figures figures(7001);
    Tally scattered, starred, changed, combs;
    for (int i = 0; i < 600; ++i) {
        const std::int64_t grid = figures.Whole(1, 6);
        scattered.Add(CheckEverywhere(figures.Scattered(static_cast<int>(figures.Whole(3, 14)), grid)));
        const std::vector<Corner> star = figures.Starred(static_cast<int>(figures.Whole(4, 40)), figures.Whole(3, 12));
        starred.Add(CheckEverywhere(star));
        changed.Add(CheckEverywhere(figures.Changed(star)));
        combs.Add(CheckEverywhere(figures.Comb(static_cast<int>(figures.Whole(2, 12)), 6)));
    }
    for (const Tally& t : {scattered, starred, changed, combs}) {
        EXPECT_GT(t.simple, 30);
        EXPECT_GT(t.crossing, 30);
    }
}

// Figures of hundreds of corners: the search splits them into many boxes.
TEST(AreaByCoordinatesCrossing, LargeFiguresCrossAsTheOracleSaysWhereverTyped) {
    Figures figures(7002);
    Tally starred, changed, combs;
    for (int i = 0; i < 40; ++i) {
        const std::vector<Corner> star =
            figures.Starred(static_cast<int>(figures.Whole(50, 300)), figures.Whole(20, 400));
        starred.Add(CheckEverywhere(star));
        changed.Add(CheckEverywhere(figures.Changed(star)));
        combs.Add(CheckEverywhere(figures.Comb(static_cast<int>(figures.Whole(20, 80)), 300)));
    }
    // A star of survey size with its notches on whole thousandths: simple,
    // and crossing once two far corners are swapped.
    std::vector<Corner> star;
    for (int i = 0; i < 2000; ++i) {
        const double a = 2 * 3.14159265358979 * i / 2000, r = i % 2 ? 400000 : 500000;
        star.push_back({std::llround(r * std::cos(a)), std::llround(r * std::sin(a))});
    }
    EXPECT_EQ(CheckEverywhere(star), test::CrossingVerdict::Simple);
    std::swap(star[10], star[1000]);
    EXPECT_EQ(CheckEverywhere(star), test::CrossingVerdict::Crossing);
    for (const Tally& t : {starred, changed, combs}) {
        EXPECT_GT(t.simple, 3);
        EXPECT_GT(t.crossing, 3);
    }
}

// Corners near the ends of the double range: the verdict is exact whatever
// the corners' sizes, and a figure that does not cross is measured or fails
// on its area.
TEST(AreaByCoordinatesCrossing, ExtremeCornersAsTheOracleSays) {
    const char* values[] = {"0", "1", "-1", "3", "1e-300", "-1e-300", "1e-310", "4e-320", "1e300", "-1e300",
                            "8e307", "-8e307", "1e12", "1e-12", "5000000.001"};
    std::mt19937 rng(7003);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(values) - 1);
    int crossing = 0, simple = 0, measured = 0;
    for (int i = 0; i < 400; ++i) {
        Rows rows;
        const int corners = 4 + static_cast<int>(rng() % 9);
        for (int k = 0; k < corners; ++k) rows.emplace_back(values[pick(rng)], values[pick(rng)]);
        const test::CrossingVerdict oracle = test::ExpectSameCrossingVerdict(rows);
        const CoordinateAreaResult r = CalculateCoordinateArea(rows, 1);
        if (oracle == test::CrossingVerdict::Simple) {
            EXPECT_TRUE(r.outcome == CoordinateAreaOutcome::Measured || r.outcome == CoordinateAreaOutcome::Fault)
                << test::CornersText(rows);
        }
        crossing += oracle == test::CrossingVerdict::Crossing;
        simple += oracle == test::CrossingVerdict::Simple;
        measured += r.outcome == CoordinateAreaOutcome::Measured;
    }
    EXPECT_GT(crossing, 20);
    EXPECT_GT(simple, 20);
    EXPECT_GT(measured, 2);
}

// Moves typed rows by whole feet: N 2,000,000 / E 6,000,000, exactly.
Rows AtSurveySize(const Rows& rows) {
    Rows moved;
    for (const auto& [n, e] : rows) {
        const auto hundredths = [](const std::string& t) { return std::llround(test::ReadNumber(t) * 100); };
        moved.emplace_back(test::UnitsText(hundredths(n) + 200000000, 2), test::UnitsText(hundredths(e) + 600000000, 2));
    }
    return moved;
}

// A lot whose second corner is the middle of its fourth side, and the same
// lot with that corner a hundredth off the side: inside the lot, where the
// area shows, or across the side, which crosses.
TEST(AreaByCoordinatesCrossing, ACornerOnAnotherSideCrossesWhereverTheLotLies) {
    struct Case {
        Rows rows;
        const char* area;  // "" for crossing sides
    };
    const Case cases[] = {
        {{{"9.17", "30.22"}, {"25.78", "-4.87"}, {"36.43", "30.26"}, {"51.56", "-9.74"}, {"0", "0"}}, ""},
        {{{"9.17", "30.22"}, {"25.79", "-4.87"}, {"36.43", "30.26"}, {"51.56", "-9.74"}, {"0", "0"}}, "890.62 sf"},
        {{{"9.17", "30.22"}, {"25.78", "-4.86"}, {"36.43", "30.26"}, {"51.56", "-9.74"}, {"0", "0"}}, "890.76 sf"},
        {{{"9.17", "30.22"}, {"25.77", "-4.87"}, {"36.43", "30.26"}, {"51.56", "-9.74"}, {"0", "0"}}, ""},
        {{{"9.17", "30.22"}, {"25.78", "-4.88"}, {"36.43", "30.26"}, {"51.56", "-9.74"}, {"0", "0"}}, ""},
        // The corner repeated: a side of no length on the fourth side.
        {{{"9.17", "30.22"}, {"25.78", "-4.87"}, {"25.78", "-4.87"}, {"36.43", "30.26"}, {"51.56", "-9.74"}, {"0", "0"}},
         ""},
        // A corner on the closing side, and a corner on a side that runs due north.
        {{{"0", "0"}, {"40.2", "10.1"}, {"80.4", "0.1"}, {"20.1", "5.05"}, {"10", "-30"}}, ""},
        {{{"0", "0"}, {"40.2", "10.1"}, {"80.4", "0.1"}, {"20.1", "5.06"}, {"10", "-30"}}, ""},
        {{{"0", "0"}, {"40.2", "10.1"}, {"80.4", "0.1"}, {"20.1", "5.04"}, {"10", "-30"}}, "529.11 sf"},
        {{{"0", "7.33"}, {"60.7", "7.33"}, {"30.35", "27.33"}, {"30.35", "7.33"}, {"30.36", "-12.1"}}, ""},
    };
    for (const Case& c : cases) {
        for (const Rows& rows : {c.rows, AtSurveySize(c.rows)}) {
            SCOPED_TRACE(test::CornersText(rows));
            const CoordinateAreaResult r = CalculateCoordinateArea(rows, 1);
            test::ExpectSameCrossingVerdict(rows);
            if (*c.area == 0) {
                EXPECT_EQ(r.outcome, CoordinateAreaOutcome::Crossing);
                EXPECT_EQ(r.status, LinesIntersectText);
                EXPECT_EQ(r.results[0], "");
            } else {
                EXPECT_EQ(r.outcome, CoordinateAreaOutcome::Measured);
                EXPECT_EQ(r.results[0], c.area);
            }
        }
    }

    // Random five-corner lots in hundredths, the second corner the exact
    // middle of the fourth side, and beside each the lot with that corner a
    // hundredth off in North or East.
    std::mt19937 rng(7004);
    std::uniform_int_distribution<std::int64_t> coordinate(-5000, 5000);
    int onSide = 0, offMeasured = 0;
    for (int i = 0; i < 1200; ++i) {
        Corner c[5];
        for (Corner& k : c) k = {coordinate(rng), coordinate(rng)};
        c[3] = {2 * (c[3].n / 2), 2 * (c[3].e / 2)};
        c[4] = {2 * (c[4].n / 2), 2 * (c[4].e / 2)};
        c[1] = {(c[3].n + c[4].n) / 2, (c[3].e + c[4].e) / 2};
        const std::vector<Corner> lot(std::begin(c), std::end(c));
        std::vector<Corner> off = lot;
        (i % 2 ? off[1].n : off[1].e) += i % 4 < 2 ? 1 : -1;
        for (const Placement at : {Placement{2, 0, 0}, Placement{2, 2000000, 6000000}}) {
            onSide += test::ExpectSameCrossingVerdict(Typed(lot, at)) == test::CrossingVerdict::Crossing;
            const Rows offRows = Typed(off, at);
            if (test::ExpectSameCrossingVerdict(offRows) == test::CrossingVerdict::Simple) {
                const CoordinateAreaResult r = CalculateCoordinateArea(offRows, 1);
                EXPECT_EQ(r.outcome, CoordinateAreaOutcome::Measured) << test::CornersText(offRows);
                offMeasured += r.outcome == CoordinateAreaOutcome::Measured;
            }
        }
    }
    // Only a lot whose first or third corner lies on the fourth side's line too escapes.
    EXPECT_GE(onSide, 2390);
    EXPECT_GT(offMeasured, 300);
}

}  // namespace
}  // namespace velmora
