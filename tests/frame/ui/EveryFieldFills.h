#pragma once
// What the walking test types and clicks to bring a calculator to a success
// before it walks its fields again: a window whose success needs more than a
// plain number in each entry (a mode, a lock, a Solve, rows in its grid, an
// Add) has its own fill here, keyed by its Tag. The steps are a user's: the
// entries are typed and left with Tab, the cells typed and left with Enter,
// the buttons clicked, an item picked from a list. Each fill succeeds in both
// unit systems.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

struct FillStep {
    enum class Kind { Type, Click, Cell, Pick };
    Kind kind;
    std::string name;  // the entry's, button's, grid's or list box's object name
    std::string text;  // what is typed
    int row = 0;       // a cell's row; a list box's item
    int column = 0;
};

class Fill {
public:
    // Entries dxSpinEdit1(i), typed in the order given.
    Fill& Entries(std::initializer_list<std::pair<int, const char*>> entries) {
        for (const auto& [index, text] : entries) Type("dxSpinEdit1(" + std::to_string(index) + ")", text);
        return *this;
    }
    Fill& Type(const std::string& entry, const char* text) {
        steps.push_back({FillStep::Kind::Type, entry, text});
        return *this;
    }
    Fill& Click(const char* button) {
        steps.push_back({FillStep::Kind::Click, button, {}});
        return *this;
    }
    // Rows of cells from the first row on, each row's cells from column 0 on;
    // an empty text skips its cell.
    Fill& Rows(const char* grid, std::initializer_list<std::initializer_list<const char*>> rows) {
        int r = 0;
        for (const auto& row : rows) {
            int c = 0;
            for (const char* text : row) {
                if (*text) steps.push_back({FillStep::Kind::Cell, grid, text, r, c});
                ++c;
            }
            ++r;
        }
        return *this;
    }
    Fill& Pick(const char* box, int item) {
        steps.push_back({FillStep::Kind::Pick, box, {}, item});
        return *this;
    }

    std::vector<FillStep> steps;
};

