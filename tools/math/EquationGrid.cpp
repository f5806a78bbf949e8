/*
 * Builds a form for a system of linear equations: a count entry, a grid for coefficients and right
 * sides, and lettered result fields below the grid. The constructor lays out the controls and
 * attaches the grid's editing rules. NewProblem reads N, rebuilds the grid with N rows and N + 4
 * columns, and records N in built_. Calculate refuses any N other than built_ and any empty input
 * cell, passes the cell texts to Solve, and writes either the unknowns or a failure text.
 * WriteReport prints the grid and the unknowns.
 */
#include "tools/math/EquationGrid.h"

#include "frame/ui/Grid.h"
#include "frame/ui/Headings.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"
#include "tools/math/MathLayout.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace velmora {

namespace {

// Unknown fields per column of the results block: i = 6 (F) goes to row (6 - 1) % 4 = 1 with its
// letter in column (6 - 1) / 4 * 2 = 2 and its field in column 3.
constexpr int ResultRows = 4;
constexpr int CoefficientWidth = 64;
constexpr int MarkerWidth = 26;

QString Letter(int j) { return QString(QChar(u'A' + j)); }

// Takes a widget out of whichever layout under `layout` holds it.
bool TakeOutOfLayout(QLayout* layout, QWidget* widget) {
    // Searches depth first; a null layout, which itemAt(i)->layout() yields for widget and spacer
    // items, ends that branch with false.
    if (!layout) return false;
    if (layout->indexOf(widget) >= 0) {
        layout->removeWidget(widget);
        return true;
    }
    for (int i = 0; i < layout->count(); ++i)
        if (TakeOutOfLayout(layout->itemAt(i)->layout(), widget)) return true;
    return false;
}

// The grid layout under `layout` that holds the widget, and its row there.
QGridLayout* GridLayoutHolding(QLayout* layout, QWidget* widget, int& row) {
    if (!layout) return nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(layout); grid && grid->indexOf(widget) >= 0) {
        // getItemPosition writes all four values, but only the row is handed back; row is left
        // untouched when no grid holds the widget.
        int column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
        return grid;
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QGridLayout* found = GridLayoutHolding(layout->itemAt(i)->layout(), widget, row)) return found;
    return nullptr;
}

}  // namespace

ToolDeclaration EquationGridDeclaration(const QString& caption, const QString& toolKey, const QString& helpPage,
                                        QSize designSize) {
    ToolDeclaration d;
    d.caption = caption;
    d.toolKey = toolKey;
    d.helpPage = helpPage;
    d.designSize = designSize;
    d.hasUnits = false;
    d.recalculateCaption = false;
    // A refused number still runs the calculation, which reads it by its digits;
    // no unknowns are then shown beside the refusal.
    d.refusedEntriesReachCalculation = true;
    d.entries = {{"Number of Unknowns", "Length", {}}};
    // One result per possible unknown, named by its letter; PlaceControls later moves these into
    // the results block.
    for (int i = 0; i < MaxUnknowns; ++i) d.results.push_back({Letter(i), "Misc", {}});
    d.resultHeading = QString();
    d.hasGrid = true;
    d.gridStretchColumns = false;
    return d;
}

EquationGrid::EquationGrid(ToolDeclaration declaration, const QString& countText, bool plusInCells, int resultWidth,
                           QWidget* parent)
    : ToolForm(std::move(declaration), parent), countText_(countText) {
    NumberControls({0}, {1, 2, 3, 4, 5, 6, 7, 8});
    PlaceControls(resultWidth);

    GridFamilyDecl families;
    families.keys = {plusInCells ? CellKeys::PlusOrSignedDecimal : CellKeys::SignedDecimal};
    families.afterEdit = AfterEdit::Calculate;
    families.deleteRow = DeleteRowRule::None;
    // The markers and letters are no input: the focus goes on to the right side.
    families.redirectColumn = [this](int column) -> std::optional<int> {
        // Before the first NewProblem built_ is empty, so no column is redirected; for n = 3, a
        // move onto any column from TimesColumn(3) to EqualsColumn(3) lands on RightSideColumn(3).
        if (!built_ || column < TimesColumn(*built_) || column > EqualsColumn(*built_)) return std::nullopt;
        return RightSideColumn(*built_);
    };
    families_ = new GridFamilies(*this, *dxGrid1(), std::move(families));
    dxGrid1()->cellDisplay = [this](int, int column, QString&, QColor& background) {
        if (built_ && column >= TimesColumn(*built_) && column <= EqualsColumn(*built_))
            background = GridFamilies::ButtonFace;
    };
    DisablePrintOnEntryChanges();

    // Opened: one empty row and no columns; eight empty unknowns without letters.
    dxGrid1()->AppendRow();
    for (int i = 1; i <= MaxUnknowns; ++i) What(i)->hide();
}

