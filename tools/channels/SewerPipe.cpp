/*
 * Builds the Sewer Pipes window on the shared solve-table tool. The tool owns the entries, the
 * Solve buttons, Add and the grid. A Solve press reaches SolveQuantity, which reads all four
 * entries, refuses a non-positive n unless n is sought, and writes the solved figure back into its
 * entry. Add then has WriteRow fill the focused row. A units switch reaches convertGrid, which
 * rewrites the flow, diameter and velocity cells of every row inside one grid update, while
 * SetGridUnits relabels the captions.
 */
#include "tools/channels/SewerPipe.h"

#include "frame/core/Checked.h"
#include "frame/core/InGridRowSolver.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/grid/GridFamilies.h"
#include "tools/channels/SewerPipeCalc.h"

namespace velmora {

namespace {

// The entry order must match SpFlow to SpSlope, since a solve indexes the entries by quantity; the
// read-only velocity column becomes the table's result column.
ToolDeclaration SewerPipeDeclaration() {
    // 7185 by 6270 twips.
    return SolveTableDeclaration("Sewer Pipes", "HydraulicsSewerPipes", "sewerpipes.html", QSize(479, 418),
                                 {SolveTableEntry("Flow", "Flow", "Flow"),
                                  SolveTableEntry("Diameter", "SmallLength", "SmallLength"),
                                  SolveTableEntry("Manning's N", "Friction", "Misc"),
                                  SolveTableEntry("Slope", "PositivePercent", "Percent")},
                                 {{"Flow (cfs)", {}, 90, false},
                                  {"Diameter (in)", {}, 90, false},
                                  {"Manning's N", {}, 90, false},
                                  {"Slope (%)", {}, 80, false},
                                  {"Velocity (fps)", {}, 90, true}});
}

// Add stays off until a solve succeeds, and then moves the focus to the first row with a blank
// flow cell; with no focused row, Delete does nothing.
SolveTableDecl SewerPipeTable() {
    SolveTableDecl t;
    t.instruction = "Enter three of the four variables and solve the last.";
    t.solveNames = {"Solve Flow", "Solve Diameter", "Solve Manning's N", "Solve Slope"};
    t.addEnabledAtLoad = false;
    t.addMovesToFirstBlankFlow = true;
    t.deleteFallsBackToLastRow = false;
    t.successText = "Data Entry OK";
    return t;
}

}  // namespace

SewerPipe::SewerPipe(QWidget* parent) : SolveTableTool(SewerPipeDeclaration(), SewerPipeTable(), parent) {
    setObjectName("SewerPipe");
    Grid* grid = dxGrid1();
    for (int c = 0; c < RowSolverColumns; ++c) {
        grid->SetColumnNumeric(c, true);
        grid->SetColumnEditButton(c, true);
    }
    // Called here rather than in the base constructor, so that this class's AdjustFamilies is the
    // override reached.
    AttachFamilies();
}

void SewerPipe::AdjustFamilies(GridFamilyDecl& families) {
    // Cells of the four quantities are shown in their column's format; the velocity as held.
    families.formats = {CellFormat::OfKind("Length"), CellFormat::OfKind("Length"), CellFormat::Fixed("0.000"),
                        CellFormat::Fixed("0.00"), CellFormat{}};
}

// A non-numeric entry reads as 0. A CalcError from the solve is not caught here but in Solve,
// which then shows ComputationFailedText.
SolveTableTool::SolveOutcome SewerPipe::SolveQuantity(int quantity) {
    RowNumbers values{};
    for (int i = 0; i < Quantities; ++i)
        values[static_cast<size_t>(i)] = SewerEntryNumber(Std(dxSpinEdit1(i)->EditValue()));
    if (const auto refusal = SewerPipeRefusal(quantity, values)) return {false, Qs(*refusal)};
    const double result = SolveSewerPipe(quantity, values, mese);
    dxSpinEdit1(quantity)->SetEditValue(result);
    return {true};
}

QString SewerPipe::ComputationFailedText() const { return QString::fromUtf8(CalculationErrorText); }

// The velocity is worked out before any cell is written, so a CalcError, caught by AddToTable,
// leaves the row untouched.
void SewerPipe::WriteRow(int row) {
    const double velocity = SewerPipeVelocity(SewerEntryNumber(Std(dxSpinEdit1(SpFlow)->EditValue())),
                                              SewerEntryNumber(Std(dxSpinEdit1(SpDiameter)->EditValue())), mese);
    Grid* grid = dxGrid1();
    for (int c = 0; c < Quantities; ++c) grid->SetCellValue(row, c, dxSpinEdit1(c)->DisplayText());
    grid->SetCellValue(row, 4, Qs(SewerVelocityText(velocity)));
}

void SewerPipe::SetGridUnits() {
    const bool english = mese == EnglishSystem;
    Grid* grid = dxGrid1();
    grid->SetColumnCaption(0, english ? "Flow (cfs)" : "Flow (cms)");
    grid->SetColumnCaption(1, english ? "Diameter (in)" : "Diameter (mm)");
    grid->SetColumnCaption(2, "Manning's N");
    grid->SetColumnCaption(3, "Slope (%)");
    grid->SetColumnCaption(4, english ? "Velocity (fps)" : "Velocity (m/s)");
}

// A key naming no system converts nothing. Manning's n and slope have no units and keep their
// cells, and a numeric cell with no conversion is blanked.
void SewerPipe::convertGrid(const QString& tounits) {
    const MeasurementSystem towards = SystemOfUnitKey(Std(tounits));
    if (towards == 0) return;
    Grid* grid = dxGrid1();
    ConvertRowsInOneBatch([this, grid, towards](int r) {
        const auto row = ConvertSewerRow(Std(grid->CellValue(r, 0)), Std(grid->CellValue(r, 1)),
                                         Std(grid->CellValue(r, 4)), towards);
        if (!row) return;
        WriteConvertedCell(r, 0, row->flow);
        WriteConvertedCell(r, 1, row->diameter);
        WriteConvertedCell(r, 4, row->velocity);
    });
}

QWidget* CreateSewerPipe() { return new SewerPipe(); }

}  // namespace velmora