// The windows with a fill of their own; the others succeed on a plain number
// in every entry.
inline const std::map<std::string, Fill>& OwnFills() {
    static const std::map<std::string, Fill> fills = [] {
        std::map<std::string, Fill> f;
        // Streets.
        f["StreetsIntersectTangents"].Entries(
            {{0, "1000"}, {1, "100"}, {2, "2"}, {3, "-1.5"}, {4, "1500"}, {5, "101.25"}});
        f["StreetsAsymmetricVerticalCurves"].Entries(
            {{0, "1000"}, {1, "100"}, {2, "800"}, {3, "2"}, {4, "1300"}, {5, "-2"}, {6, "50"}});
        f["StreetsVerticalSightDistance"].Entries({{0, "2"}, {1, "-3"}}).Click("btnLockGrades");
        // Two rows: a refusal in one must leave the other's results.
        f["StreetsHorizontalSightDistance"].Rows("dxGrid1", {{"1000", "20"}, {"500", "30"}});
        f["StreetsCurveCalculations"]
            .Click("Check1(0)")
            .Entries({{0, "500"}})
            .Click("Check1(2)")
            .Entries({{2, "30"}});
        f["StreetsCurveStaking"].Entries({{0, "500"}, {1, "10.0000"}, {2, "1080"}, {3, "50"}, {4, "0"}, {7, "1100"}});
        // Two unequal spirals: every entry open, the total delta among them.
        f["StreetsSpiralCalculation"].Click("optMode(3)").Entries({{0, "1000"}, {1, "200"}, {2, "250"}, {3, "30"}});
        f["StreetsSpiralStaking"].Entries({{0, "200"}, {1, "500"}, {2, "1000"}, {3, "50"}, {4, "0"}, {7, "1000"}});
        f["StreetsSuperelevations"].Entries({{0, "50"}, {1, "0.15"}});
        // Earthwork.
        f["EarthworkIntersectCrossSections"]
            .Rows("dxGridXSec(1)", {{"-50", "100"}, {"50", "100"}})
            .Rows("dxGridXSec(0)", {{"-12", "0"}, {"0", "0.24"}, {"12", "0"}})
            .Entries({{0, "2"}, {1, "2"}, {2, "2"}, {3, "2"}, {4, "102"}});
        f["EarthworkVolumes"]
            .Entries({{0, "1000"}, {1, "0"}, {2, "50"}, {3, "10"}, {4, "20"}})
            .Click("btnLockFactors")
            .Rows("dxGrid1", {{"1000", "100", "20"}, {"1050", "120", "10"}});
        f["EarthworkContours"].Entries({{0, "100"}, {1, "110"}, {2, "50"}, {3, "2"}});
        // CoGo.
        f["CogoTraversesInverses"]
            .Type("dxSpinEdit1", "1000")
            .Type("dxSpinEdit2", "2000")
            .Click("Command2")
            .Type("dxSpinEdit3(0)", "45")
            .Type("dxSpinEdit3(1)", "100")
            .Click("Command1");
        f["CogoIntersectingLines"].Entries({{0, "0"}, {1, "0"}, {2, "0"}, {3, "100"}, {4, "45"}, {5, "315"}});
        f["CogoIntersectingSpirals"].Entries({{0, "1000"}, {1, "2000"}, {2, "0"}, {3, "500"}, {4, "200"}, {5, "0"},
                                              {6, "900"}, {7, "2000"}, {8, "250"}});
        f["CogoAreaByCoordinates"].Rows("dxGrid1", {{"0", "0"}, {"0", "100"}, {"100", "0"}});
        Fill& bearings = f["CogoAreaByBearings"];
        // A square: NE 30, SE 60, SW 30, NW 60, each 100 long.
        const std::pair<const char*, const char*> sides[] = {
            {"optDir(1)", "30"}, {"optDir(3)", "60"}, {"optDir(2)", "30"}, {"optDir(0)", "60"}};
        for (const auto& [mode, angle] : sides)
            bearings.Click(mode).Type("edtDirection", angle).Type("edtDistance", "100").Click("btnAddValues");
        f["CogoAreaBySpirals"].Entries({{0, "300"}, {1, "1000"}, {2, "0"}, {3, "300"}, {4, "10"}, {5, "-10"}});
        f["Cogo3PointCurve"].Entries({{0, "1000"}, {1, "1000"}, {2, "1100"}, {3, "1200"}, {4, "1000"}, {5, "1400"}});
        f["CogoOffsets"]
            .Click("Option2(2)")
            .Entries({{0, "5000"}, {1, "5000"}, {2, "1000"}, {3, "45"}, {5, "500"}})
            .Click("btnLock")
            .Rows("dxGrid1", {{"5100", "5200"}, {"5150", "5150"}});
        // Hydraulics. The solving windows end with a solved value standing in
        // an entry, whose digits the focus walk holds.
        f["HydraulicsSewerPipes"]
            .Entries({{1, "12"}, {2, "0.013"}, {3, "1"}})
            .Click("cmdSolve(0)")
            .Click("cmdAdd")
            .Entries({{1, "15"}})
            .Click("cmdSolve(0)")
            .Click("cmdAdd");
        f["HydraulicsManMadeChannels"]
            .Entries({{0, "2"}, {2, "10"}, {3, "2"}, {4, "0.001"}, {5, "0.013"}})
            .Click("btnSolve(1)");
        f["HydraulicsNaturalChannels"]
            .Rows("dxGrid1", {{"0", "10", ".035"}, {"10", "0", ".035"}, {"20", "10", ".035"}})
            .Entries({{1, "49.07"}, {2, "0.001"}});
        f["HydraulicsBackwaterFlow"].Entries(
            {{0, "100"}, {1, "10"}, {2, "2"}, {3, "0.001"}, {4, "0.013"}, {5, "105"}, {6, "100"}, {7, "100"}});
        f["HydraulicsEquivalentLengths"]
            .Type("edtDiameter", "12")
            .Type("edtRoughness", "0.013")
            .Type("edtMinorLoss", "0.5")
            .Click("Command1(3)")
            .Click("btnAddValues");
        f["HydraulicsOrifices"]
            .Entries({{1, "1"}, {2, "0.6"}, {3, "10"}, {4, "2"}, {5, "5"}})
            .Click("cmdSolve(0)")
            .Click("cmdAdd")
            .Entries({{3, "12"}})
            .Click("cmdSolve(0)")
            .Click("cmdAdd");
        f["HydraulicsWeirs"]
            .Entries({{1, "10"}, {2, "3.33"}, {3, "1"}})
            .Click("cmdSolve(0)")
            .Click("cmdAdd")
            .Entries({{3, "2"}})
            .Click("cmdSolve(0)")
            .Click("cmdAdd");
        f["HydraulicsSeriesPipes"].Entries({{0, "448.8"}}).Rows("dxGrid1", {{"6", "100", "0.013", "0.5"}});
        f["HydraulicsParallelPipes"]
            .Entries({{0, "1000"}})
            .Rows("dxGrid1", {{"8", "1000", "0.013", "0"}, {"8", "1000", "0.013", "0"}});
        f["HydraulicsThrustForces"].Entries({{0, "100"}}).Rows("dxGrid1", {{"12", "10", "0"}});
        f["HydraulicsBuoyantForces"].Entries({{1, "10"}, {2, "10"}, {3, "10"}, {4, "150"}, {5, "0"}}).Click("btnAdd");
        f["HydraulicsReservoirRouting"]
            .Rows("dxGrid1(0)", {{"0", "0"}, {"30", "100"}, {"60", "0"}})
            .Rows("dxGrid1(1)", {{"0", "0", "0"}, {"1", "50000", "20"}, {"2", "120000", "60"}, {"3", "200000", "120"}})
            .Entries({{4, "10"}})
            .Type("edtNumIntervals", "12");
        // Math.
        f["MathConversions"]
            .Click("optConversionType(1)")
            .Pick("dxPickFrom", 2)
            .Pick("dxPickTo", 1)
            .Type("dxSpinFrom", "2")
            .Click("btnAddToList");
        f["MathWeightedAverage"].Rows("dxGrid1", {{"1", "10"}, {"2", "20"}});
        f["MathLinearRegression"].Rows("dxGrid1", {{"1", "10"}, {"2", "20"}, {"3", "31"}});
        f["MathPolynomialEquations"].Rows("dxGrid1", {{"1", "10"}, {"2", "20"}, {"3", "31"}});
        f["MathInterpolation"].Entries({{0, "0"}, {1, "0"}, {2, "10"}, {3, "100"}}).Rows("dxGrid1", {{"2.5"}, {"5"}});
        f["MathLinearSimultaneousEquations"]
            .Entries({{0, "2"}})
            .Click("btnNewProblem")
            .Rows("dxGrid1", {{"1", "2", "", "", "", "3"}, {"2", "3", "", "", "", "5"}});
        f["MathNonlinearSimultaneousEquations"]
            .Entries({{0, "1"}})
            .Click("btnNewProblem")
            .Rows("dxGrid1", {{"1+2", "", "", "", "4"}});
        // Two sides and the angle between them: the walks meet an angle entry.
        f["MathTriangleSolution"].Click("Option1(3)").Entries({{0, "12"}, {1, "40.3000"}, {2, "15"}});
        // Costs.
        f["CostsRateOfReturn"].Click("Command1(2)").Rows("dxGrid1", {{"-100", "0", "0"}, {"30", "1", "5"}});
        f["CostsBenefitCostRatio"]
            .Click("Command1(2)")
            .Entries({{0, "10"}})
            .Rows("dxGrid1", {{"-100", "0", "0"}, {"30", "1", "5"}});
        f["CostsPaymentsAnalysis"].Click("Command1(2)").Entries({{0, "5"}, {1, "6"}, {2, "250"}, {3, "50"}});
        return f;
    }();
    return fills;
}

}  // namespace velmora::test
