#include "tools/horizontal/StationListCalc.h"

#include "CalcTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;

using Items = std::vector<std::string>;

TEST(StationList, AddKeepsAscendingValueOrderAndRepeats) {
    Items items;
    EXPECT_EQ(AddCustomStation(items, "1250", 1), StationAddOutcome::Added);
    EXPECT_EQ(AddCustomStation(items, "1100", 1), StationAddOutcome::Added);
    EXPECT_EQ(items, (Items{"11+00.00", "12+50.00"}));
    EXPECT_EQ(AddCustomStation(items, "1100", 1), StationAddOutcome::Added);
    EXPECT_EQ(items, (Items{"11+00.00", "11+00.00", "12+50.00"}));
    // 950 sorts by value, not as text ("9+50.00" > "11+00.00" as text).
    AddCustomStation(items, "950", 1);
    EXPECT_EQ(items.front(), "9+50.00");
}

TEST(StationList, AddWritesTheWindowsStationFormat) {
    Items items;
    AddCustomStation(items, "150.25", 2);
    EXPECT_EQ(items, (Items{"0+150.250"}));
    AddCustomStation(items, "1e3", 2);  // an exponent text is read whole
    EXPECT_EQ(items.back(), "1+000.000");
}

TEST(StationList, TextsThatAreNotNumbersAreNotAdded) {
    Items items{"10+00.00"};
    for (const char* bad : {"-", ".", "1-2", "1.2.3", "--5", "abc"}) {
        EXPECT_EQ(AddCustomStation(items, bad, 1), StationAddOutcome::NotANumber) << bad;
    }
    EXPECT_EQ(items, (Items{"10+00.00"}));
    EXPECT_EQ(AddCustomStation(items, "", 1), StationAddOutcome::EmptyEntry);
    EXPECT_EQ(items, (Items{"10+00.00"}));
}

TEST(StationList, DeleteRemovesTheSelectedItemsOnly) {
    Items items{"1+00.00", "2+00.00", "3+00.00", "4+00.00"};
    DeleteCustomStations(items, {});
    EXPECT_EQ(items.size(), 4u);
    DeleteCustomStations(items, {3, 1, 1, 9, -1});
    EXPECT_EQ(items, (Items{"1+00.00", "3+00.00"}));
}

TEST(StationList, UnitsSwitchConvertsOnlyOnARealChangeAndKeepsOrder) {
    Items items{"10+00.00", "12+34.50"};
    ConvertCustomStationList(items, "miEnglish", true);  // already English
    EXPECT_EQ(items, (Items{"10+00.00", "12+34.50"}));
    ConvertCustomStationList(items, "miMetric", true);
    EXPECT_EQ(items, (Items{"0+304.800", "0+376.276"}));
    ConvertCustomStationList(items, "miEnglish", false);
    EXPECT_EQ(items[0], "10+00.00");
}

// ---- the staked sequence ----------------------------------------------------

namespace {
std::vector<double> Stations(double first, double last, double interval, double occupied,
                             const std::vector<double>& customs = {}) {
    const auto seq = StakeStations(first, last, interval, occupied, customs);
    EXPECT_TRUE(seq.has_value());
    return seq ? seq->stations : std::vector<double>{};
}
}  // namespace

TEST(StakingSequence, MultiplesOccupiedAndLastStation) {
    EXPECT_EQ(Stations(1080, 1234.5594, 50, 1130), (std::vector<double>{1080, 1100, 1130, 1150, 1200, 1234.5594}));
    EXPECT_EQ(Stations(1060, 1234.5594, 50, 1060)[1], 1100);
    EXPECT_EQ(Stations(1000, 1200, 50, 1000), (std::vector<double>{1000, 1050, 1100, 1150, 1200}));
    // The occupied station on a multiple is staked once.
    EXPECT_EQ(Stations(1000, 1200, 50, 1100), (std::vector<double>{1000, 1050, 1100, 1150, 1200}));
    EXPECT_EQ(Stations(1000, 1200, 50, 1200), (std::vector<double>{1000, 1050, 1100, 1150, 1200}));
}

TEST(StakingSequence, OccupiedWithinTheToleranceOfAStationIsOneRow) {
    struct Case {
        double occupied;
        std::vector<double> stations;
        std::size_t occupiedRow;
    };
    const Case cases[] = {
        {1100.001, {1000, 1050, 1100.001, 1150, 1200}, 2},
        {1099.9995, {1000, 1050, 1099.9995, 1150, 1200}, 2},
        {1100, {1000, 1050, 1100, 1150, 1200}, 2},
        {1000.0008, {1000, 1050, 1100, 1150, 1200}, 0},   // the first station's row
        {1199.9992, {1000, 1050, 1100, 1150, 1200}, 4},   // the last station's row
        {1130, {1000, 1050, 1100, 1130, 1150, 1200}, 3},
    };
    for (const Case& c : cases) {
        const auto seq = StakeStations(1000, 1200, 50, c.occupied, {});
        ASSERT_TRUE(seq.has_value()) << c.occupied;
        EXPECT_EQ(seq->stations, c.stations) << c.occupied;
        EXPECT_EQ(seq->occupiedRow, c.occupiedRow) << c.occupied;
    }
    // A custom station within the tolerance of the occupied one adds no row.
    const auto seq = StakeStations(1000, 1200, 50, 1130, {1130.0005, 1129.9995});
    ASSERT_TRUE(seq.has_value());
    EXPECT_EQ(seq->stations, (std::vector<double>{1000, 1050, 1100, 1130, 1150, 1200}));
}

