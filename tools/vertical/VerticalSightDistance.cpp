/*
 * A two-stage window: the back and ahead grades are typed and then locked with a button.
 * LockSightGrades decides whether they lock, may rewrite them, and picks the second stage's
 * captions, object kind, unit and defaults. A successful lock stores sign_ and difference_, makes
 * the grades read-only, reveals entries 2 and 3 and enables the hidden Calculate button. Calculate
 * then hands sign_, difference_, the second-stage texts and the two hidden default labels to
 * CalculateVerticalSight. It lists the sight distances and curve lengths that come back in a grid
 * placed beside the entries.
 */
#include "tools/vertical/VerticalSightDistance.h"

#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/Grid.h"
#include "frame/ui/Headings.h"
#include "frame/ui/QtText.h"
#include "tools/vertical/SideGrid.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

// OnUnitsSwitched takes a height caption equal to this text as a sag curve, and any other caption
// as a crest.
const QString kHeadlightCaption = QStringLiteral("Height of Headlight");

ToolDeclaration VerticalSightDistanceDeclaration() {
    ToolDeclaration d;
    d.caption = "Vertical Sight Distance";
    d.toolKey = "StreetsVerticalSightDistance";
    d.helpPage = "verticalsightdistance.html";
    // Larger than designed so the table's captions and most of its 20 English rows show.
    d.designSize = QSize(660, 480);
    // The lock replaces the captions of entries 2 and 3; these are their names before it.
    d.entries = {
        {"Back Grade", "Percent", "Percent"},
        {"Ahead Grade", "Percent", "Percent"},
        {"Eye / Headlight", "Length", "Length"},
        {"Object / Angle", "Length", "Length"},
    };
    d.gridColumns = {{"Sight Distance", "Length"}, {"Vert Curve Length", "Length"}};
    d.hasGrid = true;
    d.calculatedTables = {"dxGrid1"};
    // The hidden Calculate button stays disabled until the grades are locked.
    d.hasCalculateButton = false;
    d.guardText = SightWaitingText;
    d.trapText = SightWaitingText;
    d.successText = SightOkText;
    return d;
}

}  // namespace

VerticalSightDistance::VerticalSightDistance(QWidget* parent)
    : ToolForm(VerticalSightDistanceDeclaration(), parent) {
    setObjectName("VerticalSightDistance");

    // Renamed before NewHeading below makes a new "Label2", so that name then belongs to the
    // results heading alone.
    if (QLabel* heading = findChild<QLabel*>("Label2")) heading->setObjectName("Label1(0)");

    btnLockGrades_ = new QPushButton("Lock Grades", this);
    btnLockGrades_->setObjectName("btnLockGrades");
    // Enter presses it when it has the focus, as Space does.
    btnLockGrades_->setAutoDefault(true);
    // UpdateLockButton enables it once both grades hold text.
    btnLockGrades_->setEnabled(false);
    auto* lockRow = new QHBoxLayout();
    lockRow->addStretch(1);
    lockRow->addWidget(btnLockGrades_);
    EntryExtras()->addLayout(lockRow);
    // The second stage the lock shows may grow the window: it stays in place.
    connect(btnLockGrades_, &QPushButton::clicked, this, [this] { KeepPlaceWhileResizing([this] { LockGrades(); }); });

    // The default texts of the second stage live in two labels that are never shown.
    defaultHeight_ = new QLabel("Label3", this);
    // Label1(2) and Label1(3) return these two labels; their texts are what Calculate passes as
    // defaults.
    defaultHeight_->setObjectName("Label1(2)");
    defaultHeight_->setVisible(false);
    defaultObject_ = new QLabel("Label3", this);
    defaultObject_->setObjectName("Label1(3)");
    defaultObject_->setVisible(false);

    // The second stage shows only once the grades are locked.
    for (int i = 2; i <= 3; ++i) {
        // Hidden and disabled together, so these entries are neither shown nor editable before the
        // lock.
        dxSpinEdit1(i)->setVisible(false);
        dxSpinEdit1(i)->setEnabled(false);
        What(i)->setVisible(false);
        Units(i)->setVisible(false);
    }
    // Every entry's change re-checks the button, though only entries 0 and 1 decide its state.
    for (int i = 0; i < EntryCount(); ++i)
        connect(dxSpinEdit1(i), &ValueEditor::ValueChanged, this, &VerticalSightDistance::UpdateLockButton);

    auto* heading = NewHeading("Results", "Label2", this);
    PlaceGridBeside(dxGrid1(), heading);
    // Wide enough for both column captions in feet, plus 60 pixels.
    dxGrid1()->setMinimumWidth(dxGrid1()->fontMetrics().horizontalAdvance("Sight Distance (ft)Vert Curve Length (ft)") + 60);
    // The captions the lock gives take no extra room later.
    const int captionWidth = What(2)->fontMetrics().horizontalAdvance("Height of Driver's Eye");
    // Every caption gets the width of "Height of Driver's Eye", so the renaming at the lock does
    // not widen the caption column.
    for (int i = 0; i < EntryCount(); ++i) What(i)->setMinimumWidth(captionWidth);
    // Room for the "d.mmss" that an angle object shows, plus 4 pixels.
    Units(3)->setMinimumWidth(Units(3)->fontMetrics().horizontalAdvance("d.mmss") + 4);
    // The design size, grown to whatever the layout's minimum needs.
    resize(Declaration().designSize.expandedTo(minimumSizeHint()));

}

