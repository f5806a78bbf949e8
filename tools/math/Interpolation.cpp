#include "tools/math/Interpolation.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/math/MathLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>
#include <optional>

namespace velmora {

namespace {

constexpr int kPointCount = 4;
constexpr int kRowsAfterClearing = 100;

ToolDeclaration InterpolationDeclaration() {
    ToolDeclaration d;
    d.caption = "Interpolation";
    d.toolKey = "MathInterpolation";
    d.helpPage = "interpolation.html";
    d.designSize = QSize(6915 / 15, 6150 / 15);
    d.hasUnits = false;
    d.hasCalculateButton = false;
    d.recalculateCaption = false;
    d.entryHeading = "Point Data";
    for (const char* name : {"X1", "Y1", "X2", "Y2"})
        d.entries.push_back({name, "MathNumber", {}, {}, {}, {.gotFocus = GotFocusRule::SelectAllOnly}});
    d.gridColumns = {{"X", {}, 100, false}, {"Y", {}, 100, false}};
    d.hasGrid = true;
    // Each row is a point of its own, either coordinate worked from the other.
    d.worksRowByRow = true;
    d.figuresInTypedColumns = true;
    // A value typed into either cell of a row works out the other one.
    d.typedCellWorksItsRow = true;
    // Every figure of the table is worked from the points.
    d.gridFiguresFromEntries = true;
    d.guardText = InterpolationWaitingText;
    d.successText = InterpolationOkText;
    d.trapText = CalculationErrorText;
    return d;
}

// Writes a coordinate the user typed (or the option holds) in the cells'
// stored form: the user's value, no figure of the run.
void WriteAsTyped(Grid& grid, int row, int column, const QString& value) {
    const GridMarkScope typed(grid, 0);
    grid.SetCellValue(row, column, value);
}

// The cell of a row the user typed (a figure carries its run's mark), when
// the other one holds no figure worked from it: empty (its figure has gone),
// or an earlier line's "no solution" that a recalculation from the held
// column passed over.
std::optional<int> TypedCellWithoutFigure(const Grid& grid, int row) {
    for (int c = 0; c < 2; ++c) {
        if (grid.CellMark(row, c) != 0 || !ReadNumericText(Std(grid.CellValue(row, c)))) continue;
        const QString other = grid.CellValue(row, 1 - c);
        if (other.isEmpty() || (Grid::WorkedOut(grid.CellMark(row, 1 - c)) && !ReadNumericText(Std(other)))) return c;
    }
    return std::nullopt;
}

// The same points: each entry holds the same value, however it is written
// ("101.2" and "101.20"), or both are empty.
bool SamePoints(const QStringList& a, const QStringList& b) {
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const std::optional<double> x = ReadNumericText(Std(a[i])), y = ReadNumericText(Std(b[i]));
        if (!x || !y || *x != *y) return false;
    }
    return true;
}

}  // namespace

