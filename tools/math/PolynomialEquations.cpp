#include "tools/math/PolynomialEquations.h"

#include "frame/core/Checked.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"
#include "tools/math/MathLayout.h"
#include "tools/math/PolynomialEquationsCalc.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

constexpr int kCoefficientColumn = 2;
constexpr int kValueColumn = 3;
// Generous for the body's margins either side of the instruction.
constexpr int kBodyMargin = 16;

ToolDeclaration PolynomialDeclaration() {
    ToolDeclaration d;
    d.caption = "Polynomial Equations";
    d.toolKey = "MathPolynomialEquations";
    d.helpPage = "polynomailequation.html";
    d.designSize = QSize(6585 / 15, 5370 / 15);
    d.hasUnits = false;
    d.hasCalculateButton = false;
    d.recalculateCaption = false;
    d.entryHeading = QString();
    // The coefficient columns are written by the calculation only.
    d.gridColumns = {{"X", {}, 100, false}, {"Y", {}, 100, false}, {"Coefficient", {}, 90, true},
                     {"Value", {}, 110, true}};
    d.hasGrid = true;
    d.gridResultColumns = {2, 3};
    d.successText = PolynomialOkText;
    d.trapText = CalculationErrorText;
    return d;
}

}  // namespace

PolynomialEquations::PolynomialEquations(QWidget* parent) : ToolForm(PolynomialDeclaration(), parent) {
    setObjectName("PolynomialEquations");
    auto* label = new QLabel(
        "Enter X and Y pairs; more than one entry automatically calculates polynomial coefficients.", this);
    label->setObjectName("Label2");
    label->setWordWrap(true);

    Grid* grid = dxGrid1();
    grid->BeginUpdate();
    for (int r = 0; r < PolynomialRowCount; ++r) grid->AppendRow();
    grid->EndUpdate();
    // All ten points in view at once.
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() +
                           PolynomialRowCount * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
    GridFamilyDecl families;
    families.keys = {CellKeys::SignedDecimal};
    families.shadedColumns = {kCoefficientColumn, kValueColumn};
    // Past Y the focus goes on to the next point; on the last row back to its X.
    families.wrapAfterColumn = kCoefficientColumn;
    families.lastRowWrapsToFirstCell = true;
    families.deleteRow = DeleteRowRule::DeleteAndAppend;
    families.deleteCalculates = true;
    families_ = new GridFamilies(*this, *grid, std::move(families));
    for (int c : {kCoefficientColumn, kValueColumn}) grid->SetColumnAlignedLeft(c, true);

    // Delete Row stands right of the grid, level with its top; the grid takes the window's growth.
    QWidget* body = grid->parentWidget();
    auto* bodyLayout = qobject_cast<QBoxLayout*>(body->layout());
    // The instruction spans the window's width above the grid.
    bodyLayout->insertWidget(bodyLayout->indexOf(grid), label);
    const int at = bodyLayout->indexOf(grid);
    bodyLayout->removeWidget(grid);
    auto* beside = new QHBoxLayout();
    beside->addWidget(grid, 1);
    auto* buttons = new QVBoxLayout();
    btnDelRow_ = NewDeleteRowButton(body);
    buttons->addWidget(btnDelRow_);
    buttons->addStretch(1);
    beside->addLayout(buttons);
    bodyLayout->insertLayout(at, beside, 1);
    families_->ConnectDeleteButton(btnDelRow_);

    lblEquation_ = new QLabel(body);
    lblEquation_->setObjectName("lblEquation");
    lblEquation_->setWordWrap(true);
    // Room for the ten-point equation, which wraps to three lines; a wrapped
    // label's height is not part of the window's minimum, so it is reserved.
    lblEquation_->setMinimumHeight(3 * lblEquation_->fontMetrics().lineSpacing());
    lblEquation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMinimumHeight(label->heightForWidth(Declaration().designSize.width() - 2 * kBodyMargin));
    lblEquation_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bodyLayout->insertWidget(at + 1, lblEquation_);
}

void PolynomialEquations::OnLoad() { FocusGridStart(*dxGrid1()); }

void PolynomialEquations::ClearResults() {
    lblEquation_->setText(QString());
    btnPrint()->setEnabled(false);
    Grid* grid = dxGrid1();
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c : {kCoefficientColumn, kValueColumn})
            if (!grid->CellValue(r, c).isEmpty()) grid->SetCellValue(r, c, QString());
}

void PolynomialEquations::Calculate() {
    ClearResults();
    const PolynomialResult r = CalculatePolynomial(GridTextRows(*dxGrid1()));
    switch (r.outcome) {
    case PolynomialResult::IncompleteRows: CalculationFailed(PolynomialIncompleteText); return;
    case PolynomialResult::Singular: CalculationFailed(PolynomialSingularText); return;
    case PolynomialResult::TooFew: CalculationSucceeded(); return;
    case PolynomialResult::Solved: break;
    }
    Grid* grid = dxGrid1();
    for (int i = 0; i < static_cast<int>(r.terms.size()) && i < grid->RowCount(); ++i) {
        const PolynomialTerm& term = r.terms[static_cast<size_t>(i)];
        grid->SetCellValue(i, kCoefficientColumn, Qs(term.powerText));
        grid->SetCellValue(i, kValueColumn, Qs(term.valueText));
    }
    lblEquation_->setText(Qs(r.equationText));
    CalculationSucceeded();
}

void PolynomialEquations::WriteReport(ReportWriter& writer) {
    // No "Data Entered": the points stand in the grid beside their coefficients.
    writer.SectionHeading(QStringLiteral("Results"));
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreatePolynomialEquations() { return new PolynomialEquations(); }

}  // namespace velmora
