// A circle through three typed points is worked from their differences on the
// decimals: the same circle near the origin and at survey coordinates shows
// the same figures, a true half of the thousandth going away from zero.
#include "tools/cogo/ThreePointCurveCalc.h"

#include <gtest/gtest.h>

#include <cstdio>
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
            char t[6][40];
            const double v[6] = {n0, e0, n0 + c.diameter, e0, n0 + c.thirdN, e0 + c.thirdE};
            for (int i = 0; i < 6; ++i) std::snprintf(t[i], sizeof t[i], "%.5f", v[i]);
            SCOPED_TRACE(std::string(t[0]) + " " + t[1]);
            const ThreePointCurveResult r = CalculateThreePointCurve({{t[0], t[1], t[2], t[3], t[4], t[5]}});
            ASSERT_TRUE(r.solved) << r.status;
            EXPECT_EQ(r.texts[2], c.radius);
            char centreN[40];
            std::snprintf(centreN, sizeof centreN, "%.3f", n0 + c.diameter / 2 + 0.0001);
            EXPECT_EQ(r.texts[0], centreN);
        }
    }
}
