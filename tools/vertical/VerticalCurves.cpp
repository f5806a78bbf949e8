/*
 * Reads the entries as numbers and solves the curve with SolveVerticalCurve. It then shows the
 * curve's ends, its correction and its high or low point, and builds the station table from the
 * interval and the custom stations. The checks run in two steps, so the curve's results can show
 * before the interval is valid. curve_ keeps the last solved curve; AddCustomStationClicked
 * overwrites its ends from the current PI and length. Adding or deleting a station reruns the
 * calculation only when a calculation has already been done.
 */
#include "tools/vertical/VerticalCurves.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/QtText.h"
#include "frame/ui/UiHooks.h"
#include "tools/vertical/StationTableView.h"

#include <QListWidget>
#include <QToolButton>

namespace velmora {

namespace {

double Number(const ValueEditor* editor) { return ParseNumber(editor->EditValue().toStdString()); }

const QString kWaiting = QStringLiteral("Waiting for valid inputs");

ToolDeclaration VerticalCurvesDeclaration() {
    ToolDeclaration d;
    d.caption = "Vertical Curves";
    d.toolKey = "StreetsVerticalCurves";
    d.helpPage = "verticalcurves.html";
    // Taller than the design size so the station table shows a screenful of rows.
    d.designSize = QSize(10350 / 15 + 30, 620);
    // Entries are read by index below: 0 PI station, 1 PI elevation, 2 and 3 the grades, 4 the
    // length, 5 the interval, 6 the station to add.
    d.entries = {
        {"PI Station", "Station", "Length"},
        {"PI Elevation", "Elevation", "Elevation"},
        {"Beginning Grade", "Grade", "Percent"},
        {"Ending Grade", "Grade", "Percent"},
        {"Length of Curve", "Length", "Length"},
        {"Station Interval", "Length", "Length"},
        // The station entry makes only the next custom station added.
        {"Additional Stations", "Station", "Length", "Label3", {}, {.feedsAddOnly = true}},
    };
    d.results = {
        {"Beginning Station", "Station", "Length"},
        {"Ending Station", "Station", "Length"},
        {"Vert. Correction at PI", "Length", "Length"},
        {"Extreme Station", "Length", "Length"},
        {"Extreme Elevation", "Length", "Length"},
    };
    d.gridColumns = {{"Station", "Station"}, {"Elevation", "Length"}, {"Grade (%)"}};
    d.hasGrid = true;
    d.calculatedTables = {"dxGrid1"};
    d.guardText = kWaiting;
    d.successText = "Data entry okay";
    d.trapText = "Awaiting valid data entry...";
    return d;
}

}  // namespace

VerticalCurves::VerticalCurves(QWidget* parent) : ToolForm(VerticalCurvesDeclaration(), parent) {
    setObjectName("VerticalCurves");
    CreateCustomStationList(EntryExtras(), "Add custom station", "Delete custom station");
    connect(btnAdd(), &QToolButton::clicked, this, &VerticalCurves::AddCustomStationClicked);
    connect(btnDel(), &QToolButton::clicked, this, &VerticalCurves::DeleteCustomStationsClicked);
}

bool VerticalCurves::ValidatePartialInputs() {
    // A zero length fails here, before SolveVerticalCurve is called; the curve itself needs only
    // entries 0 to 4.
    length_ = Number(dxSpinEdit1(4));
    return length_ != 0 && !AnyEntryInvalid(0, 4);
}

// Entry 5, the interval, is judged only after the curve's results are shown.
bool VerticalCurves::ValidateInputs() { return ValidatePartialInputs() && !AnyEntryInvalid(5, 5); }

void VerticalCurves::ClearCurveResults() {
    // Results and table are cleared first, so an early return leaves no figures from an earlier
    // run.
    for (int k = 0; k <= 4; ++k) dxTextEdit1(k)->SetEditValue(QString());
    dxGrid1()->ClearRows();
}

void VerticalCurves::Calculate() {
    ClearCurveResults();
    if (!ValidatePartialInputs()) {
        CalculationFailed(kWaiting);
        return;
    }
    VerticalCurveInput in;
    in.piStation = Number(dxSpinEdit1(0));
    in.piElevation = Number(dxSpinEdit1(1));
    in.g1 = Number(dxSpinEdit1(2));
    in.g2 = Number(dxSpinEdit1(3));
    in.length = Number(dxSpinEdit1(4));
    // Grades are checked in percent as typed; -25 and 25 themselves pass.
    if (!GradeInRange(in.g1) || !GradeInRange(in.g2)) {
        CalculationFailed(GradeRangeMessage);
        return;
    }
    // An empty interval becomes 0, which skips the table at the interval > 0 step below.
    const double interval = AnyEntryEmpty(5, 5) ? 0 : Number(dxSpinEdit1(5));

    curve_ = SolveVerticalCurve(in);
    dxTextEdit1(0)->SetWrittenText(Qs(FormatStation(mese, curve_.bvc)));
    dxTextEdit1(1)->SetWrittenText(Qs(FormatStation(mese, curve_.evc)));
    dxTextEdit1(2)->SetWrittenText(Qs(FormatLength(mese, curve_.correction)));
    // An extreme exists only for non-zero grades of opposite sign. For example, -2 % to 3 % gives
    // A = 0.05 > 0, a sag, so the captions read Low Point.
    if (curve_.hasExtreme) {
        const QString word = curve_.lowPoint ? "Low Point" : "High Point";
        SetDescription(What(9), word + " Station");
        dxTextEdit1(3)->SetWrittenText(Qs(FormatStation(mese, curve_.extremeStation)));
        SetDescription(What(10), word + " Elevation");
        dxTextEdit1(4)->SetWrittenText(Qs(FormatLength(mese, curve_.extremeElevation)));
        const QString unit = Qs(UnitLabel(SystemKey(mese), "Length"));
        Units(10)->setText(unit);
        Units(11)->setText(unit);
    } else {
        SetDescription(What(9), "Extreme Station");
        SetDescription(What(10), "Extreme Elevation");
        // Captions go back to their neutral names and the unit labels are blanked, undoing an
        // earlier High or Low Point.
        dxTextEdit1(3)->SetWrittenText("No extreme");
        dxTextEdit1(4)->SetWrittenText("No extreme");
        Units(10)->setText(QString());
        Units(11)->setText(QString());
    }

    if (!ValidateInputs()) {
        // The curve's results stay shown; there is no table without an interval.
        CalculationFailed(kWaiting);
        return;
    }
    if (IntervalTooSmall(interval, mese)) {
        // Rows closer than the shown precision would all read the same.
        CalculationFailed(Qs(IntervalTooSmallText(mese)));
        return;
    }
    if (interval > 0) {
        const StationTable table = BuildStationTable(curve_, interval, CustomStationValues());
        StationTableTexts texts;
        texts.reserve(table.rows.size());
        // Each row is formatted in the current units system: station, elevation, and grade in
        // percent.
        for (const StationRow& row : table.rows) texts.push_back(StationRowTexts(row, mese));
        ShowStationTable(*dxGrid1(), texts);
        if (table.capped) {
            // A cut-off table is not a result to print.
            CalculationFailed(TableCapText);
            return;
        }
    }
    CalculationSucceeded();
}

void VerticalCurves::AddCustomStationClicked() {
    // The ends and the station are compared on their decimals: a station
    // typed at the BVC's exact decimal is on the curve wherever it lies.
    VerticalCurve ends;
    bool endsKnown = true;
    try {
        // CurveEnds throws CalcError on a PI or length that is not finite; the ends then keep
        // their default of 0.
        ends = CurveEnds(Number(dxSpinEdit1(0)), Number(dxSpinEdit1(4)));
    } catch (const CalcError&) {
        endsKnown = false;  // a value no curve has: no station lies on it
    }
    // curve_ takes these ends even when the entry turns out empty or the station is refused.
    curve_.bvc = ends.bvc;
    curve_.evc = ends.evc;
    ValueEditor* entry = dxSpinEdit1(6);
    if (entry->EditValue().isEmpty() || !EntriesAccepted({entry})) return;
    const double s = Number(entry);
    bool onCurve = false;
    try {
        // Both ends count. With PI 1000 and length 200 the curve runs from 900 to 1100, so 900 is
        // accepted and 899.99 is refused.
        onCurve = endsKnown && StationOnCurve(ends, s);
    } catch (const CalcError&) {
        onCurve = false;
    }
    if (!onCurve) {
        Beep();
        SetStatusText("Station out of range");
        return;
    }
    // The list holds the station as text formatted in the current system.
    AddCustomStation(Qs(FormatStation(mese, s)));
    entry->SetEditValue(QString());
    entry->setFocus(Qt::OtherFocusReason);
    // The rerun puts the new station into a table that is already shown.
    if (Calculated()) RunCalculation();
}

void VerticalCurves::DeleteCustomStationsClicked() {
    DeleteSelectedCustomStations();
    // The rerun takes the removed stations out of the shown table.
    if (Calculated()) RunCalculation();
}

QWidget* CreateVerticalCurves() { return new VerticalCurves(); }

}  // namespace velmora
