// The crossing test of Area by Coordinates searches only the pairs of sides
// whose boxes meet; on every figure it must say what testing every pair says:
// figures on small integer grids (collinear sides, overlaps, corners touching
// sides, repeated corners, zero-length sides), near the origin, at tiny
// decimals and at survey coordinates, and figures whose arithmetic fails.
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
// number of whole feet.
struct Placement {
    int decimals;
    std::int64_t north, east;
};

constexpr Placement kPlacements[] = {{0, 0, 0},         {3, 0, 0},       {12, 0, 0},
                                     {0, 5000000, 2000000}, {3, 5000000, 2000000}, {9, 5000000, 2000000}};

Rows Typed(const std::vector<Corner>& figure, const Placement& at) {
    std::int64_t scale = 1;
    for (int i = 0; i < at.decimals; ++i) scale *= 10;
    Rows rows;
    for (const Corner& c : figure)
        rows.emplace_back(test::UnitsText(c.n + at.north * scale, at.decimals),
                          test::UnitsText(c.e + at.east * scale, at.decimals));
    return rows;
}

// The figure typed at every placement: the search says what every pair says,
// and the window's outcome follows. Gives the verdicts near the origin in whole units.
test::CrossingVerdict CheckEverywhere(const std::vector<Corner>& figure) {
    test::CrossingVerdict first = test::CrossingVerdict::Fails;
    bool firstDone = false;
    for (const Placement& at : kPlacements) {
        const Rows rows = Typed(figure, at);
        const test::CrossingVerdict v = test::ExpectSameCrossingVerdict(rows);
        const CoordinateAreaResult r = CalculateCoordinateArea(rows, 1);
        EXPECT_EQ(r.outcome == CoordinateAreaOutcome::Crossing, v == test::CrossingVerdict::Crossing)
            << static_cast<int>(r.outcome) << " " << r.status << " for" << [&] {
                   std::string corners;
                   for (const auto& [north, east] : rows) corners += " (" + north + ", " + east + ")";
                   return corners;
               }();
        if (!firstDone) first = v;
        firstDone = true;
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

TEST(AreaByCoordinatesCrossing, SmallGridFiguresEveryPairAndTheSearchAgree) {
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
TEST(AreaByCoordinatesCrossing, LargeFiguresEveryPairAndTheSearchAgree) {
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

// Corners near the ends of the double range: a crossing point can overflow,
// and the first pair in order that fails or crosses decides, as before.
TEST(AreaByCoordinatesCrossing, ExtremeCornersFailOrCrossAsEveryPairDoes) {
    const char* values[] = {"0", "1", "-1", "3", "1e-300", "-1e-300", "1e-310", "4e-320", "1e300", "-1e300",
                            "8e307", "-8e307", "1e12", "1e-12", "5000000.001"};
    std::mt19937 rng(7003);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(values) - 1);
    int fails = 0, crossing = 0, simple = 0;
    for (int i = 0; i < 4000; ++i) {
        Rows rows;
        const int corners = 4 + static_cast<int>(rng() % 21);
        for (int k = 0; k < corners; ++k) rows.emplace_back(values[pick(rng)], values[pick(rng)]);
        const std::optional<std::vector<PlaneSegment>> sides = test::CoordinateAreaSides(rows);
        if (!sides) continue;
        const auto [oracle, search] = test::BothVerdicts(*sides);
        EXPECT_EQ(test::VerdictName(search), test::VerdictName(oracle)) << "figure " << i;
        fails += oracle == test::CrossingVerdict::Fails;
        crossing += oracle == test::CrossingVerdict::Crossing;
        simple += oracle == test::CrossingVerdict::Simple;
    }
    EXPECT_GT(fails, 20);
    EXPECT_GT(crossing, 20);
    EXPECT_GT(simple, 20);
}

}  // namespace
}  // namespace velmora
