// Vertical Curves at exact halves, held to an integer oracle: grades in
// hundredths of a percent, stations, lengths and elevations in thousandths,
// near 0+00 and at survey-size stations. The correction at the PI, the BVC's
// and EVC's elevations, and the elevation at stations along the curve round
// at the shown hundredth and thousandth as the exact figures do.
#include "tools/vertical/VerticalCurvesCalc.h"

#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace velmora {
namespace {

using i128 = __int128;

double Of(std::int64_t units, int decimals) { return Decimal::Exact(units, -decimals).ToDouble(); }

// num / den rounded to the given decimals, a half up (num, den > 0).
std::int64_t Rounded(i128 num, i128 den, int decimals) {
    for (int k = 0; k < decimals; ++k) num *= 10;
    const i128 q = num / den, rem = num % den;
    return static_cast<std::int64_t>(2 * rem >= den ? q + 1 : q);
}

std::string Text(i128 num, i128 den) {
    return Decimal::Exact(Rounded(num, den, 6), -6).Text();
}

TEST(VerticalCurveHalves, FiguresRoundAsTheirExactValues) {
    std::mt19937_64 rng(6605);
    int failures = 0, ties = 0;
    for (int k = 0; k < 20000; ++k) {
        const std::int64_t g1 = static_cast<std::int64_t>(rng() % 5001) - 2500;  // hundredths of a percent
        const std::int64_t g2 = static_cast<std::int64_t>(rng() % 5001) - 2500;
        const std::int64_t L = 1000 * (1 + static_cast<std::int64_t>(rng() % 2000)) / (k % 3 == 0 ? 8 : 1);
        const std::int64_t pi = (k % 2 ? 5000000000 : 100000) + static_cast<std::int64_t>(rng() % 10000000);
        const std::int64_t piElev = 100000 + static_cast<std::int64_t>(rng() % 5000000);  // thousandths
        if (L == 0) continue;
        const VerticalCurve c = SolveVerticalCurve({Of(pi, 3), Of(piElev, 3), Of(g1, 2), Of(g2, 2), Of(L, 3)});
        // All in units of 1e-7 over 2L (thousandths): g d = g[1e-4] d[1e-3].
        const i128 twoL = 2 * static_cast<i128>(L);
        auto elevationNum = [&](i128 d) {  // d in thousandths from the BVC; over twoL, units 1e-7
            return static_cast<i128>(piElev) * 10000 * twoL - static_cast<i128>(g1) * L * L +
                   twoL * g1 * d + static_cast<i128>(g2 - g1) * d * d;
        };
        auto check = [&](const char* what, double got, i128 num, i128 den) {
            // den in units of 1e-7 figures.
            den *= 10000000;
            for (const int decimals : {2, 3}) {
                const bool negative = num < 0;
                const i128 a = negative ? -num : num;
                // A half away from zero on the size, as shown figures round.
                const std::int64_t want = Rounded(a, den, decimals) * (negative ? -1 : 1);
                const Decimal shown = Decimal::Of(RoundHalfAway(got, decimals));
                if (shown != Decimal::Exact(want, -decimals) && ++failures <= 20)
                    ADD_FAILURE() << what << " g1 " << g1 << " g2 " << g2 << " L " << L << " PI " << pi << " elev "
                                  << piElev << ": " << Decimal::Of(got).Text() << " for " << (negative ? "-" : "")
                                  << Text(a, den);
            }
        };
        // e = (g2 - g1) L / 8: (g2 - g1)[1e-4] L[1e-3] / 8 in 1e-7.
        const i128 e = static_cast<i128>(g2 - g1) * L;
        if ((e * 1000 % 8 == 0) && (e * 1000 / 8) % 10 == 5) ++ties;
        check("correction", c.correction, e, 8);
        check("BVC elevation", c.bvcElevation, elevationNum(0), twoL);
        check("EVC elevation", CurveElevation(c, c.evc), elevationNum(L), twoL);
        const std::int64_t d = static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(L + 1));
        // The station d past the BVC, PI - L/2 + d, exactly.
        const double x = (Decimal::Exact(2 * (pi + d) - L, -3) * Decimal::Exact(5, -1)).ToDouble();
        check("elevation", CurveElevation(c, x), elevationNum(d), twoL);
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(ties, 100);
}

}  // namespace
}  // namespace velmora
