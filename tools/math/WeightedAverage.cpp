/*
 * Builds the Weighted Average window as a PairGridForm: a declaration with no units and no
 * Calculate button, a grid of weight and value columns, and a Calculate that passes the grid's
 * text rows to CalculateWeightedAverage. Calculate then turns the outcome into a status message, a
 * cleared status line or the three result boxes. The weight column takes unsigned decimals and the
 * value column signed ones.
 */
#include "tools/math/WeightedAverage.h"

#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/math/MathLayout.h"
#include "tools/math/WeightedAverageCalc.h"

namespace velmora {

namespace {

ToolDeclaration WeightedAverageDeclaration() {
    ToolDeclaration d;
    d.caption = "Weighted Average";
    d.toolKey = "MathWeightedAverage";
    d.helpPage = "weightedaverage.html";
    d.designSize = QSize(8400 / 15, 5235 / 15);
    d.hasUnits = false;
    d.hasCalculateButton = false;
    d.recalculateCaption = false;
    d.results = {{"# of Values", "Misc", {}}, {"Total Weighting", "Misc", {}}, {"Weighted Average", "Misc", {}}};
    // The column order must match the key rules passed in the constructor and the (weight, value)
    // order in which CalculateWeightedAverage reads each row.
    d.gridColumns = {{"Weight", {}, 100, false}, {"Value", {}, 100, false}};
    d.hasGrid = true;
    d.successText = QString();
    d.trapText = WeightedErrorText;
    return d;
}

}  // namespace

WeightedAverage::WeightedAverage(QWidget* parent)
    : PairGridForm(WeightedAverageDeclaration(), "Enter a weight and value to calculate.",
                   {CellKeys::UnsignedDecimal, CellKeys::SignedDecimal}, parent) {
    setObjectName("WeightedAverage");
}

void WeightedAverage::Calculate() {
    // Results are cleared first, so the IncompleteRow and NoWeight paths, which return before
    // ShowResults, leave no earlier figures on screen.
    ClearResults();
    const WeightedAverageResult r = CalculateWeightedAverage(GridTextRows(*dxGrid1()));
    switch (r.outcome) {
    case WeightedAverageResult::IncompleteRow:
        CalculationFailed(WeightedIncompleteText);
        return;
    case WeightedAverageResult::NoWeight:
        // No message: an "Incomplete Row ..." left from a half-typed row would no longer be true.
        SetStatusText(QString());
        return;
    case WeightedAverageResult::Solved:
        break;
    }
    // The texts follow the order of d.results: count, total weighting, then average.
    ShowResults({r.countText, r.totalText, r.averageText});
    CalculationSucceeded(QString());
}

QWidget* CreateWeightedAverage() { return new WeightedAverage(); }

}  // namespace velmora