void EquationGrid::PlaceControls(int resultWidth) {
    Grid* grid = dxGrid1();
    QWidget* body = grid->parentWidget();
    auto* bodyLayout = qobject_cast<QBoxLayout*>(body->layout());

    // New Problem stands beside the entry, not in the command strip.
    QPushButton* newProblem = btnNewProblem();
    // New Problem leaves its old layout first so that no two layouts hold it; it moves to column 3
    // of the entry's row only when a grid layout holding entry 0 is found.
    TakeOutOfLayout(newProblem->parentWidget()->layout(), newProblem);
    int entryRow = 0;
    if (QGridLayout* entries = GridLayoutHolding(bodyLayout, dxSpinEdit1(0), entryRow)) {
        newProblem->setParent(body);
        entries->addWidget(newProblem, entryRow, 3);
        newProblem->show();
    }
    newProblem->setMinimumHeight(25);

    // The instruction takes the place of the results beside the entry.
    instruction_ = new QLabel(
        "Enter number of unknowns, click New Problem, then fill in the matrix and result vector.", body);
    instruction_->setObjectName("Label1");
    instruction_->setWordWrap(true);
    instruction_->setMinimumWidth(200);
    ResultExtras()->addWidget(instruction_);
    if (auto* line = findChild<QFrame*>("Line1")) line->hide();

    // The unknowns below the grid, A to D in the first column and E to H in the second.
    auto* heading = NewHeading("Results", "Label3", body);
    auto* results = new QGridLayout();
    results->setHorizontalSpacing(8);
    results->setVerticalSpacing(4);
    for (int i = 1; i <= MaxUnknowns; ++i) {
        QLabel* letter = What(i);
        ValueEditor* field = UnknownField(i);
        TakeOutOfLayout(bodyLayout, letter);
        TakeOutOfLayout(bodyLayout, field);
        // The designed width, or what the longest general text needs.
        const int width =
            std::max(resultWidth, field->fontMetrics().horizontalAdvance(QStringLiteral("-1.23456789012346E-200")) + 16);
        field->setMinimumWidth(width);
        field->setMaximumWidth(width);
        const int row = (i - 1) % ResultRows;
        const int column = (i - 1) / ResultRows * 2;
        results->addWidget(letter, row, column);
        results->addWidget(field, row, column + 1);
    }
    // Letter columns 0 and 2 are at least 14 pixels wide, and the stretch on the empty column 4
    // keeps both pairs packed at the left.
    results->setColumnMinimumWidth(0, 14);
    results->setColumnMinimumWidth(2, 14);
    results->setColumnStretch(4, 1);
    bodyLayout->addWidget(heading);
    bodyLayout->addLayout(results);
}

void EquationGrid::OnLoad() { dxSpinEdit1(0)->setFocus(Qt::OtherFocusReason); }

