/*
 * Builds the Man-Made Channels window, where neither leaving an entry nor a calculate button
 * solves anything. Each Solve button stores its quantity's index in sought_, runs the shared
 * calculation and then clears sought_. Calculate parses all six entries, asks SolveChannelQuantity
 * for the sought one, writes it back into its entry, and fills the five result fields from
 * ComputeChannelResults. The print button is disabled whenever an entry changes outside
 * validation. Across a units switch, it keeps the state it had before.
 */
#include "tools/channels/ManMadeChannels.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/QtText.h"
#include "tools/channels/ChannelForm.h"
#include "tools/channels/ManMadeChannelsCalc.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

// Fields 6 to 10 are the results: area, perimeter, velocity and Froude number take kResultFormat,
// and the regime is written as text.
constexpr int kFirstResult = 6;
constexpr int kLastResult = 10;
const QString kResultFormat = QStringLiteral("###0.00");

ToolDeclaration ManMadeChannelsDeclaration() {
    ToolDeclaration d;
    d.caption = "Man-Made Channels";
    d.toolKey = "HydraulicsManMadeChannels";
    d.helpPage = "manmadechannels.html";
    d.designSize = QSize(5550 / 15 + 60, 6180 / 15);
    d.hasCalculateButton = false;
    d.recalculateCaption = false;
    d.entryHeading = "";
    d.resultHeading = "";
    // Leaving an entry checks it only.
    const EntryHandling checkOnly{.leave = LeaveRule::CheckOnly};
    d.entries = {{"Flow Depth", "Length", "Length", {}, {}, checkOnly},
                 {"Flowrate", "Flow", "Flow", {}, {}, checkOnly},
                 {"Bottom Width", "Length", "Length", {}, {}, checkOnly},
                 ChannelSlopeEntry("Side Slope (H:V)", "H:V", LeaveRule::CheckOnly),
                 ChannelSlopeEntry("Channel Slope (V:H)", "V:H", LeaveRule::CheckOnly),
                 {"Manning's N", "Friction", "Friction", {}, {}, checkOnly}};
    d.results = {{"Wetted Area", "Area", "Area"},
                 {"Wetted Perimeter", "Length", "Length"},
                 {"Velocity", "SmallSpeed", "SmallSpeed"},
                 {"Froude No.", "", "Misc", {}, "-"},
                 {"Flow Regime", "", "Misc", {}, "-"}};
    // Nothing is recalculated on a units switch, so OnUnitsSwitching and OnUnitsSwitched carry the
    // print button's state across it.
    d.unitsRecalculation = Recalculation::Never;
    d.successText = "Data Entry OK";
    d.trapText = QString::fromUtf8(CalculationErrorText);
    return d;
}

}  // namespace

ManMadeChannels::ManMadeChannels(QWidget* parent) : ToolForm(ManMadeChannelsDeclaration(), parent) {
    setObjectName("ManMadeChannels");
    NumberControls({0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10});

    auto* instructions =
        new QLabel("Enter 5 of the variables as desired, then click the remaining variable's solve button.", this);
    instructions->setObjectName("Label1");
    instructions->setWordWrap(true);
    EntryExtras()->addWidget(instructions);

    // One column: each quantity's label, field and unit, with its Solve button; the results under them.
    auto* rows = new QGridLayout();
    rows->setHorizontalSpacing(8);
    rows->setVerticalSpacing(4);
    rows->setColumnStretch(1, 1);
    // Rows 0 to 10 each get a label, a field and a unit. Only rows below QuantityCount, the six
    // entries, also get a Solve button in column 3.
    for (int i = 0; i <= kLastResult; ++i) {
        rows->addWidget(WhatAt(i), i, 0);
        rows->addWidget(FieldAt(i), i, 1);
        rows->addWidget(UnitLabelAt(i), i, 2);
        if (i >= QuantityCount) continue;
        auto* button = new QPushButton("Solve", this);
        button->setObjectName(QStringLiteral("btnSolve(%1)").arg(i));
        button->setAccessibleName("Solve " + WhatAt(i)->text());
        // Not auto-default, so the button does not become the dialog default when it takes focus.
        button->setAutoDefault(false);
        rows->addWidget(button, i, 3);
        // Capturing i by value makes each button solve its own quantity.
        connect(button, &QPushButton::clicked, this, [this, i] { Solve(i); });
        solve_[static_cast<size_t>(i)] = button;
    }
    EntryExtras()->addLayout(rows);
    // findChild returns null when there is no Line1, and then nothing is hidden.
    if (auto* line = findChild<QFrame*>("Line1")) line->hide();

    // A changed entry leaves no report of the old figures; the entry check's
    // own rewriting of a value does not count.
    for (int i = 0; i < EntryCount(); ++i)
        connect(dxSpinEdit1(i), &ValueEditor::ValueChanged, this, [this] {
            if (!ValidationBusy()) btnPrint()->setEnabled(false);
        });
}

