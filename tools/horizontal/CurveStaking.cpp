/*
 * Builds the Curve Staking window from a declaration of six entries, eight results and a staking
 * grid, then adds a hidden length label and a custom station list. Calculate reads the entry texts
 * and the list into a CurveStakingInput and hands them to CalculateCurveStaking. It writes back
 * only the fields that run filled, rebuilds the grid in one batch, and reports success or failure
 * through the status. WriteReport prints the entries, the curve figures and the grid, using the
 * same shared indexes.
 */
#include "tools/horizontal/CurveStaking.h"

#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/QtText.h"
#include "tools/horizontal/StakingStationList.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <array>

namespace velmora {

namespace {

// Shared index of each entry and each result, in declaration order.
constexpr std::array<int, 6> kEntryIndex = {0, 1, 2, 3, 4, 7};
// Index 7 belongs to the occupied station entry, so the results skip it: PC 5, PT 6, then radius
// to offset 8 to 13, in the order of the declared results below.
constexpr std::array<int, 8> kResultIndex = {5, 6, 8, 9, 10, 11, 12, 13};

// The guard and trap texts are both the awaiting status, so an empty entry and a failed
// calculation show the same message.
ToolDeclaration CurveStakingDeclaration() {
    ToolDeclaration d;
    d.caption = "Curve Staking";
    d.toolKey = "StreetsCurveStaking";
    d.helpPage = "curvestaking.html";
    d.designSize = QSize(760, 720);
    d.entries = {
        {"Radius (neg=left)", "Elevation", "Length"},
        {"Delta", "PositiveAngle", "Angle"},
        {"Beginning Station", "Station", "Length"},
        {"Station Interval", "Length", "Length"},
        {"Offset (neg=left)", "Elevation", "Length"},
        {"Occupied Station", "Station", "Length"},
    };
    // These captions line up one for one with kResultIndex: the fifth, Tangent, is 10, which is
    // where Calculate puts f.tangent.
    d.results = {
        {"PC Station", "", "Length"}, {"PT Station", "", "Length"}, {"Radius", "", "Length"},
        {"Length", "", "Length"},     {"Tangent", "", "Length"},    {"Delta", "", "Angle"},
        {"Chord", "", "Length"},      {"Offset", "", "Length"},
    };
    d.gridColumns = StakingGridColumns();
    d.hasGrid = true;
    d.calculatedTables = {"dxGrid1"};
    d.guardText = Qs(std::string(StakingStatusAwaiting));
    d.successText = Qs(std::string(StakingStatusOk));
    d.trapText = Qs(std::string(StakingStatusAwaiting));
    return d;
}

}  // namespace

CurveStaking::CurveStaking(QWidget* parent) : ToolForm(CurveStakingDeclaration(), parent) {
    setObjectName("CurveStaking");
    // The window's controls carry their shared indexes: the occupied station
    // entry is 7, the results 5, 6 and 8 to 13.
    NumberControls({kEntryIndex.begin(), kEntryIndex.end()}, {kResultIndex.begin(), kResultIndex.end()});
    if (auto* heading = findChild<QLabel*>("Label1")) heading->setObjectName("Label3");
    // One more length label with no field of its own.
    units14_ = new QLabel(this);
    units14_->setObjectName("Units(14)");
    units14_->setProperty("Tag", "Length");
    units14_->hide();

    auto* group = new QVBoxLayout();
    EntryExtras()->addSpacing(6);
    EntryExtras()->addLayout(group);
    CreateCustomStationList(group, {}, {});
    // Every change to the station list reruns the calculation, so the table always follows the
    // list.
    stations_ = new StakingStationList(*this, group, StationListVariant::CurveStaking, [this] { RunCalculation(); });

    DisablePrintOnEntryChanges();
}

// units14_ shows the length label for the current system, and OnUnitsSwitched renews it on each
// switch.
void CurveStaking::OnLoad() { units14_->setText(Qs(UnitLabelFor(mese, "Length"))); }

void CurveStaking::OnUnitsSwitched(const QString& key) { units14_->setText(Qs(UnitLabel(Std(key), "Length"))); }

void CurveStaking::Calculate() {
    // One batch for emptying and refilling the table: a long table is
    // neither redrawn nor re-measured row by row.
    Grid* grid = dxGrid1();
    // Nothing between here and EndUpdate returns early, so each BeginUpdate is paired even when
    // the run fails and leaves the table empty.
    grid->BeginUpdate();
    grid->ClearRows();

    CurveStakingInput in;
    in.radius = Std(FieldAt(0)->EditValue());
    in.delta = Std(FieldAt(1)->EditValue());
    in.beginningStation = Std(FieldAt(2)->EditValue());
    in.interval = Std(FieldAt(3)->EditValue());
    in.offset = Std(FieldAt(4)->EditValue());
    in.occupiedStation = Std(FieldAt(7)->EditValue());
    in.customStations = stations_->Items();
    in.system = mese;
    const CurveStakingResult res = CalculateCurveStaking(in);

    const CurveStakingFields& f = res.fields;
    // The Delta entry is rewritten as an entry value, not as written text, so the next run reads
    // it back as input.
    if (f.deltaEntry) FieldAt(1)->SetEditValue(Qs(*f.deltaEntry));
    auto put = [this](int index, const std::optional<std::string>& text) {
        // A nullopt field keeps its old text: a refusal part-way leaves the figures it had already
        // written in place.
        if (text) FieldAt(index)->SetWrittenText(Qs(*text));
    };
    put(5, f.pcStation);
    put(6, f.ptStation);
    put(8, f.radius);
    put(9, f.length);
    put(10, f.tangent);
    put(11, f.delta);
    put(12, f.chord);
    put(13, f.offset);
    const QString plain = Qs(UnitLabelFor(mese, "Length"));
    // The side word is appended to the plain label, so a left curve shows the label plus " Left",
    // and "" puts the bare label back.
    if (f.radiusSide) UnitLabelAt(8)->setText(plain + Qs(*f.radiusSide));
    if (f.offsetSide) UnitLabelAt(13)->setText(plain + Qs(*f.offsetSide));

    AppendStakingRows(*grid, res.rows);
    grid->EndUpdate();

    if (res.succeeded) {
        CalculationSucceeded(Qs(res.status));
    } else {
        CalculationFailed(Qs(res.status));
    }
}

void CurveStaking::WriteReport(ReportWriter& w) {
    w.SectionHeading("Data Entered");
    // The same shared indexes as kEntryIndex; the results section below uses kResultIndex's.
    AddNumberedFormLines(w, *this, {0, 1, 2, 3, 4, 7}, {1});
    w.DataLines();
    w.SectionHeading("Curve Data");
    AddNumberedFormLines(w, *this, {5, 6, 8, 9, 10, 11, 12, 13}, {11});
    w.DataLines();
    w.SectionHeading("Results");
    w.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateCurveStaking() { return new CurveStaking(); }

}  // namespace velmora
