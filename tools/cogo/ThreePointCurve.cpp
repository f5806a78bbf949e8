/*
 * The "Three Point Curve" window, built from a declaration of six point entries and three results.
 * Calculate reads the six entry texts in order, hands them to CalculateThreePointCurve, and either
 * writes the centre and radius at full precision or shows the calculator's status as a failure.
 * Loading and every units switch reapply the fixed three-decimal result format, and WriteReport
 * lists the entered points and the results.
 */
#include "tools/cogo/ThreePointCurve.h"

#include "frame/ui/FieldFrame.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "tools/cogo/ThreePointCurveCalc.h"

#include <QGroupBox>

namespace velmora {

namespace {

// Point k owns entries 2k (Northing) and 2k+1 (Easting), so the 3rd point (k = 2) owns entries 4
// and 5.
const char* const kPointCaptions[] = {"1st Point", "2nd Point", "3rd Point"};

ToolDeclaration ThreePointCurveDeclaration() {
    ToolDeclaration d;
    d.caption = "Three Point Curve";
    d.toolKey = "Cogo3PointCurve";
    d.helpPage = "threepointcurve.html";
    d.designSize = QSize(620, 330);
    // Leaving an entry calculates first and checks afterwards.
    const auto entry = [](const char* description) {
        return EntryDecl{description, "Elevation", "Length", {}, {}, {.leave = LeaveRule::CalculateThenCheck}};
    };
    // The entries go N1, E1, N2, E2, N3, E3, the order CalculateThreePointCurve expects.
    for (int k = 0; k < 3; ++k) {
        d.entries.push_back(entry("Northing"));
        d.entries.push_back(entry("Easting"));
    }
    // Result 0 is the centre's northing, 1 its easting and 2 the radius, the indexes Calculate
    // writes.
    d.results = {{"Northing", "Elevation", "Length"}, {"Easting", "Elevation", "Length"}, {"Radius", "Length", "Length"}};
    // The results are converted in place by a units switch, never recalculated.
    d.unitsRecalculation = Recalculation::Never;
    d.guardText = ThreePointWaitingText;
    d.successText = ThreePointOkText;
    d.trapText = ThreePointIdenticalText;
    return d;
}

}  // namespace

ThreePointCurve::ThreePointCurve(QWidget* parent) : ToolForm(ThreePointCurveDeclaration(), parent) {
    setObjectName("ThreePointCurve");
    for (int k = 0; k < 3; ++k) {
        QGroupBox* box = FrameFields(this, EntryExtras(), kPointCaptions[k], {dxSpinEdit1(2 * k), dxSpinEdit1(2 * k + 1)});
        box->setObjectName(QStringLiteral("fraPoint(%1)").arg(k));
        // The frame's caption tells the three "Northing" fields apart.
        for (int i : {2 * k, 2 * k + 1})
            dxSpinEdit1(i)->setAccessibleName(QStringLiteral("%1 %2").arg(kPointCaptions[k], What(i)->text()));
    }
    FrameFields(this, ResultExtras(), "Radius Point", {dxTextEdit1(0), dxTextEdit1(1), dxTextEdit1(2)})
        ->setObjectName("fraRadiusPoint");
    // Only the two coordinates get a "Radius Point" name; the radius result keeps its default.
    for (int i : {0, 1}) dxTextEdit1(i)->setAccessibleName("Radius Point " + DescriptionOfResult(i)->text());
    btnCalculate()->setDefault(true);
}

void ThreePointCurve::KeepResultFormat() {
    // Three decimals in both systems, as the calculation writes them, so a
    // switch there and back shows the same figures.
    for (int i = 0; i < 3; ++i) dxTextEdit1(i)->SetDisplayFormat(ThreePointResultFormat);
}

void ThreePointCurve::OnLoad() { KeepResultFormat(); }

// The key is ignored: every switch reapplies the same format.
void ThreePointCurve::OnUnitsSwitched(const QString& /*key*/) { KeepResultFormat(); }

void ThreePointCurve::ClearResults() {
    for (int i = 0; i < 3; ++i) dxTextEdit1(i)->SetEditValue(QString());
}

void ThreePointCurve::Calculate() {
    // Clearing first means an empty, collinear, coincident or failed run leaves no results from an
    // earlier success.
    ClearResults();
    SetStatusText(ThreePointWaitingText);
    ThreePointCurveInput in;
    // Entry i goes to in.entries[i] unchanged; parsing and empty checks belong to the calculator.
    for (int i = 0; i < 6; ++i) in.entries[static_cast<size_t>(i)] = Std(dxSpinEdit1(i)->EditValue());
    const ThreePointCurveResult r = CalculateThreePointCurve(in);
    // The status is the calculator's own text: waiting, collinear, identical, or the calculation
    // error.
    if (!r.solved) {
        CalculationFailed(Qs(r.status));
        return;
    }
    // Full precision kept, so a units switch converts the true values.
    dxTextEdit1(0)->SetEditValue(r.centreNorth);
    dxTextEdit1(1)->SetEditValue(r.centreEast);
    dxTextEdit1(2)->SetEditValue(r.radius);
    CalculationSucceeded(Qs(r.status));
}

void ThreePointCurve::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    for (int k = 0; k < 3; ++k) {
        writer.TextLine(kPointCaptions[k]);
        // Each point's two entries are reported under its caption, with their units.
        for (int i : {2 * k, 2 * k + 1}) AddFormLine(writer, What(i), dxSpinEdit1(i), Units(i));
        writer.DataLines();
    }
    writer.SectionHeading("Results");
    writer.TextLine("Radius Point");
    for (int i = 0; i < 3; ++i) AddFormLine(writer, DescriptionOfResult(i), dxTextEdit1(i), UnitsOfResult(i));
    writer.DataLines();
}

QWidget* CreateThreePointCurve() { return new ThreePointCurve(); }

}  // namespace velmora
