// The station tables of Vertical Curves and Asymmetric Vertical Curves: long
// tables at survey stations and awkward intervals, stepped row by row on
// decimals, are held in every row to the per-row formula worked exactly by
// an oracle; and both tables keep their ends and drop a multiple of the
// interval at most 0.001 from one.
#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"
#include "tools/vertical/VerticalCurvesCalc.h"

#include "CalcTestSupport.h"
#include "CurveTableCalcTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using test::Ratio;
using test::ShownRow;

// Reads each typed text as the calculator would, in order, so custom stations reach the calculator
// as the same doubles a typed entry gives; Ratios reads the same list exactly, index for index.
std::vector<double> Numbers(const std::vector<std::string>& texts) {
    std::vector<double> out;
    for (const std::string& t : texts) out.push_back(test::ReadNumber(t));
    return out;
}

// Reads the same texts as exact ratios for the oracle, keeping order so calculator and oracle see
// matching custom-station lists.
std::vector<Ratio> Ratios(const std::vector<std::string>& texts) {
    std::vector<Ratio> out;
    for (const std::string& t : texts) out.push_back(Ratio::OfText(t));
    return out;
}

// Solves the symmetric curve, builds its station table at the interval with the custom stations,
// and turns each row into its shown texts for the system; the tables here must come back whole,
// not capped.
std::vector<ShownRow> VerticalCurveTexts(const VerticalCurveInput& in, double interval,
                                         const std::vector<double>& custom, int system) {
    const StationTable table = BuildStationTable(SolveVerticalCurve(in), interval, custom);
    EXPECT_FALSE(table.capped);
    std::vector<ShownRow> rows;
    for (const StationRow& row : table.rows) rows.push_back(StationRowTexts(row, system));
    return rows;
}

// Copies station, elevation and grade texts in that order, the same row shape VerticalCurveTexts
// yields, so both windows go through ExpectRowsAsOracle and row[0] is always the station.
std::vector<ShownRow> AsymmetricTexts(const AsymmetricCurveResult& r) {
    std::vector<ShownRow> rows;
    for (const AsymmetricCurveRow& row : r.rows) rows.push_back({row.stationText, row.elevationText, row.gradeText});
    return rows;
}

TEST(CurveTablesCalc, VerticalCurveRowsAreTheirPerRowFormula) {
    struct Case {
        int system;
        const char *pi, *elevation, *g1, *g2, *length, *interval;
        std::vector<std::string> custom;  // on a multiple, between two, beside an end, outside
    };
    const Case cases[] = {
        {1, "4817203.417", "2297.631", "-3.417", "2.883", "6543.21", "0.37",
         {"4815000.18", "4815000.29", "4813931.8125", "4820474.9", "4800000"}},
        {2, "1468215.2", "412.07", "4.25", "-1.75", "4000.004", "0.137",
         {"1467000.11", "1467000", "1466215.1985", "1470215.2015", "1470300"}},
        {1, "1234.567", "98.765", "0.5", "-0.75", "2000.01", "0.07", {"1000.02", "1000.03", "234.5621", "2234.5"}},
    };
    // Each case's entries are read twice from the same texts: as doubles for the calculator and as
    // exact ratios for the oracle.
    for (const Case& c : cases) {
        const std::string what = std::string("PI ") + c.pi + ", L " + c.length + ", interval " + c.interval;
        const VerticalCurveInput in{test::ReadNumber(c.pi), test::ReadNumber(c.elevation), test::ReadNumber(c.g1),
                                    test::ReadNumber(c.g2), test::ReadNumber(c.length)};
        const std::vector<ShownRow> shown = VerticalCurveTexts(in, test::ReadNumber(c.interval), Numbers(c.custom), c.system);
        const test::SymmetricCurveOracle oracle({Ratio::OfText(c.pi), Ratio::OfText(c.elevation), Ratio::OfText(c.g1),
                                                 Ratio::OfText(c.g2), Ratio::OfText(c.length)});
        const std::vector<ShownRow> exact = oracle.Rows(Ratio::OfText(c.interval), Ratios(c.custom), c.system);
        // ExpectRowsAsOracle returns how many rows differ from the oracle's, so any difference
        // fails here.
        EXPECT_EQ(test::ExpectRowsAsOracle(shown, exact, what), 0);
        // Keeps the tables long enough to build up error from row-by-row stepping: 6543.21 / 0.37
        // is about 17684 steps, 4000.004 / 0.137 about 29197.
        EXPECT_GT(shown.size(), 15000u) << what;
    }
}

