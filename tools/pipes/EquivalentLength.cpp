#include "tools/pipes/EquivalentLength.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/UiHooks.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "frame/ui/grid/GridRowSolver.h"
#include "tools/pipes/EquivalentLengthCalc.h"
#include "tools/pipes/PipeGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

const QString kSolved = QStringLiteral("Data Entry OK.");
const QString kSolveFailed = QStringLiteral("There was an error while calculating");
// 6585 twips.
constexpr int kMinimumHeight = 439;

// No check and no calculation when an entry is left.
EntryDecl Entry(const char* description, const char* kind, const char* unitTag) {
    return PipeEntryField(description, kind, unitTag, "", LeaveRule::Nothing);
}

ToolDeclaration EquivalentLengthDeclaration() {
    ToolDeclaration d;
    d.caption = "Equivalent Lengths";
    d.toolKey = "HydraulicsEquivalentLengths";
    d.helpPage = "equivalentlengths.html";
    d.designSize = QSize(600, 500);
    d.hasCalculateButton = false;
    d.clearsEditorsAtLoad = false;
    d.recalculateCaption = false;
    d.entries = {Entry("Diameter", "SmallLength", "SmallLength"), Entry("Manning's N", "Friction", "Misc"),
                 Entry("Minor Loss", "Friction", "Misc"), Entry("Equivalent Length", "Length", "Length")};
    d.gridColumns = {{"Diameter", "SmallLength", 110, false},
                     {"Manning's N", {}, 100, false},
                     {"Minor Loss", {}, 100, false},
                     {"Equivalent Length", "Length", 150, false}};
    d.hasGrid = true;
    d.unitsRecalculation = Recalculation::Never;
    // The row solver works a row's one empty cell out from the other three.
    d.figuresInTypedColumns = true;
    // Print prints the table, never the entries typed for the next Add.
    d.printsRecords = true;
    return d;
}

}  // namespace

EquivalentLength::EquivalentLength(QWidget* parent) : ToolForm(EquivalentLengthDeclaration(), parent) {
    setObjectName("EquivalentLength");
    setMinimumHeight(kMinimumHeight);
    const char* names[] = {"edtDiameter", "edtRoughness", "edtMinorLoss", "edtEquivalentLength"};
    const char* solveNames[] = {"Solve Diameter", "Solve Manning's N", "Solve Minor Loss", "Solve Equivalent Length"};

    auto* prompt = new QLabel("Enter three variables to solve the forth.", this);
    prompt->setObjectName("Label1");
    EntryExtras()->addWidget(prompt);
    auto* rows = new QGridLayout();
    rows->setColumnStretch(1, 1);
    for (int i = 0; i < 4; ++i) {
        dxSpinEdit1(i)->setObjectName(names[i]);
        auto* solve = new QPushButton("Solve", this);
        solve->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        solve->setAccessibleName(solveNames[i]);
        solve->setAutoDefault(false);
        solve_[static_cast<size_t>(i)] = solve;
        connect(solve, &QPushButton::clicked, this, [this, i] { Solve(i); });
        connect(dxSpinEdit1(i), &ValueEditor::ValueChanged, this, &EquivalentLength::UpdateSolveButtons);
        rows->addWidget(DescriptionOfEntry(i), i, 0);
        rows->addWidget(dxSpinEdit1(i), i, 1);
        rows->addWidget(UnitsOfEntry(i), i, 2);
        rows->addWidget(solve, i, 3);
    }
    EntryExtras()->addLayout(rows);
    btnAddValues_ = new QPushButton("Add", this);
    btnAddValues_->setObjectName("btnAddValues");
    btnAddValues_->setAccessibleName("Add to Table");
    btnAddValues_->setAutoDefault(false);
    connect(btnAddValues_, &QPushButton::clicked, this, &EquivalentLength::AddValues);
    auto* addRow = new QHBoxLayout();
    addRow->addStretch(1);
    addRow->addWidget(btnAddValues_);
    EntryExtras()->addLayout(addRow);

    Grid* grid = dxGrid1();
    // Delete Row sits on the grid's top right corner.
    btnDel_ = NewDeleteRowButton(this);
    if (auto* body = qobject_cast<QVBoxLayout*>(grid->parentWidget()->layout())) {
        auto* row = new QHBoxLayout();
        row->addStretch(1);
        row->addWidget(btnDel_);
        body->insertLayout(body->indexOf(grid), row);
    }
    connect(btnDel_, &QPushButton::clicked, this, &EquivalentLength::DeleteRow);
    for (int c = 0; c < 4; ++c) grid->SetColumnReadOnly(c, false);

    GridFamilyDecl families;
    families.afterEdit = AfterEdit::Nothing;
    families.deleteRow = DeleteRowRule::DeleteAndAppend;
    families_ = new GridFamilies(*this, *grid, families);
    solver_ = new GridRowSolver(*this, *grid, EquivalentLengthRowInstance(),
                                {dxSpinEdit1(0), dxSpinEdit1(1), dxSpinEdit1(2), dxSpinEdit1(3)});
}

EquivalentLength::~EquivalentLength() {
    // A cell editor still open commits while the window is being destroyed; that edit solves nothing.
    disconnect(dxGrid1(), nullptr, solver_, nullptr);
    disconnect(dxGrid1(), nullptr, families_, nullptr);
}

