#include "tools/channels/ReservoirRouting.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/Headings.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "frame/ui/report/FormReport.h"
#include "tools/channels/ReservoirRoutingCalc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace velmora {

namespace {

constexpr int InputRowsAtLoad = 100;
const char* const kInflowLabel = "Inflow Hydrograph";
const char* const kStorageLabel = "Reservoir Storage and Release Rate";
const char* const kSortQueued = "velmoraSortQueued";

// Each input column's value kind: its conversion and its written format.
struct InputColumn {
    int grid;
    int column;
    const char* kind;
};
constexpr InputColumn kConverted[] = {{0, 1, "Flow"}, {1, 0, "Length"}, {1, 1, "Volume"}, {1, 2, "Flow"}};

ToolDeclaration ReservoirRoutingDeclaration() {
    ToolDeclaration d;
    d.caption = "Reservoir Routing";
    d.toolKey = "HydraulicsReservoirRouting";
    d.helpPage = "reservoirrouting.html";
    d.designSize = QSize(980, 660);
    // Every change of the interval recalculates; leaving it recalculates once
    // more, so an interval left empty shows the 1 minute it was read as.
    d.entries = {{"Hydrograph Interval", "Integer", "Time", {}, {},
                  {.gotFocus = GotFocusRule::SelectAllOnly, .leave = LeaveRule::CalculateOnly}}};
    d.results = {{"Time", "", "Time"},
                 {"Stage", "Length", "Length"},
                 {"Volume", "Length", "Misc", {}, "cu ft"},
                 {"Outflow", "Length", "Flow"}};
    d.gridColumns = {{"Time (min)", {}, 90}, {"Inflow", "Flow", 90}, {"Stage", "Length", 90},
                     {"Volume (cu ft)", {}, 110}, {"Outflow", "Flow", 90}};
    d.hasGrid = true;
    d.calculatedTables = {"dxGrid1(2)"};
    d.clearsEditorsAtLoad = false;
    d.recalculateCaption = false;
    d.unitsRecalculation = Recalculation::Always;
    // The number of intervals is read as it stands after its check refused it.
    d.refusedEntriesReachCalculation = true;
    d.successText = RoutingOkText;
    d.trapText = RoutingFailedText;
    return d;
}

QString VolumeUnit(int system) { return system == EnglishSystem ? "cu ft" : "cu m"; }

QString UnitCaption(const char* prefix, int system, const char* kind) {
    return QString(prefix) + " (" + Qs(UnitLabelFor(system, kind)) + ")";
}

// Number cells are shown in the window's "Length" format; a number too large
// for that format to show sensibly stays as it was typed.
void ShowNumbersAsLength(const ToolForm& form, Grid& grid) {
    grid.cellDisplay = [&form](int, int, QString& text, QColor&) {
        const std::optional<double> v = ReadNumericText(Std(text.trimmed()));
        if (!v || !std::isfinite(*v) || std::fabs(*v) > LargestShownValue) return;
        text = Qs(FormatPattern(*v, DisplayFormatFor(form.mese, "Length")));
    };
}

std::vector<std::array<std::string, 2>> InflowRows(const Grid& grid) {
    std::vector<std::array<std::string, 2>> rows(static_cast<size_t>(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r) rows[r] = {Std(grid.CellValue(r, 0)), Std(grid.CellValue(r, 1))};
    return rows;
}

std::vector<std::array<std::string, 3>> StorageRows(const Grid& grid) {
    std::vector<std::array<std::string, 3>> rows(static_cast<size_t>(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r)
        rows[r] = {Std(grid.CellValue(r, 0)), Std(grid.CellValue(r, 1)), Std(grid.CellValue(r, 2))};
    return rows;
}

}  // namespace

ReservoirRouting::ReservoirRouting(QWidget* parent) : ToolForm(ReservoirRoutingDeclaration(), parent) {
    setObjectName("ReservoirRouting");
    NumberControls({4}, {0, 1, 2, 3});
    BuildLayout();
}

ReservoirRouting::~ReservoirRouting() {
    // A cell editor still open commits while the window's children go.
    for (Grid* grid : inputs_) disconnect(grid, nullptr, this, nullptr);
}

Grid* ReservoirRouting::RoutingGrid(int i) const {
    if (i == 0 || i == 1) return inputs_[static_cast<size_t>(i)];
    return i == 2 ? dxGrid1() : nullptr;
}

void ReservoirRouting::BuildLayout() {
    QWidget* body = dxSpinEdit1(0)->parentWidget();
    auto* bodyLayout = qobject_cast<QBoxLayout*>(body->layout());
    if (auto* heading = body->findChild<QLabel*>("Label2")) heading->setObjectName("Label3");

    // The number of intervals below the interval, in the entries' own grid.
    intervals_ = new ValueEditor(ValueEditor::Role::Entry, body);
    intervals_->setObjectName("edtNumIntervals");
    intervals_->SetTag("Integer");
    intervals_->setAccessibleName("Number of Intervals");
    intervals_->setMinimumWidth(110);
    auto* intervalsLabel = new QLabel("Number of Intervals", body);
    intervalsLabel->setObjectName("Label6");
    intervalsLabel->setBuddy(intervals_);
    for (QGridLayout* grid : body->findChildren<QGridLayout*>()) {
        if (grid->indexOf(dxSpinEdit1(0)) < 0) continue;
        const int row = grid->rowCount();
        grid->addWidget(intervalsLabel, row, 0);
        grid->addWidget(intervals_, row, 1);
    }
    AddEntryHandling(intervals_, {.gotFocus = GotFocusRule::EditorGotFocus, .leave = LeaveRule::CheckThenCalculate});
    connect(dxSpinEdit1(0), &ValueEditor::ValueChanged, this, [this] { RunCalculation(); });

    // The two input grids under their labels, each with its Delete Row on its top right.
    const char* names[2] = {"dxGrid1(0)", "dxGrid1(1)"};
    const char* labels[2] = {kInflowLabel, kStorageLabel};
    const char* labelNames[2] = {"Label4", "Label5"};
    const char* deleteNames[2] = {"Delete Inflow Row", "Delete Storage Row"};
    for (int i = 0; i < 2; ++i) {
        auto* grid = new Grid(body);
        grid->setObjectName(names[i]);
        grid->setAccessibleName(labels[i]);
        for (int c = 0; c < 2 + i; ++c) {
            grid->AddColumn(QString(), 100);
            grid->SetColumnReadOnly(c, false);
            grid->SetColumnNumeric(c, true);
        }
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        grid->setMinimumHeight(150);
        inputs_[static_cast<size_t>(i)] = grid;
        auto* del = NewDeleteRowButton(body, QStringLiteral("btnDel(%1)").arg(i), deleteNames[i]);
        del_[static_cast<size_t>(i)] = del;
        GridFamilyDecl families;
        families.keys = {CellKeys::UnsignedDecimal};
        families.afterEdit = AfterEdit::Nothing;
        families.deleteRow = DeleteRowRule::DeleteOnly;
        families.deleteCalculates = true;
        families_[static_cast<size_t>(i)] = new GridFamilies(*this, *grid, families);
        families_[static_cast<size_t>(i)]->ConnectDeleteButton(del);
        ShowNumbersAsLength(*this, *grid);
        connect(grid, &Grid::CellEditAccepted, this, [this, grid](int, int) { InputCellEdited(*grid); });

        auto* above = new QHBoxLayout();
        QLabel* label = NewHeading(labels[i], labelNames[i], body);
        label->setBuddy(grid);
        above->addWidget(label);
        above->addStretch(1);
        above->addWidget(del);
        EntryExtras()->addLayout(above);
        EntryExtras()->addWidget(grid, i == 0 ? 2 : 3);
    }

    // The results: their heading, the peaks, then the routed hydrograph taking the growth.
    auto* right = qobject_cast<QVBoxLayout*>(ResultExtras()->parent());
    auto* left = qobject_cast<QVBoxLayout*>(EntryExtras()->parent());
    for (QVBoxLayout* column : {left, right}) {
        if (!column) continue;
        for (int k = column->count() - 1; k >= 0; --k)
            if (column->itemAt(k)->spacerItem()) delete column->takeAt(k);
    }
    if (left) left->setStretchFactor(EntryExtras(), 1);
    if (right) {
        QLabel* peaks = new QLabel("Maximum Values", body);
        peaks->setObjectName("Label2");
        right->insertWidget(1, peaks);
        right->setStretchFactor(ResultExtras(), 1);
    }
    Grid* routed = dxGrid1();
    routed->setObjectName("dxGrid1(2)");
    routed->setAccessibleName("Hydrograph");
    routed->setMinimumHeight(150);
    if (bodyLayout) {
        bodyLayout->removeWidget(routed);
        for (int k = 0; k < bodyLayout->count(); ++k)
            if (bodyLayout->itemAt(k)->layout()) bodyLayout->setStretch(k, 1);
    }
    ResultExtras()->addWidget(routed, 1);
}

void ReservoirRouting::OnLoad() {
    for (Grid* grid : inputs_) {
        grid->ClearRows();
        grid->BeginUpdate();
        for (int r = 0; r < InputRowsAtLoad; ++r) grid->AppendRow();
        grid->EndUpdate();
    }
    gridSystem_ = mese;
    SetCaptions();
    intervals_->SetDisplayFormat("0");
    intervals_->SetEditValue("50");
}

void ReservoirRouting::SetCaptions() {
    const QString volume = "Volume (" + VolumeUnit(mese) + ")";
    inputs_[0]->SetColumnCaption(0, "Time (min)");
    inputs_[0]->SetColumnCaption(1, UnitCaption("Flow", mese, "Flow"));
    inputs_[1]->SetColumnCaption(0, UnitCaption("Stage", mese, "Length"));
    inputs_[1]->SetColumnCaption(1, volume);
    inputs_[1]->SetColumnCaption(2, UnitCaption("Outflow", mese, "Flow"));
    dxGrid1()->SetColumnCaption(3, volume);
    UnitsOfResult(2)->setText(VolumeUnit(mese));
}

void ReservoirRouting::ConvertGrid(const QString& key) {
    // A cell being typed is taken in the system it was typed in.
    for (Grid* grid : inputs_) grid->CommitOpenEditor();
    const int system = SystemOfUnitKey(Std(key));
    if (system == 0 || system == gridSystem_) return;
    const RoutingFactors factors = RoutingFactorsTo(system);
    const RoutingFactors backFactors = RoutingFactorsTo(system == EnglishSystem ? MetricSystem : EnglishSystem);
    for (const InputColumn& c : kConverted) {
        Grid& grid = *inputs_[static_cast<size_t>(c.grid)];
        const std::string kind = c.kind;
        const auto pick = [&kind](const RoutingFactors& f) {
            return kind == "Flow" ? f.flow : kind == "Length" ? f.length : f.volume;
        };
        const double factor = pick(factors);
        const std::string format = DisplayFormatFor(system, kind);
        grid.BeginUpdate();
        for (int r = 0; r < grid.RowCount(); ++r)
            if (!ConvertUnitCell(grid, r, c.column, factor, pick(backFactors), format)) NoteUnshowableConversion();
        grid.EndUpdate();
    }
    gridSystem_ = system;
}

void ReservoirRouting::OnUnitsSwitched(const QString& /*key*/) { SetCaptions(); }

void ReservoirRouting::InputCellEdited(Grid& grid) {
    // Sorted once the cell editor has closed: moving rows under an open editor
    // would leave the view with an editor it no longer knows. The focus
    // follows the edited row.
    if (grid.property(kSortQueued).toBool()) return;
    grid.setProperty(kSortQueued, true);
    QTimer::singleShot(0, this, [this, grid = QPointer<Grid>(&grid)] {
        if (!grid) return;
        grid->setProperty(kSortQueued, false);
        SortRowsByNumberKeepingFocus(*grid, 0);
        RunCalculation();
    });
}

void ReservoirRouting::Calculate() {
    Grid* routed = dxGrid1();
    for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetEditValue(QString());

    RoutingInput in;
    in.inflow = InflowRows(*inputs_[0]);
    in.storage = StorageRows(*inputs_[1]);
    in.interval = Std(dxSpinEdit1(0)->EditValue());
    in.intervals = Std(intervals_->EditValue());
    const RoutingResult r = RouteReservoir(in, mese);

    // Written while this run is busy, so the change starts no second run; not
    // while the user is typing the interval (an emptied entry would turn into
    // "1" under the cursor and "10" typed next would read 110).
    if (r.intervalReset && !dxSpinEdit1(0)->hasFocus()) dxSpinEdit1(0)->SetEditValue("1");
    if (r.peaksShown)
        for (int k = 0; k < 4; ++k) dxTextEdit1(k)->SetWrittenText(Qs(r.peakTexts[static_cast<size_t>(k)]));

    using Outcome = RoutingResult::Outcome;
    if (r.outcome == Outcome::TooFewInflow || r.outcome == Outcome::TooFewStorage) {
        // These keep the rows with their cells blank; every other outcome replaces the rows.
        ClearGridCells(*routed);
        CalculationFailed(Qs(r.status));
        return;
    }
    routed->ClearRows();
    if (r.outcome != Outcome::Routed) {
        CalculationFailed(Qs(r.status));
        return;
    }
    // Each row's texts are made as the grid takes the row, column by column:
    // a table of 100,000 rows is never held a second time as texts.
    int textsRow = -1;
    std::array<std::string, 5> texts;
    routed->AppendTextRows(static_cast<int>(r.rows.size()), [&](int row, int column) {
        if (row != textsRow) {
            texts = RoutedRowTexts(r.rows[static_cast<size_t>(row)], mese);
            textsRow = row;
        }
        // Digits, point and sign only: Latin-1 reads them as UTF-8 would, without decoding.
        const std::string& text = texts[static_cast<size_t>(column)];
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    });
    CalculationSucceeded(Qs(r.status));
}

void ReservoirRouting::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    writer.TextLine(kInflowLabel);
    writer.Grid(GridForReport(*inputs_[0]));
    writer.TextLine(kStorageLabel);
    writer.Grid(GridForReport(*inputs_[1]));
    writer.SectionHeading("Results");
    for (int k = 0; k < 4; ++k) AddFormLine(writer, DescriptionOfResult(k), dxTextEdit1(k), UnitsOfResult(k));
    writer.DataLines();
    writer.TextLine("Hydrograph");
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateReservoirRouting() { return new ReservoirRouting(); }

}  // namespace velmora
