/*
 * Runs the Pressure Surge window. Five entries and a restraint type chosen by three radio buttons
 * feed SolvePressureSurge. The wave speed goes to the result field and each surge row to a
 * read-only grid. Calculate clears the results first, then stops with the guard text on an empty
 * entry or with the trap text when the solver throws. Clicking a restraint option recalculates at
 * once, and the grid captions follow the measurement system at load and on every units switch.
 */
#include "tools/pipes/PressureSurge.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/pipes/PipeGrid.h"
#include "tools/pipes/PressureSurgeCalc.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace velmora {

namespace {

ToolDeclaration PressureSurgeDeclaration() {
    ToolDeclaration d;
    d.caption = "Pressure Surge";
    d.toolKey = "HydraulicsPressureSurge";
    d.helpPage = "pressuresurge.html";
    d.designSize = QSize(560, 470);
    // The editors are not cleared by the frame; OnLoad clears them itself and then sets the step
    // entry to 1.
    d.clearsEditorsAtLoad = false;
    d.entries = {PipeEntryField("Diameter", "SmallLength", "SmallLength"),
                 PipeEntryField("Wall Thickness", "SmallLength", "SmallLength"),
                 PipeEntryField("Modulus of Elasticity", "Pressure", "Pressure"),
                 PipeEntryField("Poisson's Ratio", "Friction", "Misc", "-"),
                 PipeEntryField("Velocity Decrease Inc.", "SmallSpeed", "SmallSpeed")};
    d.results = {{"Wave Speed", "Speed", "SmallSpeed"}};
    // These English captions last only until setGridLabels runs at load.
    d.gridColumns = {{"Decrease in Velocity (fps)", {}, 190}, {"Increase in Pressure Head (ft)", {}, 210}};
    d.hasGrid = true;
    d.calculatedTables = {"dxGrid1"};
    return d;
}

}  // namespace

PressureSurge::PressureSurge(QWidget* parent) : ToolForm(PressureSurgeDeclaration(), parent) {
    setObjectName("PressureSurge");
    NumberControls({0, 1, 2, 3, 4}, {6});
    // The step's unit shows only in the report.
    UnitsOfEntry(4)->setVisible(false);

    auto* row = new QHBoxLayout();
    auto* label = new QLabel("Restraint Type:", this);
    label->setObjectName("Label2");
    row->addWidget(label);
    auto* group = new QButtonGroup(this);
    // Button ids are 0 to 2; RestraintType adds 1 to turn them into restraint types 1 to 3.
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::number(i + 1), this);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        option->setAccessibleName(QStringLiteral("Restraint Type %1").arg(i + 1));
        group->addButton(option, i);
        options_[static_cast<size_t>(i)] = option;
        row->addWidget(option);
        // In Qt, clicked is emitted only by the user, not by setChecked, so checking the first
        // option below does not calculate.
        connect(option, &QRadioButton::clicked, this, [this] { RunCalculation(); });
    }
    row->addStretch(1);
    EntryExtras()->addLayout(row);
    options_[0]->setChecked(true);

    // The check's own rounding after a calculation leaves Print on.
    DisablePrintOnEntryChanges(true);
    Grid* grid = dxGrid1();
    // The grid holds only results, so every column is read-only and no edit trigger can open a
    // cell.
    for (int c = 0; c < grid->ColumnCount(); ++c) grid->SetColumnReadOnly(c, true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int PressureSurge::RestraintType() const {
    for (int i = 0; i < 3; ++i)
        if (options_[static_cast<size_t>(i)]->isChecked()) return i + 1;
    // Falls back to type 1 when no option is checked.
    return 1;
}

void PressureSurge::setGridLabels() {
    const bool english = mese == EnglishSystem;
    dxGrid1()->SetColumnCaption(0, english ? "Decrease in Velocity (fps)" : "Decrease in Velocity (mps)");
    dxGrid1()->SetColumnCaption(1, english ? "Increase in Pressure Head (ft)" : "Increase in Pressure Head (m)");
}

void PressureSurge::ClearResults() {
    dxTextEdit1(0)->SetEditValue(QString());
    dxGrid1()->ClearRows();
}

void PressureSurge::OnLoad() {
    setGridLabels();
    ClearResults();
    ClearTextAndSpinEdits();
    // A step of 1 by default, which gives the rows velocity decreases of 1, 2, 3 and so on.
    dxSpinEdit1(4)->SetEditValue(QStringLiteral("1"));
    btnPrint()->setEnabled(false);
}

void PressureSurge::OnUnitsSwitched(const QString& /*key*/) { setGridLabels(); }

void PressureSurge::Calculate() {
    ClearResults();
    // An empty entry stops the calculation with the results already cleared.
    if (AnyEntryEmpty(0, 4)) {
        CalculationFailed(Declaration().guardText);
        return;
    }
    const auto number = [this](int i) { return ParseNumber(Std(dxSpinEdit1(i)->EditValue())); };
    PressureSurgeResult r;
    try {
        r = SolvePressureSurge({number(0), number(1), number(2), number(3), number(4), RestraintType()}, mese);
    } catch (const CalcError&) {
        ClearResults();
        CalculationFailed(Declaration().trapText);
        return;
    }
    Grid* grid = dxGrid1();
    for (const SurgeRow& row : r.rows) {
        const int i = grid->AppendRow();
        // The same length formatter of the system is used for the grid cells and the wave speed.
        grid->SetCellValue(i, 0, Qs(FormatLength(mese, row.velocityDecrease)));
        grid->SetCellValue(i, 1, Qs(FormatLength(mese, row.headRise)));
    }
    dxTextEdit1(0)->SetWrittenText(Qs(FormatLength(mese, r.waveSpeed)));
    CalculationSucceeded();
}

void PressureSurge::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entry");
    // The restraint type line is written between Poisson's ratio and the step, matching their
    // order in the window.
    AddNumberedFormLines(writer, *this, {0, 1, 2, 3}, {3});
    writer.Line("Restraint Type:", QString::number(RestraintType()), QString());
    AddNumberedFormLines(writer, *this, {4});
    writer.DataLines();
    writer.SectionHeading("Results");
    AddNumberedFormLines(writer, *this, {6});
    writer.DataLines();
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreatePressureSurge() { return new PressureSurge(); }

}  // namespace velmora
