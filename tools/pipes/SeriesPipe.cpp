/*
 * Runs the Series Pipes window. It has one flow entry, a grid with one pipe per row, three total
 * boxes and a label holding the equivalent-pipe sentence. Grid columns 0–3 hold the entries
 * (diameter, length, N, K) and columns 4–6 the per-pipe results. Calculate closes up empty rows,
 * reads the pipes above them, calls SolveSeriesPipes and writes each row plus the totals; a
 * CalcError clears all of it. Editing an entry cell or deleting a row reruns the calculation.
 * Column captions carry the units and are rewritten at load and at each units switch.
 */
#include "tools/pipes/SeriesPipe.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/Headings.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/pipes/PipeGrid.h"
#include "tools/pipes/SeriesPipeCalc.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

namespace velmora {

namespace {

ToolDeclaration SeriesPipeDeclaration() {
    // Captions are the window's own (see SetColumnCaptions).
    ToolDeclaration d = PipeGridDeclaration("Series Pipes", "HydraulicsSeriesPipes", "seriespipes.html",
                                            "Minor Losses",
                                            {{"Friction Head Loss", "Length", 150, true, true},
                                             {"Minor Head Loss", "Length", 140, true, true},
                                             {"Velocity", "SmallSpeed", 110, true, true}});
    d.designSize = QSize(830, 6975 / 15 + 60);
    d.resultHeading = "Total Losses:";
    d.results = {{"Friction Head Loss", "Length", "Length"},
                 {"Minor Head Loss", "Length", "Length"},
                 {"Total Head Loss", "Length", "Length"}};
    return d;
}

}  // namespace

SeriesPipe::SeriesPipe(QWidget* parent) : ToolForm(SeriesPipeDeclaration(), parent) {
    setObjectName("SeriesPipe");
    NumberControls({0}, {3, 4, 5});
    auto* instructions = new QLabel(
        "Enter a flowrate, then enter the data for each pipe in series.  Losses and velocity are calculated for each "
        "pipe.  Equivalent pipe data is also calculated.",
        this);
    instructions->setObjectName("Label3");
    instructions->setWordWrap(true);
    EntryExtras()->addWidget(instructions);

    auto* heading = NewHeading("Equivalent Pipe:", "Label4", this);
    ResultExtras()->addWidget(heading);
    lblPipeMessage_ = new QLabel(this);
    lblPipeMessage_->setObjectName("lblPipeMessage");
    lblPipeMessage_->setWordWrap(true);
    lblPipeMessage_->setMinimumHeight(48);
    lblPipeMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ResultExtras()->addWidget(lblPipeMessage_);

    // The delete button sits among the results, under the equivalent-pipe sentence.
    btnDel_ = AddDeleteRowButton(this, ResultExtras());
    connect(btnDel_, &QPushButton::clicked, this, &SeriesPipe::DeleteRow);

    Grid* grid = dxGrid1();
    // The four cell formats apply in order to entry columns 0–3.
    families_ = new GridFamilies(*this, *grid,
                                 PipeGridFamilies({CellFormat::OfKind("SmallLength"), CellFormat::OfKind("Length"),
                                                   CellFormat::OfKind("Friction"), CellFormat::OfKind("Length")}));
    connect(grid, &Grid::CellEditAccepted, this, &SeriesPipe::CellEdited);
}

void SeriesPipe::SetColumnCaptions(bool afterSwitch) {
    Grid* grid = dxGrid1();
    const bool english = mese == EnglishSystem;
    grid->SetColumnCaption(0, english ? "Diameter (in)" : "Diameter (mm)");
    grid->SetColumnCaption(1, english ? "Length (ft)" : "Length (m)");
    grid->SetColumnCaption(2, "Manning's N");
    grid->SetColumnCaption(3, "Minor Losses");
    grid->SetColumnCaption(4, english ? "Friction Head Loss (ft)" : "Friction Head Loss (m)");
    grid->SetColumnCaption(5, english ? "Minor Head Loss (ft)" : "Minor Head Loss (m)");
    // The load writes "m/s", the units switch "mps".
    grid->SetColumnCaption(6, english ? "Velocity (fps)" : afterSwitch ? "Velocity (mps)" : "Velocity (m/s)");
}

// The grid is rebuilt at every load, with RowCountAtLoad empty rows.
void SeriesPipe::OnLoad() {
    SetColumnCaptions(false);
    Grid* grid = dxGrid1();
    grid->ClearRows();
    for (int r = 0; r < RowCountAtLoad; ++r) grid->AppendRow();
}

void SeriesPipe::OnUnitsSwitched(const QString& /*key*/) { SetColumnCaptions(true); }

// Only cells that hold text are rewritten; empty ones are left alone.
void SeriesPipe::ClearResultCells(int row) {
    Grid* grid = dxGrid1();
    for (int c = 4; c <= 6; ++c)
        if (!grid->CellValue(row, c).isEmpty()) grid->SetCellValue(row, c, QString());
}

void SeriesPipe::ClearResults() {
    for (int r = 0; r < dxGrid1()->RowCount(); ++r) ClearResultCells(r);
    lblPipeMessage_->clear();
}

// Edits to result columns 4–6 are ignored. When the flow is empty or the edited row is incomplete,
// that row's results, the three boxes and the sentence are cleared before the recalculation.
void SeriesPipe::CellEdited(int row, int column) {
    if (column > 3) return;
    if (AnyEntryEmpty(0, 0) || !AreRowCellsFilled(*dxGrid1(), row, 0, 3)) {
        ClearResultCells(row);
        for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetEditValue(QString());
        lblPipeMessage_->clear();
    }
    RunCalculation();
}

void SeriesPipe::DeleteRow() {
    Grid* grid = dxGrid1();
    // Commits an open cell editor first, so typed text is kept before the focused row is removed.
    // Removing one row and appending one leaves the row count unchanged.
    grid->CommitOpenEditor();
    const int focused = grid->FocusedRow();
    if (focused >= 0) grid->RemoveRow(focused);
    grid->AppendRow();
    RunCalculation();
}

void SeriesPipe::Calculate() {
    // The boxes are emptied up front, so a failure below leaves no stale totals.
    for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetEditValue(QString());
    if (AnyEntryEmpty(0, 0)) {
        ClearResults();
        CalculationFailed(Declaration().guardText);
        return;
    }
    Grid* grid = dxGrid1();
    try {
        // Every wholly empty row among the pipes is closed up; every row left
        // above the empty ones is a pipe.
        const int count = CloseUpEmptyRows(*grid);
        // A partly filled row is not read as a pipe, but any results it still shows are cleared.
        for (int r = 0; r < grid->RowCount(); ++r)
            if (!AreRowCellsFilled(*grid, r, 0, 3)) ClearResultCells(r);
        const std::vector<PipeEntry> pipes = ReadPipeRows(*grid, count);
        const SeriesPipesSolution s = SolveSeriesPipes(ParseNumber(Std(dxSpinEdit1(0)->EditValue())), pipes, mese);
        for (int r = 0; r < count; ++r) {
            // `s.pipes` holds one entry per pipe row, in grid order.
            const SeriesPipeLosses& p = s.pipes[static_cast<size_t>(r)];
            grid->SetCellValue(r, 4, Qs(ShortestText(p.frictionLoss)));
            grid->SetCellValue(r, 5, Qs(ShortestText(p.minorLoss)));
            grid->SetCellValue(r, 6, Qs(ShortestText(p.velocity)));
        }
        // The totals arrive unrounded; the boxes round them to the digits they show.
        dxTextEdit1(0)->SetEditValue(s.frictionTotal);
        dxTextEdit1(1)->SetEditValue(s.minorTotal);
        dxTextEdit1(2)->SetEditValue(s.totalLoss);
        lblPipeMessage_->setText(Qs(EquivalentPipeSentence(s.equivalentDiameter, mese)));
    } catch (const CalcError&) {
        for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetEditValue(QString());
        ClearResults();
        CalculationFailed(Declaration().guardText);
        return;
    }
    CalculationSucceeded();
}

void SeriesPipe::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    AddFormLine(writer, What(0), dxSpinEdit1(0), Units(0));
    writer.DataLines();
    writer.SectionHeading("Results");
    // The report prints each cell as the calculation writes it, finer than the grid shows it.
    const Grid& grid = *dxGrid1();
    ReportGrid printed = GridForReport(grid);
    // Only the first SeriesPipeColumns (7) columns are reformatted, each with its column's pattern
    // for the current system.
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < SeriesPipeColumns && c < grid.ColumnCount(); ++c)
            printed.rows[static_cast<size_t>(r)][c] =
                Qs(FormatPattern(Std(grid.CellValue(r, c)), SeriesWrittenFormat(c, mese)));
    writer.Grid(printed);
    writer.SectionHeading("Total Losses");
    for (int k = 0; k < ResultCount(); ++k)
        AddFormLine(writer, DescriptionOfResult(k), dxTextEdit1(k), UnitsOfResult(k));
    writer.DataLines();
}

QWidget* CreateSeriesPipe() { return new SeriesPipe(); }

}  // namespace velmora
