/*
 * Builds the Orifices window on the shared solve-table frame from an entries-and-columns
 * declaration and a set of solve-table rules, then supplies the overrides the frame calls.
 * SolveQuantity reads the six entry texts, refuses a non-positive coefficient, hands the texts to
 * SolveOrifice and writes back the centre, the governing tailwater and the solved value. WriteRow
 * copies the entries into a table row in each column's format. SetGridUnits and convertGrid keep
 * the captions and cells in the window's measurement system.
 */
#include "tools/channels/Orifices.h"

#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/channels/OrificesCalc.h"

#include <QScrollBar>

namespace velmora {

namespace {

// Each entry pairs a caption with a value kind and a units kind; the six column widths, 90 + 100 +
// 140 + 170 + 160 + 170, sum to 830, which the constructor adds up again for the window's minimum
// width.
ToolDeclaration OrificesDeclaration() {
    // 8115 by 6915 twips.
    ToolDeclaration d = SolveTableDeclaration("Orifices", "HydraulicsOrifices", "orifices.html", QSize(541, 461),
                                 {SolveTableEntry("Flow", "Flow", "Flow"),
                                  SolveTableEntry("Orifice Area", "Area", "Area"),
                                  SolveTableEntry("Orifice Coefficient", "Friction", "Misc"),
                                  SolveTableEntry("Headwater Elevation", "Elevation", "Length"),
                                  SolveTableEntry("Center Elevation", "Elevation", "Length"),
                                  SolveTableEntry("Tailwater Elevation", "Elevation", "Length")},
                                 {{"Flow", {}, 90, false},
                                  {"Area", {}, 100, false},
                                  {"Orifice Coefficient", {}, 140, false},
                                  {"Headwater Elevation", {}, 170, false},
                                  {"Center Elevation", {}, 160, false},
                                  {"Tailwater Elevation", {}, 170, false}});
    // Six long captions kept whole: the window is as wide as the table.
    d.gridStretchColumns = false;
    return d;
}

// The four solve names run in OrificeQuantity order from OrFlow to OrHeadwater; the centre and
// tailwater are the two entries the instruction says must always be given.
SolveTableDecl OrificesTable() {
    SolveTableDecl t;
    t.instruction =
        "Enter any three of the four variables to solve the last.  The Center Elevation and Tailwater Elevation "
        "must also be entered.";
    t.solveNames = {"Solve Flow", "Solve Orifice Area", "Solve Orifice Coefficient", "Solve Headwater Elevation"};
    t.requiredExtras = 2;
    t.addEnabledAtLoad = true;
    t.entryChangeDisablesPrint = true;
    t.successText = "Data Entry Ok";
    return t;
}

}  // namespace

Orifices::Orifices(QWidget* parent) : SolveTableTool(OrificesDeclaration(), OrificesTable(), parent) {
    setObjectName("Orifices");
    Grid* grid = dxGrid1();
    for (int c = 0; c < Quantities; ++c) grid->SetColumnEditButton(c, true);
    // The minimum width is the columns' sum plus both frame edges and a vertical scroll bar, so
    // with stretching off no column is cut: 830 plus those widths for the declared columns.
    int tableWidth = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid->ColumnCount(); ++c) tableWidth += grid->columnWidth(c);
    grid->setMinimumWidth(tableWidth);
    AttachFamilies();
    // A typed cell shows the format Add writes its column in.
    ShowCommittedCellsThrough(*grid, OrificeCellFormat);
}

SolveTableTool::SolveOutcome Orifices::SolveQuantity(int quantity) {
    OrificeTexts texts;
    for (int i = 0; i < 6; ++i) texts[static_cast<size_t>(i)] = Std(dxSpinEdit1(i)->EditValue());
    // The refusal returns its message before anything is written, and SolveOrifice throws before
    // any of the three writes below, so a failed solve leaves every entry as typed.
    if (const auto refusal = OrificeRefusal(quantity, texts[OrCoefficient])) return {false, Qs(*refusal)};
    const OrificeSolution solution = SolveOrifice(quantity, texts, mese);
    // The governing elevation replaces a tailwater below the centre.
    dxSpinEdit1(OrCentre)->SetEditValue(solution.centre);
    dxSpinEdit1(OrTailwater)->SetEditValue(solution.tailwater);
    dxSpinEdit1(quantity)->SetEditValue(solution.value);
    return {true};
}

QString Orifices::ComputationFailedText() const { return "Error in calculation"; }

void Orifices::WriteRow(int row) {
    Grid* grid = dxGrid1();
    // Columns 2 and 4 get three decimals and the others the system's Length format, the same
    // formats the constructor shows typed cells in.
    for (int c = 0; c < 6; ++c)
        grid->SetCellValue(row, c, Qs(FormatPattern(Std(dxSpinEdit1(c)->EditValue()), OrificeCellFormat(c, mese))));
}

void Orifices::SetGridUnits() {
    const std::string key = SystemKey(mese);
    const QString length = Qs(UnitLabel(key, "Length"));
    Grid* grid = dxGrid1();
    grid->SetColumnCaption(0, "Flow (" + Qs(UnitLabel(key, "Flow")) + ")");
    grid->SetColumnCaption(1, "Area (" + Qs(UnitLabel(key, "Area")) + ")");
    grid->SetColumnCaption(2, "Orifice Coefficient");
    grid->SetColumnCaption(3, "Headwater Elevation(" + length + ")");
    grid->SetColumnCaption(4, "Center Elevation (" + length + ")");
    grid->SetColumnCaption(5, "Tailwater Elevation (" + length + ")");
}

void Orifices::convertGrid(const QString& tounits) {
    const MeasurementSystem towards = SystemOfUnitKey(Std(tounits));
    // A system of 0 leaves the table unconverted.
    if (towards == 0) return;
    Grid* grid = dxGrid1();
    // Each row's flow, area and elevation cells go through ConvertOrificeCell, which gives no
    // conversion for a blank or non-numeric text.
    ConvertRowsInOneBatch([this, grid, towards](int r) {
        for (int c = 0; c < 6; ++c) {
            if (c == OrCoefficient) continue;  // the same in both systems
            // A cell too large for the new system is emptied and fails the
            // switch, never left in the old unit under the new caption.
            WriteConvertedCell(r, c, ConvertOrificeCell(c, Std(grid->CellValue(r, c)), towards));
        }
    });
}

// Made without a parent, so whoever takes the window owns it.
QWidget* CreateOrifices() { return new Orifices(); }

}  // namespace velmora
