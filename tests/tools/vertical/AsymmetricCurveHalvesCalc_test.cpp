// Asymmetric Vertical Curves at exact halves of the shown unit, held to an
// oracle that works the curve's formulas (r1, r2, the branches in hundreds)
// on exact ratios: a row's grade or elevation, the correction at the PI and
// the high or low point that are a true half show the digit away from zero,
// in both systems, near 0+00 and at survey stations.
#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"

#include "CalcTestSupport.h"
#include "CurveTableCalcTestSupport.h"
#include "frame/core/TypedDecimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace velmora {
namespace {

using test::AsymmetricCurveOracle;
using test::Ratio;
using TypedCurve = test::TypedAsymmetricCurve;

AsymmetricCurveResult Calculate(const TypedCurve& c, const char* interval) {
    return CalculateAsymmetricVerticalCurve(c.Input(interval));
}

// System 1 shows two decimals and any other system three, which is why the system 1 curve below
// expects -0.58 % and the system 2 curve expects -0.563 %.
int Decimals(int system) { return system == 1 ? 2 : 3; }

// Names the curve in traces and failure messages, so a failing case, fixed or random, can be found
// and worked again.
std::string Describe(const TypedCurve& c) {
    return std::string("system ") + std::to_string(c.system) + ", PI " + c.pi + " at " + c.elevation + ", BVC " +
           c.bvc + " at " + c.g1 + " %, EVC " + c.evc + " at " + c.g2 + " %";
}

// Each case is first confirmed by the oracle to be an exact half at the shown decimals, and then
// the calculator's text for that row must round away from zero: on a system 2 curve an exact
// 0.1875 % is shown as 0.188 %, and -0.5625 % as -0.563 % rather than -0.562 %.
TEST(AsymmetricCurveHalves, RowsOnAHalfShowTheDigitAwayFromZero) {
    enum Column { Elevation = 1, Grade = 2 };
    struct Case {
        // Initialised in the order system, PI station, PI elevation, BVC, first grade, EVC, second
        // grade, the same order Describe reads them in.
        TypedCurve curve;
        const char* interval;
        const char* at;  // the row's station
        Column column;
        const char* shown;
    };
    const Case cases[] = {
        // -0.5625 % and -0.575 %: the grade near its zero, where g1 + r1 t cancelled.
        {{2, "6018", "695.028", "5878", "-14", "6118", "21"}, "1", "6007", Grade, "-0.563 %"},
        {{1, "71148", "2297.63", "69648", "-5", "75648", "10"}, "2", "70238", Grade, "-0.58 %"},
        {{1, "38178", "1632.805", "38046", "19", "38302", "-13"}, "1", "38209", Grade, "-0.63 %"},
        {{1, "1698849", "2848.218", "1698799", "16", "1699123", "-7"}, "0.05", "1698839.5", Grade, "0.25 %"},
        {{2, "5171468", "398.581", "5171228", "12", "5171548", "-15"}, "0.5", "5171488", Grade, "0.188 %"},
        {{2, "88642", "297.582", "88242", "7.5", "88922", "-6.95"}, "1", "88663", Grade, "0.913 %"},
        // Elevations of a few units, on a curve and on a straight grade.
        {{1, "88033", "-9.753", "87783", "-10", "88303", "14"}, "0.1", "88053.4", Elevation, "6.42"},
        {{2, "2079044", "-6.342", "2078840", "-22", "2079128", "1"}, "0.05", "2079044", Elevation, "0.501"},
        {{2, "185.22", "4.885", "31.134", "-15", "440.743", "-15"}, "0.05", "217.75", Elevation, "0.006"},
        {{1, "2101226", "0.143", "2101106", "16", "2101610", "16"}, "0.1", "2101227.7", Elevation, "0.42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.curve) + ", row " + c.at);
        const AsymmetricCurveOracle oracle = c.curve.Oracle();
        // The oracle takes stations in hundreds, so the row at 6007 is worked at 60.07.
        const Ratio x = Ratio::OfText(c.at) / Ratio(100);
        const Ratio exact = c.column == Grade ? oracle.Slope(x) : oracle.Elevation(x);
        // Guards the case itself: a value that is not exactly a half would leave the expected text
        // saying nothing about how ties are shown.
        ASSERT_TRUE(test::IsHalf(exact, Decimals(c.curve.system)));

        const AsymmetricCurveResult r = Calculate(c.curve, c.interval);
        ASSERT_TRUE(r.solved) << r.status;
        // Rows are found by their shown station text rather than by index, because the interval
        // decides how many rows come before this one.
        const std::string station = test::ShownStation(Ratio::OfText(c.at), c.curve.system);
        const AsymmetricCurveRow* row = nullptr;
        // If several rows match, the last one is kept; a station with no row fails the next
        // assertion instead of being dereferenced.
        for (const AsymmetricCurveRow& candidate : r.rows)
            if (candidate.stationText == station) row = &candidate;
        ASSERT_NE(row, nullptr) << station;
        EXPECT_EQ(c.column == Grade ? row->gradeText : row->elevationText, c.shown);
    }
}

// The same check for the single results: the PI correction and the high or low point's station and
// elevation, each confirmed as an exact half before its shown text is compared.
TEST(AsymmetricCurveHalves, ResultsOnAHalfShowTheDigitAwayFromZero) {
    enum Field { Correction, ExtremeStation, ExtremeElevation };
    struct Case {
        TypedCurve curve;
        Field field;
        const char* shown;
    };
    const Case cases[] = {
        {{1, "5254984", "2238.946", "5254666", "-1", "5255302", "-24"}, Correction, "-18.29"},
        {{1, "18413.6", "522.521", "18386", "14", "18459.6", "10"}, Correction, "-0.35"},
        {{2, "176.76", "4.285", "31.76", "-5", "271.76", "19"}, Correction, "6.888"},
        {{2, "5070053.88", "1028.444", "5070022.88", "2", "5070082.88", "20"}, Correction, "1.349"},
        {{1, "1553521.86", "728.887", "1553488.86", "-4", "1553681.86", "11"}, ExtremeStation, "1553499.48"},
        {{1, "1140.86", "-8.966", "756.86", "11", "1260.86", "-17"}, ExtremeStation, "1165.24"},
        {{2, "836.87", "431.449", "797.87", "19", "980.87", "-6"}, ExtremeStation, "835.538"},
        {{2, "5024936.1", "0.369", "5024819.1", "-5", "5025186.1", "3"}, ExtremeStation, "5024926.448"},
        {{1, "379.57", "3.469", "339.57", "-7", "595.57", "1"}, ExtremeElevation, "4.77"},
        {{1, "1658015", "-9.405", "1657937", "12", "1658119", "-9"}, ExtremeElevation, "-14.09"},
        {{2, "330.989", "-5.267", "42.989", "-19", "456.989", "2"}, ExtremeElevation, "-2.920"},
        {{2, "1075033", "-1.666", "1074942", "-23", "1075194", "17"}, ExtremeElevation, "9.846"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.curve));
        const AsymmetricCurveOracle oracle = c.curve.Oracle();
        const AsymmetricCurveOracle::Extreme extreme = oracle.ExtremeTexts(c.curve.system);
        const Ratio exact = c.field == Correction         ? oracle.Correction()
                            : c.field == ExtremeStation ? extreme.stationValue
                                                          : extreme.elevationValue;
        ASSERT_TRUE(test::IsHalf(exact, Decimals(c.curve.system)));

        // An interval of 100000 is longer than every curve here, so the table stays short; only
        // the results are read.
        const AsymmetricCurveResult r = Calculate(c.curve, "100000");
        ASSERT_TRUE(r.solved) << r.status;
        const std::string& shown = c.field == Correction         ? r.correctionText
                                   : c.field == ExtremeStation ? r.extremeStationText
                                                                 : r.extremeElevationText;
        EXPECT_EQ(shown, c.shown);
        // For the extreme cases the high or low flag and both texts must also match the oracle, so
        // the other figure of the pair is checked as well.
        if (c.field != Correction) {
            EXPECT_EQ(r.extremeIsLow, extreme.low);
            EXPECT_EQ(r.extremeStationText, extreme.station);
            EXPECT_EQ(r.extremeElevationText, extreme.elevation);
        }
    }
}

// Random curves of typed decimals, their tables and results held row by row
// to the oracle: among them hundreds of rows whose exact grade or elevation
// is a half.
TEST(AsymmetricCurveHalves, RandomCurvesShowTheirExactFigures) {
    // A fixed seed gives the same 300 curves on every run, so a curve named in a failure can be
    // reproduced.
    std::mt19937_64 rng(7302);
    int halves = 0, mismatches = 0;
    // Inclusive at both ends: pick(1, 3) yields 1, 2 or 3.
    const auto pick = [&](std::int64_t lo, std::int64_t hi) {
        return lo + static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(hi - lo + 1));
    };
    for (int k = 0; k < 300; ++k) {
        // Curves alternate between the two systems.
        const int system = 1 + k % 2;
        // Stations in thousandths, whole ones mostly, near 0+00 or at survey
        // size; some two hundred rows at an interval of a few units or parts of one.
        const std::int64_t intervals[] = {250, 500, 1000, 2000, 5000, 20};
        // In thousandths: 250 is 0.25 units and 20 is 0.02.
        const std::int64_t interval = intervals[k % 6];
        // Every third curve steps in thousandths; the rest step in whole units.
        const std::int64_t unit = k % 3 == 0 ? 1 : 1000;
        // Each branch spans at most 100 intervals: an interval of 500 with unit 1000 allows at
        // most 50 units, which is 100 intervals of 0.5.
        const std::int64_t most = 100 * interval / unit;
        // Half the curves start within 100000 steps of 0+00; the others are first moved out by
        // 1000000 to 6000000 whole units.
        const std::int64_t bvc = (k % 4 < 2 ? 0 : pick(1000000, 6000000) * 1000) + pick(0, 100000) * unit;
        // The PI and the EVC each lie at least one step past the point before them, so neither
        // branch is empty.
        const std::int64_t pi = bvc + pick(1, most) * unit;
        const std::int64_t evc = pi + pick(1, most) * unit;
        // Grades in hundredths of a percent, whole percents mostly; small
        // elevations where halves are most fragile.
        const auto grade = [&] { return k % 5 == 0 ? pick(-2500, 2500) : pick(-25, 25) * 100; };
        const std::int64_t g1 = grade(), g2 = grade();
        // Odd curves get elevations within ±10 units; even curves get 100 to 3000.
        const std::int64_t elevation = k % 2 ? pick(-10000, 10000) : pick(100000, 3000000);
        // The texts stay in this array for the whole iteration because the typed curve below holds
        // only their c_str pointers; they are in the order the curve takes them, with the interval
        // last.
        const std::string texts[] = {test::UnitsText(pi, 3),  test::UnitsText(elevation, 3), test::UnitsText(bvc, 3),
                                     test::UnitsText(g1, 2),  test::UnitsText(evc, 3),       test::UnitsText(g2, 2),
                                     test::UnitsText(interval, 3)};
        const TypedCurve typed{system,           texts[0].c_str(), texts[1].c_str(), texts[2].c_str(),
                               texts[3].c_str(), texts[4].c_str(), texts[5].c_str()};
        const AsymmetricCurveResult r = Calculate(typed, texts[6].c_str());
        ASSERT_TRUE(r.solved) << Describe(typed) << ": " << r.status;
        const AsymmetricCurveOracle oracle = typed.Oracle();
        const Ratio i = Ratio::OfText(texts[6]);
        // Counts every exact half among the oracle's own stations, grade and elevation separately,
        // with no additional stations.
        for (const Ratio& s : test::OracleStations(Ratio::OfText(typed.bvc), Ratio::OfText(typed.evc), i, {}))
            halves += test::IsHalf(oracle.Elevation(s / Ratio(100)), Decimals(system)) +
                      test::IsHalf(oracle.Slope(s / Ratio(100)), Decimals(system));
        std::vector<test::ShownRow> shown;
        for (const AsymmetricCurveRow& row : r.rows) shown.push_back({row.stationText, row.elevationText, row.gradeText});
        // Compares each shown row with the oracle's texts for the same interval; the helper's
        // result is added to the mismatch total.
        mismatches += test::ExpectRowsAsOracle(shown, oracle.Rows(i, {}, system), Describe(typed) + ", interval " + texts[6]);
        const AsymmetricCurveOracle::Extreme extreme = oracle.ExtremeTexts(system);
        EXPECT_EQ(r.lengthText, oracle.LengthText(system)) << Describe(typed);
        EXPECT_EQ(r.correctionText, oracle.CorrectionText(system)) << Describe(typed);
        // When the oracle finds no high or low point, both texts must read No Extreme.
        EXPECT_EQ(r.extremeStationText, extreme.found ? extreme.station : "No Extreme") << Describe(typed);
        EXPECT_EQ(r.extremeElevationText, extreme.found ? extreme.elevation : "No Extreme") << Describe(typed);
    }
    EXPECT_EQ(mismatches, 0);
    // Makes sure the random curves reach the tie rule often enough for it to matter, rather than
    // only giving values far from a half.
    EXPECT_GT(halves, 200);
}

}  // namespace
}  // namespace velmora
