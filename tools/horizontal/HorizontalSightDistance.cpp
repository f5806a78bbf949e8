#include "tools/horizontal/HorizontalSightDistance.h"

#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/SwitchedText.h"
#include "frame/core/Units.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/horizontal/HorizontalSightDistanceCalc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace velmora {

namespace {

const QStringList kDesignedCaptions = {"Centerline Radius", "Distance to Obstacle", "Sight Distance on Arc",
                                       "Sight Distance on Chord"};

ToolDeclaration HorizontalSightDistanceDeclaration() {
    ToolDeclaration d;
    d.caption = "Horizontal Sight Distance";
    d.toolKey = "StreetsHorizontalSightDistance";
    d.helpPage = "horizontalsightdistance.html";
    d.designSize = QSize(760, 460);
    d.clearsEditorsAtLoad = false;
    d.unitsToolbarTied = false;
    d.hasCalculateButton = false;
    d.recalculateCaption = false;
    d.entryHeading = QString();
    d.resultHeading = QString();
    // Two input columns, then the two results, which take no editor.
    d.gridColumns = {{kDesignedCaptions[0], {}, 150, false},
                     {kDesignedCaptions[1], {}, 150, false},
                     {kDesignedCaptions[2], {}, 150, true},
                     {kDesignedCaptions[3], {}, 150, true}};
    d.hasGrid = true;
    d.gridResultColumns = {2, 3};
    // Each run works the edited row: the other rows keep their distances.
    d.failuresKeepShownFigures = true;
    d.worksRowByRow = true;
    // The window converts its grid itself and recalculates nothing on a switch.
    d.unitsOrder = UnitsOrder::NoSetToolUnits;
    d.unitsRecalculation = Recalculation::Never;
    d.guardText = HorizontalSightWaitingText;
    d.successText = HorizontalSightOkText;
    d.trapText = CalculationErrorText;
    return d;
}

}  // namespace

HorizontalSightDistance::HorizontalSightDistance(QWidget* parent)
    : ToolForm(HorizontalSightDistanceDeclaration(), parent) {
    setObjectName("HorizontalSightDistance");
    label1_ = new QLabel("Enter a Centerline Radius and a Distance to Obstacle to calculate.", this);
    label1_->setObjectName("Label1");
    EntryExtras()->addWidget(label1_);

    Grid* grid = dxGrid1();
    GridFamilyDecl families;
    families.keys = {CellKeys::UnsignedDecimal};
    // The row is taken from the edit itself, not from the focus, which may already have moved on.
    families.afterEdit = AfterEdit::Nothing;
    families.wrapAfterColumn = 2;
    families.deleteRow = DeleteRowRule::None;
    families_ = new GridFamilies(*this, *grid, std::move(families));
    // A typed radius or distance shows its column's format for the system at
    // once, also where no calculation follows: the format the calculation and
    // the switch write.
    ShowCommittedCellsThrough(*grid, [](int column, MeasurementSystem system) {
        return column < 2 ? HorizontalSightCellPattern(system) : "";
    });
    connect(grid, &Grid::CellEditAccepted, this, &HorizontalSightDistance::CellEdited);
    connect(this, &ToolForm::RefusalChanged, this, &HorizontalSightDistance::ShowWorkedRowsAgain);
}

void HorizontalSightDistance::SetGridUnits(const QString& unittext) {
    Grid* grid = dxGrid1();
    for (int c = 0; c < kDesignedCaptions.size(); ++c)
        grid->SetColumnCaption(c, kDesignedCaptions[c] + " (" + unittext + ")");
}

void HorizontalSightDistance::OnLoad() {
    gridSystem_ = mese;
    SetGridUnits(Qs(UnitLabelFor(mese, "Length")));
    Grid* grid = dxGrid1();
    for (int r = 0; r < RowCountAtLoad; ++r) grid->AppendRow();
    grid->setFocus(Qt::OtherFocusReason);
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(0);
}

void HorizontalSightDistance::CellEdited(int row, int column) {
    if (column != 0 && column != 1) return;
    editedRow_ = row;
    editedColumn_ = column;
    RunRowCalculation(row);
    editedRow_ = -1;
    editedColumn_ = -1;
}