QPushButton* ManMadeChannels::btnSolve(int i) const {
    // An index outside 0 to QuantityCount−1 gives nullptr rather than reading past solve_.
    return i >= 0 && i < QuantityCount ? solve_[static_cast<size_t>(i)] : nullptr;
}

void ManMadeChannels::SetOwnDisplayFormats() {
    dxSpinEdit1(ChannelSlope)->SetDisplayFormat("0.0000");
    dxSpinEdit1(Roughness)->SetDisplayFormat("0.000");
}

void ManMadeChannels::OnLoad() { SetOwnDisplayFormats(); }

// The state is saved before the switch; OnUnitsSwitched restores it, whatever the switch itself
// did to the button.
void ManMadeChannels::OnUnitsSwitching(const QString& /*key*/) { printWasEnabled_ = btnPrint()->isEnabled(); }

void ManMadeChannels::OnUnitsSwitched(const QString& /*key*/) {
    SetOwnDisplayFormats();
    // Converting the entries solved nothing: the converted results still belong to them.
    EnablePrint(printWasEnabled_);
}

void ManMadeChannels::Solve(int i) {
    // Out-of-range indexes are ignored, and so is a press while a calculation is running. sought_
    // holds the index only for the span of RunCalculation.
    if (i < 0 || i >= QuantityCount || CalculationBusy()) return;
    sought_ = i;
    RunCalculation();
    sought_ = -1;
}

void ManMadeChannels::Calculate() {
    // sought_ is -1 outside Solve, so any other route into Calculate changes nothing.
    if (sought_ < 0) return;
    const auto sought = static_cast<ChannelQuantity>(sought_);
    ChannelQuantities q{};
    // Every entry is parsed, the sought one too; its value in q is replaced by the solve below.
    for (int k = 0; k < QuantityCount; ++k) q[static_cast<size_t>(k)] = ParseNumber(Std(dxSpinEdit1(k)->EditValue()));
    // The results are blanked before solving, so a failure shows none of the previous figures.
    for (int k = kFirstResult; k <= kLastResult; ++k) FieldAt(k)->SetEditValue(QString());

    const ChannelSolve solved = SolveChannelQuantity(q, sought, mese);
    // A depth, width or side-slope search that does not settle gives no value, with a message such
    // as "Flow depth not determined in 50 iterations".
    if (!solved.value) {
        CalculationFailed(Qs(solved.message));
        return;
    }
    // The entry keeps the full value and shows it in the solve's format.
    dxSpinEdit1(sought)->SetEditValueShownAs(Qs(ShortestText(*solved.value)), Qs(SolvedQuantityFormat(sought)));
    // The results are computed from the completed set; for example, a solved depth feeds the area,
    // perimeter, velocity and Froude number.
    q[sought] = *solved.value;

    const ChannelResults r = ComputeChannelResults(q, mese);
    const double shown[] = {r.area, r.perimeter, r.velocity, r.froude};
    // The four numeric results go to fields 6 to 9 in the order of shown; the regime at 10 is
    // plain text.
    for (int k = 0; k < 4; ++k) FieldAt(kFirstResult + k)->SetEditValueShownAs(Qs(ShortestText(shown[k])), kResultFormat);
    FieldAt(kLastResult)->SetWrittenText(Qs(r.regime));
    CalculationSucceeded();
    btnPrint()->setFocus(Qt::OtherFocusReason);
}

void ManMadeChannels::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Results");
    // All eleven fields are written, and the second list picks out 5, 9 and 10: the roughness,
    // Froude number and flow regime.
    AddNumberedFormLines(writer, *this, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5, 9, 10});
    writer.DataLines();
}

QWidget* CreateManMadeChannels() { return new ManMadeChannels(); }

}  // namespace velmora
