#include "tools/vertical/AsymmetricVerticalCurves.h"

#include "frame/core/NumberText.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"
#include "tools/vertical/StationTableView.h"

#include <QListWidget>
#include <QToolButton>

#include <cmath>

namespace velmora {

namespace {

ToolDeclaration AsymmetricVerticalCurvesDeclaration() {
    ToolDeclaration d;
    d.caption = "Asymmetric Vertical Curves";
    d.toolKey = "StreetsAsymmetricVerticalCurves";
    d.helpPage = "unsymmetricverticalcurves.html";
    // Taller than the design size so the station table shows a screenful of rows.
    d.designSize = QSize(9345 / 15 + 60, 640);
    d.entries = {
        {"PI Station", "Station", "Length"},
        {"PI Elevation", "Elevation", "Length"},
        {"Beginning Station", "Station", "Length"},
        {"Beginning Grade", "Percent", "Percent"},
        {"Ending Station", "Station", "Length"},
        {"Ending Grade", "Percent", "Percent"},
        {"Station Interval", "Length", "Length"},
        // The station entry makes only the next custom station added.
        {"Additional Stations", "Station", "Length", "Label3", {}, {.feedsAddOnly = true}},
    };
    d.results = {
        {"Length of Curve", "Length", "Length"},
        {"Vert. Correction at PI", "Length", "Length"},
        {"Extreme Station", "Station", "Length"},
        {"Extreme Elevation", "Length", "Length"},
    };
    d.gridColumns = {{"Station", "Station"}, {"Elevation", "Length"}, {"Grade (%)"}};
    d.hasGrid = true;
    d.calculatedTables = {"dxGrid1"};
    d.guardText = AsymmetricCurveWaitingText;
    d.successText = AsymmetricCurveOkText;
    d.trapText = CalculationErrorText;  // the shared fallback, as the calculation's own trap
    return d;
}

}  // namespace

AsymmetricVerticalCurves::AsymmetricVerticalCurves(QWidget* parent)
    : ToolForm(AsymmetricVerticalCurvesDeclaration(), parent) {
    setObjectName("AsymmetricVerticalCurves");
    // The unit labels are numbered as the window always numbered them: the
    // four results' labels come before the additional station's.
    for (int k = 0; k < ResultCount(); ++k)
        if (QLabel* unit = UnitsOfResult(k)) unit->setObjectName(QStringLiteral("Units(%1)").arg(7 + k));
    if (QLabel* unit = UnitsOfEntry(7)) unit->setObjectName(QStringLiteral("Units(11)"));
    // Here the entry heading is Label1 and the results heading Label2.
    QLabel* entryHeading = findChild<QLabel*>("Label2");
    QLabel* resultHeading = findChild<QLabel*>("Label1");
    if (entryHeading) entryHeading->setObjectName("Label1");
    if (resultHeading) resultHeading->setObjectName("Label2");
    CreateCustomStationList(EntryExtras(), "Add custom station", "Delete custom station");
    connect(btnAdd(), &QToolButton::clicked, this, &AsymmetricVerticalCurves::AddCustomStationClicked);
    connect(btnDel(), &QToolButton::clicked, this, &AsymmetricVerticalCurves::DeleteCustomStationsClicked);
}

void AsymmetricVerticalCurves::ClearResults() {
    for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetEditValue(QString());
    dxGrid1()->ClearRows();
}

void AsymmetricVerticalCurves::Calculate() {
    ClearResults();
    SetStatusText(AsymmetricCurveWaitingText);

    AsymmetricCurveInput in;
    in.piStation = EnteredValue(dxSpinEdit1(0));
    in.piElevation = EnteredValue(dxSpinEdit1(1));
    in.beginStation = EnteredValue(dxSpinEdit1(2));
    in.beginGrade = EnteredValue(dxSpinEdit1(3));
    in.endStation = EnteredValue(dxSpinEdit1(4));
    in.endGrade = EnteredValue(dxSpinEdit1(5));
    in.interval = EnteredValue(dxSpinEdit1(6));
    in.customStations = CustomStationValues();
    in.system = mese;

    const AsymmetricCurveResult r = CalculateAsymmetricVerticalCurve(in);
    if (r.workingBvc) bvc_ = *r.workingBvc;
    if (r.workingEvc) evc_ = *r.workingEvc;

    if (r.lengthText.empty()) {
        // Stopped before any result: nothing to show.
        CalculationFailed(Qs(r.status));
        return;
    }
    dxTextEdit1(0)->SetWrittenText(Qs(r.lengthText));
    dxTextEdit1(1)->SetWrittenText(Qs(r.correctionText));
    // Without an extreme the two lines keep the captions they show.
    if (r.extremeStationCaption) SetDescription(DescriptionOfResult(2), Qs(*r.extremeStationCaption));
    if (r.extremeElevationCaption) SetDescription(DescriptionOfResult(3), Qs(*r.extremeElevationCaption));
    dxTextEdit1(2)->SetWrittenText(Qs(r.extremeStationText));
    dxTextEdit1(3)->SetWrittenText(Qs(r.extremeElevationText));

    StationTableTexts texts;
    texts.reserve(r.rows.size());
    for (const AsymmetricCurveRow& row : r.rows) texts.push_back({row.stationText, row.elevationText, row.gradeText});
    ShowStationTable(*dxGrid1(), texts);

    if (!r.solved) {
        // A cut-off or failed table is not a result to print.
        CalculationFailed(Qs(r.status));
        return;
    }
    CalculationSucceeded(Qs(r.status));
}

void AsymmetricVerticalCurves::OnUnitsSwitched(const QString&) {
    // Results of a window that never calculated are texts of the old system;
    // a calculated window recalculates them.
    if (!Calculated()) ClearResults();
}

void AsymmetricVerticalCurves::AddCustomStationClicked() {
    ValueEditor* entry = dxSpinEdit1(7);
    if (entry->EditValue().isEmpty() || !EntriesAccepted({entry})) return;
    const double s = ParseNumber(entry->EditValue().toStdString());
    // Only a station strictly inside the last curve read; anything else is
    // ignored without a word.
    if (std::isfinite(s) && bvc_ < s && s < evc_) {
        const std::string text = FormatStation(mese, s);
        if (!text.empty()) AddCustomStation(Qs(text));
    }
    entry->SetEditValue(QString());
    entry->setFocus(Qt::OtherFocusReason);
}

void AsymmetricVerticalCurves::DeleteCustomStationsClicked() { DeleteSelectedCustomStations(); }

void AsymmetricVerticalCurves::WriteReport(ReportWriter& writer) {
    // The additional station and its list are not part of the report.
    WriteStationCurveReport(*this, writer, 6);
}

QWidget* CreateAsymmetricVerticalCurves() { return new AsymmetricVerticalCurves(); }

}  // namespace velmora
