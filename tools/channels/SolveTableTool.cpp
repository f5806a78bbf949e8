#include "tools/channels/SolveTableTool.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/UiHooks.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace velmora {

EntryDecl SolveTableEntry(const char* description, const char* kind, const char* unitTag) {
    return {description, kind, unitTag, {}, {}, {.leave = LeaveRule::RefuseKeepsFocus}};
}

ToolDeclaration SolveTableDeclaration(const char* caption, const char* toolKey, const char* helpPage, QSize designSize,
                                      std::vector<EntryDecl> entries, std::vector<GridColumnDecl> columns) {
    ToolDeclaration d;
    d.caption = caption;
    d.toolKey = toolKey;
    d.helpPage = helpPage;
    d.designSize = designSize;
    d.hasCalculateButton = false;
    d.clearsEditorsAtLoad = false;
    d.recalculateCaption = false;
    d.entryHeading = "";
    d.entries = std::move(entries);
    d.gridColumns = std::move(columns);
    // A column the user cannot type into holds what the row's solve worked out.
    for (int c = 0; c < static_cast<int>(d.gridColumns.size()); ++c)
        if (d.gridColumns[static_cast<std::size_t>(c)].readOnly) d.gridResultColumns.push_back(c);
    d.hasGrid = true;
    // Each row is a record of its own: a refusal in one leaves the others.
    d.worksRowByRow = true;
    d.unitsRecalculation = Recalculation::Never;
    return d;
}

namespace {

// The report is the table: an entry's refusal takes Print only while it
// stands, save where any change of an entry takes Print until the next Add.
ToolDeclaration WithTableRules(ToolDeclaration declaration, const SolveTableDecl& table) {
    declaration.printsRecords = !table.entryChangeDisablesPrint;
    return declaration;
}

}  // namespace

SolveTableTool::SolveTableTool(ToolDeclaration declaration, SolveTableDecl table, QWidget* parent)
    : ToolForm(WithTableRules(std::move(declaration), table), parent), table_(std::move(table)) {
    auto* instruction = new QLabel(table_.instruction, this);
    instruction->setObjectName("Label1");
    instruction->setWordWrap(true);
    EntryExtras()->addWidget(instruction);

    // Each quantity row: description, entry, unit label, Solve.
    auto* rows = new QGridLayout();
    rows->setHorizontalSpacing(8);
    rows->setVerticalSpacing(4);
    rows->setColumnStretch(1, 1);
    for (int i = 0; i < EntryCount(); ++i) {
        rows->addWidget(DescriptionOfEntry(i), i, 0);
        rows->addWidget(dxSpinEdit1(i), i, 1);
        if (QLabel* unit = UnitsOfEntry(i)) rows->addWidget(unit, i, 2);
        connect(dxSpinEdit1(i), &ValueEditor::ValueChanged, this, &SolveTableTool::UpdateSolveButtons);
        if (i >= Quantities) continue;
        auto* solve = new QPushButton("Solve", this);
        solve->setObjectName(QStringLiteral("cmdSolve(%1)").arg(i));
        solve->setAccessibleName(table_.solveNames[static_cast<size_t>(i)]);
        solve->setAutoDefault(false);
        solve_[static_cast<size_t>(i)] = solve;
        connect(solve, &QPushButton::clicked, this, [this, i] { Solve(i); });
        rows->addWidget(solve, i, 3);
    }
    EntryExtras()->addLayout(rows);

    cmdAdd_ = new QPushButton("Add to Table", this);
    cmdAdd_->setObjectName("cmdAdd");
    cmdAdd_->setAutoDefault(false);
    connect(cmdAdd_, &QPushButton::clicked, this, &SolveTableTool::AddToTable);
    auto* addRow = new QHBoxLayout();
    addRow->addWidget(cmdAdd_);
    addRow->addStretch(1);
    EntryExtras()->addLayout(addRow);

    if (table_.entryChangeDisablesPrint) DisablePrintOnEntryChanges(true);

    Grid* grid = dxGrid1();
    if (!table_.rowCopyByRowSolver) {
        connect(grid, &Grid::FocusedRowChanged, this, [this](int, int newRow) {
            if (!AddingRow) RowCopy(newRow);
        });
    }
}

