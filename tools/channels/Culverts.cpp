/*
 * Builds the Culverts window. Its declaration names nine entries and a three-column result grid,
 * and the constructor moves that grid beside the entries. Calculate reads the entries into a
 * CulvertInput, takes the headwater table from CulvertTable and writes each row's texts into the
 * grid. The report lists the entries, with roughness and the two coefficients unitless, then the
 * grid.
 */
#include "tools/channels/Culverts.h"

#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/channels/ChannelForm.h"
#include "tools/channels/CulvertsCalc.h"

namespace velmora {

namespace {

// These are indexes into the entry list below: Manning's N is third, and the elevation increment
// is last.
constexpr int kRoughnessEntry = 2;
constexpr int kIncrementEntry = 8;

ToolDeclaration CulvertsDeclaration() {
    ToolDeclaration d;
    d.caption = "Culverts";
    d.toolKey = "HydraulicsCulverts";
    d.refusedEntriesReachCalculation = true;  // its own failure texts name the refused value
    d.helpPage = "culverts.html";
    d.designSize = QSize(6930 / 15 + 60, 5655 / 15);
    d.entries = {{"Diameter", "SmallLength", "SmallLength"},
                 {"Length", "Length", "Length"},
                 {"Manning's N", "Friction", "Friction"},
                 {"Ent+Exit Coefficients", "Friction", "Friction"},
                 {"Inlet Control Coefficients", "Friction", "Friction"},
                 {"Invert Elevation Out", "Length", "Length"},
                 {"Invert Elevation In", "Length", "Length"},
                 {"Tailwater Elevation", "Length", "Length"},
                 {"Elevation Increment", "Length", "Length"}};
    d.gridColumns = {{"Headwater", "Length"}, {"Control"}, {"Flow", "Flow"}};
    d.hasGrid = true;
    d.calculatedTables = {"dxGrid1"};
    d.unitsRecalculation = Recalculation::WhenCalculated;
    return d;
}

}  // namespace

Culverts::Culverts(QWidget* parent) : ToolForm(CulvertsDeclaration(), parent) {
    setObjectName("Culverts");
    PlaceResultGridBesideEntries(*this);
}

void Culverts::OnLoad() {
    // The roughness entry shows three decimals; this is set again after every units switch as well
    // as on load.
    dxSpinEdit1(kRoughnessEntry)->SetDisplayFormat("0.000");
    dxSpinEdit1(0)->setFocus(Qt::OtherFocusReason);
}

void Culverts::OnUnitsSwitched(const QString& /*key*/) { dxSpinEdit1(kRoughnessEntry)->SetDisplayFormat("0.000"); }

void Culverts::Calculate() {
    Grid* grid = dxGrid1();
    // The grid is cleared first, so a failed calculation shows no rows from an earlier one.
    grid->ClearRows();
    // Entries 0 through kIncrementEntry must all hold a value before any of them is parsed.
    if (AnyEntryEmpty(0, kIncrementEntry)) {
        CalculationFailed(Declaration().guardText);
        return;
    }
    const auto number = [this](int i) { return ParseNumber(Std(dxSpinEdit1(i)->EditValue())); };
    CulvertInput in;
    in.diameter = number(0);
    in.length = number(1);
    in.roughness = number(2);
    in.lossCoefficient = number(3);
    in.inletCoefficient = number(4);
    in.invertOut = number(5);
    in.invertIn = number(6);
    in.tailwater = number(7);
    in.increment = number(kIncrementEntry);
    // An increment of 0 becomes CulvertIncrement(0), which is 1. It is written back so the entry
    // shows the step the table used.
    if (in.increment == 0) {
        in.increment = CulvertIncrement(0);
        dxSpinEdit1(kIncrementEntry)->SetEditValue(in.increment);
    }
    std::vector<std::vector<std::string>> rows;
    // CulvertTable throws CalcError for a zero diameter, a negative increment or a figure beyond
    // 1e12; ShowTextRows and CalculationSucceeded are then not reached.
    for (const CulvertRow& row : CulvertTable(in, mese)) rows.push_back(CulvertRowTexts(row, mese));
    ShowTextRows(*grid, rows);
    CalculationSucceeded();
}

// Entries 2, 3 and 4 (roughness, entrance and exit, inlet coefficients) are written without units.
void Culverts::WriteReport(ReportWriter& writer) { WriteEntriesThenGrid(writer, *this, {2, 3, 4}); }

QWidget* CreateCulverts() { return new Culverts(); }

}  // namespace velmora
