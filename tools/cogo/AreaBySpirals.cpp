/*
 * Builds the Area on Spirals window with six length entries, two area results and a hidden default
 * Calculate button. Calculate copies the six entry texts and the current system into a
 * SpiralAreaInput and routes the outcome of CalculateSpiralArea. Measured shows both texts and
 * succeeds, LengthOrder clears the results, disables Print and shows its message, and Missing or
 * Failed clear the results and fail. WriteReport prints the six entries with their units, then
 * both results.
 */
#include "tools/cogo/AreaBySpirals.h"

#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "tools/cogo/AreaBySpiralsCalc.h"
#include "tools/cogo/AreaGrid.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

ToolDeclaration AreaBySpiralsDeclaration() {
    ToolDeclaration d;
    d.caption = "Area  on Spirals";
    d.toolKey = "CogoAreaBySpirals";
    d.helpPage = "areacalculationsonspirals.html";
    d.designSize = QSize(7125 / 15, 4425 / 15);
    d.entries = {
        {"Total Spiral Length", "Length", "Length"},
        {"Radius", "Length", "Length"},
        {"Length to Beg Pt", "Length", "Length"},
        {"Length to End Pt", "Length", "Length"},
        {"Length Interval (min 0.01)", "Length", "Length"},
        {"Offset", "Elevation", "Length"},
    };
    // The second result's description is a single blank, so on screen only the first line is
    // labelled.
    d.results = {{"Area", "Area", ""}, {" ", "LargeArea", ""}};
    d.recalculateCaption = false;
    d.unitsRecalculation = Recalculation::Always;
    // The guard and trap texts are both the waiting text, so a refused entry and a trapped failure
    // show the same status.
    d.guardText = SpiralAreaWaitingText;
    d.successText = SpiralAreaOkText;
    d.trapText = SpiralAreaWaitingText;
    return d;
}

}  // namespace

AreaBySpirals::AreaBySpirals(QWidget* parent) : ToolForm(AreaBySpiralsDeclaration(), parent) {
    setObjectName("AreaBySpirals");
    auto* note = new QLabel("Use a negative offset for outside the spiral, and a positive one for the inside.", this);
    note->setObjectName("Label1");
    note->setWordWrap(true);
    EntryExtras()->addWidget(note);
    dxTextEdit1(1)->setAccessibleName("Area in acres or hectares");
    // The Default button takes Enter; it is never shown.
    btnCalculate()->setDefault(true);
    btnCalculate()->hide();
}

void AreaBySpirals::ClearAreaResults() { ShowAreaTexts(*this, {}, {}); }

void AreaBySpirals::Calculate() {
    SpiralAreaInput in;
    // The entries are copied as typed, in declaration order: total spiral length, radius, lengths
    // to the beginning and end points, interval and offset.
    for (int i = 0; i < 6; ++i) in.entries[static_cast<size_t>(i)] = Std(dxSpinEdit1(i)->EditValue());
    in.system = mese;
    const SpiralAreaResult r = CalculateSpiralArea(in);
    switch (r.outcome) {
    case SpiralAreaOutcome::Measured:
        ShowAreaTexts(*this, Qs(r.results[0]), Qs(r.results[1]));
        CalculationSucceeded(Qs(r.status));
        return;
    // Unlike Missing and Failed, this case does not go through CalculationFailed: the results are
    // cleared, Print is disabled by hand and the status text is set directly.
    case SpiralAreaOutcome::LengthOrder:
        ClearAreaResults();
        // No report may pair these entries with the cleared results.
        btnPrint()->setEnabled(false);
        SetStatusText(Qs(r.status));
        return;
    case SpiralAreaOutcome::Missing:
    case SpiralAreaOutcome::Failed:
        ClearAreaResults();
        CalculationFailed(Qs(r.status));
        return;
    }
}

void AreaBySpirals::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    for (int i = 0; i < 6; ++i) AddFormLine(writer, What(i), dxSpinEdit1(i), Units(i));
    writer.DataLines();
    writer.SectionHeading("Results");
    // Both result lines print under What(6), the first description after the six entry labels.
    for (int i = 0; i < 2; ++i) writer.LineNoUnit(What(6), dxTextEdit1(i));
    writer.DataLines();
}

QWidget* CreateAreaBySpirals() { return new AreaBySpirals(); }

}  // namespace velmora