void HorizontalSightDistance::Calculate() {
    Grid* grid = dxGrid1();
    const int row = editedRow_;
    if (row < 0 || row >= grid->RowCount()) return;
    rowWorked_[static_cast<std::size_t>(row)] = false;
    SetStatusText(HorizontalSightWaitingText);
    grid->SetCellValue(row, 2, QString());
    grid->SetCellValue(row, 3, QString());
    const int other = editedColumn_ == 0 ? 1 : 0;
    if (grid->CellValue(row, editedColumn_).isEmpty() || grid->CellValue(row, other).isEmpty()) {
        // Print follows the last row calculated: what a refusal took while it
        // stood comes back with its fix, also where the fixed row still waits.
        EnablePrint(lastRowPrints_);
        return;
    }
    SetStatusText(HorizontalSightOkText);
    lastRowPrints_ = false;

    const HorizontalSightResult result =
        RequestHorizontalSightRow(Std(grid->CellValue(row, 0)), Std(grid->CellValue(row, 1)), mese);
    if (result.outcome != HorizontalSightResult::Outcome::Solved) {
        // A refused row keeps its inputs as typed and has no results.
        CalculationFailed(Qs(result.status));
        return;
    }
    // The cells keep the values as typed and in full; only the shown texts are rounded.
    grid->SetCell(row, 0, grid->CellValue(row, 0), Qs(result.radiusText));
    grid->SetCell(row, 1, grid->CellValue(row, 1), Qs(result.distanceText));
    grid->SetCell(row, 2, Qs(ShortestText(result.arc)), Qs(result.arcText));
    grid->SetCell(row, 3, Qs(ShortestText(result.chord)), Qs(result.chordText));
    lastRowPrints_ = true;
    rowWorked_[static_cast<std::size_t>(row)] = true;
    CalculationSucceeded(Qs(result.status));
}

void HorizontalSightDistance::ShowWorkedRowsAgain() {
    if (CalculationBusy()) return;
    Grid* grid = dxGrid1();
    for (int row = 0; row < grid->RowCount() && row < static_cast<int>(rowWorked_.size()); ++row) {
        if (!rowWorked_[static_cast<std::size_t>(row)]) continue;
        if (!grid->CellValue(row, 2).isEmpty() || RowHeldBack(row) || RefusalStandsInRow(row)) continue;
        const QString radius = CellInput(*grid, row, 0);
        const QString distance = CellInput(*grid, row, 1);
        if (radius.isEmpty() || distance.isEmpty()) continue;
        // Its figures only: the status bar and Print say what the last step did.
        const HorizontalSightResult result = RequestHorizontalSightRow(Std(radius), Std(distance), mese);
        if (result.outcome != HorizontalSightResult::Outcome::Solved) {
            rowWorked_[static_cast<std::size_t>(row)] = false;
            continue;
        }
        grid->SetCell(row, 2, Qs(ShortestText(result.arc)), Qs(result.arcText));
        grid->SetCell(row, 3, Qs(ShortestText(result.chord)), Qs(result.chordText));
    }
}

void HorizontalSightDistance::ConvertGrid(const QString& key) {
    SetGridUnits(Qs(UnitLabel(Std(key), "Length")));
    const int system = key == QLatin1String("miMetric") ? MetricSystem : EnglishSystem;
    if (system == gridSystem_) return;
    ConvertCells(system);
    gridSystem_ = system;
}

void HorizontalSightDistance::ConvertCells(int newSystem) {
    Grid* grid = dxGrid1();
    for (int r = 0; r < grid->RowCount(); ++r) {
        for (int c = 0; c < 4; ++c) {
            // Empty cells and texts that are not numbers stay as they are.
            const std::optional<double> value = ReadNumericText(Std(grid->CellValue(r, c)));
            if (!value) continue;
            const SightCellValue converted = ConvertHorizontalSightCell(*value, newSystem);
            std::string full = SwitchedText(*value, converted.value);
            if (full.empty()) continue;
            // A value too small for the decimals a kept text carries keeps its
            // digits all the same: written as 0 it would be another problem (a
            // distance the row refuses) beside the figures worked from it.
            if (const std::optional<double> kept = ReadNumericText(full);
                std::fabs(converted.value) < 1e-6 && (!kept || ShortestText(*kept) != ShortestText(converted.value)))
                full = ShortestText(converted.value);
            // A number the new unit cannot show fails the switch: Print goes, and stays gone.
            if (BeyondLargestShown(converted.value)) lastRowPrints_ = false;
            grid->SetCell(r, c, Qs(full), Qs(converted.text));
        }
    }
}

void HorizontalSightDistance::WriteReport(ReportWriter& writer) {
    writer.SectionHeading(QStringLiteral("Results"));
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateHorizontalSightDistance() { return new HorizontalSightDistance(); }

}  // namespace velmora
