// Figures worked from typed elevations and stations are decided on their
// decimals: the same problem near the origin and at survey size shows the
// same figures, and a true half goes by the window's rounding.
#include "CalcTestSupport.h"
#include "tools/earthwork/ContoursCalc.h"
#include "tools/earthwork/VolumesCalc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace velmora;

TEST(ContoursHalves, DistancesOfContoursAreExactHalvesWhereverTheGroundLies) {
    // Each odd contour lies 0.005, 0.015, ... from the low point: away from zero.
    const std::vector<std::string> distances = {"0.00", "0.01", "0.01", "0.02", "0.02", "0.03",
                                                "0.03", "0.04", "0.04", "0.05", "0.05"};
    for (const auto& [low, high] : {std::pair{"100", "101"}, std::pair{"5000", "5001"}, std::pair{"0.5", "1.5"},
                                    std::pair{"-5001", "-5000"}}) {
        SCOPED_TRACE(low);
        const ContourSolution s = CalculateContours({low, high, "0.05", "0.1"}, 1);
        ASSERT_EQ(s.outcome, ContourOutcome::Listed);
        ASSERT_EQ(s.rows.size(), distances.size());
        for (size_t i = 0; i < distances.size(); ++i) EXPECT_EQ(s.rows[i][1], distances[i]) << i;
    }
}

// Contours below and above the datum at an interval of 0.075, every one a
// whole multiple of it: those on a half of the hundredth show the digit away
// from zero, also where the multiple is near 0 and the low point far below.
// (Added up in binary from the first contour, -0.525 showed -0.52 and -0.075
// showed -0.07.) Expected elevations from the multiples in whole
// thousandths, near the datum and at survey elevations.
TEST(ContoursHalves, ContoursOnAHalfShowTheDigitAwayFromZeroWhereverTheyLie) {
    struct Case {
        std::int64_t low, high;  // thousandths
        const char* distance;
    };
    const Case cases[] = {{-42940, 101, "403.17"}, {-3001, 20304, "252.64"}, {5283417, 5291060, "120.5"},
                          {-7000, 0, "70"}};
    const std::int64_t interval = 75;
    for (const Case& c : cases) {
        const std::string low = test::UnitsText(c.low, 3), high = test::UnitsText(c.high, 3);
        SCOPED_TRACE(low + " to " + high);
        const ContourSolution s = CalculateContours({low, high, c.distance, "0.075"}, 1);
        ASSERT_EQ(s.outcome, ContourOutcome::Listed);
        // The low point, the multiples strictly between the ends, the high
        // point: thousandths shown to the hundredth, a half away from zero.
        const auto shown = [](std::int64_t thousandths) {
            return test::UnitsText((thousandths + (thousandths < 0 ? -5 : 5)) / 10, 2);
        };
        std::vector<std::string> expected = {shown(c.low)};
        std::int64_t j = c.low / interval;
        if (j * interval > c.low) --j;
        for (++j; j * interval < c.high; ++j) expected.push_back(shown(j * interval));
        expected.push_back(shown(c.high));
        ASSERT_EQ(s.rows.size(), expected.size());
        int halves = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(s.rows[i][0], expected[i]) << "row " << i;
            halves += (i > 0 && i + 1 < expected.size() && s.rows[i][0].back() != '0');
        }
        EXPECT_GT(halves, 0);
    }
}

namespace {

VolSolution Volume(const std::string& first, const std::string& second, const char* area1, const char* area2,
                   int system, const char* swell = "0") {
    const std::vector<VolCellRow> rows = {{first, area1, "0"}, {second, area2, "0"}};
    return CalculateVolumes({first, "0", "0", swell}, rows, system);
}

}  // namespace

