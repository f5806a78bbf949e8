/*
 * Tests the asymmetric vertical curve calculator on numeric input built by Curve: a worked crest
 * table, a sag low point, how table stations are chosen and merged with additional ones, and the
 * helper that keeps the additional station list in order. Refused or limited entries are checked
 * through their status, their empty texts and disabled printing. Hostile and oversized values must
 * still give finite rows within TableRowCap. Curve fixes the PI elevation at 100 and defaults to 2
 * % into -2 % at an interval of 50 in system 1, so each test changes only the fields it needs
 * before calling CalculateAsymmetricVerticalCurve.
 */
#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

using namespace velmora;

namespace {

// The input fields are optionals, so a test can reset one to leave that entry empty.
AsymmetricCurveInput Curve(double pi, double bvc, double evc, double g1 = 2, double g2 = -2, double interval = 50,
                           int system = 1) {
    AsymmetricCurveInput in;
    in.piStation = pi;
    in.piElevation = 100;
    in.beginStation = bvc;
    in.beginGrade = g1;
    in.endStation = evc;
    in.endGrade = g2;
    in.interval = interval;
    in.system = system;
    return in;
}

// Keeps only the station texts, so the order of a whole table can be compared in one expectation.
std::vector<std::string> Stations(const AsymmetricCurveResult& r) {
    std::vector<std::string> s;
    for (const auto& row : r.rows) s.push_back(row.stationText);
    return s;
}

}  // namespace

TEST(AsymmetricVerticalCurvesCalc, WorkedCrestCurve) {
    // The branches are 200 and 300 long, 500 in all. The PI correction is 200×300×(-4)/(200×500) =
    // -2.40, the BVC lies at 100 - 2×2 = 96 and the EVC at 100 - 2×3 = 94.
    const auto r = CalculateAsymmetricVerticalCurve(Curve(1000, 800, 1300));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.status, "Data entry okay");
    EXPECT_TRUE(r.printEnabled);
    EXPECT_EQ(r.lengthText, "500.00");
    EXPECT_EQ(r.correctionText, "-2.40");
    EXPECT_EQ(r.extremeStationCaption, "High Station");
    EXPECT_EQ(r.extremeElevationCaption, "High Elevation");
    // On the first branch the grade falls 1.2 % per hundred (2.00 to 1.40 over 50), reaching zero
    // at 800 + 2/1.2×100 = 966.67, where the elevation is 96 + 2×1.667 - 0.6×1.667² ≈ 97.67.
    EXPECT_EQ(r.extremeStationText, "966.67");
    EXPECT_EQ(r.extremeElevationText, "97.67");
    EXPECT_EQ(r.workingBvc, 800);
    EXPECT_EQ(r.workingEvc, 1300);

    // Rows every 50 from the BVC to the EVC inclusive. The grade drops 0.60 per row before the PI
    // and about 0.27 after it, and both branches give -0.40 % at the PI.
    const std::vector<std::array<std::string, 3>> expected = {
        {"8+00.00", "96.00", "2.00 %"},   {"8+50.00", "96.85", "1.40 %"},   {"9+00.00", "97.40", "0.80 %"},
        {"9+50.00", "97.65", "0.20 %"},   {"10+00.00", "97.60", "-0.40 %"}, {"10+50.00", "97.33", "-0.67 %"},
        {"11+00.00", "96.93", "-0.93 %"}, {"11+50.00", "96.40", "-1.20 %"}, {"12+00.00", "95.73", "-1.47 %"},
        {"12+50.00", "94.93", "-1.73 %"}, {"13+00.00", "94.00", "-2.00 %"},
    };
    ASSERT_EQ(r.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.rows[i].stationText, expected[i][0]);
        EXPECT_EQ(r.rows[i].elevationText, expected[i][1]);
        EXPECT_EQ(r.rows[i].gradeText, expected[i][2]);
    }
}

TEST(AsymmetricVerticalCurvesCalc, SagCurveHasALowPointOnTheSecondBranch) {
    // -4 % into +1 % with the longer branch after the PI: the first branch
    // never levels out, the second does, at 12 - 1 / (5/3 / 2) hundreds.
    const auto r = CalculateAsymmetricVerticalCurve(Curve(1000, 900, 1200, -4, 1));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.extremeStationCaption, "Low Station");
    EXPECT_EQ(r.extremeElevationCaption, "Low Elevation");
    EXPECT_NEAR(r.extremeStation, 1080, 1e-9);
    EXPECT_EQ(r.extremeStationText, "1080.00");
    // The slope there is zero: the rows either side change sign.
    const auto slopeAt = [&](double s) {
        for (const auto& row : r.rows)
            if (row.station == s) return row.grade;
        return std::nan("");
    };
    EXPECT_LT(slopeAt(1050), 0);
    EXPECT_GT(slopeAt(1100), 0);
}

