/*
 * Checks RouteReservoir, which routes an inflow hydrograph through a table of stage, volume and
 * outflow over fixed time intervals. It returns an outcome, a status, one row per listed time, and
 * the peak time, stage, volume and outflow as texts. Its inputs are the texts a user typed, so the
 * tests cover unreadable, empty, unsorted and oversized entries as well as the worked pond.
 * Example builds that pond: an inflow rising to 100 at 30 minutes and back to 0 at 60, four table
 * rows and a 10-minute interval. Texts formats one routed row in English units.
 */
#include "tools/channels/ReservoirRoutingCalc.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace velmora::reservoir_routing_calc_test {
namespace {

using Outcome = RoutingResult::Outcome;
using Row5 = std::array<std::string, 5>;

// The number of intervals is a parameter because several tests change only that.
RoutingInput Example(const std::string& intervals = "12") {
    RoutingInput in;
    in.inflow = {{"0", "0"}, {"30", "100"}, {"60", "0"}};
    in.storage = {{"0", "0", "0"}, {"1", "50000", "20"}, {"2", "120000", "60"}, {"3", "200000", "120"}};
    in.interval = "10";
    in.intervals = intervals;
    return in;
}

// at() throws when row i is missing, so a short result fails the test instead of reading past the
// end.
Row5 Texts(const RoutingResult& r, std::size_t i) { return RoutedRowTexts(r.rows.at(i), EnglishSystem); }

// The rows follow storage indication with Δt = 600 s. At 10 minutes the inflows 0 + 33.33 must
// equal 2S/Δt + O. On the first table segment, stage x gives 2·50000x/600 + 20x = 186.67x, so x =
// 0.1786, the volume is 8928.57 and the outflow 3.57. The interval is positive, so it is not
// reset.
TEST(ReservoirRoutingCalc, TheWorkedPondListsTwelveRowsAndItsPeaks) {
    const RoutingResult r = RouteReservoir(Example(), EnglishSystem);
    ASSERT_EQ(r.outcome, Outcome::Routed);
    EXPECT_EQ(r.status, "Data Entry Ok");
    ASSERT_EQ(r.rows.size(), 12u);
    EXPECT_EQ(Texts(r, 0), (Row5{"0.0", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(Texts(r, 1), (Row5{"10.0", "33.33", "0.18", "8928.57", "3.57"}));
    EXPECT_EQ(Texts(r, 3), (Row5{"30.0", "100.00", "1.29", "70270.03", "31.58"}));
    EXPECT_EQ(Texts(r, 11), (Row5{"110.0", "0.00", "0.47", "23645.01", "9.46"}));
    EXPECT_EQ(r.peakTexts, (std::array<std::string, 4>{"50.0", "1.69", "98451.58", "47.69"}));
    EXPECT_FALSE(r.intervalReset);
}

// One more interval only adds the row at time 120; the peak at 50 minutes is unchanged.
TEST(ReservoirRoutingCalc, ThirteenIntervalsListTheRowOfTime120WithTheSamePeaks) {
    const RoutingResult r = RouteReservoir(Example("13"), EnglishSystem);
    ASSERT_EQ(r.rows.size(), 13u);
    EXPECT_EQ(Texts(r, 12), (Row5{"120.0", "0.00", "0.37", "18578.22", "7.43"}));
    EXPECT_EQ(r.peakTexts, (std::array<std::string, 4>{"50.0", "1.69", "98451.58", "47.69"}));
}

TEST(ReservoirRoutingCalc, AFlowEnteredAtTimeZeroStartsTheFirstInterval) {
    RoutingInput in = Example();
    in.inflow[0] = {"0", "50"};
    const RoutingResult r = RouteReservoir(in, EnglishSystem);
    ASSERT_EQ(r.outcome, Outcome::Routed);
    EXPECT_EQ(Texts(r, 0)[1], "50.00");
    EXPECT_EQ(Texts(r, 1), (Row5{"10.0", "66.67", "0.63", "31250.00", "12.50"}));
    EXPECT_EQ(r.peakTexts, (std::array<std::string, 4>{"40.0", "1.93", "115449.61", "57.40"}));
}

// Row zero takes its stage from the table row that holds no volume, here 120, also in metric.
TEST(ReservoirRoutingCalc, RowZeroShowsTheStateTheTableGivesAnEmptyReservoir) {
    RoutingInput in = Example();
    in.storage = {{"120", "0", "0"}, {"121", "50000", "20"}, {"122", "120000", "60"}};
    const RoutingResult r = RouteReservoir(in, MetricSystem);
    ASSERT_EQ(r.outcome, Outcome::Routed);
    EXPECT_EQ(RoutedRowTexts(r.rows[0], MetricSystem)[2], "120.000");
    // A first row holding water is reached from the origin's stage 0.
    in.storage = {{"100", "500", "2"}, {"101", "50000", "20"}, {"102", "120000", "60"}};
    EXPECT_EQ(RoutedRowTexts(RouteReservoir(in, MetricSystem).rows[0], MetricSystem)[2], "0.000");
}

// Rows start at the first inflow time, so five intervals list only 30, 40 and 50. At 40 the inflow
// is interpolated as 100·10/30 = 33.33.
TEST(ReservoirRoutingCalc, ALaterFirstInflowTimeListsRowsFromItAndMayReachTheLastInterval) {
    RoutingInput in = Example("5");
    in.inflow = {{"30", "0"}, {"60", "100"}, {"90", "0"}};
    const RoutingResult r = RouteReservoir(in, EnglishSystem);
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(Texts(r, 0)[0], "30.0");
    EXPECT_EQ(Texts(r, 2)[0], "50.0");
    // Interpolated from the origin (0, 0) to (30, 0): nothing flows in before 30.
    EXPECT_EQ(Texts(r, 0)[1], "0.00");
    EXPECT_EQ(Texts(r, 1)[1], "33.33");
}

// Each case fails at one check, and the status names that check. Every failure leaves no rows, and
// no peak text longer than 16 characters. An empty inflow list only waits for data, while one
// filled row is reported as too few. The outflow case has a table row releasing 100 while holding
// only 60.
TEST(ReservoirRoutingCalc, TheChecksComeInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<std::array<std::string, 2>> inflow;
        std::vector<std::array<std::string, 3>> storage;
        std::string interval, intervals;
        Outcome outcome;
        const char* status;
    };
    const auto ex = Example();
    const std::vector<Case> cases = {
        {"one inflow row", {{"0", "0"}, {"", ""}}, ex.storage, "10", "12", Outcome::TooFewInflow,
         "Enter at least 2 inflow hydrograph entries."},
        {"one storage row", ex.inflow, {{"0", "0", "0"}}, "10", "12", Outcome::TooFewStorage,
         "Enter at least 2 storage/release rate entries."},
        {"no inflow rows", {}, ex.storage, "10", "12", Outcome::Failed, "Waiting for valid data ..."},
        {"text as first time", {{"abc", "1"}, {"10", "5"}, {"20", "5"}}, ex.storage, "10", "12", Outcome::Failed,
         "Waiting for valid data ..."},
        {"blank flow before the last row", {{"0", ""}, {"10", "5"}}, ex.storage, "10", "12", Outcome::Failed,
         "Waiting for valid data ..."},
        {"blank outflow", ex.inflow, {{"0", "0", "0"}, {"1", "50000", ""}}, "10", "12", Outcome::Failed,
         "Waiting for valid data ..."},
        {"intervals as text", ex.inflow, ex.storage, "10", "abc", Outcome::Failed, "Waiting for valid data ..."},
        {"intervals as a point", ex.inflow, ex.storage, "10", ".", Outcome::Failed, "Waiting for valid data ..."},
        {"intervals past the cap", ex.inflow, ex.storage, "10", "100001", Outcome::TooManyIntervals,
         RoutingTooManyIntervalsText},
        {"huge intervals", ex.inflow, ex.storage, "10", "1e308", Outcome::TooManyIntervals,
         RoutingTooManyIntervalsText},
        {"outflow beyond the storage", {{"0", "0"}, {"10", "50"}, {"20", "0"}}, {{"0", "0", "0"}, {"1", "60", "100"}},
         "10", "12", Outcome::Failed, "Waiting for valid data ..."},
        {"huge interval", ex.inflow, ex.storage, "1e308", "12", Outcome::Failed, "Waiting for valid data ..."},
        {"huge flow", {{"0", "0"}, {"10", "1e308"}}, ex.storage, "10", "12", Outcome::Failed,
         "Waiting for valid data ..."},
    };
    // RoutingInput is filled in member order: inflow, storage, interval, intervals.
    for (const Case& c : cases) {
        RoutingInput in{c.inflow, c.storage, c.interval, c.intervals};
        const RoutingResult r = RouteReservoir(in, EnglishSystem);
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_TRUE(r.rows.empty()) << c.name;
        for (const std::string& t : r.peakTexts) EXPECT_LE(t.size(), 16u) << c.name << " " << t;
    }
}

// At 10 minutes the indication 0 + 50 equals (2·60/600 + 100)·x = 100.2x, so x = 0.499 and the
// outflow is 49.90. A later interval fails, yet the peaks up to this one are still shown.
TEST(ReservoirRoutingCalc, AFailingIntervalKeepsThePeaksOfTheIntervalsBeforeIt) {
    // Inflow stops at 20 minutes; an outflow far above what the pond stores then
    // takes the storage indication below the origin's.
    RoutingInput in = Example();
    in.inflow = {{"0", "0"}, {"10", "50"}, {"20", "0"}};
    in.storage = {{"0", "0", "0"}, {"1", "60", "100"}};
    const RoutingResult r = RouteReservoir(in, EnglishSystem);
    ASSERT_EQ(r.outcome, Outcome::Failed);
    EXPECT_TRUE(r.peaksShown);
    EXPECT_EQ(r.peakTexts[0], "10.0");
    EXPECT_EQ(r.peakTexts[3], "49.90");
}

// The worked pond with its inflow peak raised from 100 to 500 cfs: the
// storage indication passes the table's last row in the third interval, where
// the reservoir would have to hold more than 200000 cu ft.
TEST(ReservoirRoutingCalc, AnIndicationAboveTheTablesLastRowFails) {
    RoutingInput in = Example();
    in.inflow = {{"0", "0"}, {"30", "500"}, {"60", "0"}};
    RoutingResult r = RouteReservoir(in, EnglishSystem);
    EXPECT_EQ(r.outcome, Outcome::ExceedsTable);
    EXPECT_EQ(r.status, "Inflow exceeds the storage table.");
    EXPECT_TRUE(r.rows.empty());
    // The intervals before it still show their maxima, all below the table's top.
    ASSERT_TRUE(r.peaksShown);
    EXPECT_EQ(r.peakTexts, (std::array<std::string, 4>{"20.0", "2.52", "161865.89", "91.40"}));
    // Stopping before that interval routes as usual; so does a table that goes higher.
    in.intervals = "2";
    EXPECT_EQ(RouteReservoir(in, EnglishSystem).outcome, Outcome::Routed);
    in.intervals = "12";
    // A row at stage 6 lifts the table's top, and the peak stage then rises past the old top of 3.
    in.storage.push_back({"6", "2000000", "1000"});
    r = RouteReservoir(in, EnglishSystem);
    ASSERT_EQ(r.outcome, Outcome::Routed);
    EXPECT_GT(r.peakStage, 3);
    // A table whose indications do not rise with the stage is searched row by row, and fails the same way.
    in.storage = {{"0", "0", "0"}, {"1", "50000", "20"}, {"2", "10000", "60"}, {"3", "200000", "120"}};
    EXPECT_EQ(RouteReservoir(in, EnglishSystem).outcome, Outcome::ExceedsTable);
}

// Each of these texts is taken as a one-minute interval and flagged in intervalReset, so row 11
// falls at 11.0 minutes.
TEST(ReservoirRoutingCalc, AnIntervalOfZeroOrLessOrEmptyIsOneMinute) {
    for (const char* text : {"0", "-5", "", "abc", "."}) {
        RoutingInput in = Example();
        in.interval = text;
        const RoutingResult r = RouteReservoir(in, EnglishSystem);
        EXPECT_TRUE(r.intervalReset) << text;
        ASSERT_EQ(r.outcome, Outcome::Routed) << text;
        EXPECT_EQ(Texts(r, 11)[0], "11.0") << text;
    }
}

// A count of zero or less routes nothing but still succeeds, with no peaks. An empty count gives
// 50 rows.
TEST(ReservoirRoutingCalc, NoIntervalsListNothingAndSucceed) {
    for (const char* text : {"0", "-5"}) {
        const RoutingResult r = RouteReservoir(Example(text), EnglishSystem);
        EXPECT_EQ(r.outcome, Outcome::Routed) << text;
        EXPECT_TRUE(r.rows.empty());
        EXPECT_FALSE(r.peaksShown);
    }
    EXPECT_EQ(RouteReservoir(Example(""), EnglishSystem).rows.size(), 50u);
}

// The cap itself is accepted: 100000 one-minute intervals give rows up to time 99999.
TEST(ReservoirRoutingCalc, TablesGrowWithTheIntervalsUpToTheCap) {
    RoutingInput in = Example("100000");
    in.interval = "1";
    const RoutingResult r = RouteReservoir(in, EnglishSystem);
    ASSERT_EQ(r.outcome, Outcome::Routed);
    ASSERT_EQ(r.rows.size(), 100000u);
    EXPECT_EQ(Texts(r, 99999)[0], "99999.0");
}

// Inflow rows are sorted by time before routing, so the shuffled worked hydrograph gives the same
// peak outflow, 47.69. Of the two rows at time 20, the first ends the ramp towards 0 and the
// second starts the new flow, so the row at 20 reads 100.
TEST(ReservoirRoutingCalc, UnsortedRowsAreRoutedInOrderAndEqualTimesMakeAStep) {
    RoutingInput in = Example();
    in.inflow = {{"60", "0"}, {"0", "0"}, {"30", "100"}};
    EXPECT_EQ(RouteReservoir(in, EnglishSystem).peakTexts[3], "47.69");
    // A step at 20: up to it the flow runs towards 0, from it on it is 100.
    in.inflow = {{"0", "0"}, {"20", "0"}, {"20", "100"}, {"60", "100"}};
    const RoutingResult r = RouteReservoir(in, EnglishSystem);
    EXPECT_EQ(Texts(r, 1)[1], "0.00");
    EXPECT_EQ(Texts(r, 2)[1], "100.00");
}

// The metric factors turn 2 ft into 0.6096 m and 20 cfs into 0.566337 cms. A metric factor times
// its English counterpart gives the value back unchanged.
TEST(ReservoirRoutingCalc, TheFactorsRoundTripTheWorkedConversion) {
    const RoutingFactors metric = RoutingFactorsTo(MetricSystem);
    const RoutingFactors english = RoutingFactorsTo(EnglishSystem);
    EXPECT_NEAR(2 * metric.length, 0.6096, 1e-12);
    EXPECT_NEAR(20 * metric.flow, 0.566337, 1e-6);
    EXPECT_NEAR(100 * metric.flow * english.flow, 100, 1e-9);
    EXPECT_NEAR(120000 * metric.volume * english.volume, 120000, 1e-7);
}

}  // namespace
}  // namespace velmora::reservoir_routing_calc_test
