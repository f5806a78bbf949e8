#include "tools/vertical/CurbRadiusGrades.h"

#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/vertical/SideGrid.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The heading line of the curb-profile block and its nine points.
constexpr int kProfileHeading = 0;
constexpr int kFirstProfileWhat = 7;

ToolDeclaration CurbRadiusGradesDeclaration() {
    ToolDeclaration d;
    d.caption = "Curb Radius Grades";
    d.toolKey = "StreetsCurbRadiusGrades";
    d.helpPage = "curbradiusgrades.html";
    // Wider than designed: the curve table stands beside the profile block.
    d.designSize = QSize(900, 470);
    d.entries = {
        {"Beginning Station", "Station", "Length"},
        {"Beginning Elevation", "Elevation", "Length"},
        {"Beginning Grade", "Percent", "Percent"},
        {"Length of Curve", "Length", "Length"},
        {"Ending Elevation", "Elevation", "Length"},
        {"Ending Grade", "Percent", "Percent"},
    };
    // The curb profile: a heading line, then the PC, the seven eighths and the PT.
    d.results.push_back({"Station", "", "Misc", {}, " Desc"});
    for (int k = 0; k < 9; ++k)
        d.results.push_back({QStringLiteral("cs%1").arg(k + 1), "Length", "Misc", {}, CurbProfileLabels[k]});
    d.gridColumns = {{"Data", {}, 160}, {"VC 1", {}, 95}, {"VC 2", {}, 95}};
    d.hasGrid = true;
    d.gridResultColumns = {1, 2};
    d.gridStretchColumns = false;
    // The profile heading is written after the load has emptied the results.
    d.clearsEditorsAtLoad = false;
    d.unitsRecalculation = Recalculation::Always;
    d.guardText = CurbWaitingText;
    d.trapText = CurbWaitingText;
    d.successText = CurbOkText;
    return d;
}

}  // namespace

CurbRadiusGrades::CurbRadiusGrades(QWidget* parent) : ToolForm(CurbRadiusGradesDeclaration(), parent) {
    setObjectName("CurbRadiusGrades");

    // The window's own names for its two headings.
    QLabel* entryHeading = findChild<QLabel*>("Label2");
    QLabel* resultHeading = findChild<QLabel*>("Label1");
    if (entryHeading) entryHeading->setObjectName("Label1");
    if (resultHeading) resultHeading->setObjectName("Label2");

    checkSplitSharpCurve_ = new QCheckBox("&Allow VC Length < 10 feet (3 meters)", this);
    checkSplitSharpCurve_->setObjectName("checkSplitSharpCurve");
    EntryExtras()->addWidget(checkSplitSharpCurve_);
    connect(checkSplitSharpCurve_, &QCheckBox::clicked, this, [this] { RunCalculation(); });

    // The profile block: stations right-aligned beside their elevations, with
    // room for a station text from the start so the window keeps its width;
    // the heading's unit label stays hidden.
    const int stationWidth = What(6)->fontMetrics().horizontalAdvance("00000+000.000");
    for (int i = 6; i <= 15; ++i) {
        What(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        What(i)->setMinimumWidth(stationWidth);
    }
    Units(6)->setVisible(false);
    for (int k = 0; k < 9; ++k)
        dxTextEdit1(1 + k)->setAccessibleName(QStringLiteral("Curb Elevation") + CurbProfileLabels[k]);

    // The 13 rows of the curve table are part of the design.
    Grid* grid = dxGrid1();
    for (const char* label : CurbGridRowLabels) grid->SetCellText(grid->AppendRow(), 0, label);
    PlaceGridBeside(grid);
    grid->setMinimumWidth(160 + 95 + 95 + 2 * grid->frameWidth() + 4);
    resize(Declaration().designSize.expandedTo(minimumSizeHint()));

    // Enter calculates on its key-down, before it moves on to the next
    // entry (whose leaving calculates again).
    for (int i = 0; i < EntryCount(); ++i) {
        ValueEditor* entry = dxSpinEdit1(i);
        auto moveOn = entry->keyHook;
        entry->keyHook = [this, moveOn](QKeyEvent* event) {
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
                btnPrint()->setEnabled(false);
                RunCalculation();
            }
            return moveOn ? moveOn(event) : false;
        };
    }
}

void CurbRadiusGrades::OnLoad() {
    ClearTextAndSpinEdits();
    dxTextEdit1(kProfileHeading)->SetWrittenText("Curb Elevation");
}

void CurbRadiusGrades::Calculate() {
    auto read = [this](int i) -> std::optional<double> {
        const std::string value = dxSpinEdit1(i)->EditValue().toStdString();
        if (IsEntryEmpty(value)) return std::nullopt;
        return ParseNumber(value);
    };
    CurbRadiusGradesInput in;
    in.beginStation = read(0);
    in.beginElevation = read(1);
    in.beginGrade = read(2);
    in.length = read(3);
    in.endElevation = read(4);
    in.endGrade = read(5);
    in.allowShortCurves = checkSplitSharpCurve_->isChecked();
    in.system = mese;
    ShowResult(CalculateCurbRadiusGrades(in));
}

void CurbRadiusGrades::ShowResult(const CurbRadiusGradesResult& r) {
    Grid* grid = dxGrid1();
    grid->BeginUpdate();
    for (int row = 0; row < 13; ++row) {
        grid->SetCellText(row, 1, Qs(r.column1[row]));
        grid->SetCellText(row, 2, Qs(r.column2[row]));
    }
    if (r.secondColumnVisible) grid->SetColumnVisible(2, *r.secondColumnVisible);
    grid->EndUpdate();
    for (int k = 0; k < 9; ++k) {
        What(kFirstProfileWhat + k)->setText(Qs(r.profileStations[k]));
        dxTextEdit1(1 + k)->SetEditValue(Qs(r.profileElevations[k]));
    }
    if (r.solved) {
        CalculationSucceeded(Qs(r.status));
    } else {
        CalculationFailed(Qs(r.status));
    }
}

void CurbRadiusGrades::WriteReport(ReportWriter& w) {
    w.SectionHeading("Data Entered");
    for (int i = 0; i < EntryCount(); ++i) AddFormLine(w, What(i), dxSpinEdit1(i), Units(i));
    w.DataLines();
    w.SectionHeading("Results");
    for (int k = 0; k <= 9; ++k) AddFormLine(w, What(6 + k), dxTextEdit1(k), Units(6 + k));
    w.DataLines();
    w.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateCurbRadiusGrades() { return new CurbRadiusGrades(); }

}  // namespace velmora
