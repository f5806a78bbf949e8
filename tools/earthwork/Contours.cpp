/*
 * Runs the Contours window, declared directly with four length entries and a two-column grid that
 * only the calculation fills. OnLoad marks the first entry and gives it focus. Calculate empties
 * the grid, requires all four entries, passes their texts to CalculateContours, and either lists
 * the rows or shows the outcome's status text.
 */
#include "tools/earthwork/Contours.h"

#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/earthwork/ContoursCalc.h"

#include <QPointer>
#include <QTimer>

namespace velmora {

namespace {

ToolDeclaration ContoursDeclaration() {
    ToolDeclaration d;
    d.caption = "Contours";
    d.toolKey = "EarthworkContours";
    d.refusedEntriesReachCalculation = true;  // its own failure texts name the refused value
    d.helpPage = "contours.html";
    d.designSize = QSize(620, 420);
    // Each is left by the check, then the calculation: the check's answer is
    // not waited for, the calculation runs with what the boxes hold.
    d.entries = {{"Low Elevation", "Elevation", "Length"},
                 {"High Elevation", "Elevation", "Length"},
                 {"Distance Between", "Length", "Length"},
                 {"Contour Interval", "Length", "Length"}};
    d.gridColumns = {{"Elevation", "Length", 110, true, false}, {"Distance", "Length", 110, true, false}};
    d.calculatedTables = {"dxGrid1"};
    // Every change of units recalculates.
    d.unitsRecalculation = Recalculation::Always;
    d.guardText = ContourAwaitingText;
    d.successText = ContourOkText;
    d.trapText = ContourAwaitingText;
    return d;
}

}  // namespace

Contours::Contours(QWidget* parent) : ToolForm(ContoursDeclaration(), parent) {
    setObjectName("Contours");
    dxGrid1()->setMinimumWidth(160);
}

void Contours::OnLoad() {
    // The entry the user is pointed to first.
    dxSpinEdit1(0)->setProperty("Marked", true);
    QPointer<ValueEditor> first(dxSpinEdit1(0));
    // The zero-delay timer gives focus after the event loop runs, and the QPointer skips the call
    // if the editor was destroyed in the meantime.
    QTimer::singleShot(0, this, [first] {
        if (first) first->setFocus(Qt::OtherFocusReason);
    });
}

void Contours::Calculate() {
    Grid* grid = dxGrid1();
    // The grid is emptied first, so an empty entry or a failed outcome leaves no old rows.
    grid->ClearRows();
    if (AnyEntryEmpty(0, 3)) {
        CalculationFailed(ContourAwaitingText);
        return;
    }
    // The entries go to CalculateContours as the texts the boxes hold, not as numbers.
    const auto entry = [this](int i) { return Std(dxSpinEdit1(i)->EditValue()); };
    const ContourSolution s = CalculateContours({entry(0), entry(1), entry(2), entry(3)}, mese);
    if (s.outcome != ContourOutcome::Listed) {
        CalculationFailed(ContourStatusText(s.outcome));
        return;
    }
    // The appended rows are bracketed by BeginUpdate and EndUpdate.
    grid->BeginUpdate();
    for (const auto& row : s.rows) {
        const int r = grid->AppendRow();
        grid->SetCellValue(r, 0, Qs(row[0]));
        grid->SetCellValue(r, 1, Qs(row[1]));
    }
    grid->EndUpdate();
    CalculationSucceeded(ContourOkText);
}

QWidget* CreateContours() { return new Contours(); }

}  // namespace velmora
