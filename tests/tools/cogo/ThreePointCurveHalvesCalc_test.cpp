// A circle through three typed points is worked from their differences on the
// decimals: the same circle near the origin and at survey coordinates shows
// the same figures, a true half of the thousandth going away from zero.
#include "CalcTestSupport.h"
#include "tools/cogo/ThreePointCurveCalc.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>

using namespace velmora;

TEST(ThreePointCurveHalves, CircleOnADiameterOfExactHalves) {
    struct Case {
        // The 2nd point lies a diameter from the 1st along north; the 3rd on
        // the circle (3-4-5 of the diameter).
        double diameter, thirdN, thirdE;
        const char* radius;
    };
    const Case cases[] = {{1.001, 0.36036, 0.48048, "0.501"},
                          {2.003, 0.72108, 0.96144, "1.002"},
                          {10.005, 3.6018, 4.8024, "5.003"}};
    for (const Case& c : cases) {
        for (const auto& [n0, e0] : {std::pair{0.0, 0.0}, std::pair{5000000.0, 2000000.0}, std::pair{1000.0, 1000.0}}) {
            std::string t[6];
            const double v[6] = {n0, e0, n0 + c.diameter, e0, n0 + c.thirdN, e0 + c.thirdE};
            for (int i = 0; i < 6; ++i) t[i] = test::FixedText(v[i], 5);
            SCOPED_TRACE(t[0] + " " + t[1]);
            const ThreePointCurveResult r = CalculateThreePointCurve({{t[0], t[1], t[2], t[3], t[4], t[5]}});
            ASSERT_TRUE(r.solved) << r.status;
            EXPECT_EQ(r.texts[2], c.radius);
            EXPECT_EQ(r.texts[0], test::FixedText(n0 + c.diameter / 2 + 0.0001, 3));
        }
    }
}

// The centre is a ratio of the typed decimals, worked as one division: placed
// as the 1st point plus an offset worked in binary it cancelled, and a centre
// exactly at 318.2875 showed 318.287. Here the radius is a true half too.
TEST(ThreePointCurveHalves, ACentreOnAHalfRoundsAsAHalfWhereverPlaced) {
    for (const auto& [n0, e0] : {std::pair{0LL, 0LL}, std::pair{5000000LL, 2000000LL}}) {
        SCOPED_TRACE(n0);
        // The points in ten-thousandths, moved by whole units.
        const long long points[6] = {60138118, 184675498, 98108280, 108735174, 79123199, 165690417};
        std::array<std::string, 6> t;
        for (int i = 0; i < 6; ++i) t[i] = test::UnitsText(points[i] + (i % 2 == 0 ? n0 : e0) * 10000, 4);
        const ThreePointCurveResult r = CalculateThreePointCurve({t});
        ASSERT_TRUE(r.solved) << r.status;
        EXPECT_EQ(r.texts[0], test::UnitsText(318288 + n0 * 1000, 3));
        EXPECT_EQ(r.texts[1], test::UnitsText(10873517 + e0 * 1000, 3));
        EXPECT_EQ(r.texts[2], "9492.541");
    }
}

// Circles with their centres on exact halves of the thousandth, through
// three of the lattice points of a Pythagorean triple around the centre,
// near the origin and at survey coordinates: the figures an integer oracle
// gives, a half going up.
TEST(ThreePointCurveHalves, CentresOnHalvesAgainstAnIntegerOracle) {
    const int triples[][3] = {{3, 4, 5}, {5, 12, 13}, {8, 15, 17}, {7, 24, 25}, {20, 21, 29}};
    std::mt19937_64 random(70);
    const auto whole = [&](long long lo, long long hi) {
        return std::uniform_int_distribution<long long>(lo, hi)(random);
    };
    // Ten-thousandths to the shown thousandths, a half up (every value here is positive).
    const auto shown = [](long long units) { return test::UnitsText((units + 5) / 10, 3); };
    for (int i = 0; i < 300; ++i) {
        const auto& tr = triples[whole(0, 4)];
        // The centre at x.xxx5, the scale a whole number of ten-thousandths.
        const long long cn = whole(0, 99999999) * 10 + 5, ce = whole(0, 99999999) * 10 + 5;
        const long long k = whole(1, 20000);
        const long long a = tr[0] * k, b = tr[1] * k, c = tr[2] * k;
        const long long around[12][2] = {{a, b},  {b, a},  {-a, b}, {-b, a}, {a, -b}, {b, -a},
                                         {-a, -b}, {-b, -a}, {c, 0},  {0, c},  {-c, 0}, {0, -c}};
        int pick[3] = {static_cast<int>(whole(0, 11)), 0, 0};
        do pick[1] = static_cast<int>(whole(0, 11)); while (pick[1] == pick[0]);
        do pick[2] = static_cast<int>(whole(0, 11)); while (pick[2] == pick[0] || pick[2] == pick[1]);
        for (const auto& [n0, e0] : {std::pair{0LL, 0LL}, std::pair{50000000000LL, 20000000000LL}}) {
            // Kept positive, so the oracle's half goes up as the frame's does,
            // and on a half: moved by whole thousandths.
            const long long lift = (c + 9) / 10 * 10;
            const long long N = cn + lift + n0, E = ce + lift + e0;
            ASSERT_EQ(N % 10, 5);
            std::array<std::string, 6> t;
            for (int p = 0; p < 3; ++p) {
                t[2 * p] = test::UnitsText(N + around[pick[p]][0], 4);
                t[2 * p + 1] = test::UnitsText(E + around[pick[p]][1], 4);
            }
            SCOPED_TRACE(t[0] + " " + t[1] + " " + t[2] + " " + t[3] + " " + t[4] + " " + t[5]);
            const ThreePointCurveResult r = CalculateThreePointCurve({t});
            ASSERT_TRUE(r.solved) << r.status;
            EXPECT_EQ(r.texts[0], shown(N));
            EXPECT_EQ(r.texts[1], shown(E));
            EXPECT_EQ(r.texts[2], shown(c));
        }
    }
}
