// Curb Radius Grades held to an oracle that works the layout on exact
// ratios: random returns of typed decimals in both systems, near 0+00 and at
// survey stations, elevations near the datum and far above it, grades that
// nearly cancel. Every cell and curb elevation is the exact figure rounded
// once, a half away from zero; hundreds of them are exact halves.
#include "tools/vertical/CurbRadiusGradesCalc.h"

#include "CalcTestSupport.h"
#include "CurbReturnCalcTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

using test::CurbReturnOracle;
using test::Ratio;

TEST(CurbReturnHalves, RandomReturnsShowTheirExactFigures) {
    std::mt19937_64 rng(9071);
    const auto pick = [&](std::int64_t lo, std::int64_t hi) {
        return lo + static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(hi - lo + 1));
    };
    int compared = 0, halves = 0;
    for (int k = 0; k < 1000; ++k) {
        const int system = 1 + k % 2;
        const int decimals = system == 1 ? 2 : 3;
        // In thousandths: the PC near 0+00 or at survey size, a return of
        // 3 to 200, elevations near the datum or in the thousands; grades in
        // hundredths of a percent, the ending one often near the beginning one.
        const std::int64_t pc = (k % 4 < 2 ? 0 : pick(1000000, 9000000) * 1000) + pick(0, 3000000);
        const std::int64_t length = pick(3000, 200000) / (k % 3 == 0 ? 1 : 10) * (k % 3 == 0 ? 1 : 10);
        const std::int64_t elevation = k % 3 == 2 ? pick(100000, 5000000) : pick(-3000, 3000);
        // Grades in thousandths of a percent.
        const std::int64_t g1 = pick(-25000, 25000) / (k % 2 ? 1 : 10) * (k % 2 ? 1 : 10);
        const std::int64_t g2 = k % 5 < 2 ? g1 + pick(-500, 500) : pick(-25000, 25000);
        // The PT on a chord grade between the two, mostly, in hundred-thousandths.
        const std::int64_t chord = k % 7 == 0 ? pick(-25000, 25000) : std::min(g1, g2) + pick(0, std::abs(g1 - g2));
        const std::int64_t ptElevation = elevation * 100 + length * chord / 10000;
        const bool allow = k % 4 == 3;

        const std::string texts[] = {test::UnitsText(pc, 3),     test::UnitsText(elevation, 3),
                                     test::UnitsText(g1, 3),     test::UnitsText(length, 3),
                                     test::UnitsText(ptElevation, 5), test::UnitsText(g2, 3)};
        CurbRadiusGradesInput in;
        in.beginStation = test::ReadNumber(texts[0]);
        in.beginElevation = test::ReadNumber(texts[1]);
        in.beginGrade = test::ReadNumber(texts[2]);
        in.length = test::ReadNumber(texts[3]);
        in.endElevation = test::ReadNumber(texts[4]);
        in.endGrade = test::ReadNumber(texts[5]);
        in.allowShortCurves = allow;
        in.system = system;
        std::string where = "system " + std::to_string(system) + (allow ? " allowed" : "");
        for (const std::string& t : texts) where += " " + t;
        SCOPED_TRACE(where);

        const CurbRadiusGradesResult r = CalculateCurbRadiusGrades(in);
        try {
            const CurbReturnOracle oracle({Ratio::OfText(texts[0]), Ratio::OfText(texts[1]), Ratio::OfText(texts[2]),
                                           Ratio::OfText(texts[3]), Ratio::OfText(texts[4]), Ratio::OfText(texts[5]),
                                           allow, system});
            const std::array<Ratio, 9> profile = oracle.Profile();
            if (oracle.Refused()) {
                EXPECT_EQ(r.status, std::string(CurbShortCurveText) + (system == 1 ? "10" : "3"));
                continue;
            }
            ASSERT_TRUE(r.solved) << r.status;
            ASSERT_EQ(static_cast<int>(r.layout), static_cast<int>(oracle.LayoutOf()));
            const std::array<std::string, 13>* columns[] = {&r.column1, &r.column2};
            for (std::size_t c = 0; c < 2; ++c) {
                if (c >= oracle.Curves().size()) {
                    EXPECT_EQ(*columns[c], (std::array<std::string, 13>{})) << "column " << c + 1;
                    continue;
                }
                const auto values = oracle.Column(oracle.Curves()[c]);
                for (std::size_t row = 0; row < 13; ++row) {
                    EXPECT_EQ((*columns[c])[row], oracle.CellText(static_cast<int>(row), values[row]))
                        << "column " << c + 1 << " row " << row;
                    if (values[row] && !CurbReturnOracle::IsStationCell(static_cast<int>(row)))
                        halves += test::IsHalf(*values[row], decimals);
                }
            }
            for (std::size_t p = 0; p < 9; ++p) {
                EXPECT_EQ(r.profileElevations[p], test::ShownText(profile[p], decimals)) << "curb point " << p;
                halves += test::IsHalf(profile[p], decimals);
            }
            ++compared;
        } catch (const test::RatioOverflow&) {
            // Beyond the oracle's 128 bits: not compared.
        } catch (const std::domain_error&) {
            // A layout that divides by zero fails in the window too.
            EXPECT_FALSE(r.solved);
        }
    }
    EXPECT_GT(compared, 900);
    EXPECT_GT(halves, 300);
}

}  // namespace
}  // namespace velmora
