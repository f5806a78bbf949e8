/*
 * Runs the Payments Analysis window: four entries (duration, rate, total cost, down payment) and
 * three results. The period buttons only relabel the descriptions and the duration unit. Calculate
 * checks the entries, passes their typed values to SolvePayments and writes the results in the
 * Standard format, or shows the waiting state or the not-financed text. WriteReport prints the
 * entries and then the results, with the money values as "$" plus FormatMoney text.
 */
#include "tools/costs/PaymentsAnalysis.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/QtText.h"
#include "tools/costs/CashFlowCalc.h"
#include "tools/costs/PaymentsAnalysisCalc.h"

#include <QLabel>

#include <algorithm>

namespace velmora {

namespace {

ToolDeclaration PaymentsAnalysisDeclaration() {
    ToolDeclaration d = CostsDeclaration("Payments Analysis", "CostsPaymentsAnalysis", "paymentsanalysis.html",
                                         5805, 5355);
    d.entries = {
        {"Duration of Payment in years", "Length", "Misc", {}, "years"},
        {"Interest Rate per year", "PositivePercent", "Misc", {}, "%"},
        {"Total Cost", "Length", "Misc", {}, "$"},
        {"Down Payment", "Length", "Misc", {}, "$"},
    };
    d.results = {
        {"Total Financed", "Misc", "Misc", {}, "$"},
        {"Annual Payment", "Misc", "Misc", {}, "$"},
        {"Total Interest", "Misc", "Misc", {}, "$"},
    };
    return d;
}

}  // namespace

PaymentsAnalysis::PaymentsAnalysis(QWidget* parent)
    : CostsForm(PaymentsAnalysisDeclaration(), "Choose Time Increment:", parent) {
    setObjectName("PaymentsAnalysis");
    // Control numbers 0 to 3 are the entries and 4 to 6 the results; every WhatAt, FieldAt and
    // UnitLabelAt index below uses these numbers.
    NumberControls({0, 1, 2, 3}, {4, 5, 6});
    // Sized once here for all three texts, so PeriodPressed can swap "days" and "years" without a
    // resize.
    FitUnitLabel(UnitLabelAt(0), {"days", "months", "years"});
    DisablePrintOnEntryChanges();
}

void PaymentsAnalysis::PeriodPressed(int k) {
    static const char* plural[] = {"days", "months", "years"};
    static const char* payment[] = {"Daily Payment", "Monthly Payment", "Annual Payment"};
    static const char* single[] = {"day", "month", "year"};
    // Keeps k inside the three-entry tables: 5 becomes 2 (Year) and -1 becomes 0 (Day).
    k = std::clamp(k, 0, 2);
    SetDescription(WhatAt(0), QStringLiteral("Duration of Payment in %1").arg(plural[k]));
    UnitLabelAt(0)->setText(plural[k]);
    // Singular name here, plural for the duration: k = 1 gives "Interest Rate per month" beside
    // "Duration of Payment in months".
    SetDescription(WhatAt(1), QStringLiteral("Interest Rate per %1").arg(single[k]));
    // Every description is set on each press, including those that never change.
    SetDescription(WhatAt(2), "Total Cost");
    SetDescription(WhatAt(3), "Down Payment");
    SetDescription(WhatAt(4), "Total Financed");
    SetDescription(WhatAt(5), payment[k]);
    SetDescription(WhatAt(6), "Total Interest");
}

void PaymentsAnalysis::ClearResults() {
    // Only the result fields 4 to 6 are emptied; the typed entries stay.
    for (int j = 4; j <= 6; ++j) FieldAt(j)->SetEditValue(QString());
}

void PaymentsAnalysis::Calculate() {
    // A pasted text that is no number ("-", ".") gives no value to calculate with.
    if (AnyEntryInvalid(0, 3)) {
        ShowWaiting();
        return;
    }
    try {
        // EntryNumber gives the typed value, not the rounded text shown in the box.
        const PaymentsResult r = SolvePayments(EntryNumber(0), EntryNumber(1), EntryNumber(2), EntryNumber(3));
        // Cost 1000 with a down payment of 1000 leaves nothing financed: the results are emptied
        // and the failure text is shown instead of the waiting state.
        if (!r.financed) {
            ClearResults();
            CalculationFailed(PaymentsNotFinancedText);
            return;
        }
        FieldAt(4)->SetWrittenText(Qs(StandardText(r.financedAmount)));
        FieldAt(5)->SetWrittenText(Qs(StandardText(r.payment)));
        FieldAt(6)->SetWrittenText(Qs(StandardText(r.interest)));
    } catch (const CalcError&) {
        ShowWaiting();
        return;
    }
    CalculationSucceeded();
}

void PaymentsAnalysis::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    for (int j = 0; j <= 1; ++j) writer.Line(WhatAt(j), FieldAt(j), UnitLabelAt(j));
    // The money entries print as "$" plus FormatMoney text instead of through their unit label.
    for (int j = 2; j <= 3; ++j)
        writer.Line(WhatAt(j)->text(), "$" + Qs(FormatMoney(Std(FieldAt(j)->EditValue()))), QString());
    writer.DataLines();
    writer.SectionHeading("Results");
    for (int j = 4; j <= 6; ++j)
        writer.Line(WhatAt(j)->text(), "$" + Qs(FormatMoney(Std(FieldAt(j)->Text()))), QString());
    writer.DataLines();
}

QWidget* CreatePaymentsAnalysis() { return new PaymentsAnalysis(); }

}  // namespace velmora