void EquationGrid::NewProblem() {
    btnPrint()->setEnabled(false);
    // An invalid count only shows countText_; the old grid, built_ and the unknowns stay as they
    // were.
    const std::optional<int> count = UnknownCount(Std(dxSpinEdit1(0)->EditValue()));
    if (!count) {
        SetStatusText(countText_);
        return;
    }
    const int n = *count;
    Grid* grid = dxGrid1();
    // The rebuild runs between BeginUpdate and EndUpdate, and built_ is set only once rows,
    // columns, letters and markers are all in place.
    grid->BeginUpdate();
    grid->ClearRows();
    for (int r = 0; r < n; ++r) grid->AppendRow();
    grid->ClearColumns();
    // n coefficient columns plus four more, so n = 3 gives 7; all start at CoefficientWidth, and
    // the marker span is then narrowed.
    for (int c = 0; c < n + 4; ++c) grid->AddColumn(QString(), CoefficientWidth);
    for (int j = 0; j < n; ++j) {
        grid->SetColumnCaption(j, Letter(j) + "__");
        grid->SetCellValue(j, LetterColumn(n), Letter(j));
    }
    for (int c = TimesColumn(n); c <= EqualsColumn(n); ++c) {
        grid->SetColumnReadOnly(c, true);
        grid->SetColumnWidth(c, MarkerWidth);
    }
    grid->SetCellValue(MarkerRow(n), TimesColumn(n), "*");
    grid->SetCellValue(MarkerRow(n), EqualsColumn(n), "=");
    built_ = n;
    grid->EndUpdate();

    // Fields and letters above n are hidden, and all fields are emptied so that no earlier answer
    // remains.
    for (int i = 1; i <= MaxUnknowns; ++i) {
        UnknownField(i)->SetWrittenText(QString());
        UnknownField(i)->setVisible(i <= n);
        What(i)->setVisible(i <= n);
    }
    FocusGridStart(*grid);
}

void EquationGrid::ClearResults() {
    for (int i = 1; i <= MaxUnknowns; ++i) UnknownField(i)->SetWrittenText(QString());
}

// Only coefficient and right-side cells must be non-empty, and marker cells are not checked; there
// must be at least n rows and exactly n + 4 columns.
bool EquationGrid::GridComplete(int n) const {
    const Grid* grid = dxGrid1();
    if (grid->RowCount() < n || grid->ColumnCount() != n + 4) return false;
    for (int i = 0; i < n; ++i) {
        if (grid->CellValue(i, RightSideColumn(n)).isEmpty()) return false;
        for (int j = 0; j < n; ++j)
            if (grid->CellValue(i, j).isEmpty()) return false;
    }
    return true;
}

void EquationGrid::Calculate() {
    // Every ending but a success leaves the unknowns empty.
    ClearResults();
    const std::optional<int> count = UnknownCount(Std(dxSpinEdit1(0)->EditValue()));
    // The grid answers only the N it was built for: any other leaves nothing to solve.
    if (!count || count != built_ || !GridComplete(*count)) {
        CalculationFailed(Declaration().guardText);
        return;
    }
    const int n = *count;
    Grid* grid = dxGrid1();
    EquationTexts texts;
    texts.n = n;
    for (int i = 0; i < n; ++i) {
        // Coefficients go row by row, so row i, column j lands at index i * n + j, and each row's
        // right side follows at its own index i.
        for (int j = 0; j < n; ++j) texts.coefficients.push_back(Std(grid->CellValue(i, j)));
        texts.rightSides.push_back(Std(grid->CellValue(i, RightSideColumn(n))));
    }
    const EquationSolution solution = Solve(texts);
    // A zero shows as 0 however it was typed; a write from here is no user edit.
    for (const auto& [row, column] : solution.zeroCells) {
        // Solve reports the right side as column n, and that column is found at RightSideColumn(n)
        // in the grid.
        const int at = column == n ? RightSideColumn(n) : column;
        if (grid->CellValue(row, at) != "0") grid->SetCellValue(row, at, "0");
    }
    switch (solution.outcome) {
    // Singular and NotSettled leave the unknowns cleared and show their own texts; only Solved
    // writes texts[i - 1] into field i.
    case EquationSolution::Singular: CalculationFailed(EquationSingularText); return;
    case EquationSolution::NotSettled: CalculationFailed(EquationNotSettledText); return;
    case EquationSolution::Solved: break;
    }
    for (int i = 1; i <= n; ++i) UnknownField(i)->SetWrittenText(Qs(solution.texts[static_cast<size_t>(i - 1)]));
    CalculationSucceeded();
}

void EquationGrid::WriteReport(ReportWriter& writer) {
    writer.SectionHeading(QStringLiteral("Data Entered"));
    writer.Grid(GridForReport(*dxGrid1()));
    writer.SectionHeading(QStringLiteral("Results"));
    // n comes from the count entry as it reads now; a count that gives no number of unknowns
    // yields 0, and so no result lines.
    const int n = UnknownCount(Std(dxSpinEdit1(0)->EditValue())).value_or(0);
    for (int i = 1; i <= n; ++i) writer.LineNoUnit(What(i), UnknownField(i));
    writer.DataLines();
}

}  // namespace velmora
