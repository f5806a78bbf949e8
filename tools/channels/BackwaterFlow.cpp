/*
 * Builds the Backwater Flow window from a declaration of eight entries and a five-column grid,
 * labels the grid columns for the current units, and on each calculation reads the entries, passes
 * them to ComputeBackwater and shows one text row per station. Calculate empties the grid before
 * reporting any failure, so a failed run leaves no earlier profile behind. The report writes the
 * entries and then the grid.
 */
#include "tools/channels/BackwaterFlow.h"

#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/channels/BackwaterFlowCalc.h"
#include "tools/channels/ChannelForm.h"

namespace velmora {

namespace {

// Index of Horizontal Interval, the last entry; Calculate also uses it as the upper end of the
// empty-entry check.
constexpr int kIntervalEntry = 7;

ToolDeclaration BackwaterFlowDeclaration() {
    ToolDeclaration d;
    d.caption = "Backwater Flow";
    d.toolKey = "HydraulicsBackwaterFlow";
    d.refusedEntriesReachCalculation = true;  // its own failure texts name the refused value
    d.helpPage = "backwaterflow.html";
    d.designSize = QSize(9345 / 15 + 60, 5850 / 15);
    // The order fixes the indexes Calculate reads: flow 0 through interval 7.
    d.entries = {{"Flowrate", "Flow", "Flow"},
                 {"Bottom Width", "Length", "Length"},
                 ChannelSlopeEntry("Side Slope (H:V)", "H:V"),
                 ChannelSlopeEntry("Channel Slope (V:H)", "V:H"),
                 {"Mannings N", "Friction", "Misc", {}, "-"},
                 {"Surface Elevation", "Length", "Length"},
                 {"Starting Invert Elevation", "Length", "Length"},
                 {"Horizontal Interval (x)", "Length", "Length"}};
    // Captions are the window's own (see SetColumnCaptions).
    d.gridColumns = {{"X"}, {"WS"}, {"Y"}, {"V"}, {"S(p)"}};
    d.hasGrid = true;
    d.calculatedTables = {"dxGrid1"};
    d.unitsRecalculation = Recalculation::WhenCalculated;
    return d;
}

}  // namespace

BackwaterFlow::BackwaterFlow(QWidget* parent) : ToolForm(BackwaterFlowDeclaration(), parent) {
    setObjectName("BackwaterFlow");
    PlaceResultGridBesideEntries(*this);
}

void BackwaterFlow::SetColumnCaptions() {
    Grid* grid = dxGrid1();
    // Any system other than EnglishSystem gets the metric captions.
    const bool english = mese == EnglishSystem;
    grid->SetColumnCaption(0, english ? "X (ft)" : "X (m)");
    grid->SetColumnCaption(1, english ? "WS (ft)" : "WS (m)");
    grid->SetColumnCaption(2, english ? "Y (ft)" : "Y (m)");
    grid->SetColumnCaption(3, english ? "V (fps)" : "V (mps)");
    grid->SetColumnCaption(4, english ? "S(p) (ft/ft)" : "S(p) (m/m)");
}

void BackwaterFlow::OnLoad() { SetColumnCaptions(); }

// The key is ignored; the captions depend only on mese.
void BackwaterFlow::OnUnitsSwitched(const QString& /*key*/) { SetColumnCaptions(); }

void BackwaterFlow::Calculate() {
    Grid* grid = dxGrid1();
    // Parses the stored EditValue of entry i rather than its displayed text.
    const auto number = [this](int i) { return ParseNumber(Std(dxSpinEdit1(i)->EditValue())); };
    // An interval of 0 or below (pasted, refused by its check, then read here) gives no profile.
    if (AnyEntryEmpty(0, kIntervalEntry) || !(number(kIntervalEntry) > 0)) {
        grid->ClearRows();
        CalculationFailed(Declaration().guardText);
        return;
    }
    BackwaterInput in;
    in.flow = number(0);
    in.bottomWidth = number(1);
    in.sideSlope = number(2);
    in.channelSlope = number(3);
    in.roughness = number(4);
    in.surface = number(5);
    in.invert = number(6);
    in.interval = number(kIntervalEntry);
    // Emptied first: an arithmetic failure below leaves no rows behind.
    grid->ClearRows();
    const BackwaterProfile profile = ComputeBackwater(in, mese);
    // Any outcome other than Profile is shown as its message, and the grid stays empty.
    if (profile.outcome != BackwaterOutcome::Profile) {
        CalculationFailed(Qs(BackwaterMessage(profile.outcome)));
        return;
    }
    std::vector<std::vector<std::string>> rows;
    rows.reserve(profile.rows.size());
    for (const BackwaterRow& row : profile.rows) rows.push_back(BackwaterRowTexts(row, mese));
    ShowTextRows(*grid, rows);
    CalculationSucceeded();
}

void BackwaterFlow::WriteReport(ReportWriter& writer) { WriteEntriesThenGrid(writer, *this, {4}); }

// Returns a new window with no parent; the caller takes ownership.
QWidget* CreateBackwaterFlow() { return new BackwaterFlow(); }

}  // namespace velmora
