/*
 * Builds the Area by Coordinates window from its declaration: two numeric Length columns, a note
 * and a Delete Row button, with a GridFamilies object that calculates after every accepted edit
 * and every delete. Calculate copies every grid row as a pair of North and East texts into
 * CalculateCoordinateArea with the current system, then shows the status and the two area texts it
 * returns. On a units switch, convertGrid rewrites the cells only when the system really changes,
 * which it tracks in gridSystem_, and the calculation then runs on the converted cells.
 */
#include "tools/cogo/AreaByCoordinates.h"

#include "frame/core/Units.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/grid/GridFamilies.h"
#include "tools/cogo/AreaByCoordinatesCalc.h"
#include "tools/cogo/AreaGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

ToolDeclaration AreaByCoordinatesDeclaration() {
    ToolDeclaration d;
    d.caption = "Area by Coordinates";
    d.toolKey = "CogoAreaByCoordinates";
    d.helpPage = "areacalculationsbycoordinates.html";
    d.designSize = QSize(560, 520);
    d.hasCalculateButton = false;
    d.recalculateCaption = false;
    // Two result fields, both kind "Area": the area in the current units and in the larger unit,
    // filled from results[0] and results[1].
    d.results = {{"Area", "Length", ""}, {"Area", "Length", ""}};
    GridColumnDecl north{"North", "Length", 120, false};
    GridColumnDecl east{"East", "Length", 120, false};
    d.gridColumns = {north, east};
    d.hasGrid = true;
    // The grid is converted by the window itself, then the calculation runs.
    d.unitsOrder = UnitsOrder::NoSetToolUnits;
    d.unitsRecalculation = Recalculation::Always;
    d.successText = "";
    d.trapText = "";
    return d;
}

}  // namespace

AreaByCoordinates::AreaByCoordinates(QWidget* parent) : ToolForm(AreaByCoordinatesDeclaration(), parent) {
    setObjectName("AreaByCoordinates");
    auto* label3 = new QLabel("Add coordinates below and the results will automatically calculate.", this);
    label3->setObjectName("Label3");
    label3->setWordWrap(true);
    EntryExtras()->addWidget(label3);
    btnDel_ = NewDeleteRowButton(this, "btnDel", "Delete Row");
    EntryExtras()->addWidget(btnDel_, 0, Qt::AlignRight);
    // The second field's description is the first's: both lines print as "Area".
    What(1)->hide();
    dxTextEdit1(1)->setAccessibleName("Area in acres or hectares");

    Grid* grid = dxGrid1();
    for (int c = 0; c < 2; ++c) grid->SetColumnNumeric(c, true);
    GridFamilyDecl families;
    families.keys = {CellKeys::SignedDecimal};
    families.formats = {CellFormat::OfKind("Length")};
    // Edits and deletes both recalculate, and a delete also disables Print, so a report never
    // pairs a changed list of corners with the previous area.
    families.afterEdit = AfterEdit::Calculate;
    families.deleteRow = DeleteRowRule::DeleteAndAppend;
    families.deleteDisablesPrint = true;
    families.deleteCalculates = true;
    families_ = new GridFamilies(*this, *grid, std::move(families));
    families_->ConnectDeleteButton(btnDel_);
}

void AreaByCoordinates::OnLoad() {
    gridSystem_ = mese;
    // Records the system the cells are written in at load, so the first convertGrid converts only
    // on a real change; the grid is then padded to RowsAtLoad (103) rows.
    Grid* grid = dxGrid1();
    while (grid->RowCount() < RowsAtLoad) grid->AppendRow();
}

void AreaByCoordinates::convertGrid(int newUt) {
    // Any newUt other than EnglishSystem counts as Metric. The early return keeps a second switch
    // to the same system from scaling every length a second time.
    const int system = newUt == EnglishSystem ? EnglishSystem : MetricSystem;
    if (system == gridSystem_) return;
    gridSystem_ = system;
    // Only columns 0 and 1 are converted, towards metric when the new system is metric, and each
    // cell is rewritten in that system's Length display format.
    ConvertLengthCells(*dxGrid1(), {0, 1}, system == MetricSystem, Qs(DisplayFormatFor(system, "Length")));
}

// The key is ignored; the window's current system mese decides the conversion.
void AreaByCoordinates::ConvertGrid(const QString& /*key*/) { convertGrid(mese); }

void AreaByCoordinates::Calculate() {
    ShowAreaTexts(*this, {}, {});
    SetStatusText({});
    const Grid* grid = dxGrid1();
    std::vector<std::pair<std::string, std::string>> rows;
    rows.reserve(static_cast<size_t>(grid->RowCount()));
    // Blank rows are passed as well; the calculation passes over rows where neither cell reads as
    // a number.
    for (int r = 0; r < grid->RowCount(); ++r) rows.emplace_back(Std(grid->CellValue(r, 0)), Std(grid->CellValue(r, 1)));
    const CoordinateAreaResult result = CalculateCoordinateArea(rows, mese);
    SetStatusText(Qs(result.status));
    ShowAreaTexts(*this, Qs(result.results[0]), Qs(result.results[1]));
    // Only Measured enables Print through CalculationSucceeded; Incomplete, TooFew, Crossing and
    // Fault leave it disabled.
    if (result.outcome == CoordinateAreaOutcome::Measured)
        CalculationSucceeded(QString());
    else
        // No report may pair these corners with an area that is not theirs.
        btnPrint()->setEnabled(false);
}

void AreaByCoordinates::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    writer.Grid(GridForReport(*dxGrid1()));
    writer.SectionHeading("Results");
    // Both result lines take What(0)'s description and carry no unit column.
    for (int i = 0; i < 2; ++i) writer.LineNoUnit(What(0), dxTextEdit1(i));
    writer.DataLines();
}

QWidget* CreateAreaByCoordinates() { return new AreaByCoordinates(); }

}  // namespace velmora