TEST(CurveTablesCalc, AsymmetricRowsAreTheirPerRowFormula) {
    struct Case {
        test::TypedAsymmetricCurve curve;
        const char* interval;
        std::vector<std::string> custom;
    };
    const Case cases[] = {
        {{1, "4817203.417", "2297.631", "4814076.108", "-3.417", "4821614.3", "2.883"}, "0.37",
         {"4815000.18", "4815000.29", "4814076.1085", "4817203.417", "4821614.2995", "4821700"}},
        {{2, "1468215.2", "412.07", "1466001.913", "4.25", "1469710.4", "-1.75"}, "0.137",
         {"1467000.11", "1467000", "1466001.9135", "1468215.2", "1468215.201", "1469710.3999"}},
        {{1, "1234.567", "98.765", "234.562", "0.5", "2631.5", "-0.75"}, "0.09", {"500.04", "1234.56", "2631.4995"}},
    };
    for (const Case& c : cases) {
        const int system = c.curve.system;
        const std::string what =
            std::string("PI ") + c.curve.pi + ", BVC " + c.curve.bvc + ", EVC " + c.curve.evc + ", interval " + c.interval;
        const AsymmetricCurveResult r = CalculateAsymmetricVerticalCurve(c.curve.Input(c.interval, c.custom));
        // An unsolved curve has no rows or texts worth comparing, so the case stops here.
        ASSERT_TRUE(r.solved) << what << ": " << r.status;

        const test::AsymmetricCurveOracle oracle = c.curve.Oracle();
        const std::vector<ShownRow> shown = AsymmetricTexts(r);
        EXPECT_EQ(test::ExpectRowsAsOracle(shown, oracle.Rows(Ratio::OfText(c.interval), Ratios(c.custom), system), what), 0);
        EXPECT_GT(shown.size(), 15000u) << what;
        // These curves are chosen so the oracle finds an extreme; its station, elevation and
        // low-or-high flag, the length and the correction must all match the window's texts.
        const test::AsymmetricCurveOracle::Extreme extreme = oracle.ExtremeTexts(system);
        ASSERT_TRUE(extreme.found);
        EXPECT_EQ(r.lengthText, oracle.LengthText(system)) << what;
        EXPECT_EQ(r.correctionText, oracle.CorrectionText(system)) << what;
        EXPECT_EQ(r.extremeStationText, extreme.station) << what;
        EXPECT_EQ(r.extremeElevationText, extreme.elevation) << what;
        EXPECT_EQ(r.extremeIsLow, extreme.low) << what;
    }
}

// The BVC and EVC rows are always written; a multiple of the interval at most
// 0.001 from either is that end's row. Both windows' tables, in Metric (the
// thousandth shows), near 0+00 and at survey stations.
TEST(CurveTablesCalc, EndsStayAndAMultipleAThousandthFromOneGoes) {
    struct Case {
        const char *bvc, *evc, *interval;
        std::vector<std::string> stations;  // the table's stations less the shift
    };
    const Case cases[] = {
        // Exactly 0.001 from a multiple at both ends: the multiples go.
        {"99.999", "300.001", "50", {"99.999", "150", "200", "250", "300.001"}},
        {"889.249", "889.349", "0.01",
         {"889.249", "889.26", "889.27", "889.28", "889.29", "889.3", "889.31", "889.32", "889.33", "889.34", "889.349"}},
        {"100", "250.001", "50", {"100", "150", "200", "250.001"}},
        // 0.0011 off: the multiples stay beside the ends.
        {"99.9989", "300.0011", "50", {"99.9989", "100", "150", "200", "250", "300", "300.0011"}},
        {"889.2489", "889.2711", "0.01", {"889.2489", "889.25", "889.26", "889.27", "889.2711"}},
    };
    for (const Case& c : cases) {
        // Each case runs once as written and once shifted by 5061000, where a double keeps fewer
        // bits after the point for the same stations.
        for (const char* shift : {"0", "5061000"}) {
            const Ratio at = Ratio::OfText(shift);
            const Ratio bvc = Ratio::OfText(c.bvc) + at, evc = Ratio::OfText(c.evc) + at;
            SCOPED_TRACE(std::string("BVC ") + c.bvc + ", EVC " + c.evc + ", interval " + c.interval + ", shifted " + shift);
            std::vector<std::string> want;
            // The expected stations, shifted and shown for system 2 so the thousandth that decides
            // each case is visible.
            for (const std::string& s : c.stations) want.push_back(test::ShownStation(Ratio::OfText(s) + at, 2));
            // The oracle's rule says the same.
            std::vector<std::string> oracle;
            // With no custom stations the oracle must give the same list as the case, tying its
            // rule to the hand-written stations.
            for (const Ratio& s : test::OracleStations(bvc, evc, Ratio::OfText(c.interval), {}))
                oracle.push_back(test::ShownStation(s, 2));
            EXPECT_EQ(oracle, want);

            // Rounds the exact ratio to 6 decimals and reads that text, so the calculator gets the
            // double a typed entry would give.
            const auto value = [](const Ratio& r) { return test::ReadNumber(test::FixedText(r.Rounded(6), 6)); };
            // The PI at the midpoint and the length EVC minus BVC put the table's ends on the
            // case's stations: 99.999 and 300.001 give PI 200 and L 200.002. Elevation and grades
            // only shape the other columns, and just row[0] is compared.
            const VerticalCurveInput symmetric{value((bvc + evc) / Ratio(2)), 100, 2, -2, value(evc - bvc)};
            std::vector<std::string> vertical;
            for (const ShownRow& row : VerticalCurveTexts(symmetric, test::ReadNumber(c.interval), {}, 2))
                vertical.push_back(row[0]);
            EXPECT_EQ(vertical, want);

            // The asymmetric window gets the same ends and midpoint PI, grades 2 and -1, the
            // case's interval and no custom stations, and must list the same stations.
            AsymmetricCurveInput in;
            in.system = 2;
            in.piStation = value((bvc + evc) / Ratio(2));
            in.piElevation = 100;
            in.beginStation = value(bvc);
            in.beginGrade = 2;
            in.endStation = value(evc);
            in.endGrade = -1;
            in.interval = test::ReadNumber(c.interval);
            std::vector<std::string> asymmetric;
            for (const ShownRow& row : AsymmetricTexts(CalculateAsymmetricVerticalCurve(in))) asymmetric.push_back(row[0]);
            EXPECT_EQ(asymmetric, want);
        }
    }
}

}  // namespace
}  // namespace velmora
