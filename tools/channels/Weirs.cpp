#include "tools/channels/Weirs.h"

#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/UiHooks.h"
#include "frame/ui/grid/GridRowSolver.h"
#include "tools/channels/WeirsCalc.h"

#include <QPushButton>

namespace velmora {

namespace {

ToolDeclaration WeirsDeclaration() {
    // 7575 by 6135 twips.
    ToolDeclaration d = SolveTableDeclaration("Weirs", "HydraulicsWeirs", "weirs.html", QSize(505, 409),
                                 {SolveTableEntry("Flow", "Flow", "Flow"), SolveTableEntry("Length", "Length", "Length"),
                                  SolveTableEntry("Weir Coefficient", "Friction", "Misc"),
                                  SolveTableEntry("Head", "Length", "Length")},
                                 std::vector<GridColumnDecl>(4, GridColumnDecl{QString(), {}, 100, false}));
    // The row solver works a row's one empty cell out from the other three.
    d.figuresInTypedColumns = true;
    return d;
}

SolveTableDecl WeirsTable() {
    SolveTableDecl t;
    t.instruction = "Enter three variables and then \"solve\" for the remaining value by clicking solve button.";
    t.solveNames = {"Solve Flow", "Solve Length", "Solve Weir Coefficient", "Solve Head"};
    t.addEnabledAtLoad = true;
    t.rowCopyByRowSolver = true;
    t.successText = "Data Entry OK";
    return t;
}

}  // namespace

Weirs::Weirs(QWidget* parent) : SolveTableTool(WeirsDeclaration(), WeirsTable(), parent) {
    setObjectName("Weirs");
    solver_ = new GridRowSolver(*this, *dxGrid1(), WeirRowInstance(),
                                {dxSpinEdit1(0), dxSpinEdit1(1), dxSpinEdit1(2), dxSpinEdit1(3)});
    // Every failure shows its text and disables Print; the head check also comes up in a box.
    solver_->showRefusal = [this](const QString& message) {
        SetStatusText(message);
        btnPrint()->setEnabled(false);
        ShowMessage(this, QMessageBox::NoIcon, message);
    };
    solver_->onFailure = [this] { btnPrint()->setEnabled(false); };
    AttachFamilies();
}

Weirs::~Weirs() {
    // A cell editor still open commits while the window is being destroyed; that edit solves nothing.
    disconnect(dxGrid1(), nullptr, solver_, nullptr);
}

SolveTableTool::SolveOutcome Weirs::SolveQuantity(int quantity) {
    RowNumbers values{};
    for (int i = 0; i < Quantities; ++i)
        if (i != quantity) values[static_cast<size_t>(i)] = ReadEntryNumber(Std(dxSpinEdit1(i)->EditValue()));
    if (const auto refusal = WeirRefusal(quantity, values)) return {false, Qs(*refusal), true};
    const double result = SolveWeir(quantity, values);
    dxSpinEdit1(quantity)->SetEditValueShownAs(Qs(ShortestText(result)), "####0.000");
    return {true};
}

QString Weirs::ComputationFailedText() const { return "There was a problem with calculation"; }

void Weirs::WriteRow(int row) {
    Grid* grid = dxGrid1();
    // Each column in its one format, whatever wrote it (a typed row, a row
    // solve, a switch): a solved entry's three decimals would come back from
    // a switch rounded again.
    for (int c = 0; c < Quantities; ++c)
        grid->SetCellValue(row, c, Qs(FormatPattern(Std(dxSpinEdit1(c)->EditValue()), WeirCellFormat(c, mese))));
}

void Weirs::SetGridUnits() {
    const bool english = mese == EnglishSystem;
    Grid* grid = dxGrid1();
    grid->SetColumnCaption(0, english ? "Flow (cfs)" : "Flow (cms)");
    grid->SetColumnCaption(1, english ? "Length (ft)" : "Length (m)");
    grid->SetColumnCaption(2, "Weir Coefficient");
    grid->SetColumnCaption(3, english ? "Head (ft)" : "Head (m)");
}

void Weirs::SetAddingRow(bool adding) {
    SolveTableTool::SetAddingRow(adding);
    solver_->SetAdding(adding);
}

void Weirs::OnUnitsSwitched(const QString& key) {
    SolveTableTool::OnUnitsSwitched(key);
    // The coefficient carries √(length) per second: it changes with the system.
    const MeasurementSystem towards = SystemOfUnitKey(Std(key));
    if (towards == 0 || (towards == EnglishSystem) == WasEnglish()) return;
    ValueEditor* coefficient = dxSpinEdit1(WrCoefficient);
    if (const auto value = ReadNumericText(Std(coefficient->EditValue()))) {
        const double converted = towards == MetricSystem ? *value / WeirCoefficientFactor : *value * WeirCoefficientFactor;
        WriteSwitchedEntry(coefficient, Qs(FullText(converted)));
    }
}

void Weirs::convertGrid(const QString& tounits) {
    const MeasurementSystem towards = SystemOfUnitKey(Std(tounits));
    if (towards == 0) return;
    Grid* grid = dxGrid1();
    ConvertRowsInOneBatch([this, grid, towards](int r) {
        for (int c = 0; c < Quantities; ++c)
            WriteConvertedCell(r, c, ConvertWeirCell(c, Std(grid->CellValue(r, c)), towards));
    });
}

QWidget* CreateWeirs() { return new Weirs(); }

}  // namespace velmora