void EquivalentLength::OnLoad() {
    Grid* grid = dxGrid1();
    grid->ClearRows();
    for (int r = 0; r < RowCountAtLoad; ++r) grid->AppendRow();
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(0);
    btnPrint()->setEnabled(false);
    // The Solve buttons and Add are enabled at load, whatever the entries hold.
    for (QPushButton* b : solve_) b->setEnabled(true);
    btnAddValues_->setEnabled(true);
}

void EquivalentLength::UpdateSolveButtons() {
    bool filled[4];
    for (int i = 0; i < 4; ++i) filled[i] = !dxSpinEdit1(i)->EditValue().trimmed().isEmpty();
    for (int i = 0; i < 4; ++i) {
        bool others = true;
        for (int j = 0; j < 4; ++j)
            if (j != i) others = others && filled[j];
        solve_[static_cast<size_t>(i)]->setEnabled(others);
    }
    btnAddValues_->setEnabled(false);
}

void EquivalentLength::Solve(int quantity) {
    // The given values pass the entries' checks first: a refused one is said and nothing is solved.
    for (int i = 0; i < 4; ++i)
        if (i != quantity && !ValidateEntry(dxSpinEdit1(i)) && !RefusalHeldBy(dxSpinEdit1(i)).isEmpty()) return;
    RowNumbers values{};
    for (int i = 0; i < 4; ++i)
        if (i != quantity) values[static_cast<size_t>(i)] = ParseNumber(Std(dxSpinEdit1(i)->EditValue()));
    double result = 0.0;
    try {
        result = SolveEquivalentLength(quantity, values, mese);
    } catch (const CalcError&) {
        Beep();
        SetStatusText(kSolveFailed);
        return;
    }
    dxSpinEdit1(quantity)->SetEditValue(result);
    btnAddValues_->setEnabled(true);
    SetStatusText(kSolved);
}

void EquivalentLength::AddValues() {
    // Only values the entries took go into the table.
    if (!EntriesAccepted({dxSpinEdit1(0), dxSpinEdit1(1), dxSpinEdit1(2), dxSpinEdit1(3)})) return;
    Grid* grid = dxGrid1();
    grid->CommitOpenEditor();
    const int row = grid->FocusedRow();
    if (row < 0) return;
    // The row's one empty cell, worked out as it is added, is a figure of the record.
    AddRecord([this, grid, row] {
        for (int c = 0; c < 4; ++c) {
            const QString value = dxSpinEdit1(c)->EditValue();
            const std::string format = EquivalentLengthAddedFormat(c, mese);
            grid->SetCell(row, c, value, Qs(FormatPattern(Std(value), format)));
        }
        solver_->SetAdding(true);
        solver_->SolveRowIfOneBlank();
        solver_->SetAdding(false);
    });
    dxSpinEdit1(0)->setProperty("Marked", true);
    // With every diameter filled there is no row to go to: the focus stays.
    if (const std::optional<int> next = FindFirstBlankNode(*grid, 0)) grid->SetFocusedRow(*next);
}

void EquivalentLength::DeleteRow() {
    Grid* grid = dxGrid1();
    grid->CommitOpenEditor();
    families_->DeleteRow();
    // The row moved into the focused place is shown in the entries.
    solver_->CopyRowToEntries(grid->FocusedRow());
}

void EquivalentLength::OnUnitsSwitching(const QString& /*key*/) { wasEnglish_ = IsEnglish(); }

void EquivalentLength::ConvertGrid(const QString& key) {
    // Pressing the button of the system in force converts nothing.
    if ((key == Qs(EnglishKey)) == wasEnglish_) return;
    convertGrid(key);
}

void EquivalentLength::convertGrid(const QString& tounits) {
    MeasurementSystem towards = 0;
    if (tounits == Qs(EnglishKey)) towards = EnglishSystem;
    if (tounits == Qs(MetricKey)) towards = MetricSystem;
    if (towards == 0) return;
    Grid* grid = dxGrid1();
    for (int r = 0; r < grid->RowCount(); ++r) {
        if (grid->CellValue(r, 0).trimmed().isEmpty()) continue;
        const auto row = ConvertEquivalentLengthRow(Std(grid->CellValue(r, 0)), Std(grid->CellValue(r, 3)), towards);
        if (!row) continue;
        // A cell too large for the new system is emptied and fails the switch.
        if (row->unshowable) NoteUnshowableConversion();
        grid->SetCell(r, 0, Qs(row->diameterValue), Qs(row->diameterText));
        if (row->lengthValue) grid->SetCell(r, 3, Qs(*row->lengthValue), Qs(*row->lengthText));
    }
}

void EquivalentLength::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Results");
    // Rows up to the last one holding text, empty rows between included.
    const Grid& grid = *dxGrid1();
    ReportGrid printed = GridForReport(grid);
    int last = -1;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColumnCount(); ++c)
            if (!grid.CellValue(r, c).trimmed().isEmpty()) last = r;
    printed.rows.resize(static_cast<size_t>(last + 1));
    writer.Grid(printed);
}

QWidget* CreateEquivalentLength() { return new EquivalentLength(); }

}  // namespace velmora