QLabel* VerticalSightDistance::Label1(int i) const {
    // Any other index has no such label and gives nullptr.
    return i == 2 ? defaultHeight_ : i == 3 ? defaultObject_ : nullptr;
}

void VerticalSightDistance::UpdateLockButton() {
    // Only emptiness is tested here; whether the texts are numbers is left to the lock.
    btnLockGrades_->setEnabled(!IsEntryEmpty(Std(dxSpinEdit1(0)->EditValue())) &&
                               !IsEntryEmpty(Std(dxSpinEdit1(1)->EditValue())));
}

void VerticalSightDistance::SetDefaultTexts(SightCurveMode mode) {
    // The defaults depend on both the curve mode and the current units system.
    const SightDefaults defaults = VerticalSightDefaults(mode, mese);
    defaultHeight_->setText(Qs(defaults.height));
    defaultObject_->setText(Qs(defaults.objectOrAngle));
}

void VerticalSightDistance::LockGrades() {
    // An empty entry reaches LockSightGrades as nullopt, not as a parsed number.
    auto read = [this](int i) -> std::optional<double> {
        const std::string value = Std(dxSpinEdit1(i)->EditValue());
        if (IsEntryEmpty(value)) return std::nullopt;
        return ParseNumber(value);
    };
    const SightLock lock = LockSightGrades({read(0), read(1), mese});
    // The rewrites and second-stage values are written before the failure check, so they show even
    // when the grades are refused.
    if (lock.backGradeRewrite) dxSpinEdit1(0)->SetEditValue(Qs(*lock.backGradeRewrite));
    if (lock.aheadGradeRewrite) dxSpinEdit1(1)->SetEditValue(Qs(*lock.aheadGradeRewrite));
    dxSpinEdit1(2)->SetEditValue(lock.heightValue);
    dxSpinEdit1(3)->SetEditValue(lock.objectOrAngleValue);
    // A refused lock leaves locked_, sign_ and difference_ unchanged.
    if (!lock.locked) {
        CalculationFailed(Qs(lock.status));
        return;
    }
    locked_ = true;
    sign_ = lock.sign;
    difference_ = lock.difference;

    SetDescription(What(2), Qs(lock.heightCaption));
    SetDescription(What(3), Qs(lock.objectCaption));
    ValueEditor* object = dxSpinEdit1(3);
    // The tag and the display format follow the object kind that the lock chose.
    object->SetTag(Qs(lock.objectKind));
    object->SetDisplayFormat(Qs(DisplayFormatFor(mese, lock.objectKind)));
    if (lock.objectUnitIsAngle) {
        // The angle's unit label keeps "d.mmss" through later units switches.
        Units(3)->setText("d.mmss");
        Units(3)->setProperty("Tag", QString());
    } else {
        // A length object keeps the "Length" tag that the angle case clears.
        Units(3)->setProperty("Tag", QStringLiteral("Length"));
    }
    defaultHeight_->setText(Qs(lock.defaults.height));
    defaultObject_->setText(Qs(lock.defaults.objectOrAngle));

    // The locked grades stay readable: read-only, not greyed.
    dxSpinEdit1(0)->SetLocked(true);
    dxSpinEdit1(1)->SetLocked(true);
    btnLockGrades_->setEnabled(false);
    dxSpinEdit1(2)->setEnabled(true);
    dxSpinEdit1(3)->setEnabled(true);
    btnCalculate()->setEnabled(true);
    SetStatusText(Qs(lock.status));
    for (int i = 2; i <= 3; ++i) {
        dxSpinEdit1(i)->setVisible(true);
        What(i)->setVisible(true);
        Units(i)->setVisible(true);
    }
    dxSpinEdit1(2)->setFocus(Qt::OtherFocusReason);
    // The first calculation runs at once, on whatever second-stage values the lock wrote.
    RunCalculation();
}

