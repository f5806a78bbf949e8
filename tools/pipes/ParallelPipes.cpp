#include "tools/pipes/ParallelPipes.h"

#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/pipes/ParallelPipesCalc.h"
#include "tools/pipes/PipeGrid.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

namespace velmora {

namespace {

ToolDeclaration ParallelPipesDeclaration() {
    // The unit kinds give the captions their unit.
    ToolDeclaration d = PipeGridDeclaration("Parallel Pipes", "HydraulicsParallelPipes", "parallelpipes.html",
                                            "Minor Loss Coefficient",
                                            {{"Flowrate", "SmallFlow", 115, true, true},
                                             {"Velocity", "SmallSpeed", 110, true, true},
                                             {"Headloss", "Length", 105, true, true}});
    d.designSize = QSize(800, 450);
    // Every failure leaves the result cells as they were.
    d.failuresKeepShownFigures = true;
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

    btnDel_ = AddDeleteRowButton(this, ResultExtras());

    // A typed change leaves no report of the old figures; the entry check's
    // own rewriting of the value does not count.
    connect(dxSpinEdit1(0), &ValueEditor::ValueChanged, this, [this] {
        if (!ValidationBusy()) btnPrint()->setEnabled(false);
    });

    Grid* grid = dxGrid1();
    GridFamilyDecl families = PipeGridFamilies({CellFormat::OfKind("Length"), CellFormat::OfKind("Length"),
                                                CellFormat::Fixed("0.00000"), CellFormat::OfKind("Length")});
    // Delete Row empties the focused row, or the last; the calculation then closes it up.
    families.deleteRow = DeleteRowRule::ClearRowCells;
    families.clearRowWithoutFocus = RowCountAtLoad - 1;
    families.deleteCalculates = true;
    families_ = new GridFamilies(*this, *grid, std::move(families));
    families_->ConnectDeleteButton(btnDel_);
    connect(grid, &Grid::CellEditAccepted, this, &ParallelPipes::CellEdited);
}

void ParallelPipes::OnLoad() {
    Grid* grid = dxGrid1();
    grid->ClearRows();
    for (int r = 0; r < RowCountAtLoad; ++r) grid->AppendRow();
}

void ParallelPipes::CellEdited(int row, int column, bool typed) {
    if (column > 3) return;
    // Only an edit that completes a row's four entries calculates.
    if (AreRowCellsFilled(*dxGrid1(), row, 0, 3)) {
        RunCalculation();
        return;
    }
    // Every pipe shares the one flow: a pipe begun or changed leaves no figure
    // worked without it on show, nor a report of them, until its row is
    // complete and the flows are divided again. Focus alone changes nothing.
    if (typed && InputsChangedSinceFigures()) {
        ClearShownResults();
        EnablePrint(false);
    }
}

bool ParallelPipes::InputsChangedSinceFigures() const {
    const Grid* grid = dxGrid1();
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c <= 3; ++c) {
            const size_t at = static_cast<size_t>(r * 4 + c);
            const QString was = at < workedFrom_.size() ? workedFrom_[at] : QString();
            const QString is = grid->CellValue(r, c);
            if (was != is && !SameEnteredValue(Std(ColumnKind(*grid, c)), Std(was), Std(is), mese)) return true;
        }
    return false;
}

void ParallelPipes::Calculate() {
    Grid* grid = dxGrid1();
    const int count = CloseUpEmptyRows(*grid);
    // A cell that holds no number ends here through the calculation's trap.
    const std::vector<PipeEntry> pipes = ReadPipeRows(*grid, count);
    if (count == 0) {
        CalculationFailed(Declaration().guardText);
        return;
    }
    const ParallelPipesSolution s = SolveParallelPipes(ParseNumber(Std(dxSpinEdit1(0)->EditValue())), pipes, mese);
    switch (s.outcome) {
    case ParallelPipesSolution::Outcome::Solved: break;
    case ParallelPipesSolution::Outcome::Singular: CalculationFailed(ParallelSingularText); return;
    case ParallelPipesSolution::Outcome::NoFlow:
    case ParallelPipesSolution::Outcome::NoConvergence: CalculationFailed(Declaration().guardText); return;
    }
    for (int r = 0; r < count; ++r) {
        const ParallelPipeFlow& p = s.pipes[static_cast<size_t>(r)];
        grid->SetCellValue(r, 4, Qs(ShortestText(p.flow)));
        grid->SetCellValue(r, 5, Qs(ShortestText(p.velocity)));
        grid->SetCellValue(r, 6, Qs(ShortestText(p.headLoss)));
    }
    workedFrom_.clear();
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c <= 3; ++c) workedFrom_.push_back(grid->CellValue(r, c));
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
