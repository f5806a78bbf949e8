/*
 * Builds the Equivalent Diameters window from a declaration: one diameter entry, three result
 * boxes and a read-only grid. The grid's rows are the three methods and its columns 1 to 10 are
 * pipe counts. OnLoad writes the method names into column 0. Calculate hands the parsed diameter
 * and the current system to SolveEquivalentDiameters, then writes the area, perimeter, hydraulic
 * radius and the 3×10 diameters. An empty entry or a CalcError clears every result instead. The
 * event filter sends the focus back to the diameter entry whenever the grid takes it.
 */
#include "tools/pipes/EquivalentDiameters.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/pipes/EquivalentDiametersCalc.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Row m shows diameters[m], so this order must match the solver's methods: hydraulic radius, area,
// conveyance.
const QStringList kMethods = {"Equal Hydraulic Radius", "Equal Cross-section Area", "Equal Conveyance"};

ToolDeclaration EquivalentDiametersDeclaration() {
    ToolDeclaration d;
    d.caption = "Equivalent Diameters";
    d.toolKey = "HydraulicsEquivalentDiameters";
    d.helpPage = "equivalentdiameters.html";
    d.designSize = QSize(740, 400);
    // The method names keep their width; the ten diameters share the rest.
    d.gridStretchColumns = false;
    d.entries = {
        {"Single Pipe Diameter", "SmallLength", "SmallLength", {}, {}, {.leave = LeaveRule::CalculateIfAccepted}}};
    d.results = {{"Area", "Area", "Area"}, {"Perimeter", "Length", "Length"}, {"Hydraulic Radius", "Length", "Length"}};
    d.gridColumns.push_back({"Method", {}, 170});
    // Column n holds the diameter of each of n pipes, which makes 11 columns in all.
    for (int n = 1; n <= EquivalentPipeCounts; ++n) d.gridColumns.push_back({QString::number(n), {}, 54});
    d.hasGrid = true;
    // The methods' rows stay; what a calculation writes is each count's column.
    for (int n = 1; n <= EquivalentPipeCounts; ++n) d.gridResultColumns.push_back(n);
    return d;
}

}  // namespace

EquivalentDiameters::EquivalentDiameters(QWidget* parent) : ToolForm(EquivalentDiametersDeclaration(), parent) {
    setObjectName("EquivalentDiameters");
    NumberControls({0}, {1, 2, 3});
    Grid* grid = dxGrid1();
    lblPipes_ = new QLabel("Number of Pipes", grid->parentWidget());
    lblPipes_->setObjectName("Label4");
    QFont bold = lblPipes_->font();
    bold.setBold(true);
    lblPipes_->setFont(bold);
    lblPipes_->setAlignment(Qt::AlignCenter);
    // The label sits just above the grid only when the grid's parent has a vertical box layout.
    if (auto* body = qobject_cast<QVBoxLayout*>(grid->parentWidget()->layout()))
        body->insertWidget(body->indexOf(grid), lblPipes_);
    for (int c = 0; c < grid->ColumnCount(); ++c) grid->SetColumnReadOnly(c, true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid never keeps the focus: it goes back to the diameter. Tab passes
    // it by, so Tab from the diameter reaches the command strip.
    grid->setFocusPolicy(Qt::ClickFocus);
    grid->installEventFilter(this);
    // Both the grid and its viewport are watched, because a click can focus either one.
    grid->viewport()->installEventFilter(this);
}

bool EquivalentDiameters::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == dxGrid1() || watched == dxGrid1()->viewport()) && event->type() == QEvent::FocusIn) {
        dxSpinEdit1(0)->setFocus(Qt::OtherFocusReason);
        // Returning false lets the grid still handle its FocusIn while the focus moves on.
        return false;
    }
    return ToolForm::eventFilter(watched, event);
}

void EquivalentDiameters::OnLoad() {
    Grid* grid = dxGrid1();
    // Clearing first keeps a repeated load from appending a second set of method rows.
    grid->ClearRows();
    for (const QString& method : kMethods) grid->SetCellValue(grid->AppendRow(), 0, method);
}

void EquivalentDiameters::ClearResults() {
    for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetEditValue(QString());
    // Rows 0 to 2 and columns 1 to 10 are cleared, which leaves the method names in column 0.
    ClearGridRange(*dxGrid1(), 0, EquivalentMethods - 1, 1, EquivalentPipeCounts);
}

void EquivalentDiameters::Calculate() {
    if (AnyEntryEmpty(0, 0)) {
        // Stale figures from an earlier diameter are removed before the failure is reported.
        ClearResults();
        CalculationFailed(Declaration().guardText);
        return;
    }
    EquivalentDiametersResult r;
    try {
        r = SolveEquivalentDiameters(ParseNumber(Std(dxSpinEdit1(0)->EditValue())), mese);
    } catch (const CalcError&) {
        ClearResults();
        CalculationFailed(Declaration().trapText);
        return;
    }
    dxTextEdit1(0)->SetEditValue(r.area);
    dxTextEdit1(1)->SetEditValue(r.perimeter);
    dxTextEdit1(2)->SetEditValue(r.radius);
    Grid* grid = dxGrid1();
    for (int m = 0; m < EquivalentMethods; ++m)
        for (int n = 1; n <= EquivalentPipeCounts; ++n)
            grid->SetCellValue(m, n, Qs(FormatLength(mese, r.diameters[static_cast<size_t>(m)][static_cast<size_t>(n - 1)])));
    CalculationSucceeded();
}

void EquivalentDiameters::WriteReport(ReportWriter& writer) {
    dxSpinEdit1(0)->setFocus(Qt::OtherFocusReason);
    StandardFormReport(*this, writer);
}

QWidget* CreateEquivalentDiameters() { return new EquivalentDiameters(); }

}  // namespace velmora
