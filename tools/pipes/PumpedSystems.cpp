/*
 * Builds the Pumped Systems window and drives its calculation. Seven entries are split into a pipe
 * frame (0–3) and a pump-curve frame (4–6), above a three-row, read-only results grid and two
 * buttons that open other calculators. Calculate parses every entry, passes them to
 * SolvePumpedSystem in the current system `mese`, and writes flow, pump head and pipe loss into
 * grid column 1, or "n/a" and a status when it fails. The pump coefficients carry their own unit
 * system in `coefficientSystem_`. OnLoad records that system, and OnUnitsSwitched converts the
 * coefficient entries only when `mese` has moved away from it. One static pointer holds the
 * series-pipe window, so every Pumped Systems window raises the same one.
 */
#include "tools/pipes/PumpedSystems.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/Headings.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "tools/pipes/PipeGrid.h"
#include "tools/pipes/PumpedSystemsCalc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

namespace velmora {

namespace {

// This text serves as guard text, trap text and the failed status, both for empty entries and for
// a thrown CalcError.
const QString kWaiting = QStringLiteral("Awaiting valid data entry...");
const QString kPolynomialKey = QStringLiteral("MathPolynomialEquations");
// Must equal the toolKey the Series Pipes declaration registers, or OpenTool finds no calculator.
const QString kSeriesKey = QStringLiteral("HydraulicsSeriesPipes");
// 500 twips.
constexpr int kPolynomialOffset = 33;

// Entry order matters: the constructor's frames take indices 0–3 and 4–6, and Calculate reads them
// by index.
ToolDeclaration PumpedSystemsDeclaration() {
    ToolDeclaration d;
    d.caption = "Pumped Systems";
    d.toolKey = "HydraulicsPumpedSystems";
    d.helpPage = "pumpedsystems.html";
    d.designSize = QSize(560, 470);
    d.entries = {PipeEntryField("Pipe Diameter", "SmallLength", "SmallLength"),
                 PipeEntryField("Length", "Length", "Length"),
                 PipeEntryField("Manning's N", "Friction", "Misc", "-"),
                 PipeEntryField("Head to Overcome", "Length", "Length"),
                 PipeEntryField("A", "PumpFriction", "Misc", "-"),
                 PipeEntryField("B", "PumpFriction", "Misc", "-"),
                 PipeEntryField("H0", "PumpFriction", "Misc", "-")};
    d.gridColumns = {{"Item"}, {"Results"}, {"Units"}};
    d.hasGrid = true;
    // The item rows and their units stay; a calculation writes the results column.
    d.gridResultColumns = {1};
    d.unitsRecalculation = Recalculation::Always;
    d.guardText = kWaiting;
    d.trapText = kWaiting;
    return d;
}

}  // namespace

PumpedSystems::PumpedSystems(QWidget* parent) : ToolForm(PumpedSystemsDeclaration(), parent) {
    setObjectName("PumpedSystems");
    // The pipe's entries and the pump's coefficients each in their own frame.
    const struct {
        const char* name;
        const char* caption;
        int first;
        int last;
    } frames[] = {{"Frame1", "Pipe Data", 0, 3}, {"Frame2", "Pump Curve Coefficients", 4, 6}};
    for (const auto& f : frames) {
        auto* box = new QGroupBox(f.caption, this);
        box->setObjectName(f.name);
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(1, 1);
        for (int i = f.first; i <= f.last; ++i) {
            grid->addWidget(DescriptionOfEntry(i), i - f.first, 0);
            grid->addWidget(dxSpinEdit1(i), i - f.first, 1);
            grid->addWidget(UnitsOfEntry(i), i - f.first, 2);
        }
        EntryExtras()->addWidget(box);
    }
    cmdPolyOpen_ = new QPushButton("Open Polynomial Equation Calculator", this);
    cmdPolyOpen_->setObjectName("cmdPolyOpen");
    cmdSeriesPipes_ = new QPushButton("Open Series Pipes Calculator", this);
    cmdSeriesPipes_->setObjectName("cmdSeriesPipes");
    for (QPushButton* b : {cmdPolyOpen_, cmdSeriesPipes_}) {
        // Keeps the buttons from acting as the default button, so Enter in an entry does not open
        // a calculator.
        b->setAutoDefault(false);
        auto* row = new QHBoxLayout();
        row->addWidget(b);
        row->addStretch(1);
        ResultExtras()->addLayout(row);
    }
    // The polynomial window is not there until its calculator is built.
    cmdPolyOpen_->setEnabled(ToolHasFactory(kPolynomialKey));
    connect(cmdPolyOpen_, &QPushButton::clicked, this, &PumpedSystems::OpenPolynomialWindow);
    connect(cmdSeriesPipes_, &QPushButton::clicked, this, &PumpedSystems::ShowSeriesPipes);

    // A typed change leaves no report of the old figures; the entry check's
    // own rewriting of a value does not count.
    DisablePrintOnEntryChanges(true);

    Grid* grid = dxGrid1();
    // The bold "Results" heading over the grid.
    if (auto* body = qobject_cast<QVBoxLayout*>(grid->parentWidget()->layout())) {
        auto* heading = NewHeading("Results", "Label5", grid->parentWidget());
        body->insertWidget(body->indexOf(grid), heading);
    }
    // Read-only columns together with NoEditTriggers mean no results cell ever opens an editor.
    for (int c = 0; c < grid->ColumnCount(); ++c) grid->SetColumnReadOnly(c, true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMinimumHeight(110);
}

// The rows are rebuilt at each load in the order that SetUnitsColumn and Calculate address by
// index: 0 flow, 1 pump head, 2 pipe loss.
void PumpedSystems::OnLoad() {
    Grid* grid = dxGrid1();
    grid->ClearRows();
    const QStringList items = {"Flowrate", "Pump Head", "Pipe Loss"};
    for (const QString& item : items) grid->SetCellValue(grid->AppendRow(), 0, item);
    // The coefficients present at load count as being in the current system, so a later switch
    // converts them exactly once.
    coefficientSystem_ = mese;
    SetUnitsColumn();
    // Checked again at each load, so a polynomial calculator built after this window's
    // construction still enables the button.
    cmdPolyOpen_->setEnabled(ToolHasFactory(kPolynomialKey));
}

void PumpedSystems::SetUnitsColumn() {
    Grid* grid = dxGrid1();
    const bool english = mese == EnglishSystem;
    grid->SetCellValue(0, 2, english ? "gpm" : "cu. m/hr");
    grid->SetCellValue(1, 2, english ? "ft" : "m");
    grid->SetCellValue(2, 2, english ? "ft" : "m");
}

// Example: going English to Metric turns A = 1 into 5.9086, B into B·1.342 and H0 into H0·0.3048,
// and the return switch divides them back. When `mese` already equals `coefficientSystem_`,
// nothing converts, so a repeated notification cannot convert twice.
void PumpedSystems::OnUnitsSwitched(const QString& /*key*/) {
    SetUnitsColumn();
    if (mese == coefficientSystem_) return;
    const bool towardsMetric = mese == MetricSystem;
    // Entries 4, 5 and 6 are coefficient indices 0, 1 and 2 (A, B, H0). An empty or non-numeric
    // entry comes back as "".
    for (int i = 0; i < 3; ++i) {
        ValueEditor* entry = dxSpinEdit1(4 + i);
        WriteSwitchedEntry(entry, Qs(ConvertPumpCoefficient(Std(entry->EditValue()), i, towardsMetric)));
    }
    coefficientSystem_ = mese;
}

void PumpedSystems::SetResults(const QString& text) {
    for (int r = 0; r < 3; ++r) dxGrid1()->SetCellValue(r, 1, text);
}

void PumpedSystems::Calculate() {
    // An empty entry in this range blanks all three results and stops before any solve.
    if (AnyEntryEmpty(0, 2)) {
        SetResults(QString());
        CalculationFailed(kWaiting);
        return;
    }
    PumpedSystemInput in;
    const auto number = [this](int i) { return ParseNumber(Std(dxSpinEdit1(i)->EditValue())); };
    in.diameter = number(0);
    in.length = number(1);
    in.n = number(2);
    in.head = number(3);
    in.a = number(4);
    in.b = number(5);
    in.h0 = number(6);
    PumpedSystemSolution s;
    try {
        s = SolvePumpedSystem(in, mese);
    } catch (const CalcError&) {
        SetResults(PumpedNotAvailableText);
        CalculationFailed(kWaiting);
        return;
    }
    if (!s.found) {
        SetResults(PumpedNotAvailableText);
        CalculationFailed(PumpedNotFoundText);
        return;
    }
    Grid* grid = dxGrid1();
    // All three figures, the flow included, are written through FormatLength.
    grid->SetCellValue(0, 1, Qs(FormatLength(mese, s.pumpFlow)));
    grid->SetCellValue(1, 1, Qs(FormatLength(mese, s.pumpHead)));
    grid->SetCellValue(2, 1, Qs(FormatLength(mese, s.pipeLoss)));
    CalculationSucceeded();
}

void PumpedSystems::OpenPolynomialWindow() {
    if (!ToolHasFactory(kPolynomialKey)) return;
    // OpenTool runs the new window's load. If this window is destroyed meanwhile, `self` turns
    // null and pos() is never reached.
    QPointer<PumpedSystems> self(this);
    QWidget* polynomial = OpenTool(kPolynomialKey);
    if (!polynomial || !self) return;
    // Its load has placed it; it then moves beside this window.
    polynomial->move(pos() + QPoint(kPolynomialOffset, kPolynomialOffset));
}

// A function-local static gives one pointer for every PumpedSystems window. QPointer nulls itself
// when that window is destroyed, so the next click opens a fresh one.
QPointer<QWidget>& PumpedSystems::SharedSeriesWindow() {
    static QPointer<QWidget> window;
    return window;
}

void PumpedSystems::ShowSeriesPipes() {
    QPointer<QWidget>& shared = SharedSeriesWindow();
    if (!shared) {
        // A newly opened window is neither restored nor raised here; only an existing one takes
        // the steps below.
        shared = OpenTool(kSeriesKey);
        return;
    }
    // show() alone leaves a minimized window minimized, so it is restored first.
    if (shared->isMinimized()) shared->showNormal();
    shared->show();
    shared->raise();
    shared->activateWindow();
}

void PumpedSystems::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    // The second list names the entries whose declared unit is "-": N, A, B and H0.
    AddNumberedFormLines(writer, *this, {0, 1, 2, 3, 4, 5, 6}, {2, 4, 5, 6});
    writer.DataLines();
    writer.SectionHeading("Results");
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreatePumpedSystems() { return new PumpedSystems(); }

}  // namespace velmora
