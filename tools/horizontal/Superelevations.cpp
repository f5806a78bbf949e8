/*
 * The Superelevations window: a declaration sets up the speed and friction entries and a
 * two-column grid, and the constructor adds an "(optional)" note and a hidden default-friction
 * label. Calculate reads the entries into a SuperelevationInput, runs CalculateSuperelevations and
 * shows the rows, the label and the status it returns. WriteReport prints the entries and the
 * grid. frictionText_ carries the friction actually used from Calculate to the report.
 */
#include "tools/horizontal/Superelevations.h"

#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/horizontal/SuperelevationsCalc.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

ToolDeclaration SuperelevationsDeclaration() {
    ToolDeclaration d;
    d.caption = "Superelevations";
    d.toolKey = "StreetsSuperelevations";
    d.helpPage = "superelevations.html";
    d.designSize = QSize(480, 560);
    d.recalculateCaption = false;
    d.entries = {{"Speed", "Speed", "Speed"},
                 // The friction factor has no unit; its label is never relabelled.
                 {"Friction Factor", "Friction", "Misc"}};
    d.gridColumns = {{"Superelevation (V:H)", {}, 170, true}, {"Radius", "Length", 170, true}};
    d.hasGrid = true;
    d.calculatedTables = {"dxGrid1"};
    d.guardText = SuperelevationWaitingText;
    d.successText = SuperelevationOkText;
    // The waiting text serves both before valid entry and after a trapped calculation error.
    d.trapText = SuperelevationWaitingText;
    return d;
}

}  // namespace

Superelevations::Superelevations(QWidget* parent) : ToolForm(SuperelevationsDeclaration(), parent) {
    setObjectName("Superelevations");
    // "(optional)" sits under the friction entry, past the description column.
    auto* optional = new QLabel("(optional)", this);
    optional->setObjectName("lblOptional");
    // The note starts past the wider description. Widths of 90 and 110 give a left margin of 118.
    const int descriptions = std::max(What(0)->sizeHint().width(), What(1)->sizeHint().width());
    optional->setContentsMargins(descriptions + 8, 0, 0, 0);
    EntryExtras()->addWidget(optional);
    lblFriction_ = new QLabel(this);
    lblFriction_->setObjectName("lblFriction");
    lblFriction_->setVisible(false);
    EntryExtras()->addWidget(lblFriction_);
}

void Superelevations::Calculate() {
    Grid* grid = dxGrid1();
    // An empty entry clears the table and shows the waiting text without calling the calculator.
    if (AnyEntryEmpty(0, 0)) {
        grid->ClearRows();
        CalculationFailed(SuperelevationWaitingText);
        return;
    }
    SuperelevationInput in;
    in.speed = ParseNumber(dxSpinEdit1(0)->EditValue().toStdString());
    in.friction = ParseNumber(dxSpinEdit1(1)->EditValue().toStdString());
    in.system = mese;
    const SuperelevationResult result = CalculateSuperelevations(in);

    // Keep leaves the label as the previous calculation set it.
    switch (result.frictionLabel) {
    case SuperelevationResult::Label::Keep:
        break;
    case SuperelevationResult::Label::Hide:
        lblFriction_->setVisible(false);
        break;
    case SuperelevationResult::Label::Show:
        lblFriction_->setText(Qs(result.frictionLabelText));
        lblFriction_->setVisible(true);
        break;
    }
    // An empty text keeps the previous value, so the report shows the friction of the last
    // calculation that produced one.
    if (!result.frictionText.empty()) frictionText_ = Qs(result.frictionText);

    // A refusal leaves no table; a failure part-way keeps the rows made so far.
    grid->BeginUpdate();
    grid->ClearRows();
    for (const SuperelevationRow& row : result.rows) {
        const int r = grid->AppendRow();
        grid->SetCellText(r, 0, Qs(row.rateText));
        // A row with no radius uses its "INFINITE" text for both the value and the shown text.
        const QString value = row.radius ? Qs(ShortestText(*row.radius)) : Qs(row.radiusText);
        grid->SetCell(r, 1, value, Qs(row.radiusText));
    }
    grid->EndUpdate();

    // The rows are filled before the status is set, so a failed result still shows whatever rows
    // it holds.
    if (!result.solved) {
        CalculationFailed(Qs(result.status));
        return;
    }
    CalculationSucceeded(Qs(result.status));
}

void Superelevations::WriteReport(ReportWriter& writer) {
    writer.SectionHeading(QStringLiteral("Data Entered"));
    AddFormLine(writer, What(0), dxSpinEdit1(0), Units(0));
    // The report prints the friction used rather than the entry's text, so an empty entry reports
    // the derived default.
    writer.Line(What(1)->text(), frictionText_, Units(1)->text());
    writer.DataLines();
    writer.SectionHeading(QStringLiteral("Results"));
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateSuperelevations() { return new Superelevations(); }

}  // namespace velmora
