/*
 * Checks the average-end-area volume calculation apart from its window, by giving CalculateVolumes
 * the entries and grid rows as text and reading back one write per touched row, the totals and the
 * outcome. Most cases reuse one two-section example and vary the factors, the system, the
 * incomplete rows or the failing input. The expected figures follow the shown tenths: each
 * adjusted volume is the shown volume times its factor, and each balance is the shown cut volume
 * less the adjusted fill.
 */
#include "tools/earthwork/VolumesCalc.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace velmora;

namespace {

using Cells = std::array<std::optional<std::string>, 6>;
// An engaged empty string, so a cell compared with it must be written empty, not left as
// std::nullopt.
const std::string kEmpty;

// Takes shrinkage before swell but builds VolEntries in the order beginning station, beginning
// balance, shrinkage, swell.
VolEntries Factors(const std::string& shrinkage, const std::string& swell, const std::string& begin = "1000",
                   const std::string& balance = "0") {
    return {begin, balance, shrinkage, swell};
}

// Trace with system 1: 50 ft × (100 + 120) / 2 = 5500 cu ft, over 27 gives 203.7 cu yd of cut; 50
// × (20 + 10) / 2 = 750 cu ft gives 27.8 of fill.
const std::vector<VolCellRow> kExample = {{"1000", "100", "20"}, {"1050", "120", "10"}};

// Finds a write by its row number, not its position, since rows that are passed over still get
// writes.
const VolRowWrite* WriteFor(const VolSolution& s, int row) {
    for (const VolRowWrite& w : s.writes)
        if (w.row == row) return &w;
    return nullptr;
}

TEST(VolumesCalc, WorkedExampleGivesTheSecondRowsVolumesAndTheStartRowsBalance) {
    const VolSolution s = CalculateVolumes(Factors("10", "20"), kExample, 1);
    ASSERT_EQ(s.outcome, VolOutcome::Computed);
    ASSERT_TRUE(s.anyComputed);
    ASSERT_EQ(s.writes.size(), 2u);
    // The start row shows only its balance, here the beginning balance of 0.
    EXPECT_EQ(s.writes[0].cells, (Cells{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "0.0"}));
    // Swell 20% gives 203.7 × 1.2 = 244.4, shrinkage 10% gives 27.8 × 1.1 = 30.6, and the balance
    // is 203.7 − 30.6 = 173.1.
    EXPECT_EQ(s.writes[1].cells, (Cells{"203.7", "244.4", "27.8", "30.6", "173.1", "173.1"}));
    EXPECT_EQ(s.totals, (std::array<std::string, 5>{"203.7", "244.4", "27.8", "30.6", "173.1"}));
}

// The factor is the percentage over 100, never rounded to a whole percent nor wrapped at 100.
TEST(VolumesCalc, FactorsArePercentOverOneHundred) {
    struct Case {
        const char* percent;
        const char* adjCut;
        const char* adjFill;
        const char* balance;
    };
    // At 13.5% the fill is 27.8 × 1.135 = 31.553, shown as 31.6; the unrounded 27.78 would give
    // 31.5, so the cases pin the chaining on shown figures.
    for (const Case& c : {Case{"12.5", "229.2", "31.3", "172.4"}, Case{"100", "407.4", "55.6", "148.1"},
                          Case{"125", "458.3", "62.6", "141.1"}, Case{"13.5", "231.2", "31.6", "172.1"}}) {
        SCOPED_TRACE(c.percent);
        const VolSolution s = CalculateVolumes(Factors(c.percent, c.percent), kExample, 1);
        ASSERT_EQ(s.outcome, VolOutcome::Computed);
        EXPECT_EQ(s.writes[1].cells[1], c.adjCut);
        EXPECT_EQ(s.writes[1].cells[3], c.adjFill);
        EXPECT_EQ(s.writes[1].cells[5], c.balance);
    }
    // A negative percent is passed through, not clamped.
    EXPECT_DOUBLE_EQ(FactorFromPercent(-10), -0.1);
}

TEST(VolumesCalc, ZeroFactorEmptiesItsAdjustedColumnAndBalancesThePlainVolume) {
    // With no shrinkage the balance uses the plain fill: 203.7 − 27.8 = 175.9.
    const VolSolution s = CalculateVolumes(Factors("0", "20"), kExample, 1);
    ASSERT_EQ(s.outcome, VolOutcome::Computed);
    EXPECT_EQ(s.writes[1].cells, (Cells{"203.7", "244.4", "27.8", kEmpty, "175.9", "175.9"}));
    EXPECT_EQ(s.totals[3], "27.8");
    const VolSolution none = CalculateVolumes(Factors("0", "0"), kExample, 1);
    EXPECT_EQ(none.writes[1].cells[1], kEmpty);
}

TEST(VolumesCalc, MetricDividesByTwoAndThousandsAreGrouped) {
    // Stations 304.8 and 320.04 are 15.24 m apart: 15.24 × (9.2903 + 11.14836) / 2 = 155.7 cu m,
    // with no conversion factor.
    const VolSolution s = CalculateVolumes(Factors("10", "20", "300"),
                                           {{"304.8", "9.2903", "1.85806"}, {"320.04", "11.14836", "0.92903"}}, 2);
    ASSERT_EQ(s.outcome, VolOutcome::Computed);
    EXPECT_EQ(s.writes[1].cells, (Cells{"155.7", "186.8", "21.2", "23.3", "132.4", "132.4"}));
    // 100 × (500 + 500) / 2 / 27 = 1,851.9, and −2,000 + 1,851.9 gives the net −148.1.
    const VolSolution big = CalculateVolumes(Factors("0", "0", "0", "-2000"), {{"0", "500", "0"}, {"100", "500", "0"}}, 1);
    EXPECT_EQ(big.writes[0].cells[5], "-2,000.0");
    EXPECT_EQ(big.writes[1].cells[0], "1,851.9");
    EXPECT_EQ(big.totals[4], "-148.1");
    // A system other than 1 or 2 has divisor 0.
    EXPECT_EQ(EndAreaDivisor(3), 0);
}

TEST(VolumesCalc, FirstCompleteRowIsTheStartRow) {
    // The first row has no areas: the next complete row starts, with no volume from station 0.
    const VolSolution s = CalculateVolumes(Factors("10", "20", "900", "5"),
                                           {{"1000", "", ""}, {"1050", "120", "10"}, {"1100", "100", "20"}}, 1);
    ASSERT_EQ(s.outcome, VolOutcome::Computed);
    EXPECT_EQ(WriteFor(s, 0)->cells, (Cells{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}));
    // Row 1 is the start row and carries the beginning balance 5; row 2 then adds 173.1, giving
    // 178.1.
    EXPECT_EQ(WriteFor(s, 1)->cells, (Cells{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "5.0"}));
    EXPECT_EQ(WriteFor(s, 2)->cells[0], "203.7");
    EXPECT_EQ(WriteFor(s, 2)->cells[5], "178.1");
    // Only a start row: its balance, no totals.
    const VolSolution one = CalculateVolumes(Factors("10", "20"), {{"1000", "100", "20"}, {"", "", ""}}, 1);
    EXPECT_EQ(one.outcome, VolOutcome::Computed);
    EXPECT_FALSE(one.anyComputed);
    EXPECT_EQ(one.writes[0].cells[5], "0.0");
}

TEST(VolumesCalc, RowsThatAreNotCompleteAreEmptiedAndPassedOver) {
    // A station with neither area, an empty station with areas, an area that is not a number.
    const VolSolution s = CalculateVolumes(
        Factors("10", "20"),
        {{"1000", "100", "20"}, {"1020", "", ""}, {"1050", "120", "10"}, {"", "5", "5"}, {"1-2", ".", "."}}, 1);
    ASSERT_EQ(s.outcome, VolOutcome::Computed);
    // Row 2 is worked against row 0, passing over row 1, so its cut is the 203.7 of the worked
    // example.
    for (int r : {1, 3, 4}) EXPECT_EQ(WriteFor(s, r)->cells, (Cells{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}));
    EXPECT_EQ(WriteFor(s, 2)->cells[0], "203.7");
}

TEST(VolumesCalc, FailuresOfTheCheckPassWriteNothing) {
    struct Case {
        const char* what;
        std::vector<VolCellRow> rows;
        VolOutcome outcome;
        int row;
    };
    // failingRow is the index in the rows given; a station below the beginning station fails even
    // when the row has no areas.
    const Case cases[] = {
        {"below the beginning station", {{"990", "100", "20"}, {"1050", "120", "10"}}, VolOutcome::BelowBeginningStation, 0},
        {"below, without areas", {{"1000", "1", "1"}, {"999.999", "", ""}}, VolOutcome::BelowBeginningStation, 1},
        {"cut area only", {{"1000", "100", "20"}, {"1050", "120", ""}}, VolOutcome::IncompleteRows, 1},
        {"fill area only", {{"1000", "", "20"}}, VolOutcome::IncompleteRows, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VolSolution s = CalculateVolumes(Factors("10", "20"), c.rows, 1);
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(s.failingRow, c.row);
        EXPECT_TRUE(s.writes.empty());
    }
    EXPECT_STREQ(VolumeStatusText(VolOutcome::IncompleteRows), "Incomplete Rows");
}

TEST(VolumesCalc, EqualStationsStopAtTheSecondAndKeepWhatCameBefore) {
    // The tie at row 2 stops the run, but writes and totals for rows 0 and 1 stay.
    const VolSolution s = CalculateVolumes(
        Factors("10", "20"), {{"1000", "100", "20"}, {"1050", "120", "10"}, {"1050", "1", "1"}, {"1100", "1", "1"}}, 1);
    EXPECT_EQ(s.outcome, VolOutcome::StationNotAbovePrevious);
    EXPECT_EQ(s.failingRow, 2);
    ASSERT_EQ(s.writes.size(), 2u);
    EXPECT_TRUE(s.anyComputed);
    EXPECT_EQ(s.totals[0], "203.7");
}

TEST(VolumesCalc, ArithmeticBeyondWhatIsShownIsAnError) {
    struct Case {
        const char* what;
        VolEntries entries;
        std::vector<VolCellRow> rows;
        size_t writesKept;
    };
    // A 400-digit number, far past the range of a double.
    const std::string huge(400, '9');
    // writesKept counts the rows written before the step that fails; a beginning balance of 2e12
    // fails before any row is written.
    const Case cases[] = {
        {"huge swell", Factors("10", huge), kExample, 0},
        {"huge balance", Factors("10", "20", "0", "2000000000000"), kExample, 0},
        {"huge area", Factors("10", "20"), {{"1000", "1", "1"}, {"1050", "1", "1"}, {"1100", "1e300", "1"}}, 2},
        {"volume past 1e12", Factors("0", "0"), {{"1000", "1", "1"}, {"1050", "1", "1"}, {"2000", "1e11", "1"}}, 2},
        {"volume past 1e12 from the start row", Factors("0", "0", "0"),
         {{"0", "0", "0"}, {"1000", "500000000000", "0"}, {"2000", "500000000000", "0"}, {"3000", "500000000000", "0"}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VolSolution s = CalculateVolumes(c.entries, c.rows, 1);
        EXPECT_EQ(s.outcome, VolOutcome::Error);
        EXPECT_EQ(s.writes.size(), c.writesKept);
    }
}

}  // namespace
