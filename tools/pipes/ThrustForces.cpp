/*
 * Runs the Thrust Forces window. It has one pressure entry, a grid of ThrustLegRows legs (diameter
 * plus horizontal and vertical angle in d.mmss) and five result boxes. GridFamilies reruns
 * Calculate after each cell edit and each row deletion. Calculate hands the raw cell and entry
 * texts to CalculateThrust and writes the texts it returns, or reports which angle is out of
 * range. The report prints the angle cells converted by DmsEntryToDisplay, under captions set only
 * for the print.
 */
#include "tools/pipes/ThrustForces.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"
#include "tools/pipes/PipeGrid.h"
#include "tools/pipes/ThrustForcesCalc.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace velmora {

namespace {

ToolDeclaration ThrustForcesDeclaration() {
    ToolDeclaration d;
    d.caption = "Thrust Forces";
    d.toolKey = "HydraulicsThrustForces";
    d.helpPage = "thrustforces.html";
    d.designSize = QSize(640, 430);
    d.entries = {{"Internal Pipe Pressure", "SmallPressure", "SmallPressure", {}, {},
                  {.leave = LeaveRule::CalculateThenCheck, .keyFilter = AllowUnsignedDecimal}}};
    d.results = {{"Total Thrust Force", "Force", "Force"},
                 {"Horizontal Force", "Force", "Force"},
                 {"Vertical Force", "Force", "Force"},
                 {"Horizontal Angle of Force", "Angle", {}},
                 {"Vertical Angle of Force", "Angle", {}}};
    // Column 0 follows the system; the angle cells are never converted.
    d.gridColumns = {{"Pipe Diameter", "SmallLength", 150, false, true},
                     {"Horizontal Angle (d.mmss)", {}, 170, false},
                     {"Vertical Angle (d.mmss)", {}, 170, false}};
    d.hasGrid = true;
    d.clearsEditorsAtLoad = false;
    d.recalculateCaption = false;
    d.successText = "Data Entry OK";
    d.trapText = QString::fromUtf8(CalculationErrorText);
    return d;
}

}  // namespace

ThrustForces::ThrustForces(QWidget* parent) : ToolForm(ThrustForcesDeclaration(), parent) {
    setObjectName("ThrustForces");
    NumberControls({0}, {1, 2, 3, 4, 5});

    Grid* grid = dxGrid1();
    // Delete Row sits on the table's top right corner; the table keeps the
    // height of its ten rows and takes the window's growth in width.
    if (auto* body = qobject_cast<QVBoxLayout*>(grid->parentWidget()->layout())) {
        // The delete button gets its own layout, inserted just above the grid.
        auto* above = new QVBoxLayout();
        btnDel_ = AddDeleteRowButton(grid->parentWidget(), above);
        body->insertLayout(body->indexOf(grid), above);
        // A trailing stretch with factor 0 for the grid sends extra height to empty space, not to
        // the table.
        body->addStretch(1);
        body->setStretchFactor(grid, 0);
    }
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height is the header, plus ThrustLegRows default rows, plus both frame edges, so the
    // table fits exactly those rows.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() +
                         ThrustLegRows * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());

    GridFamilyDecl families;
    // One key rule per column, in order: diameter, horizontal angle, vertical angle. Only the
    // vertical angle takes a sign.
    families.keys = {CellKeys::UnsignedDecimal, CellKeys::UnsignedDecimal, CellKeys::SignedDecimal};
    families.afterEdit = AfterEdit::Calculate;
    // Deleting removes the row and appends an empty one, so the grid keeps ThrustLegRows rows.
    families.deleteRow = DeleteRowRule::DeleteAndAppend;
    families.deleteDisablesPrint = true;
    families.deleteCalculates = true;
    families_ = new GridFamilies(*this, *grid, std::move(families));
    families_->ConnectDeleteButton(btnDel_);
}

void ThrustForces::OnLoad() {
    Grid* grid = dxGrid1();
    grid->ClearRows();
    for (int r = 0; r < ThrustLegRows; ++r) grid->AppendRow();
    // The legs' angles are checked as the angle entries are.
    SetColumnKind(*grid, 1, "Angle");
    SetColumnKind(*grid, 2, "Angle");
}

void ThrustForces::Calculate() {
    // Results 1–5 are blanked first, so an out-of-range or empty case shows none.
    for (int i = 1; i <= 5; ++i) FieldAt(i)->SetEditValue(QString());
    const Grid* grid = dxGrid1();
    std::vector<ThrustLegCells> rows;
    // Rows beyond ThrustLegRows are never read. Cells go over as raw text, and CalculateThrust
    // does all parsing.
    for (int r = 0; r < grid->RowCount() && r < ThrustLegRows; ++r)
        rows.push_back({Std(grid->CellValue(r, 0)), Std(grid->CellValue(r, 1)), Std(grid->CellValue(r, 2))});
    const ThrustResult t = CalculateThrust(Std(FieldAt(0)->EditValue()), rows, mese);
    switch (t.outcome) {
    case ThrustResult::Outcome::HorizontalOutOfRange: CalculationFailed(ThrustHorizontalRangeText); return;
    case ThrustResult::Outcome::VerticalOutOfRange: CalculationFailed(ThrustVerticalRangeText); return;
    // Unlike the range failures, this case calls neither CalculationFailed nor
    // CalculationSucceeded.
    case ThrustResult::Outcome::NothingToDo:
        // No results to print; the status keeps its text.
        btnPrint()->setEnabled(false);
        return;
    case ThrustResult::Outcome::Solved: break;
    }
    FieldAt(1)->SetWrittenText(Qs(t.totalText));
    FieldAt(2)->SetWrittenText(Qs(t.horizontalText));
    FieldAt(3)->SetWrittenText(Qs(t.verticalText));
    FieldAt(4)->SetWrittenText(Qs(t.horizontalAngleText));
    FieldAt(5)->SetWrittenText(Qs(t.verticalAngleText));
    CalculationSucceeded();
}

void ThrustForces::CustomPrintGrid(ReportWriter& writer) {
    Grid* grid = dxGrid1();
    // The captions change only around writer.Grid. Afterwards the on-screen grid carries the
    // d.mmss captions set below.
    grid->SetColumnCaption(1, "Horizontal Angles");
    grid->SetColumnCaption(2, "Vertical Angles");
    ReportGrid printed = GridForReport(*grid);
    for (QStringList& row : printed.rows)
        for (int c = 1; c <= 2 && c < row.size(); ++c) row[c] = Qs(DmsEntryToDisplay(Std(row[c].trimmed())));
    writer.Grid(printed);
    grid->SetColumnCaption(1, "Horiz Angles(d.mmss)");
    grid->SetColumnCaption(2, "Vert Angles(d.mmss)");
}

void ThrustForces::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    AddFormLine(writer, WhatAt(0), FieldAt(0), UnitLabelAt(0));
    writer.DataLines();
    // The leg table prints between the entered pressure and the results.
    CustomPrintGrid(writer);
    writer.SectionHeading("Results");
    for (int i = 1; i <= 5; ++i) AddFormLine(writer, WhatAt(i), FieldAt(i), UnitLabelAt(i));
    writer.DataLines();
}

QWidget* CreateThrustForces() { return new ThrustForces(); }

}  // namespace velmora
