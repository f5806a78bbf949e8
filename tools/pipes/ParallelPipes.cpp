#include "tools/pipes/ParallelPipes.h"

#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/pipes/ParallelPipesCalc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

const QString kWaiting = QStringLiteral("Awaiting valid data entry...");

ToolDeclaration ParallelPipesDeclaration() {
    ToolDeclaration d;
    d.caption = "Parallel Pipes";
    d.toolKey = "HydraulicsParallelPipes";
    d.helpPage = "parallelpipes.html";
    d.designSize = QSize(8250 / 15 + 40, 400);
    d.entries = {{"Flowrate", "SmallFlow", "SmallFlow", {}, {}, GotFocusRule::EditorGotFocus,
                  LeaveRule::CalculateThenCheck}};
    // The unit kinds give the captions their unit and convert the cells on a change of system.
    d.gridColumns = {{"Diameter", "SmallLength", 80, false, true},
                     {"Length", "Length", 80, false, true},
                     {"Manning's N", {}, 80, false},
                     {"Minor Loss Coefficient", {}, 130, false},
                     {"Flowrate", "SmallFlow", 90, true, true},
                     {"Velocity", "SmallSpeed", 90, true, true},
                     {"Headloss", "Length", 90, true, true}};
    d.hasGrid = true;
    // The calculation runs on the text before its check: a refused text leaves nothing to print.
    d.refusalDisablesPrint = true;
    d.guardText = kWaiting;
    d.trapText = kWaiting;
    return d;
}

}  // namespace

ParallelPipes::ParallelPipes(QWidget* parent) : ToolForm(ParallelPipesDeclaration(), parent) {
    setObjectName("ParallelPipes");
    auto* instructions = new QLabel(
        "Enter a flowrate, then enter data on the pipes in parallel. The flowrate, velocity, and headloss is "
        "calculated for each pipe.",
        this);
    instructions->setObjectName("Label2");
    instructions->setWordWrap(true);
    EntryExtras()->addWidget(instructions);

    btnDel_ = new QPushButton("Delete Row", this);
    btnDel_->setObjectName("btnDel");
    btnDel_->setAutoDefault(false);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    row->addWidget(btnDel_);
    EntryExtras()->addLayout(row);

    // A typed change leaves no report of the old figures; the entry check's
    // own rewriting of the value does not count.
    connect(dxSpinEdit1(0), &ValueEditor::ValueChanged, this, [this] {
        if (!ValidationBusy()) btnPrint()->setEnabled(false);
    });

    Grid* grid = dxGrid1();
    GridFamilyDecl families;
    families.keys = {CellKeys::UnsignedDecimal};
    families.formats = {CellFormat::OfKind("Length"), CellFormat::OfKind("Length"), CellFormat::Fixed("0.00000"),
                        CellFormat::OfKind("Length")};
    families.formatNumberColumnsOnly = false;
    families.shadedColumns = {4, 5, 6};
    families.afterEdit = AfterEdit::Nothing;
    families.wrapAfterColumn = 4;
    families.deleteRow = DeleteRowRule::ClearRowCells;
    families.clearRowWithoutFocus = RowCountAtLoad - 1;
    families.deleteCalculates = true;
    families_ = new GridFamilies(*this, *grid, std::move(families));
    families_->ConnectDeleteButton(btnDel_);
    connect(grid, &Grid::CellEditAccepted, this, &ParallelPipes::CellEdited);
}

ParallelPipes::~ParallelPipes() {
    // A cell editor still open commits while the window is being destroyed; that edit calculates nothing.
    disconnect(dxGrid1(), nullptr, this, nullptr);
}

void ParallelPipes::OnLoad() {
    Grid* grid = dxGrid1();
    grid->ClearRows();
    for (int r = 0; r < RowCountAtLoad; ++r) grid->AppendRow();
}

void ParallelPipes::CellEdited(int row, int column) {
    // Only an edit that completes a row's four entries calculates.
    if (column <= 3 && AreRowCellsFilled(*dxGrid1(), row, 0, 3)) RunCalculation();
}

void ParallelPipes::Calculate() {
    Grid* grid = dxGrid1();
    const int count = CloseUpEmptyRows(*grid);
    std::vector<PipeEntry> pipes;
    pipes.reserve(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) {
        std::array<std::string, 4> cells;
        for (int c = 0; c < 4; ++c) cells[static_cast<size_t>(c)] = Std(grid->CellValue(r, c).trimmed());
        // A cell that holds no number ends here through the calculation's trap.
        pipes.push_back(ReadPipeCells(cells));
    }
    if (count == 0) {
        CalculationFailed(kWaiting);
        return;
    }
    const ParallelPipesSolution s = SolveParallelPipes(ParseNumber(Std(dxSpinEdit1(0)->EditValue())), pipes, mese);
    switch (s.outcome) {
    case ParallelPipesSolution::Outcome::Solved: break;
    case ParallelPipesSolution::Outcome::Singular: CalculationFailed(ParallelSingularText); return;
    case ParallelPipesSolution::Outcome::NoFlow:
    case ParallelPipesSolution::Outcome::NoConvergence: CalculationFailed(kWaiting); return;
    }
    for (int r = 0; r < count; ++r) {
        const ParallelPipeFlow& p = s.pipes[static_cast<size_t>(r)];
        grid->SetCellValue(r, 4, Qs(ShortestText(p.flow)));
        grid->SetCellValue(r, 5, Qs(ShortestText(p.velocity)));
        grid->SetCellValue(r, 6, Qs(ShortestText(p.headLoss)));
    }
    CalculationSucceeded();
}

void ParallelPipes::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    AddFormLine(writer, What(0), dxSpinEdit1(0), Units(0));
    writer.DataLines();
    writer.SectionHeading("Results");
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateParallelPipes() { return new ParallelPipes(); }

}  // namespace velmora