SolveTableTool::~SolveTableTool() {
    // A cell editor still open commits while the window is being destroyed.
    if (families_) disconnect(dxGrid1(), nullptr, families_, nullptr);
}

void SolveTableTool::AttachFamilies() {
    GridFamilyDecl families;
    families.afterEdit = AfterEdit::Nothing;
    families.deleteRow = DeleteRowRule::DeleteAndAppend;
    families.deleteFallsBackToLastRow = table_.deleteFallsBackToLastRow;
    AdjustFamilies(families);
    families_ = new GridFamilies(*this, *dxGrid1(), families);
    // A typed figure beyond what a cell can show sensibly is shown as typed, not as hundreds of digits.
    Grid* grid = dxGrid1();
    if (auto format = grid->cellDisplay) {
        grid->cellDisplay = [grid, format](int row, int column, QString& text, QColor& background) {
            const std::optional<double> value = ReadNumericText(Std(grid->CellValue(row, column)));
            if (value && std::fabs(*value) > LargestShownValue) return;
            format(row, column, text, background);
        };
    }
    btnDel_ = families_->AddDeleteRowButton();
    // The families' own button handler deletes; ours also copies the row moved into place.
    disconnect(btnDel_, &QPushButton::clicked, families_, nullptr);
    connect(btnDel_, &QPushButton::clicked, this, &SolveTableTool::DeleteRow);
}

QPushButton* SolveTableTool::cmdSolve(int i) const {
    return i >= 0 && i < Quantities ? solve_[static_cast<size_t>(i)] : nullptr;
}

void SolveTableTool::OnLoad() {
    Grid* grid = dxGrid1();
    grid->ClearRows();
    grid->AppendTextRows(RowCountAtLoad, [](int, int) { return QString(); });
    SetGridUnits();
    AddingRow = true;  // the load's focus copies nothing
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(0);
    AddingRow = false;
    btnPrint()->setEnabled(false);
    for (QPushButton* b : solve_) b->setEnabled(true);
    cmdAdd_->setEnabled(table_.addEnabledAtLoad);
}

void SolveTableTool::UpdateSolveButtons() {
    const auto filled = [this](int i) { return !dxSpinEdit1(i)->EditValue().trimmed().isEmpty(); };
    bool extras = true;
    for (int i = Quantities; i < Quantities + table_.requiredExtras && i < EntryCount(); ++i) extras = extras && filled(i);
    for (int i = 0; i < Quantities; ++i) {
        bool others = extras;
        for (int j = 0; j < Quantities; ++j)
            if (j != i) others = others && filled(j);
        solve_[static_cast<size_t>(i)]->setEnabled(others);
    }
    cmdAdd_->setEnabled(false);
}

void SolveTableTool::Fail(const SolveOutcome& outcome) {
    SetStatusText(outcome.text);
    btnPrint()->setEnabled(false);
    cmdAdd_->setEnabled(false);
    // Application-modal; nothing of the window is touched once it closes.
    if (outcome.messageBox) ShowMessage(this, QMessageBox::NoIcon, outcome.text);
}

void SolveTableTool::Solve(int quantity) {
    if (solving_ || quantity < 0 || quantity >= Quantities) return;
    solving_ = true;
    SolveOutcome outcome;
    // An entry still holding a text its check refused solves nothing.
    const QString refusal = HeldRefusal();
    if (!refusal.isEmpty()) {
        outcome.text = refusal;
    } else {
        try {
            outcome = SolveQuantity(quantity);
        } catch (const CalcError&) {
            outcome = {false, ComputationFailedText(), false};
        }
    }
    solving_ = false;
    if (!outcome.solved) {
        Fail(outcome);
        return;
    }
    // The write of the solved entry disabled Add; the success enables it.
    SetStatusText(table_.successText);
    cmdAdd_->setEnabled(true);
}

