#include "tools/vertical/IntersectTangentsCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velmora;

namespace {

IntersectTangentsInput Input(double x1, double y1, double g1, double x2, double y2, double g2, int system = 1) {
    IntersectTangentsInput in;
    in.beginStation = x1;
    in.beginElevation = y1;
    in.beginGrade = g1;
    in.endStation = x2;
    in.endElevation = y2;
    in.endGrade = g2;
    in.system = system;
    return in;
}

using Outcome = IntersectTangentsResult::Outcome;

}  // namespace

TEST(IntersectTangentsCalc, CrossingGradeLinesFillTheGrid) {
    const auto r = CalculateIntersectTangents(Input(1000, 100, 2, 1500, 101.25, -1.5));
    ASSERT_EQ(r.outcome, Outcome::Solved);
    EXPECT_EQ(r.status, "Data entry OK");
    EXPECT_TRUE(r.printEnabled);
    EXPECT_NEAR(r.pi.station, 1250.0, 1e-9);
    EXPECT_NEAR(r.pi.elevation, 105.0, 1e-9);
    const std::array<std::array<std::string, 3>, 5> expected = {{
        {"10+00.00", "", "100.00"},
        {"", "2.00", ""},
        {"12+50.00", "", "105.00"},
        {"", "-1.50", ""},
        {"15+00.00", "", "101.25"},
    }};
    EXPECT_EQ(r.cells, expected);
}

TEST(IntersectTangentsCalc, MetricShowsThreeDecimalsEverywhere) {
    const auto r = CalculateIntersectTangents(Input(1000, 100, 2, 1500, 101.25, -1.5, 2));
    ASSERT_EQ(r.outcome, Outcome::Solved);
    EXPECT_EQ(r.cells[2][0], "1+250.000");
    EXPECT_EQ(r.cells[2][2], "105.000");
    EXPECT_EQ(r.cells[3][1], "-1.500");
}

TEST(IntersectTangentsCalc, EndingStationBelowBeginningGivesTheTrueIntersection) {
    // The lines of the example above, typed from the other end.
    const auto r = CalculateIntersectTangents(Input(1500, 101.25, -1.5, 1000, 100, 2));
    ASSERT_EQ(r.outcome, Outcome::Solved);
    EXPECT_EQ(r.cells[2][0], "12+50.00");
    EXPECT_EQ(r.cells[2][2], "105.00");
    // The grid keeps the entries as typed.
    EXPECT_EQ(r.cells[0][0], "15+00.00");
    EXPECT_EQ(r.cells[1][1], "-1.50");
    EXPECT_EQ(r.cells[4][0], "10+00.00");
    EXPECT_EQ(r.cells[3][1], "2.00");
}