TEST(AsymmetricVerticalCurvesCalc, TableStartsAtTheFirstMultipleAboveTheBvc) {
    // The BVC at 820 is not a multiple of 50, so the table goes from the BVC to 850, the first
    // multiple above it, rather than to 870. The EVC at 1320 likewise follows 1300.
    const auto r = CalculateAsymmetricVerticalCurve(Curve(1020, 820, 1320));
    ASSERT_TRUE(r.solved);
    const std::vector<std::string> expected = {"8+20.00",  "8+50.00",  "9+00.00",  "9+50.00",
                                               "10+00.00", "10+50.00", "11+00.00", "11+50.00",
                                               "12+00.00", "12+50.00", "13+00.00", "13+20.00"};
    EXPECT_EQ(Stations(r), expected);
}

TEST(AsymmetricVerticalCurvesCalc, EndWithinAThousandthOfARegularStationIsNotRepeated) {
    // BVC 0, interval 0.1, EVC 1: the tenth regular station comes out a hair
    // below 1, and the EVC is not listed again beside it.
    const auto r = CalculateAsymmetricVerticalCurve(Curve(0.5, 0, 1, 2, -2, 0.1));
    ASSERT_TRUE(r.solved);
    // Eleven rows: 0 to 1 in tenths, with the EVC merged into the tenth regular station.
    EXPECT_EQ(r.rows.size(), 11u);
    EXPECT_EQ(r.rows.front().stationText, "0+00.00");
    EXPECT_EQ(r.rows.back().stationText, "0+01.00");
}

TEST(AsymmetricVerticalCurvesCalc, AdditionalStationsComeInStationOrderInsideTheCurve) {
    AsymmetricCurveInput in = Curve(1000, 800, 1300);
    // Unordered, one on a regular station, one outside, one on the EVC.
    in.customStations = {1210, 810, 900, 1400, 1300, 955};
    const auto r = CalculateAsymmetricVerticalCurve(in);
    ASSERT_TRUE(r.solved);
    const std::vector<std::string> expected = {"8+00.00",  "8+10.00",  "8+50.00",  "9+00.00",  "9+50.00",
                                               "9+55.00",  "10+00.00", "10+50.00", "11+00.00", "11+50.00",
                                               "12+00.00", "12+10.00", "12+50.00", "13+00.00"};
    // The entries 810, 955 and 1210 fall between regular rows, 900 and 1300 each appear once, and
    // 1400 lies past the EVC and is dropped.
    EXPECT_EQ(Stations(r), expected);
    // An additional row lies on the curve like its neighbours.
    EXPECT_GT(r.rows[1].elevation, r.rows[0].elevation);
    EXPECT_LT(r.rows[1].elevation, r.rows[2].elevation);
}

TEST(AsymmetricVerticalCurvesCalc, AddKeepsTheListInStationOrderAndRefusesTheEnds) {
    std::vector<std::string> items;
    // The BVC is 800 and the EVC 1300 in system 1. Entries added out of order are inserted by
    // station, as the expected list at the end shows.
    EXPECT_EQ(AddAsymmetricCustomStation(items, 810, 800, 1300, 1), CustomStationAdd::Added);
    EXPECT_EQ(AddAsymmetricCustomStation(items, 1050, 800, 1300, 1), CustomStationAdd::Added);
    EXPECT_EQ(AddAsymmetricCustomStation(items, 950, 800, 1300, 1), CustomStationAdd::Added);
    // A station already in the list is reported and not added a second time.
    EXPECT_EQ(AddAsymmetricCustomStation(items, 810, 800, 1300, 1), CustomStationAdd::AlreadyListed);
    // Both ends, a station past the EVC, and NaN are each refused without changing the list.
    for (double s : {800.0, 1300.0, 1400.0, std::nan("")})
        EXPECT_EQ(AddAsymmetricCustomStation(items, s, 800, 1300, 1), CustomStationAdd::Ignored);
    // Before any calculation the working BVC and EVC are both 0.
    EXPECT_EQ(AddAsymmetricCustomStation(items, 900, 0, 0, 1), CustomStationAdd::Ignored);
    const std::vector<std::string> expected = {"8+10.00", "9+50.00", "10+50.00"};
    EXPECT_EQ(items, expected);
    // Reads the texts back as numbers, keeping the list's order.
    EXPECT_EQ(CustomStationValues(items), (std::vector<double>{810, 950, 1050}));
}