Interpolation::Interpolation(QWidget* parent) : ToolForm(InterpolationDeclaration(), parent) {
    setObjectName("Interpolation");

    auto* frame = new QGroupBox("Recalculate on Point Change", this);
    frame->setObjectName("Frame2");
    auto* options = new QVBoxLayout(frame);
    optNone_ = new QRadioButton("None (Clears Table)", frame);
    optNone_->setObjectName("optNone");
    optHoldX_ = new QRadioButton("X Values", frame);
    optHoldX_->setObjectName("optHoldX");
    optHoldY_ = new QRadioButton("Y Values", frame);
    optHoldY_->setObjectName("optHoldY");
    for (QRadioButton* option : {optNone_, optHoldX_, optHoldY_}) options->addWidget(option);
    optNone_->setChecked(true);
    EntryExtras()->addWidget(frame);

    label1_ = new QLabel(InterpolationLockedText, this);
    label1_->setObjectName("Label1");
    label1_->setWordWrap(true);
    EntryExtras()->addWidget(label1_);

    Grid* grid = dxGrid1();
    for (int r = 0; r < MathGridRowsAtLoad; ++r) grid->AppendRow();
    GridFamilyDecl families;
    families.keys = {CellKeys::SignedDecimal};
    // Cells keep "0.00000"; they are shown to two decimals.
    families.formats = {CellFormat::Fixed(InterpolationShownPattern)};
    families.formatNumberColumnsOnly = false;
    families.afterEdit = AfterEdit::Nothing;
    families.deleteRow = DeleteRowRule::DeleteAndAppend;
    families_ = new GridFamilies(*this, *grid, std::move(families));
    grid->cellDisplay = [this](int row, int column, QString& text, QColor& background) {
        const QString stored = text;
        families_->DisplayCell(row, column, text, background);
        // A typed number past what the window solves for is shown as typed, not as hundreds of digits.
        if (const std::optional<double> v = ReadNumericText(Std(stored)); v && std::fabs(*v) > LargestShownValue)
            text = stored;
    };
    // Connected after the families' own Delete Row, so it runs once the row has gone.
    connect(families_->AddDeleteRowButton(), &QPushButton::clicked, this, &Interpolation::AfterDeleteRow);
    connect(grid, &Grid::CellEditAccepted, this, &Interpolation::AfterCellEdit);
    families_->SetLocked(true);
}

void Interpolation::OnLoad() {
    btnPrint()->setEnabled(false);
    LockOrOpenGrid();
    dxSpinEdit1(0)->setFocus(Qt::OtherFocusReason);
}

PointChangeRule Interpolation::Rule() const {
    if (optHoldX_->isChecked()) return PointChangeRule::HoldX;
    if (optHoldY_->isChecked()) return PointChangeRule::HoldY;
    return PointChangeRule::ClearTable;
}

InterpolationPoints Interpolation::Points() const {
    std::array<std::string, kPointCount> texts;
    for (int i = 0; i < kPointCount; ++i) texts[static_cast<size_t>(i)] = Std(dxSpinEdit1(i)->EditValue());
    return ReadInterpolationPoints(texts);
}

QString Interpolation::PointRefusal() const {
    for (int i = 0; i < kPointCount; ++i) {
        const EntryCheck check = CheckEntry("MathNumber", Std(dxSpinEdit1(i)->EditValue()));
        if (check.outcome == EntryCheck::Refused) return Qs(check.message);
    }
    return {};
}

void Interpolation::Calculate() {
    if (solveRow_ >= 0)
        SolveFocusedRow(solveRow_, solveColumn_);
    else
        RecalculateTable();
    // An empty table is nothing to report, as in a new window.
    if (TableEmpty()) btnPrint()->setEnabled(false);
}

bool Interpolation::TableEmpty() const {
    const Grid& grid = *dxGrid1();
    for (int r = 0; r < grid.RowCount(); ++r)
        if (!IsRowEmpty(grid, r)) return false;
    return true;
}

void Interpolation::SolveFocusedRow(int row, int column) {
    Grid& grid = *dxGrid1();
    if (row < 0 || row >= grid.RowCount() || (column != 0 && column != 1)) return;
    // A point that is not a number gives no line: nothing is solved on it.
    if (const QString refusal = PointRefusal(); !refusal.isEmpty()) {
        CalculationFailed(refusal);
        return;
    }
    MathTextRow cells{Std(grid.CellValue(row, 0)), Std(grid.CellValue(row, 1))};
    const auto typed = column == 0 ? InterpolationColumn::X : InterpolationColumn::Y;
    if (!SolveInterpolationRow(Points(), typed, cells)) return;
    WriteAsTyped(grid, row, column, Qs(cells[static_cast<size_t>(column)]));
    grid.SetCellValue(row, 1 - column, Qs(cells[static_cast<size_t>(1 - column)]));
    CalculationSucceeded(InterpolationOkText);
}

