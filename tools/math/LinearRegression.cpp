/*
 * Sets up the linear regression window and its solve. The declaration gives two grid columns and
 * five result fields. Calculate reads the grid's text rows, hands them to CalculateRegression, and
 * writes the five texts it gets back into those fields in the same order.
 */
#include "tools/math/LinearRegression.h"

#include "frame/core/Checked.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/math/MathLayout.h"
#include "tools/math/LinearRegressionCalc.h"

namespace velmora {

namespace {

ToolDeclaration LinearRegressionDeclaration() {
    ToolDeclaration d;
    d.caption = "Linear Regression";
    d.toolKey = "MathLinearRegression";
    d.helpPage = "linearregression.html";
    d.designSize = QSize(8130 / 15, 4950 / 15);
    d.hasUnits = false;
    d.hasCalculateButton = false;
    d.recalculateCaption = false;
    // This order matches the texts passed to ShowResults in Calculate; index 4 is the equation
    // field the constructor widens.
    d.results = {{"# of Values", "Misc", {}},
                 {"Std Deviation X", "Misc", {}},
                 {"Std Deviation Y", "Misc", {}},
                 {"Corr. Coefficient R", "Misc", {}},
                 {"Regression Equation", "Misc", {}}};
    d.gridColumns = {{"X", {}, 100, false}, {"Y", {}, 100, false}};
    d.hasGrid = true;
    d.successText = RegressionOkText;
    d.trapText = CalculationErrorText;
    return d;
}

}  // namespace

LinearRegression::LinearRegression(QWidget* parent)
    : PairGridForm(LinearRegressionDeclaration(), "Enter X and Y values to calculate.", {CellKeys::SignedDecimal},
                   parent) {
    setObjectName("LinearRegression");
    // The equation is the longest result.
    dxTextEdit1(4)->setMinimumWidth(240);
}

void LinearRegression::Calculate() {
    // Results are emptied first, so an incomplete or too-short grid keeps no figures from an
    // earlier run.
    ClearResults();
    const RegressionResult r = CalculateRegression(GridTextRows(*dxGrid1()));
    // Only Solved reaches ShowResults; the other outcomes return before anything is written.
    switch (r.outcome) {
    case RegressionResult::IncompleteRow:
        CalculationFailed(RegressionIncompleteText);
        return;
    case RegressionResult::TooFew:
        // No message: an "Incomplete row found" left from a half-typed row would no longer be true.
        SetStatusText(QString());
        return;
    case RegressionResult::Solved:
        break;
    }
    ShowResults({r.countText, r.sxText, r.syText, r.rText, r.equationText});
    CalculationSucceeded();
}

QWidget* CreateLinearRegression() { return new LinearRegression(); }

}  // namespace velmora
