// Intersect Cross-Sections held to an integer oracle: flat ground under a
// flat template in cut and in fill, with side slopes, depths and widths in
// hundredths, so the crossings are exact decimals and the areas exact halves
// of the shown tenth as often as not; and a crowned template whose crown lies
// exactly on the ground, wherever the elevations lie.
#include "tools/earthwork/IntersectCrossSectionsCalc.h"

#include "frame/core/TypedDecimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

double Of(std::int64_t units, int decimals) { return Decimal::Exact(units, -decimals).ToDouble(); }

// Tenths of an area of units 1e-7, as the totals show it: a fill's half
// up, a cut's half toward zero.
std::string Tenths(std::int64_t area7, bool cut) {
    std::int64_t q = area7 / 1000000;
    const std::int64_t rem = area7 % 1000000;
    if (rem > 500000 || (rem == 500000 && !cut)) ++q;
    return Decimal::Exact(q, -1).Text().find('.') == std::string::npos ? Decimal::Exact(q, -1).Text() + ".0"
                                                                       : Decimal::Exact(q, -1).Text();
}

TEST(CrossSectionHalves, FlatTemplatesInCutAndFill) {
    std::mt19937_64 rng(6606);
    int failures = 0, ties = 0;
    for (int k = 0; k < 3000; ++k) {
        const bool cut = k % 2 == 0;
        const std::int64_t ground = 1000 + static_cast<std::int64_t>(rng() % 990000);  // hundredths
        // Depth in hundredths; whole in every third case, where one area in
        // twenty is an exact half tenth.
        std::int64_t h = 1 + static_cast<std::int64_t>(rng() % 800);
        if (k % 3 == 0) h = 100 * (1 + h % 8);
        const std::int64_t a = 1 + static_cast<std::int64_t>(rng() % 2000);             // half width, hundredths
        const std::int64_t s1 = 1 + static_cast<std::int64_t>(rng() % 300), s2 = 1 + static_cast<std::int64_t>(rng() % 300);
        const std::int64_t x0 = static_cast<std::int64_t>(rng() % 200001) - 100000;  // hundredths
        const std::int64_t control = cut ? ground - h : ground + h;
        if (control > 999999 || control < 0) continue;
        const XsEntries entries{Of(cut ? s1 : 100, 2), Of(cut ? 100 : s1, 2), Of(cut ? s2 : 100, 2),
                                Of(cut ? 100 : s2, 2), Of(control, 2)};
        if (CheckCrossSectionEntries(entries)) continue;
        const std::vector<XsPoint> groundPoints = {{Of(x0 - 6000, 2), Of(ground, 2)}, {Of(x0, 2), Of(ground, 2)},
                                                   {Of(x0 + 6000, 2), Of(ground, 2)}};
        const std::vector<XsPoint> design = {{Of(x0 - a, 2), 0}, {Of(x0 + a, 2), 0}};
        // The crossings a + s h from the centre, in 1e-4.
        const std::int64_t left = (x0 - a) * 100 - s1 * h, right = (x0 + a) * 100 + s2 * h;
        if (left <= (x0 - 6000) * 100 || right >= (x0 + 6000) * 100) continue;
        const XsSolution sol = SolveCrossSections(entries, groundPoints, design);
        const std::int64_t area7 = 2000 * a * h + 5 * (s1 + s2) * h * h;
        if (area7 % 1000000 == 500000) ++ties;
        const std::string want = Tenths(area7, cut);
        const std::string got = cut ? sol.cutText : sol.fillText;
        const bool crossings = sol.crossings.size() == 2 &&
                               Decimal::Of(sol.crossings[0].x) == Decimal::Exact(left, -4) &&
                               Decimal::Of(sol.crossings[1].x) == Decimal::Exact(right, -4) &&
                               Decimal::Of(sol.crossings[0].y) == Decimal::Exact(ground, -2) &&
                               Decimal::Of(sol.crossings[1].y) == Decimal::Exact(ground, -2);
        if ((sol.outcome != XsOutcome::Intersected || got != want || !crossings) && ++failures <= 20)
            ADD_FAILURE() << (cut ? "cut" : "fill") << " ground " << Decimal::Exact(ground, -2).Text() << " control "
                          << Decimal::Exact(control, -2).Text() << " half width " << Decimal::Exact(a, -2).Text()
                          << " slopes " << Decimal::Exact(s1, -2).Text() << "/" << Decimal::Exact(s2, -2).Text()
                          << " at " << Decimal::Exact(x0, -2).Text() << ": " << got << " for " << want << ", "
                          << sol.crossings.size() << " crossings"
                          << (sol.crossings.empty() ? "" : " first at " + Decimal::Of(sol.crossings[0].x).Text());
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(ties, 20);
}

// Crossings near the centre line were worked as a sum that cancels:
// 4.61 less 1.21 x 4.02 gave -0.254199999999999 for -0.2542, and a crossing
// at an exact half of the shown tenth could then go either way.
TEST(CrossSectionHalves, CrossingsNearZeroKeepTheirDecimals) {
    struct Case {
        double ground, control, left, right, slope1, slope2;
        double crossing;  // the first crossing, exactly
    };
    const Case cases[] = {
        {7528.98, 7533, 4.61, 20.57, 1.21, 0.8, -0.2542},
        {100, 101.5, 1.25, 10, 2.5, 1, -2.5},
        {100, 98.5, 0.5, 10, 0.5, 1, -0.25},
        {3524.92, 3530.44, -36.78, -10.96, 0.44, 2.03, -39.2088},
    };
    for (const Case& c : cases) {
        const bool cut = c.control < c.ground;
        const XsEntries entries{cut ? c.slope1 : 1, cut ? 1 : c.slope1, cut ? c.slope2 : 1, cut ? 1 : c.slope2,
                                c.control};
        const XsSolution sol = SolveCrossSections(entries, {{-100, c.ground}, {100, c.ground}}, {{c.left, 0}, {c.right, 0}});
        ASSERT_EQ(sol.crossings.size(), 2u) << c.crossing;
        EXPECT_EQ(Decimal::Of(sol.crossings[0].x), Decimal::Of(c.crossing)) << Decimal::Of(sol.crossings[0].x).Text();
    }
}

// A crowned template whose crown, control elevation plus its rise, is exactly
// the ground's elevation: the crown is a crossing, between two cut areas.
TEST(CrossSectionHalves, ACrownExactlyOnTheGround) {
    std::mt19937_64 rng(6607);
    int failures = 0;
    for (int k = 0; k < 2000; ++k) {
        const std::int64_t control = static_cast<std::int64_t>(rng() % 999000);  // hundredths
        const std::int64_t rise = 1 + static_cast<std::int64_t>(rng() % 900);
        const std::int64_t ground = control + rise;
        const std::int64_t x0 = static_cast<std::int64_t>(rng() % 20001) - 10000;
        const XsEntries entries{1.5, 1.5, 1.5, 1.5, Of(control, 2)};
        if (CheckCrossSectionEntries(entries)) continue;
        const std::vector<XsPoint> groundPoints = {{Of(x0 - 6000, 2), Of(ground, 2)}, {Of(x0 + 6000, 2), Of(ground, 2)}};
        const std::vector<XsPoint> design = {{Of(x0 - 2000, 2), 0}, {Of(x0, 2), Of(rise, 2)}, {Of(x0 + 2000, 2), 0}};
        const XsSolution sol = SolveCrossSections(entries, groundPoints, design);
        // Each half: 20 x rise / 2 under the crown's slope and 1.5 rise^2 / 2 under the side slope, in 1e-4.
        const std::int64_t half4 = 1000 * rise + 75 * rise * rise / 100;
        const bool ok = sol.outcome == XsOutcome::Intersected && sol.crossings.size() == 3 &&
                        Decimal::Of(sol.crossings[1].x) == Decimal::Exact(x0, -2) &&
                        Decimal::Of(sol.crossings[1].y) == Decimal::Exact(ground, -2);
        if (!ok && ++failures <= 20)
            ADD_FAILURE() << "control " << Decimal::Exact(control, -2).Text() << " rise "
                          << Decimal::Exact(rise, -2).Text() << " at " << Decimal::Exact(x0, -2).Text() << ": "
                          << sol.crossings.size() << " crossings, cut " << sol.cutText << " (each half about "
                          << Decimal::Exact(half4, -4).Text() << ")";
    }
    EXPECT_EQ(failures, 0);
}

// The same on sloping ground, the crown inside a ground segment: ground rising
// 0.01 a unit, the crown's elevation exactly the ground's at its offset.
TEST(CrossSectionHalves, ACrownExactlyOnSlopingGround) {
    std::mt19937_64 rng(6611);
    int failures = 0;
    for (int k = 0; k < 2000; ++k) {
        const std::int64_t ground = 1000 + static_cast<std::int64_t>(rng() % 900000);  // hundredths at the left end
        const std::int64_t x0 = static_cast<std::int64_t>(rng() % 20001) - 10000;     // hundredths
        const std::int64_t t = static_cast<std::int64_t>(rng() % 5001) - 2500;  // the crown from x0, within the ground
        // The ground at the crown in 1e-4: 0.01 a unit from the left end at x0 - 60.
        const std::int64_t atCrown = ground * 100 + (t + 6000);
        const std::int64_t control = (atCrown - 2500 - static_cast<std::int64_t>(rng() % 50000)) / 100;  // hundredths
        const std::int64_t rise = atCrown - control * 100;                                               // 1e-4
        const XsEntries entries{2, 2, 2, 2, Of(control, 2)};
        if (CheckCrossSectionEntries(entries)) continue;
        const std::vector<XsPoint> groundPoints = {{Of(x0 - 6000, 2), Of(ground, 2)},
                                                   {Of(x0 + 6000, 2), Of(ground * 100 + 12000, 4)}};
        const std::vector<XsPoint> design = {
            {Of(x0 + t - 2000, 2), 0}, {Of(x0 + t, 2), Of(rise, 4)}, {Of(x0 + t + 2000, 2), 0}};
        const XsSolution sol = SolveCrossSections(entries, groundPoints, design);
        const bool ok = sol.outcome == XsOutcome::Intersected && sol.crossings.size() == 3 &&
                        Decimal::Of(sol.crossings[1].x) == Decimal::Exact(x0 + t, -2) &&
                        Decimal::Of(sol.crossings[1].y) == Decimal::Exact(atCrown, -4);
        if (!ok && ++failures <= 20)
            ADD_FAILURE() << "ground " << Decimal::Exact(ground, -2).Text() << " control "
                          << Decimal::Exact(control, -2).Text() << " crown " << Decimal::Exact(x0 + t, -2).Text()
                          << " rise " << Decimal::Exact(rise, -4).Text() << ": " << sol.crossings.size()
                          << " crossings, outcome " << static_cast<int>(sol.outcome);
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace velmora
