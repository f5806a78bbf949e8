/*
 * Runs the Worth Analysis window: a duration and a rate are typed above a cash-flow grid, and
 * three money results sit below it. Grid edits and the entries' leave rule start Calculate.
 * Calculate empties the results, checks the entries, passes the typed values and the grid rows to
 * SolveWorth and writes the Standard texts. The report prints the entries, the grid through
 * PrintCustomGrid and then the results as "$" text.
 */
#include "tools/costs/WorthAnalysis.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/costs/WorthAnalysisCalc.h"

#include <QLabel>

#include <algorithm>

namespace velmora {

namespace {

ToolDeclaration WorthAnalysisDeclaration() {
    ToolDeclaration d = CostsDeclaration("Worth Analysis", "CostsWorthAnalysis", "worthanalysis.html", 5940, 9015);
    // The entries are not cleared when the window loads.
    d.clearsEditorsAtLoad = false;
    d.hasCalculateButton = false;
    // The typed value is calculated before its check.
    d.entries = {
        {"Analysis Duration", "PositiveInteger", "Misc", {}, "Years", {.leave = LeaveRule::CalculateThenCheck}},
        {"&Interest Rate per Year", "PositivePercent", "Misc", {}, "%", {.leave = LeaveRule::CalculateThenCheck}},
    };
    d.results = {
        {"Present Value", "Misc", "Misc", {}, "$"},
        {"Annual Increment", "Misc", "Misc", {}, "$"},
        {"Future Worth", "Misc", "Misc", {}, "$"},
    };
    d.gridColumns = CashFlowColumns(true);
    d.hasGrid = true;
    d.gridEditsCalculate = true;
    return d;
}

}  // namespace

WorthAnalysis::WorthAnalysis(QWidget* parent)
    : CashFlowForm(WorthAnalysisDeclaration(), CashFlowWindow::Worth, "1. Choose Time Increment:",
                   "4. Enter amounts and results will automatically calculate.", parent) {
    setObjectName("WorthAnalysis");
    // Entries take control numbers 0 and 1, and results take 2 to 4.
    NumberControls({0, 1}, {2, 3, 4});
    FitUnitLabel(UnitLabelAt(0), {"Days", "Months", "Years"});
    // The accessible name leaves out the "&" mnemonic marker that the description carries.
    FieldAt(1)->setAccessibleName("Interest Rate per Year");
    // The steps read 1 to 4 down the window.
    NumberEntryStep(0, "2.");
    NumberEntryStep(1, "3.");
}

void WorthAnalysis::PeriodPressed(int k) {
    static const char* increments[] = {"Daily Increment", "Montly Increment", "Annual Increment"};
    k = std::clamp(k, 0, 2);
    // periodUnit_ holds the singular name, and the unit label adds "s": the default "Year" shows
    // "Years".
    periodUnit_ = PeriodName(k);
    UnitLabelAt(0)->setText(periodUnit_ + "s");
    SetDescription(WhatAt(1), "&Interest Rate per " + periodUnit_);
    FieldAt(1)->setAccessibleName("Interest Rate per " + periodUnit_);
    // The grid's period captions follow the chosen period.
    CashFlow().SetPeriodCaptions(periodUnit_);
    SetDescription(WhatAt(3), increments[k]);
}

void WorthAnalysis::ClearResults() {
    for (int j = 2; j <= 4; ++j) FieldAt(j)->SetEditValue(QString());
}

void WorthAnalysis::Calculate() {
    // The results are emptied and Print is disabled before any check, so no failure path leaves
    // stale results that could be printed.
    ClearResults();
    btnPrint()->setEnabled(false);
    // A pasted text that is no number ("-", ".") gives no value to calculate with.
    if (AnyEntryInvalid(0, 1)) {
        ShowWaiting();
        return;
    }
    try {
        const WorthTexts t =
            WorthResultTexts(SolveWorth(EntryNumber(0), EntryNumber(1), CashFlow().Collect().rows));
        FieldAt(2)->SetWrittenText(Qs(t.presentValue));
        FieldAt(3)->SetWrittenText(Qs(t.increment));
        FieldAt(4)->SetWrittenText(Qs(t.futureWorth));
    } catch (const CalcError&) {
        ShowWaiting();
        return;
    }
    CalculationSucceeded();
}

void WorthAnalysis::PrintCustomGrid(ReportWriter& writer, const Grid& grid) {
    ReportSink& sink = writer.Sink();
    int& y = writer.Y();
    const ReportGrid printed = GridForReport(grid);
    const int count = static_cast<int>(printed.columns.size());
    std::vector<int> widths;
    // Every column's width is measured before drawing, so the header and the rows advance x by the
    // same widths.
    for (int k = 0; k < count; ++k) widths.push_back(GridColumnPrintWidth(writer.Window(), sink, printed, k));
    y = NextLineY(sink, y);
    SetPrintFont(sink, "Arial", true, false, 8);
    const auto isNumber = [&](int row, int column) {
        return CashFlowCellNumber(Std(grid.CellValue(row, column))).has_value();
    };

    sink.GridMark(ReportSink::GridPart::Header);
    int x = 0;
    for (int k = 0; k < count; ++k) {
        // A caption is drawn only over a visible column whose first-row cell is a number. With no
        // rows there is no header, x stays 0 and the rule below has no width.
        if (!printed.columns[static_cast<size_t>(k)].visible || grid.RowCount() == 0 || !isNumber(0, k)) continue;
        const int w = widths[static_cast<size_t>(k)];
        sink.DrawText({x, y, x + w, NextLineY(sink, y)}, printed.columns[static_cast<size_t>(k)].caption,
                      ReportAlign::Right);
        x += w;
    }
    // The rule spans the width of the drawn header, and the rows start 5 units below it.
    const int ruleTop = NextLineY(sink, y);
    sink.DrawRule({0, ruleTop, x, ruleTop + 1});
    y = ruleTop + 5;

    sink.GridMark(ReportSink::GridPart::Rows);
    for (int r = 0; r < grid.RowCount(); ++r) {
        // Rows whose amount (column 0) is not a number are skipped, such as empty rows in the
        // grid.
        if (!isNumber(r, 0)) continue;
        SetPrintFont(sink, "Arial", false, false, 8);
        const int next = NextLineY(sink, y);
        x = 0;
        for (int k = 0; k < count; ++k) {
            if (!printed.columns[static_cast<size_t>(k)].visible) continue;
            const int w = widths[static_cast<size_t>(k)];
            const QString cell = grid.CellValue(r, k);
            // Only the amount column is reformatted as money; the other cells print as the grid
            // holds them.
            sink.DrawText({x, y, x + w, next}, k == 0 ? Qs(FormatMoney(Std(cell))) : cell, ReportAlign::Right);
            x += w;
        }
        y = next;
    }
    sink.GridMark(ReportSink::GridPart::End);
    y = NextLineY(sink, y);
}

void WorthAnalysis::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    for (int j = 0; j <= 1; ++j) writer.Line(WhatAt(j), FieldAt(j), UnitLabelAt(j));
    writer.DataLines();
    PrintCustomGrid(writer, *dxGrid1());
    writer.SectionHeading("Results");
    for (int j = 2; j <= 4; ++j)
        writer.Line(WhatAt(j)->text(), "$" + Qs(FormatMoney(Std(FieldAt(j)->Text()))), QString());
    writer.DataLines();
}

QWidget* CreateWorthAnalysis() { return new WorthAnalysis(); }

}  // namespace velmora
