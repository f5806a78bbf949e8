/*
 * The Benefit/Cost Ratio window, built on CashFlowForm, has one interest-rate entry, a cash-flow
 * grid and one result field. Calculate clears the result, reads the rate and the grid's complete
 * rows, and hands them to SolveBenefitCost. A Ratio outcome is written with RatioText; each other
 * outcome shows its own failure text. The period buttons relabel the rate and the grid columns.
 * With no Calculate button, grid edits and moves between cells or rows trigger the calculation.
 */
#include "tools/costs/BenefitCostRatio.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/costs/BenefitCostRatioCalc.h"

#include <algorithm>

namespace velmora {

namespace {

// There is no Calculate button, one percent entry and one result. The grid's Begin and End
// captions carry the period, and edits in the grid recalculate.
ToolDeclaration BenefitCostRatioDeclaration() {
    ToolDeclaration d =
        CostsDeclaration("Benefit/Cost Ratio", "CostsBenefitCostRatio", "benifitcostratio.html", 5925, 7980);
    d.hasCalculateButton = false;
    d.entries = {{"&Interest Rate per Year", "PositivePercent", "Misc", {}, "%"}};
    d.results = {{"Benefit/Cost Ratio", "Misc", "Misc", {}, {}}};
    d.gridColumns = CashFlowColumns(true);
    d.hasGrid = true;
    d.gridEditsCalculate = true;
    return d;
}

}  // namespace

BenefitCostRatio::BenefitCostRatio(QWidget* parent)
    : CashFlowForm(BenefitCostRatioDeclaration(), CashFlowWindow::BenefitCost, "Choose Time Increment:", QString(),
                   parent) {
    setObjectName("BenefitCostRatio");
    NumberControls({0}, {1});
    FieldAt(0)->setAccessibleName("Interest Rate per Year");
    DisablePrintOnEntryChanges();
    // A move to another cell recalculates: edits the row handler did not see are taken in.
    Grid* grid = dxGrid1();
    connect(grid, &Grid::FocusedColumnChanged, this, [this] { RunCalculation(); });
    connect(grid, &Grid::FocusedRowChanged, this, [this] { RunCalculation(); });
}

void BenefitCostRatio::PeriodPressed(int k) {
    // An index outside 0..2 is clamped, so 5 acts as Year (2) and -1 as Day (0).
    k = std::clamp(k, 0, 2);
    periodUnit_ = PeriodName(k);
    SetDescription(WhatAt(0), "&Interest Rate per " + periodUnit_);
    FieldAt(0)->setAccessibleName("Interest Rate per " + periodUnit_);
    CashFlow().SetPeriodCaptions(periodUnit_);
    CashFlow().AppendRows(100);
}

void BenefitCostRatio::ClearResults() { FieldAt(1)->SetEditValue(QString()); }

void BenefitCostRatio::Calculate() {
    ClearResults();
    // Print is turned off before any check, so each early return below leaves it off.
    btnPrint()->setEnabled(false);
    // A pasted text that is no number ("-", ".") gives no value to calculate with.
    if (AnyEntryInvalid(0, 0)) {
        ShowWaiting();
        return;
    }
    // EntryNumber gives the value as typed while the entry still shows its rounded form, so the
    // rate keeps every typed digit.
    const double rate = EntryNumber(0);
    const CollectedCashFlow collected = CashFlow().Collect();
    // A row with only one or two filled cells stops the calculation with its own message, even
    // when other rows are complete.
    if (collected.partlyFilled) {
        CalculationFailed(BenefitCostPartlyFilledText);
        return;
    }
    BenefitCostResult r;
    try {
        r = SolveBenefitCost(rate, collected.rows);
    } catch (const CalcError&) {
        ShowWaiting();
        return;
    }
    switch (r.outcome) {
    // Only this outcome ends in success; the other three fall to CalculationFailed with their
    // texts.
    case BenefitCostResult::Ratio:
        FieldAt(1)->SetWrittenText(Qs(RatioText(r.ratio)));
        CalculationSucceeded();
        return;
    case BenefitCostResult::Undetermined: CalculationFailed(BenefitCostUndeterminedText); break;
    case BenefitCostResult::AllPositive: CalculationFailed(BenefitCostAllPositiveText); break;
    case BenefitCostResult::AllNegative: CalculationFailed(BenefitCostAllNegativeText); break;
    }
}

// The report shows the rate with its unit, then the grid, then the ratio with no unit.
void BenefitCostRatio::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    writer.Line(WhatAt(0), FieldAt(0), UnitLabelAt(0));
    writer.DataLines();
    writer.Grid(GridForReport(*dxGrid1()));
    writer.SectionHeading("Results");
    writer.LineNoUnit(WhatAt(1), FieldAt(1));
    writer.DataLines();
}

QWidget* CreateBenefitCostRatio() { return new BenefitCostRatio(); }

}  // namespace velmora