TEST(AsymmetricVerticalCurvesCalc, NoExtremeKeepsTheCaptions) {
    // 2 % into 1 %: the grade stays positive over the whole curve, so there is no high or low
    // point.
    const auto r = CalculateAsymmetricVerticalCurve(Curve(1000, 800, 1300, 2, 1));
    ASSERT_TRUE(r.solved);
    EXPECT_FALSE(r.hasExtreme);
    EXPECT_EQ(r.extremeStationText, "No Extreme");
    EXPECT_EQ(r.extremeElevationText, "No Extreme");
    // The captions stay unset rather than switching to High or Low.
    EXPECT_FALSE(r.extremeStationCaption.has_value());
    EXPECT_FALSE(r.extremeElevationCaption.has_value());
}

TEST(AsymmetricVerticalCurvesCalc, MetricTexts) {
    // System 2 groups stations by thousands and shows three decimals (0+820.000), where system 1
    // groups them by hundreds with two decimals (8+20.00).
    const auto r = CalculateAsymmetricVerticalCurve(Curve(1020, 820, 1320, 2, -2, 50, 2));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.rows.front().stationText, "0+820.000");
    EXPECT_EQ(r.rows.front().gradeText, "2.000 %");
    EXPECT_EQ(r.rows.back().gradeText, "-2.000 %");
    EXPECT_EQ(r.lengthText, "500.000");
}