void VerticalSightDistance::Calculate() {
    // The status and rows are reset first, so a refused run leaves no old table behind.
    SetStatusText(SightWaitingText);
    Grid* grid = dxGrid1();
    grid->ClearRows();

    // Empty entries go as empty strings, with the hidden labels' defaults passed beside them.
    auto text = [this](int i) {
        const std::string value = Std(dxSpinEdit1(i)->EditValue());
        return IsEntryEmpty(value) ? std::string() : value;
    };
    VerticalSightInput in;
    in.sign = sign_;
    in.difference = difference_;
    in.heightText = text(2);
    in.objectOrAngleText = text(3);
    in.defaults = {Std(defaultHeight_->text()), Std(defaultObject_->text())};
    in.system = mese;
    const VerticalSightResult r = CalculateVerticalSight(in);

    // Texts rewritten by the calculation go back into the entries before the rows are shown.
    if (r.heightRewrite) dxSpinEdit1(2)->SetEditValue(Qs(*r.heightRewrite));
    if (r.objectOrAngleRewrite) dxSpinEdit1(3)->SetEditValue(Qs(*r.objectOrAngleRewrite));
    // Rows are appended between BeginUpdate and EndUpdate, so the grid shows them at once.
    grid->BeginUpdate();
    for (const VerticalSightRow& row : r.rows) {
        const int at = grid->AppendRow();
        grid->SetCellText(at, 0, Qs(row.sightText));
        grid->SetCellText(at, 1, Qs(row.lengthText));
    }
    grid->EndUpdate();
    if (r.solved) {
        CalculationSucceeded(Qs(r.status));
    } else {
        CalculationFailed(Qs(r.status));
    }
}

void VerticalSightDistance::OnUnitsSwitched(const QString& /*key*/) {
    // The defaults are refreshed for the new system, in the mode that the height caption shows.
    SetDefaultTexts(What(2)->text() == kHeadlightCaption ? SightCurveMode::Sag : SightCurveMode::Crest);
}

void VerticalSightDistance::WriteReport(ReportWriter& w) {
    w.SectionHeading("Data Entered");
    for (int i = 0; i <= 2; ++i) AddFormLine(w, What(i), dxSpinEdit1(i), Units(i));
    // Entry 3 is written without a unit label, whether its unit reads a length or "d.mmss".
    AddFormLine(w, What(3), dxSpinEdit1(3), nullptr);
    w.DataLines();
    w.SectionHeading("Results");
    w.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateVerticalSightDistance() { return new VerticalSightDistance(); }

}  // namespace velmora
