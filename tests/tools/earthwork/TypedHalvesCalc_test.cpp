// Figures worked from typed elevations and stations are decided on their
// decimals: the same problem near the origin and at survey size shows the
// same figures, and a true half goes by the window's rounding.
#include "tools/earthwork/ContoursCalc.h"
#include "tools/earthwork/VolumesCalc.h"

#include <gtest/gtest.h>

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
            char first[32], second[32];
            std::snprintf(first, sizeof first, "%.1f", base);
            std::snprintf(second, sizeof second, "%.1f", base + c.length);
            SCOPED_TRACE(std::string(first) + " to " + second);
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