void Interpolation::RecalculateTable() {
    const QString refusal = PointRefusal();
    QStringList points;
    for (int i = 0; i < kPointCount; ++i) points << dxSpinEdit1(i)->EditValue();
    if (refusal.isEmpty()) {
        // A point written otherwise with its value as it was is no change.
        if (SamePoints(points, tablePoints_)) {
            tablePoints_ = points;
            // No point changed: the table stays, and rows worked on this line
            // are its answer again (a refusal since may have taken Print away,
            // and the figures with it).
            LockOrOpenGrid();
            if (!families_->Locked() && !WorkRowsWithoutFigures()) {
                ShowCalculationError();
                return;
            }
            const Grid& grid = *dxGrid1();
            for (int r = 0; r < grid.RowCount(); ++r) {
                if (ReadNumericText(Std(grid.CellValue(r, 0))) && ReadNumericText(Std(grid.CellValue(r, 1)))) {
                    if (!families_->Locked()) CalculationSucceeded(InterpolationOkText);
                    break;
                }
            }
            return;
        }
        tablePoints_ = points;
    }
    SetStatusText(InterpolationWaitingText);
    Grid& grid = *dxGrid1();
    bool anyData = false;
    for (int r = 0; r < grid.RowCount() && !anyData; ++r) anyData = !IsRowEmpty(grid, r);
    if (anyData) {
        const PointChangeRule rule = Rule();
        if (rule == PointChangeRule::ClearTable) {
            grid.BeginUpdate();
            grid.ClearRows();
            for (int r = 0; r < kRowsAfterClearing; ++r) grid.AppendRow();
            grid.EndUpdate();
        } else {
            // A row holding a value a refused key cut reads as empty: it is worked once it is fixed.
            std::vector<MathTextRow> rows(static_cast<size_t>(grid.RowCount()));
            for (int r = 0; r < grid.RowCount(); ++r)
                rows[static_cast<size_t>(r)] = {Std(CellInput(grid, r, 0)), Std(CellInput(grid, r, 1))};
            std::vector<bool> rewritten;
            bool failed = false;
            try {
                RecalculateInterpolationRows(Points(), rule, rows, &rewritten);
            } catch (const CalcError&) {
                failed = true;
            }
            // Only the rows this run worked are written, their figures under
            // its mark (even where the text is the old one) and the held value
            // as the user's. Rows recomputed before a failure keep their new texts.
            const int held = rule == PointChangeRule::HoldX ? 0 : 1;
            for (int r = 0; r < grid.RowCount() && r < static_cast<int>(rows.size()); ++r) {
                if (!rewritten[static_cast<size_t>(r)]) continue;
                WriteAsTyped(grid, r, held, Qs(rows[static_cast<size_t>(r)][static_cast<size_t>(held)]));
                grid.SetCellValue(r, 1 - held, Qs(rows[static_cast<size_t>(r)][static_cast<size_t>(1 - held)]));
            }
            // A failed run leaves no figure of the old points beside its own:
            // every figure in a row it did not work goes, the user's typing stays.
            if (failed)
                for (int r = 0; r < grid.RowCount(); ++r) {
                    if (r < static_cast<int>(rewritten.size()) && rewritten[static_cast<size_t>(r)]) continue;
                    for (int c = 0; c < 2; ++c)
                        if (Grid::WorkedOut(grid.CellMark(r, c)) && !grid.CellValue(r, c).isEmpty())
                            grid.SetCellValue(r, c, QString());
                }
            // A row whose figure a refusal took is worked from the cell typed in it.
            if (!failed && refusal.isEmpty()) failed = !WorkRowsWithoutFigures();
            // A run that worked every row on a whole line is a success like a row's solve.
            if (failed)
                ShowCalculationError();
            else if (refusal.isEmpty() && !AnyEntryEmpty(0, kPointCount - 1))
                CalculationSucceeded(InterpolationOkText);
        }
    }
    LockOrOpenGrid();
    // A refused point stays refused: its message stands and nothing is printed with it.
    if (!refusal.isEmpty()) CalculationFailed(refusal);
}

