// Thrust legs along the axes: sizes whose areas cancel exactly in plan leave
// a thrust straight up or down (no horizontal direction, a vertical one of 90
// degrees), and what is left along an axis is shown on it.
#include "tools/pipes/ThrustForcesCalc.h"

#include "CalcTestSupport.h"
#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using test::Dms;

struct Case {
    const char* what;
    std::vector<ThrustLegCells> legs;
    const char* horizontal;  // the shown direction, or nullptr where there is none (exactly no part in plan)
    const char* vertical;
};

TEST(ThrustAxes, LegsThatCancelInPlanPointUpOrDownAndAxisResultantsShowTheAxis) {
    const Case cases[] = {
        // Each beside a leg straight up, so the resultant is large enough to be directed.
        {"opposite legs", {{"8", "0", "0"}, {"8", "180", "0"}, {"2", "0", "90"}}, nullptr, "-90"},
        {"opposite legs east and west", {{"8", "90", "0"}, {"8", "270", "0"}, {"2", "0", "-90"}}, nullptr, "90"},
        {"3 and 4 against 5, north and south", {{"3", "0", "0"}, {"4", "0", "0"}, {"5", "180", "0"}, {"2", "0", "90"}},
         nullptr, "-90"},
        {"3 and 4 against 5, east and west", {{"3", "90", "0"}, {"4", "90", "0"}, {"5", "270", "0"}, {"2", "0", "90"}},
         nullptr, "-90"},
        {"0.3 and 0.4 against 0.5", {{"0.3", "270", "0"}, {"0.4", "270", "0"}, {"0.5", "90", "0"}, {"2", "0", "90"}},
         nullptr, "-90"},
        {"12 and 5 against 13", {{"12", "180", "0"}, {"5", "180", "0"}, {"13", "0", "0"}, {"2", "0", "90"}}, nullptr, "-90"},
        {"6 and 8 against 10, rising alike", {{"6", "0", "30"}, {"8", "0", "30"}, {"10", "180", "30"}}, nullptr, "-90"},
        {"straight up", {{"8", "90", "90"}}, nullptr, "-90"},
        {"straight down beside an opposite pair",
         {{"8", "90", "-90"}, {"4", "0", "0"}, {"4", "180", "0"}}, nullptr, "90"},
        {"opposite legs rising alike", {{"8", "0", "45"}, {"8", "180", "45"}}, nullptr, "-90"},
        {"a pair cancels, one leg left north", {{"8", "0", "0"}, {"8", "90", "0"}, {"8", "270", "0"}}, "180", "0"},
        {"3 and 4 against 5 east-west, 1 north", {{"3", "90", "0"}, {"4", "90", "0"}, {"5", "270", "0"}, {"1", "0", "0"}},
         "180", "0"},
        {"3 and 4 against 5 north-south, 1 east", {{"3", "0", "0"}, {"4", "0", "0"}, {"5", "180", "0"}, {"1", "90", "0"}},
         "270", "0"},
        {"3 and 4 against 5 north-south, 1 west", {{"3", "0", "0"}, {"4", "0", "0"}, {"5", "180", "0"}, {"1", "270", "0"}},
         "90", "0"},
        {"3 and 4 against 5 east-west, 1 south", {{"3", "90", "0"}, {"4", "90", "0"}, {"5", "270", "0"}, {"1", "180", "0"}},
         "0", "0"},
        // A leg straight up beside one of its size along an axis: down and away at 45 degrees.
        {"8 north, 8 straight up", {{"8", "0", "0"}, {"8", "0", "90"}}, "180", "-45"},
        {"0.5 west, 0.5 straight down", {{"0.5", "270", "0"}, {"0.5", "123.4512", "-90"}}, "90", "45"},
        {"12 and 5 against 13 north-south, 0.1 south", {{"12", "0", "0"}, {"5", "0", "0"}, {"13", "180", "0"}, {"0.1", "180", "0"}},
         "0", "0"},
    };
    for (const MeasurementSystem system : {EnglishSystem, MetricSystem}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const ThrustResult r = CalculateThrust(system == EnglishSystem ? "100" : "100000", c.legs, system);
            ASSERT_EQ(r.outcome, ThrustResult::Outcome::Solved);
            ASSERT_TRUE(r.directed);
            EXPECT_EQ(r.horizontallyDirected, c.horizontal != nullptr);
            EXPECT_EQ(r.horizontalAngleText, c.horizontal ? Dms(std::stoi(c.horizontal), 0, 0) : "");
            EXPECT_EQ(r.verticalAngleText, Dms(std::stoi(c.vertical), 0, 0));
            if (!c.horizontal) {
                EXPECT_EQ(r.horizontalText, "0.00");
            }
        }
    }
}

}  // namespace
}  // namespace velmora
