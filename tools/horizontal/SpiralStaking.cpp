#include "tools/horizontal/SpiralStaking.h"

#include "frame/core/SignedEntry.h"
#include "frame/ui/QtText.h"
#include "tools/horizontal/StakingStationList.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace velmora {

namespace {

const QString kAwaiting = QStringLiteral("Awaiting valid data entry...");

// Shared index of each entry and each result, in declaration order.
constexpr std::array<int, 6> kEntryIndex = {0, 1, 2, 3, 4, 7};
constexpr std::array<int, 9> kResultIndex = {5, 6, 8, 9, 10, 11, 12, 13, 14};

ToolDeclaration SpiralStakingDeclaration() {
    ToolDeclaration d;
    d.caption = "Spiral Staking";
    d.toolKey = "StreetsSpiralStaking";
    d.helpPage = "spiralstaking.html";
    d.designSize = QSize(760, 660);
    // A negative length stakes the spiral backwards from the beginning station.
    d.entries = {
        {"Sprial Length", "Length", "Length", {}, {}, {.keyFilter = SignedKeyFilter("Length")}},
        {"Curve Radius", "Length", "Length"},
        {"Beginning Station", "Station", "Length"},
        {"Station Interval", "Length", "Length"},
        // "Elevation" takes a minus sign: negative offsets lie outside the turn.
        {"Offset", "Elevation", "Length"},
        {"Occupied Station", "Station", "Length"},
    };
    d.results = {
        {"PC Station", "Length", "Length"},
        {"PCS Station", "Length", "Length"},
        {"L", "Length", "Length"},
        {"A", "Length", "Length"},
        {"S", "Length", "Angle", {}, QString::fromUtf8("\u00B0")},
        {"X", "Length", "Length"},
        {"Y", "Length", "Length"},
        {"Offset", "Length", "Misc", {}, "-"},
        {"Mode", "Length", "Misc", {}, "-"},
    };
    d.gridColumns = StakingGridColumns();
    d.hasGrid = true;
    d.calculatedTables = {"dxGrid1"};
    d.guardText = kAwaiting;
    d.successText = "Data entry okay";
    d.trapText = kAwaiting;
    return d;
}

}  // namespace

SpiralStaking::SpiralStaking(QWidget* parent) : ToolForm(SpiralStakingDeclaration(), parent) {
    setObjectName("SpiralStaking");
    // The window's controls carry their shared indexes: the occupied station
    // entry is 7, the results 5, 6 and 8 to 14.
    NumberControls({kEntryIndex.begin(), kEntryIndex.end()}, {kResultIndex.begin(), kResultIndex.end()});
    SetEntryCheck(FieldAt(0), CheckSignedEntry);
    // The spiral parameter and the direction are kept, never shown.
    for (int index : {9, 14}) {
        FieldAt(index)->hide();
        WhatAt(index)->hide();
        UnitLabelAt(index)->hide();
    }
    // Headings "Data Entry" and "Results" under their own names.
    if (auto* heading = findChild<QLabel*>("Label2")) heading->setObjectName("Label3");
    if (auto* heading = findChild<QLabel*>("Label1")) heading->setObjectName("Label4");
    btnCalculate()->setObjectName("btnCalculate(0)");

    // The sign rule of the offset, beside its unit label.
    auto* signNote = new QLabel("neg=outside of spiral", this);
    signNote->setObjectName("Label2");
    for (QGridLayout* layout : findChildren<QGridLayout*>()) {
        const int at = layout->indexOf(FieldAt(4));
        if (at < 0) continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        layout->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        layout->addWidget(signNote, row, 3);
        break;
    }

    // The radius entry is always read as a radius: these options never change.
    const char* optionTexts[] = {"Rad", "Deg", "AVal"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(optionTexts[i], this);
        option->setObjectName(QString("Option1(%1)").arg(i));
        option->setChecked(i == 0);
        option->hide();
    }

    auto* group = new QVBoxLayout();
    EntryExtras()->addSpacing(6);
    EntryExtras()->addLayout(group);
    CreateCustomStationList(group, "Add custom station", "Delete custom station");
    stations_ = new StakingStationList(*this, group, StationListVariant::SpiralStaking, [this] { RunCalculation(); });
}

void SpiralStaking::OnUnitsSwitched(const QString& /*key*/) {
    // Rows are rebuilt by the recalculation in the new system; rows left by
    // a run that never succeeded would stay in the old one.
    if (!Calculated()) dxGrid1()->ClearRows();
}

void SpiralStaking::Calculate() {
    // Results on screen no longer match the entries until this run succeeds.
    btnPrint()->setEnabled(false);

    SpiralStakingInput in;
    in.spiralLength = Std(FieldAt(0)->EditValue());
    in.radius = Std(FieldAt(1)->EditValue());
    in.beginningStation = Std(FieldAt(2)->EditValue());
    in.interval = Std(FieldAt(3)->EditValue());
    in.offset = Std(FieldAt(4)->EditValue());
    in.occupiedStation = Std(FieldAt(7)->EditValue());
    in.customStations = stations_->Items();
    in.system = mese;
    const SpiralStakingResult res = CalculateSpiralStaking(in, false);

    const SpiralStakingFields& f = res.fields;
    if (f.firstEndCaption) SetDescription(WhatAt(5), Qs(*f.firstEndCaption));
    if (f.secondEndCaption) SetDescription(WhatAt(6), Qs(*f.secondEndCaption));
    auto put = [this](int index, const std::optional<std::string>& text) {
        if (text) FieldAt(index)->SetWrittenText(Qs(*text));
    };
    put(5, f.firstEnd);
    put(6, f.secondEnd);
    put(8, f.length);
    put(9, f.parameter);
    put(10, f.spiralAngle);
    put(11, f.x);
    put(12, f.y);
    put(13, f.offset);
    put(14, f.direction);

    Grid* grid = dxGrid1();
    if (res.rowsCleared) grid->ClearRows();
    grid->BeginUpdate();
    AppendStakingRows(*grid, res.rows);
    grid->EndUpdate();

    if (res.succeeded) {
        CalculationSucceeded(Qs(res.status));
    } else {
        CalculationFailed(res.status.empty() ? kAwaiting : Qs(res.status));
    }
}

void SpiralStaking::WriteReport(ReportWriter& w) {
    // The entries and the spiral's elements, in index order.
    w.SectionHeading("Data Entered");
    AddNumberedFormLines(w, *this, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}, {10, 13});
    w.DataLines();
    w.SectionHeading("Results");
    w.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateSpiralStaking() { return new SpiralStaking(); }

}  // namespace velmora