TEST(StakingSequence, OccupiedJustOverTheToleranceBeforeTheLastKeepsTheLast) {
    // 0.0011 before the last: two rows, and the last is staked.
    const auto seq = StakeStations(0, 0.552, 50, 0.5509, {});
    ASSERT_TRUE(seq.has_value());
    EXPECT_EQ(seq->stations, (std::vector<double>{0, 0.5509, 0.552}));
    EXPECT_EQ(seq->occupiedRow, 1u);
    // Exactly 0.001 before it (0.552 - 0.551 is a hair over 0.001 in doubles)
    // is within the tolerance: the last stands for the occupied station.
    const auto within = StakeStations(0, 0.552, 50, 0.551, {});
    ASSERT_TRUE(within.has_value());
    EXPECT_EQ(within->stations, (std::vector<double>{0, 0.552}));
    EXPECT_EQ(within->occupiedRow, 1u);
}

TEST(StakingSequence, StationsExactlyAThousandthApartAreOneWhereverTheyLie) {
    struct Case {
        double first, last, occupied;
        std::vector<double> customs;
        std::vector<double> stations;
    };
    // Each station lies exactly 0.001 from a multiple of 50, the last or a
    // custom one: one row, near the origin and at survey stations alike.
    const Case cases[] = {
        {1000, 1300, 1100.001, {}, {1000, 1050, 1100.001, 1150, 1200, 1250, 1300}},
        {999000, 999300, 999100.001, {}, {999000, 999050, 999100.001, 999150, 999200, 999250, 999300}},
        {1000, 1300, 1099.999, {}, {1000, 1050, 1099.999, 1150, 1200, 1250, 1300}},
        {999000, 999300, 999099.999, {}, {999000, 999050, 999099.999, 999150, 999200, 999250, 999300}},
        {999000, 999100, 999000, {999049.999, 999075}, {999000, 999050, 999075, 999100}},
        {999000, 999100, 999000, {999050.001, 999075}, {999000, 999050, 999075, 999100}},
        {999000, 999100.001, 999000, {}, {999000, 999050, 999100.001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.occupied);
        const auto seq = StakeStations(c.first, c.last, 50, c.occupied, c.customs);
        ASSERT_TRUE(seq.has_value());
        EXPECT_EQ(seq->stations, c.stations);
    }
}

TEST(StakingSequence, CustomStationsInsideTheRangeOnlyAndOnce) {
    const std::vector<double> customs = {900, 1030, 1075, 1075, 1100, 1230, 1300};
    EXPECT_EQ(Stations(1030, 1230, 50, 1030, customs),
              (std::vector<double>{1030, 1050, 1075, 1100, 1150, 1200, 1230}));
    // A custom station before the occupied one, both inside one interval.
    EXPECT_EQ(Stations(1000, 1200, 50, 1040, {1020}), (std::vector<double>{1000, 1020, 1040, 1050, 1100, 1150, 1200}));
}

TEST(StakingSequence, MultiplesUpToRoundingAdvanceByAWholeInterval) {
    // 1028.5 / 1.1 is 934.9999999999999: the next row must still move on.
    const auto s = Stations(1000, 1040, 1.1, 1000);
    ASSERT_GT(s.size(), 3u);
    for (std::size_t i = 1; i < s.size(); ++i) EXPECT_GT(s[i], s[i - 1] + 0.001) << i;
    EXPECT_EQ(s.back(), 1040);
    EXPECT_EQ(s.size(), 38u);  // 1000, 1001.0 .. 1039.5 (37 multiples), 1040
}

TEST(StakingSequence, MultipleWithinToleranceOfTheLastIsTheLast) {
    EXPECT_EQ(Stations(0, 100.0004, 50, 0), (std::vector<double>{0, 50, 100.0004}));
    EXPECT_EQ(Stations(0, 99.9996, 50, 0), (std::vector<double>{0, 50, 99.9996}));
}

TEST(StakingSequence, LargeCountsAreSixtyFourBit) {
    const auto s = Stations(40000, 40003, 1, 40000);
    EXPECT_EQ(s, (std::vector<double>{40000, 40001, 40002, 40003}));
}

TEST(StakingSequence, UnusableIntervalsGiveNoTableAndHugeTablesStop) {
    for (double bad : {0.0, -5.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                       1e-300}) {
        EXPECT_FALSE(StakeStations(1000, 1200, bad, 1000, {}).has_value()) << bad;
    }
    const auto seq = StakeStations(0, 999999, 0.002, 0, {});
    ASSERT_TRUE(seq.has_value());
    EXPECT_TRUE(seq->capped);
    EXPECT_EQ(static_cast<std::int64_t>(seq->stations.size()), TableRowCap);
}

TEST(StakingSequence, NextMultipleOnlyGrows) {
    EXPECT_EQ(NextMultiple(1080, 50, std::numeric_limits<std::int64_t>::min()), 22);
    EXPECT_EQ(NextMultiple(1099.9995, 50, 0), 23);  // 1100 is within the tolerance
    EXPECT_EQ(NextMultiple(10, 50, 5), 6);
    EXPECT_FALSE(NextMultiple(1e6, 1e-12, 0).has_value());
    // Counts at the end of what a double holds, and of an int64, have no next.
    constexpr std::int64_t lastExact = (std::int64_t{1} << 53) - 1;
    EXPECT_EQ(NextMultiple(0, 1, lastExact - 1), lastExact);
    for (const std::int64_t k : {lastExact, lastExact + 1, std::numeric_limits<std::int64_t>::max() - 2,
                                 std::numeric_limits<std::int64_t>::max()})
        EXPECT_FALSE(NextMultiple(0, 1, k).has_value()) << k;
}

// Each multiple keeps its count, and its offset from a reference station is
// the count times the typed interval less the reference, exactly; any other
// station is its typed decimal. At survey stations the doubles would give
// 0.675 a hair more or less from row to row.
TEST(StakingSequence, StationsAreTheirExactDecimals) {
    const auto seq = StakeStations(530903.33, 530906.1, 0.675, 530904.55, {530905.005});
    ASSERT_TRUE(seq.has_value());
    // 530903.33, 530903.7, 530904.375, the occupied 530904.55, the custom
    // 530905.005, 530905.05, 530905.725 and the last 530906.1.
    const std::vector<std::int64_t> counts = {NotAMultiple, 786524, 786525, NotAMultiple,
                                              NotAMultiple, 786526, 786527, NotAMultiple};
    EXPECT_EQ(seq->multiples, counts);
    StationOffsets offsets(*seq, 0.675, Decimal::Of(530903.33));
    const std::vector<std::string> texts = {"0", "0.37", "1.045", "1.22", "1.675", "1.72", "2.395", "2.77"};
    // Asked in staking order, one multiple skipped.
    for (std::size_t i = 0; i < seq->stations.size(); ++i) {
        EXPECT_EQ(offsets.Exact(i).Text(), (Decimal::Of(530903.33) + Decimal::Of(test::ReadNumber(texts[i]))).Text()) << i;
        if (i == 5) continue;
        EXPECT_EQ(offsets.At(i), test::ReadNumber(texts[i])) << i;
    }
    EXPECT_EQ(offsets.Between(2, 1), 0.675);
    EXPECT_EQ(offsets.Between(5, 4), test::ReadNumber("0.045"));  // the custom station to a multiple
    EXPECT_EQ(offsets.Between(7, 6), test::ReadNumber("0.375"));
    // A station worked out on the decimals is taken as given.
    offsets.Known(530906.1, Decimal::Of(530906.1) + Decimal::Exact(1, -20));
    EXPECT_EQ(offsets.Exact(7).Text(), "530906.10000000000000000001");
}

// The offsets of a run of multiples, worked in whole units, are the nearest
// doubles of the exact differences, also once the units would outgrow a
// double and the decimals take over.
TEST(StakingSequence, OffsetsInWholeUnitsAreTheDecimalDifferences) {
    struct Case {
        double first, last, interval, reference;
    };
    const Case cases[] = {
        {530903.33, 531903.33, 0.675, 531000.55},  {999000.005, 999300.5, 1.005, 999000.005},
        {12.5, 40000, 50, 1000},                   {1000.1, 1010.1, 0.123456789012345, 1000.1},
        {700000.12345, 700050, 0.0001, 700025.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        const auto seq = StakeStations(c.first, c.last, c.interval, c.first, {c.first + 0.5});
        ASSERT_TRUE(seq.has_value());
        const Decimal reference = Decimal::Of(c.reference);
        StationOffsets offsets(*seq, c.interval, reference);
        int wrong = 0;
        for (std::size_t i = 0; i < seq->stations.size(); ++i)
            if (offsets.At(i) != (offsets.Exact(i) - reference).ToDouble()) ++wrong;
        EXPECT_EQ(wrong, 0) << "of " << seq->stations.size();
    }
}