TEST(IntersectTangentsCalc, ChordOnAGradeLinePutsThePiOnAGivenPoint) {
    struct Case {
        const char* name;
        IntersectTangentsInput in;
        double station, elevation;
    };
    const Case cases[] = {
        // chord 1 % equals the beginning grade: the PI is the end point
        {"chord = g1", Input(1000, 100, 1, 1100, 101, -3), 1100, 101},
        // chord 1 % equals the ending grade: the PI is the beginning point
        {"chord = g2", Input(1000, 100, 3, 1100, 101, 1), 1000, 100},
        // equal grades on one line, with a chord grade that rounding moves off 2.1 %
        {"collinear 2.1 %", Input(1000, 100, 2.1, 1100, 102.1, 2.1), 1000, 100},
        {"collinear 0 %", Input(1000, 100, 0, 1100, 100, 0), 1000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = CalculateIntersectTangents(c.in);
        ASSERT_EQ(r.outcome, Outcome::Solved);
        EXPECT_NEAR(r.pi.station, c.station, 1e-6);
        EXPECT_NEAR(r.pi.elevation, c.elevation, 1e-6);
    }
}

TEST(IntersectTangentsCalc, RefusalsClearTheGridAndDisablePrint) {
    struct Case {
        const char* name;
        IntersectTangentsInput in;
        Outcome outcome;
        const char* status;
    };
    IntersectTangentsInput missing = Input(1000, 100, 2, 1500, 101.25, -1.5);
    missing.endGrade.reset();
    const Case cases[] = {
        {"empty entry", missing, Outcome::Waiting, "Waiting for valid inputs ..."},
        {"parallel off the line", Input(1000, 100, 2, 1100, 105, 2), Outcome::NoIntersection,
         "Lines do not intersect between given stations"},
        {"chord above both grades", Input(1000, 100, 1, 1100, 110, 2), Outcome::NoIntersection,
         "Lines do not intersect between given stations"},
        {"equal stations", Input(1000, 100, 2, 1000, 101, -1), Outcome::Failed, "Awaiting valid data entry..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = CalculateIntersectTangents(c.in);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.printEnabled);
        for (const auto& row : r.cells)
            for (const auto& cell : row) EXPECT_EQ(cell, "");
    }
}

// The PI comes from the two lines' equations on the entries' decimals: a PI on
// a decimal half of the shown hundredths shows the digit above, at any
// station. (Through the angles of the lines, 1e-13 of noise decided these.)
// Figures: the exact intersection of the typed decimals, rounded half up.
TEST(IntersectTangentsCalc, APiOnAHalfShowsTheDigitAbove) {
    struct Case {
        IntersectTangentsInput in;
        const char* station;
        const char* elevation;
    };
    const Case cases[] = {
        {Input(1000, 100, 2, 1040, 100.65, -3), "10+37.00", "100.74"},
        {Input(7914.29, 309.93, 3.7, 8414.29, 317.096, -4.3), "82+72.62", "323.19"},  // PI 8272.615
        {Input(14647.68, 356.79, 2.09, 15147.68, 364.193, 0.33), "149+74.56", "363.62"},  // 14974.555
        {Input(7086.68, 634.42, 4.27, 7486.68, 640.414, -3.73), "73+48.11", "645.58"},  // 7348.105
        {Input(2427.06, 193.57, 3.04, 2827.06, 188.664, -4.32), "25+95.19", "198.68"},  // 2595.185
        {Input(9436.01, 829.69, -0.52, 9836.01, 828.025, 3.48), "98+25.64", "827.66"},  // 9825.635
    };
    for (const Case& c : cases) {
        const auto r = CalculateIntersectTangents(c.in);
        SCOPED_TRACE(*c.in.beginStation);
        ASSERT_EQ(r.outcome, Outcome::Solved);
        EXPECT_EQ(r.cells[2][0], c.station);
        EXPECT_EQ(r.cells[2][2], c.elevation);
    }
}

// A PI whose elevation is a true half of the shown unit near 0, reached from
// larger elevations on the back grade: placed on the decimals it shows the
// digit away from zero in both systems, near 0+00 and at survey stations.
// (Placed in binary, y1 + g1 run cancelled their error into it, and each of
// these showed the digit toward zero.)
TEST(IntersectTangentsCalc, APiElevationOnAHalfNearZeroShowsTheDigitAwayFromIt) {
    struct Case {
        IntersectTangentsInput in;
        const char* station;
        const char* elevation;
    };
    const Case cases[] = {
        {Input(946.51, -2.6452, 1, 1793.39, -19.23938, -3.3), "12+10.53", "-0.01"},  // -0.005
        {Input(377.5, -2.1197, 1, 764.33, 5.1958, 3), "5+91.97", "0.03"},            // 0.025
        {Input(2707690.03, 0.618, -4, 2707803.34, 2.92705, 3), "27077+05.61", "-0.01"},
        {Input(6538620.88, 2.3361, -2, 6539108.79, -0.005, 0), "65387+37.94", "-0.01"},
        {Input(2388.99, -2.7856, 5, 3262.22, -65.39234, -8, 2), "2+444.772", "0.004"},  // 0.0035
        {Input(2873.62, 0.8501, -4, 3552.68, 13.1614, 2, 2), "2+894.785", "0.004"},
        {Input(6073841.89, -0.6562, 1, 6074092.73, -15.71045, -8.5, 2), "6073+907.860", "0.004"},
        {Input(8242017.2, -2.8367, 2, 8242351.7, -5.7712, -3, 2), "8242+159.210", "0.004"},
    };
    for (const Case& c : cases) {
        const auto r = CalculateIntersectTangents(c.in);
        SCOPED_TRACE(testing::Message() << *c.in.beginStation << " system " << c.in.system);
        ASSERT_EQ(r.outcome, Outcome::Solved);
        EXPECT_EQ(r.cells[2][0], c.station);
        EXPECT_EQ(r.cells[2][2], c.elevation);
    }
}

TEST(IntersectTangentsCalc, HostileEntriesNeverGiveNonFiniteResults) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {0.0, -1.0, 1e308, -1e308, 1e-308, inf, -inf, nan};
    for (double v : values) {
        for (int field = 0; field < 6; ++field) {
            IntersectTangentsInput in = Input(1000, 100, 2, 1500, 101.25, -1.5);
            std::optional<double>* fields[] = {&in.beginStation, &in.beginElevation, &in.beginGrade,
                                               &in.endStation,   &in.endElevation,   &in.endGrade};
            *fields[field] = v;
            const auto r = CalculateIntersectTangents(in);
            SCOPED_TRACE(testing::Message() << "field " << field << " value " << v);
            if (r.outcome == Outcome::Solved) {
                EXPECT_TRUE(std::isfinite(r.pi.station) && std::isfinite(r.pi.elevation));
                for (const auto& row : r.cells)
                    for (const auto& cell : row) {
                        EXPECT_EQ(cell.find("inf"), std::string::npos);
                        EXPECT_EQ(cell.find("nan"), std::string::npos);
                    }
            } else {
                EXPECT_FALSE(r.printEnabled);
            }
        }
    }
}

TEST(IntersectTangentsCalc, ValuesBeyondAMillionMillionFail) {
    // A PI computed from such values would be shown with dozens of digits
    // that mean nothing.
    const IntersectTangentsInput cases[] = {
        Input(1e29, 100, 2, 1500, 101.25, -1.5), Input(1000, 100, 2, -1e13, 101.25, -1.5),
        Input(1000, 1e13, 2, 1500, 101.25, -1.5), Input(1000, 100, 1e29, 1500, 101.25, -1.5)};
    for (const auto& in : cases) {
        const auto r = CalculateIntersectTangents(in);
        EXPECT_EQ(r.outcome, IntersectTangentsResult::Outcome::Failed);
        EXPECT_EQ(r.status, "Awaiting valid data entry...");
        EXPECT_FALSE(r.printEnabled);
    }
    // Steep grades put the PI itself beyond what a field shows.
    const auto steep = CalculateIntersectTangents(Input(0, 0, 5e11, 1000, 0, -5e11));
    EXPECT_EQ(steep.outcome, IntersectTangentsResult::Outcome::Failed);
    const auto far = CalculateIntersectTangents(Input(1e11, 100, 2, 1e11 + 500, 101.25, -1.5));
    EXPECT_EQ(far.outcome, IntersectTangentsResult::Outcome::Solved);
}