TEST(AsymmetricVerticalCurvesCalc, RefusedEntriesShowNoResults) {
    struct Case {
        const char* name;
        AsymmetricCurveInput in;
        const char* status;
    };
    AsymmetricCurveInput empty = Curve(1000, 800, 1300);
    // An unset PI elevation counts as an empty entry.
    empty.piElevation.reset();
    const Case cases[] = {
        {"empty entry", empty, "Awaiting valid data entry..."},
        {"interval 0", Curve(1000, 800, 1300, 2, -2, 0), "Awaiting valid data entry..."},
        {"interval negative", Curve(1000, 800, 1300, 2, -2, -50), "Awaiting valid data entry..."},
        {"BVC on the PI", Curve(1000, 1000, 1300), "Awaiting valid data entry..."},
        {"EVC on the PI", Curve(1000, 800, 1000), "Awaiting valid data entry..."},
        {"grade 25.01", Curve(1000, 800, 1300, 25.01, -2), "Grade must be between -25% and 25%"},
        {"grade -25.01", Curve(1000, 800, 1300, 2, -25.01), "Grade must be between -25% and 25%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = CalculateAsymmetricVerticalCurve(c.in);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.solved);
        EXPECT_FALSE(r.printEnabled);
        EXPECT_TRUE(r.rows.empty());
        EXPECT_EQ(r.lengthText, "");
        EXPECT_EQ(r.extremeStationText, "");
    }
    // The grade limits are inclusive: exactly 25 and -25 are accepted.
    EXPECT_TRUE(CalculateAsymmetricVerticalCurve(Curve(1000, 800, 1300, 25, -25)).solved);
}

TEST(AsymmetricVerticalCurvesCalc, IntervalBelowTheShownPrecisionGivesNoTable) {
    // The smallest interval is the last shown decimal of each system, 0.01 for system 1 and 0.001
    // for system 2. Anything smaller gives its own status and no table, yet unlike a refused entry
    // the curve's results are still shown.
    for (const auto& [interval, system, status] :
         {std::tuple{0.0001, 1, "Interval must be at least 0.01"}, std::tuple{0.0099, 1, "Interval must be at least 0.01"},
          std::tuple{1e-300, 1, "Interval must be at least 0.01"}, std::tuple{0.0009, 2, "Interval must be at least 0.001"}}) {
        const auto r = CalculateAsymmetricVerticalCurve(Curve(1000, 800, 1300, 2, -2, interval, system));
        SCOPED_TRACE(interval);
        EXPECT_EQ(r.status, status);
        EXPECT_TRUE(r.rows.empty());
        EXPECT_FALSE(r.solved);
        EXPECT_FALSE(r.printEnabled);
        EXPECT_FALSE(r.lengthText.empty());  // the curve's results stay shown
    }
    EXPECT_TRUE(CalculateAsymmetricVerticalCurve(Curve(1000, 800, 1300, 2, -2, 0.01)).solved);
    // A 0.001 interval is accepted in system 2, here over a curve 3 units long.
    EXPECT_TRUE(CalculateAsymmetricVerticalCurve(Curve(1000, 999, 1002, 2, -2, 0.001, 2)).solved);
}

TEST(AsymmetricVerticalCurvesCalc, LongTableStopsAtTheRowLimit) {
    // 2000 units at 0.01 gives far more rows than allowed. The table stops exactly at TableRowCap
    // with TableCapText as its status, printing is disabled, and the length is still shown.
    const auto r = CalculateAsymmetricVerticalCurve(Curve(1000, 0, 2000, 2, -2, 0.01));
    EXPECT_TRUE(r.rowsCapped);
    EXPECT_EQ(static_cast<std::int64_t>(r.rows.size()), TableRowCap);
    EXPECT_EQ(r.status, TableCapText);
    EXPECT_FALSE(r.printEnabled);
    EXPECT_EQ(r.lengthText, "2000.00");
}

TEST(AsymmetricVerticalCurvesCalc, AdditionalStationsOfOneValueGiveOneRow) {
    // "6" and "0+06.00" are two items of one station.
    AsymmetricCurveInput in = Curve(67, 4, 626, 6, 6, 626);
    in.customStations = {6, 6};
    const auto r = CalculateAsymmetricVerticalCurve(in);
    ASSERT_TRUE(r.solved);
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(r.rows[0].stationText, "0+04.00");
    EXPECT_EQ(r.rows[1].stationText, "0+06.00");
    EXPECT_EQ(r.rows[2].stationText, "6+26.00");
}

TEST(AsymmetricVerticalCurvesCalc, AnIntervalTooSmallForTheStationsFails) {
    // An interval of 1e-13 over a span of 20.001: the calculator reports no solution, gives no
    // rows and disables printing.
    const auto r = CalculateAsymmetricVerticalCurve(Curve(1000, 990, 1010.001, 2, -2, 1e-13));
    EXPECT_FALSE(r.solved);
    EXPECT_FALSE(r.printEnabled);
    EXPECT_TRUE(r.rows.empty());
}

TEST(AsymmetricVerticalCurvesCalc, HostileEntriesNeverHangOrGiveNonFiniteResults) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each value is tried in each of the seven numeric fields in turn, covering zero, negatives,
    // extremes, both infinities and NaN.
    const double values[] = {0.0, -1.0, 1e-12, 1e12, 1e308, -1e308, inf, -inf, nan};
    for (double v : values)
        for (int field = 0; field < 7; ++field) {
            AsymmetricCurveInput in = Curve(1000, 800, 1300);
            // The same value is also sent as an additional station next to an ordinary one at 900.
            in.customStations = {v, 900};
            // Pointers to the optional fields let one loop index replace any one of them.
            std::optional<double>* fields[] = {&in.piStation,  &in.piElevation, &in.beginStation, &in.beginGrade,
                                               &in.endStation, &in.endGrade,    &in.interval};
            *fields[field] = v;
            const auto r = CalculateAsymmetricVerticalCurve(in);
            SCOPED_TRACE(testing::Message() << "field " << field << " value " << v);
            // Printing must be enabled exactly when the curve solved, whatever the entry.
            EXPECT_EQ(r.printEnabled, r.solved);
            EXPECT_LE(static_cast<std::int64_t>(r.rows.size()), TableRowCap);
            for (const auto& row : r.rows) {
                EXPECT_TRUE(std::isfinite(row.station) && std::isfinite(row.elevation) && std::isfinite(row.grade));
                // An n in an elevation text would come from an inf or nan spelling.
                EXPECT_EQ(row.elevationText.find("n"), std::string::npos) << row.elevationText;
            }
            // The single result texts must not spell out an infinity or a NaN either.
            for (const std::string* t : {&r.lengthText, &r.correctionText, &r.extremeStationText})
                EXPECT_TRUE(t->find("inf") == std::string::npos && t->find("nan") == std::string::npos) << *t;
        }
}

TEST(AsymmetricVerticalCurvesCalc, StationsAndElevationsBeyondAMillionMillionFail) {
    // Such values leave no digits to tell stations apart: a failure, not a
    // table of hundred-digit texts.
    for (int field = 0; field < 3; ++field) {
        AsymmetricCurveInput in = Curve(1000, 800, 1300);
        std::optional<double>* fields[] = {&in.piElevation, &in.beginStation, &in.endStation};
        *fields[field] = field == 1 ? -1e13 : 1e13;
        const auto r = CalculateAsymmetricVerticalCurve(in);
        EXPECT_FALSE(r.solved) << field;
        EXPECT_TRUE(r.rows.empty()) << field;
        EXPECT_EQ(r.lengthText, "") << field;
    }
    // Stations right at a million million still solve: a 300-unit curve ending at 1e12.
    const auto big = CalculateAsymmetricVerticalCurve(Curve(1e12 - 100, 1e12 - 300, 1e12));
    EXPECT_TRUE(big.solved);
}
