/*
 * Runs the Rate of Return window. It has no Calculate button: each grid edit and each period press
 * recalculates. Calculate collects the grid's rows and passes them to SolveRateOfReturn. It shows
 * the rate as a percent, or it shows one of four failure texts and empties the result. The report
 * prints the grid and then the result.
 */
#include "tools/costs/RateOfReturn.h"

#include "frame/core/Checked.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/costs/RateOfReturnCalc.h"

#include <algorithm>

namespace velmora {

namespace {

ToolDeclaration RateOfReturnDeclaration() {
    ToolDeclaration d = CostsDeclaration("Rate of Return", "CostsRateOfReturn", "rateofreturn.html", 6030, 7320);
    d.hasCalculateButton = false;
    d.results = {{"Annual Rate of Return", "Misc", "Misc", {}, {}}};
    d.gridColumns = CashFlowColumns(false);
    d.hasGrid = true;
    // Edits in the grid start the calculation, which stands in for the missing Calculate button.
    d.gridEditsCalculate = true;
    return d;
}

}  // namespace

RateOfReturn::RateOfReturn(QWidget* parent)
    : CashFlowForm(RateOfReturnDeclaration(), CashFlowWindow::RateOfReturn, "1. Choose Time Increment:",
                   "2. Enter amounts and rate of return will automatically calculate. Both positive and negative "
                   "amounts are required.",
                   parent) {
    setObjectName("RateOfReturn");
}

void RateOfReturn::PeriodPressed(int k) {
    static const char* names[] = {"Daily Rate of Return", "Monthly Rate of Return", "Annual Rate of Return"};
    // Out-of-range k is clamped, so 7 selects "Annual Rate of Return"; PeriodIndex() reads the
    // stored value.
    periodIndex_ = std::clamp(k, 0, 2);
    SetDescription(What(0), names[periodIndex_]);
    RunCalculation();
}

void RateOfReturn::ClearResults() { dxTextEdit1(0)->SetEditValue(QString()); }

void RateOfReturn::Calculate() {
    RateOfReturnResult r;
    try {
        r = SolveRateOfReturn(CashFlow().Collect().rows);
    } catch (const CalcError&) {
        ShowWaiting();
        return;
    }
    switch (r.outcome) {
    case RateOfReturnResult::Rate:
        // PercentText turns a rate of 0.15 into "15.00%".
        dxTextEdit1(0)->SetWrittenText(Qs(PercentText(r.rate)));
        CalculationSucceeded();
        return;
    // Every failure case breaks out to ClearResults below; only the Rate case returns early.
    case RateOfReturnResult::Undetermined: CalculationFailed(RateUndeterminedText); break;
    case RateOfReturnResult::NetLoss: CalculationFailed(RateNetLossText); break;
    case RateOfReturnResult::NoAmounts: CalculationFailed(RateNoAmountsText); break;
    case RateOfReturnResult::AllPositive: CalculationFailed(RateAllPositiveText); break;
    }
    // An all-positive flow, for example, shows "Amounts all positive" and leaves the result box
    // empty.
    ClearResults();
}

void RateOfReturn::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    writer.Grid(GridForReport(*dxGrid1()));
    writer.SectionHeading("Results");
    writer.Line(What(0), dxTextEdit1(0), Units(0));
    writer.DataLines();
}

QWidget* CreateRateOfReturn() { return new RateOfReturn(); }

}  // namespace velmora