TEST(VolumesHalves, VolumeBetweenStationsIsTheDecimalOne) {
    struct Case {
        double length;
        const char *area1, *area2;
        int system;
        const char* volume;
    };
    // Every volume is a true half of its tenth: it goes to the even tenth.
    const Case cases[] = {{0.3, "0.6", "0.4", 2, "0.2"},  {0.7, "0.6", "0.4", 2, "0.4"},
                          {10.1, "1", "0", 2, "5.0"},      {1.1, "0.6", "0.4", 2, "0.6"},
                          {2.7, "0.5", "0.5", 1, "0.0"},   {8.1, "0.5", "0.5", 1, "0.2"}};
    for (const Case& c : cases) {
        for (const double base : {100.0, 1000000.0, 5000000.0}) {
            const std::string first = test::FixedText(base, 1), second = test::FixedText(base + c.length, 1);
            SCOPED_TRACE(first + " to " + second);
            const VolSolution s = Volume(first, second, c.area1, c.area2, c.system);
            ASSERT_EQ(s.outcome, VolOutcome::Computed);
            ASSERT_EQ(s.writes.size(), 2u);
            EXPECT_EQ(s.writes[1].cells[0].value_or("?"), c.volume);
        }
    }
}

TEST(VolumesHalves, SwellOfATenthIsADecimalProduct) {
    // 0.5 swollen by 10% is 0.55, to the even tenth 0.6; 2.5 by 1% is 2.525 (2.5).
    EXPECT_EQ(Volume("1000000", "1000001", "1", "0", 2, "10").writes[1].cells[1].value_or("?"), "0.6");
    EXPECT_EQ(Volume("1000000", "1000005", "1", "0", 2, "1").writes[1].cells[1].value_or("?"), "2.5");
}

// A beginning balance typed to the hundredth makes the mass balance a half of
// its shown tenth as often as not: the balance is the typed decimal plus the
// shown tenths, summed exactly, and a half goes away from zero. (Summed in
// binary, each of these fell to the lower tenth.) The same cross-sections at
// survey stations give the same balances.
TEST(VolumesHalves, MassBalanceFromTypedHundredthsIsTheDecimalSum) {
    struct Case {
        const char *balance, *shrinkage, *swell;
        int system;
        std::array<std::array<const char*, 3>, 3> rows;  // station offset, cut area, fill area
        std::array<const char*, 2> balances;              // after the second and third sections
    };
    const Case cases[] = {
        {"1222.65", "18.9", "10", 1, {{{"0", "173.26", "729"}, {"64", "489.07", "741.8"}, {"102.6", "883", "351"}}},
         {"-65.1", "-13.0"}},
        {"4455.15", "39.3", "26", 2, {{{"0", "727", "576"}, {"20", "474.86", "555.49"}, {"86", "194.8", "816"}}},
         {"712.1", "-40,235.3"}},
        {"421.55", "37", "3.1", 2, {{{"0", "297", "549.2"}, {"73.3", "556.13", "314"}, {"109.6", "660.2", "125.16"}}},
         {"-11,653.0", "-496.6"}},
        {"-242.05", "38", "36", 1, {{{"0", "573", "324"}, {"95", "513", "339.86"}, {"150.87", "573.3", "514"}}},
         {"56.9", "-38.4"}},
    };
    for (const Case& c : cases) {
        for (const std::int64_t base : {std::int64_t{1000}, std::int64_t{8911447}}) {
            std::vector<VolCellRow> rows;
            for (const auto& r : c.rows) {
                // The offset in hundredths added to a whole base station.
                const std::int64_t offset = static_cast<std::int64_t>(std::llround(test::ReadNumber(r[0]) * 100));
                rows.push_back({test::UnitsText(base * 100 + offset, 2), r[1], r[2]});
            }
            SCOPED_TRACE(std::string(c.balance) + " from " + rows[0][0]);
            const VolSolution s = CalculateVolumes({rows[0][0], c.balance, c.shrinkage, c.swell}, rows, c.system);
            ASSERT_EQ(s.outcome, VolOutcome::Computed);
            ASSERT_EQ(s.writes.size(), 3u);
            EXPECT_EQ(s.writes[1].cells[5].value_or("?"), c.balances[0]);
            EXPECT_EQ(s.writes[2].cells[5].value_or("?"), c.balances[1]);
            EXPECT_EQ(s.totals[4], c.balances[1]);
        }
    }
}