bool Interpolation::WorkRowsWithoutFigures() {
    Grid& grid = *dxGrid1();
    const InterpolationPoints points = Points();
    for (int r = 0; r < grid.RowCount(); ++r) {
        const std::optional<int> typed = TypedCellWithoutFigure(grid, r);
        if (!typed) continue;
        // A typed number that reads as nothing is held back, with its row.
        MathTextRow cells{Std(CellInput(grid, r, 0)), Std(CellInput(grid, r, 1))};
        if (cells[static_cast<size_t>(*typed)].empty()) continue;
        try {
            if (!SolveInterpolationRow(points, *typed == 0 ? InterpolationColumn::X : InterpolationColumn::Y, cells))
                continue;
        } catch (const CalcError&) {
            return false;
        }
        WriteAsTyped(grid, r, *typed, Qs(cells[static_cast<size_t>(*typed)]));
        grid.SetCellValue(r, 1 - *typed, Qs(cells[static_cast<size_t>(1 - *typed)]));
    }
    return true;
}

void Interpolation::LockOrOpenGrid() {
    const bool missing = AnyEntryEmpty(0, kPointCount - 1);
    families_->SetLocked(missing);
    label1_->setText(missing ? InterpolationLockedText : InterpolationOpenText);
    if (missing) btnPrint()->setEnabled(false);
}

void Interpolation::AfterCellEdit(int row, int column, bool typed) {
    if (families_->Locked() || column < 0 || column > 1 || !typed) return;
    solveRow_ = row;
    solveColumn_ = column;
    RunRowCalculation(row);
    solveRow_ = -1;
    solveColumn_ = -1;
    // The cursor moves one cell on once the view has finished closing the editor.
    QPointer<Grid> grid(dxGrid1());
    QTimer::singleShot(0, this, [grid, row, column] {
        if (!grid) return;
        const bool lastColumn = column + 1 >= grid->ColumnCount();
        const int nextRow = lastColumn ? row + 1 : row;
        if (nextRow >= grid->RowCount()) return;
        grid->SetFocusedRow(nextRow);
        grid->SetFocusedColumn(lastColumn ? 0 : column + 1);
    });
}

void Interpolation::AfterDeleteRow() {
    Grid& grid = *dxGrid1();
    if (grid.RowCount() >= 1) {
        solveRow_ = grid.FocusedRow();
        solveColumn_ = grid.FocusedColumn();
        // A row moved up is solved from the value the user typed in it: a
        // figure in the focused cell is worked from that value, never the
        // other way round, which would rewrite the user's value.
        if (const int other = 1 - solveColumn_;
            solveRow_ >= 0 && solveRow_ < grid.RowCount() && (solveColumn_ == 0 || solveColumn_ == 1) &&
            Grid::WorkedOut(grid.CellMark(solveRow_, solveColumn_)) && grid.CellMark(solveRow_, other) == 0 &&
            ReadNumericText(Std(grid.CellValue(solveRow_, other))))
            solveColumn_ = other;
        RunRowCalculation(solveRow_);
        solveRow_ = -1;
        solveColumn_ = -1;
    }
    if (TableEmpty()) btnPrint()->setEnabled(false);
    // The focus moves on from the button, as a Tab would take it.
    focusNextChild();
}

void Interpolation::WriteReport(ReportWriter& writer) {
    writer.SectionHeading(QStringLiteral("Data Entered"));
    for (int i = 0; i < kPointCount; ++i) writer.LineNoUnit(What(i), dxSpinEdit1(i));
    writer.DataLines();
    writer.SectionHeading(QStringLiteral("Results"));
    // The stored texts ("0.00000"), not the two decimals the grid shows.
    writer.Grid(GridValuesForReport(*dxGrid1()));
}

QWidget* CreateInterpolation() { return new Interpolation(); }

}  // namespace velmora