void SolveTableTool::AddToTable() {
    Grid* grid = dxGrid1();
    grid->CommitOpenEditor();
    const int row = grid->FocusedRow();
    if (row < 0) return;
    // A text an entry's check refused is not written into the table.
    std::vector<ValueEditor*> entries;
    for (int i = 0; i < EntryCount(); ++i) entries.push_back(dxSpinEdit1(i));
    if (!EntriesAccepted(entries)) return;
    if (const QString refusal = HeldRefusal(); !refusal.isEmpty()) {
        Fail({false, refusal, false});
        return;
    }
    try {
        // A figure no cell could show sensibly is not written.
        for (int i = 0; i < EntryCount(); ++i)
            if (const auto value = ReadNumericText(Std(dxSpinEdit1(i)->EditValue()))) CheckedShown(*value);
        AddRecord([this, row] { WriteRow(row); });
    } catch (const CalcError&) {
        Fail({false, QString::fromUtf8(CalculationErrorText), false});
        return;
    }
    SetAddingRow(true);
    std::optional<int> next;
    if (table_.addMovesToFirstBlankFlow)
        next = FindFirstBlankNode(*grid, 0);
    else if (row + 1 < grid->RowCount())
        next = row + 1;
    // With no row to go to, the focus stays on the written row.
    if (next) grid->SetFocusedRow(*next);
    SetAddingRow(false);
    EnablePrint();
}

void SolveTableTool::RowCopy(int row) {
    const int copied = table_.requiredExtras > 0 ? EntryCount() : Quantities;
    std::vector<ValueEditor*> entries;
    for (int c = 0; c < copied; ++c) entries.push_back(dxSpinEdit1(c));
    CopyRowToEntries(*dxGrid1(), row, entries);
}

void SolveTableTool::DeleteRow() {
    Grid* grid = dxGrid1();
    grid->CommitOpenEditor();
    if (!table_.deleteFallsBackToLastRow && grid->FocusedRow() < 0) return;
    families_->DeleteRow();
    // The row moved into the focused place is shown in the entries.
    RowCopy(grid->FocusedRow());
}

void SolveTableTool::ConvertRowsInOneBatch(const std::function<void(int row)>& convertRow) {
    Grid* grid = dxGrid1();
    const int row = grid->FocusedRow();
    const int column = grid->FocusedColumn();
    SetAddingRow(true);
    grid->BeginUpdate();
    for (int r = 0; r < grid->RowCount(); ++r) convertRow(r);
    grid->EndUpdate();
    if (row >= 0) grid->SetFocusedRow(row);
    if (column >= 0) grid->SetFocusedColumn(column);
    SetAddingRow(false);
}

void SolveTableTool::WriteConvertedCell(int row, int column, const std::optional<ConvertedCell>& cell) {
    Grid* grid = dxGrid1();
    if (cell) {
        grid->SetCell(row, column, Qs(cell->value), Qs(cell->text));
    } else if (ReadNumericText(Std(grid->CellValue(row, column)))) {
        grid->SetCell(row, column, QString(), QString());
        NoteUnshowableConversion();
    }
}

void SolveTableTool::OnUnitsSwitching(const QString& /*key*/) {
    wasEnglish_ = IsEnglish();
    printBeforeSwitch_ = btnPrint()->isEnabled();
}

void SolveTableTool::ConvertGrid(const QString& key) {
    // Pressing the button of the system in force converts nothing.
    if ((key == Qs(EnglishKey)) == wasEnglish_) return;
    convertGrid(key);
}

void SolveTableTool::OnUnitsSwitched(const QString& /*key*/) {
    SetGridUnits();
    EnablePrint(printBeforeSwitch_);
}

void SolveTableTool::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Results");
    // Every column; the rows up to the last one holding text, empty rows between included.
    writer.Grid(GridForReport(*dxGrid1()));
}

}  // namespace velmora
